#include "tovalin/core/outward/telemetry_service.h"

#include <chrono>
#include <utility>

#include "foundation/ascii_text.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/core/settings/settings_groups_appearance.h"

namespace tovalin::core {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t postTimeoutSeconds = 10;
constexpr std::size_t languageLimit = 8;
constexpr auto oneDay = std::chrono::duration_cast<std::chrono::microseconds>(24h);

class MinutePacer final : public ICheckPacer {
public:
    bool nextCheck() override {
        std::unique_lock lock(mutex_);
        // Early wake-ups go back to waiting until the minute is over.
        wakeUp_.wait_for(lock, 1min, [this] { return ended_; });
        return !ended_;
    }

    void end() override {
        {
            std::lock_guard lock(mutex_);
            ended_ = true;
        }
        wakeUp_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    bool ended_ = false;
};

bool isAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

}  // namespace

std::unique_ptr<ICheckPacer> minutePacer() {
    return std::make_unique<MinutePacer>();
}

TelemetryService::TelemetryService(TelemetryStore& store, IHttpClient& client, Clock clock,
                                   std::unique_ptr<ICheckPacer> pacer)
    : store_(store), client_(client), clock_(std::move(clock)), pacer_(pacer ? std::move(pacer) : minutePacer()) {}

TelemetryService::~TelemetryService() {
    stop();
}

void TelemetryService::start() {
    std::lock_guard lock(mutex_);
    if (thread_.joinable() || stopping_) {
        return;
    }
    if (telemetryHosts(country_).empty()) {
        Logger::instance().log(LogLevel::debug, "telemetry", "no telemetry host: nothing can be sent");
    }
    thread_ = std::thread([this] { work(); });
}

void TelemetryService::stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        stopping_ = true;
    }
    pacer_->end();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TelemetryService::setFacts(Facts facts) {
    std::lock_guard lock(mutex_);
    facts_ = std::move(facts);
}

void TelemetryService::setLanguage(std::string_view language) {
    std::string kept;
    for (const char c : language) {
        if (kept.size() == languageLimit) {
            break;
        }
        if (ascii::isLetter(c) || ascii::isDigit(c) || c == '_' || c == '-') {
            kept += c;
        }
    }
    std::lock_guard lock(mutex_);
    language_ = std::move(kept);
}

void TelemetryService::setOverviewDone(std::int32_t done) {
    std::lock_guard lock(mutex_);
    overviewDone_ = done < 0 ? -1 : done;
}

void TelemetryService::setLayout(std::string_view layout) {
    std::lock_guard lock(mutex_);
    layout_ = parseLayout(layout) ? std::string(layout) : std::string();
}

void TelemetryService::setCountry(std::string_view country) {
    const bool twoCapitals = country.size() == 2 && isAsciiUpper(country[0]) && isAsciiUpper(country[1]);
    std::lock_guard lock(mutex_);
    country_ = twoCapitals ? std::string(country) : std::string();
}

void TelemetryService::setMode(TelemetryMode mode) {
    std::lock_guard lock(mutex_);
    if (mode == mode_) {
        return;
    }
    if (mode_ == TelemetryMode::extended) {
        store_.forgetCounters();
    }
    mode_ = mode;
}

void TelemetryService::setNoticeAnswered(bool answered) {
    std::lock_guard lock(mutex_);
    noticeAnswered_ = answered;
}

UsageReport TelemetryService::reportNow() const {
    std::lock_guard lock(mutex_);
    const TelemetryState state = store_.state();
    UsageReport report;
    report.uniqueId = makeUuid();
    report.product = "tovalin";
    report.version = std::string(versionString()) + "-" + std::string(platformName());
    report.language = language_;
    report.instanceId = state.instanceId;
    report.os = facts_;
    report.extended = mode_ == TelemetryMode::extended;
    if (report.extended) {
        report.counters = state.counters;
        report.sipServers = state.sipServers;
        report.summary = overviewDone_;
        report.layout = layout_;
    }
    return report;
}

bool TelemetryService::send(const std::function<bool()>& cancelled) {
    const UsageReport report = reportNow();
    const std::string body = asJson(report);
    std::string country;
    {
        std::lock_guard lock(mutex_);
        country = country_;
        lastTry_ = clock_();
        tried_ = true;
    }
    const auto taken = postToFirstTaker(country, body, cancelled);
    if (!taken) {
        // A send given up, even on the last endpoint, is no failure of the endpoints.
        if (cancelled && cancelled()) {
            return false;
        }
        {
            std::lock_guard lock(mutex_);
            ++failures_;
        }
        Logger::instance().log(LogLevel::debug, "telemetry", "no telemetry host took the report");
        return false;
    }
    store_.accepted(report.counters, clock_());
    const std::string host = hostOf(taken->endpoint);
    {
        std::lock_guard lock(mutex_);
        failures_ = 0;
        lastHost_ = host;
    }
    Logger::instance().log(LogLevel::debug, "telemetry", "a usage report was accepted", {{"host", host}});
    return true;
}

bool TelemetryService::dueNow() const {
    std::lock_guard lock(mutex_);
    if (!noticeAnswered_ || mode_ == TelemetryMode::off || telemetryHosts(country_).empty()) {
        return false;
    }
    const WallTime now = clock_();
    if (failures_ >= 1 && failures_ <= kRetries.size()) {
        return now - lastTry_ >= std::chrono::minutes(kRetries[failures_ - 1]);
    }
    if (failures_ > kRetries.size()) {
        return now - lastTry_ >= oneDay;
    }
    if (tried_) {
        return now - store_.state().lastAccepted >= oneDay;
    }
    return true;
}

std::string TelemetryService::lastHost() const {
    std::lock_guard lock(mutex_);
    return lastHost_;
}

std::optional<TelemetryService::Taken> TelemetryService::postToFirstTaker(const std::string& country,
                                                                          const std::string& body,
                                                                          const std::function<bool()>& cancelled) {
    for (const std::string& endpoint : telemetryHosts(country)) {
        if (cancelled && cancelled()) {
            return std::nullopt;
        }
        HttpRequest request;
        request.verb = HttpVerb::post;
        request.url = endpoint;
        request.body = body;
        request.contentType = "application/json";
        request.timeoutSeconds = postTimeoutSeconds;
        HttpResponse response = client_.send(request, cancelled);
        if (response.status >= 200 && response.status <= 299) {
            return Taken{endpoint, std::move(response)};
        }
    }
    return std::nullopt;
}

void TelemetryService::work() {
    const auto stopAsked = [this] {
        std::lock_guard lock(mutex_);
        return stopping_;
    };
    while (pacer_->nextCheck() && !stopAsked()) {
        if (dueNow()) {
            send(stopAsked);
        }
    }
}

}  // namespace tovalin::core
