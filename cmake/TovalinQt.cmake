# Qt for the desktop program, its interface plug-ins and their tests.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Qml Quick QuickControls2 Network DBus Svg
    LinguistTools)
qt_standard_project_setup()
# moc runs only where Qt classes live: the desktop program's folders and the interface halves of the
# plug-ins turn it on. Its scan of every other target cost a step per target and nothing came of it.
set(CMAKE_AUTOMOC OFF)
set(CMAKE_AUTOUIC OFF)

if(TOVALIN_BUILD_TESTS)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test QuickTest)

    # Every Qt test program links the same Qt modules, so that one precompiled header (GoogleTest,
    # nlohmann/json, the standard headers and Qt's) fits them all.
    # Qt's test library defines QT_TESTCASE_SOURCEDIR and QT_TESTCASE_BUILDDIR from each target's own
    # folders, and QTest reads them, so the header precompiled in one folder would be refused in every
    # other. The test libraries are linked without their definitions, which are given once for all.
    add_library(tovalin_qt_testlib INTERFACE)
    target_link_libraries(tovalin_qt_testlib INTERFACE $<LINK_ONLY:Qt6::Test> $<LINK_ONLY:Qt6::QuickTest>)
    target_include_directories(tovalin_qt_testlib INTERFACE
        $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>
        $<TARGET_PROPERTY:Qt6::QuickTest,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(tovalin_qt_testlib INTERFACE QT_TESTLIB_LIB QT_QMLTEST_LIB
        QT_TESTCASE_BUILDDIR="${CMAKE_BINARY_DIR}" QT_TESTCASE_SOURCEDIR="${PROJECT_SOURCE_DIR}")

    add_library(tovalin_qt_test_libs INTERFACE)
    target_link_libraries(tovalin_qt_test_libs INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Qml
        Qt6::Quick Qt6::QuickControls2 Qt6::Network Qt6::DBus tovalin_qt_testlib
        GTest::gtest GTest::gmock nlohmann_json::nlohmann_json tovalin_warnings)

    add_executable(tovalin_qt_test_pch ${PROJECT_SOURCE_DIR}/cmake/qt_test_main.cpp)
    target_link_libraries(tovalin_qt_test_pch PRIVATE tovalin_qt_test_libs)
    target_precompile_headers(tovalin_qt_test_pch PRIVATE
        <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>
        <algorithm> <atomic> <chrono> <functional> <map> <memory> <mutex> <optional> <string>
        <thread> <vector> <filesystem>
        <QObject> <QString> <QStringList> <QVariant> <QVariantMap> <QList> <QHash> <QTimer>
        <QCoreApplication> <QGuiApplication> <QAbstractListModel> <QUrl> <QDir> <QFile>
        <QQmlEngine> <QQmlContext> <QQmlComponent> <QQuickItem> <QQuickWindow>
        <QSignalSpy> <QTest>)

    # The shared main of the Qt test programs: a QApplication, then GoogleTest.
    add_library(tovalin_qt_test_main OBJECT ${PROJECT_SOURCE_DIR}/cmake/qt_test_main.cpp)
    target_link_libraries(tovalin_qt_test_main PRIVATE tovalin_qt_test_libs)
    target_precompile_headers(tovalin_qt_test_main REUSE_FROM tovalin_qt_test_pch)

    # What every Quick test program shares of its own code.
    add_library(tovalin_quick_test_frames OBJECT ${PROJECT_SOURCE_DIR}/app/tests/support/frames.cpp
        ${PROJECT_SOURCE_DIR}/app/tests/support/frames.h)
    target_link_libraries(tovalin_quick_test_frames PRIVATE tovalin_qt_test_libs)
    target_include_directories(tovalin_quick_test_frames PRIVATE ${PROJECT_SOURCE_DIR}/app/tests)
    target_precompile_headers(tovalin_quick_test_frames REUSE_FROM tovalin_qt_test_pch)
    set_target_properties(tovalin_quick_test_frames PROPERTIES AUTOMOC ON)
endif()

# What Qt generates for a QML module (its type registrations, the cache loader, the plug-in and the
# plug-in's initialiser) is a few lines over Qt Qml's headers, which took nearly all of their compile
# time, four files a module. Two precompiled headers hold those headers: one with the modules'
# definitions, one with their static plug-ins', whose QT_STATICPLUGIN changes what Qt's plug-in
# headers declare. Their hosts are static libraries, so the code is position-independent as the
# modules' is.
add_library(tovalin_qml_module_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
target_link_libraries(tovalin_qml_module_pch PRIVATE Qt6::Quick Qt6::QuickControls2)
target_precompile_headers(tovalin_qml_module_pch PRIVATE
    <QtQml/qqml.h> <QtQml/qqmlprivate.h> <QtQml/qqmlmoduleregistration.h>
    <QtCore/qdir.h> <QtCore/qhash.h> <QtCore/qstring.h> <QtCore/qurl.h>)
add_library(tovalin_qml_plugin_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
target_link_libraries(tovalin_qml_plugin_pch PRIVATE Qt6::Qml)
target_compile_definitions(tovalin_qml_plugin_pch PRIVATE QT_PLUGIN QT_STATICPLUGIN QT_DEPRECATED_WARNINGS)
target_precompile_headers(tovalin_qml_plugin_pch PRIVATE
    <QtPlugin> <QtQml/qqml.h> <QtQml/qqmlextensionplugin.h>)

# tovalin_compiled_qml(<qml module target>)
# qmlcachegen writes one C++ file per QML file, each in a namespace of its own and each including the
# same Qt headers: they compile in batches of eight. The debug trees keep the QML to byte code, since
# the ahead-of-time C++ of every binding takes longer to compile than the tests gain from it.
function(tovalin_compiled_qml target)
    get_target_property(sources ${target} SOURCES)
    set(count 0)
    foreach(source IN LISTS sources)
        if(source MATCHES "/\\.rcc/qmlcache/.*_(qml|js|mjs)\\.cpp$")
            math(EXPR batch "${count} / 8")
            set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "qml_${batch}")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
    if(count GREATER 0)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS "--only-bytecode")
    endif()
    target_precompile_headers(${target} REUSE_FROM tovalin_qml_module_pch)
    if(TARGET ${target}_qmlcache)
        target_precompile_headers(${target}_qmlcache REUSE_FROM tovalin_qml_module_pch)
    endif()
    foreach(plugin IN ITEMS ${target}plugin ${target}plugin_init)
        if(TARGET ${plugin})
            target_precompile_headers(${plugin} REUSE_FROM tovalin_qml_plugin_pch)
        endif()
    endforeach()
endfunction()

# The wrapper that gives a test a virtual screen of its own (Xvfb on a free display, and openbox when
# the test needs a window manager).
set(TOVALIN_WITH_SCREEN ${PROJECT_SOURCE_DIR}/scripts/with-screen CACHE INTERNAL "")

# tovalin_qt_test(<target> SOURCES ... LIBS ... [SCREEN] [SCREEN_SIZE WxH] [WINDOW_MANAGER] [TIMEOUT s]
#                 [LABELS ...] [WRAPPER command...])
# A GoogleTest program over Qt (QSignalSpy, queued calls) with a QApplication made by the shared main.
# One CTest test per program: its cases share the application object and, often, real peers. SCREEN
# runs it on a virtual screen of its own (1280x800 unless SCREEN_SIZE says otherwise); without it the
# program runs on Qt's offscreen platform. WRAPPER runs the program through a command (the secrets'
# keyring wrapper, for one).
function(tovalin_qt_test target)
    if(NOT TOVALIN_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "SCREEN;WINDOW_MANAGER" "TIMEOUT;SCREEN_SIZE" "SOURCES;LIBS;LABELS;WRAPPER" ${ARGN})
    add_executable(${target} ${ARG_SOURCES} $<TARGET_OBJECTS:tovalin_qt_test_main>)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} tovalin_qt_test_libs)
    target_precompile_headers(${target} REUSE_FROM tovalin_qt_test_pch)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    set(screen "${ARG_SCREEN}")
    if(ARG_SCREEN AND ARG_SCREEN_SIZE)
        set(screen "${ARG_SCREEN_SIZE}")
    endif()
    tovalin_add_gui_test(${target} ${target} "${screen}" "${ARG_WINDOW_MANAGER}" "${ARG_TIMEOUT}"
        "${ARG_LABELS}" ${ARG_WRAPPER} $<TARGET_FILE:${target}>)
