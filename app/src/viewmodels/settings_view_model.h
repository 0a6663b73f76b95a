#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "desktop/desktop_colours.h"
#include "tovalin/core/settings/setting_changes.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/telephony/call_tones.h"
#include "tovalin/core/telephony/codec_plan.h"

namespace tovalin::ui {

// The interface's own copy of the settings the shell keeps, on the GUI thread. A change shows at
// once (the sound settings excepted, which wait for the answer) and leaves as a task posted to the
// telephone's event loop, carrying a copy of the whole group and of the hook that stores it; what
// was applied comes back through the apply operations, which never store. No engine object is
// touched here.
class SettingsViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `settings`.")

    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingChanged)
    Q_PROPERTY(Schedule pendingSchedule READ pendingSchedule NOTIFY pendingChanged)
    Q_PROPERTY(bool firstRun READ firstRun NOTIFY firstRunChanged)

    Q_PROPERTY(QString language READ language NOTIFY appearanceChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(Theme theme READ theme NOTIFY appearanceChanged)
    Q_PROPERTY(bool darkWanted READ darkWanted NOTIFY darkWantedChanged)
    Q_PROPERTY(Notice callNotice READ callNotice NOTIFY appearanceChanged)
    Q_PROPERTY(Glyphs glyphs READ glyphs NOTIFY appearanceChanged)
    Q_PROPERTY(QString glyphSet READ glyphSet NOTIFY appearanceChanged)
    Q_PROPERTY(IconScale iconScale READ iconScale NOTIFY appearanceChanged)
    Q_PROPERTY(Sketch sketch READ sketch NOTIFY appearanceChanged)
    Q_PROPERTY(int endedCallSeconds READ endedCallSeconds NOTIFY appearanceChanged)
    Q_PROPERTY(Layout layout READ layout NOTIFY appearanceChanged)
    Q_PROPERTY(Layout runningLayout READ runningLayout CONSTANT)
    Q_PROPERTY(bool layoutAwaitsARestart READ layoutAwaitsARestart NOTIFY appearanceChanged)
    Q_PROPERTY(QString barScreen READ barScreen NOTIFY appearanceChanged)

public:
    // Mirrors core::ApplySchedule value for value.
    enum class Schedule { Now, NextCall, WhenCallsEnd, NextStart };
    Q_ENUM(Schedule)
    enum class OnFinding { Never, Ask, Record };
    Q_ENUM(OnFinding)
    enum class Theme { Default, Light, Dark };
    Q_ENUM(Theme)
    enum class Layout { Windows, Compact, Workspace, WorkspaceAndPhone, Bar, NoWindow };
    Q_ENUM(Layout)
    enum class Notice { Banner, Raise, Silent };
    Q_ENUM(Notice)
    enum class CallWaiting { Allowed, Busy };
    Q_ENUM(CallWaiting)
    enum class Glyphs { Solid, Outline };
    Q_ENUM(Glyphs)
    enum class IconScale { Normal, Large };
    Q_ENUM(IconScale)
    enum class Verbosity { Error, Warning, Info, Debug, Trace };
    Q_ENUM(Verbosity)
    enum class Action { Answer, HangUp, HoldResume, Mute, ShowWindow };
    Q_ENUM(Action)
    enum class KeyProblem { None, Unreadable, NoModifier };
    Q_ENUM(KeyProblem)
    enum class Grab { Working, Unsupported, Taken, NoSuchKey };
    Q_ENUM(Grab)
    enum class Sketch { Nothing, Levels, Histogram, Wave, Spectrum, Aurora, Halo, Uprights };
    Q_ENUM(Sketch)
    enum class RingProblem { Playable, NoSuchFile, NotAFile, Locked, NotAWave, WrongFormat, NoAudio };
    Q_ENUM(RingProblem)
    enum class Picker { Microphone, Speakers, Ringer };

    using Post = std::function<void(std::function<void()>)>;

    // The sound functions; each runs on the telephone's event loop only.
    struct AudioProbe {
        std::function<void(core::ToneOutput, std::string, core::ToneLevel)> play;
        std::function<void()> stop;
        std::function<void(bool)> watch;
        std::function<void()> measure;
    };

    // Every function may be empty; an operation whose hook is empty does nothing.
    SettingsViewModel(Post post, std::function<void()> withdraw, std::function<void(core::AudioSettings)> storeAudio,
                      std::function<void()> refresh, AudioProbe probe,
                      std::function<void(std::vector<core::CodecChoice>)> storeCodecs,
                      std::function<void(core::AppearanceSettings)> storeAppearance,
                      std::function<void(core::StartupSettings)> storeStartup,
                      std::function<void(core::HotkeySettings)> storeHotkeys, QObject* parent = nullptr);

    // Pending changes and first run.
    int pendingCount() const;
    Schedule pendingSchedule() const;
    bool firstRun() const;
    // The complete list of changes still waiting, as the settings controller holds it.
    void apply(std::vector<core::SettingChange> changes);
    void setFirstRun(bool firstRun);

    // Appearance.
    QString language() const;
    QVariantList languages() const;
    Theme theme() const;
    bool darkWanted() const;
    Notice callNotice() const;
    Glyphs glyphs() const;
    QString glyphSet() const;
    IconScale iconScale() const;
    Sketch sketch() const;
    int endedCallSeconds() const;
    // The stored group as it was applied; stores nothing.
    void applyAppearance(const core::AppearanceSettings& settings);
    // Before the interface loads: the languages the catalogues offer besides English.
    void setLanguages(const QList<QString>& codes);
    void setRunningLayout(core::Layout layout);
    void followTheDesktop(std::function<ColorScheme()> reader);
    const core::AppearanceSettings& appearance() const { return appearance_; }

public slots:
    void withdrawPending();
    // Asks the desktop again whether it is dark.
    void theDesktopChangedItsMind();

    Layout layout() const;
    Layout runningLayout() const;
    bool layoutAwaitsARestart() const;
    QString barScreen() const;

    void chooseLanguage(const QString& code);
    void chooseTheme(Theme theme);
    void chooseCallNotice(Notice notice);
    void chooseGlyphs(Glyphs glyphs);
    void chooseIconScale(IconScale scale);
    void chooseSketch(Sketch sketch);
    void chooseEndedCallSeconds(int seconds);
    void chooseLayout(Layout layout);
    void chooseBarScreen(const QString& name);
    // Asks for a restart into the chosen arrangement when it is not the running one.
    void applyTheLayout();

signals:
    void pendingChanged();
    void firstRunChanged();
    void appearanceChanged();
    void darkWantedChanged();
    void layoutRestartWanted();

private:
    // Posts a task that owns copies of the hook and the value; nothing leaves without both.
    template <typename Value>
    void leave(const std::function<void(Value)>& hook, Value value) {
        if (!post_ || !hook) {
            return;
        }
        post_([hook, value = std::move(value)]() mutable { hook(std::move(value)); });
    }
    // After every appearance change: announces darkWanted when it turned.
    void weighTheDark();
    bool darkByTheRules() const;
    void chooseAppearance(const core::AppearanceSettings& wanted);
    // The microphone level timer's target: one level sample, taken on the telephone's loop.
    void sample();

    QList<QString> languageCodes_;
    Post post_;
    std::function<void()> withdraw_;
    std::function<void(core::AudioSettings)> storeAudio_;
    std::function<void()> refresh_;
    std::vector<core::SettingChange> pending_;
    bool firstRun_ = false;
    AudioProbe probe_;
    std::function<void(std::vector<core::CodecChoice>)> storeCodecs_;
    std::function<void(core::AppearanceSettings)> storeAppearance_;
    core::AppearanceSettings appearance_;
    core::Layout runningLayout_ = core::Layout::windows;
    bool darkWanted_ = false;
    std::function<ColorScheme()> desktopScheme_;
    std::function<void(core::StartupSettings)> storeStartup_;
    std::function<void(core::HotkeySettings)> storeHotkeys_;
    QTimer microphoneLevelTimer_;
};

}  // namespace tovalin::ui
