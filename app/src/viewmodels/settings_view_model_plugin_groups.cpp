// The settings view model's groups that plug-ins own: what capture does on finding a conversation
// and its commands, transcription, the live prompter and processing with its spending line.
#include <algorithm>
#include <cmath>

#include <QPointer>

#include "settings_view_model.h"

namespace tovalin::ui {
namespace {

using plugins::capture::ApplicationPolicy;
using CaptureAnswer = plugins::capture::OnFinding;

constexpr int kMostPreRollSeconds = 300;
constexpr int kLeastColumnText = 13;
constexpr int kMostColumnText = 40;
constexpr int kLeastRepeatText = 15;
constexpr int kMostRepeatText = 50;

// A stored or given answer outside the three reads as asking.
CaptureAnswer answerOf(int number) {
    return number >= 0 && number <= 2 ? static_cast<CaptureAnswer>(number) : CaptureAnswer::ask;
}

SettingsViewModel::OnFinding shownAnswer(CaptureAnswer answer) {
    return static_cast<SettingsViewModel::OnFinding>(answerOf(static_cast<int>(answer)));
}

}  // namespace

// Capture: what happens on finding a conversation, and the commands.

SettingsViewModel::OnFinding SettingsViewModel::captureOnFinding() const {
    return shownAnswer(capture_.onFinding);
}

int SettingsViewModel::maxCapturePreRoll() const {
    return kMostPreRollSeconds;
}

void SettingsViewModel::setCaptureEnabled(bool enabled) {
    CaptureSettings wanted = capture_;
    wanted.enabled = enabled;
    chooseCapture(wanted);
}

void SettingsViewModel::setCaptureOnFinding(OnFinding answer) {
    CaptureSettings wanted = capture_;
    wanted.onFinding = answerOf(static_cast<int>(answer));
    chooseCapture(wanted);
}

void SettingsViewModel::setCapturePreRoll(int seconds) {
    CaptureSettings wanted = capture_;
    wanted.preRollSeconds = static_cast<std::uint32_t>(std::clamp(seconds, 0, kMostPreRollSeconds));
    chooseCapture(wanted);
}

void SettingsViewModel::setCaptureRemind(bool remind) {
    CaptureSettings wanted = capture_;
    wanted.remind = remind;
    chooseCapture(wanted);
}

SettingsViewModel::OnFinding SettingsViewModel::capturePolicyFor(const QString& process) const {
    const std::string name = process.toStdString();
    for (const ApplicationPolicy& policy : capture_.perApplication) {
        if (policy.process == name) {
            return shownAnswer(policy.answer);
        }
    }
    return captureOnFinding();
}

void SettingsViewModel::setCapturePolicyFor(const QString& process, OnFinding answer) {
    if (process.isEmpty()) {
        return;
    }
    const std::string name = process.toStdString();
    CaptureSettings wanted = capture_;
    const auto held = std::find_if(wanted.perApplication.begin(), wanted.perApplication.end(),
                                   [&](const ApplicationPolicy& policy) { return policy.process == name; });
    if (held != wanted.perApplication.end()) {
        held->answer = answerOf(static_cast<int>(answer));
    } else {
        wanted.perApplication.push_back({name, answerOf(static_cast<int>(answer))});
    }
    chooseCapture(wanted);
}

void SettingsViewModel::captureFollowsTheDefault(const QString& process) {
    const std::string name = process.toStdString();
    CaptureSettings wanted = capture_;
    const auto held = std::find_if(wanted.perApplication.begin(), wanted.perApplication.end(),
                                   [&](const ApplicationPolicy& policy) { return policy.process == name; });
    if (held == wanted.perApplication.end()) {
        return;
    }
    wanted.perApplication.erase(held);
    chooseCapture(wanted);
}

QStringList SettingsViewModel::captureExceptions() const {
    QStringList names;
    for (const ApplicationPolicy& policy : capture_.perApplication) {
        names.append(QString::fromStdString(policy.process));
    }
    return names;
}

void SettingsViewModel::applyCapturePolicies(const std::vector<ApplicationPolicy>& policies) {
    CaptureSettings wanted = capture_;
    wanted.perApplication = policies;
    chooseCapture(wanted);
}

void SettingsViewModel::sayFound(const QString& what, const QString& process) {
    emit captureFound(what, process);
}

void SettingsViewModel::sayLost() {
    emit captureLost();
}

void SettingsViewModel::setCaptureCommand(CaptureCommand command) {
    captureCommand_ = std::move(command);
}

void SettingsViewModel::setCaptureElapsed(std::function<int()> elapsed) {
    captureElapsed_ = std::move(elapsed);
}

void SettingsViewModel::setCaptureRename(CaptureAsk rename) {
    captureRename_ = std::move(rename);
}

void SettingsViewModel::setCaptureNotACall(CaptureAsk notACall) {
    captureNotACall_ = std::move(notACall);
}

bool SettingsViewModel::startRecordingHere(const QString& what) {
    return captureCommand_ && captureCommand_(true, what, QString());
}

bool SettingsViewModel::startCaptureOf(const QString& what, const QString& process) {
    return captureCommand_ && captureCommand_(true, what, process);
}

void SettingsViewModel::stopRecordingHere() {
    if (captureCommand_) {
        (void)captureCommand_(false, QString(), QString());
    }
}

void SettingsViewModel::renameCapture(const QString& what) {
    const QString name = what.trimmed();
    if (name.isEmpty() || !captureRename_) {
        emit captureRenameAnswered(name, false);
        return;
    }
    captureRename_(name, [self = QPointer<SettingsViewModel>(this), name](bool renamed) {
        if (self) {
            emit self->captureRenameAnswered(name, renamed);
        }
    });
}

int SettingsViewModel::captureElapsedSeconds() const {
    return captureElapsed_ ? captureElapsed_() : 0;
}

void SettingsViewModel::notACall(const QString& recordingId) {
    if (!captureNotACall_) {
        emit notACallAnswered(recordingId, false);
        return;
    }
    captureNotACall_(recordingId, [self = QPointer<SettingsViewModel>(this), recordingId](bool accepted) {
        if (self) {
            emit self->notACallAnswered(recordingId, accepted);
        }
    });
}

// Money ceilings.

QString SettingsViewModel::amountOf(std::int64_t millionths) {
    if (millionths <= 0) {
        return {};
    }
    QString text = QString::number(static_cast<double>(millionths) / 1'000'000.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

// Transcription.

void SettingsViewModel::setTranscriptionCallback(std::function<void(TranscriptionSettings)> hook) {
    storeTranscription_ = std::move(hook);
}

void SettingsViewModel::askForTranscription() {
    TranscriptionSettings stored = transcription_;
    stored.language = QString::fromStdString(stored.language).trimmed().toStdString();
    leave(storeTranscription_, std::move(stored));
}

void SettingsViewModel::setTranscribeAutomatically(bool automatic) {
    if (automatic == transcription_.automatic) {
        return;
    }
    transcription_.automatic = automatic;
    emit transcriptionChanged();
    askForTranscription();
}

void SettingsViewModel::setTranscriptionLanguage(const QString& code) {
    const std::string language = code.toStdString();
    if (language == transcription_.language) {
        return;
    }
    transcription_.language = language;
    emit transcriptionChanged();
    askForTranscription();
}

void SettingsViewModel::applyTranscription(const TranscriptionSettings& settings) {
    if (settings == transcription_) {
        return;
    }
    transcription_ = settings;
    emit transcriptionChanged();
}

// The live prompter.

void SettingsViewModel::setRealtimeCallback(std::function<void(RealtimeSettings)> hook) {
    storeRealtime_ = std::move(hook);
}

void SettingsViewModel::askForRealtime() {
    leave(storeRealtime_, realtime_);
}

QString SettingsViewModel::realtimeRecogniserCeiling() const {
    return amountOf(realtime_.monthlyRecogniserMicros);
}

QString SettingsViewModel::realtimeModelCeiling() const {
    return amountOf(realtime_.monthlyModelMicros);
}

int SettingsViewModel::leastPrompterColumnText() const {
    return kLeastColumnText;
}

int SettingsViewModel::mostPrompterColumnText() const {
    return kMostColumnText;
}

int SettingsViewModel::leastPrompterRepeatText() const {
    return kLeastRepeatText;
}

int SettingsViewModel::mostPrompterRepeatText() const {
    return kMostRepeatText;
}

namespace {

// Sets a field of a group when it differs; true when it did.
template <typename Group, typename Field>
bool changed(Group& group, Field Group::*field, Field value) {
    if (group.*field == value) {
        return false;
    }
    group.*field = std::move(value);
    return true;
}

}  // namespace

void SettingsViewModel::setPrompterOffered(bool wanted) {
    if (changed(realtime_, &RealtimeSettings::offered, wanted)) {
        emit realtimeChanged();
        askForRealtime();
    }
}

// An amount written into the property is read with a point; one that cannot be read changes nothing.
void SettingsViewModel::setRealtimeRecogniserCeiling(const QString& amount) {
    (void)keepCeiling(millionthsTyped(amount, QLocale::c()), &RealtimeSettings::monthlyRecogniserMicros);
}

void SettingsViewModel::setRealtimeModelCeiling(const QString& amount) {
    (void)keepCeiling(millionthsTyped(amount, QLocale::c()), &RealtimeSettings::monthlyModelMicros);
}

void SettingsViewModel::setPrompterColumnText(int pixels) {
    if (changed(realtime_, &RealtimeSettings::columnTextPixels,
                static_cast<std::int32_t>(std::clamp(pixels, kLeastColumnText, kMostColumnText)))) {
        emit realtimeChanged();
        askForRealtime();
    }
}

void SettingsViewModel::setPrompterRepeatsTheLast(bool wanted) {
    if (changed(realtime_, &RealtimeSettings::repeatTheLast, wanted)) {
        emit realtimeChanged();
        askForRealtime();
    }
}

void SettingsViewModel::setPrompterRepeatText(int pixels) {
    if (changed(realtime_, &RealtimeSettings::repeatTextPixels,
                static_cast<std::int32_t>(std::clamp(pixels, kLeastRepeatText, kMostRepeatText)))) {
        emit realtimeChanged();
        askForRealtime();
    }
}

void SettingsViewModel::applyRealtime(const RealtimeSettings& settings) {
    if (settings == realtime_) {
        return;
    }
    realtime_ = settings;
    emit realtimeChanged();
}

// Processing.

void SettingsViewModel::setPipelineCallback(std::function<void(PipelineSettings)> hook) {
    storePipeline_ = std::move(hook);
}

void SettingsViewModel::askForPipeline() {
    PipelineSettings stored = pipeline_;
    stored.currency = QString::fromStdString(stored.currency).trimmed().toStdString();
    leave(storePipeline_, std::move(stored));
}

QString SettingsViewModel::monthlyCeiling() const {
    return amountOf(pipeline_.monthlyCeilingMicros);
}

QString SettingsViewModel::monthlyTokenCeiling() const {
    return pipeline_.monthlyCeilingTokens > 0 ? QString::number(pipeline_.monthlyCeilingTokens) : QString();
}

void SettingsViewModel::setProcessAutomatically(bool automatic) {
    if (changed(pipeline_, &PipelineSettings::automatic, automatic)) {
        emit pipelineChanged();
        askForPipeline();
    }
}

void SettingsViewModel::setMonthlyCeiling(const QString& amount) {
    (void)keepCeiling(millionthsTyped(amount, QLocale::c()), &PipelineSettings::monthlyCeilingMicros);
}

namespace {

// The largest ceiling kept; one beyond what 64 bits hold is no ceiling a person means.
constexpr double kMostMillionths = 9.2e18;

// The interface language's own way first, without thousands marks so that "12.5" under German is
// not 125; then with a point; then the language's way with thousands marks ("1,000" in English).
template <typename Read>
bool readTyped(const QString& text, const QLocale& locale, Read read) {
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    read(strict, text, ok);
    if (!ok) {
        read(QLocale::c(), text, ok);
    }
    if (!ok) {
        read(locale, text, ok);
    }
    return ok;
}

// The interface language's way of writing numbers; the computer's while the interface follows it.
QLocale interfaceLocale(const QString& language) {
    return language.isEmpty() ? QLocale() : QLocale(language);
}

}  // namespace

std::optional<std::int64_t> SettingsViewModel::millionthsTyped(const QString& typed, const QLocale& locale) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        return 0;
    }
    double value = 0.0;
    if (!readTyped(text, locale, [&value](const QLocale& in, const QString& words, bool& ok) {
            value = in.toDouble(words, &ok);
        }) ||
        !std::isfinite(value) || value <= 0.0) {
        return std::nullopt;
    }
    const double millionths = std::max(1.0, std::floor(value * 1'000'000.0 + 0.5));
    return millionths >= kMostMillionths ? static_cast<std::int64_t>(kMostMillionths)
                                         : static_cast<std::int64_t>(millionths);
}

std::optional<std::int64_t> SettingsViewModel::tokensTyped(const QString& typed, const QLocale& locale) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        return 0;
    }
    qlonglong tokens = 0;
    if (!readTyped(text, locale, [&tokens](const QLocale& in, const QString& words, bool& ok) {
            tokens = in.toLongLong(words, &ok);
        }) ||
        tokens <= 0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(tokens);
}

