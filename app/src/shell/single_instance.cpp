#include "single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::ui {
namespace {

constexpr int kConnectMs = 500;
constexpr int kWriteMs = 500;
// A connection that has said nothing by then has said "show".
constexpr int kListenMs = 500;
constexpr unsigned long kQuitPollMs = 250;

void logUi(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "ui", message);
}

QString directoryOfTheChannel() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) {
        return runtime;
    }
    return QString::fromStdString(core::asUtf8(core::stateDirectory()));
}

bool sameUser(qintptr descriptor) {
    return peerUserOf(descriptor) == static_cast<long>(::geteuid());
}

// A channel held by another user's process must not be handed our links.
std::optional<long> foreignHolder(QLocalSocket& socket) {
    const long holder = peerUserOf(socket.socketDescriptor());
    if (holder == static_cast<long>(::geteuid())) {
        return std::nullopt;
    }
    return holder;
}

bool connectTo(QLocalSocket& socket, const QString& name) {
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (!socket.waitForConnected(kConnectMs)) {
        return false;
    }
    if (const std::optional<long> holder = foreignHolder(socket)) {
        core::Logger::instance().log(core::LogLevel::warning, "ui",
                                     "the single-instance channel is held by another user's process; "
                                     "nothing was said to it",
                                     {{"uid", std::to_string(*holder)}});
        socket.abort();
        return false;
    }
    return true;
}

void say(QLocalSocket& socket, const QByteArray& message) {
    socket.write(message);
    socket.flush();
    socket.waitForBytesWritten(kWriteMs);
    socket.disconnectFromServer();
}

// One connection, sent one message; false when no copy of ours answered.
bool sendOnce(const QString& name, const QByteArray& message) {
    QLocalSocket socket;
    if (!connectTo(socket, name)) {
        return false;
    }
    say(socket, message);
    return true;
}

}  // namespace

long peerUserOf(qintptr socketDescriptor) {
    if (socketDescriptor < 0) {
        return -1;
    }
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials) {
        return -1;
    }
    return static_cast<long>(credentials.uid);
}

QString defaultInstanceName() {
    const QString profile = qEnvironmentVariable("TOVALIN_PROFILE");
    const QString whose = !profile.isEmpty() ? QDir(profile).absolutePath()
                                             : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const QByteArray digest = QCryptographicHash::hash(whose.toUtf8(), QCryptographicHash::Sha256).toHex();
    return directoryOfTheChannel() + QStringLiteral("/tovalin-") + QString::fromLatin1(digest.left(16));
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::takeConnections);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim(const QString& link) {
    {
        QLocalSocket socket;
        if (connectTo(socket, name_)) {
            say(socket, link.isEmpty() ? QByteArray("show") : QByteArray(kDialWord.data()) + link.toUtf8());
            return false;
        }
    }
    // Whatever answered no connection is what a copy that crashed left behind.
    QLocalServer::removeServer(name_);
    (void)core::makePrivateDirectories(core::fromUtf8(QFileInfo(name_).absolutePath().toStdString()));
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name_)) {
        logUi(core::LogLevel::warning, "cannot listen for other copies of the phone: " +
                                           server_.errorString().toStdString() + "; starting anyway");
    }
    return true;
}

void SingleInstance::askedForTheWindow() {
    note(core::LogLevel::info, "the desktop asked this phone to show itself");
    emit showRequested();
}

void SingleInstance::broughtALink(const QString& link) {
    if (link.isEmpty()) {
        return;
    }
    const QByteArray text = link.toUtf8();
    if (!core::dialLink(std::string_view(text.constData(), static_cast<std::size_t>(text.size())))) {
        note(core::LogLevel::warning,
             "something that is not a link to dial was brought to this phone; "
             "it was dropped");
        return;
    }
    const LinkDial dial = dialOfLink(link);
    if (!dial.refusal.empty()) {
        note(core::LogLevel::warning, "a link brought to this phone was dropped: " + dial.refusal);
        return;
    }
    if (dial.target.empty()) {
        return;
    }
    note(core::LogLevel::info, "a link asked this phone to dial " + dial.target);
    emit dialRequested(QString::fromStdString(dial.target));
}

