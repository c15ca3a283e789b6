# GoogleTest and the way test programs become CTest tests, on Linux and in the Windows builds.
#
# On Linux every GoogleTest case is a CTest test of its own. A Windows build runs its test programs
# under Wine, one CTest test per program: listing the cases would need Wine at build time, and each
# start under Wine costs time. Such tests share one Wine session for the run (scripts/wine-session.sh),
# started and ended by a CTest fixture.

include(GoogleTest)

if(CMAKE_CROSSCOMPILING)
  # Debian's googletest package ships the sources: build them with the cross compiler. Under
  # mingw GoogleTest uses Win32 threads of its own.
  set(ZOK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZOK_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()

if(WIN32)
  # Test names carry the build they come from, so that one CTest run can hold Linux and Windows
  # tests. Only the 64-bit programs run here: this machine's kernel runs no 32-bit programs.
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(ZOK_TEST_PREFIX win64.)
    set(wine_runs_here ON)
  else()
    set(ZOK_TEST_PREFIX win32.)
    set(wine_runs_here OFF)
  endif()
  option(ZOK_WINE_TESTS "Run the test programs under Wine" ${wine_runs_here})
endif()

if(ZOK_WINE_TESTS)
  find_program(ZOK_WINE wine REQUIRED)
  set(ZOK_WINE_STATE ${CMAKE_BINARY_DIR}/wine)
  set(ZOK_WINE_SESSION bash ${PROJECT_SOURCE_DIR}/scripts/wine-session.sh)
  set(ZOK_WINE_FIXTURE ${ZOK_TEST_PREFIX}wine)
  # Every test and custom command that names a target of this build runs it through Wine.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZOK_WINE_SESSION} run ${ZOK_WINE_STATE} ${ZOK_WINE})

  add_test(NAME ${ZOK_TEST_PREFIX}wine.start COMMAND ${ZOK_WINE_SESSION} start ${ZOK_WINE_STATE})
  add_test(NAME ${ZOK_TEST_PREFIX}wine.stop COMMAND ${ZOK_WINE_SESSION} stop ${ZOK_WINE_STATE})
  # Making the prefix takes tens of seconds on a busy machine.
  set_tests_properties(${ZOK_TEST_PREFIX}wine.start PROPERTIES FIXTURES_SETUP ${ZOK_WINE_FIXTURE} TIMEOUT 600)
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
                                          LABELS wine ${arg_PROPERTIES})
  if(arg_EXCLUSIVE_DISPLAY)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${ZOK_TEST_PREFIX}display)
  endif()
endfunction()

# Registers a test that the import table of the Windows executable `target` names only DLLs that
# ship with Windows: the compiler's runtime libraries must be linked in.
function(zok_add_import_check target)
  set(name ${ZOK_TEST_PREFIX}${target}.imports)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DEXECUTABLE=$<TARGET_FILE:${target}>
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckImports.cmake)
endfunction()

if(NOT CMAKE_CROSSCOMPILING)
  option(ZOK_WINDOWS "Include the Windows builds made inside this build folder in its test run" ON)
endif()
if(ZOK_WINDOWS AND NOT CMAKE_CROSSCOMPILING)
  # scripts/test.sh makes the Windows builds in the folders win64 and win32 of this build folder.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/windows-tests.cmake CONTENT [[
foreach(build win64 win32)
  if(EXISTS "@CMAKE_BINARY_DIR@/${build}/CTestTestfile.cmake")
    subdirs("@CMAKE_BINARY_DIR@/${build}")
  endif()
endforeach()
]] @ONLY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
                                                      ${CMAKE_BINARY_DIR}/windows-tests.cmake)
endif()
