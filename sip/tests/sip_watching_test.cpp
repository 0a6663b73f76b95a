// Line watching against SIPp playing the notifier of the watched line on 127.0.0.1: dialog-info
// NOTIFYs full and partial, refused and challenged subscriptions, a notifier that ends the
// subscription, refresh before expiry, the unsubscribe, and bodies that must change nothing.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <map>
#include <netinet/in.h>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

#include "sip_peers.h"
#include "tovalin/core/telephony/busy_lamps.h"
#include "tovalin/core/telephony/sip_trace.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using core::LineState;
using testing::CapturedLog;
using testing::OutcomeRecorder;
using testing::Registrar;
using testing::Sipp;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new testing::RegistrarEnvironment);
Registrar* const registrar = &testing::RegistrarEnvironment::peer();

// Whether something holds the port on 127.0.0.1 for that kind of socket.
bool held(int type, std::uint16_t port) {
    const int fd = ::socket(AF_INET, type, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool taken = ::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 && errno == EADDRINUSE;
    ::close(fd);
    return taken;
}

core::AccountConfig alice() {
    core::AccountConfig config;
    config.id = "a1";
    config.username = "alice";
    config.domain = "127.0.0.1";
    config.port = registrar->port;
    config.expirySeconds = 120;
    return config;
}

struct Report {
    std::string key;
    std::optional<LineState> state;  // a line state, or else a failure with its code
    int code = 0;
};

class ReportRecorder : public core::ILineWatchBackend::Observer {
public:
    void onLineState(const std::string& key, LineState state) override { seen.push_back({key, state, 0}); }
    void onWatchFailed(const std::string& key, std::int32_t statusCode) override {
        seen.push_back({key, std::nullopt, statusCode});
    }

    // The states told for the key, each repeat of the one before left out.
    std::vector<LineState> states(const std::string& key) const {
        std::vector<LineState> told;
        for (const Report& report : seen) {
            if (report.key == key && report.state && (told.empty() || told.back() != *report.state)) {
                told.push_back(*report.state);
            }
        }
        return told;
    }
    std::vector<int> failures(const std::string& key) const {
        std::vector<int> codes;
        for (const Report& report : seen) {
            if (report.key == key && !report.state) {
                codes.push_back(report.code);
            }
        }
        return codes;
    }

    std::vector<Report> seen;
};

std::string dialogInfo(const std::string& state, const std::string& dialogs) {
    return "<dialog-info xmlns=\"urn:ietf:params:xml:ns:dialog-info\" version=\"0\" state=\"" + state +
           "\" entity=\"sip:200@127.0.0.1\">" + dialogs + "</dialog-info>";
}

std::string dialog(const std::string& id, const std::string& state) {
    return "<dialog id=\"" + id + "\" direction=\"recipient\"><state>" + state + "</state></dialog>";
}

class WatchingTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<CapturedLog>();
        core::Logger::instance().setSink(log);
        core::Logger::instance().setLevel(core::LogLevel::debug);
        SipOptions options;
        options.localAddress = "127.0.0.1";
        options.noSound = true;
        backend = std::make_unique<SipBackend>(loop, passwords, options);
        backend->setObserver(&outcomes);
        backend->setTraceSink(&trace);
        backend->setLineWatchObserver(&reports);
        passwords.set("alice@127.0.0.1", "alice-secret");
        ASSERT_EQ(backend->start(), std::nullopt);
        backend->requestRegistration(alice());
        ASSERT_TRUE(testing::runUntil(loop, [&] { return !outcomes.seen.empty(); }, 10s)) << registrar->log();
        ASSERT_TRUE(outcomes.seen.back().outcome.succeeded) << registrar->log();
    }

    void TearDown() override {
        EXPECT_EQ(testing::nonLoopbackAddresses(trace.messages()), std::vector<std::string>{});
        backend.reset();
        core::Logger::instance().setSink(nullptr);
    }

    // The notifier of the line "200" plays the scenario; the URI to watch it by, once it listens.
    std::string launch(Sipp& sipp, const std::string& scenario, const std::map<std::string, std::string>& fill,
                       bool overTcp = false) {
        if (overTcp) {
            sipp.extraArguments = {"-t", "t1"};
        }
        EXPECT_TRUE(sipp.launch(scenario, fill, 0));
        EXPECT_TRUE(testing::runUntil(loop, [&] { return held(overTcp ? SOCK_STREAM : SOCK_DGRAM, sipp.port); }, 5s))
            << sipp.output();
        const std::string uri = "sip:200@127.0.0.1:" + std::to_string(sipp.port);
        return overTcp ? uri + ";transport=tcp" : uri;
    }

    // Runs the loop until SIPp has played its scenario; true when it passed.
    bool played(Sipp& sipp) {
        testing::runUntil(loop, [&] { return sipp.finished(); }, 15s);
        const int status = sipp.wait(0ms);
        EXPECT_EQ(status, 0) << sipp.output();
        return status == 0;
    }

    // Runs every task posted to the loop so far.
    void settle() {
        bool reached = false;
        loop.post([&] { reached = true; });
        testing::runUntil(loop, [&] { return reached; }, 5s);
    }

    // Whether a NOTIFY from the notifier at `port` came in: the backend answers it in the same turn,
    // so what it sends that notifier afterwards arrives after the answer.
    bool notifiedFrom(std::uint16_t port) const {
        const std::string from = "\r\nFrom: <sip:200@127.0.0.1:" + std::to_string(port) + ">";
        for (const core::SipMessage& message : trace.messages()) {
            if (message.direction == core::SipDirection::in && message.text.starts_with("NOTIFY ") &&
                message.text.find(from) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // The SUBSCRIBEs the backend sent, in order, each retransmission left out.
    std::vector<std::string> subscribes() const {
        std::vector<std::string> sent;
        std::set<std::string> sequences;
        for (const core::SipMessage& message : trace.messages()) {
            if (message.direction == core::SipDirection::out && message.text.starts_with("SUBSCRIBE ")) {
                const std::size_t at = message.text.find("\r\nCSeq: ");
                if (sequences.insert(message.text.substr(at, message.text.find("\r\n", at + 2) - at)).second) {
                    sent.push_back(message.text);
                }
            }
        }
        return sent;
    }

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{1000, 10'000'000};
    OutcomeRecorder outcomes;
    ReportRecorder reports;
    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<SipBackend> backend;
};

TEST_F(WatchingTest, FullAndPartialNotificationsShowTheLineUntilTheWatchStops) {
    Sipp notifier;
    const std::string uri =
        launch(notifier, "watch_notifier.xml",
               testing::dialogNotifies({dialogInfo("full", dialog("a", "confirmed") + dialog("b", "early")),
                         dialogInfo("partial", dialog("a", "terminated")),
                         dialogInfo("partial", dialog("b", "confirmed")),
                         dialogInfo("partial", dialog("b", "terminated")),
                         dialogInfo("full", dialog("c", "proceeding")), dialogInfo("full", "")}));
    backend->watchLine("button-1", "a1", uri);
    ASSERT_TRUE(testing::runUntil(loop, [&] { return reports.seen.size() == 6; }, 10s)) << notifier.output();
    EXPECT_EQ(reports.states("button-1"),
              (std::vector<LineState>{LineState::busy, LineState::ringing, LineState::busy, LineState::idle,
                                      LineState::ringing, LineState::idle}));
    backend->stopWatching("button-1");
    ASSERT_TRUE(played(notifier));
    settle();
    EXPECT_EQ(reports.failures("button-1"), std::vector<int>{}) << "ending a watch here reports nothing";

    const std::vector<std::string> sent = subscribes();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find("Event: dialog\r\n"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("Accept: application/dialog-info+xml\r\n"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("Expires: 600\r\n"), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find("Expires: 0\r\n"), std::string::npos) << sent[1];
    EXPECT_TRUE(log->contains(core::LogLevel::info, "watching " + uri + " on account a1"));
    EXPECT_TRUE(log->contains(core::LogLevel::debug,
                              "watched line button-1: the whole of its dialogs, 2 named, 2 on it now \u2014 busy"));
    EXPECT_TRUE(log->contains(core::LogLevel::debug,
                              "watched line button-1: a change to its dialogs, 1 named, 1 on it now \u2014 ringing"));
}

TEST_F(WatchingTest, HostileAndMalformedBodiesChangeNothing) {
    std::string deep;
    for (int level = 0; level < 1000; ++level) {
        deep = "<n>" + deep + "</n>";
    }
    std::string many;
    for (int id = 0; id < 150; ++id) {
        many += dialog("d" + std::to_string(id), "terminated");
    }
    // A line over TCP: the largest body would not fit the stack's UDP datagrams.
    core::AccountConfig overTcp = alice();
    overTcp.id = "t1";
    overTcp.transport = core::SipTransport::tcp;
    backend->requestRegistration(overTcp);
    ASSERT_TRUE(testing::runUntil(loop, [&] { return outcomes.seen.size() == 2; }, 10s)) << registrar->log();
    ASSERT_TRUE(outcomes.seen.back().outcome.succeeded) << registrar->log();
    Sipp notifier;
    const std::string uri = launch(
        notifier, "watch_notifier.xml",
        testing::dialogNotifies({dialogInfo("full", dialog("a", "confirmed")),
                  "<dialog-info state=\"full\"></dialog-inf>",
                  "<?xml version=\"1.0\"?><!DOCTYPE dialog-info SYSTEM \"file:///etc/passwd\">"
                  "<dialog-info state=\"full\">&amp;</dialog-info>",
                  dialogInfo("partial", "<dialog id=\"deep\">" + deep + "</dialog>"),
                  dialogInfo("full", many),
                  dialogInfo("full", dialog("last", "early"))}),
        true);
    backend->watchLine("button-2", "t1", uri);
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return reports.states("button-2").size() == 2 || !reports.failures("button-2").empty(); }, 10s))
        << notifier.output();
    EXPECT_EQ(reports.states("button-2"), (std::vector<LineState>{LineState::busy, LineState::ringing}))
        << "only the first and the last body may move the lamp";
    backend->stopWatching("button-2");
    ASSERT_TRUE(played(notifier));
    EXPECT_EQ(reports.failures("button-2"), std::vector<int>{});
}

