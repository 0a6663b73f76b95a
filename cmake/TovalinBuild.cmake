# Shared compile settings and helpers for every target of the project.

find_package(Threads REQUIRED)

# mold links the many test programs in a quarter of the time GNU ld takes.
find_program(TOVALIN_MOLD mold)
if(TOVALIN_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_library(tovalin_warnings INTERFACE)
target_compile_options(tovalin_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)

# The sanitizer tree leaves out two of the undefined-behaviour checks: a null pointer followed ends
# the test with AddressSanitizer's report anyway, and x86 reads misaligned data correctly. Their
# check sites made three quarters of the instrumentation, and every test process paid for them in
# relocations at its start. Debug information is kept to line tables, which the reports need.
if(TOVALIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=null,alignment -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined -g1)
    add_link_options(-fsanitize=address,undefined)
    # A test loads a plug-in it also links from the plug-in folder, and so does the program with the
    # live prompter's: clang's ODR indicators of the second copy then resolve to the first's, which
    # may be gone, and the sanitizer faults while it registers the copy's globals.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options(-fno-sanitize-address-use-odr-indicator)
    endif()
endif()

# ThreadSanitizer (`make tsan`, never part of `make test`): it cannot share a program with
# AddressSanitizer, so it has a build tree of its own.
if(TOVALIN_TSAN)
    if(TOVALIN_SANITIZE OR TOVALIN_FUZZ)
        message(FATAL_ERROR "TOVALIN_TSAN excludes TOVALIN_SANITIZE and TOVALIN_FUZZ: configure a tree of its own")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# Every test's time limit is given as it holds in the test tree and stretched here for a tree that
# runs slower: ThreadSanitizer makes each step several times slower.
if(TOVALIN_TSAN)
    set(TOVALIN_TEST_TIME_SCALE 5)
else()
    set(TOVALIN_TEST_TIME_SCALE 1)
endif()
# What a test program without a limit of its own may take, before the stretch.
set(TOVALIN_TEST_TIMEOUT 300)

# tovalin_test_timeout(<test> <seconds>)
# The CTest test's time limit: the seconds it takes in the test tree, stretched for this tree.
function(tovalin_test_timeout test seconds)
    math(EXPR scaled "${seconds} * ${TOVALIN_TEST_TIME_SCALE}")
    set_tests_properties(${test} PROPERTIES TIMEOUT ${scaled})
endfunction()

# tovalin_test_time_scale(<target>)
# For a test program that bounds a time inside itself: TOVALIN_TEST_TIME_SCALE stretches it as the
# CTest limits are stretched.
function(tovalin_test_time_scale target)
    target_compile_definitions(${target} PRIVATE TOVALIN_TEST_TIME_SCALE=${TOVALIN_TEST_TIME_SCALE})
endfunction()

# Fuzzing (clang only, never part of `make test`): every library is built with coverage for
# libFuzzer and the sanitizers; each reader's harness is a program of its own.
if(TOVALIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "TOVALIN_FUZZ needs clang: configure with CC=clang CXX=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# tovalin_library(<target> [QT] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A shared library with its public headers in include/, compiled over the libraries' precompiled
# header (with QT, the one that holds Qt's core classes too).
function(tovalin_library target)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${target} SHARED ${ARG_SOURCES})
    target_include_directories(${target}
        PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
        PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE tovalin_warnings ${ARG_PRIVATE_LIBS})
    if(ARG_QT)
        tovalin_library_header(${target} QT)
    else()
        tovalin_library_header(${target})
    endif()
endfunction()

# The libraries' sources spend most of their compile time reading the standard headers, nlohmann/json
# and, over Qt, Qt's core classes; most libraries have a few sources or one. Two precompiled headers
# hold those for all of them, hosted by static libraries, since every library's code is
# position-independent: one of the standard headers and nlohmann/json, one with Qt's classes as well.
# Called once Qt is found, before the libraries are defined.
function(tovalin_library_precompiled_headers)
    set(headers <algorithm> <array> <atomic> <chrono> <cstdint> <filesystem> <functional> <map> <memory>
        <mutex> <optional> <string> <string_view> <utility> <vector> <nlohmann/json.hpp>)
    add_library(tovalin_library_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
    target_link_libraries(tovalin_library_pch PRIVATE nlohmann_json::nlohmann_json tovalin_warnings)
    target_precompile_headers(tovalin_library_pch PRIVATE ${headers})
    add_library(tovalin_qt_library_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
    target_link_libraries(tovalin_qt_library_pch PRIVATE Qt6::Core nlohmann_json::nlohmann_json tovalin_warnings)
    target_precompile_headers(tovalin_qt_library_pch PRIVATE ${headers}
        <QObject> <QString> <QStringList> <QVariant> <QVariantMap> <QVariantList> <QMetaObject>
        <QCoreApplication> <QTimer> <QUrl>)
endfunction()

# tovalin_library_header(<target> [QT])
# Compiles the library over the libraries' precompiled header; with QT, over the one holding Qt's core
# classes as well. tovalin_library gives its libraries one of them.
function(tovalin_library_header target)
    cmake_parse_arguments(ARG "QT" "" "" ${ARGN})
    if(ARG_QT)
        target_precompile_headers(${target} REUSE_FROM tovalin_qt_library_pch)
    else()
        target_precompile_headers(${target} REUSE_FROM tovalin_library_pch)
    endif()
endfunction()

# One precompiled header for every test program: GoogleTest, GoogleMock, nlohmann/json and the
# standard headers they share. Its host is a test program itself, so the flags that decide whether
# a precompiled header fits (position-independent executables, sanitizers) are those of the tests.
function(tovalin_test_precompiled_header)
    add_executable(tovalin_test_pch ${PROJECT_SOURCE_DIR}/cmake/test_pch_host.cpp)
    target_link_libraries(tovalin_test_pch PRIVATE GTest::gtest GTest::gmock GTest::gtest_main
        nlohmann_json::nlohmann_json tovalin_warnings)
    target_precompile_headers(tovalin_test_pch PRIVATE
        <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>
        <algorithm> <atomic> <chrono> <condition_variable> <cstdint> <cstring> <filesystem> <fstream>
        <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string> <string_view>
        <thread> <unordered_map> <utility> <vector>)
endfunction()

# tovalin_test_suites(<target> <timeout of a case> <labels> <environment>)
# One CTest test per suite of a GoogleTest program, named "<target>.<suite>", found once the program is
# built (a case runs alone with `ctest -R` and GTEST_FILTER, or the program's --gtest_filter).
function(tovalin_test_suites target timeout labels environment)
    set(found "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    # A suite may take as long as three cases; only a hung one comes near that.
    math(EXPR cap "${timeout} * 3")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${target}> -D PREFIX=${target}.
            -D VARIABLE=${target}_TESTS -D OUTPUT=${found} -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
            -D CASE_TIMEOUT=${timeout} -D TIMEOUT_CAP=${cap}
            -P ${PROJECT_SOURCE_DIR}/cmake/tovalin_test_suites.cmake
        BYPRODUCTS ${found}
        VERBATIM)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
    set(properties "")
    if(labels)
        string(APPEND properties " LABELS [=[${labels}]=]")
    endif()
    if(environment)
        string(APPEND properties " ENVIRONMENT [=[${environment}]=]")
    endif()
    set(included "if(EXISTS [=[${found}]=])\n    include([=[${found}]=])\n")
    if(properties)
        string(APPEND included "    set_tests_properties(\${${target}_TESTS} PROPERTIES${properties})\n")
    endif()
    string(APPEND included "else()\n    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
    file(WRITE "${script}" "${included}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()

# tovalin_test(<target> SOURCES ... LIBS ... [WHOLE] [LABELS ...] [ENVIRONMENT NAME=value ...])
# A GoogleTest program. Each suite becomes its own CTest test, named "<target>.<suite>", unless WHOLE
# asks for one CTest test for the program (for suites that share an expensive fixture such as a peer).
function(tovalin_test target)
    if(NOT TOVALIN_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "WHOLE" "" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main
        nlohmann_json::nlohmann_json tovalin_warnings)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../src)
    target_precompile_headers(${target} REUSE_FROM tovalin_test_pch)
    # Test sources spend their compile time instantiating the same GoogleTest and library templates;
    # compiled in batches they do it once a batch. Names inside one folder's tests must not clash.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    math(EXPR timeout "${TOVALIN_TEST_TIMEOUT} * ${TOVALIN_TEST_TIME_SCALE}")
    set(properties TIMEOUT ${timeout})
    if(ARG_ENVIRONMENT)
        list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    if(ARG_WHOLE)
        # A program run as one test holds many cases: it starts before the single cases.
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES ${properties} COST 50)
        if(ARG_LABELS)
            set_tests_properties(${target} PROPERTIES LABELS "${ARG_LABELS}")
        endif()
    else()
        tovalin_test_suites(${target} ${timeout} "${ARG_LABELS}" "${ARG_ENVIRONMENT}")
    endif()
endfunction()

# tovalin_benchmark(<target> SOURCES ... LIBS ...)
function(tovalin_benchmark target)
    if(NOT TOVALIN_BUILD_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main tovalin_warnings)
endfunction()

# tovalin_fuzz(<target> SOURCES ... LIBS ...)
# A libFuzzer harness, built only with TOVALIN_FUZZ. Run it as `<target> -runs=1000000 [corpus]`.
function(tovalin_fuzz target)
    if(NOT TOVALIN_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} tovalin_warnings)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    # Declared in <lib>/tests/fuzz: the library's own sources are two folders up; what the harnesses
    # share is beside the core's.
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../../src ${PROJECT_SOURCE_DIR}/core/tests/fuzz)
endfunction()
