# Precompiled headers: the JSON library, the test framework and the standard headers cost a
# second or more of every file that includes them, several times over in a CI run. Each is compiled once per build here and reused by every
# library (grell_library) and every test (grell_test). Included after GrellDependencies, so the
# targets below see GTest's compile definitions, which a reusing target must share.
#
# On by default with clang only (the sanitizer build): GCC 12 warns inside the standard
# headers when they come from a precompiled header (a false -Warray-bounds in std::string, which
# -Werror turns into a failed ci build), and saves less there. The ci build with GCC and no
# precompiled header also checks that every file includes what it uses.
set(_grell_pch_default OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(_grell_pch_default ON)
endif()
option(GRELL_PRECOMPILED_HEADERS "Precompile the heavy third-party and standard headers once per build"
       ${_grell_pch_default})

set(_grell_pch_standard_headers
  <algorithm> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <optional> <sstream>
  <string> <string_view> <unordered_map> <variant> <vector>)

if(GRELL_PRECOMPILED_HEADERS)
  # The owners are built only for their headers. Reuse needs the same compiler, options and
  # position-independence as the reusing targets: the libraries are static with -fPIC, the
  # tests are executables with -fPIE, and both take the warning options (-Wpedantic changes a
  # predefined macro, and GCC refuses a header compiled without it).
  set(_grell_pch_anchor ${PROJECT_BINARY_DIR}/grell_pch_anchor.cpp)
  file(CONFIGURE OUTPUT ${_grell_pch_anchor} CONTENT "// Compiled only for its precompiled header.\n")

  add_library(grell_library_pch OBJECT EXCLUDE_FROM_ALL ${_grell_pch_anchor})
  target_link_libraries(grell_library_pch PRIVATE grell_warnings)
  target_compile_options(grell_library_pch PRIVATE ${GRELL_LIBRARY_OPTIMIZATION})
  target_precompile_headers(grell_library_pch PRIVATE <nlohmann/json.hpp> <glm/glm.hpp>
                                                      ${_grell_pch_standard_headers})

  # clang writes the headers' time stamps into the file, which would keep ccache from reusing it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(grell_library_pch PRIVATE -Xclang -fno-pch-timestamp)
  endif()

  if(GRELL_BUILD_TESTS)
    add_executable(grell_test_pch EXCLUDE_FROM_ALL ${_grell_pch_anchor})
    target_link_libraries(grell_test_pch PRIVATE grell_warnings GTest::gtest GTest::gmock GTest::gtest_main)
    target_precompile_headers(grell_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>
                                                     <glm/glm.hpp> ${_grell_pch_standard_headers})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(grell_test_pch PRIVATE -Xclang -fno-pch-timestamp)
    endif()
  endif()
endif()

# grell_reuse_precompiled_headers(<target> <owner>)
function(grell_reuse_precompiled_headers target owner)
  if(GRELL_PRECOMPILED_HEADERS AND TARGET ${owner})
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()
