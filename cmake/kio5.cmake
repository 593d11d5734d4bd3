# The Plasma 5 plugin (src/kio5), for Dolphin on KDE Frameworks 5, which loads plugins and not
# programs; KDE Frameworks 6's Dolphin runs the preview program through the thumbnailer entry, so
# nothing loads the plugin there. TARNVEL_KIO5_PLUGIN builds it: by default where Frameworks 5's
# KIO is installed and Frameworks 6's is not, and never beside the sanitizers (KIO's worker, built
# without them, loads it; the fuzz targets check the core under them). When it is on, the main build
# runs the plugin's own build on the preview core it made, registers its test, and installs it as
# the component "kio" (packaged as tarnvel-kio-thumbnailer). Its test starts a session bus, so it
# is one of the session tests.
include(ExternalProject)
find_path(TARNVEL_KF5KIO_DIR KF5KIOConfig.cmake PATH_SUFFIXES lib/${CMAKE_LIBRARY_ARCHITECTURE}/cmake/KF5KIO lib/cmake/KF5KIO)
find_path(TARNVEL_KF6KIO_DIR KF6KIOConfig.cmake PATH_SUFFIXES lib/${CMAKE_LIBRARY_ARCHITECTURE}/cmake/KF6KIO lib/cmake/KF6KIO)
set(kio5_default OFF)
if(TARNVEL_KF5KIO_DIR AND NOT TARNVEL_KF6KIO_DIR AND NOT TARNVEL_SANITIZE)
  set(kio5_default ON)
endif()
option(TARNVEL_KIO5_PLUGIN "Build the thumbnail plugin for Dolphin on Plasma 5 (KDE Frameworks 5)" ${kio5_default})
if(NOT TARNVEL_KIO5_PLUGIN)
  message(STATUS "No thumbnail plugin for Plasma 5 (TARNVEL_KIO5_PLUGIN is off)")
  return()
endif()
if(NOT TARNVEL_KF5KIO_DIR OR TARNVEL_SANITIZE)
  message(FATAL_ERROR "TARNVEL_KIO5_PLUGIN needs KDE Frameworks 5's KIO (libkf5kio-dev) and a build without the sanitizers")
endif()
set(kio5_build ${PROJECT_BINARY_DIR}/kio5)
set(kio5_tests OFF)
if(TARNVEL_TESTS AND TARNVEL_SESSION_TESTS)
  set(kio5_tests ON)
endif()
# The plugin's build is configured as this one was: its flags (a packager's, with the preprocessor
# flags CMake took into them), linker flags, verbosity and, when cross-building, the target system.
set(kio5_forwarded)
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(kio5_variables CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_${build_type}
                   CMAKE_SHARED_LINKER_FLAGS CMAKE_MODULE_LINKER_FLAGS CMAKE_EXE_LINKER_FLAGS CMAKE_VERBOSE_MAKEFILE
                   CMAKE_TOOLCHAIN_FILE PKG_CONFIG_EXECUTABLE)
if(CMAKE_CROSSCOMPILING)
  list(APPEND kio5_variables CMAKE_SYSTEM_NAME CMAKE_SYSTEM_PROCESSOR CMAKE_SYSROOT CMAKE_FIND_ROOT_PATH CMAKE_CXX_COMPILER_TARGET)
endif()
foreach(variable IN LISTS kio5_variables)
  if(DEFINED ${variable} AND NOT "${${variable}}" STREQUAL "" AND NOT "${${variable}}" MATCHES "-NOTFOUND$")
    string(REPLACE ";" "|" value "${${variable}}")
    list(APPEND kio5_forwarded "-D${variable}=${value}")
  endif()
endforeach()
ExternalProject_Add(kio5
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/src/kio5
  BINARY_DIR ${kio5_build}
  LIST_SEPARATOR |
  CMAKE_ARGS ${kio5_forwarded}
             -DTARNVEL_WERROR=${TARNVEL_WERROR} -DTARNVEL_HARDENING=${TARNVEL_HARDENING} -DTARNVEL_TESTS=${kio5_tests}
             -DTARNVEL_PREVIEW_LIBRARIES=$<TARGET_FILE:tarnvel_preview>|$<TARGET_FILE:tarnvel_fileruntime>|$<TARGET_FILE:tarnvel_screen>
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")
add_dependencies(kio5 tarnvel_preview tarnvel_fileruntime tarnvel_screen)
install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" --install \"${kio5_build}\" --prefix \"\${CMAKE_INSTALL_PREFIX}\" COMMAND_ERROR_IS_FATAL ANY)"
  COMPONENT kio)
if(kio5_tests)
  add_test(NAME kio5_previews_are_exact COMMAND ${kio5_build}/tests/kio5_tests)
  set_tests_properties(kio5_previews_are_exact PROPERTIES TIMEOUT 300)
endif()
