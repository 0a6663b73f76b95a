#include "update_view_model.h"

#include <QDesktopServices>
#include <QLocale>
#include <QMetaObject>
#include <QNetworkInformation>
#include <QUrl>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui {
namespace {

constexpr int kDayMs = 86'400'000;
constexpr int kFirstLookMs = 5'000;

void say(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "updates", message);
}

// Only a page of the release site's own is opened, never a link of another kind.
void openIfHttps(const QString& address) {
    const QUrl url(address);
    if (url.scheme() == QLatin1String("https")) {
        QDesktopServices::openUrl(url);
    }
}

}  // namespace

UpdateViewModel::UpdateViewModel(core::UpdateService* service, QString image, QObject* parent)
    : QObject(parent), service_(service), image_(std::move(image)) {
    dailyTimer_.setInterval(kDayMs);
    firstCheckTimer_.setInterval(kFirstLookMs);
    firstCheckTimer_.setSingleShot(true);
    announceTimer_.setSingleShot(true);
    connect(&dailyTimer_, &QTimer::timeout, this, &UpdateViewModel::check);
    connect(&firstCheckTimer_, &QTimer::timeout, this, &UpdateViewModel::check);
    connect(&announceTimer_, &QTimer::timeout, this, [this] {
        announcing_ = true;
        lastAnnounced_ = QDateTime::currentDateTime();
        emit changed();
    });
    if (QNetworkInformation::loadDefaultBackend() && QNetworkInformation::instance() != nullptr) {
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                &UpdateViewModel::networkReachableChanged);
    }
    if (service_ != nullptr) {
        adopt(service_->status());
        // Called on the service's worker: a copy crosses to this object's thread.
        service_->observe([this](const core::UpdateStatus& status) {
            QMetaObject::invokeMethod(this, [this, status] { adopt(status); }, Qt::QueuedConnection);
        });
    }
}

UpdateViewModel::~UpdateViewModel() {
    if (service_ != nullptr) {
        service_->observe({});
    }
    if (installer_ && installer_->joinable()) {
        installer_->join();
    }
}

double UpdateViewModel::progress() const {
    if (state_ != State::Downloading) {
        return 0.0;
    }
    if (expected_ == 0) {
        return -1.0;
    }
    return static_cast<double>(received_) / static_cast<double>(expected_);
}

bool UpdateViewModel::networkReachable() const {
    const QNetworkInformation* information = QNetworkInformation::instance();
    return information == nullptr || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void UpdateViewModel::adopt(const core::UpdateStatus& status) {
    const int number = static_cast<int>(status.state);
    state_ = number >= 0 && number <= 7 ? static_cast<State>(number) : State::Idle;
    offered_ = QString::fromStdString(status.offered);
    notes_ = QString::fromStdString(status.notes);
    packageUrl_ = QString::fromStdString(status.downloadUrl);
    complaint_ = QString::fromStdString(status.complaint);
    selfReplacing_ = status.selfReplacing;
    received_ = status.received;
    expected_ = status.total;
    const auto checked = status.lastChecked.time_since_epoch().count();
    lastChecked_ = checked != 0 ? QLocale().toString(QDateTime::fromMSecsSinceEpoch(checked / 1000), QLocale::ShortFormat)
                                : QString();
    if (installWhenReady_ && state_ == State::Ready) {
        installWhenReady_ = false;
        QMetaObject::invokeMethod(this, &UpdateViewModel::installUnlessBusy, Qt::QueuedConnection);
    }
    considerAnnouncing(0);
    emit changed();
}

void UpdateViewModel::considerAnnouncing(int delayMs) {
    if (announcing_ || announceTimer_.isActive()) {
        return;
    }
    if (state_ != State::Available && state_ != State::Ready) {
        return;
    }
    if (offered_.isEmpty() || (!selfReplacing_ && packageUrl_.isEmpty())) {
        return;
    }
    if (inACall_ || capturing_) {
        return;
    }
    if (lastAnnounced_.isValid() && lastAnnounced_.msecsTo(QDateTime::currentDateTime()) < kDayMs) {
        return;
    }
    announceTimer_.setInterval(delayMs);
    announceTimer_.start();
}

void UpdateViewModel::notNow() {
    announceTimer_.stop();
    installWhenReady_ = false;
    lastAnnounced_ = QDateTime::currentDateTime();
    if (announcing_) {
        announcing_ = false;
        emit changed();
    }
}

void UpdateViewModel::downloadAndInstall() {
    notNow();
    if (state_ == State::Ready) {
        installUnlessBusy();
        return;
    }
    installWhenReady_ = true;
    fetch();
}

void UpdateViewModel::installUnlessBusy() {
    if (!busy()) {
        install();
        return;
    }
    heldBack_ = true;
    say(core::LogLevel::info, "the new version is downloaded and the phone is busy; not restarting");
    emit changed();
}

void UpdateViewModel::install() {
    if (service_ == nullptr || installing_) {
        return;
    }
    // Replacing the program would end the call or the capture: it waits until they are over.
    if (busy()) {
        installUnlessBusy();
        return;
    }
    heldBack_ = false;
    installing_ = true;
    emit changed();
    if (installer_ && installer_->joinable()) {
        installer_->join();
    }
    installer_ = std::make_unique<std::thread>([this, service = service_] {
        std::string error;
        const bool done = service->apply(error);
        QMetaObject::invokeMethod(
            this, [this, done, error = QString::fromStdString(error)] { installed(done, error); },
            Qt::QueuedConnection);
    });
}

void UpdateViewModel::installed(bool done, const QString& error) {
    installing_ = false;
    if (done) {
        say(core::LogLevel::info, image_.isEmpty() ? "the installer has been started; closing so it can work"
                                                   : "installed; restarting into the new version");
        emit changed();
        emit restartWanted(image_);
        return;
    }
    complaint_ = error;
    state_ = State::Failed;
    say(core::LogLevel::error, "the update was not installed: " + error.toStdString());
    emit changed();
}

void UpdateViewModel::automatic(bool on) {
    if (service_ == nullptr) {
        return;
    }
    if (!on) {
        dailyTimer_.stop();
        firstCheckTimer_.stop();
        return;
    }
    if (!dailyTimer_.isActive()) {
        dailyTimer_.start();
    }
    if (!firstCheckTimer_.isActive() && state_ == State::Idle) {
        firstCheckTimer_.start();
    }
}

void UpdateViewModel::inACall(bool busy) {
    if (busy == inACall_) {
        return;
    }
    inACall_ = busy;
    if (busy) {
        announceTimer_.stop();
    } else {
        considerAnnouncing(announceDelayMs_);
    }
    emit changed();
}

void UpdateViewModel::capturing(bool busy) {
    if (busy == capturing_) {
        return;
    }
    capturing_ = busy;
    if (busy) {
        announceTimer_.stop();
    } else {
        considerAnnouncing(announceDelayMs_);
    }
    emit changed();
}

void UpdateViewModel::check() {
    if (service_ != nullptr) {
        service_->check();
    }
}

void UpdateViewModel::fetch() {
    if (service_ != nullptr) {
        service_->fetch();
    }
}

void UpdateViewModel::openDownload() {
    openIfHttps(packageUrl_);
}

void UpdateViewModel::openNotes() {
    openIfHttps(notes_);
}

}  // namespace tovalin::ui
