# GoogleTest and the way test programs become CTest tests, on Linux and in the Windows builds.
#
# On Linux every GoogleTest case is a CTest test of its own. A Windows build runs its test programs
# under Wine, one CTest test per program: listing the cases would need Wine at build time, and each
# start under Wine costs time. Such tests share one Wine session for the run (scripts/wine-session.sh),
# started and ended by a CTest fixture.

include(GoogleTest)

if(CMAKE_CROSSCOMPILING)
  # Debian's googletest package ships the sources: build them with the cross compiler.
  set(ZOK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZOK_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # Its Notification needs std::mutex, which the Win32-thread compilers lack: one of our own instead.
  target_compile_options(gtest PUBLIC -include ${PROJECT_SOURCE_DIR}/tests/support/win32/GoogleTestNotification.h)
else()
  find_package(GTest REQUIRED)
endif()

if(WIN32)
  # Test names carry the build they come from, so that one CTest run can hold Linux and Windows
  # tests. Each build runs its programs with its own Wine loader, the 64-bit one directly: once
  # Wine's 32-bit half is installed, the `wine` command starts every program through the emulated
  # 32-bit loader, which only the 32-bit programs need. Wine reports the oldest Windows the
  # programs support.
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(ZOK_TEST_PREFIX win64.)
    set(wine_loader wine64)
    set(ZOK_WINE_VERSION winxp64)
  else()
    set(ZOK_TEST_PREFIX win32.)
    set(wine_loader wine)
    set(ZOK_WINE_VERSION winxp)
  endif()
  option(ZOK_WINE_TESTS "Run the test programs under Wine" ON)
endif()

if(ZOK_WINE_TESTS)
  # Debian keeps the loaders apart from the `wine` command, which picks one itself.
  find_program(ZOK_WINE_LOADER NAMES ${wine_loader} PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
  set(ZOK_WINE_STATE ${CMAKE_BINARY_DIR}/wine)
  # The scripts that run Wine find this build's loader as `wine`, first on their PATH; Wine starts
  # further programs with the loader WINELOADER names.
  set(wine_command_dir ${CMAKE_BINARY_DIR}/wine-command)
  file(MAKE_DIRECTORY ${wine_command_dir})
  file(CREATE_LINK ${ZOK_WINE_LOADER} ${wine_command_dir}/wine SYMBOLIC)
  set(ZOK_WINE_ENVIRONMENT PATH=path_list_prepend:${wine_command_dir} WINELOADER=set:${ZOK_WINE_LOADER})
  set(ZOK_WINE_SESSION bash ${PROJECT_SOURCE_DIR}/scripts/wine-session.sh)
  set(ZOK_WINE_FIXTURE ${ZOK_TEST_PREFIX}wine)
  # Every test and custom command that names a target of this build runs it through Wine.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZOK_WINE_SESSION} run ${ZOK_WINE_STATE} ${ZOK_WINE_LOADER})

  add_test(NAME ${ZOK_TEST_PREFIX}wine.start COMMAND ${ZOK_WINE_SESSION} start ${ZOK_WINE_STATE} ${ZOK_WINE_VERSION})
  add_test(NAME ${ZOK_TEST_PREFIX}wine.stop COMMAND ${ZOK_WINE_SESSION} stop ${ZOK_WINE_STATE})
  # Making the prefix takes tens of seconds on a busy machine, minutes under emulation.
  set_tests_properties(${ZOK_TEST_PREFIX}wine.start PROPERTIES FIXTURES_SETUP ${ZOK_WINE_FIXTURE} TIMEOUT 900
                                                               ENVIRONMENT_MODIFICATION "${ZOK_WINE_ENVIRONMENT}")
  set_tests_properties(${ZOK_TEST_PREFIX}wine.stop PROPERTIES FIXTURES_CLEANUP ${ZOK_WINE_FIXTURE})
endif()

# Registers the GoogleTest program `target` with CTest.
#   EXCLUSIVE_DISPLAY  under Wine, the test takes the shared X display and Wine desktop for itself
#                      (real input, focus, activation), so no other such test runs beside it
#   TIMEOUT seconds    under Wine, the limit for the whole program (default 300)
#   PROPERTIES ...     further test properties, as for gtest_discover_tests
function(zok_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXCLUSIVE_DISPLAY" "TIMEOUT" "PROPERTIES")
  if(NOT CMAKE_CROSSCOMPILING)
    gtest_discover_tests(${target} PROPERTIES ${arg_PROPERTIES})
    return()
  endif()
  if(NOT ZOK_WINE_TESTS)
    return()
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  set(name ${ZOK_TEST_PREFIX}${target})
  add_test(NAME ${name} COMMAND ${target})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${ZOK_WINE_FIXTURE} TIMEOUT ${arg_TIMEOUT}
                                          LABELS wine ENVIRONMENT_MODIFICATION "${ZOK_WINE_ENVIRONMENT}"
                                          ${arg_PROPERTIES})
  if(arg_EXCLUSIVE_DISPLAY)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${ZOK_TEST_PREFIX}display)
  endif()
endfunction()

# Registers a test that the Windows executable `target` imports only functions that Windows XP
# with Service Pack 3 has: anything newer must be looked up at run time, and the compiler's runtime
# libraries must be linked in.
function(zok_add_import_check target)
  set(name ${ZOK_TEST_PREFIX}${target}.imports)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DEXECUTABLE=$<TARGET_FILE:${target}>
                   -DALLOWED=${PROJECT_SOURCE_DIR}/cmake/windows-xp-imports.txt
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckImports.cmake)
endfunction()

if(NOT CMAKE_CROSSCOMPILING)
  option(ZOK_WINDOWS "Include the Windows builds named by ZOK_WINDOWS_BUILDS in this build's test run" ON)
  # scripts/test.sh makes them inside this build folder, after this build: their tools come from here.
  set(ZOK_WINDOWS_BUILDS ${CMAKE_BINARY_DIR}/win64 ${CMAKE_BINARY_DIR}/win32
      CACHE STRING "The Windows build folders whose tests this build's test run includes")
endif()
if(ZOK_WINDOWS AND NOT CMAKE_CROSSCOMPILING)
  # Read when the tests run, by which time the Windows builds are made; a missing one stops the run.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/windows-tests.cmake CONTENT [[
foreach(build @ZOK_WINDOWS_BUILDS@)
  if(NOT EXISTS "${build}/CTestTestfile.cmake")
    message(FATAL_ERROR "No Windows build in ${build}: make it as scripts/test.sh does, or configure with -DZOK_WINDOWS=OFF")
  endif()
  subdirs("${build}")
endforeach()
]] @ONLY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
                                                      ${CMAKE_BINARY_DIR}/windows-tests.cmake)
endif()
