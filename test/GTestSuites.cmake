# Read by CTest as it starts (a TEST_INCLUDE_FILES entry of test/): one test
# for each test suite of a GoogleTest program, so that a process starts once
# for a suite rather than once for each of its tests. The suites are asked of
# the program itself; their list is kept beside it and asked again only when
# the program is newer.
function(tessel_add_gtest_suites name program dir)
    if(NOT EXISTS "${program}")
        # Reported as a test that could not be run.
        add_test("${name}_NOT_BUILT" "${program}")
        return()
    endif()
    set(list_file "${dir}/${name}_suites.txt")
    if(NOT EXISTS "${list_file}" OR "${program}" IS_NEWER_THAN "${list_file}")
        execute_process(COMMAND "${program}" --gtest_list_tests
            OUTPUT_VARIABLE listing RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            # Run as a test, so that the failure shows with its output.
            add_test("${name}_LIST_TESTS" "${program}" --gtest_list_tests)
            return()
        endif()
        file(WRITE "${list_file}" "${listing}")
    else()
        file(READ "${list_file}" listing)
    endif()
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        # "Suite." or "Prefix/Suite/0.  # TypeParam = ..."; tests are indented.
        if(line MATCHES "^([^ ]+)\\.( .*)?$")
            set(test "${name}.${CMAKE_MATCH_1}")
            add_test("${test}" "${program}" "--gtest_filter=${CMAKE_MATCH_1}.*")
            set_tests_properties("${test}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
        endif()
    endforeach()
endfunction()
