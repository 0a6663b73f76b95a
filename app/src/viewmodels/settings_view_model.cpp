#include "settings_view_model.h"

#include <QVariantMap>

#include "language_names.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui {
namespace {

constexpr int kVolumeCommitMs = 250;

// An enumeration number from QML may be any int; out-of-table values take the first one.
template <typename Enum>
int numberOf(Enum value) {
    return static_cast<int>(value);
}

}  // namespace

SettingsViewModel::SettingsViewModel(Post post, std::function<void()> withdraw,
                                     std::function<void(core::AudioSettings)> storeAudio,
                                     std::function<void()> refresh, AudioProbe probe,
                                     std::function<void(CodecsRequest)> storeCodecs,
                                     std::function<void(core::AppearanceSettings)> storeAppearance,
                                     std::function<void(core::StartupSettings)> storeStartup,
                                     std::function<void(core::HotkeySettings)> storeHotkeys, QObject* parent)
    : QObject(parent),
      post_(std::move(post)),
      withdraw_(std::move(withdraw)),
      storeAudio_(std::move(storeAudio)),
      refresh_(std::move(refresh)),
      probe_(std::move(probe)),
      storeCodecs_(std::move(storeCodecs)),
      storeAppearance_(std::move(storeAppearance)),
      // Qt 6.4's style hints know no colour scheme: until the desktop's colours are followed, the
      // default theme is light.
      desktopScheme_([] { return ColorScheme::Unknown; }),
      storeStartup_(std::move(storeStartup)),
      storeHotkeys_(std::move(storeHotkeys)) {
    darkWanted_ = darkByTheRules();
    hotkeys_ = defaultHotkeys();
    volumeCommitTimer_.setInterval(kVolumeCommitMs);
    volumeCommitTimer_.setSingleShot(true);
    connect(&microphoneLevelTimer_, &MeterTick::timeout, this, &SettingsViewModel::sample);
    connect(&captureLevelTimer_, &MeterTick::timeout, this, &SettingsViewModel::sampleTheCapture);
    connect(&volumeCommitTimer_, &QTimer::timeout, this, &SettingsViewModel::commitVolumes);
    connect(this, &SettingsViewModel::audioChanged, this, &SettingsViewModel::audioIsDefaultChanged);
    connect(this, &SettingsViewModel::volumesChanged, this, &SettingsViewModel::audioIsDefaultChanged);
}

int SettingsViewModel::pendingCount() const {
    return static_cast<int>(pending_.size());
}

SettingsViewModel::Schedule SettingsViewModel::pendingSchedule() const {
    core::ApplySchedule latest = core::ApplySchedule::now;
    for (const core::SettingChange& change : pending_) {
        switch (change.schedule) {
            case core::ApplySchedule::nextStart:
                return Schedule::NextStart;
            case core::ApplySchedule::whenCallsEnd:
                latest = core::ApplySchedule::whenCallsEnd;
                break;
            case core::ApplySchedule::nextCall:
                if (latest == core::ApplySchedule::now) {
                    latest = core::ApplySchedule::nextCall;
                }
                break;
            case core::ApplySchedule::now:
                break;
        }
    }
    return static_cast<Schedule>(latest);
}

bool SettingsViewModel::firstRun() const {
    return firstRun_;
}

void SettingsViewModel::apply(std::vector<core::SettingChange> changes) {
    if (changes == pending_) {
        return;
    }
    pending_ = std::move(changes);
    emit pendingChanged();
}

void SettingsViewModel::setFirstRun(bool firstRun) {
    if (firstRun == firstRun_) {
        return;
    }
    firstRun_ = firstRun;
    emit firstRunChanged();
}

void SettingsViewModel::tellSaveTrouble(SaveTrouble trouble) {
    if (trouble == saveTrouble_) {
        return;
    }
    saveTrouble_ = trouble;
    emit saveTroubleChanged();
}

