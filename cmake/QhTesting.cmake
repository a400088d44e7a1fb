# qh_add_test(<target> SOURCES <files...> [LIBS <libraries...>] [WINDOWS]
#             [DEFINITIONS <definitions...>] [TIMEOUT <seconds>])
#
# Declares one test program and registers its GoogleTest cases with ctest.
# A test program is named after what it tests: <library or window>_tests
# (engine_tests, qhEncode_tests, lite_window_tests, keyboard_tests).
# WINDOWS: the program drives real windows; it links the scripted desktop seam
# and a main() that starts a QApplication, and runs on Qt's offscreen platform.
# Other programs take GoogleTest's own main().
function(qh_add_test target)
  cmake_parse_arguments(ARG "WINDOWS" "TIMEOUT" "SOURCES;LIBS;DEFINITIONS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  # Header-only helpers (readable values in failure messages) for every test.
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  if(ARG_DEFINITIONS)
    target_compile_definitions(${target} PRIVATE ${ARG_DEFINITIONS})
  endif()
  set(properties "")
  if(ARG_WINDOWS)
    target_link_libraries(${target} PRIVATE qhtestsupport qhqtestmain Qt6::Test GTest::gtest)
    list(APPEND properties ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  if(ARG_TIMEOUT)
    list(APPEND properties TIMEOUT ${ARG_TIMEOUT})
  endif()
  # Case names come from the tests' own name generators; the parameter values
  # are not appended to them.
  gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
    PROPERTIES ${properties})
endfunction()
