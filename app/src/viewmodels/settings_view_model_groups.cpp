// The settings view model's shell groups that show a change at once: the codec list, the log, the
// webhooks and the local API, redial and updates, recording, and the capture drawings and levels.
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

#include <algorithm>
#include <random>

#include "settings_view_model.h"
#include "tovalin/core/foundation/http_records.h"
#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/web_address.h"
#include "tovalin/core/outward/webhook_fields.h"

namespace tovalin::ui {
namespace {

constexpr int kLeastRedialSeconds = 5;
constexpr int kMostRedialSeconds = 120;
constexpr int kLeastGiveUpMinutes = 1;
constexpr int kMostGiveUpMinutes = 120;
constexpr int kMostHistoryDays = 3650;
constexpr int kLeastToneSeconds = 5;
constexpr int kMostToneSeconds = 120;
constexpr int kMostKeptDays = 3650;
constexpr int kMostLibraryMegabytes = 4000000;
constexpr int kLeastFloorMegabytes = 100;
constexpr int kMostFloorMegabytes = 100000;
constexpr int kLeastApiPort = 1024;
constexpr int kMostApiPort = 65535;
constexpr int kShortestApiToken = 16;

int held(int value, int least, int most) {
    return std::clamp(value, least, most);
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Adds or removes a name, keeping the others in their order; false when nothing changed.
bool putName(std::vector<std::string>& names, const std::string& name, bool listed) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (listed == (found != names.end())) {
        return false;
    }
    if (listed) {
        names.push_back(name);
    } else {
        names.erase(found);
    }
    return true;
}

std::string trimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed().toStdString();
}

QString cleanSecret(const QString& token) {
    return QString::fromStdString(core::asOneLine(token.trimmed().toStdString()));
}

}  // namespace

SettingsViewModel::Sketch SettingsViewModel::asSketch(core::Visualisation drawing) {
    const int number = static_cast<int>(drawing);
    return number >= 0 && number < 7 ? static_cast<Sketch>(number) : Sketch::Uprights;
}

core::Visualisation SettingsViewModel::asVisualisation(Sketch sketch) {
    const int number = static_cast<int>(sketch);
    return number >= 0 && number < 7 ? static_cast<core::Visualisation>(number) : core::Visualisation::uprights;
}

// Capture drawings and levels.

void SettingsViewModel::setCaptureCallback(std::function<void(CaptureSettings)> hook) {
    storeCapture_ = std::move(hook);
}

void SettingsViewModel::setCaptureDrawingCallback(std::function<void(core::Visualisation)> hook) {
    captureDrawing_ = std::move(hook);
}

void SettingsViewModel::setCaptureLevelSource(std::function<std::pair<std::uint32_t, std::uint32_t>()> source) {
    captureLevels_ = std::move(source);
}

SettingsViewModel::Sketch SettingsViewModel::captureSketch() const {
    return asSketch(capture_.pageDrawing);
}

SettingsViewModel::Sketch SettingsViewModel::captureStripSketch() const {
    return asSketch(capture_.stripDrawing);
}

void SettingsViewModel::chooseCapture(const CaptureSettings& wanted) {
    if (wanted == capture_) {
        return;
    }
    capture_ = wanted;
    emit captureChanged();
    CaptureSettings stored = capture_;
    stored.outputDevice = trimmed(stored.outputDevice);
    stored.inputDevice = trimmed(stored.inputDevice);
    leave(storeCapture_, std::move(stored));
}

void SettingsViewModel::chooseCaptureSketch(Sketch sketch) {
    CaptureSettings wanted = capture_;
    wanted.pageDrawing = asVisualisation(sketch);
    chooseCapture(wanted);
}

void SettingsViewModel::chooseCaptureStripSketch(Sketch sketch) {
    CaptureSettings wanted = capture_;
    wanted.stripDrawing = asVisualisation(sketch);
    chooseCapture(wanted);
}

void SettingsViewModel::useCaptureDrawing(Sketch sketch) {
    if (captureDrawing_) {
        captureDrawing_(asVisualisation(sketch));
    }
}

