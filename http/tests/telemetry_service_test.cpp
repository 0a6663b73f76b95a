// The usage-report schedule and its sends through the real client to telemetry endpoints over TLS on
// 127.0.0.1, named by TOVALIN_TELEMETRY_HOSTS; time moves only when the test moves it.
#include "tovalin/core/outward/telemetry_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "support/environment_variable.h"
#include "support/loopback.h"
#include "support/telemetry_receiver.h"
#include "support/trusted_fixture.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/http/httplib_http_client.h"

namespace tovalin::http {
namespace {

using namespace std::chrono_literals;
using core::TelemetryMode;
using core::TelemetryService;
using core::WallTime;
using testing::TelemetryReceiver;

// Lets the worker take one look at the schedule each time the test asks.
class LookOnRequest final : public core::ICheckPacer {
public:
    bool nextCheck() override {
        std::unique_lock lock(mutex_);
        waiting_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return granted_ > 0 || ended_; });
        waiting_ = false;
        if (ended_) {
            return false;
        }
        --granted_;
        return true;
    }

    void end() override {
        std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }

    // One look; with `untilDone`, waits (bounded) until the worker has finished it.
    bool look(bool untilDone = true) {
        std::unique_lock lock(mutex_);
        ++granted_;
        changed_.notify_all();
        return !untilDone || changed_.wait_for(lock, 20s, [this] { return granted_ == 0 && waiting_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int granted_ = 0;
    bool waiting_ = false;
    bool ended_ = false;
};

class TelemetryServiceTest : public testing::TrustedFixture {
protected:
    void SetUp() override {
        receiver_ = std::make_unique<TelemetryReceiver>(authority());
        ASSERT_TRUE(receiver_->started());
        hosts_.set(receiver_->endpoint().c_str());
    }

    // A service over the fixture's store and client on the hand clock, paced by `pacer` when given.
    std::unique_ptr<TelemetryService> service(LookOnRequest** pacer = nullptr) {
        auto looks = std::make_unique<LookOnRequest>();
        if (pacer != nullptr) {
            *pacer = looks.get();
        }
        auto made = std::make_unique<TelemetryService>(store_, client_, [this] { return now(); }, std::move(looks));
        made->setFacts({"linux", "12", "x86_64", "de_DE", "DE", "Europe/Berlin"});
        made->setLanguage("de");
        return made;
    }

    WallTime now() {
        std::lock_guard lock(clockMutex_);
        return now_;
    }
    void advance(std::chrono::microseconds span) {
        std::lock_guard lock(clockMutex_);
        now_ += span;
    }

    nlohmann::json lastReport() const {
        const auto received = receiver_->received();
        return received.empty() ? nlohmann::json() : nlohmann::json::parse(received.back().body, nullptr, false);
    }

    std::size_t debugLines(const std::string& message) const {
        const auto lines = messagesOf("telemetry", core::LogLevel::debug);
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), message));
    }

    core::testing::ScopedVariable hosts_{"TOVALIN_TELEMETRY_HOSTS", ""};
    core::TelemetryStore store_{folder_.path() / "telemetry.json"};
    HttplibHttpClient client_;
    std::unique_ptr<TelemetryReceiver> receiver_;
    std::mutex clockMutex_;
    // 2026-12-16 10:00:00 UTC.
    WallTime now_{std::chrono::seconds(1'797'415'200)};
};

TEST_F(TelemetryServiceTest, FirstLookAfterStartSendsABasicReportAndTheNextADayAfterItWasAccepted) {
    store_.countCall();
    LookOnRequest* pacer = nullptr;
    auto telemetry = service(&pacer);
    telemetry->setNoticeAnswered(true);
    telemetry->start();
    ASSERT_TRUE(pacer->look());
    ASSERT_EQ(receiver_->count(), 1u);

    const auto sent = receiver_->received().front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.contentType, "application/json");
    const auto report = lastReport();
    std::vector<std::string> keys;
    for (const auto& [key, value] : report.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"ext", "instance_id", "language", "method", "os", "product",
                                              "unique_id", "version"}))
        << "nobody chose the extended mode, so no counts go";
    EXPECT_EQ(report["instance_id"], store_.instanceId());
    EXPECT_EQ(report["method"], "usage");
    EXPECT_EQ(report["product"], "tovalin");
    EXPECT_EQ(report["version"], std::string(core::versionString()) + "-linux");
    EXPECT_EQ(report["language"], "de");
    EXPECT_EQ(report["ext"], nlohmann::json::object());
    EXPECT_EQ(report["os"], nlohmann::json::parse(R"({"arch":"x86_64","country":"DE","family":"linux",)"
                                                  R"("locale":"de_DE","timezone":"Europe/Berlin","version":"12"})"));
    EXPECT_TRUE(core::isUuid(report["unique_id"].get<std::string>()));
    EXPECT_EQ(telemetry->lastHost(), receiver_->origin());
    EXPECT_EQ(store_.state().lastAccepted, now());
    EXPECT_EQ(store_.state().counters.calls, 1u) << "a basic report takes no counts off";

    advance(24h - 1s);
    ASSERT_TRUE(pacer->look());
    EXPECT_EQ(receiver_->count(), 1u);
    advance(1s);
    ASSERT_TRUE(pacer->look());
    EXPECT_EQ(receiver_->count(), 2u);
    EXPECT_NE(lastReport()["unique_id"], report["unique_id"]);
}

