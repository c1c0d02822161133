# Each library is seen through an include root of its own that holds only its folder, so
# `#include "production/Header.h"` resolves only for targets that link `production`: an
# include that goes against the one-way rule between libraries does not compile.
function(game_include_root target include_path source_dir)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${target})
  get_filename_component(parent ${root}/${include_path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${source_dir} ${root}/${include_path} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# game_platform_library(<name> SOURCES ... DEPS ...): a library of the engine layer,
# included as "platform/<name>/Header.h".
function(game_platform_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(platform_${name} STATIC ${A_SOURCES})
  game_include_root(platform_${name} platform/${name} ${PROJECT_SOURCE_DIR}/platform/${name})
  target_link_libraries(platform_${name} PUBLIC ${A_DEPS})
endfunction()

# game_library(<name> SOURCES ... DEPS ...): a subsystem of the game, included as
# "<name>/Header.h".
function(game_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  game_include_root(${name} ${name} ${PROJECT_SOURCE_DIR}/src/${name})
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