QVariantList SettingsViewModel::sketchesInARow() const {
    QVariantList sketches;
    for (int number = 0; number <= 7; ++number) {
        if (core::fitsInARow(static_cast<core::Visualisation>(number))) {
            sketches.append(QVariant::fromValue(static_cast<Sketch>(number)));
        }
    }
    return sketches;
}

void SettingsViewModel::applyCapture(const CaptureSettings& settings) {
    if (settings == capture_) {
        // The switch shows at once, so the group that comes back is often the one held: the
        // sampler still follows it.
        refreshCaptureSampler();
        return;
    }
    capture_ = settings;
    emit captureChanged();
    refreshCaptureSampler();
}

void SettingsViewModel::applyCaptureState(bool available, bool watchAvailable, bool running, const QString& what,
                                          bool heldOff) {
    if (available == captureAvailable_ && watchAvailable == captureWatchAvailable_ && running == captureRunning_ &&
        what == captureWhat_ && heldOff == captureHeldOff_) {
        return;
    }
    captureAvailable_ = available;
    captureWatchAvailable_ = watchAvailable;
    captureRunning_ = running;
    captureWhat_ = what;
    captureHeldOff_ = heldOff;
    emit captureStateChanged();
    refreshCaptureSampler();
}

void SettingsViewModel::watchCaptureLevels(bool watching) {
    captureLevelWatchers_ = std::max(captureLevelWatchers_ + (watching ? 1 : -1), 0);
    refreshCaptureSampler();
}

void SettingsViewModel::refreshCaptureSampler() {
    // Polled fifteen times a second for as long as capture is allowed, the meters nobody looks at
    // woke this thread for nothing.
    const bool wanted = captureAvailable_ && capture_.enabled && captureLevelWatchers_ > 0;
    if (wanted == captureLevelTimer_.isActive()) {
        return;
    }
    if (wanted) {
        // The source keeps its loudest since it was last asked: what it held from before they
        // showed is no level to show now.
        if (captureLevels_) {
            captureLevels_();
        }
        captureLevelTimer_.start();
        return;
    }
    captureLevelTimer_.stop();
    nearMeter_.shown = 0.0;
    farMeter_.shown = 0.0;
    emit captureLevelChanged();
}

void SettingsViewModel::sampleTheCapture() {
    if (!captureLevels_) {
        return;
    }
    const auto [nearLevel, farLevel] = captureLevels_();
    applyCaptureLevels(nearLevel, farLevel);
}

void SettingsViewModel::applyCaptureLevels(std::uint32_t nearLevel, std::uint32_t farLevel) {
    const double nearBefore = nearMeter_.shown;
    const double farBefore = farMeter_.shown;
    nearMeter_.observe(nearLevel);
    farMeter_.observe(farLevel);
    if (nearMeter_.shown != nearBefore || farMeter_.shown != farBefore) {
        emit captureLevelChanged();
    }
}

double SettingsViewModel::captureNearLevel() const {
    return nearMeter_.shown;
}

double SettingsViewModel::captureFarLevel() const {
    return farMeter_.shown;
}

// Codecs.

QVariantList SettingsViewModel::codecs() const {
    QVariantList entries;
    for (const core::CodecChoice& choice : codecChoices_) {
        const auto listed = std::find_if(stackCodecs_.begin(), stackCodecs_.end(),
                                         [&choice](const core::CodecInfo& info) { return info.id == choice.id; });
        const core::CodecInfo info = listed != stackCodecs_.end() ? *listed : core::describeCodec(choice.id);
        entries.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(choice.id)},
                                   {QStringLiteral("name"), QString::fromStdString(info.encoding)},
                                   {QStringLiteral("clockRate"), info.clockRate},
                                   {QStringLiteral("channels"), info.channels},
                                   {QStringLiteral("wideband"), info.clockRate > 8000},
                                   {QStringLiteral("enabled"), choice.enabled}});
    }
    return entries;
}

