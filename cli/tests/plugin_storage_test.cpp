// A database the command-line phone wrote, opened by the desktop program's storage host with every
// plug-in's tables declared as the plug-ins declare them, then read by the phone again.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "cli_runs.h"
#include "storage_test_support.h"
#include "tovalin/plugins/directory/collections.h"
#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/processing/collections.h"
#include "tovalin/plugins/storage/storage_host.h"
#include "tovalin/plugins/taxonomy/collections.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "tovalin/plugins/transcription/collections.h"

namespace tovalin::cli::testing {
namespace {

// Waits until the store thread has run everything posted so far.
bool drainedHost(plugins::storage::StorageHost& host) {
    auto reached = std::make_shared<std::promise<void>>();
    std::future<void> done = reached->get_future();
    host.post([reached](core::IContactStore&, core::ICallLog&) { reached->set_value(); });
    return done.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
}

TEST(PlugInStorage, OpensWhatThePhoneWroteAndLeavesItReadableByThePhone) {
    Profile profile;
    const Outcome added = profile.run({"contacts", "add", "Ada", "100"});
    ASSERT_EQ(added.code, 0) << added;

    {
        plugins::storage::StorageHost host;
        std::vector<core::StoreStatus> told;
        host.start(profile.database(), [&told](core::StoreStatus status) { told.push_back(status); });
        host.declareCollections(std::string(plugins::tovalin::collectionsOwner), plugins::tovalin::collectionsVersion,
                                std::string(plugins::tovalin::collectionsDdl));
        host.declareCollections(std::string(plugins::directory::collectionsOwner),
                                plugins::directory::collectionsVersion, std::string(plugins::directory::collectionsDdl));
        host.declareCollections(std::string(plugins::mediastorage::collectionsOwner),
                                plugins::mediastorage::collectionsVersion,
                                std::string(plugins::mediastorage::collectionsDdl));
        host.declareCollections(std::string(plugins::taxonomy::collectionsOwner), plugins::taxonomy::collectionsVersion,
                                std::string(plugins::taxonomy::collectionsDdl));
        host.declareCollections(std::string(plugins::transcription::collectionsOwner),
                                plugins::transcription::collectionsVersion,
                                std::string(plugins::transcription::collectionsDdl));
        host.declareCollections(std::string(plugins::processing::collectionsOwner),
                                plugins::processing::collectionsVersion,
                                std::string(plugins::processing::collectionsDdl), plugins::processing::collectionsAdded);
        host.seedShippedDictionaries();
        host.seedShippedPrompts();
        ASSERT_TRUE(drainedHost(host));
        ASSERT_EQ(host.status(), core::StoreStatus::ok);
        EXPECT_EQ(told, std::vector<core::StoreStatus>{core::StoreStatus::ok});

        std::vector<core::Contact> contacts;
        ASSERT_EQ(host.contacts()->contacts(contacts), core::StoreStatus::ok);
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_EQ(contacts[0].name, "Ada");

        core::CallRecord call;
        call.startedAt = storage::testing::at(storage::testing::kBase);
        call.durationSeconds = 7;
        call.answered = true;
        call.direction = core::CallDirection::outgoing;
        call.endReason = core::CallEndReason::localHangup;
        call.number = "100";
        call.name = "Ada";
        call.accountAddress = "me@example.org";
        ASSERT_EQ(host.history()->record(call), core::StoreStatus::ok);
        ASSERT_TRUE(drainedHost(host));
        host.stop();
    }

    // The phone still opens the file, and finds the call the desktop side wrote beside its contact.
    const Outcome history = profile.run({"history"});
    ASSERT_EQ(history.code, 0) << history;
    EXPECT_NE(history.out.find("\toutgoing\tanswered\t7s\t100\tAda\tme@example.org\n"), std::string::npos) << history;
    EXPECT_TRUE(history.out.ends_with("\n1 call\n")) << history;
    const Outcome contacts = profile.run({"contacts"});
    EXPECT_TRUE(contacts.out.ends_with("\tAda\t100\n1 contact\n")) << contacts;
}

}  // namespace
}  // namespace tovalin::cli::testing
