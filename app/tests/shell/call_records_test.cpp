// Ended calls of the real telephone written to a real call log and sent as webhooks to a loopback
// receiver, with the secret from the real keyring in their header.
#include <httplib.h>

#include <mutex>

#include "call_records.h"
#include "settings_backbone.h"
#include "store_feed.h"
#include "support/loopback.h"
#include "tokens.h"
#include "tovalin/container/service_registry.h"
#include "tovalin/http/httplib_transport.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/storage/storage_host.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "viewmodels/history_view_model.h"

namespace tovalin::shell::testing {
namespace {

// What the receiver was sent: the event of each request and the header the secret travels in.
class WebhookReceiver {
public:
    WebhookReceiver() {
        server.routes().Post("/hook", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            bodies_.push_back(request.body);
            headers_.push_back(request.get_header_value("Authorization"));
            response.status = 200;
        });
        EXPECT_TRUE(server.start());
    }

    bool heard(const std::string& event) const {
        const std::lock_guard lock(mutex_);
        return std::any_of(bodies_.begin(), bodies_.end(),
                           [&](const std::string& body) { return body.find("\"" + event + "\"") != std::string::npos; });
    }
    std::vector<std::string> headers() const {
        const std::lock_guard lock(mutex_);
        return headers_;
    }

    http::testing::TestServer server;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::vector<std::string> headers_;
};

class CallRecordsOnTheTelephone : public SettingsBackbone {
protected:
    void prepare(core::StoredConfiguration& stored) override { stored.accounts.front().uuid = "uuid-of-work"; }

    void SetUp() override {
        SettingsBackbone::SetUp();
        std::promise<core::StoreStatus> opened;
        storage.start(dataFolder.path() / "records.db", [&opened](core::StoreStatus status) { opened.set_value(status); });
        ASSERT_EQ(opened.get_future().get(), core::StoreStatus::ok);
        storage.declareCollections(std::string(plugins::tovalin::collectionsOwner), plugins::tovalin::collectionsVersion,
                                   std::string(plugins::tovalin::collectionsDdl));
        hooks.setSettings(webhooks());
        hooks.start();
        ASSERT_TRUE(services.record({"integration.events", {1, 0, 0}, "integration"},
                                    typeid(plugins::integration::IOutboundEvents),
                                    static_cast<plugins::integration::IOutboundEvents*>(&hooks)));
        records = std::make_unique<CallRecords>(*host, *storage.callLog(), &services, keyring,
                                                [this] { return wiring->configuration(); });
        records->listen();
        onTelephone(*host, [this] {
            records->applyWebhooks(webhooks());
            return 0;
        });
    }

    void TearDown() override {
        host->stop();
        hooks.stop();
        records.reset();
        storage.stop();
        SettingsBackbone::TearDown();
    }

    core::WebhookSettings webhooks() const {
        core::WebhookSettings settings;
        settings.enabled = true;
        settings.url = receiver.server.url("/hook");
        return settings;
    }

    std::vector<core::CallRecord> rows() {
        std::promise<std::vector<core::CallRecord>> read;
        storage.post([&read](core::IContactStore&, core::ICallLog& log) {
            std::vector<core::CallRecord> found;
            core::CallLogQuery query;
            query.limit = 10;
            (void)log.calls(query, found);
            read.set_value(std::move(found));
        });
        return read.get_future().get();
    }