endfunction()

# tovalin_quick_test(<target> QML_DIR <dir> [SOURCES ...] [LIBS ...] [WINDOW_MANAGER] [TIMEOUT s]
#                    [WRAPPER command...])
# WRAPPER runs the screen and the program through a command (the secrets' keyring wrapper, for one).
# A Qt Quick Test program (the setup source holds QUICK_TEST_MAIN_WITH_SETUP) running the tst_*.qml
# files of QML_DIR on a virtual screen; real windows, so Material draws its backgrounds.
function(tovalin_quick_test target)
    if(NOT TOVALIN_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "WINDOW_MANAGER" "QML_DIR;TIMEOUT" "SOURCES;LIBS;LABELS;WRAPPER" ${ARGN})
    add_executable(${target} ${ARG_SOURCES} $<TARGET_OBJECTS:tovalin_quick_test_frames>)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} tovalin_qt_test_libs)
    target_precompile_headers(${target} REUSE_FROM tovalin_qt_test_pch)
    target_compile_definitions(${target} PRIVATE QUICK_TEST_SOURCE_DIR="${ARG_QML_DIR}"
        TOVALIN_SCREENSHOTS_DIR="${CMAKE_BINARY_DIR}/screenshots")
    if(ARG_WRAPPER)
        # The wrapper outside the screen: the keyring's wrapper hands no display on.
        set(screen_command ${TOVALIN_WITH_SCREEN})
        if(ARG_WINDOW_MANAGER)
            list(APPEND screen_command --window-manager)
        endif()
        add_test(NAME ${target} COMMAND ${ARG_WRAPPER} ${screen_command} $<TARGET_FILE:${target}> -input ${ARG_QML_DIR})
        set_tests_properties(${target} PROPERTIES LABELS "gui;${ARG_LABELS}")
        tovalin_screen_test(${target})
        if(ARG_TIMEOUT)
            tovalin_test_timeout(${target} ${ARG_TIMEOUT})
        endif()
    else()
        tovalin_add_gui_test(${target} ${target} ON "${ARG_WINDOW_MANAGER}" "${ARG_TIMEOUT}" "${ARG_LABELS}"
            $<TARGET_FILE:${target}> -input ${ARG_QML_DIR})
    endif()
    tovalin_qt_leaks(${target})
