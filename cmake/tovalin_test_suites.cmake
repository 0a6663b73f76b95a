# Run after a GoogleTest program is built: lists its cases and writes one CTest test per suite
# ("<prefix><suite>", running "--gtest_filter=<suite>.*"), so that each process runs a suite's cases
# rather than one case. A sanitised program's start and its leak check at the end cost more than most
# cases themselves.
# In: PROGRAM, PREFIX, VARIABLE (the list of tests' names), OUTPUT, WORKING_DIRECTORY, CASE_TIMEOUT (seconds a case may take), TIMEOUT_CAP.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKING_DIRECTORY}"
    OUTPUT_VARIABLE listed ERROR_VARIABLE complaint RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listed}${complaint}")
endif()

# The comments after parameterised names ("# GetParam() = ...") may hold anything, brackets too.
string(REGEX REPLACE "  #[^\n]*" "" listed "${listed}")
string(REPLACE ";" "\\;" listed "${listed}")
string(REPLACE "\n" ";" lines "${listed}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(cases_${suite} 0)
    elseif(suite AND line MATCHES "^  [^ ]")
        math(EXPR cases_${suite} "${cases_${suite}} + 1")
    endif()
endforeach()

set(written "set(${VARIABLE} \"\")\n")
foreach(suite IN LISTS suites)
    set(name "${PREFIX}${suite}")
    math(EXPR timeout "${CASE_TIMEOUT} * ${cases_${suite}}")
    if(timeout GREATER TIMEOUT_CAP)
        set(timeout ${TIMEOUT_CAP})
    endif()
    string(APPEND written
        "add_test([=[${name}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
        "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIRECTORY}]=] "
        "TIMEOUT ${timeout} COST ${cases_${suite}})\n"
        "list(APPEND ${VARIABLE} [=[${name}]=])\n")
endforeach()
file(WRITE "${OUTPUT}" "${written}")