TEST_F(TelemetryServiceTest, ExtendedReportCarriesTheCountsAndTakesOffOnlyWhatWasReported) {
    store_.countCall();
    store_.countCall();
    store_.countCapture();
    store_.sawServer("asterisk/20.1");
    auto telemetry = service();
    telemetry->setMode(TelemetryMode::extended);
    telemetry->setOverviewDone(-7);
    telemetry->setLayout("bar");
    ASSERT_TRUE(telemetry->send({}));
    const auto report = lastReport();
    EXPECT_EQ(report["counters"], nlohmann::json::parse(R"({"calls":2,"captures":1})"));
    EXPECT_EQ(report["sipServers"], nlohmann::json::parse(R"(["asterisk/20.1"])"));
    EXPECT_EQ(report["settings"], nlohmann::json::parse(R"({"layout":"bar"})"));
    const auto state = store_.state();
    EXPECT_EQ(state.counters.calls, 0u);
    EXPECT_EQ(state.counters.captures, 0u);
    EXPECT_EQ(state.sipServers, std::vector<std::string>{"asterisk/20.1"});
    EXPECT_EQ(debugLines("a usage report was accepted"), 1u);
}

TEST_F(TelemetryServiceTest, NothingIsScheduledWhileTheNoticeIsUnansweredOrTheModeIsOff) {
    LookOnRequest* pacer = nullptr;
    auto telemetry = service(&pacer);
    telemetry->start();
    for (const auto mode : {TelemetryMode::basic, TelemetryMode::extended, TelemetryMode::off}) {
        telemetry->setMode(mode);
        ASSERT_TRUE(pacer->look());
        EXPECT_FALSE(telemetry->dueNow());
    }
    telemetry->setNoticeAnswered(true);
    ASSERT_TRUE(pacer->look());
    advance(48h);
    ASSERT_TRUE(pacer->look());
    EXPECT_EQ(receiver_->count(), 0u) << "the mode is off";

    // Sent by hand when the user asks, whatever the mode: without anything of the extended mode.
    store_.countCall();
    ASSERT_TRUE(telemetry->send({}));
    ASSERT_EQ(receiver_->count(), 1u);
    EXPECT_FALSE(lastReport().contains("counters"));
    EXPECT_FALSE(lastReport().contains("sipServers"));
    EXPECT_FALSE(lastReport().contains("settings"));

    telemetry->setMode(TelemetryMode::basic);
    advance(24h);
    ASSERT_TRUE(pacer->look());
    EXPECT_EQ(receiver_->count(), 2u);
}

TEST_F(TelemetryServiceTest, FailuresAreRetriedAfterFifteenSixtyAndTwoHundredFortyMinutesThenDaily) {
    receiver_->status = 500;
    auto telemetry = service();
    telemetry->setNoticeAnswered(true);
    EXPECT_TRUE(telemetry->dueNow()) << "nothing was sent since the start";
    const std::vector<std::chrono::microseconds> waits = {15min, 60min, 240min, 24h, 24h};
    for (const auto wait : waits) {
        EXPECT_FALSE(telemetry->send({}));
        advance(wait - 1s);
        EXPECT_FALSE(telemetry->dueNow()) << wait.count();
        advance(1s);
        EXPECT_TRUE(telemetry->dueNow()) << wait.count();
    }
    EXPECT_EQ(receiver_->count(), waits.size());
    EXPECT_EQ(debugLines("no telemetry host took the report"), waits.size());
    EXPECT_EQ(store_.state().lastAccepted, WallTime{});

    receiver_->status = 204;
    EXPECT_TRUE(telemetry->send({}));
    const WallTime accepted = now();
    EXPECT_EQ(store_.state().lastAccepted, accepted);
    advance(24h - 1s);
    EXPECT_FALSE(telemetry->dueNow());
    advance(1s);
    EXPECT_TRUE(telemetry->dueNow());

    // The next run of the program sends at its first look, whatever was accepted before.
    advance(-12h);
    EXPECT_FALSE(telemetry->dueNow());
    auto nextRun = service();
    nextRun->setNoticeAnswered(true);
    EXPECT_TRUE(nextRun->dueNow());
}

