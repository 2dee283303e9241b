# Read by CTest as it starts (TEST_INCLUDE_FILES entries of test/): tests
# whose split into processes is asked of the test program itself. Each list
# is kept beside the program and asked again only when the program is newer.

# `output` gets what `command` prints, from the list kept in `list_file`.
function(tessel_listing output list_file program)
    if(NOT EXISTS "${list_file}" OR "${program}" IS_NEWER_THAN "${list_file}")
        execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_QUIET)
        if(NOT result EQUAL 0)
            set(${output} "" PARENT_SCOPE)
            return()
        endif()
        file(WRITE "${list_file}" "${listing}")
    else()
        file(READ "${list_file}" listing)
    endif()
    string(REPLACE "\n" ";" listing "${listing}")
    set(${output} "${listing}" PARENT_SCOPE)
endfunction()

# One test for each test suite of a GoogleTest program, so that a process
# starts once for a suite rather than once for each of its tests.
function(tessel_add_gtest_suites name program dir)
    tessel_listing(lines "${dir}/${name}_suites.txt" "${program}" "${program}" --gtest_list_tests)
    set(found FALSE)
    foreach(line IN LISTS lines)
        # "Suite." or "Prefix/Suite/0.  # TypeParam = ..."; tests are indented.
        if(line MATCHES "^([^ ]+)\\.( .*)?$")
            set(test "${name}.${CMAKE_MATCH_1}")
            add_test("${test}" "${program}" "--gtest_filter=${CMAKE_MATCH_1}.*")
            set_tests_properties("${test}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
            set(found TRUE)
        endif()
    endforeach()
    if(NOT found)
        # Run as a test, so that a program that cannot list its tests fails
        # with its output.
        add_test("${name}_list_tests" "${program}" --gtest_list_tests)
    endif()
endfunction()

# One test for each test function of a Qt Test class whose functions each
# take long enough to be worth running side by side.
function(tessel_add_qtest_functions name program class dir cmake)
    tessel_listing(lines "${dir}/${name}_functions.txt" "${program}"
        "${cmake}" -E env QT_QPA_PLATFORM=offscreen "${program}" "${class}" -functions)
    set(found FALSE)
    foreach(line IN LISTS lines)
        if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
            set(test "${name}.${CMAKE_MATCH_1}")
            add_test("${test}" "${program}" "${class}" "${CMAKE_MATCH_1}")
            # Started before the short tests (CTest runs costly tests first).
            set_tests_properties("${test}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                COST 100)
            set(found TRUE)
        endif()
    endforeach()
    if(NOT found)
        add_test("${name}" "${program}" "${class}")
        set_tests_properties("${name}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
