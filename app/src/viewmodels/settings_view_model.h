#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "desktop/desktop_colours.h"
#include "desktop/global_hotkeys.h"
#include "desktop/link_handler.h"
#include "tovalin/core/settings/setting_changes.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/telephony/call_tones.h"
#include "tovalin/core/telephony/codec_plan.h"
#include "tovalin/core/telephony/signal_meters.h"
#include "tovalin/core/telephony/sound_devices.h"
#include "viewmodels/meter_tick.h"
#include "viewmodels/shell_settings_groups.h"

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
    Q_PROPERTY(Sketch captureSketch READ captureSketch NOTIFY captureChanged)
    Q_PROPERTY(Sketch captureStripSketch READ captureStripSketch NOTIFY captureChanged)
    Q_PROPERTY(double captureNearLevel READ captureNearLevel NOTIFY captureLevelChanged)
    Q_PROPERTY(double captureFarLevel READ captureFarLevel NOTIFY captureLevelChanged)
    Q_PROPERTY(bool captureAvailable READ captureAvailable NOTIFY captureStateChanged)
    Q_PROPERTY(bool captureWatchAvailable READ captureWatchAvailable NOTIFY captureStateChanged)
    Q_PROPERTY(bool captureEnabled READ captureEnabled WRITE setCaptureEnabled NOTIFY captureChanged)
    Q_PROPERTY(OnFinding captureOnFinding READ captureOnFinding WRITE setCaptureOnFinding NOTIFY captureChanged)
    Q_PROPERTY(int capturePreRoll READ capturePreRoll WRITE setCapturePreRoll NOTIFY captureChanged)
    Q_PROPERTY(int maxCapturePreRoll READ maxCapturePreRoll CONSTANT)
    Q_PROPERTY(bool captureRemind READ captureRemind WRITE setCaptureRemind NOTIFY captureChanged)
    Q_PROPERTY(QStringList captureExceptions READ captureExceptions NOTIFY captureChanged)
    Q_PROPERTY(bool captureRunning READ captureRunning NOTIFY captureStateChanged)
    Q_PROPERTY(bool captureHeldOff READ captureHeldOff NOTIFY captureStateChanged)
    Q_PROPERTY(QString captureWhat READ captureWhat NOTIFY captureStateChanged)

    Q_PROPERTY(bool transcribeAutomatically READ transcribeAutomatically WRITE setTranscribeAutomatically
                   NOTIFY transcriptionChanged)
    Q_PROPERTY(QString transcriptionLanguage READ transcriptionLanguage WRITE setTranscriptionLanguage
                   NOTIFY transcriptionChanged)
    Q_PROPERTY(bool prompterOffered READ prompterOffered WRITE setPrompterOffered NOTIFY realtimeChanged)
    Q_PROPERTY(QString realtimeRecogniserCeiling READ realtimeRecogniserCeiling WRITE setRealtimeRecogniserCeiling
                   NOTIFY realtimeChanged)
    Q_PROPERTY(QString realtimeModelCeiling READ realtimeModelCeiling WRITE setRealtimeModelCeiling
                   NOTIFY realtimeChanged)
    Q_PROPERTY(int prompterColumnText READ prompterColumnText WRITE setPrompterColumnText NOTIFY realtimeChanged)
    Q_PROPERTY(bool prompterRepeatsTheLast READ prompterRepeatsTheLast WRITE setPrompterRepeatsTheLast
                   NOTIFY realtimeChanged)
    Q_PROPERTY(int prompterRepeatText READ prompterRepeatText WRITE setPrompterRepeatText NOTIFY realtimeChanged)
    Q_PROPERTY(int leastPrompterColumnText READ leastPrompterColumnText CONSTANT)
    Q_PROPERTY(int mostPrompterColumnText READ mostPrompterColumnText CONSTANT)
    Q_PROPERTY(int leastPrompterRepeatText READ leastPrompterRepeatText CONSTANT)
    Q_PROPERTY(int mostPrompterRepeatText READ mostPrompterRepeatText CONSTANT)
    Q_PROPERTY(bool processAutomatically READ processAutomatically WRITE setProcessAutomatically
                   NOTIFY pipelineChanged)
    Q_PROPERTY(QString monthlyCeiling READ monthlyCeiling WRITE setMonthlyCeiling NOTIFY pipelineChanged)
    Q_PROPERTY(QString monthlyTokenCeiling READ monthlyTokenCeiling WRITE setMonthlyTokenCeiling
                   NOTIFY pipelineChanged)
    Q_PROPERTY(QString monthSoFar READ monthSoFar NOTIFY spendChanged)
    Q_PROPERTY(bool processingPaused READ processingPaused NOTIFY spendChanged)

    Q_PROPERTY(bool closeToTray READ closeToTray NOTIFY startupChanged)
    Q_PROPERTY(bool autostart READ autostart NOTIFY startupChanged)
    Q_PROPERTY(bool startMinimised READ startMinimised NOTIFY startupChanged)
    Q_PROPERTY(bool fromAnImage READ fromAnImage NOTIFY startupChanged)
    Q_PROPERTY(bool menuEntryWanted READ menuEntryWanted NOTIFY startupChanged)
    Q_PROPERTY(bool menuEntryUnanswered READ menuEntryUnanswered NOTIFY startupChanged)
    Q_PROPERTY(bool callLinkDialsAtOnce READ callLinkDialsAtOnce NOTIFY startupChanged)
    Q_PROPERTY(bool linksPossible READ linksPossible NOTIFY linksChanged)
    Q_PROPERTY(bool linksOurs READ linksOurs NOTIFY linksChanged)
    Q_PROPERTY(QString linksHeldBy READ linksHeldBy NOTIFY linksChanged)

    Q_PROPERTY(QVariantList hotkeys READ hotkeys NOTIFY hotkeysChanged)
    Q_PROPERTY(bool globalSupported READ globalSupported NOTIFY hotkeysChanged)
    Q_PROPERTY(bool capturingKeys READ capturingKeys WRITE setCapturingKeys NOTIFY capturingKeysChanged)

    Q_PROPERTY(QVariantList microphones READ microphones NOTIFY audioChanged)
    Q_PROPERTY(QVariantList speakers READ speakers NOTIFY audioChanged)
    Q_PROPERTY(QVariantList ringers READ ringers NOTIFY audioChanged)
    Q_PROPERTY(int microphoneIndex READ microphoneIndex NOTIFY audioChanged)
    Q_PROPERTY(int speakerIndex READ speakerIndex NOTIFY audioChanged)
    Q_PROPERTY(int ringerIndex READ ringerIndex NOTIFY audioChanged)
    Q_PROPERTY(QVariantList ringtones READ ringtones NOTIFY audioChanged)
    Q_PROPERTY(int ringtoneIndex READ ringtoneIndex NOTIFY audioChanged)
    Q_PROPERTY(RingProblem ringtoneProblem READ ringtoneProblem NOTIFY ringtoneProblemChanged)
    // Until the settings file takes the settings in use again; the program keeps trying.
    Q_PROPERTY(SaveTrouble saveTrouble READ saveTrouble NOTIFY saveTroubleChanged)
    Q_PROPERTY(QString ringtoneProblemFile READ ringtoneProblemFile NOTIFY ringtoneProblemChanged)
    Q_PROPERTY(int microphoneVolume READ microphoneVolume WRITE setMicrophoneVolume NOTIFY volumesChanged)
    Q_PROPERTY(int speakerVolume READ speakerVolume WRITE setSpeakerVolume NOTIFY volumesChanged)
    Q_PROPERTY(int ringVolume READ ringVolume WRITE setRingVolume NOTIFY volumesChanged)
    Q_PROPERTY(int noticeVolume READ noticeVolume WRITE setNoticeVolume NOTIFY volumesChanged)
    Q_PROPERTY(bool audioIsDefault READ audioIsDefault NOTIFY audioIsDefaultChanged)
    Q_PROPERTY(bool microphoneMissing READ microphoneMissing NOTIFY audioChanged)
    Q_PROPERTY(bool soundless READ soundless NOTIFY audioChanged)
    Q_PROPERTY(bool speakersMissing READ speakersMissing NOTIFY audioChanged)
    Q_PROPERTY(bool ringerMissing READ ringerMissing NOTIFY audioChanged)
    Q_PROPERTY(double microphoneLevel READ microphoneLevel NOTIFY levelChanged)
    Q_PROPERTY(bool canTest READ canTest NOTIFY canTestChanged)
    Q_PROPERTY(bool ringPlaying READ ringPlaying NOTIFY ringPlayingChanged)

    Q_PROPERTY(QVariantList codecs READ codecs NOTIFY codecsChanged)
    Q_PROPERTY(int offeredCodecCount READ offeredCodecCount NOTIFY codecsChanged)

    Q_PROPERTY(Verbosity logLevel READ logLevel NOTIFY diagnosticsChanged)
    Q_PROPERTY(bool systemLog READ systemLog NOTIFY diagnosticsChanged)
    Q_PROPERTY(QString systemLogCommand READ systemLogCommand CONSTANT)
    Q_PROPERTY(bool systemLogAvailable READ systemLogAvailable CONSTANT)
    Q_PROPERTY(QString logPath READ logPath NOTIFY pathsChanged)
    Q_PROPERTY(QString configPath READ configPath NOTIFY pathsChanged)
    Q_PROPERTY(QString databasePath READ databasePath NOTIFY pathsChanged)
    Q_PROPERTY(qint64 logBytes READ logBytes NOTIFY logChanged)
    Q_PROPERTY(qint64 configBytes READ configBytes NOTIFY pathsChanged)
    Q_PROPERTY(qint64 databaseBytes READ databaseBytes NOTIFY pathsChanged)

    Q_PROPERTY(bool webhooksEnabled READ webhooksEnabled NOTIFY webhooksChanged)
    Q_PROPERTY(QString webhookUrl READ webhookUrl NOTIFY webhooksChanged)
    Q_PROPERTY(bool webhookPost READ webhookPost NOTIFY webhooksChanged)
    Q_PROPERTY(int webhookRevision READ webhookRevision NOTIFY webhooksChanged)
    Q_PROPERTY(QString webhookTemplate READ webhookTemplate NOTIFY webhooksChanged)
    Q_PROPERTY(QString webhookHeaderName READ webhookHeaderName NOTIFY webhooksChanged)
    Q_PROPERTY(QString postName READ postName CONSTANT)
    Q_PROPERTY(QString getName READ getName CONSTANT)
    Q_PROPERTY(QStringList webhookPlaceholders READ webhookPlaceholders CONSTANT)
    Q_PROPERTY(QStringList webhookTemplateProblems READ webhookTemplateProblems NOTIFY webhooksChanged)
    Q_PROPERTY(bool webhookTokenStored READ webhookTokenStored NOTIFY webhookTokenChanged)
    // A new webhook address waits until the keyring has erased the secret given for the old one.
    Q_PROPERTY(bool webhookMoveWaits READ webhookMoveWaits NOTIFY webhookTokenChanged)
    Q_PROPERTY(WebhookFault webhookFault READ webhookFault NOTIFY webhooksChanged)
    // What the last test event came to, and the status the receiver answered it with.
    Q_PROPERTY(WebhookTest webhookTest READ webhookTest NOTIFY webhookTestChanged)
    Q_PROPERTY(int webhookTestStatus READ webhookTestStatus NOTIFY webhookTestChanged)
    Q_PROPERTY(bool apiEnabled READ apiEnabled NOTIFY apiChanged)
    Q_PROPERTY(int apiPort READ apiPort NOTIFY apiChanged)
    Q_PROPERTY(int apiRevision READ apiRevision NOTIFY apiChanged)
    Q_PROPERTY(bool apiTokenStored READ apiTokenStored NOTIFY apiTokenChanged)
    Q_PROPERTY(QString apiAddress READ apiAddress NOTIFY apiChanged)

    Q_PROPERTY(int redialIntervalSeconds READ redialIntervalSeconds NOTIFY redialSettingsChanged)
    Q_PROPERTY(int redialGiveUpMinutes READ redialGiveUpMinutes NOTIFY redialSettingsChanged)
    Q_PROPERTY(CallWaiting callWaiting READ callWaiting NOTIFY redialSettingsChanged)
    Q_PROPERTY(int historyDays READ historyDays NOTIFY redialSettingsChanged)
    Q_PROPERTY(int historyDaysLimit READ historyDaysLimit CONSTANT)
    Q_PROPERTY(int minRedialIntervalSeconds READ minRedialIntervalSeconds CONSTANT)
    Q_PROPERTY(int maxRedialIntervalSeconds READ maxRedialIntervalSeconds CONSTANT)
    Q_PROPERTY(int minRedialGiveUpMinutes READ minRedialGiveUpMinutes CONSTANT)
    Q_PROPERTY(int maxRedialGiveUpMinutes READ maxRedialGiveUpMinutes CONSTANT)
    Q_PROPERTY(bool automaticUpdates READ automaticUpdates NOTIFY updatesChanged)
    Q_PROPERTY(int recordingPolicy READ recordingPolicy WRITE setRecordingPolicy NOTIFY recordingChanged)
    Q_PROPERTY(int recordingConsent READ recordingConsent WRITE setRecordingConsent NOTIFY recordingChanged)
    Q_PROPERTY(QString recordingAnnouncement READ recordingAnnouncement WRITE setRecordingAnnouncement
                   NOTIFY recordingChanged)
    Q_PROPERTY(RingProblem recordingAnnouncementProblem READ recordingAnnouncementProblem NOTIFY recordingChanged)
    Q_PROPERTY(int recordingToneInterval READ recordingToneInterval WRITE setRecordingToneInterval
                   NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingKeepStems READ recordingKeepStems WRITE setRecordingKeepStems NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingKeepNotices READ recordingKeepNotices WRITE setRecordingKeepNotices
                   NOTIFY recordingChanged)
    Q_PROPERTY(QString recordingLibrary READ recordingLibrary NOTIFY recordingChanged)
    Q_PROPERTY(QString recordingsPath READ recordingLibrary NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingSilently READ recordingSilently NOTIFY recordingChanged)
    Q_PROPERTY(int recordingToneMinimum READ recordingToneMinimum CONSTANT)
    Q_PROPERTY(int recordingToneMaximum READ recordingToneMaximum CONSTANT)
    Q_PROPERTY(int recordingMaxAgeDays READ recordingMaxAgeDays WRITE setRecordingMaxAgeDays NOTIFY recordingChanged)
    Q_PROPERTY(int recordingMaxSize READ recordingMaxSize WRITE setRecordingMaxSize NOTIFY recordingChanged)
    Q_PROPERTY(int recordingStemDays READ recordingStemDays WRITE setRecordingStemDays NOTIFY recordingChanged)
    Q_PROPERTY(int recordingFreeSpaceFloor READ recordingFreeSpaceFloor WRITE setRecordingFreeSpaceFloor
                   NOTIFY recordingChanged)
    Q_PROPERTY(int recordingMaxAgeLimit READ recordingMaxAgeLimit CONSTANT)
    Q_PROPERTY(int recordingMaxSizeLimit READ recordingMaxSizeLimit CONSTANT)
    Q_PROPERTY(int recordingFloorMinimum READ recordingFloorMinimum CONSTANT)
    Q_PROPERTY(int recordingFloorMaximum READ recordingFloorMaximum CONSTANT)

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
    // Why the webhook's address would not be sent to: the same rules the sender applies.
    enum class WebhookFault { None, PlainHttp, LocalApi, NotAnAddress };
    Q_ENUM(WebhookFault)
    enum class WebhookTest { Untried, Sending, Delivered, Refused, Unreached, NotSent };
    Q_ENUM(WebhookTest)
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
    // Why the settings in use are not in their file: a full disk, or a file that would not be written.
    enum class SaveTrouble { None, DiskFull, Unwritable };
    Q_ENUM(SaveTrouble)
    enum class Picker { Microphone, Speakers, Ringer };

    using Post = std::function<void(std::function<void()>)>;

    // A drawing as the pickers name it and back, number for number; 7 or more is uprights.
    static Sketch asSketch(core::Visualisation drawing);
    static core::Visualisation asVisualisation(Sketch sketch);

    // A codec list to store, numbered so that its report can be told from an earlier one's.
    struct CodecsRequest {
        std::uint64_t number = 0;
        std::vector<core::CodecChoice> codecs;
    };

    // The sound functions; each runs on the telephone's event loop only.
    struct AudioProbe {
        std::function<void(core::ToneOutput, std::string, core::ToneLevel)> play;
        std::function<void()> stop;
        std::function<void(bool)> watch;
        std::function<void()> measure;
    };

    // Every function may be empty; an operation whose hook is empty does nothing.
    SettingsViewModel(Post post, std::function<void()> withdraw,
                      std::function<void(core::AudioSettings)> storeAudio, std::function<void()> refresh,
                      AudioProbe probe, std::function<void(CodecsRequest)> storeCodecs,
                      std::function<void(core::AppearanceSettings)> storeAppearance,
                      std::function<void(core::StartupSettings)> storeStartup,
                      std::function<void(core::HotkeySettings)> storeHotkeys, QObject* parent = nullptr);
    ~SettingsViewModel() override;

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
    // The same, once the catalogues of its language are installed: told as a change even when it is
    // already the one held, so that texts made on the news are made in the new language.
    void appearanceInForce(const core::AppearanceSettings& settings);
    // Before the interface loads: the languages the catalogues offer besides English.
    void setLanguages(const QList<QString>& codes);
    void setRunningLayout(core::Layout layout);
    void followTheDesktop(std::function<ColorScheme()> reader);
    const core::AppearanceSettings& appearance() const { return appearance_; }

    // The capture group's drawings and live levels.
    void setCaptureCallback(std::function<void(CaptureSettings)> hook);
    void setCaptureDrawingCallback(std::function<void(core::Visualisation)> hook);
    // Near and far, 0 to 255 each; asked on every tick of the capture level timer.
    void setCaptureLevelSource(std::function<std::pair<std::uint32_t, std::uint32_t>()> source);
    void applyCapture(const CaptureSettings& settings);
    void applyCaptureState(bool available, bool watchAvailable, bool running, const QString& what, bool heldOff);
    void applyCaptureLevels(std::uint32_t nearLevel, std::uint32_t farLevel);
    // The timer runs while capture is available and switched on and its meters are on screen.
    void refreshCaptureSampler();
    const CaptureSettings& capture() const { return capture_; }
    double captureNearLevel() const;
    double captureFarLevel() const;
    bool captureSampling() const { return captureLevelTimer_.isActive(); }
    bool captureAvailable() const { return captureAvailable_; }
    bool captureWatchAvailable() const { return captureWatchAvailable_; }
    bool captureEnabled() const { return capture_.enabled; }
    OnFinding captureOnFinding() const;
    int capturePreRoll() const { return static_cast<int>(capture_.preRollSeconds); }
    int maxCapturePreRoll() const;
    bool captureRemind() const { return capture_.remind; }
    bool captureRunning() const { return captureRunning_; }
    bool captureHeldOff() const { return captureHeldOff_; }
    QString captureWhat() const { return captureWhat_; }
    using CaptureCommand = std::function<bool(bool start, QString what, QString process)>;
    void setCaptureCommand(CaptureCommand command);
    void setCaptureElapsed(std::function<int()> elapsed);
    // The capture controller's decision on a rename or a not-a-call, told to the reply on the GUI
    // thread, perhaps later: the controller may wait for the store.
    using CaptureReply = std::function<void(bool)>;
    using CaptureAsk = std::function<void(const QString&, CaptureReply)>;
    void setCaptureRename(CaptureAsk rename);
    void setCaptureNotACall(CaptureAsk notACall);
    // The answers the capture controller was given for single applications; the one apply that
    // stores, since they were given outside the settings.
    void applyCapturePolicies(const std::vector<plugins::capture::ApplicationPolicy>& policies);
    void sayFound(const QString& what, const QString& process);
    void sayLost();

    // Transcription, the live prompter and processing: groups the plug-ins own.
    bool transcribeAutomatically() const { return transcription_.automatic; }
    QString transcriptionLanguage() const { return QString::fromStdString(transcription_.language); }
    bool prompterOffered() const { return realtime_.offered; }
    QString realtimeRecogniserCeiling() const;
    QString realtimeModelCeiling() const;
    int prompterColumnText() const { return realtime_.columnTextPixels; }
    bool prompterRepeatsTheLast() const { return realtime_.repeatTheLast; }
    int prompterRepeatText() const { return realtime_.repeatTextPixels; }
    int leastPrompterColumnText() const;
    int mostPrompterColumnText() const;
    int leastPrompterRepeatText() const;
    int mostPrompterRepeatText() const;
    bool processAutomatically() const { return pipeline_.automatic; }
    QString monthlyCeiling() const;
    QString monthlyTokenCeiling() const;
    QString monthSoFar() const { return monthSoFar_; }
    bool processingPaused() const { return processingPaused_; }
    void setTranscriptionCallback(std::function<void(TranscriptionSettings)> hook);
    void setRealtimeCallback(std::function<void(RealtimeSettings)> hook);
    void setPipelineCallback(std::function<void(PipelineSettings)> hook);
    void applyTranscription(const TranscriptionSettings& settings);
    void applyRealtime(const RealtimeSettings& settings);
    void applyPipeline(const PipelineSettings& settings);
    void applySpend(const QString& text, bool paused);
    const TranscriptionSettings& transcription() const { return transcription_; }
    const RealtimeSettings& realtime() const { return realtime_; }
    const PipelineSettings& pipeline() const { return pipeline_; }
    // Two decimals at most, trailing zeros gone; empty for 0 or less.
    static QString amountOf(std::int64_t millionths);
    // A ceiling as a person types it, in the interface language's way of writing numbers or with a
    // point ("12,5" under German is 12.5): empty is no ceiling; anything but an amount above 0 is none.
    static std::optional<std::int64_t> millionthsTyped(const QString& typed, const QLocale& locale);
    static std::optional<std::int64_t> tokensTyped(const QString& typed, const QLocale& locale);
    // Keep the typed ceiling; false, changing nothing, for text that is no ceiling.
    Q_INVOKABLE bool typeMonthlyCeiling(const QString& typed, const QString& language);
    Q_INVOKABLE bool typeMonthlyTokenCeiling(const QString& typed, const QString& language);
    Q_INVOKABLE bool typeRealtimeRecogniserCeiling(const QString& typed, const QString& language);
    Q_INVOKABLE bool typeRealtimeModelCeiling(const QString& typed, const QString& language);

    // Start-up and links.
    bool closeToTray() const { return startup_.closeToTray; }
    bool autostart() const { return startup_.autostart; }
    bool startMinimised() const { return startup_.startMinimised; }
    bool fromAnImage() const { return fromAnImage_; }
    bool menuEntryWanted() const { return startup_.menuEntry == core::MenuEntry::wanted; }
    bool menuEntryUnanswered() const { return fromAnImage_ && startup_.menuEntry == core::MenuEntry::notAsked; }
    bool callLinkDialsAtOnce() const { return startup_.callLinkDialsAtOnce; }
    bool linksPossible() const { return links_.possible; }
    bool linksOurs() const { return links_.ours; }
    QString linksHeldBy() const { return QString::fromStdString(links_.heldBy); }
    void applyStartup(const core::StartupSettings& settings);
    void thisRunsFromAnImage(bool fromAnImage);
    // The handler outlives the view model; null: links cannot be asked about.
    void answersLinksThrough(ILinkHandler* handler);
    bool claimingLinks() const { return linkClaim_ != nullptr; }
    const core::StartupSettings& startup() const { return startup_; }

    // Hotkeys.
    QVariantList hotkeys() const;
    bool globalSupported() const { return globalSupported_; }
    bool capturingKeys() const { return capturingKeys_; }
    void applyHotkeys(const core::HotkeySettings& settings);
    void applyHotkeyGrabs(std::span<const GrabOutcome> outcomes, bool supported);
    void announceHotkey(Action action);
    const std::vector<core::Hotkey>& hotkeyList() const { return hotkeys_; }

    // Sound.
    QVariantList microphones() const;
    QVariantList speakers() const;
    QVariantList ringers() const;
    int microphoneIndex() const;
    int speakerIndex() const;
    int ringerIndex() const;
    QVariantList ringtones() const;
    int ringtoneIndex() const;
    RingProblem ringtoneProblem() const { return ringtoneProblem_; }
    SaveTrouble saveTrouble() const { return saveTrouble_; }
    void tellSaveTrouble(SaveTrouble trouble);
    QString ringtoneProblemFile() const { return ringtoneProblemFile_; }
    int microphoneVolume() const { return shownVolumes_.microphone; }
    int speakerVolume() const { return shownVolumes_.speakers; }
    int ringVolume() const { return shownVolumes_.ring; }
    int noticeVolume() const { return shownVolumes_.notifications; }
    bool audioIsDefault() const;
    bool microphoneMissing() const;
    // No sound device could be opened: calls go on, and nobody hears them.
    bool soundless() const { return audioResult_.silent; }
    bool speakersMissing() const;
    bool ringerMissing() const;
    double microphoneLevel() const { return microphoneMeter_.shown; }
    bool canTest() const { return canTest_; }
    bool ringPlaying() const { return ringPlaying_; }
    // The sink's audio report: the devices worth offering, the settings in force, what each role got.
    void applyAudio(std::vector<core::AudioDeviceInfo> devices, core::AudioSettings settings,
                    core::AudioApplyResult result);
    void setCanTest(bool allowed);
    void reportToneEnded();
    // A microphone level of 0 to 255, answering the probe's measure.
    void reportLevel(std::uint32_t level);
    const core::AudioSettings& audio() const { return audio_; }
    bool volumesWaiting() const { return volumeCommitTimer_.isActive(); }
    bool watchingTheMicrophone() const { return microphoneLevelTimer_.isActive(); }

    // Codecs.
    QVariantList codecs() const;
    int offeredCodecCount() const;
    // The sink's codec report: the stack's codecs and the order it was handed, as they stood once the
    // codecs request of that number had been stored; one that answers an older request is dropped.
    void applyCodecs(std::vector<core::CodecInfo> infos, std::vector<core::CodecChoice> choices,
                     std::uint64_t answers);
    void chooseCodecs(std::vector<core::CodecChoice> choices);
    const std::vector<core::CodecChoice>& codecChoices() const { return codecChoices_; }

    // Diagnostics and the log.
    Verbosity logLevel() const;
    bool systemLog() const { return diagnostics_.systemLog; }
    QString systemLogCommand() const;
    bool systemLogAvailable() const;
    QString logPath() const { return logPath_; }
    QString configPath() const { return configPath_; }
    QString databasePath() const { return databasePath_; }
    qint64 logBytes() const { return logBytes_; }
    qint64 configBytes() const { return sizeOf(configPath_); }
    qint64 databaseBytes() const { return sizeOf(databasePath_); }
    void setDiagnosticsCallback(std::function<void(core::DiagnosticsSettings)> hook);
    void applyDiagnostics(const core::DiagnosticsSettings& settings);
    void setPaths(const QString& log, const QString& config, const QString& database);
    // 0 for an empty path and for anything that is not a readable file.
    static qint64 sizeOf(const QString& path);

    // Webhooks and the local API.
    bool webhooksEnabled() const { return webhooks_.enabled; }
    QString webhookUrl() const { return QString::fromStdString(webhooks_.url); }
    bool webhookPost() const { return webhooks_.method == core::HttpMethod::post; }
    int webhookRevision() const { return webhookRevision_; }
    QString webhookTemplate() const { return QString::fromStdString(webhooks_.urlTemplate); }
    QString webhookHeaderName() const { return QString::fromStdString(webhooks_.headerName); }
    QString postName() const;
    QString getName() const;
    QStringList webhookPlaceholders() const;
    QStringList webhookTemplateProblems() const;
    bool webhookTokenStored() const { return webhookTokenStored_; }
    bool webhookMoveWaits() const { return webhookMoveWaits_; }
    WebhookFault webhookFault() const;
    bool apiEnabled() const { return api_.enabled; }
    int apiPort() const { return api_.port; }
    int apiRevision() const { return apiRevision_; }
    bool apiTokenStored() const { return apiTokenStored_; }
    QString apiAddress() const;
    // The web pages' address for the system's browser, with a one-time code that lets it read them
    // without the token; without the code while nothing issues one.
    Q_INVOKABLE QString pagesAddress() const;
    void setBrowserCodeCallback(std::function<QString()> hook);
    void setWebhooksCallback(std::function<void(core::WebhookSettings)> hook);
    // The token hooks run at once on the GUI thread; an empty token asks for the stored one to go.
    void setWebhookTokenCallback(std::function<void(QString)> hook);
    // Told, on any thread and once, whether the test event was tried, delivered, and the status answered.
    using WebhookTestAnswer = std::function<void(bool tried, bool delivered, int status)>;
    void setWebhookTestCallback(std::function<void(WebhookTestAnswer)> hook);
    WebhookTest webhookTest() const { return webhookTest_; }
    int webhookTestStatus() const { return webhookTestStatus_; }
    void setApiCallback(std::function<void(core::ApiSettings)> hook);
    void setApiTokenCallback(std::function<void(QString)> hook);
    void applyWebhooks(const core::WebhookSettings& settings);
    void applyApi(const core::ApiSettings& settings);
    void setWebhookTokenStored(bool stored);
    void setWebhookMoveWaits(bool waits);
    void setApiTokenStored(bool stored);
    const core::WebhookSettings& webhooks() const { return webhooks_; }
    const core::ApiSettings& api() const { return api_; }

    // Redial, history, call waiting and updates.
    int redialIntervalSeconds() const { return redialIntervalSeconds_; }
    int redialGiveUpMinutes() const { return redialGiveUpMinutes_; }
    CallWaiting callWaiting() const;
    int historyDays() const { return historyDays_; }
    int historyDaysLimit() const;
    int minRedialIntervalSeconds() const;
    int maxRedialIntervalSeconds() const;
    int minRedialGiveUpMinutes() const;
    int maxRedialGiveUpMinutes() const;
    bool automaticUpdates() const { return updates_.automatic; }
    using CallsHook = std::function<void(int redialIntervalSeconds, int redialGiveUpMinutes, int historyDays,
                                         core::CallWaiting waiting)>;
    void setCallsCallback(CallsHook hook);
    void setUpdatesCallback(std::function<void(core::UpdateSettings)> hook);
    void applyCallSettings(int redialIntervalSeconds, int redialGiveUpMinutes, int historyDays,
                           core::CallWaiting waiting);
    void applyUpdates(const core::UpdateSettings& settings);

    // Recording.
    int recordingPolicy() const { return static_cast<int>(recording_.policy); }
    int recordingConsent() const { return static_cast<int>(recording_.consent); }
    QString recordingAnnouncement() const { return QString::fromStdString(recording_.announcement); }
    RingProblem recordingAnnouncementProblem() const { return announcementProblem_; }
    int recordingToneInterval() const { return recording_.toneIntervalSeconds; }
    bool recordingKeepStems() const { return recording_.keepStems; }
    bool recordingKeepNotices() const { return recording_.keepNotices; }
    QString recordingLibrary() const;
    bool recordingSilently() const { return recording_.consent == core::ConsentPosture::silent; }
    int recordingToneMinimum() const;
    int recordingToneMaximum() const;
    int recordingMaxAgeDays() const { return recording_.maxAgeDays; }
    int recordingMaxSize() const { return recording_.maxSizeMegabytes; }
    int recordingStemDays() const { return recording_.dropStemsAfterDays; }
    int recordingFreeSpaceFloor() const { return recording_.freeSpaceFloorMegabytes; }
    int recordingMaxAgeLimit() const;
    int recordingMaxSizeLimit() const;
    int recordingFloorMinimum() const;
    int recordingFloorMaximum() const;
    void setRecordingCallback(std::function<void(core::RecordingSettings)> hook);
    void applyRecording(const core::RecordingSettings& settings);
    const core::RecordingSettings& recording() const { return recording_; }

