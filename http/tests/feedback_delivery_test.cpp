// Feedback messages and their attachments through the real client to telemetry endpoints over TLS
// on 127.0.0.1, named by TOVALIN_TELEMETRY_HOSTS.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/environment_variable.h"
#include "support/telemetry_receiver.h"
#include "support/trusted_fixture.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/core/outward/feedback.h"
#include "tovalin/core/outward/telemetry_service.h"
#include "tovalin/http/httplib_http_client.h"

namespace tovalin::http {
namespace {

namespace fs = std::filesystem;
using core::Attachment;
using core::FeedbackReport;
using core::TelemetryService;
using testing::TelemetryReceiver;

class FeedbackDeliveryTest : public testing::TrustedFixture {
protected:
    void SetUp() override {
        receiver_ = std::make_unique<TelemetryReceiver>(authority());
        ASSERT_TRUE(receiver_->started());
        hosts_.set(receiver_->endpoint().c_str());
        receiver_->status = 200;  // a 204 would carry no route
        telemetry_.setFacts({"linux", "12", "x86_64", "en_GB", "GB", "Europe/London"});
        telemetry_.setLanguage("en");
    }

    static FeedbackReport form() {
        FeedbackReport report;
        report.subject = "Echo on calls";
        report.message = "I hear myself.";
        report.name = "Ada";
        report.email = "ada@example.org";
        return report;
    }

    std::vector<std::string> putPaths() const {
        std::vector<std::string> paths;
        for (const auto& received : receiver_->received()) {
            if (received.method == "PUT") {
                paths.push_back(received.path);
            }
        }
        return paths;
    }

    std::vector<std::string> telemetryLines(core::LogLevel level) const { return messagesOf("telemetry", level); }

