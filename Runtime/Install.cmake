# Installs the SDK for other games: headers under include/, the libraries, and an export set
# VantorSDKTargets.cmake with a VantorSDKConfig.cmake that finds the system libraries again.
#   find_package(VantorSDK CONFIG REQUIRED)
#   target_link_libraries(game PRIVATE VantorSDK::grell_sdk)
# The engine libraries the SDK stands on (and the build's interface helpers their static
# archives name) travel in the same export set.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VANTOR_SDK_TARGETS
  grell_sdk grell_sdk_factory grell_sdk_master grell_sdk_overlay_service grell_sdk_host_modules
  grell_sdk_decoy_modules grell_sdk_common_modules grell_sdk_core_modules grell_sdk_interfaces
  grell_sdk_core_interfaces
  grell_engine_core grell_engine_input grell_engine_prefs grell_engine_audio grell_engine_ui grell_engine_render
  grell_engine_net
  grell_warnings grell_openal grell_imgui)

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

install(TARGETS ${VANTOR_SDK_TARGETS} EXPORT VantorSDKTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
foreach(folder Runtime Engine/Core Engine/Input Engine/Prefs Engine/Audio Engine/UI Engine/Render Engine/Net)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder}
    FILES_MATCHING PATTERN "*.h")
endforeach()
install(EXPORT VantorSDKTargets NAMESPACE VantorSDK:: FILE VantorSDKTargets.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VantorSDK)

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
]=])
configure_package_config_file(${CMAKE_CURRENT_BINARY_DIR}/VantorSDKConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/VantorSDKConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VantorSDK)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VantorSDKConfigVersion.cmake
  VERSION 3.19.12 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VantorSDKConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/VantorSDKConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VantorSDK)
