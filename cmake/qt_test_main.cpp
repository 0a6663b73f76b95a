// The main of every Qt test program: GoogleTest's cases run inside a QApplication, so view models,
// queued calls and QSignalSpy work as they do in the program. It also hosts the Qt tests'
// precompiled header.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
