#include "telemetry_view_model.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/outward/telemetry_store.h"

namespace tovalin::ui {
namespace {

namespace fs = std::filesystem;

// The size of the newest crash report in the folder, the one a message takes along; 0 for none.
std::uintmax_t newestCrashReportSize(const fs::path& folder) {
    const std::optional<fs::path> report = folder.empty() ? std::nullopt : core::newestCrashFile(folder, ".txt");
    std::error_code error;
    const std::uintmax_t size = report ? fs::file_size(*report, error) : 0;
    return error ? 0 : size;
}

QString kilobytes(std::uintmax_t bytes) {
    return QString::number(static_cast<double>(bytes) / 1024.0, 'f', 0);
}

}  // namespace

TelemetryViewModel::TelemetryViewModel(QObject* parent, std::string_view packageFormat)
    : QObject(parent), fromSource_(packageFormat == "source") {}

QString TelemetryViewModel::mode() const {
    const std::string_view text = core::toString(mode_);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList TelemetryViewModel::always() const {
    return {tr("Application launch fact, version and interface language"),
            tr("Operating system version, locale, country and timezone")};
}

QStringList TelemetryViewModel::extended() const {
    return {tr("Calls and captured conversations counters"),
            tr("Connected softswitch vendor and version, never address"),
            tr("How many steps of the overview are done, and the chosen layout")};
}

QStringList TelemetryViewModel::never() const {
    return {tr("Numbers you dialled or were called from"), tr("Accounts, passwords, or anything from the keyring"),
            tr("Contacts, conversations, transcripts or recordings"),
            tr("Anything you typed, and any private data on this computer")};
}

QString TelemetryViewModel::identity() const {
    return tr("Each installation makes one random identifier for itself, so that reports from the same copy of the "
              "program can be recognised as one. It is not derived from anything about you or your computer, and it "
              "names nobody — but because it lasts, the reports it carries can be linked to each other. That makes "
              "them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be "
              "wrong.");
}

QString TelemetryViewModel::lawful() const {
    return tr("The basic report has a legitimate interest as its basis: knowing which versions are in use is what "
              "lets a fix reach the people who need it. Everything the extended report adds is there because you "
              "chose it, and you can change that here at any time.");
}

void TelemetryViewModel::bind(core::TelemetryStore* store, ModeHook applyMode, ModeHook storeMode) {
    store_ = store;
    applyMode_ = std::move(applyMode);
    storeMode_ = std::move(storeMode);
    const bool wanted = store_ != nullptr && store_->state().noticeSeen != kTelemetryNotice;
    if (wanted != noticeWanted_) {
        noticeWanted_ = wanted;
        emit changed();
    }
}

void TelemetryViewModel::applyMode(core::TelemetryMode mode) {
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    if (applyMode_) {
        applyMode_(mode_);
    }
    emit changed();
}

void TelemetryViewModel::retranslate() {
    emit languageChanged();
}

void TelemetryViewModel::chooseMode(const QString& wanted) {
    const core::TelemetryMode mode = core::parseTelemetryMode(wanted.toStdString());
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    if (applyMode_) {
        applyMode_(mode_);
    }
    if (storeMode_) {
        storeMode_(mode_);
    }
    emit changed();
}

void TelemetryViewModel::setReportSender(ReportSender sender) {
    reportSender_ = std::move(sender);
}

void TelemetryViewModel::setOverviewListener(OverviewListener listener) {
    overviewListener_ = std::move(listener);
}

void TelemetryViewModel::setFeedbackSender(FeedbackSender sender) {
    feedbackSender_ = std::move(sender);
}

void TelemetryViewModel::setPaths(std::filesystem::path logFile, std::filesystem::path crashFolder) {
    logFile_ = std::move(logFile);
    crashFolder_ = std::move(crashFolder);
    emit feedbackChanged();
}

QString TelemetryViewModel::attachments() const {
    std::uintmax_t log = 0;
    std::error_code error;
    if (!logFile_.empty() && fs::is_regular_file(logFile_, error)) {
        const std::uintmax_t size = fs::file_size(logFile_, error);
        log = error ? 0 : std::min(size, core::feedbackLogTail);
    }
    const std::uintmax_t crash = newestCrashReportSize(crashFolder_);
    if (log == 0 && crash == 0) {
        return {};
    }
    if (crash != 0) {
        return tr("The end of the log, about %1 kB, and the last crash report, %2 kB")
            .arg(kilobytes(log), kilobytes(crash));
    }
    return tr("The end of the log, about %1 kB").arg(kilobytes(log));
}

void TelemetryViewModel::sendNow() {
    if (reporting_ || !reportSender_ || !fromSource_) {
        return;
    }
    if (noticeWanted_) {
        reportOutcome_ = tr("Not yet — the notice has not been answered.");
        emit reportChanged();
        return;
    }
    reporting_ = true;
    reportOutcome_.clear();
    emit reportChanged();
    reportSender_();
}

void TelemetryViewModel::reportFinished(bool taken, const QString& host) {
    reporting_ = false;
    reportOutcome_ = taken ? tr("Accepted by %1").arg(host) : tr("No host took it.");
    emit reportChanged();
}

void TelemetryViewModel::setOverviewDone(int done) {
    if (done != overviewDone_) {
        overviewDone_ = done;
        core::Logger::instance().log(core::LogLevel::info, "ui", "the summary counted its lamps",
                                     {{"green", std::to_string(done)}});
    }
    if (overviewListener_) {
        overviewListener_(done);
    }
}

void TelemetryViewModel::sendFeedback(const QString& subject, const QString& message, const QString& name,
                                      const QString& email, bool attach) {
    if (sending_ || !feedbackSender_) {
        return;
    }
    core::FeedbackReport report;
    report.product = std::string(core::productName());
    report.subject = subject.trimmed().toStdString();
    report.message = message.trimmed().toStdString();
    report.name = name.trimmed().toStdString();
    report.email = email.trimmed().toStdString();
    if (report.message.empty()) {
        return;
    }
    sending_ = true;
    delivered_ = false;
    outcome_.clear();
    emit feedbackChanged();
    feedbackSender_(std::move(report), attach);
}

void TelemetryViewModel::feedbackFinished(bool arrived) {
    sending_ = false;
    delivered_ = arrived;
    outcome_ = arrived
                   ? tr("Thank you — your message has been sent.")
                   : tr("The message could not be sent just now. Nothing was lost — try again in a little while.");
    emit feedbackChanged();
}

void TelemetryViewModel::acceptNotice() {
    if (store_ != nullptr) {
        store_->noteNoticeSeen(kTelemetryNotice);
    }
    noticeWanted_ = false;
    emit changed();
    emit noticeAccepted();
}

}  // namespace tovalin::ui
