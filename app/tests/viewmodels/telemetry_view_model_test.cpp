// The telemetry view model as the shell binds it: over the real telemetry store and service with its
// own HTTPS client, sending reports and feedback to a telemetry endpoint on 127.0.0.1 over TLS (a test
// authority made at test time), named through TOVALIN_TELEMETRY_HOSTS.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <future>

#include <nlohmann/json.hpp>

#include "support/environment_variable.h"
#include "support/loopback.h"
#include "support/telemetry_receiver.h"
#include "support/trusted_fixture.h"
#include "telemetry_wiring.h"
#include "viewmodels/dashboard_view_model.h"

namespace tovalin::shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using http::testing::TelemetryReceiver;
using ui::TelemetryViewModel;

constexpr int kLimit = 30000;
// The upload token the receiver's endpoint carries; it may appear in no log line and no outcome.
constexpr std::string_view kToken = "0123456789abcdef0123456789abcdef";

class Telemetry : public http::testing::TrustedFixture {
protected:
    void SetUp() override {
        receiver = std::make_unique<TelemetryReceiver>(authority());
        ASSERT_TRUE(receiver->started());
        hosts.set(receiver->endpoint().c_str());
        state = folder_.path() / "state";
        fs::create_directories(state);
    }

    void TearDown() override {
        if (wiring) {
            wiring->stop();
        }
        model.reset();
        wiring.reset();
        receiver.reset();
        TrustedFixture::TearDown();
    }

    // The view model bound as the program binds it; the store hook only counts.
    void bind(std::string_view packageFormat = "source") {
        wiring = std::make_unique<TelemetryWiring>(state / "telemetry.json");
        wiring->describe("compact", "en");
        model = std::make_unique<TelemetryViewModel>(nullptr, packageFormat);
        wiring->bind(
            *model, [this](core::TelemetryMode mode) { stored.push_back(mode); }, state / "tovalin.log",
            state);
    }

    bool settles(const std::function<bool()>& done) { return QTest::qWaitFor(done, kLimit); }

    std::vector<TelemetryReceiver::Received> posts() const {
        std::vector<TelemetryReceiver::Received> found;
        for (auto& received : receiver->received()) {
            if (received.method == "POST") {
                found.push_back(received);
            }
        }
        return found;
    }

    void expectNoTokenInTheLog() const {
        for (const auto& line : log_.lines()) {
            EXPECT_EQ(line.message.find(kToken), std::string::npos) << line.message;
            for (const auto& [key, value] : line.attributes) {
                EXPECT_EQ(value.find(kToken), std::string::npos) << key << "=" << value;
            }
        }
    }

    core::testing::ScopedVariable hosts{"TOVALIN_TELEMETRY_HOSTS", ""};
    std::unique_ptr<TelemetryReceiver> receiver;
    fs::path state;
    std::vector<core::TelemetryMode> stored;
    std::unique_ptr<TelemetryWiring> wiring;
    std::unique_ptr<TelemetryViewModel> model;
};

TEST_F(Telemetry, AReportSentNowIsTakenByTheServerAndNamesItsHostWithoutTheToken) {
    bind();
    model->acceptNotice();
    QSignalSpy told(model.get(), &TelemetryViewModel::reportChanged);
    model->sendNow();
    EXPECT_TRUE(model->reporting());
    EXPECT_TRUE(model->reportOutcome().isEmpty());
    model->sendNow();  // ignored while the first is on its way

    ASSERT_TRUE(settles([this] { return !model->reporting(); }));
    EXPECT_EQ(told.count(), 2);
    EXPECT_EQ(model->reportOutcome(),
              QStringLiteral("Accepted by ") + QString::fromStdString(receiver->origin()));
    const auto sent = posts();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().path, "/api/token/v1/" + std::string(kToken));
    const auto report = nlohmann::json::parse(sent.front().body, nullptr, false);
    EXPECT_EQ(report["product"], "tovalin");
    EXPECT_EQ(report["language"], "en");
    EXPECT_EQ(report["instance_id"], wiring->store.instanceId());
    EXPECT_EQ(model->reportOutcome().indexOf(QString::fromStdString(std::string(kToken))), -1);
    expectNoTokenInTheLog();
}

