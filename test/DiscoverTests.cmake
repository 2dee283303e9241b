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

# One test for each test suite of a GoogleTest program, so that a process
# starts once for a suite rather than once for each of its tests; the suites
# named in `per_test`, whose tests each take seconds, once for each test
# (<name>.<suite>.<test>), side by side.
function(tessel_add_gtest_suites name program dir per_test)
    tessel_listing(lines "${dir}/${name}_suites.txt" "${program}" "${program}" --gtest_list_tests)
    set(found FALSE)
    set(split -1)
    foreach(line IN LISTS lines)
        # "Suite." or "Prefix/Suite/0.  # TypeParam = ..."; tests are indented:
        # "  Test" or "  Prefix/Test/0  # GetParam() = ...".
        if(line MATCHES "^([^ ]+)\\.( .*)?$")
            set(suite "${CMAKE_MATCH_1}")
            set(found TRUE)
            list(FIND per_test "${suite}" split)
            if(split EQUAL -1)
                set(test "${name}.${suite}")
                add_test("${test}" "${program}" "--gtest_filter=${suite}.*")
                set_tests_properties("${test}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
            endif()
        elseif(NOT split EQUAL -1 AND line MATCHES "^  ([^ ]+)( .*)?$")
            set(test "${name}.${suite}.${CMAKE_MATCH_1}")
            # A dash or a colon would end the filter's pattern: any one
            # character stands for it.
            string(REGEX REPLACE "[-:]" "?" pattern "${suite}.${CMAKE_MATCH_1}")
            add_test("${test}" "${program}" "--gtest_filter=${pattern}")
            # Started before the short suites (CTest runs costly tests first).
            set_tests_properties("${test}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                COST 100)
        endif()
    endforeach()
    if(NOT found)
        # Run as a test, so that a program that cannot list its tests fails
        # with its output.
        add_test("${name}_list_tests" "${program}" --gtest_list_tests)
    endif()
endfunction()

# One test for each test function of a Qt Test class whose functions each
# take long enough to be worth running side by side (<name>.<function>); with
# `rows`, one for each data row of a function that has rows
# (<name>.<function>:<row>). Rows whose tags begin alike up to a comma ("send
# identity, quit" and "send identity, close box") run in one process, which
# starts once for them.
function(tessel_add_qtest_functions name program class dir cmake rows)
    tessel_listing(lines "${dir}/${name}_rows.txt" "${program}"
        "${cmake}" -E env QT_QPA_PLATFORM=offscreen "${program}" "${class}" -datatags)
    # Each line "Class function" or "Class function tag".
    set(entries "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^${class} ([A-Za-z_][A-Za-z0-9_]*)( (.+))?$")
            continue()
        endif()
        set(function "${CMAKE_MATCH_1}")
        set(tag "${CMAKE_MATCH_3}")
        if(rows AND NOT tag STREQUAL "")
            string(REGEX REPLACE ",.*" "" group "${tag}")
            string(REGEX REPLACE "[^A-Za-z0-9_.+-]" "_" group "${group}")
            set(entry "${function}:${group}")
            set(argument "${function}:${tag}")
        else()
            set(entry "${function}")
            set(argument "${function}")
        endif()
        string(MAKE_C_IDENTIFIER "${entry}" key)
        list(FIND entries "${entry}" at)
        if(at EQUAL -1)
            list(APPEND entries "${entry}")
            set(arguments_${key} "")
        endif()
        # A function run whole is named once, whatever rows it has.
        list(FIND arguments_${key} "${argument}" at)
        if(at EQUAL -1)
            list(APPEND arguments_${key} "${argument}")
        endif()
    endforeach()
    foreach(entry IN LISTS entries)
        string(MAKE_C_IDENTIFIER "${entry}" key)
        set(test "${name}.${entry}")
        add_test("${test}" "${program}" "${class}" ${arguments_${key}})
        # Started before the short tests (CTest runs costly tests first).
        set_tests_properties("${test}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
            COST 100)
    endforeach()
    if(NOT entries)
        add_test("${name}" "${program}" "${class}")
        set_tests_properties("${name}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