TEST_F(WatchingTest, ARefusedSubscriptionIsReportedWithItsCode) {
    for (const auto& [code, reason] : std::vector<std::pair<int, std::string>>{{403, "Forbidden"},
                                                                                 {404, "Not Found"}}) {
        Sipp notifier;
        const std::string key = "button-" + std::to_string(code);
        backend->watchLine(key, "a1",
                           launch(notifier, "watch_refused.xml",
                                  {{"CODE", std::to_string(code)}, {"REASON", reason}}));
        ASSERT_TRUE(played(notifier));
        ASSERT_TRUE(testing::runUntil(loop, [&] { return !reports.failures(key).empty(); }, 5s));
        EXPECT_EQ(reports.failures(key), std::vector<int>{code});
        EXPECT_EQ(reports.states(key), std::vector<LineState>{});
        // The subscription is over already: stopping it sends nothing more.
        backend->stopWatching(key);
    }
    settle();
    EXPECT_EQ(subscribes().size(), 2u);
}

TEST_F(WatchingTest, ANotifierThatEndsTheSubscriptionReportsAFailureWithoutACode) {
    Sipp notifier;
    backend->watchLine("button-3", "a1", launch(notifier, "watch_ended.xml", {}));
    ASSERT_TRUE(played(notifier));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !reports.failures("button-3").empty(); }, 5s));
    EXPECT_EQ(reports.states("button-3"), std::vector<LineState>{LineState::busy});
    EXPECT_EQ(reports.failures("button-3"), std::vector<int>{0});
}

