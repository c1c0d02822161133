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

# One precompiled header for every game library and one for every test program (the heavy
# headers: the standard library, fmt, GMP, nlohmann-json, GoogleTest); each target reuses it,
# so it is compiled twice a build. Off with GAME_PCH=OFF.
function(game_pch_targets)
  if(NOT GAME_PCH OR TARGET game_pch)
    return()
  endif()
  add_library(game_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/Empty.cpp)
  target_link_libraries(game_pch PRIVATE fmt::fmt nlohmann_json::nlohmann_json PkgConfig::GMP)
  target_precompile_headers(game_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/GameHeaders.h)
  if(GAME_BUILD_TESTS)
    add_library(test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/Empty.cpp)
    target_link_libraries(test_pch PRIVATE fmt::fmt nlohmann_json::nlohmann_json PkgConfig::GMP GTest::gtest GTest::gmock)
    target_precompile_headers(test_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/TestHeaders.h)
    game_test_optimization(test_pch)
  endif()
endfunction()

# Test programs are compiled at -O1 in the release build and at -O0 under the sanitizers: the
# game's libraries they test keep the build's own optimization (and instrumentation), and the
# tests' code, mostly GoogleTest's macros, compiles faster. A precompiled header shares the
# flags of its users, so the test one too.
function(game_test_optimization target)
  if(GAME_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  else()
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
  endif()
endfunction()

# A library's files compile in batches: the headers they share are parsed, and their inline
# code generated, once a batch.
function(game_library_batches target)
  if(GAME_UNITY_LIBRARIES)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GAME_UNITY_LIBRARY_BATCH})
    # A coroutine's frame in a batch holds types of a file's anonymous namespace, which GCC
    # takes for a header's and warns about.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

function(game_use_pch target kind)
  if(GAME_PCH)
    game_pch_targets()
    target_precompile_headers(${target} REUSE_FROM ${kind}_pch)
  endif()
endfunction()

# game_platform_library(<name> SOURCES ... DEPS ...): a library of the engine layer,
# included as "platform/<name>/Header.h".
function(game_platform_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(platform_${name} STATIC ${A_SOURCES})
  game_use_pch(platform_${name} game)
  game_library_batches(platform_${name})
  game_include_root(platform_${name} platform/${name} ${PROJECT_SOURCE_DIR}/platform/${name})
  target_link_libraries(platform_${name} PUBLIC ${A_DEPS})
endfunction()

# game_library(<name> SOURCES ... DEPS ...): a subsystem of the game, included as
# "<name>/Header.h".
function(game_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  game_use_pch(${name} game)
  game_library_batches(${name})
  game_include_root(${name} ${name} ${PROJECT_SOURCE_DIR}/src/${name})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# game_test(<name> SOURCES ... DEPS ... [ENV VAR=value ...] [SHARDS n]): one GoogleTest
# executable registered with ctest. A long program runs as n ctest tests, each running every
# n-th of its tests (GoogleTest's sharding), so ctest runs them side by side.
function(game_test name)
  cmake_parse_arguments(A "" "SHARDS" "SOURCES;DEPS;ENV" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  game_test_optimization(${name})
  # A test of the front end sees SDL's flags, which the shared precompiled header was made without.
  if(NOT "platform_render" IN_LIST A_DEPS)
    game_use_pch(${name} test)
  endif()
  # Test files of one program share their fixtures' headers: compiled in batches they parse
  # them once a batch. A program holds all its objects anyway, so batching changes nothing it
  # links or registers.
  if(GAME_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GAME_UNITY_BATCH}
                                             JOB_POOL_COMPILE game_test_batches)
    # A fixture in a file's anonymous namespace is sound there; in a batch GCC takes the file
    # for a header and warns.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  target_link_libraries(${name} PRIVATE test_support ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE GAME_ASSETS_DIR="${GAME_ASSETS_DIR}")
  set(environment "MINE_ASSETS_DIR=${GAME_ASSETS_DIR}" ${A_ENV})
  if(NOT A_SHARDS OR A_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  math(EXPR last "${A_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${name})
    set_tests_properties(${name}_${shard} PROPERTIES
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${A_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