void SettingsViewModel::withdrawPending() {
    if (pending_.empty() || !post_ || !withdraw_) {
        return;
    }
    // The emptied list comes back through apply once the controller has given the changes up.
    post_([withdraw = withdraw_] { withdraw(); });
}

void SettingsViewModel::sample() {
    if (!post_ || !probe_.measure) {
        return;
    }
    post_([measure = probe_.measure] { measure(); });
}

QString SettingsViewModel::language() const {
    return QString::fromStdString(appearance_.language);
}

QVariantList SettingsViewModel::languages() const {
    QVariantList list;
    QList<QString> codes{QStringLiteral("en")};
    codes.append(languageCodes_);
    for (const QString& code : codes) {
        list.append(QVariantMap{{QStringLiteral("code"), code}, {QStringLiteral("name"), languageEndonym(code)}});
    }
    return list;
}

SettingsViewModel::Theme SettingsViewModel::theme() const {
    switch (appearance_.theme) {
        case core::Theme::light:
            return Theme::Light;
        case core::Theme::dark:
            return Theme::Dark;
        case core::Theme::followDesktop:
            break;
    }
    return Theme::Default;
}

bool SettingsViewModel::darkByTheRules() const {
    switch (theme()) {
        case Theme::Light:
            return false;
        case Theme::Dark:
            return true;
        case Theme::Default:
            break;
    }
    return desktopScheme_ && desktopScheme_() == ColorScheme::Dark;
}

bool SettingsViewModel::darkWanted() const {
    return darkByTheRules();
}

void SettingsViewModel::weighTheDark() {
    const bool dark = darkByTheRules();
    if (dark == darkWanted_) {
        return;
    }
    darkWanted_ = dark;
    emit darkWantedChanged();
}

SettingsViewModel::Notice SettingsViewModel::callNotice() const {
    const int held = numberOf(appearance_.callNotice);
    return held == 1 || held == 2 ? static_cast<Notice>(held) : Notice::Banner;
}

SettingsViewModel::Glyphs SettingsViewModel::glyphs() const {
    return appearance_.glyphs == core::Glyphs::outline ? Glyphs::Outline : Glyphs::Solid;
}

QString SettingsViewModel::glyphSet() const {
    return glyphs() == Glyphs::Outline ? QStringLiteral("qrc:/glyphs/regular") : QStringLiteral("qrc:/glyphs/filled");
}

SettingsViewModel::IconScale SettingsViewModel::iconScale() const {
    return appearance_.glyphSize == core::GlyphSize::large ? IconScale::Large : IconScale::Normal;
}

SettingsViewModel::Sketch SettingsViewModel::sketch() const {
    const int held = numberOf(appearance_.visualisation);
    return held >= 1 && held <= 7 ? static_cast<Sketch>(held) : Sketch::Nothing;
}

int SettingsViewModel::endedCallSeconds() const {
    return appearance_.endedCallSeconds;
}

SettingsViewModel::Layout SettingsViewModel::layout() const {
    const int held = numberOf(appearance_.layout);
    return held >= 1 && held <= 5 ? static_cast<Layout>(held) : Layout::Windows;
}

SettingsViewModel::Layout SettingsViewModel::runningLayout() const {
    const int held = numberOf(runningLayout_);
    return held >= 1 && held <= 5 ? static_cast<Layout>(held) : Layout::Windows;
}

bool SettingsViewModel::layoutAwaitsARestart() const {
    return appearance_.layout != runningLayout_;
}

QString SettingsViewModel::barScreen() const {
    return QString::fromStdString(appearance_.barScreen);
}

void SettingsViewModel::applyAppearance(const core::AppearanceSettings& settings) {
    if (settings == appearance_) {
        return;
    }
    appearance_ = settings;
    emit appearanceChanged();
    weighTheDark();
}

