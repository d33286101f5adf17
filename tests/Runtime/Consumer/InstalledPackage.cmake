# Takes the SDK as another game would: installs the build's VantorSDK component into a fresh
# prefix, checks what the package holds, then builds the README's example ("Using VantorSDK in
# your game", its cmake and cpp blocks as they stand) against it and runs it.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DCXX_COMPILER=... -DGENERATOR=...
#         -P InstalledPackage.cmake

foreach(variable BUILD_DIR SOURCE_DIR WORK_DIR CXX_COMPILER GENERATOR)
  if(NOT ${variable})
    message(FATAL_ERROR "InstalledPackage.cmake needs -D${variable}=...")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}\n${err}")
  endif()
endfunction()

# What a package at `prefix` holds that another game should not get, as lines in `out`:
# anything but headers, libraries, its config and the SDK's data; a header from an Internal/
# folder; missing SDK data; a header that includes a platform library or a header the package
# does not hold.
function(check_package prefix out)
  file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
  set(problems)
  foreach(file IN LISTS installed)
    if(NOT file MATCHES "^(include/(Runtime|Engine)/.*\\.h|lib/[^/]+\\.a|lib/cmake/VantorSDK/[^/]+\\.cmake|share/VantorSDK/Resources/VantorSDK/.*\\.json)$")
      list(APPEND problems "not part of the SDK: ${file}")
    endif()
    if(file MATCHES "/Internal/")
      list(APPEND problems "internal header: ${file}")
    endif()
  endforeach()
  foreach(data BootstrapSettings RuntimeSettings RuntimeAssets Localization DefaultPauseTemplate DefaultRewardsTemplate)
    if(NOT EXISTS ${prefix}/share/VantorSDK/Resources/VantorSDK/${data}.json)
      list(APPEND problems "missing SDK data: ${data}.json")
    endif()
  endforeach()
  file(GLOB_RECURSE headers RELATIVE ${prefix}/include ${prefix}/include/*.h)
  foreach(header IN LISTS headers)
    file(STRINGS ${prefix}/include/${header} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "[<\"](SDL|GL/|GLES|EGL/|AL/|al\\.h|alc\\.h|btBullet|LinearMath/|backends/)")
        list(APPEND problems "${header} includes a platform header: ${line}")
      endif()
      # Two steps: ${CMAKE_MATCH_1} in the same if() would be the previous match.
      if(line MATCHES "\"((Engine|Runtime)/[^\"]+)\"")
        set(included ${CMAKE_MATCH_1})
        if(NOT EXISTS ${prefix}/include/${included})
          list(APPEND problems "${header} includes ${included}, which is not installed")
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()

# -DSELF_TEST=ON: the checks themselves, on a package made wrong on purpose.
if(SELF_TEST)
  set(bad ${WORK_DIR}/bad-prefix)
  file(REMOVE_RECURSE ${bad})
  file(WRITE ${bad}/include/Engine/Core/Good.h "#pragma once\n#include <vector>\n")
  file(WRITE ${bad}/include/Engine/Render/Internal/GlApi.h "#pragma once\n")
  file(WRITE ${bad}/include/Engine/Render/Window.h "#pragma once\n#include <SDL.h>\n")
  file(WRITE ${bad}/include/Runtime/Uses.h "#pragma once\n#include \"Engine/Core/Missing.h\"\n")
  file(WRITE ${bad}/Assets/Scripts/GameManager.cpp "int x;\n")
  check_package(${bad} problems)
  list(JOIN problems "\n" text)
  foreach(expected "internal header: include/Engine/Render/Internal/GlApi.h"
                   "Engine/Render/Window.h includes a platform header"
                   "Runtime/Uses.h includes Engine/Core/Missing.h, which is not installed"
                   "not part of the SDK: Assets/Scripts/GameManager.cpp"
                   "missing SDK data: BootstrapSettings.json")
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "The package check missed: ${expected}\nIt reported:\n${text}")
    endif()
  endforeach()
  string(FIND "${text}" "Good.h" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The package check refused a good header:\n${text}")
  endif()
  message(STATUS "The package check finds what it should.")
  return()
endif()

set(prefix ${WORK_DIR}/prefix)
set(game ${WORK_DIR}/game)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --component VantorSDK --prefix ${prefix})
check_package(${prefix} problems)
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The installed package is not what another game should get:\n  ${text}")
endif()

# The README's example, exactly as written there.
file(READ ${SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "## Using VantorSDK in your game" start)
if(start EQUAL -1)
  message(FATAL_ERROR "README.md has no section \"Using VantorSDK in your game\"")
endif()
string(SUBSTRING "${readme}" ${start} -1 section)
string(SUBSTRING "${section}" 3 -1 rest)  # the next section starts the next "\n## "
string(FIND "${rest}" "\n## " end)
if(NOT end EQUAL -1)
  math(EXPR end "${end} + 3")
  string(SUBSTRING "${section}" 0 ${end} section)
endif()
foreach(language cmake cpp)
  string(FIND "${section}" "```${language}\n" open)
  if(open EQUAL -1)
    message(FATAL_ERROR "The README section has no ${language} block")
  endif()
  string(LENGTH "```${language}\n" fence)
  math(EXPR open "${open} + ${fence}")
  string(SUBSTRING "${section}" ${open} -1 block)
  string(FIND "${block}" "```" close)
  string(SUBSTRING "${block}" 0 ${close} block)
  set(${language}_block "${block}")
endforeach()
file(WRITE ${game}/CMakeLists.txt "${cmake_block}")
file(WRITE ${game}/main.cpp "${cpp_block}")

run(${CMAKE_COMMAND} -S ${game} -B ${game}/build -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${game}/build)

# Run it from its own folder, where its saves go; the SDK finds its data in the package.
execute_process(COMMAND ${game}/build/my_game WORKING_DIRECTORY ${game}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT out MATCHES "Interstitial closed\\." OR NOT err MATCHES "VantorSDK: Broadcasting constructor success\\.")
  message(FATAL_ERROR "The example did not run as the README says (exit ${result}):\n${out}\n${err}")
endif()
if(NOT EXISTS ${game}/my_game-saves.sqlite)
  message(FATAL_ERROR "The example kept no saves")
endif()
message(STATUS "The README example builds and runs against the installed package.")
