#include "screenshots.h"

#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <chrono>

#include "tovalin/core/foundation/logger.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/prompter_view_model.h"

namespace tovalin::shell {
namespace {

void say(core::LogLevel level, const QString& message) {
    core::Logger::instance().log(level, "screenshots", message.toStdString());
}

// The argument after the option; empty when the option is the last one.
QString after(const QStringList& arguments, const QString& option) {
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

QVariantMap readTheOffice(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(core::LogLevel::warning, QStringLiteral("screenshots: cannot read the office at %1: %2").arg(path, file.errorString()));
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        say(core::LogLevel::warning,
            QStringLiteral("screenshots: the office at %1 is not an object: %2").arg(path, error.errorString()));
        return {};
    }
    return document.object().toVariantMap();
}

// Every pixel sampled eleven apart is the top-left one: nothing painted, or not on the screen.
bool flat(const QImage& picture) {
    if (picture.width() <= 1 || picture.height() <= 1) {
        return true;
    }
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); y += 11) {
        for (int x = 0; x < picture.width(); x += 11) {
            if (picture.pixel(x, y) != first) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

ShotOptions readShotOptions(const QStringList& arguments) {
    ShotOptions options;
    options.into = after(arguments, QStringLiteral("--screenshot-into"));
    options.capturing = after(arguments, QStringLiteral("--screenshot-capturing"));
    options.contentFile = after(arguments, QStringLiteral("--screenshot-content"));
    if (options.into.isEmpty()) {
        return options;
    }
    for (const QString& name : after(arguments, QStringLiteral("--screenshot")).split(QLatin1Char(','))) {
        if (!name.trimmed().isEmpty()) {
            options.wanted.push_back(name.trimmed());
        }
    }
    return options;
}

bool inAThrowawayProfile() {
    const QString profile = qEnvironmentVariable("TOVALIN_PROFILE");
    return !profile.isEmpty() && QFileInfo(QDir(profile).filePath(QString::fromLatin1(kThrowawayMark))).isFile();
}

const QStringList& sceneNames() {
    static const QStringList names = {
        QStringLiteral("digest"),       QStringLiteral("transcript"),    QStringLiteral("recordings"),
        QStringLiteral("prompter-translation"), QStringLiteral("prompter-sales"), QStringLiteral("capture"),
        QStringLiteral("call"),         QStringLiteral("dialer"),        QStringLiteral("calls"),
        QStringLiteral("conference"),   QStringLiteral("directory"),     QStringLiteral("processing"),
        QStringLiteral("transcription"), QStringLiteral("dictionaries"), QStringLiteral("accounts"),
        QStringLiteral("devices"),      QStringLiteral("diagnostics")};
    return names;
}

Screenshots::Screenshots(ShotOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
    if (!options_.wanted.isEmpty()) {
        content_ = readTheOffice(options_.contentFile);
    }
}

void Screenshots::thePhoneIsBuilt() {
    if (phoneBuilt_) {
        return;
    }
    phoneBuilt_ = true;
    emit phoneBuiltChanged();
}

bool Screenshots::take(const QString& name, QObject* window) {
    if (options_.wanted.isEmpty() || options_.into.isEmpty()) {
        return false;
    }
    // A name is a file name: only the scenes' own, so nothing can be written anywhere else.
    if (!sceneNames().contains(name)) {
        say(core::LogLevel::warning, name + QStringLiteral(": there is no such scene"));
        return false;
    }
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (quick == nullptr) {
        say(core::LogLevel::warning, name + QStringLiteral(": there is no such window"));
        return false;
    }
    if (!QDir().mkpath(options_.into)) {
        say(core::LogLevel::warning, name + QStringLiteral(": cannot make ") + options_.into);
        return false;
    }
    quick->raise();
    if (QScreen* screen = quick->screen()) {
        const QRect area = screen->geometry();
        const QPoint middle = quick->geometry().center();
        const int x = middle.x() < area.center().x() ? area.right() - 1 : area.left() + 1;
        const int y = middle.y() < area.center().y() ? area.bottom() - 1 : area.top() + 1;
        QCursor::setPos(screen, x, y);
    }
    QEventLoop settling;
    QTimer::singleShot(250, &settling, &QEventLoop::quit);
    settling.exec();

    const QImage picture = quick->grabWindow();
    if (flat(picture)) {
        say(core::LogLevel::warning,
            name + QStringLiteral(": the window grabbed as one flat colour, so it had not painted or it does not "
                                  "fit the screen"));
        return false;
    }
    const QString path = QDir(options_.into).filePath(name + QStringLiteral(".png"));
    if (!picture.save(path, "PNG")) {
        say(core::LogLevel::warning, name + QStringLiteral(": cannot write ") + path);
        return false;
    }
    say(core::LogLevel::info,
        name + QStringLiteral(": %1x%2 into %3").arg(picture.width()).arg(picture.height()).arg(path));
    return true;
}

DemoCalls::DemoCalls(ui::CallViewModel& calls, QObject* parent) : QObject(parent), calls_(calls) {}

bool DemoCalls::ours(const QString& id) {
    return id.startsWith(QStringLiteral("shot-call-"));
}

void DemoCalls::tell(const core::CallInfo& call) {
    calls_.apply(call);
}

void DemoCalls::arrives(const QString& id, const QString& number) {
    if (!ours(id) || live_.contains(id.toStdString())) {
        return;
    }
    core::CallInfo call;
    call.id = id.toStdString();
    call.direction = core::CallDirection::incoming;
    call.remoteUri = "sip:" + number.toStdString() + "@127.0.0.1";
    call.dialed = number.toStdString();
    call.state = core::CallState::ringingIn;
    call.createdAt = std::chrono::steady_clock::now();
    call.startedAt = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    call.standingSince = call.startedAt;
    live_[call.id] = call;
    tell(call);
}

void DemoCalls::connected(const QString& id) {
    auto found = live_.find(id.toStdString());
    if (found == live_.end()) {
        return;
    }
    for (auto& [other, call] : live_) {
        if (other != found->first && call.state == core::CallState::active && !call.held) {
            call.held = true;
            tell(call);
        }
    }
    found->second.state = core::CallState::active;
    found->second.held = false;
    found->second.answeredAt = std::chrono::steady_clock::now();
    tell(found->second);
}

void DemoCalls::quiet() {
    for (auto& [id, call] : live_) {
        call.state = core::CallState::ended;
        call.end.reason = core::CallEndReason::localHangup;
        tell(call);
    }
    live_.clear();
}

DemoPrompter::DemoPrompter(ui::PrompterViewModel& prompter, QObject* parent) : QObject(parent), prompter_(prompter) {}

// The scripted session reports under the number of the last start, as a real one would.
void DemoPrompter::begins() {
    prompter_.setRunning(true, prompter_.session());
}

void DemoPrompter::said(bool near, const QString& text, qlonglong atMs) {
    prompter_.heardTurn(near, text, std::chrono::milliseconds(atMs), turns_++, prompter_.session());
}

void DemoPrompter::answered(const QString& text, int covers, qlonglong atMs) {
    prompter_.heardAnswer(text, covers, std::chrono::milliseconds(atMs), prompter_.session());
}

void DemoPrompter::forget() {
    prompter_.setRunning(false, prompter_.session());
    prompter_.clear();
    turns_ = 0;
}

}  // namespace tovalin::shell