void SingleInstance::note(core::LogLevel level, const std::string& message,
                          std::span<const core::LogAttribute> attributes) {
    const auto now = std::chrono::steady_clock::now();
    if (now - minuteStarted_ >= std::chrono::minutes(1)) {
        minuteStarted_ = now;
        linesThisMinute_ = 0;
    }
    ++linesThisMinute_;
    if (linesThisMinute_ == kChannelLinesPerMinute + 1) {
        logUi(core::LogLevel::warning,
              "the single-instance channel says more than the log takes; the rest of "
              "this minute's messages go unlogged");
    }
    if (linesThisMinute_ <= kChannelLinesPerMinute) {
        core::Logger::instance().log(level, "ui", message, attributes);
    }
}

void SingleInstance::release() {
    if (server_.isListening()) {
        server_.close();
        QLocalServer::removeServer(name_);
    }
}

void SingleInstance::takeConnections() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (!sameUser(socket->socketDescriptor())) {
            const std::string uid = std::to_string(peerUserOf(socket->socketDescriptor()));
            const core::LogAttribute who[] = {{"uid", uid}};
            note(core::LogLevel::warning,
                 "a process of another user spoke on the single-instance channel; it was not heard", who);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        listenTo(socket);
    }
}

// A message is what arrives until the other copy hangs up; it is read as it comes, so a copy that
// dawdles or floods holds nothing up. One that has said nothing within half a second has said
// "show"; one that has said only part of something by then is not taken at its half word.
void SingleInstance::listenTo(QLocalSocket* socket) {
    socket->setReadBufferSize(kLargestInstanceMessage + 1);
    auto message = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    const QPointer<QLocalSocket> guarded(socket);
    const auto readMore = [guarded, message] {
        if (guarded) {
            message->append(guarded->read(kLargestInstanceMessage + 1 - message->size()));
        }
    };
    const auto finish = [this, guarded, message, done, readMore](bool hungUp) {
        if (*done) {
            return;
        }
        *done = true;
        readMore();
        if (guarded) {
            guarded->abort();
            guarded->deleteLater();
        }
        if (message->size() > kLargestInstanceMessage) {
            note(core::LogLevel::warning, "a message over " + std::to_string(kLargestInstanceMessage) +
                                              " bytes came on the single-instance channel; it was dropped");
            return;
        }
        if (!hungUp && !message->isEmpty()) {
            note(core::LogLevel::warning,
                 "part of a message came on the single-instance channel and the rest did "
                 "not within half a second; it was dropped");
            return;
        }
        heard(*message);
    };
    connect(socket, &QLocalSocket::readyRead, this, [message, done, readMore, finish] {
        if (*done) {
            return;
        }
        readMore();
        if (message->size() > kLargestInstanceMessage) {
            finish(true);
        }
    });
    connect(socket, &QLocalSocket::disconnected, this, [finish] { finish(true); });
    auto* patience = new QTimer(socket);
    patience->setSingleShot(true);
    connect(patience, &QTimer::timeout, this, [finish] { finish(false); });
    patience->start(kListenMs);
    if (socket->state() != QLocalSocket::ConnectedState) {
        finish(true);
    }
}

void SingleInstance::heard(const QByteArray& message) {
    const InstanceMessage read = readInstanceMessage(message);
    switch (read.request) {
        case InstanceRequest::dial:
            broughtALink(read.link);
            return;
        case InstanceRequest::quit:
            if (!read.again) {
                note(core::LogLevel::info, "another copy asked this one to leave");
            }
            emit quitRequested();
            return;
        case InstanceRequest::show:
            break;
    }
    note(core::LogLevel::info, "another copy was started; showing this one");
    emit showRequested();
}

QuitAnswer askTheRunningPhoneToQuit(const QString& name, int waitMs, const std::function<bool()>& givenUp) {
    if (!sendOnce(name, QByteArrayLiteral("quit"))) {
        return QuitAnswer::noCopy;
    }
    const QDeadlineTimer deadline(waitMs, Qt::CoarseTimer);
    while (!deadline.hasExpired() && !(givenUp && givenUp())) {
        QThread::msleep(kQuitPollMs);
        if (!sendOnce(name, QByteArray(kQuitAgain.data(), kQuitAgain.size()))) {
            return QuitAnswer::closed;
        }
    }
    return QuitAnswer::stillRunning;
}

}  // namespace tovalin::ui