int SettingsViewModel::offeredCodecCount() const {
    return static_cast<int>(std::count_if(codecChoices_.begin(), codecChoices_.end(),
                                          [](const core::CodecChoice& choice) { return choice.enabled; }));
}

void SettingsViewModel::offerCodec(int index, bool offered) {
    if (index < 0 || index >= static_cast<int>(codecChoices_.size())) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    if (codecChoices_[at].enabled == offered) {
        return;
    }
    // A phone that offers nothing cannot call.
    if (!offered && offeredCodecCount() < 2) {
        return;
    }
    std::vector<core::CodecChoice> wanted = codecChoices_;
    wanted[at].enabled = offered;
    chooseCodecs(std::move(wanted));
}

void SettingsViewModel::moveCodec(int index, int by) {
    const int count = static_cast<int>(codecChoices_.size());
    if (index < 0 || index >= count || by == 0 || index + by < 0 || index + by >= count) {
        return;
    }
    std::vector<core::CodecChoice> wanted = codecChoices_;
    std::swap(wanted[static_cast<std::size_t>(index)], wanted[static_cast<std::size_t>(index + by)]);
    chooseCodecs(std::move(wanted));
}

void SettingsViewModel::chooseCodecs(std::vector<core::CodecChoice> choices) {
    codecChoices_ = std::move(choices);
    emit codecsChanged();
    if (post_ && storeCodecs_) {
        leave(storeCodecs_, CodecsRequest{++codecsAsked_, codecChoices_});
    }
}

void SettingsViewModel::applyCodecs(std::vector<core::CodecInfo> infos,
                                    std::vector<core::CodecChoice> choices, std::uint64_t answers) {
    // A report of an earlier tick that lands after a newer one would show, and the next tick build
    // on, a list without the newer change.
    if (answers < codecsAsked_) {
        return;
    }
    if (infos == stackCodecs_ && choices == codecChoices_) {
        return;
    }
    stackCodecs_ = std::move(infos);
    codecChoices_ = std::move(choices);
    emit codecsChanged();
}

// Diagnostics and the log.

SettingsViewModel::Verbosity SettingsViewModel::logLevel() const {
    const int number = static_cast<int>(diagnostics_.level);
    return number >= 0 && number <= 4 ? static_cast<Verbosity>(number) : Verbosity::Info;
}

QString SettingsViewModel::systemLogCommand() const {
    return QStringLiteral("journalctl -t %1 -f").arg(QStringLiteral("tovalin"));
}

bool SettingsViewModel::systemLogAvailable() const {
    return core::SystemLogSink::available();
}

void SettingsViewModel::setDiagnosticsCallback(std::function<void(core::DiagnosticsSettings)> hook) {
    storeDiagnostics_ = std::move(hook);
}

void SettingsViewModel::askForDiagnostics() {
    leave(storeDiagnostics_, diagnostics_);
}

void SettingsViewModel::chooseLogLevel(Verbosity level) {
    const int number = static_cast<int>(level);
    const auto wanted = number >= 0 && number <= 4 ? static_cast<core::LogLevel>(number) : core::LogLevel::info;
    if (wanted == diagnostics_.level) {
        return;
    }
    diagnostics_.level = wanted;
    emit diagnosticsChanged();
    askForDiagnostics();
}

void SettingsViewModel::setSystemLog(bool wanted) {
    if (wanted == diagnostics_.systemLog) {
        return;
    }
    diagnostics_.systemLog = wanted;
    emit diagnosticsChanged();
    askForDiagnostics();
}

void SettingsViewModel::applyDiagnostics(const core::DiagnosticsSettings& settings) {
    if (settings == diagnostics_) {
        return;
    }
    diagnostics_ = settings;
    emit diagnosticsChanged();
}

void SettingsViewModel::setPaths(const QString& log, const QString& config, const QString& database) {
    logPath_ = log;
    configPath_ = config;
    databasePath_ = database;
    emit pathsChanged();
    refreshLog();
}

qint64 SettingsViewModel::sizeOf(const QString& path) {
    if (path.isEmpty()) {
        return 0;
    }
    const QFileInfo file(path);
    return file.isFile() && file.isReadable() ? file.size() : 0;
}

