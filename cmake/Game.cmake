# game_platform_library(<name> SOURCES ... DEPS ...): a library of the engine layer,
# included as "platform/<name>/Header.h".
function(game_platform_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(platform_${name} STATIC ${A_SOURCES})
  target_include_directories(platform_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(platform_${name} PUBLIC ${A_DEPS})
endfunction()

# game_library(<name> SOURCES ... DEPS ...): a subsystem of the game, included as
# "<name>/Header.h".
function(game_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# game_test(<name> SOURCES ... DEPS ...): one GoogleTest executable registered with ctest.
function(game_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE GAME_ASSETS_DIR="${GAME_ASSETS_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "MINE_ASSETS_DIR=${GAME_ASSETS_DIR}")
endfunction()
