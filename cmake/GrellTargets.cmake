# Shared build rules: warnings, sanitizers, and helpers for libraries and tests.

option(GRELL_STRICT_WARNINGS "Also warn on shadowing, narrowing conversions, C casts and virtual-dtor/overload slips" OFF)
option(GRELL_WARNINGS_AS_ERRORS "Fail the build on any warning of our own code (the ci preset)" OFF)

add_library(grell_warnings INTERFACE)
target_compile_options(grell_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(GRELL_STRICT_WARNINGS)
  target_compile_options(grell_warnings INTERFACE -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor
                                                  -Woverloaded-virtual)
endif()
if(GRELL_WARNINGS_AS_ERRORS)
  target_compile_options(grell_warnings INTERFACE -Werror)
endif()

if(GRELL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # One sanitizer build serves the tests and the fuzz targets (the asan preset): every library
  # also carries libFuzzer's coverage (which the tests ignore). clang 14 cannot emit
  # -fsanitize=function's prologue data beside the coverage counters of some functions
  # ("Cannot represent a difference across sections"), so that one check is left out, as GCC's
  # sanitizers never had it.
  if(GRELL_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
  endif()
endif()

# Under the sanitizers the product's libraries are compiled at -O1, the level AddressSanitizer
# documents for usable speed and the one libFuzzer's runs are usually built at; asserts stay on
# (a Debug build) and the tests' own code stays at -O0.
set(GRELL_LIBRARY_OPTIMIZATION "")
if(GRELL_SANITIZE)
  set(GRELL_LIBRARY_OPTIMIZATION -O1)
endif()

# lld links the test programs and their debug information several times faster than GNU ld.
# --warn-backrefs keeps GNU ld's rule that a static library comes after the libraries that use
# it (lld alone would accept either order); the ci build fails on that warning.
option(GRELL_USE_LLD "Link with lld when it is installed" ON)
if(GRELL_USE_LLD AND NOT ANDROID)
  find_program(GRELL_LLD_PROGRAM ld.lld)
  if(GRELL_LLD_PROGRAM)
    add_link_options(-fuse-ld=lld LINKER:--warn-backrefs)
  endif()
endif()

# grell_library(<target> [STATIC|INTERFACE] SOURCES ... PUBLIC_LIBS ... PRIVATE_LIBS ...)
# The include root is the repository root, so headers are included by their path
# ("Engine/Core/GameObject.h"), which keeps the dependency graph readable from the includes.
function(grell_library name)
  cmake_parse_arguments(ARG "INTERFACE" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(ARG_INTERFACE)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE grell_warnings ${ARG_PRIVATE_LIBS})
    target_compile_options(${name} PRIVATE ${GRELL_LIBRARY_OPTIMIZATION})
    grell_reuse_precompiled_headers(${name} grell_library_pch)
  endif()
endfunction()

# grell_test(<target> SOURCES ... LIBS ...): one GoogleTest executable, registered with CTest.
function(grell_test name)
  if(NOT GRELL_BUILD_TESTS)
    return()
  endif()
  # LABELS: a CTest label instead of "unit" ("gl" for tests that need an offscreen GL context);
  # ENVIRONMENT: one NAME=value entry set for every test of the executable; PREFIX: put before
  # each test's name, for a second executable that runs the same tests another way; COST: about
  # the seconds its slowest test takes, so that `ctest -j` starts those first even on a fresh
  # clone, which has no timings of earlier runs (a long test started last is the run's tail).
  cmake_parse_arguments(ARG "" "PREFIX;COST" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE grell_warnings ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE GRELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  grell_reuse_precompiled_headers(${name} grell_test_pch)
  # One label per executable (the discovery script cannot carry a list): "unit" unless given.
  set(label unit)
  if(ARG_LABELS)
    set(label ${ARG_LABELS})
  endif()
  set(properties LABELS ${label})
  if(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT ${ARG_ENVIRONMENT})
  endif()
  if(ARG_COST)
    list(APPEND properties COST ${ARG_COST})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    TEST_PREFIX "${ARG_PREFIX}"
    PROPERTIES ${properties}
    DISCOVERY_TIMEOUT 60)
endfunction()

# grell_bench(<target> SOURCES ... LIBS ...): a Google Benchmark program (never run as a test).
function(grell_bench name)
  if(NOT GRELL_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE grell_warnings ${ARG_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE GRELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