    WebhookReceiver receiver;
    http::HttplibTransport transport{std::chrono::seconds(5)};
    plugins::integration::IntegrationPlugin::Outbound hooks{transport};
    // Where the integration plug-in offers them.
    container::ServiceRegistry services;
    plugins::storage::StorageHost storage;
    std::unique_ptr<CallRecords> records;
};

TEST_F(CallRecordsOnTheTelephone, ACallThatEndsIsOneRowWithItsLineAndNameAndItsEventsCarryTheSecret) {
    ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
    ASSERT_EQ(host->credentials->store(kWebhookSecretName, "hook-secret"), secrets::SecretStatus::ok);
    core::Contact friendOf;
    friendOf.name = "<b>Far</b> Friend";
    friendOf.number = "sip:far@127.0.0.1:" + std::to_string(baresip->port);
    records->contactsRead({friendOf});

    const std::string call = callTheFarEnd();
    onTelephone(*host, [&] {
        host->calls->hangUp(call);
        return 0;
    });
    ASSERT_TRUE(within([this] { return rows().size() == 1; })) << baresip->log();
    const core::CallRecord row = rows().front();
    EXPECT_EQ(row.direction, core::CallDirection::outgoing);
    EXPECT_EQ(row.accountId, "uuid-of-work");
    EXPECT_EQ(row.accountAddress, "alice@127.0.0.1");
    EXPECT_EQ(row.name, "<b>Far</b> Friend");

    ASSERT_TRUE(within([this] { return receiver.heard("call-started") && receiver.heard("call-ended"); }));
    const std::vector<std::string> headers = receiver.headers();
    ASSERT_FALSE(headers.empty());
    for (const std::string& header : headers) {
        EXPECT_NE(header.find("hook-secret"), std::string::npos) << header;
    }
    EXPECT_EQ(hooks.declared(), (std::vector<std::string>{"call-started", "call-ended", "call-state-changed"}));
}

// With a keyring that does not answer, the call goes on as ever: the loop answers at once as it hangs
// up, and the call's events go once the keyring's limit is up, without the secret.
TEST_F(CallRecordsOnTheTelephone, AKeyringThatDoesNotAnswerHoldsUpNoCallAndItsEventsGoWithoutTheSecret) {
    ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
    ASSERT_EQ(host->credentials->store(kWebhookSecretName, "hook-secret"), secrets::SecretStatus::ok);
    const StillKeyring keyringStill;
    ASSERT_TRUE(keyringStill.still());
    const std::string call = callTheFarEnd();
    const auto hangingUp = std::chrono::steady_clock::now();
    onTelephone(*host, [&] {
        host->calls->hangUp(call);
        return 0;
    });
    EXPECT_EQ(onTelephone(*host, [] { return 1; }), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - hangingUp, keyringLimit);
    ASSERT_TRUE(within([this] { return rows().size() == 1; })) << baresip->log();
    ASSERT_TRUE(within([this] { return receiver.heard("call-started") && receiver.heard("call-ended"); },
                       keyringLimit + 5s));
    for (const std::string& header : receiver.headers()) {
        EXPECT_EQ(header.find("hook-secret"), std::string::npos) << header;
    }
}

// The settings window's test button sends one made-up event through the same road.
TEST_F(CallRecordsOnTheTelephone, TheTestButtonSendsOneMadeUpEventWithTheSecret) {
    wireTheTokens(*wiring->viewModel, keyring, *host->credentials, records.get());
    wiring->viewModel->setWebhookToken("test-secret");
    wiring->viewModel->sendTestWebhook();
    ASSERT_TRUE(within([this] { return receiver.heard("call-started"); }));
    EXPECT_TRUE(receiver.heard("test-event"));
    EXPECT_NE(receiver.headers().front().find("test-secret"), std::string::npos);
    EXPECT_TRUE(rows().empty());
}

// A shorter history removes the calls older than its days from the call log, and the list shows what
// is left; no days keeps every call.
TEST_F(CallRecordsOnTheTelephone, AShortHistoryRemovesTheOlderCallsAndNoDaysKeepsEveryCall) {
    const core::WallTime now = core::defaultWallClock()();
    for (const int daysAgo : {2, 10, 40}) {
        std::promise<core::StoreStatus> written;
        storage.post([&](core::IContactStore&, core::ICallLog& log) {
            core::CallRecord row;
            row.startedAt = now - std::chrono::hours(24 * daysAgo);
            row.number = "10" + std::to_string(daysAgo);
            row.accountId = "uuid-of-work";
            written.set_value(log.record(row));
        });
        ASSERT_EQ(written.get_future().get(), core::StoreStatus::ok);
    }
    ui::HistoryViewModel history;
    StoreFeed feed(storage, &history, nullptr);
    feed.reloadHistory();
    ASSERT_TRUE(within([&] { return history.shown() == 3; }));
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);
    // Told once as it is set: the stored history keeps every call.
    wiring->sweepTheCallLogWith([&feed](std::int32_t days) { feed.keepCallsFor(days); });

    wiring->viewModel->chooseHistoryDays(7);
    ASSERT_TRUE(within([&] { return rows().size() == 1; }));
    EXPECT_EQ(rows().front().number, "102");
    EXPECT_TRUE(within([&] { return history.shown() == 1; })) << "the list is read again";
    EXPECT_TRUE(log->contains(core::LogLevel::info, "the call log kept 7 days: 2 older calls removed"));
    EXPECT_EQ(saved().settings.calls.historyDays, 7);

    // An old call again, then no days: once the loop has stored it, the store has swept nothing.
    std::promise<core::StoreStatus> written;
    storage.post([&](core::IContactStore&, core::ICallLog& calls) {
        core::CallRecord row;
        row.startedAt = now - std::chrono::hours(24 * 400);
        row.number = "10400";
        written.set_value(calls.record(row));
    });
    ASSERT_EQ(written.get_future().get(), core::StoreStatus::ok);
    wiring->viewModel->chooseHistoryDays(0);
    ASSERT_TRUE(within([&] {
        return onTelephone(*host, [this] { return wiring->control.wanted().settings.calls.historyDays; }) == 0;
    }));
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(saved().settings.calls.historyDays, 0);
    core::Logger::instance().setSink(nullptr);
}

}  // namespace
}  // namespace tovalin::shell::testing