TEST_F(TelemetryServiceTest, TheNextEndpointIsTriedWhenOneRefuses) {
    TelemetryReceiver second(authority());
    ASSERT_TRUE(second.started());
    receiver_->status = 500;
    hosts_.set((receiver_->endpoint() + " " + second.endpoint()).c_str());
    auto telemetry = service();
    telemetry->setNoticeAnswered(true);
    ASSERT_TRUE(telemetry->send({}));
    EXPECT_EQ(receiver_->count(), 1u);
    EXPECT_EQ(second.count(), 1u);
    EXPECT_EQ(telemetry->lastHost(), second.origin());
    EXPECT_FALSE(telemetry->dueNow()) << "accepted now, and no failure counts";
}

TEST_F(TelemetryServiceTest, NoEndpointMeansNothingIsEverDue) {
    hosts_.set("");
    auto telemetry = service();
    telemetry->setNoticeAnswered(true);
    telemetry->start();
    EXPECT_EQ(debugLines("no telemetry host: nothing can be sent"), 1u);
    EXPECT_FALSE(telemetry->dueNow());
    EXPECT_FALSE(telemetry->send({}));
    EXPECT_EQ(receiver_->count(), 0u);
}

TEST_F(TelemetryServiceTest, StopWhileAReportWaitsOnASilentEndpointReturnsPromptlyWithoutAFailure) {
    testing::SilentListener silent;
    hosts_.set(("https://127.0.0.1:" + std::to_string(silent.port()) + "/api/token/v1/x").c_str());
    LookOnRequest* pacer = nullptr;
    auto telemetry = service(&pacer);
    telemetry->setNoticeAnswered(true);
    telemetry->start();
    ASSERT_TRUE(pacer->look(false));
    ASSERT_TRUE(silent.connectionWaiting(10s));
    const auto before = std::chrono::steady_clock::now();
    telemetry->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    EXPECT_EQ(debugLines("no telemetry host took the report"), 0u);
    EXPECT_TRUE(telemetry->dueNow()) << "a counted failure would hold the next try back 15 minutes";
}

TEST_F(TelemetryServiceTest, StopEndsTheMinutesWaitAtOnce) {
    TelemetryService telemetry(store_, client_, [this] { return now(); });
    telemetry.setNoticeAnswered(true);
    telemetry.start();
    const auto before = std::chrono::steady_clock::now();
    telemetry.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    // Starting after the stop does nothing: a worker made now would never be joined and end the program.
    telemetry.start();
}

TEST_F(TelemetryServiceTest, SettersKeepOnlyWhatTheyAccept) {
    auto telemetry = service();
    EXPECT_FALSE(telemetry->reportNow().extended) << "the service starts in the basic mode";
    telemetry->setMode(TelemetryMode::extended);
    const std::vector<std::pair<std::string, std::string>> languages = {
        {"pt-BR_extra", "pt-BR_ex"}, {"de.DE", "deDE"}, {"", ""}, {"\xc3\xa9n", "n"}};
    for (const auto& [given, kept] : languages) {
        telemetry->setLanguage(given);
        EXPECT_EQ(telemetry->reportNow().language, kept) << given;
    }
    for (const auto& [given, kept] : std::vector<std::pair<std::int32_t, std::int32_t>>{{-7, -1}, {0, 0}, {4, 4}}) {
        telemetry->setOverviewDone(given);
        EXPECT_EQ(telemetry->reportNow().summary, kept) << given;
    }
    for (const auto& [given, kept] : std::vector<std::pair<std::string, std::string>>{
             {"workspace-and-phone", "workspace-and-phone"}, {"Bar", ""}, {"no-window", "no-window"}, {"", ""}}) {
        telemetry->setLayout(given);
        EXPECT_EQ(telemetry->reportNow().layout, kept) << given;
    }
}

TEST_F(TelemetryServiceTest, LeavingTheExtendedModeForgetsTheCounts) {
    auto telemetry = service();
    auto count = [&] {
        store_.countCall();
        store_.sawServer("kamailio/5.6");
    };
    count();
    telemetry->setMode(TelemetryMode::extended);
    EXPECT_EQ(store_.state().counters.calls, 1u);
    telemetry->setMode(TelemetryMode::extended);
    EXPECT_EQ(store_.state().counters.calls, 1u);
    telemetry->setMode(TelemetryMode::basic);
    EXPECT_EQ(store_.state().counters.calls, 0u);
    EXPECT_TRUE(store_.state().sipServers.empty());
    count();
    telemetry->setMode(TelemetryMode::off);
    telemetry->setMode(TelemetryMode::extended);
    EXPECT_EQ(store_.state().counters.calls, 1u);
    telemetry->setMode(TelemetryMode::off);
    EXPECT_EQ(store_.state().counters.calls, 0u);
}

}  // namespace
}  // namespace tovalin::http
