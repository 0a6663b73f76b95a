#pragma once

#include <memory>

#include <QDBusConnection>
#include <QString>

#include <gtest/gtest.h>

#include "../support/private_bus.h"

namespace tovalin::ui {

// A D-Bus daemon of the test's own, with what a desktop serves on one connection and the program on
// another.
class ServedBus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(daemon_.start(address_));
        servingBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, QStringLiteral("serving")));
        programBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, QStringLiteral("program")));
        ASSERT_TRUE(servingBus->isConnected());
        ASSERT_TRUE(programBus->isConnected());
    }

    void TearDown() override {
        programBus.reset();
        servingBus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        QDBusConnection::disconnectFromBus(QStringLiteral("serving"));
        daemon_.stop();
    }

    std::unique_ptr<QDBusConnection> servingBus;
    std::unique_ptr<QDBusConnection> programBus;

private:
    PrivateBus daemon_;
    QString address_;
};

}  // namespace tovalin::ui