void SettingsViewModel::openLog() {
    if (!logPath_.isEmpty()) {
        emit logOpenRequested(logPath_);
    }
}

void SettingsViewModel::clearLog() {
    (void)core::Logger::instance().clear();
    refreshLog();
}

void SettingsViewModel::refreshLog() {
    const qint64 size = sizeOf(logPath_);
    if (size == logBytes_) {
        return;
    }
    logBytes_ = size;
    emit logChanged();
}

QString SettingsViewModel::readablePath(const QString& path) const {
    if (path.isEmpty()) {
        return path;
    }
    return QString::fromStdString(core::readablePath(core::fromUtf8(path.toStdString())));
}

void SettingsViewModel::copyToClipboard(const QString& text) const {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
}

// Webhooks and the local API.

QString SettingsViewModel::postName() const {
    return fromUtf8(core::toString(core::HttpMethod::post));
}

QString SettingsViewModel::getName() const {
    return fromUtf8(core::toString(core::HttpMethod::get));
}

QStringList SettingsViewModel::webhookPlaceholders() const {
    QStringList names;
    for (const std::string_view name : core::webhookPlaceholders()) {
        names.append(fromUtf8(name));
    }
    return names;
}

QStringList SettingsViewModel::webhookTemplateProblems() const {
    QStringList problems;
    for (const std::string& name : core::unknownPlaceholders(webhooks_.urlTemplate)) {
        problems.append(QString::fromStdString(name));
    }
    return problems;
}

QString SettingsViewModel::apiAddress() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(api_.port);
}

QString SettingsViewModel::pagesAddress() const {
    const QString pages = QStringLiteral("http://127.0.0.1:%1/ui").arg(api_.port);
    const QString code = browserCode_ ? browserCode_() : QString();
    return code.isEmpty() ? pages : pages + QStringLiteral("?pass=") + code;
}

void SettingsViewModel::setBrowserCodeCallback(std::function<QString()> hook) {
    browserCode_ = std::move(hook);
}

void SettingsViewModel::setWebhooksCallback(std::function<void(core::WebhookSettings)> hook) {
    storeWebhooks_ = std::move(hook);
}

void SettingsViewModel::setWebhookTokenCallback(std::function<void(QString)> hook) {
    webhookToken_ = std::move(hook);
}

void SettingsViewModel::setWebhookTestCallback(std::function<void(WebhookTestAnswer)> hook) {
    webhookTestHook_ = std::move(hook);
}

void SettingsViewModel::setApiCallback(std::function<void(core::ApiSettings)> hook) {
    storeApi_ = std::move(hook);
}

void SettingsViewModel::setApiTokenCallback(std::function<void(QString)> hook) {
    apiToken_ = std::move(hook);
}

void SettingsViewModel::webhooksMoved(bool store) {
    ++webhookRevision_;
    emit webhooksChanged();
    // What a test came to said nothing of the settings as they are now.
    if (webhookTest_ != WebhookTest::Untried) {
        ++webhookTestNumber_;
        webhookTest_ = WebhookTest::Untried;
        emit webhookTestChanged();
    }
    if (store) {
        askForWebhooks();
    }
}

void SettingsViewModel::askForWebhooks() {
    // What was typed stays shown; what is stored is trimmed.
    core::WebhookSettings stored = webhooks_;
    stored.url = trimmed(stored.url);
    stored.urlTemplate = trimmed(stored.urlTemplate);
    stored.headerName = trimmed(stored.headerName);
    leave(storeWebhooks_, std::move(stored));
}

void SettingsViewModel::setWebhooksEnabled(bool wanted) {
    if (wanted != webhooks_.enabled) {
        webhooks_.enabled = wanted;
        webhooksMoved(true);
    }
}

void SettingsViewModel::setWebhookUrl(const QString& wanted) {
    if (const std::string text = wanted.toStdString(); text != webhooks_.url) {
        webhooks_.url = text;
        webhooksMoved(true);
    }
}

