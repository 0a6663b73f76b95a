#include "store_feed.h"

#include <future>

#include <QMetaObject>

#include <gtest/gtest.h>

#include "tovalin/plugins/directory/collections.h"
#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/tovalin/collections.h"

namespace tovalin::ui::testing {

using core::StoreStatus;

TestStore::TestStore(const std::filesystem::path& file) {
    std::promise<StoreStatus> opened;
    host.start(file, [&opened](StoreStatus status) { opened.set_value(status); });
    EXPECT_EQ(opened.get_future().get(), StoreStatus::ok);
    host.declareCollections(std::string(plugins::tovalin::collectionsOwner), plugins::tovalin::collectionsVersion,
                            std::string(plugins::tovalin::collectionsDdl));
    host.declareCollections(std::string(plugins::directory::collectionsOwner), plugins::directory::collectionsVersion,
                            std::string(plugins::directory::collectionsDdl));
    host.declareCollections(std::string(plugins::mediastorage::collectionsOwner),
                            plugins::mediastorage::collectionsVersion, std::string(plugins::mediastorage::collectionsDdl));
    run([](storage::SqliteStore&) {});
}

TestStore::~TestStore() {
    host.stop();
}

void TestStore::run(const std::function<void(storage::SqliteStore&)>& work) {
    std::promise<void> done;
    host.post([&](core::IContactStore& contacts, core::ICallLog&) {
        work(dynamic_cast<storage::SqliteStore&>(contacts));
        done.set_value();
    });
    done.get_future().get();
}

}  // namespace tovalin::ui::testing