TEST_F(Telemetry, ARefusingOrUnreachableServerEndsInAPlainMessage) {
    std::uint16_t closed = 0;
    {
        http::testing::TestServer gone(authority().good.certificate, authority().good.key);
        ASSERT_TRUE(gone.start());
        closed = gone.port();
    }
    const struct {
        const char* name;
        int status;
        std::string endpoint;
    } rows[] = {
        {"refused", 503, receiver->endpoint()},
        {"unreachable", 204,
         "https://localhost:" + std::to_string(closed) + "/api/token/v1/" + std::string(kToken)},
    };
    bind();
    model->acceptNotice();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        receiver->status = row.status;
        hosts.set(row.endpoint.c_str());
        model->sendNow();
        ASSERT_TRUE(model->reporting());
        ASSERT_TRUE(settles([this] { return !model->reporting(); }));
        EXPECT_EQ(model->reportOutcome(), QStringLiteral("No host took it."));
    }
    EXPECT_EQ(posts().size(), 1u) << "the refusing server was asked once";
    expectNoTokenInTheLog();
}

TEST_F(Telemetry, NothingGoesFromAPackagedBuildAndNothingBeforeTheNoticeIsAnswered) {
    bind("deb");
    EXPECT_FALSE(model->fromSource());
    model->acceptNotice();
    QSignalSpy packaged(model.get(), &TelemetryViewModel::reportChanged);
    model->sendNow();
    EXPECT_EQ(packaged.count(), 0);
    EXPECT_FALSE(model->reporting());

    // A fresh store: the notice is still to be read.
    wiring->stop();
    model.reset();
    wiring.reset();
    fs::remove(state / "telemetry.json");
    bind();
    ASSERT_TRUE(model->fromSource());
    ASSERT_TRUE(model->noticeWanted());
    QSignalSpy early(model.get(), &TelemetryViewModel::reportChanged);
    model->sendNow();
    EXPECT_EQ(early.count(), 1);
    EXPECT_FALSE(model->reporting());
    EXPECT_EQ(model->reportOutcome(), QStringLiteral("Not yet — the notice has not been answered."));
    // Nothing was on its way: one more event round cannot bring a request.
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver->count(), 0u);
}