void SettingsViewModel::setWebhookPost(bool wanted) {
    const core::HttpMethod method = wanted ? core::HttpMethod::post : core::HttpMethod::get;
    if (method != webhooks_.method) {
        webhooks_.method = method;
        webhooksMoved(true);
    }
}

void SettingsViewModel::setWebhookEvent(const QString& event, bool wanted) {
    if (putName(webhooks_.silenced, event.toStdString(), !wanted)) {
        webhooksMoved(true);
    }
}

void SettingsViewModel::setWebhookTemplate(const QString& wanted) {
    if (const std::string text = wanted.toStdString(); text != webhooks_.urlTemplate) {
        webhooks_.urlTemplate = text;
        // The document keeps the last template it can fill; the typed one is shown with its problems.
        webhooksMoved(core::unknownPlaceholders(webhooks_.urlTemplate).empty());
    }
}

void SettingsViewModel::setWebhookHeaderName(const QString& wanted) {
    if (const std::string text = wanted.toStdString(); text != webhooks_.headerName) {
        webhooks_.headerName = text;
        webhooksMoved(true);
    }
}

void SettingsViewModel::setWebhookToken(const QString& token) {
    if (const QString cleaned = cleanSecret(token); webhookToken_ && !cleaned.isEmpty()) {
        webhookToken_(cleaned);
    }
}

void SettingsViewModel::removeWebhookToken() {
    if (webhookToken_) {
        webhookToken_(QString());
    }
}

SettingsViewModel::WebhookFault SettingsViewModel::webhookFault() const {
    // A GET with a template goes to the template's address, anything else to the plain one.
    const std::string address = trimmed(webhooks_.method == core::HttpMethod::get && !trimmed(webhooks_.urlTemplate).empty()
                                            ? webhooks_.urlTemplate
                                            : webhooks_.url);
    if (address.empty()) {
        return WebhookFault::None;
    }
    if (core::webhookAddressRefusal(address, api_.port).empty()) {
        return WebhookFault::None;
    }
    const std::optional<core::WebAddress> read = core::readWebAddress(address);
    if (!read || (read->scheme != "http" && read->scheme != "https")) {
        return WebhookFault::NotAnAddress;
    }
    // Without the local API's port only the rule of plain http is left to refuse it.
    return core::webhookAddressRefusal(address, 0).empty() ? WebhookFault::LocalApi : WebhookFault::PlainHttp;
}

void SettingsViewModel::sendTestWebhook() {
    if (!webhookTestHook_) {
        return;
    }
    const std::uint64_t number = ++webhookTestNumber_;
    webhookTest_ = WebhookTest::Sending;
    webhookTestStatus_ = 0;
    emit webhookTestChanged();
    const QPointer<SettingsViewModel> self(this);
    webhookTestHook_([self, number](bool tried, bool delivered, int status) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, number, tried, delivered, status] {
                if (!self || number != self->webhookTestNumber_) {
                    return;
                }
                self->webhookTest_ = !tried        ? WebhookTest::NotSent
                                     : delivered   ? WebhookTest::Delivered
                                     : status == 0 ? WebhookTest::Unreached
                                                   : WebhookTest::Refused;
                self->webhookTestStatus_ = status;
                emit self->webhookTestChanged();
            },
            Qt::QueuedConnection);
    });
}

void SettingsViewModel::apiMoved() {
    ++apiRevision_;
    emit apiChanged();
    // Whether the webhook's address is the local API's own depends on the port.
    emit webhooksChanged();
    leave(storeApi_, api_);
}

void SettingsViewModel::setApiEnabled(bool wanted) {
    if (wanted != api_.enabled) {
        api_.enabled = wanted;
        apiMoved();
    }
}

void SettingsViewModel::setApiPort(int wanted) {
    // Refused, never wrapped: a port below 1024 needs privileges and one above 65535 is none.
    if (wanted < kLeastApiPort || wanted > kMostApiPort || wanted == api_.port) {
        return;
    }
    api_.port = static_cast<std::uint16_t>(wanted);
    apiMoved();
}

