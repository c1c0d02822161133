# Each library is seen through an include root of its own that holds only its folder, so
# `#include "production/Header.h"` resolves only for targets that link `production`: an
# include that goes against the one-way rule between libraries does not compile. A library
# nested in another's folder (screens/FortuneWheel in screens) is left out of the outer one's
# root, so its headers too are reached only by what links it. The roots are laid out once every
# library is known (game_lay_out_include_roots, deferred to the end of the top directory).
function(game_include_root target include_path source_dir)
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/include_roots/${target})
  set_property(GLOBAL APPEND PROPERTY GAME_INCLUDE_ROOTS "${target}|${include_path}|${source_dir}")
  get_property(deferred GLOBAL PROPERTY GAME_INCLUDE_ROOTS_DEFERRED)
  if(NOT deferred)
    set_property(GLOBAL PROPERTY GAME_INCLUDE_ROOTS_DEFERRED ON)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL game_lay_out_include_roots)
  endif()
endfunction()

# Makes `link` show `source`: a link to the whole folder where nothing of it is left out, else
# a folder of links to its entries without the left-out ones.
function(game_mirror_folder source link left_out)
  set(inside OFF)
  foreach(out IN LISTS left_out)
    string(FIND "${out}/" "${source}/" at)
    if(at EQUAL 0)
      set(inside ON)
    endif()
  endforeach()
  if(NOT inside)
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} target)
      if(target STREQUAL source)
        return()
      endif()
      file(REMOVE ${link})
    elseif(EXISTS ${link})
      file(REMOVE_RECURSE ${link})
    endif()
    file(CREATE_LINK ${source} ${link} SYMBOLIC)
    return()
  endif()
  if(IS_SYMLINK ${link})
    file(REMOVE ${link})
  endif()
  file(MAKE_DIRECTORY ${link})
  file(GLOB entries RELATIVE ${source} LIST_DIRECTORIES true ${source}/*)
  file(GLOB shown RELATIVE ${link} LIST_DIRECTORIES true ${link}/*)
  foreach(entry IN LISTS shown)
    if(NOT entry IN_LIST entries OR "${source}/${entry}" IN_LIST left_out)
      if(IS_SYMLINK ${link}/${entry})
        file(REMOVE ${link}/${entry})
      else()
        file(REMOVE_RECURSE ${link}/${entry})
      endif()
    endif()
  endforeach()
  foreach(entry IN LISTS entries)
    if("${source}/${entry}" IN_LIST left_out)
      continue()
    endif()
    if(IS_DIRECTORY ${source}/${entry})
      game_mirror_folder(${source}/${entry} ${link}/${entry} "${left_out}")
    elseif(NOT IS_SYMLINK ${link}/${entry})
      file(CREATE_LINK ${source}/${entry} ${link}/${entry} SYMBOLIC)
    endif()
  endforeach()
endfunction()

function(game_lay_out_include_roots)
  get_property(roots GLOBAL PROPERTY GAME_INCLUDE_ROOTS)
  foreach(root IN LISTS roots)
    string(REPLACE "|" ";" fields "${root}")
    list(GET fields 0 target)
    list(GET fields 1 include_path)
    list(GET fields 2 source_dir)
    set(nested)
    foreach(other IN LISTS roots)
      string(REPLACE "|" ";" other_fields "${other}")
      list(GET other_fields 2 other_dir)
      string(FIND "${other_dir}" "${source_dir}/" at)
      if(at EQUAL 0)
        list(APPEND nested ${other_dir})
      endif()
    endforeach()
    set(link ${CMAKE_BINARY_DIR}/include_roots/${target}/${include_path})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    game_mirror_folder(${source_dir} ${link} "${nested}")
    # The proof: no nested library's header is reachable through this root.
    foreach(dir IN LISTS nested)
      file(RELATIVE_PATH inner ${source_dir} ${dir})
      if(EXISTS ${link}/${inner})
        message(FATAL_ERROR "the include root of ${target} reaches ${include_path}/${inner}, a library of its own")
      endif()
    endforeach()
  endforeach()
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

# Writes the source that has a test program's roots register its classes (game_test ROOTS).
function(game_test_roots_source name out_var)
  set(declarations "")
  set(calls "")
  foreach(root IN LISTS ARGN)
    if(NOT root MATCHES "::")
      set(root "game::scenes::${root}")
    endif()
    string(REGEX REPLACE "::[A-Za-z0-9_]+$" "" space "${root}")
    string(REGEX REPLACE "^.*::" "" function "${root}")
    string(APPEND declarations "namespace ${space} {\nvoid ${function}();\n}\n")
    string(APPEND calls "        ::${root}();\n")
  endforeach()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_roots.cpp)
  set(text "// Made by game_test from the ROOTS of ${name}: its classes are registered by the roots that\n")
  string(APPEND text "// register them for the game, once for the whole program.\n#include <gtest/gtest.h>\n\n${declarations}\n")
  string(APPEND text "namespace ${name}_roots {\n\nclass Roots final : public ::testing::Environment {\npublic:\n")
  string(APPEND text "    void SetUp() override {\n${calls}    }\n};\n\n")
  string(APPEND text "[[maybe_unused]] ::testing::Environment* const kRoots = ::testing::AddGlobalTestEnvironment(new Roots);\n\n")
  string(APPEND text "}  // namespace ${name}_roots\n")
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}")
  set(${out_var} ${file} PARENT_SCOPE)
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

# game_library(<name> [AT <path>] SOURCES ... DEPS ...): a subsystem of the game, included as
# "<name>/Header.h". A library nested in another's folder names its folder under src with AT
# (`AT screens/FortuneWheel`) and is included as "<path>/Header.h"; the outer library's root
# leaves that folder out.
function(game_library name)
  cmake_parse_arguments(A "" "AT" "SOURCES;DEPS" ${ARGN})
  if(NOT A_AT)
    set(A_AT ${name})
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  game_use_pch(${name} game)
  game_library_batches(${name})
  game_include_root(${name} ${A_AT} ${PROJECT_SOURCE_DIR}/src/${A_AT})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# game_test(<name> SOURCES ... DEPS ... [ROOTS ...] [ENV VAR=value ...] [SHARDS n]): one
# GoogleTest executable registered with ctest. A long program runs as n ctest tests, each
# running every n-th of its tests (GoogleTest's sharding), so ctest runs them side by side.
# ROOTS names the composition roots (app/scenes) that register the program's classes, as for
# the game, before its first test: a root's function or a named part of one (`WorldClasses`,
# in game::scenes), or a qualified function of the tests' own (`testing_support::...`).
function(game_test name)
  cmake_parse_arguments(A "" "SHARDS" "SOURCES;DEPS;ENV;ROOTS" ${ARGN})
  if(A_ROOTS)
    game_test_roots_source(${name} roots_source ${A_ROOTS})
    list(APPEND A_SOURCES ${roots_source})
    list(APPEND A_DEPS mine_scenes)
  endif()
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