TEST_F(Telemetry, FeedbackArrivesWithTheEndOfTheLogAndTheCrashReportButNeverTheDump) {
    core::testing::writeFile(state / "tovalin.log",
                             std::string(2 * 1024 * 1024, 'x') + "\nregistered with password=hunter2\n");
    core::testing::writeFile(state / "crash-1797415000.txt", std::string(3 * 1024, 'r'));
    core::testing::writeFile(state / "crash-1797415000.dmp", "MDMP memory of a call");
    receiver->status = 200;
    receiver->answerWith(R"({"url":"/upload/7","auth":"route-key"})");
    bind();
    core::testing::TemporaryFolder progress{"tovalin-deeds"};
    ui::DashboardViewModel deeds(std::make_unique<core::ProgressStore>(progress.path() / "progress.json"));
    noteTheDeliveredFeedback(*model, deeds);
    EXPECT_EQ(model->attachments(),
              QStringLiteral("The end of the log, about 512 kB, and the last crash report, 3 kB"));

    QSignalSpy told(model.get(), &TelemetryViewModel::feedbackChanged);
    model->sendFeedback(QStringLiteral("  Echo on calls "), QStringLiteral("\tI hear myself.\n"), QString(),
                        QStringLiteral(" ada@example.org "), true);
    EXPECT_TRUE(model->sending());
    EXPECT_FALSE(model->delivered());
    ASSERT_TRUE(settles([this] { return !model->sending(); }));
    EXPECT_EQ(told.count(), 2);
    EXPECT_TRUE(model->delivered());
    EXPECT_EQ(model->outcome(), QStringLiteral("Thank you — your message has been sent."));
    EXPECT_TRUE(deeds.wasDone(QStringLiteral("feedback.sent")));

    const auto received = receiver->received();
    ASSERT_EQ(received.size(), 3u);
    const auto message = nlohmann::json::parse(received[0].body, nullptr, false);
    EXPECT_EQ(message["method"], "feedback");
    EXPECT_EQ(message["subject"], "Echo on calls");
    EXPECT_EQ(message["message"], "I hear myself.");
    EXPECT_EQ(message["name"], "");
    EXPECT_EQ(message["email"], "ada@example.org");
    EXPECT_EQ(message["product"], "tovalin");
    EXPECT_EQ(received[1].path, "/upload/7/tovalin.log");
    EXPECT_EQ(received[1].body, "registered with password=<redacted>\n")
        << "the end, from its first whole line";
    EXPECT_EQ(received[2].path, "/upload/7/crash-1797415000.txt");
    for (const auto& put : received) {
        EXPECT_EQ(put.path.find(".dmp"), std::string::npos);
    }

    // Without the tick the message goes alone.
    model->sendFeedback(QStringLiteral("Again"), QStringLiteral("Still echoing."), QString(), QString(),
                        false);
    ASSERT_TRUE(settles([this] { return !model->sending(); }));
    EXPECT_TRUE(model->delivered());
    EXPECT_EQ(receiver->count(), 4u);
    EXPECT_EQ(receiver->received().back().method, "POST");
    expectNoTokenInTheLog();
}

TEST_F(Telemetry, FeedbackNobodyTakesSaysToTryAgainAndAnEmptyMessageGoesNowhere) {
    receiver->status = 500;
    bind();
    QSignalSpy told(model.get(), &TelemetryViewModel::feedbackChanged);
    model->sendFeedback(QStringLiteral("Subject"), QStringLiteral(" \n\t "), QString(), QString(), false);
    EXPECT_EQ(told.count(), 0);
    EXPECT_FALSE(model->sending());

    model->sendFeedback(QString(), QStringLiteral("It rings twice."), QString(), QString(), false);
    ASSERT_TRUE(settles([this] { return !model->sending(); }));
    EXPECT_FALSE(model->delivered());
    EXPECT_EQ(model->outcome(),
              QStringLiteral(
                  "The message could not be sent just now. Nothing was lost — try again in a little while."));
    EXPECT_EQ(receiver->count(), 1u);
}

TEST_F(Telemetry, SendsInFlightAreGivenUpAndJoinedWhenTheServiceStops) {
    // An endpoint that takes the requests in and holds them far longer than the test waits.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> held{0};
    http::testing::TestServer holding(authority().good.certificate, authority().good.key);
    holding.routes().Post(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++held;
        released.wait_for(120s);
        response.status = 200;
    });
    // Let go before the server goes, however the test ends.
    struct LetGo {
        std::promise<void>& release;
        ~LetGo() { release.set_value(); }
    } letGo{release};
    ASSERT_TRUE(holding.start());
    const std::string endpoint = holding.url("/api/token/v1/" + std::string(kToken), "localhost");
    hosts.set(endpoint.c_str());
    bind();
    model->acceptNotice();
    model->sendNow();
    model->sendFeedback(QStringLiteral("Hold"), QStringLiteral("On the way when the phone quits."), QString(),
                        QString(), false);
    model->sendFeedback(QStringLiteral("Twice"), QStringLiteral("Ignored while the first is on its way."),
                        QString(), QString(), false);
    ASSERT_TRUE(settles([&] { return held.load() == 2; }));

    const auto before = std::chrono::steady_clock::now();
    wiring->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 20s) << "the sends were given up, not waited out";
    EXPECT_EQ(held.load(), 2);
    // The outcomes were queued before the threads ended; the view model hears them on its thread.
    ASSERT_TRUE(settles([this] { return !model->reporting() && !model->sending(); }));
    EXPECT_EQ(model->reportOutcome(), QStringLiteral("No host took it."));
    EXPECT_FALSE(model->delivered());

    // Asked after the stop, nothing starts and the form is not left waiting.
    model->sendFeedback(QStringLiteral("Late"), QStringLiteral("After the stop."), QString(), QString(),
                        false);
    EXPECT_FALSE(model->sending());
    wiring.reset();
    model.reset();
    EXPECT_EQ(held.load(), 2);
}