void SettingsViewModel::setApiResource(const QString& resource, bool wanted) {
    if (putName(api_.disabled, resource.toStdString(), !wanted)) {
        apiMoved();
    }
}

bool SettingsViewModel::setApiToken(const QString& token) {
    const QString cleaned = cleanSecret(token);
    if (cleaned.isEmpty()) {
        return true;
    }
    if (cleaned.size() < kShortestApiToken) {
        return false;
    }
    if (apiToken_) {
        apiToken_(cleaned);
    }
    return true;
}

QString SettingsViewModel::makeApiToken() {
    if (!apiToken_) {
        return {};
    }
    std::random_device device;
    QString made;
    for (int word = 0; word < 4; ++word) {
        made += QStringLiteral("%1").arg(static_cast<quint32>(device()), 8, 16, QLatin1Char('0'));
    }
    apiToken_(made);
    copyToClipboard(made);
    return made;
}

void SettingsViewModel::removeApiToken() {
    if (apiToken_) {
        apiToken_(QString());
    }
}

bool SettingsViewModel::webhookWants(const QString& event) const {
    return std::find(webhooks_.silenced.begin(), webhooks_.silenced.end(), event.toStdString()) ==
           webhooks_.silenced.end();
}

bool SettingsViewModel::apiServes(const QString& resource) const {
    return std::find(api_.disabled.begin(), api_.disabled.end(), resource.toStdString()) == api_.disabled.end();
}

void SettingsViewModel::applyWebhooks(const core::WebhookSettings& settings) {
    if (settings == webhooks_) {
        return;
    }
    webhooks_ = settings;
    webhooksMoved(false);
}

void SettingsViewModel::applyApi(const core::ApiSettings& settings) {
    if (settings == api_) {
        return;
    }
    api_ = settings;
    ++apiRevision_;
    emit apiChanged();
    emit webhooksChanged();
}

void SettingsViewModel::setWebhookTokenStored(bool stored) {
    if (stored != webhookTokenStored_) {
        webhookTokenStored_ = stored;
        emit webhookTokenChanged();
    }
}

void SettingsViewModel::setWebhookMoveWaits(bool waits) {
    if (waits != webhookMoveWaits_) {
        webhookMoveWaits_ = waits;
        emit webhookTokenChanged();
    }
}

void SettingsViewModel::setApiTokenStored(bool stored) {
    if (stored != apiTokenStored_) {
        apiTokenStored_ = stored;
        emit apiTokenChanged();
    }
}

// Redial, history, call waiting and updates.

SettingsViewModel::CallWaiting SettingsViewModel::callWaiting() const {
    return callWaiting_ == core::CallWaiting::busy ? CallWaiting::Busy : CallWaiting::Allowed;
}

int SettingsViewModel::historyDaysLimit() const {
    return kMostHistoryDays;
}

int SettingsViewModel::minRedialIntervalSeconds() const {
    return kLeastRedialSeconds;
}

int SettingsViewModel::maxRedialIntervalSeconds() const {
    return kMostRedialSeconds;
}

int SettingsViewModel::minRedialGiveUpMinutes() const {
    return kLeastGiveUpMinutes;
}

int SettingsViewModel::maxRedialGiveUpMinutes() const {
    return kMostGiveUpMinutes;
}

void SettingsViewModel::setCallsCallback(CallsHook hook) {
    storeCalls_ = std::move(hook);
}

void SettingsViewModel::setUpdatesCallback(std::function<void(core::UpdateSettings)> hook) {
    storeUpdates_ = std::move(hook);
}

void SettingsViewModel::askForCalls() {
    if (!post_ || !storeCalls_) {
        return;
    }
    post_([hook = storeCalls_, interval = redialIntervalSeconds_, giveUp = redialGiveUpMinutes_, days = historyDays_,
           waiting = callWaiting_] { hook(interval, giveUp, days, waiting); });
}

void SettingsViewModel::chooseRedialInterval(int seconds) {
    const int wanted = held(seconds, kLeastRedialSeconds, kMostRedialSeconds);
    if (wanted != redialIntervalSeconds_) {
        redialIntervalSeconds_ = wanted;
        emit redialSettingsChanged();
        askForCalls();
    }
}

