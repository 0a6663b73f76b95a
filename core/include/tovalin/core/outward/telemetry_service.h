#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/outward/feedback.h"
#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/outward/telemetry_store.h"
#include "tovalin/core/outward/usage_report.h"
#include "tovalin/core/settings/outward_settings.h"

namespace tovalin::core {

// Paces the worker's looks at the schedule. The service's own waits a minute of the steady clock
// between looks; a test hands one that moves only when told.
class ICheckPacer {
public:
    virtual ~ICheckPacer() = default;
    // Blocks until the next look is due; false once `end` was called.
    virtual bool nextCheck() = 0;
    // Ends the wait in progress and every later one.
    virtual void end() = 0;
};

std::unique_ptr<ICheckPacer> minutePacer();

// Sends usage reports on a thread of its own, about once a day and only once the user has answered
// the reporting notice and not chosen off, retrying failures on a fixed ladder; sends a report by
// hand and feedback messages on the caller's thread. Every member is safe from any thread.
class TelemetryService {
public:
    using Facts = MachineFacts;
    using Clock = std::function<WallTime()>;

    // Waits after 1, 2 and 3 failures in a row, in minutes; after more, one day.
    static constexpr std::array<std::int64_t, 3> kRetries = {15, 60, 240};

    // The store and the client are borrowed and must outlive the service; the clock must be set.
    // Without a pacer the worker looks once a minute.
    TelemetryService(TelemetryStore& store, IHttpClient& client, Clock clock, std::unique_ptr<ICheckPacer> pacer = {});
    ~TelemetryService();

    TelemetryService(const TelemetryService&) = delete;
    TelemetryService& operator=(const TelemetryService&) = delete;

    void start();
    // Abandons a scheduled send in progress at its next look at the cancellation and waits for the worker.
    void stop();

    void setFacts(Facts facts);
    // Keeps letters, digits, "_" and "-", at most 8 of them.
    void setLanguage(std::string_view language);
    // A negative value becomes -1, "not told".
    void setOverviewDone(std::int32_t done);
    // A text that names no layout stores the empty layout.
    void setLayout(std::string_view layout);
    // Two capital letters, or the empty country.
    void setCountry(std::string_view country);
    // Leaving the extended mode forgets the store's counters and server kinds.
    void setMode(TelemetryMode mode);
    void setNoticeAnswered(bool answered);

    UsageReport reportNow() const;
    // One report to the first endpoint that takes it; true when one did. Sent whatever the mode or
    // the notice: the shell calls it only when the user asks to send a report now.
    bool send(const std::function<bool()>& cancelled);
    bool dueNow() const;
    std::string lastHost() const;

    // True when an endpoint accepted the message, whatever became of the attachments.
    bool sendFeedback(FeedbackReport report, std::vector<Attachment> attachments,
                      const std::function<bool()>& cancelled);

private:
    struct Taken {
        std::string endpoint;
        HttpResponse response;
    };

    void work();
    // Posts the JSON body to each endpoint in turn, 10 seconds each, until one answers 2xx; none when
    // none did or the cancellation came first.
    std::optional<Taken> postToFirstTaker(const std::string& country, const std::string& body,
                                          const std::function<bool()>& cancelled);
    void putTheFiles(const std::string& host, const std::string& answer, const std::vector<Attachment>& files,
                     const std::function<bool()>& cancelled);

    TelemetryStore& store_;
    IHttpClient& client_;
    Clock clock_;
    std::unique_ptr<ICheckPacer> pacer_;

    mutable std::mutex mutex_;
    std::thread thread_;
    bool stopping_ = false;
    Facts facts_;
    std::string language_;
    std::string country_;
    std::int32_t overviewDone_ = -1;
    std::string layout_;
    // Nobody chose anything yet: the least is shared, and nothing goes before the notice is answered.
    TelemetryMode mode_ = TelemetryMode::basic;
    bool noticeAnswered_ = false;
    WallTime lastTry_{};
    std::uint64_t failures_ = 0;
    bool tried_ = false;
    std::string lastHost_;
};

}  // namespace tovalin::core
