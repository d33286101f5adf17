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

set(prefix ${WORK_DIR}/prefix)
set(game ${WORK_DIR}/game)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --component VantorSDK --prefix ${prefix})

# What the package holds: headers, libraries, its config and the SDK's data; nothing else.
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

# Every installed header includes only installed headers and no platform library.
file(GLOB_RECURSE headers RELATIVE ${prefix}/include ${prefix}/include/*.h)
foreach(header IN LISTS headers)
  file(STRINGS ${prefix}/include/${header} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "[<\"](SDL|GL/|GLES|EGL/|AL/|al\\.h|alc\\.h|btBullet|LinearMath/|backends/)")
      list(APPEND problems "${header} includes a platform header: ${line}")
    endif()
    if(line MATCHES "\"((Engine|Runtime)/[^\"]+)\"" AND NOT EXISTS ${prefix}/include/${CMAKE_MATCH_1})
      list(APPEND problems "${header} includes ${CMAKE_MATCH_1}, which is not installed")
    endif()
  endforeach()
endforeach()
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