TEST_F(Telemetry, TheOverviewCountIsLoggedOnceAndReachesTheReport) {
    bind();
    model->setOverviewDone(3);
    model->setOverviewDone(3);
    int logged = 0;
    for (const auto& line : log_.lines()) {
        if (line.message == "the summary counted its lamps") {
            ++logged;
            EXPECT_EQ(line.attributes.at("green"), "3");
        }
    }
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(wiring->service.reportNow().summary, -1) << "the basic report carries no count";
    model->chooseMode(QStringLiteral("extended"));
    EXPECT_EQ(wiring->service.reportNow().summary, 3);
    model->setOverviewDone(5);
    EXPECT_EQ(wiring->service.reportNow().summary, 5);
}

TEST_F(Telemetry, AChosenModeReachesTheServiceAndIsStoredWhileAnAppliedOneIsOnlyApplied) {
    bind();
    EXPECT_EQ(model->mode(), QStringLiteral("basic"));
    model->chooseMode(QStringLiteral("extended"));
    EXPECT_TRUE(wiring->service.reportNow().extended);
    model->applyMode(core::TelemetryMode::off);
    EXPECT_FALSE(wiring->service.reportNow().extended);
    model->chooseMode(QStringLiteral("no such mode"));
    EXPECT_EQ(model->mode(), QStringLiteral("basic"));
    EXPECT_EQ(stored,
              (std::vector<core::TelemetryMode>{core::TelemetryMode::extended, core::TelemetryMode::basic}));
}

// What "Attach the log" would send, read from the files as they are at the moment.
TEST_F(Telemetry, TheAttachmentSentenceSaysWhatTheTickWouldSend) {
    bind();
    EXPECT_EQ(model->attachments(), QString()) << "no log and no crash report";
    core::testing::writeFile(state / "crash-1.dmp", std::string(8 * 1024, 'd'));
    EXPECT_EQ(model->attachments(), QString()) << "a dump does not go with the message";
    core::testing::writeFile(state / "tovalin.log", std::string(2 * 1024 * 1024, 'x'));
    EXPECT_EQ(model->attachments(), QStringLiteral("The end of the log, about 512 kB"));
    core::testing::writeFile(state / "tovalin.log", std::string(10 * 1024, 'x'));
    EXPECT_EQ(model->attachments(), QStringLiteral("The end of the log, about 10 kB"));

    core::testing::writeFile(state / "crash-1.txt", std::string(40 * 1024, 'o'));
    core::testing::writeFile(state / "crash-2.txt", std::string(2 * 1024, 'n'));
    fs::last_write_time(state / "crash-1.txt", fs::file_time_type::clock::now() - 1h);
    fs::last_write_time(state / "crash-2.txt", fs::file_time_type::clock::now());
    EXPECT_EQ(model->attachments(),
              QStringLiteral("The end of the log, about 10 kB, and the last crash report, 2 kB"));
    fs::remove(state / "tovalin.log");
    EXPECT_EQ(model->attachments(),
              QStringLiteral("The end of the log, about 0 kB, and the last crash report, 2 kB"));
}

}  // namespace
}  // namespace tovalin::shell
