#include "telemetry_view_model.h"

#include "tovalin/core/outward/telemetry_store.h"

namespace tovalin::ui {

TelemetryViewModel::TelemetryViewModel(QObject* parent) : QObject(parent) {}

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
    return {tr("Numbers you dialled or were called from"), tr("Accounts, passwords, or anything from the keychain"),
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

void TelemetryViewModel::acceptNotice() {
    if (store_ != nullptr) {
        store_->noteNoticeSeen(kTelemetryNotice);
    }
    noticeWanted_ = false;
    emit changed();
    emit noticeAccepted();
}

}  // namespace tovalin::ui