public slots:
    void withdrawPending();
    // Asks the desktop again whether it is dark.
    void theDesktopChangedItsMind();

    Layout layout() const;
    Layout runningLayout() const;
    bool layoutAwaitsARestart() const;
    QString barScreen() const;
    Sketch captureSketch() const;
    Sketch captureStripSketch() const;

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
    void chooseCaptureSketch(Sketch sketch);
    void chooseCaptureStripSketch(Sketch sketch);
    // Switches the picture the capture feeds, at once.
    void useCaptureDrawing(Sketch sketch);
    // The capture's meters came on screen (true) or went (false); each showing is counted once.
    void watchCaptureLevels(bool watching);
    // The drawings that can be drawn in a row, for the capture strip.
    QVariantList sketchesInARow() const;

    void chooseMicrophone(int index);
    void chooseSpeakers(int index);
    void chooseRinger(int index);
    void chooseRingtone(int index);
    void chooseRingtoneFile(const QUrl& url);
    void setMicrophoneVolume(int volume);
    void setSpeakerVolume(int volume);
    void setRingVolume(int volume);
    void setNoticeVolume(int volume);
    void resetAudio();
    void refreshDevices();
    void testSpeakers();
    void testRinger();
    void stopTest();
    void watchMicrophone(bool watching);

    void offerCodec(int index, bool offered);
    void moveCodec(int index, int by);

    void chooseLogLevel(Verbosity level);
    void setSystemLog(bool wanted);
    void openLog();
    void clearLog();
    void refreshLog();
    QString readablePath(const QString& path) const;
    void copyToClipboard(const QString& text) const;

    void setWebhooksEnabled(bool wanted);
    void setWebhookUrl(const QString& wanted);
    void setWebhookPost(bool wanted);
    void setWebhookEvent(const QString& event, bool wanted);
    void setWebhookTemplate(const QString& wanted);
    void setWebhookHeaderName(const QString& wanted);
    // A text of blanks alone is no token: only the removal erases the saved one.
    void setWebhookToken(const QString& token);
    void removeWebhookToken();
    void sendTestWebhook();
    void setApiEnabled(bool wanted);
    void setApiPort(int wanted);
    void setApiResource(const QString& resource, bool wanted);
    // A shorter token is refused (false): guessed at the pace the API allows it would fall within days.
    bool setApiToken(const QString& token);
    // Saves a token of 128 random bits and puts it on the clipboard for the program that will use it;
    // empty when nothing keeps tokens.
    QString makeApiToken();
    void removeApiToken();
    bool webhookWants(const QString& event) const;
    bool apiServes(const QString& resource) const;

    void chooseRedialInterval(int seconds);
    void chooseRedialGiveUp(int minutes);
    void chooseHistoryDays(int days);
    void chooseCallWaiting(CallWaiting waiting);
    void setAutomaticUpdates(bool wanted);

    void setRecordingPolicy(int policy);
    void setRecordingConsent(int consent);
    // A sound file of the user's, inspected as a ring file is; empty: the shipped chime.
    void setRecordingAnnouncement(const QString& path);
    void setRecordingToneInterval(int seconds);
    void setRecordingKeepStems(bool keeping);
    void setRecordingKeepNotices(bool keeping);
    void setRecordingMaxAgeDays(int days);
    void setRecordingMaxSize(int megabytes);
    void setRecordingStemDays(int days);
    void setRecordingFreeSpaceFloor(int megabytes);
    bool recordsAccount(const QString& accountId) const;
    void setRecordsAccount(const QString& accountId, bool records);
    void chooseAnnouncementFile(const QUrl& url);
    void useTheShippedChime();

    void setCaptureEnabled(bool enabled);
    void setCaptureOnFinding(OnFinding answer);
    void setCapturePreRoll(int seconds);
    void setCaptureRemind(bool remind);
    OnFinding capturePolicyFor(const QString& process) const;
    void setCapturePolicyFor(const QString& process, OnFinding answer);
    void captureFollowsTheDefault(const QString& process);
    QStringList captureExceptions() const;
    bool startRecordingHere(const QString& what);
    bool startCaptureOf(const QString& what, const QString& process);
    void stopRecordingHere();
    // Each answers once, by captureRenameAnswered or notACallAnswered, with what the controller
    // decided.
    void renameCapture(const QString& what);
    int captureElapsedSeconds() const;
    void notACall(const QString& recordingId);

    void setTranscribeAutomatically(bool automatic);
    void setTranscriptionLanguage(const QString& code);
    void setPrompterOffered(bool wanted);
    void setRealtimeRecogniserCeiling(const QString& amount);
    void setRealtimeModelCeiling(const QString& amount);
    void setPrompterColumnText(int pixels);
    void setPrompterRepeatsTheLast(bool wanted);
    void setPrompterRepeatText(int pixels);
    void setProcessAutomatically(bool automatic);
    void setMonthlyCeiling(const QString& amount);
    void setMonthlyTokenCeiling(const QString& amount);

    void setCloseToTray(bool value);
    void setAutostart(bool value);
    void setStartMinimised(bool value);
    void setMenuEntry(bool wanted);
    void setCallLinkDialsAtOnce(bool value);
    void refreshLinks();
    // Runs the claim on a thread of its own (the desktop's tool may take its time) and reads the
    // state again when it is over.
    void claimLinks();

    void bindHotkey(Action action, const QString& sequence);
    void setHotkeyGlobal(Action action, bool global);
    void resetHotkeys();
    void setCapturingKeys(bool capturing);
    QString sequenceFor(int key, int modifiers) const;
    KeyProblem checkSequence(const QString& sequence) const;
    QString shownSequence(const QString& sequence) const;