    core::testing::ScopedVariable hosts_{"TOVALIN_TELEMETRY_HOSTS", ""};
    core::TelemetryStore store_{folder_.path() / "telemetry.json"};
    HttplibHttpClient client_;
    TelemetryService telemetry_{store_, client_, [] { return core::WallTime{std::chrono::seconds(1'797'415'200)}; }};
    std::unique_ptr<TelemetryReceiver> receiver_;
};

TEST_F(FeedbackDeliveryTest, TheMessageAndItsAgreedFilesReachTheAcceptingEndpoint) {
    const fs::path state = folder_.path() / "state";
    fs::create_directories(state);
    core::testing::writeFile(state / "tovalin.log", "registered with password=hunter2\n");
    core::testing::writeFile(state / "crash-1797415000.txt", "reason: SIGSEGV at /home/ada/src/app/main.cpp:40\n");
    core::testing::writeFile(state / "crash-1797415000.dmp", std::string("MDMP\0token=abc123;", 18));
    auto files = core::attachmentsFor(state / "tovalin.log", state, true);
    ASSERT_EQ(files.size(), 3u);

    TelemetryReceiver refusing(authority());
    ASSERT_TRUE(refusing.started());
    refusing.status = 503;
    hosts_.set((refusing.endpoint() + " " + receiver_->endpoint()).c_str());
    receiver_->answerWith(R"({"url":"/upload/7","auth":"t\nx","expires":3600})");

    ASSERT_TRUE(telemetry_.sendFeedback(form(), files, {}));
    EXPECT_EQ(refusing.count(), 1u);
    const auto received = receiver_->received();
    ASSERT_EQ(received.size(), 4u);

    const auto message = nlohmann::json::parse(received[0].body, nullptr, false);
    EXPECT_EQ(received[0].contentType, "application/json");
    EXPECT_EQ(message["method"], "feedback");
    EXPECT_EQ(message["subject"], "Echo on calls");
    EXPECT_EQ(message["message"], "I hear myself.");
    EXPECT_EQ(message["name"], "Ada");
    EXPECT_EQ(message["email"], "ada@example.org");
    EXPECT_EQ(message["product"], "tovalin");
    EXPECT_EQ(message["version"], std::string(core::versionString()) + "-linux");
    EXPECT_EQ(message["language"], "en");
    EXPECT_EQ(message["instance_id"], store_.instanceId());
    EXPECT_EQ(message["os"]["timezone"], "Europe/London");
    EXPECT_TRUE(core::isUuid(message["unique_id"].get<std::string>()));

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/upload/7/tovalin.log", "registered with password=<redacted>\n"},
        {"/upload/7/crash-1797415000.txt", "reason: SIGSEGV at main.cpp:40\n"},
        {"/upload/7/crash-1797415000.dmp", std::string("MDMP\0token=<redacted>;", 22)},
    };
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const auto& put = received[index + 1];
        EXPECT_EQ(put.method, "PUT");
        EXPECT_EQ(put.path, expected[index].first);
        EXPECT_EQ(put.body, expected[index].second);
        EXPECT_EQ(put.contentType, "application/octet-stream");
        EXPECT_EQ(put.authorization, "t x") << "a line break cannot split the header";
    }
    EXPECT_EQ(telemetryLines(core::LogLevel::info), std::vector<std::string>{"a message was delivered"});
    EXPECT_TRUE(telemetryLines(core::LogLevel::warning).empty());
}

TEST_F(FeedbackDeliveryTest, ARefusedFileDoesNotStopTheOthers) {
    receiver_->answerWith(R"({"url":"/upload/9","auth":"k"})");
    receiver_->refuseFile("first.txt");
    ASSERT_TRUE(telemetry_.sendFeedback(form(), {{"first.txt", "1"}, {"second.txt", "2"}}, {}));
    EXPECT_EQ(putPaths(), (std::vector<std::string>{"/upload/9/first.txt", "/upload/9/second.txt"}));
    EXPECT_EQ(telemetryLines(core::LogLevel::warning),
              std::vector<std::string>{"a file could not be sent with the message"});
}

TEST_F(FeedbackDeliveryTest, AnAnswerWithoutAUsableRouteTakesTheMessageButNoFiles) {
    for (const std::string answer : {R"({"url":"https://other/up","auth":"t"})", R"({"url":"/upload/7","auth":""})",
                                     "not json"}) {
        receiver_->answerWith(answer);
        EXPECT_TRUE(telemetry_.sendFeedback(form(), {{"tovalin.log", "x"}}, {})) << answer;
    }
    EXPECT_TRUE(putPaths().empty());
    std::size_t routeless = 0;
    for (const auto& message : telemetryLines(core::LogLevel::debug)) {
        routeless += message == "the message was taken and no route for its files came back";
    }
    EXPECT_EQ(routeless, 3u);
}

TEST_F(FeedbackDeliveryTest, WithoutAttachmentsNoRouteIsReadAndNothingIsPut) {
    receiver_->answerWith(R"({"url":"/upload/7","auth":"t"})");
    ASSERT_TRUE(telemetry_.sendFeedback(form(), {}, {}));
    EXPECT_EQ(receiver_->count(), 1u);
    EXPECT_TRUE(telemetryLines(core::LogLevel::debug).empty());
}

TEST_F(FeedbackDeliveryTest, NoHostTakingTheMessageIsAFailureTheUserIsTold) {
    receiver_->status = 500;
    EXPECT_FALSE(telemetry_.sendFeedback(form(), {{"tovalin.log", "x"}}, {}));
    hosts_.set("");
    EXPECT_FALSE(telemetry_.sendFeedback(form(), {}, {}));
    EXPECT_EQ(telemetryLines(core::LogLevel::warning),
              (std::vector<std::string>{"no host took the message", "no host took the message"}));
    EXPECT_TRUE(putPaths().empty());
}

TEST_F(FeedbackDeliveryTest, CancelledBeforeAnyEndpointSendsNothingAndSaysNothing) {
    EXPECT_FALSE(telemetry_.sendFeedback(form(), {}, [] { return true; }));
    EXPECT_EQ(receiver_->count(), 0u);
    EXPECT_TRUE(telemetryLines(core::LogLevel::warning).empty());
}

}  // namespace
}  // namespace tovalin::http