bool SettingsViewModel::typeMonthlyCeiling(const QString& typed, const QString& language) {
    return keepCeiling(millionthsTyped(typed, interfaceLocale(language)),
                       &PipelineSettings::monthlyCeilingMicros);
}

bool SettingsViewModel::typeMonthlyTokenCeiling(const QString& typed, const QString& language) {
    return keepCeiling(tokensTyped(typed, interfaceLocale(language)),
                       &PipelineSettings::monthlyCeilingTokens);
}

bool SettingsViewModel::typeRealtimeRecogniserCeiling(const QString& typed, const QString& language) {
    return keepCeiling(millionthsTyped(typed, interfaceLocale(language)),
                       &RealtimeSettings::monthlyRecogniserMicros);
}

bool SettingsViewModel::typeRealtimeModelCeiling(const QString& typed, const QString& language) {
    return keepCeiling(millionthsTyped(typed, interfaceLocale(language)),
                       &RealtimeSettings::monthlyModelMicros);
}

bool SettingsViewModel::keepCeiling(std::optional<std::int64_t> ceiling, std::int64_t PipelineSettings::*field) {
    if (!ceiling) {
        return false;
    }
    if (changed(pipeline_, field, *ceiling)) {
        emit pipelineChanged();
        askForPipeline();
    }
    return true;
}

bool SettingsViewModel::keepCeiling(std::optional<std::int64_t> ceiling,
                                    std::int64_t RealtimeSettings::*field) {
    if (!ceiling) {
        return false;
    }
    if (changed(realtime_, field, *ceiling)) {
        emit realtimeChanged();
        askForRealtime();
    }
    return true;
}

void SettingsViewModel::setMonthlyTokenCeiling(const QString& amount) {
    bool number = false;
    const qint64 tokens = amount.trimmed().toLongLong(&number, 10);
    if (changed(pipeline_, &PipelineSettings::monthlyCeilingTokens,
                static_cast<std::int64_t>(number && tokens > 0 ? tokens : 0))) {
        emit pipelineChanged();
        askForPipeline();
    }
}

void SettingsViewModel::applyPipeline(const PipelineSettings& settings) {
    if (settings == pipeline_) {
        return;
    }
    pipeline_ = settings;
    emit pipelineChanged();
}

void SettingsViewModel::applySpend(const QString& text, bool paused) {
    if (text == monthSoFar_ && paused == processingPaused_) {
        return;
    }
    monthSoFar_ = text;
    processingPaused_ = paused;
    emit spendChanged();
}

}  // namespace tovalin::ui