void SettingsViewModel::chooseRedialGiveUp(int minutes) {
    const int wanted = held(minutes, kLeastGiveUpMinutes, kMostGiveUpMinutes);
    if (wanted != redialGiveUpMinutes_) {
        redialGiveUpMinutes_ = wanted;
        emit redialSettingsChanged();
        askForCalls();
    }
}

void SettingsViewModel::chooseHistoryDays(int days) {
    const int wanted = held(days, 0, kMostHistoryDays);
    if (wanted != historyDays_) {
        historyDays_ = wanted;
        emit redialSettingsChanged();
        askForCalls();
    }
}

void SettingsViewModel::chooseCallWaiting(CallWaiting waiting) {
    const core::CallWaiting wanted = waiting == CallWaiting::Busy ? core::CallWaiting::busy : core::CallWaiting::allowed;
    if (wanted != callWaiting_) {
        callWaiting_ = wanted;
        emit redialSettingsChanged();
        askForCalls();
    }
}

void SettingsViewModel::applyCallSettings(int redialIntervalSeconds, int redialGiveUpMinutes, int historyDays,
                                          core::CallWaiting waiting) {
    const int interval = held(redialIntervalSeconds, kLeastRedialSeconds, kMostRedialSeconds);
    const int giveUp = held(redialGiveUpMinutes, kLeastGiveUpMinutes, kMostGiveUpMinutes);
    const int days = held(historyDays, 0, kMostHistoryDays);
    if (interval == redialIntervalSeconds_ && giveUp == redialGiveUpMinutes_ && days == historyDays_ &&
        waiting == callWaiting_) {
        return;
    }
    redialIntervalSeconds_ = interval;
    redialGiveUpMinutes_ = giveUp;
    historyDays_ = days;
    callWaiting_ = waiting;
    emit redialSettingsChanged();
}

void SettingsViewModel::setAutomaticUpdates(bool wanted) {
    if (wanted == updates_.automatic) {
        return;
    }
    updates_.automatic = wanted;
    emit updatesChanged();
    leave(storeUpdates_, updates_);
}

void SettingsViewModel::applyUpdates(const core::UpdateSettings& settings) {
    if (settings == updates_) {
        return;
    }
    updates_ = settings;
    emit updatesChanged();
}

// Recording.

QString SettingsViewModel::recordingLibrary() const {
    return recording_.library.empty() ? QString::fromStdString(core::asUtf8(core::recordingsDirectory()))
                                      : QString::fromStdString(recording_.library);
}

int SettingsViewModel::recordingToneMinimum() const {
    return kLeastToneSeconds;
}

int SettingsViewModel::recordingToneMaximum() const {
    return kMostToneSeconds;
}

int SettingsViewModel::recordingMaxAgeLimit() const {
    return kMostKeptDays;
}

int SettingsViewModel::recordingMaxSizeLimit() const {
    return kMostLibraryMegabytes;
}

int SettingsViewModel::recordingFloorMinimum() const {
    return kLeastFloorMegabytes;
}

int SettingsViewModel::recordingFloorMaximum() const {
    return kMostFloorMegabytes;
}

void SettingsViewModel::setRecordingCallback(std::function<void(core::RecordingSettings)> hook) {
    storeRecording_ = std::move(hook);
}

void SettingsViewModel::chooseRecording(const core::RecordingSettings& wanted) {
    if (wanted == recording_) {
        return;
    }
    recording_ = wanted;
    emit recordingChanged();
    core::RecordingSettings stored = recording_;
    stored.announcement = trimmed(stored.announcement);
    leave(storeRecording_, std::move(stored));
}

void SettingsViewModel::applyRecording(const core::RecordingSettings& settings) {
    if (settings == recording_) {
        return;
    }
    recording_ = settings;
    emit recordingChanged();
}

void SettingsViewModel::setRecordingPolicy(int policy) {
    core::RecordingSettings wanted = recording_;
    wanted.policy = static_cast<core::RecordingPolicy>(policy);
    chooseRecording(wanted);
}