TEST_F(WatchingTest, AChallengeIsAnsweredWithTheLinesCredentials) {
    Sipp notifier;
    backend->watchLine("button-4", "a1", launch(notifier, "watch_challenge.xml", {}));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return !reports.states("button-4").empty() || !reports.failures("button-4").empty(); }, 10s))
        << notifier.output();
    EXPECT_EQ(reports.states("button-4"), std::vector<LineState>{LineState::busy});
    EXPECT_EQ(reports.failures("button-4"), std::vector<int>{});
    backend->stopWatching("button-4");
    ASSERT_TRUE(played(notifier));
}

TEST_F(WatchingTest, TheSubscriptionIsRefreshedBeforeItRunsOut) {
    Sipp notifier;
    backend->watchLine("button-5", "a1", launch(notifier, "watch_refresh.xml", {}));
    // The notifier grants 2 s; the refresh must come well within them.
    ASSERT_TRUE(testing::runUntil(loop, [&] { return subscribes().size() == 2; }, 4s)) << notifier.output();
    backend->stopWatching("button-5");
    ASSERT_TRUE(played(notifier));
    EXPECT_EQ(reports.states("button-5"), std::vector<LineState>{LineState::ringing});
    EXPECT_EQ(reports.failures("button-5"), std::vector<int>{});
    EXPECT_EQ(subscribes().size(), 3u);
}