void SettingsViewModel::appearanceInForce(const core::AppearanceSettings& settings) {
    if (settings != appearance_) {
        applyAppearance(settings);
        return;
    }
    // The one chosen here: its news came before its language's catalogues were installed.
    emit appearanceChanged();
}

void SettingsViewModel::setLanguages(const QList<QString>& codes) {
    languageCodes_ = codes;
}

void SettingsViewModel::setRunningLayout(core::Layout layout) {
    runningLayout_ = layout;
}

void SettingsViewModel::followTheDesktop(std::function<ColorScheme()> reader) {
    desktopScheme_ = std::move(reader);
    weighTheDark();
}

void SettingsViewModel::theDesktopChangedItsMind() {
    weighTheDark();
}

void SettingsViewModel::chooseAppearance(const core::AppearanceSettings& wanted) {
    if (wanted == appearance_) {
        return;
    }
    appearance_ = wanted;
    emit appearanceChanged();
    weighTheDark();
    leave(storeAppearance_, appearance_);
}

void SettingsViewModel::chooseLanguage(const QString& code) {
    core::AppearanceSettings wanted = appearance_;
    wanted.language = code.toStdString();
    chooseAppearance(wanted);
}

void SettingsViewModel::chooseTheme(Theme theme) {
    core::AppearanceSettings wanted = appearance_;
    wanted.theme = theme == Theme::Light  ? core::Theme::light
                   : theme == Theme::Dark ? core::Theme::dark
                                          : core::Theme::followDesktop;
    chooseAppearance(wanted);
}

void SettingsViewModel::chooseCallNotice(Notice notice) {
    core::AppearanceSettings wanted = appearance_;
    wanted.callNotice = notice == Notice::Raise    ? core::CallNotice::raise
                        : notice == Notice::Silent ? core::CallNotice::silent
                                                   : core::CallNotice::banner;
    chooseAppearance(wanted);
}

void SettingsViewModel::chooseGlyphs(Glyphs glyphs) {
    core::AppearanceSettings wanted = appearance_;
    wanted.glyphs = glyphs == Glyphs::Outline ? core::Glyphs::outline : core::Glyphs::solid;
    chooseAppearance(wanted);
}

void SettingsViewModel::chooseIconScale(IconScale scale) {
    core::AppearanceSettings wanted = appearance_;
    wanted.glyphSize = scale == IconScale::Large ? core::GlyphSize::large : core::GlyphSize::normal;
    chooseAppearance(wanted);
}

void SettingsViewModel::chooseSketch(Sketch sketch) {
    const int number = numberOf(sketch);
    core::AppearanceSettings wanted = appearance_;
    wanted.visualisation =
        number >= 1 && number <= 7 ? static_cast<core::Visualisation>(number) : core::Visualisation::off;
    chooseAppearance(wanted);
}

void SettingsViewModel::chooseEndedCallSeconds(int seconds) {
    core::AppearanceSettings wanted = appearance_;
    wanted.endedCallSeconds = seconds < 1 ? 0 : (seconds > 10 ? 10 : seconds);
    chooseAppearance(wanted);
}

void SettingsViewModel::chooseLayout(Layout layout) {
    const int number = numberOf(layout);
    core::AppearanceSettings wanted = appearance_;
    wanted.layout = number >= 1 && number <= 5 ? static_cast<core::Layout>(number) : core::Layout::windows;
    chooseAppearance(wanted);
}

void SettingsViewModel::chooseBarScreen(const QString& name) {
    core::AppearanceSettings wanted = appearance_;
    wanted.barScreen = name.toStdString();
    chooseAppearance(wanted);
}

void SettingsViewModel::applyTheLayout() {
    if (appearance_.layout == runningLayout_) {
        return;
    }
    core::Logger::instance().log(core::LogLevel::info, "ui",
                                 "restarting into the " + std::string(core::toString(appearance_.layout)) +
                                     " arrangement");
    emit layoutRestartWanted();
}

}  // namespace tovalin::ui