signals:
    void pendingChanged();
    void firstRunChanged();
    void appearanceChanged();
    void darkWantedChanged();
    void layoutRestartWanted();
    void captureChanged();
    void captureLevelChanged();
    void captureStateChanged();
    void audioChanged();
    // With either: the stored sound settings or the volumes shown.
    void audioIsDefaultChanged();
    void levelChanged();
    void canTestChanged();
    void ringtoneProblemChanged();
    void saveTroubleChanged();
    void volumesChanged();
    void ringPlayingChanged();
    void codecsChanged();
    void diagnosticsChanged();
    void pathsChanged();
    void logChanged();
    void logOpenRequested(const QString& path);
    void webhooksChanged();
    void webhookTokenChanged();
    void webhookTestChanged();
    void apiChanged();
    void apiTokenChanged();
    void updatesChanged();
    void redialSettingsChanged();
    void recordingChanged();
    void captureFound(const QString& what, const QString& process);
    void captureLost();
    void captureRenameAnswered(const QString& name, bool renamed);
    void notACallAnswered(const QString& recordingId, bool accepted);
    void transcriptionChanged();
    void realtimeChanged();
    void pipelineChanged();
    void spendChanged();
    void startupChanged();
    void linksChanged();
    void hotkeysChanged();
    void capturingKeysChanged();
    void hotkeyActivated(Action action);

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
    void sampleTheCapture();
    void chooseCapture(const CaptureSettings& wanted);
    void askForTranscription();
    void askForRealtime();
    void askForPipeline();
    // A read ceiling kept in that field of the pipeline's settings; false for none read.
    bool keepCeiling(std::optional<std::int64_t> ceiling, std::int64_t PipelineSettings::*field);
    bool keepCeiling(std::optional<std::int64_t> ceiling, std::int64_t RealtimeSettings::*field);
    void chooseStartup(const core::StartupSettings& wanted);
    void linksAre(const LinkState& state);
    void chooseHotkeys(std::vector<core::Hotkey> wanted);

    // Sound.
    QVariantList entriesFor(Picker picker, bool markMissing) const;
    std::vector<core::AudioDevice> devicesFor(Picker picker) const;
    QString describe(const core::AudioDevice& device, core::DeviceRole role) const;
    int indexIn(Picker picker) const;
    core::AudioDevice chosenFor(Picker picker) const;
    const core::DeviceSelection& selectionFor(Picker picker) const;
    void choose(Picker picker, int index);
    void inspectChosenRingtone();
    void clearRingtoneProblem();
    void playTest(core::ToneOutput output, const std::string& file, core::ToneLevel level);
    void setVolume(std::int32_t core::Volumes::*volume, int value);
    void commitVolumes();
    void setRingPlaying(bool playing);

    void askForDiagnostics();
    void webhooksMoved(bool store);
    void askForWebhooks();
    void apiMoved();
    void askForCalls();
    void chooseRecording(const core::RecordingSettings& wanted);

    QList<QString> languageCodes_;
    Post post_;
    std::function<void()> withdraw_;
    std::function<void(core::AudioSettings)> storeAudio_;
    std::function<void()> refresh_;
    std::vector<core::SettingChange> pending_;
    bool firstRun_ = false;
    std::vector<core::AudioDeviceInfo> devices_;
    core::AudioSettings audio_;
    AudioProbe probe_;
    std::function<void(CodecsRequest)> storeCodecs_;
    std::uint64_t codecsAsked_ = 0;
    std::function<void(core::AppearanceSettings)> storeAppearance_;
    core::AppearanceSettings appearance_;
    core::Layout runningLayout_ = core::Layout::windows;
    bool darkWanted_ = false;
    std::function<ColorScheme()> desktopScheme_;
    std::function<void(core::StartupSettings)> storeStartup_;
    std::function<void(core::HotkeySettings)> storeHotkeys_;

    // Sound: a device unplugged is still described by name from what was last seen of it.
    std::map<std::pair<std::string, std::string>, core::AudioDeviceInfo> rememberedDevices_;
    core::AudioApplyResult audioResult_;
    core::Volumes shownVolumes_;
    RingProblem ringtoneProblem_ = RingProblem::Playable;
    SaveTrouble saveTrouble_ = SaveTrouble::None;
    QString ringtoneProblemFile_;
    bool canTest_ = true;
    bool ringPlaying_ = false;
    core::LevelMeter microphoneMeter_;

    std::vector<core::CodecInfo> stackCodecs_;
    std::vector<core::CodecChoice> codecChoices_;

    core::DiagnosticsSettings diagnostics_;
    QString logPath_;
    QString configPath_;
    QString databasePath_;
    qint64 logBytes_ = 0;
    std::function<void(core::DiagnosticsSettings)> storeDiagnostics_;

    core::WebhookSettings webhooks_;
    core::ApiSettings api_;
    int webhookRevision_ = 0;
    int apiRevision_ = 0;
    bool webhookTokenStored_ = false;
    bool webhookMoveWaits_ = false;
    bool apiTokenStored_ = false;
    std::function<void(core::WebhookSettings)> storeWebhooks_;
    std::function<void(QString)> webhookToken_;
    std::function<void(WebhookTestAnswer)> webhookTestHook_;
    WebhookTest webhookTest_ = WebhookTest::Untried;
    int webhookTestStatus_ = 0;
    // The press the outcome shown belongs to: a late answer to an earlier press is dropped.
    std::uint64_t webhookTestNumber_ = 0;
    std::function<void(core::ApiSettings)> storeApi_;
    std::function<QString()> browserCode_;
    std::function<void(QString)> apiToken_;

    int redialIntervalSeconds_ = 15;
    int redialGiveUpMinutes_ = 30;
    int historyDays_ = 0;
    core::CallWaiting callWaiting_ = core::CallWaiting::allowed;
    core::UpdateSettings updates_;
    CallsHook storeCalls_;
    std::function<void(core::UpdateSettings)> storeUpdates_;

    core::RecordingSettings recording_;
    RingProblem announcementProblem_ = RingProblem::Playable;
    std::function<void(core::RecordingSettings)> storeRecording_;

    CaptureSettings capture_;
    bool captureAvailable_ = false;
    bool captureWatchAvailable_ = false;
    bool captureRunning_ = false;
    bool captureHeldOff_ = false;
    QString captureWhat_;
    core::LevelMeter nearMeter_;
    core::LevelMeter farMeter_;
    int captureLevelWatchers_ = 0;
    std::function<void(CaptureSettings)> storeCapture_;
    std::function<void(core::Visualisation)> captureDrawing_;
    std::function<std::pair<std::uint32_t, std::uint32_t>()> captureLevels_;

    CaptureCommand captureCommand_;
    std::function<int()> captureElapsed_;
    CaptureAsk captureRename_;
    CaptureAsk captureNotACall_;

    TranscriptionSettings transcription_;
    RealtimeSettings realtime_;
    PipelineSettings pipeline_;
    QString monthSoFar_;
    bool processingPaused_ = false;
    std::function<void(TranscriptionSettings)> storeTranscription_;
    std::function<void(RealtimeSettings)> storeRealtime_;
    std::function<void(PipelineSettings)> storePipeline_;

    core::StartupSettings startup_;
    bool fromAnImage_ = false;
    ILinkHandler* linkHandler_ = nullptr;
    LinkState links_;
    // The claim under way; joined before the view model goes.
    std::unique_ptr<std::thread> linkClaim_;

    std::vector<core::Hotkey> hotkeys_;
    std::map<core::HotkeyAction, Grab> grabs_;
    bool globalSupported_ = false;
    bool capturingKeys_ = false;

    MeterTick microphoneLevelTimer_;
    MeterTick captureLevelTimer_;
    QTimer volumeCommitTimer_;
};

// One picker entry: "name", "driver", "description", "present".
QVariantMap entryFor(const core::AudioDevice& device, const QString& description, bool present);

}  // namespace tovalin::ui
