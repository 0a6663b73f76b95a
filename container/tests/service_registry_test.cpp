#include "tovalin/container/service_registry.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tovalin/container/plugin.h"

namespace tovalin::container {
namespace {

class IStorage {
public:
    virtual ~IStorage() = default;
    virtual int rows() const = 0;
};

class IDirectory {
public:
    virtual ~IDirectory() = default;
};

class Storage : public IDirectory, public IStorage {
public:
    int rows() const override { return 7; }
};

const VersionRange kAny{};

TEST(ServiceRegistry, KeepsTheFirstOfferOfAName) {
    ServiceRegistry services;
    Storage first;
    Storage second;
    EXPECT_TRUE(services.record({"storage.access", {1, 0, 0}, "storage"}, typeid(IStorage), &first));
    EXPECT_FALSE(services.record({"storage.access", {2, 0, 0}, "other"}, typeid(IDirectory), &second));
    EXPECT_FALSE(services.record({"storage.access", {1, 0, 0}, "storage"}, typeid(IStorage), &second));
    EXPECT_EQ(services.offered(), (std::vector<ServiceOffer>{{"storage.access", {1, 0, 0}, "storage"}}));
    EXPECT_EQ(services.lookUp("storage.access", typeid(IStorage), kAny), &first);
}

TEST(ServiceRegistry, LooksUpByNameTypeAndVersion) {
    ServiceRegistry services;
    Storage storage;
    IStorage* offered = &storage;
    ASSERT_TRUE(services.record({"storage.access", {1, 2, 0}, "storage"}, typeid(IStorage), offered));

    EXPECT_EQ(services.lookUp("storage.access", typeid(IStorage), kAny), offered);
    EXPECT_EQ(services.lookUp("storage.access", typeid(IStorage), *parseVersionRange(">=1.0.0 <2.0.0")),
              offered);
    EXPECT_EQ(services.lookUp("storage.access", typeid(IStorage), *parseVersionRange(">=1.3.0")), nullptr);
    EXPECT_EQ(services.lookUp("storage.access", typeid(IStorage), *parseVersionRange("<1.2.0")), nullptr);
    EXPECT_EQ(services.lookUp("storage.access", typeid(IDirectory), kAny), nullptr);
    EXPECT_EQ(services.lookUp("storage.accesS", typeid(IStorage), kAny), nullptr);
    EXPECT_EQ(static_cast<IStorage*>(services.lookUp("storage.access", typeid(IStorage), kAny))->rows(), 7);
}

TEST(ServiceRegistry, WithdrawingAnOwnerFreesItsNamesForAnyone) {
    ServiceRegistry services;
    Storage storage;
    ASSERT_TRUE(services.record({"a", {1, 0, 0}, "storage"}, typeid(IStorage), &storage));
    ASSERT_TRUE(services.record({"b", {1, 0, 0}, "directory"}, typeid(IStorage), &storage));
    ASSERT_TRUE(services.record({"c", {1, 0, 0}, "storage"}, typeid(IStorage), &storage));
    ASSERT_TRUE(services.record({"d", {1, 0, 0}, "telephone"}, typeid(IStorage), nullptr));

    services.withdraw("nobody");
    EXPECT_EQ(services.offered().size(), 4u);
    services.withdraw("storage");
    EXPECT_EQ(services.offered(),
              (std::vector<ServiceOffer>{{"b", {1, 0, 0}, "directory"}, {"d", {1, 0, 0}, "telephone"}}));
    EXPECT_EQ(services.lookUp("a", typeid(IStorage), kAny), nullptr);
    EXPECT_TRUE(services.record({"a", {3, 0, 0}, "directory"}, typeid(IStorage), &storage));
}

TEST(ServiceRegistry, OfferThroughAContextRecordsUnderTheContextsId) {
    EventBus bus;
    ServiceRegistry services;
    Manifest manifest;
    manifest.id = "storage";
    PluginContext context{manifest, bus, services, nullptr};
    Storage storage;

    EXPECT_FALSE(context.offer<IStorage>("storage.access", {1, 0, 0}, nullptr));
    EXPECT_TRUE(services.offered().empty());

    ASSERT_TRUE(context.offer<IStorage>("storage.access", {1, 0, 0}, &storage));
    EXPECT_EQ(services.offered(), (std::vector<ServiceOffer>{{"storage.access", {1, 0, 0}, "storage"}}));
    // The address is the interface's, not the object's, so a second base reads right.
    auto* found = static_cast<IStorage*>(services.lookUp("storage.access", typeid(IStorage), kAny));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, static_cast<IStorage*>(&storage));
    EXPECT_EQ(found->rows(), 7);
}

TEST(ServiceRegistry, BearsOffersAndLookUpsFromManyThreads) {
    ServiceRegistry services;
    Storage storage;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            const std::string owner = "owner-" + std::to_string(t);
            for (int i = 0; i < 100; ++i) {
                const std::string name = owner + "." + std::to_string(i);
                EXPECT_TRUE(services.record({name, {1, 0, 0}, owner}, typeid(IStorage), &storage));
                EXPECT_EQ(services.lookUp(name, typeid(IStorage), kAny), &storage);
            }
            services.withdraw(owner);
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(services.offered().empty());
}

// A withdrawal from inside a use would wait for that use for ever: a debug build stops there at once
// and says why, while a withdrawal after the use, or from inside a use of another registry, goes on.
TEST(ServiceRegistryDeathTest, AWithdrawalFromInsideAUseStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "an optimised build leaves the registry's assertions out";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ServiceRegistry services;
    ServiceRegistry others;
    Storage storage;
    IStorage* offered = &storage;
    ASSERT_TRUE(services.record({"storage.access", {1, 0, 0}, "storage"}, typeid(IStorage), offered));
    ASSERT_TRUE(others.record({"directory", {1, 0, 0}, "directory"}, typeid(IStorage), offered));
    EXPECT_DEATH(
        (void)services.use<IStorage>("storage.access", [&](IStorage&) { services.withdraw("storage"); }),
        "withdrew from inside its own work");

    int rows = 0;
    EXPECT_TRUE(others.use<IStorage>("directory", [&](IStorage& used) {
        services.withdraw("storage");
        rows = used.rows();
    }));
    EXPECT_EQ(rows, 7);
    EXPECT_TRUE(services.offered().empty());
    EXPECT_TRUE(others.use<IStorage>("directory", [](IStorage&) {}));
    others.withdraw("directory");
    EXPECT_TRUE(others.offered().empty());
#endif
}

}  // namespace
}  // namespace tovalin::container
