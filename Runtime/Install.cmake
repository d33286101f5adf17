# Installs the SDK for other games, as the install component "VantorSDK":
#   cmake --install <build> --component VantorSDK --prefix <prefix>
# puts the public headers under include/, the libraries under lib/, the SDK's own data (its
# settings assets, runtime assets, templates, styles and localization) under
# share/VantorSDK/Resources/VantorSDK/, and an export set VantorSDKTargets.cmake with a
# VantorSDKConfig.cmake that finds the system libraries again:
#   find_package(VantorSDK CONFIG REQUIRED)
#   target_link_libraries(game PRIVATE VantorSDK::grell_sdk)
# The engine libraries the SDK stands on (and the build's interface helpers their static
# archives name) travel in the same export set, with their public headers only: nothing from
# an Internal/ folder, and no header that includes SDL, GL, OpenAL, Bullet or an ImGui backend
# (nor one that includes such a header). No game source or game asset is part of it; the game
# installs as the component "grell".
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VANTOR_SDK_TARGETS
  grell_sdk grell_sdk_factory grell_sdk_master grell_sdk_overlay_service grell_sdk_host_modules
  grell_sdk_decoy_modules grell_sdk_common_modules grell_sdk_core_modules grell_sdk_interfaces
  grell_sdk_core_interfaces
  grell_engine_core grell_engine_input grell_engine_prefs grell_engine_audio grell_engine_ui grell_engine_render
  grell_engine_net
  grell_warnings grell_openal grell_imgui grell_curl)

foreach(target IN LISTS VANTOR_SDK_TARGETS)
  if(NOT TARGET ${target})
    message(STATUS "VantorSDK install: ${target} is not part of this build; no install rules")
    return()
  endif()
endforeach()

foreach(target IN LISTS VANTOR_SDK_TARGETS)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  else()
    target_include_directories(${target} PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  endif()
endforeach()

install(TARGETS ${VANTOR_SDK_TARGETS} EXPORT VantorSDKTargets COMPONENT VantorSDK
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The public headers. A header is internal when it sits in an Internal/ folder, includes a
# platform library's header, or includes an internal header of ours.
set(public_headers)
set(internal_names)
foreach(folder Runtime Engine/Core Engine/Input Engine/Prefs Engine/Audio Engine/UI Engine/Render Engine/Net)
  file(GLOB_RECURSE found RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  list(APPEND public_headers ${found})
endforeach()
list(FILTER public_headers EXCLUDE REGEX "(^|/)Internal/")
set(platform_include "#include[ \t]*[<\"](SDL|GL/|GLES|EGL/|AL/|al\\.h|alc\\.h|efx|Bullet|btBullet|LinearMath/|backends/)")
set(changed TRUE)
while(changed)
  set(changed FALSE)
  foreach(header IN LISTS public_headers)
    file(STRINGS ${PROJECT_SOURCE_DIR}/${header} includes REGEX "^[ \t]*#include")
    set(internal FALSE)
    foreach(line IN LISTS includes)
      if(line MATCHES "${platform_include}")
        set(internal TRUE)
      endif()
      foreach(name IN LISTS internal_names)
        if(line MATCHES "\"${name}\"")
          set(internal TRUE)
        endif()
      endforeach()
    endforeach()
    if(internal)
      list(REMOVE_ITEM public_headers ${header})
      list(APPEND internal_names ${header})
      set(changed TRUE)
    endif()
  endforeach()
endwhile()
foreach(header IN LISTS public_headers)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder} COMPONENT VantorSDK)
endforeach()

# The SDK's own data, which Bootstrap adds behind the game's own resources (SdkDataFolder).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Assets/Resources/VantorSDK/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/VantorSDK/Resources/VantorSDK COMPONENT VantorSDK)

install(EXPORT VantorSDKTargets NAMESPACE VantorSDK:: FILE VantorSDKTargets.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VantorSDK COMPONENT VantorSDK)

file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/VantorSDKConfig.cmake.in [=[
@PACKAGE_INIT@
include(CMakeFindDependencyMacro)
find_dependency(Threads)
find_dependency(nlohmann_json 3 CONFIG)
find_dependency(glm CONFIG)
find_dependency(SQLite3)
find_dependency(CURL)
find_dependency(SDL2 CONFIG)
find_dependency(OpenGL COMPONENTS OpenGL EGL)
find_dependency(OpenAL)
find_dependency(PkgConfig)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
include("${CMAKE_CURRENT_LIST_DIR}/VantorSDKTargets.cmake")
# A game that links the package finds the SDK's data in the package's share folder.
set_property(TARGET VantorSDK::grell_sdk_factory APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS
  "VANTOR_SDK_PACKAGE_DATA_DIR=\"${PACKAGE_PREFIX_DIR}/@CMAKE_INSTALL_DATADIR@/VantorSDK\"")
]=])
configure_package_config_file(${CMAKE_CURRENT_BINARY_DIR}/VantorSDKConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/VantorSDKConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VantorSDK)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VantorSDKConfigVersion.cmake
  VERSION 3.19.12 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VantorSDKConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/VantorSDKConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VantorSDK COMPONENT VantorSDK)