void SettingsViewModel::setRecordingConsent(int consent) {
    core::RecordingSettings wanted = recording_;
    wanted.consent = static_cast<core::ConsentPosture>(consent);
    chooseRecording(wanted);
}

void SettingsViewModel::setRecordingAnnouncement(const QString& path) {
    const std::string file = path.trimmed().toStdString();
    // The other party must hear the notice: only a file the phone can play is taken.
    const RingProblem problem = file.empty() ? RingProblem::Playable
                                             : static_cast<RingProblem>(std::clamp(
                                                   static_cast<int>(core::inspectRingtoneFile(core::fromUtf8(file))), 0, 6));
    if (problem != announcementProblem_) {
        announcementProblem_ = problem;
        emit recordingChanged();
    }
    if (problem != RingProblem::Playable) {
        core::Logger::instance().log(core::LogLevel::info, "ui", "refused an announcement file: " + file);
        return;
    }
    core::RecordingSettings wanted = recording_;
    wanted.announcement = path.toStdString();
    chooseRecording(wanted);
}

void SettingsViewModel::setRecordingToneInterval(int seconds) {
    core::RecordingSettings wanted = recording_;
    wanted.toneIntervalSeconds = held(seconds, kLeastToneSeconds, kMostToneSeconds);
    chooseRecording(wanted);
}

void SettingsViewModel::setRecordingKeepStems(bool keeping) {
    core::RecordingSettings wanted = recording_;
    wanted.keepStems = keeping;
    chooseRecording(wanted);
}

void SettingsViewModel::setRecordingKeepNotices(bool keeping) {
    core::RecordingSettings wanted = recording_;
    wanted.keepNotices = keeping;
    chooseRecording(wanted);
}

void SettingsViewModel::setRecordingMaxAgeDays(int days) {
    core::RecordingSettings wanted = recording_;
    wanted.maxAgeDays = held(days, 0, kMostKeptDays);
    chooseRecording(wanted);
}

void SettingsViewModel::setRecordingMaxSize(int megabytes) {
    core::RecordingSettings wanted = recording_;
    wanted.maxSizeMegabytes = held(megabytes, 0, kMostLibraryMegabytes);
    chooseRecording(wanted);
}

void SettingsViewModel::setRecordingStemDays(int days) {
    core::RecordingSettings wanted = recording_;
    wanted.dropStemsAfterDays = held(days, 0, kMostKeptDays);
    chooseRecording(wanted);
}

void SettingsViewModel::setRecordingFreeSpaceFloor(int megabytes) {
    core::RecordingSettings wanted = recording_;
    wanted.freeSpaceFloorMegabytes = held(megabytes, kLeastFloorMegabytes, kMostFloorMegabytes);
    chooseRecording(wanted);
}

bool SettingsViewModel::recordsAccount(const QString& accountId) const {
    return std::find(recording_.accounts.begin(), recording_.accounts.end(), accountId.toStdString()) !=
           recording_.accounts.end();
}

void SettingsViewModel::setRecordsAccount(const QString& accountId, bool records) {
    core::RecordingSettings wanted = recording_;
    if (putName(wanted.accounts, accountId.toStdString(), records)) {
        chooseRecording(wanted);
    }
}

void SettingsViewModel::chooseAnnouncementFile(const QUrl& url) {
    // Only a file on this computer: an address elsewhere could not be inspected or played.
    if (!url.isLocalFile()) {
        return;
    }
    const QString path = url.toLocalFile();
    if (!path.isEmpty()) {
        setRecordingAnnouncement(path);
    }
}

void SettingsViewModel::useTheShippedChime() {
    if (recording_.announcement.empty()) {
        return;
    }
    core::RecordingSettings wanted = recording_;
    wanted.announcement.clear();
    if (announcementProblem_ != RingProblem::Playable) {
        announcementProblem_ = RingProblem::Playable;
    }
    chooseRecording(wanted);
}

}  // namespace tovalin::ui
