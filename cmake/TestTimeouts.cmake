# SPDX-License-Identifier: GPL-3.0-or-later
# Every test has a deadline, so a regression that hangs fails with the test's name instead of stalling the run.
# Included at the top of each folder of tests: when the folder is done, each test it added without a TIMEOUT of
# its own gets the default one, and its GoogleTest cases get it through kestrum_discover_tests.
# tests/every_test_has_a_timeout.cmake fails on any test left without one.

# Seconds: tests that need longer, a real window or a package build, set their own.
set(KESTRUM_TEST_TIMEOUT 60)

# Each case of a GoogleTest program its own test, as gtest_discover_tests makes them; further arguments are
# test properties.
function(kestrum_discover_tests target)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT ${KESTRUM_TEST_TIMEOUT} ${ARGN})
endfunction()

function(kestrum_default_timeouts)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} TIMEOUT timeout)
        if(NOT timeout)
            set_tests_properties(${test} PROPERTIES TIMEOUT ${KESTRUM_TEST_TIMEOUT})
        endif()
    endforeach()
endfunction()
cmake_language(DEFER CALL kestrum_default_timeouts)

# The test that fails, naming them, when any test of the build has no deadline.
function(kestrum_add_timeout_check)
    add_test(NAME Tests.EveryTestHasATimeout
        COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -P ${PROJECT_SOURCE_DIR}/tests/every_test_has_a_timeout.cmake)
endfunction()
