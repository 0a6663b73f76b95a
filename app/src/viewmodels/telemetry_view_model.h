#pragma once

#include <functional>
#include <string_view>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/settings/outward_settings.h"

namespace tovalin::core {
class TelemetryStore;
}

namespace tovalin::ui {

// The reporting notice in its current words: it counts as answered when the store noted exactly this.
inline constexpr std::string_view kTelemetryNotice = "0.6.0";

// The interface's side of usage reporting: the mode, whether the notice is still to be read, and the
// fixed sentences of what is and is not reported. It sends nothing itself: the mode is applied and
// stored through the shell's hooks. GUI thread.
class TelemetryViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TelemetryViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `telemetry`.")

    Q_PROPERTY(bool noticeWanted READ noticeWanted NOTIFY changed)
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    Q_PROPERTY(QStringList always READ always NOTIFY languageChanged)
    Q_PROPERTY(QStringList extended READ extended NOTIFY languageChanged)
    Q_PROPERTY(QStringList never READ never NOTIFY languageChanged)
    Q_PROPERTY(QString identity READ identity NOTIFY languageChanged)
    Q_PROPERTY(QString lawful READ lawful NOTIFY languageChanged)

public:
    using ModeHook = std::function<void(core::TelemetryMode)>;

    explicit TelemetryViewModel(QObject* parent = nullptr);

    bool noticeWanted() const { return noticeWanted_; }
    QString mode() const;
    QStringList always() const;
    QStringList extended() const;
    QStringList never() const;
    QString identity() const;
    QString lawful() const;

    // Keeps the store and both hooks (either may be empty), then reads whether the notice was answered.
    void bind(core::TelemetryStore* store, ModeHook applyMode, ModeHook storeMode);
    // The stored mode, applied without being stored again.
    void applyMode(core::TelemetryMode mode);
    void retranslate();

    // "off" is off, "basic" is basic; whatever else arrives counts as basic, the least that is sent,
    // so that the notice's "because you chose it" stays true of the extended report.
    Q_INVOKABLE void chooseMode(const QString& wanted);
    Q_INVOKABLE void acceptNotice();

signals:
    void changed();
    void languageChanged();
    void noticeAccepted();

private:
    core::TelemetryStore* store_ = nullptr;
    core::TelemetryMode mode_ = core::TelemetryMode::basic;
    bool noticeWanted_ = false;
    ModeHook applyMode_;
    ModeHook storeMode_;
};

}  // namespace tovalin::ui
