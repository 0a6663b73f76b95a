#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <span>
#include <string>

#include "instance_messages.h"
#include "tovalin/core/foundation/logger.h"

class QLocalSocket;

namespace tovalin::ui {

// The path of this user's single-instance channel: "tovalin-" and 16 hexadecimal digits of the
// SHA-256 of the home directory (of the profile when TOVALIN_PROFILE is set, so two profiles run side
// by side), in $XDG_RUNTIME_DIR, which only this user can enter; in the state directory without one.
QString defaultInstanceName();

// What the channel may log in one minute: any process of the user may speak on it, as fast as it
// likes, and must not push the log out of its rotation.
inline constexpr int kChannelLinesPerMinute = 20;

// One copy of the program per user. The first claims the channel and listens; a second hands it its
// link (or asks it to show itself) and ends. Only processes of this user are heard, and only what
// they say within the size limit; a link is checked again with the dial rules before it is passed on.
// GUI thread.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this copy now owns the channel (or could not listen and runs on without it); false
    // when another copy of this user answered and was handed the link (or "show" without one).
    bool claim(const QString& link);
    // The desktop asked for the window.
    void askedForTheWindow();
    // Passes on what a link asks to dial; a text that is no such link passes on nothing.
    void broughtALink(const QString& link);
    // Stops listening and removes the channel, so that a copy started now can claim it.
    void release();

    const QString& name() const { return name_; }
    bool listening() const { return server_.isListening(); }

signals:
    void showRequested();
    // The number or address to put in the dial field.
    void dialRequested(const QString& link);
    void quitRequested();

private:
    void takeConnections();
    void listenTo(QLocalSocket* socket);
    void heard(const QByteArray& message);
    // Logs through the channel's budget of lines per minute.
    void note(core::LogLevel level, const std::string& message,
              std::span<const core::LogAttribute> attributes = {});

    QString name_;
    QLocalServer server_;
    std::chrono::steady_clock::time_point minuteStarted_;
    int linesThisMinute_ = 0;
};

// What asking the running copy to quit came to.
enum class QuitAnswer {
    noCopy = 0,
    closed = 1,
    stillRunning = 2,
};

// Sends "quit" to the copy holding the channel, then again every quarter second until the channel
// is gone, waitMs have passed or the one asking gives up waiting. Blocks: it runs before any
// interface exists.
QuitAnswer askTheRunningPhoneToQuit(const QString& name, int waitMs,
                                    const std::function<bool()>& givenUp = {});

// The user id of the process at the other end of a connected local socket; -1 when unknown.
long peerUserOf(qintptr socketDescriptor);

}  // namespace tovalin::ui
