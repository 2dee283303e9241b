# Read by CTest as it starts (TEST_INCLUDE_FILES entries of test/): tests
# whose split into processes is asked of the test program itself. Each list
# is kept beside the program and asked again only when the program is newer.

# CTest reads this file with no policies set: lists are searched with
# list(FIND), not if(IN_LIST).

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

# Splits `units` (a list) into `parts` lists taken in turn, so that each holds
# as much of every kind: `prefix`_1 .. `prefix`_<parts> in the caller.
function(tessel_deal prefix parts units)
    foreach(k RANGE 1 ${parts})
        set(${prefix}_${k} "")
    endforeach()
    set(k 1)
    foreach(unit IN LISTS units)
        list(APPEND ${prefix}_${k} "${unit}")
        math(EXPR k "${k} % ${parts} + 1")
    endforeach()
    foreach(k RANGE 1 ${parts})
        set(${prefix}_${k} "${${prefix}_${k}}" PARENT_SCOPE)
    endforeach()
endfunction()

# One test for each test suite of a GoogleTest program, so that a process
# starts once for a suite rather than once for each of its tests. A suite
# named in `split` as "<suite>:<n>", whose tests take long enough to hold up
# a round, runs in n tests instead (<name>.<suite>.<k>_of_<n>), side by side,
# each with every n-th of its tests.
function(tessel_add_gtest_suites name program dir split)
    tessel_listing(lines "${dir}/${name}_suites.txt" "${program}" "${program}" --gtest_list_tests)
    set(suites "")
    set(suite "")
    foreach(line IN LISTS lines)
        # "Suite." or "Prefix/Suite/0.  # TypeParam = ..."; tests are indented:
        # "  Test" or "  Prefix/Test/0  # GetParam() = ...".
        if(line MATCHES "^([^ ]+)\\.( .*)?$")
            set(suite "${CMAKE_MATCH_1}")
            list(APPEND suites "${suite}")
            string(MAKE_C_IDENTIFIER "${suite}" key)
            set(tests_${key} "")
        elseif(NOT suite STREQUAL "" AND line MATCHES "^  ([^ ]+)( .*)?$")
            # A dash would begin the filter's negative patterns: any one
            # character stands for it.
            string(REPLACE "-" "?" test "${suite}.${CMAKE_MATCH_1}")
            list(APPEND tests_${key} "${test}")
        endif()
    endforeach()
    foreach(suite IN LISTS suites)
        set(parts 1)
        foreach(entry IN LISTS split)
            if(entry MATCHES "^(.+):([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL suite)
                set(parts ${CMAKE_MATCH_2})
            endif()
        endforeach()
        if(parts LESS 2)
            set(test "${name}.${suite}")
            add_test("${test}" "${program}" "--gtest_filter=${suite}.*")
            set_tests_properties("${test}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
            continue()
        endif()
        string(MAKE_C_IDENTIFIER "${suite}" key)
        tessel_deal(part ${parts} "${tests_${key}}")
        foreach(k RANGE 1 ${parts})
            set(test "${name}.${suite}.${k}_of_${parts}")
            string(REPLACE ";" ":" filter "${part_${k}}")
            add_test("${test}" "${program}" "--gtest_filter=${filter}")
            # Started before the short suites (CTest runs costly tests first).
            set_tests_properties("${test}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                COST 100)
        endforeach()
    endforeach()
    if(NOT suites)
        # Run as a test, so that a program that cannot list its tests fails
        # with its output.
        add_test("${name}_list_tests" "${program}" --gtest_list_tests)
    endif()
endfunction()

# A Qt Test class whose functions and data rows take long enough to hold up a
# round, run in `parts` tests side by side (<name>.<k>_of_<parts>), each with
# every parts-th of its functions and rows. A process starts once for each
# part: the start of a window test (fonts, the first window) is costly enough
# to keep the parts few. Further arguments are the command that runs a test
# on a real X display (runner/run-on-xvfb.sh with its size and openbox's
# configuration): each part runs there too (<name>_xvfb.<k>_of_<parts>).
function(tessel_add_qtest_parts name program class dir cmake parts)
    tessel_listing(lines "${dir}/${name}_rows.txt" "${program}"
        "${cmake}" -E env QT_QPA_PLATFORM=offscreen "${program}" "${class}" -datatags)
    # Each line "Class function" or "Class function tag": run as "function"
    # or "function:tag".
    set(units "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^${class} ([A-Za-z_][A-Za-z0-9_]*)( (.+))?$")
            if("${CMAKE_MATCH_3}" STREQUAL "")
                list(APPEND units "${CMAKE_MATCH_1}")
            else()
                list(APPEND units "${CMAKE_MATCH_1}:${CMAKE_MATCH_3}")
            endif()
        endif()
    endforeach()
    list(LENGTH units count)
    if(count LESS parts)
        set(parts ${count})
    endif()
    if(parts LESS 1)
        # Run whole, so that a class that cannot list its rows fails with its
        # output.
        add_test("${name}" "${program}" "${class}")
        set_tests_properties("${name}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
        if(ARGN)
            add_test("${name}_xvfb" ${ARGN} "${program}" "${class}")
        endif()
        return()
    endif()
    tessel_deal(part ${parts} "${units}")
    foreach(k RANGE 1 ${parts})
        set(test "${name}.${k}_of_${parts}")
        add_test("${test}" "${program}" "${class}" ${part_${k}})
        # Started before the short tests (CTest runs costly tests first).
        set_tests_properties("${test}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
            COST 100)
        if(ARGN)
            set(test "${name}_xvfb.${k}_of_${parts}")
            add_test("${test}" ${ARGN} "${program}" "${class}" ${part_${k}})
            set_tests_properties("${test}" PROPERTIES COST 100)
        endif()
    endforeach()
endfunction()