endfunction()

# tovalin_qt_leaks(<test>)
# For a test that draws Qt Quick windows: Qt's scene graph keeps some images and textures of icons to
# the end of the process, and the suppressions name the Qt functions that allocate them. They name the
# innermost Qt frame, where the sanitizer's fast stacks end (Qt is built without frame pointers): full
# stacks unwound through Qt's unwind tables took nine tenths of these tests' time.
function(tovalin_qt_leaks test)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/app/tests/qml/qt-leaks.supp")
endfunction()

# tovalin_screen_test(<test> [<cost>])
# A test on a virtual screen draws for much of its minute or two. CTest starts the costliest tests
# first, so that none is left running alone at the end; with the resource file of `make test` no more
# screens draw at once than one more than there are cores, and the lighter tests, which mostly wait
# on peers and timers, fill the other places.
function(tovalin_screen_test test)
    set(cost 100)
    if(ARGC GREATER 1)
        set(cost ${ARGV1})
    endif()
    set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "screens:1" COST ${cost})
endfunction()

# tovalin_add_gui_test(<name> <target> <screen> <wm> <timeout> <labels> <command...>)
# <screen> is false for the offscreen platform, true for a virtual screen, or its size as WxH.
function(tovalin_add_gui_test name target screen wm timeout labels)
    set(command ${ARGN})
    if(screen)
        set(wrapper ${TOVALIN_WITH_SCREEN})
        if(wm)
            list(APPEND wrapper --window-manager)
        endif()
        if(screen MATCHES "^[0-9]+x[0-9]+$")
            list(APPEND wrapper --size ${screen})
        endif()
        add_test(NAME ${name} COMMAND ${wrapper} ${command})
        tovalin_screen_test(${name})
        list(APPEND labels gui)
    else()
        add_test(NAME ${name} COMMAND ${command})
        # A program of many cases run as one test, started before the single cases.
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" COST 50)
    endif()
    target_compile_definitions(${target} PRIVATE TOVALIN_SCREENSHOTS_DIR="${CMAKE_BINARY_DIR}/screenshots")
    if(timeout)
        tovalin_test_timeout(${name} ${timeout})
    endif()
    if(labels)
        set_tests_properties(${name} PROPERTIES LABELS "${labels}")
    endif()
endfunction()

# tovalin_qml_lint_test(<test>)
# qmllint over every QML file of the project (scripts/lint-qml). It is given what Qt's own
# <module>_qmllint targets give it, for every QML module of the build at once, since the modules
# import one another: each module's folder of the build tree, where its qmldir and type
# descriptions are, and its resource files, through which a source file is known as a file of its
# module (and so sees the module's singletons). Called once every module is defined.
function(tovalin_qml_lint_test test)
    set(folders ${PROJECT_SOURCE_DIR})
    set(lines "import ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}\n")
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(uri ${target} QT_QML_MODULE_URI)
            if(NOT uri)
                continue()
            endif()
            get_target_property(output ${target} QT_QML_MODULE_OUTPUT_DIRECTORY)
            get_target_property(path ${target} QT_QML_MODULE_TARGET_PATH)
            string(REGEX REPLACE "/${path}$" "" base "${output}")
            # The resource files are known only once every folder is read: a generator expression.
            set(resources "$<TARGET_PROPERTY:${target},_qt_generated_qrc_files>")
            string(APPEND lines "import ${base}\n"
                "$<$<BOOL:${resources}>:resource $<JOIN:${resources},\nresource >\n>")
        endforeach()
    endwhile()
    set(settings ${CMAKE_BINARY_DIR}/qmllint-settings.txt)
    file(GENERATE OUTPUT ${settings} CONTENT "${lines}")
    add_test(NAME ${test} COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/lint-qml
        $<TARGET_FILE:Qt6::qmllint> ${settings} ${PROJECT_SOURCE_DIR})
    set_tests_properties(${test} PROPERTIES LABELS ui)
endfunction()