TEST_F(WatchingTest, WatchingAKeyAgainEndsItsFirstSubscription) {
    Sipp first;
    Sipp second;
    const std::map<std::string, std::string> busy = testing::dialogNotifies({dialogInfo("full", dialog("a", "confirmed"))});
    backend->watchLine("button-6", "a1", launch(first, "watch_notifier.xml", busy));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !reports.states("button-6").empty(); }, 10s)) << first.output();
    backend->watchLine("button-6", "a1", launch(second, "watch_notifier.xml", busy));
    ASSERT_TRUE(played(first));
    // Ended only once its NOTIFY is in, as the notifier's scenario expects the unsubscribe after it.
    ASSERT_TRUE(testing::runUntil(loop, [&] { return notifiedFrom(second.port); }, 10s)) << second.output();
    backend->stopWatching("button-6");
    ASSERT_TRUE(played(second));
    EXPECT_EQ(reports.failures("button-6"), std::vector<int>{});
}

TEST_F(WatchingTest, StoppingTheStackEndsEveryWatch) {
    Sipp first;
    Sipp second;
    backend->watchLine("button-10", "a1", launch(first, "watch_stopped.xml", {}));
    backend->watchLine("button-11", "a1", launch(second, "watch_stopped.xml", {}));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return !reports.states("button-10").empty() && !reports.states("button-11").empty(); }, 10s))
        << first.output() << second.output();
    backend->stop();
    EXPECT_TRUE(played(first));
    EXPECT_TRUE(played(second));
}

TEST_F(WatchingTest, AnUnknownAccountIsReportedWithoutACode) {
    backend->watchLine("button-7", "nobody", "sip:200@127.0.0.1");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !reports.failures("button-7").empty(); }, 5s));
    EXPECT_EQ(reports.failures("button-7"), std::vector<int>{0});
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "cannot watch sip:200@127.0.0.1: no account nobody"));
    EXPECT_EQ(subscribes().size(), 0u);
}

// What the one reader of addresses refuses is never subscribed to, though the stack would have sent
// it on: each of these would reach the listening notifier (a port past 65535 wraps round to its own).
TEST_F(WatchingTest, AnAddressTheReaderRefusesIsNotSubscribedTo) {
    Sipp notifier;
    const std::string uri = launch(notifier, "watch_notifier.xml", testing::dialogNotifies({dialogInfo("full", "")}));
    const std::string port = std::to_string(notifier.port);
    const std::vector<std::string> refused{
        "sip:200:secret@127.0.0.1:" + port,
        "sip:200@127.0.0.1:" + port + ";maddr=127.0.0.1",
        "sip:200@127.0.0.1:" + std::to_string(65536 + notifier.port),
        "<" + uri + ">, <sip:201@127.0.0.1:" + port + ">",
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        const std::string key = "button-" + std::to_string(20 + i);
        backend->watchLine(key, "a1", refused[i]);
        ASSERT_TRUE(testing::runUntil(loop, [&] { return !reports.failures(key).empty(); }, 5s)) << refused[i];
        EXPECT_EQ(reports.failures(key), std::vector<int>{0}) << refused[i];
    }
    EXPECT_EQ(subscribes().size(), 0u);
    std::size_t told = 0;
    for (const CapturedLog::Line& line : log->lines()) {
        told += line.level == core::LogLevel::warning && line.message.starts_with("cannot watch ") ? 1 : 0;
    }
    EXPECT_EQ(told, refused.size());

    // The address as the reader reads it is watched.
    backend->watchLine("button-30", "a1", uri);
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !reports.states("button-30").empty(); }, 10s))
        << notifier.output();
    ASSERT_EQ(subscribes().size(), 1u);
    EXPECT_TRUE(subscribes().front().starts_with("SUBSCRIBE " + uri + " SIP/2.0\r\n")) << subscribes().front();
    backend->stopWatching("button-30");
    EXPECT_TRUE(played(notifier));
}

TEST_F(WatchingTest, NothingIsWatchedWhileTheStackIsDown) {
    backend->stop();
    backend->watchLine("button-9", "a1", "sip:200@127.0.0.1");
    backend->stopWatching("button-9");
    settle();
    EXPECT_TRUE(reports.seen.empty());
    EXPECT_EQ(subscribes().size(), 0u);
}

}  // namespace
}  // namespace tovalin::sip
