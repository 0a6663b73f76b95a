// Runs inside a private session bus started by with_secret_service.sh: beside an unlocked
// gnome-keyring of its own, or (the silent service) with only the bus.
#include "secret_service_store.h"

#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>

#include "unanswered_name.h"

namespace tovalin::secrets {
namespace {
namespace fs = std::filesystem;

const SecretSchema& itemSchema() {
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "org.freedesktop.Secret.Generic";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return schema;
}

// Looks at the keyring directly, beside the store under test.
class Keyring {
public:
    Keyring() {
        GError* error = nullptr;
        service_ = secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION,
                                            nullptr, &error);
        if (error != nullptr) {
            ADD_FAILURE() << error->message;
            g_error_free(error);
        }
    }
    ~Keyring() {
        if (service_ != nullptr) {
            g_object_unref(service_);
        }
    }
    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;

    SecretCollection* defaultCollection() {
        return secret_collection_for_alias_sync(service_, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE,
                                                nullptr, nullptr);
    }

    // The items of one service and account, with their labels and collections.
    struct Item {
        std::string label;
        std::string collection;
        std::map<std::string, std::string> attributes;
    };
    std::vector<Item> items(const std::string& service, const std::string& account) {
        GHashTable* attributes = secret_attributes_build(&itemSchema(), "service", service.c_str(), "account",
                                                         account.c_str(), nullptr);
        GList* found = secret_service_search_sync(service_, &itemSchema(), attributes, SECRET_SEARCH_ALL,
                                                  nullptr, nullptr);
        g_hash_table_unref(attributes);
        std::vector<Item> result;
        for (GList* at = found; at != nullptr; at = at->next) {
            auto* item = SECRET_ITEM(at->data);
            Item copy;
            gchar* label = secret_item_get_label(item);
            copy.label = label;
            g_free(label);
            GHashTable* held = secret_item_get_attributes(item);
            GHashTableIter iter;
            gpointer key = nullptr;
            gpointer value = nullptr;
            g_hash_table_iter_init(&iter, held);
            while (g_hash_table_iter_next(&iter, &key, &value)) {
                copy.attributes[static_cast<const char*>(key)] = static_cast<const char*>(value);
            }
            g_hash_table_unref(held);
            const gchar* path = g_dbus_proxy_get_object_path(G_DBUS_PROXY(item));
            copy.collection = std::string(path).substr(0, std::string(path).rfind('/'));
            result.push_back(std::move(copy));
        }
        g_list_free_full(found, g_object_unref);
        return result;
    }

    void relabel(const std::string& service, const std::string& account, const std::string& label) {
        GHashTable* attributes = secret_attributes_build(&itemSchema(), "service", service.c_str(), "account",
                                                         account.c_str(), nullptr);
        GList* found = secret_service_search_sync(service_, &itemSchema(), attributes, SECRET_SEARCH_ALL,
                                                  nullptr, nullptr);
        g_hash_table_unref(attributes);
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(secret_item_set_label_sync(SECRET_ITEM(found->data), label.c_str(), nullptr, nullptr));
        g_list_free_full(found, g_object_unref);
    }

    void storeForeign(const std::string& service, const std::string& account, const std::string& secret) {
        GHashTable* attributes = secret_attributes_build(&itemSchema(), "service", service.c_str(), "account",
                                                         account.c_str(), nullptr);
        SecretValue* value =
            secret_value_new(secret.c_str(), static_cast<gssize>(secret.size()), "text/plain");
        EXPECT_TRUE(secret_service_store_sync(service_, &itemSchema(), attributes, SECRET_COLLECTION_DEFAULT,
                                              "another program", value, nullptr, nullptr));
        secret_value_unref(value);
        g_hash_table_unref(attributes);
    }

    void lockDefaultCollection() {
        SecretCollection* collection = defaultCollection();
        ASSERT_NE(collection, nullptr);
        GList* objects = g_list_append(nullptr, collection);
        GError* error = nullptr;
        EXPECT_EQ(secret_service_lock_sync(service_, objects, nullptr, nullptr, &error), 1);
        if (error != nullptr) {
            ADD_FAILURE() << error->message;
            g_error_free(error);
        }
        g_list_free(objects);
        g_object_unref(collection);
    }

private:
    SecretService* service_ = nullptr;
};

// What makeCredentialStore is made with: a state folder of its own, empty, removed afterwards.
class ScratchProfile {
public:
    ScratchProfile() {
        char pattern[] = "/tmp/tovalin-keyring-profile-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) {
            path_ = pattern;
        }
    }
    ~ScratchProfile() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchProfile(const ScratchProfile&) = delete;
    ScratchProfile& operator=(const ScratchProfile&) = delete;

    // The store made over this profile, and how long the making took.
    std::pair<MadeCredentialStore, std::chrono::steady_clock::duration> make() const {
        ::setenv("TOVALIN_PROFILE", path_.c_str(), 1);
        const auto started = std::chrono::steady_clock::now();
        MadeCredentialStore made = makeCredentialStore();
        const auto took = std::chrono::steady_clock::now() - started;
        ::unsetenv("TOVALIN_PROFILE");
        return {std::move(made), took};
    }
    bool untouched() const { return !path_.empty() && fs::is_empty(path_); }

private:
    fs::path path_;
};

class SecretServiceStoreTest : public ::testing::Test {
protected:
    SecretServiceStore store;
    Keyring keyring;
};

TEST_F(SecretServiceStoreTest, AnUnlockedKeyringIsAvailableAtOnce) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(store.available());
    EXPECT_LT(std::chrono::steady_clock::now() - started, SecretServiceStore::probeTimeout);
}

TEST_F(SecretServiceStoreTest, StoresReplacesFetchesAndErasesUnderTheProductsName) {
    const std::string name = "alice@example.com";
    std::string out = "untouched";
    EXPECT_EQ(store.fetch(name, out), SecretStatus::notFound);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(store.erase(name), SecretStatus::notFound);

    ASSERT_EQ(store.store(name, "first"), SecretStatus::ok);
    EXPECT_EQ(store.fetch(name, out), SecretStatus::ok);
    EXPECT_EQ(out, "first");
    auto items = keyring.items("Tovalin", name);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].label, "Tovalin: " + name);
    EXPECT_EQ(items[0].attributes["service"], "Tovalin");
    EXPECT_EQ(items[0].attributes["account"], name);
    SecretCollection* collection = keyring.defaultCollection();
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(items[0].collection, g_dbus_proxy_get_object_path(G_DBUS_PROXY(collection)));
    g_object_unref(collection);

    // Replacing changes the data only: the item stays one, under the label it was given.
    keyring.relabel("Tovalin", name, "renamed by the user");
    ASSERT_EQ(store.store(name, "second"), SecretStatus::ok);
    EXPECT_EQ(store.password(name), "second");
    items = keyring.items("Tovalin", name);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].label, "renamed by the user");

    EXPECT_EQ(store.erase(name), SecretStatus::ok);
    out = "untouched";
    EXPECT_EQ(store.fetch(name, out), SecretStatus::notFound);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(store.password(name), std::nullopt);
    EXPECT_EQ(store.erase(name), SecretStatus::notFound);
    EXPECT_TRUE(keyring.items("Tovalin", name).empty());
}

TEST_F(SecretServiceStoreTest, SecretsOfAnyBytesComeBackExactly) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"empty", ""},
        {"integration:api", "bearer token"},
        {"integration:webhook", std::string("nul\0and\xff bytes", 15)},
        {"provider:\xc3\xa9t\xc3\xa9", std::string(2000, 'x')},
        {"", "under the empty name"},
    };
    for (const auto& [name, secret] : rows) {
        SCOPED_TRACE(name);
        ASSERT_EQ(store.store(name, secret), SecretStatus::ok);
        std::string out = "untouched";
        EXPECT_EQ(store.fetch(name, out), SecretStatus::ok);
        EXPECT_EQ(out, secret);
    }
    for (const auto& [name, secret] : rows) {
        EXPECT_EQ(store.erase(name), SecretStatus::ok) << name;
    }
}

TEST_F(SecretServiceStoreTest, AnotherProgramsItemUnderTheSameAccountIsNotOurs) {
    keyring.storeForeign("SomethingElse", "shared-name", "not for us");
    std::string out = "untouched";
    EXPECT_EQ(store.fetch("shared-name", out), SecretStatus::notFound);
    EXPECT_EQ(store.erase("shared-name"), SecretStatus::notFound);
    ASSERT_EQ(store.store("shared-name", "ours"), SecretStatus::ok);
    EXPECT_EQ(store.password("shared-name"), "ours");
    EXPECT_EQ(keyring.items("SomethingElse", "shared-name").size(), 1u);
}

TEST_F(SecretServiceStoreTest, ANameThatIsNotUtf8FailsWithoutTouchingTheKeyring) {
    const std::vector<std::string> names = {"bad\xff", std::string("nul\0inside", 10)};
    for (const auto& name : names) {
        std::string out = "untouched";
        EXPECT_EQ(store.store(name, "secret"), SecretStatus::failed);
        EXPECT_EQ(store.fetch(name, out), SecretStatus::failed);
        EXPECT_EQ(out, "untouched");
        EXPECT_EQ(store.erase(name), SecretStatus::failed);
        EXPECT_EQ(store.password(name), std::nullopt);
    }
}

TEST_F(SecretServiceStoreTest, SeveralThreadsCanUseTheKeyringAtOnce) {
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker) {
        workers.emplace_back([&, worker] {
            for (int round = 0; round < 5; ++round) {
                const std::string name = "thread-" + std::to_string(worker);
                const std::string secret = "value-" + std::to_string(round);
                if (store.store(name, secret) != SecretStatus::ok || store.password(name) != secret) {
                    ++wrong;
                }
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    for (int worker = 0; worker < 4; ++worker) {
        EXPECT_EQ(keyring.items("Tovalin", "thread-" + std::to_string(worker)).size(), 1u);
    }
}

// With the keyring answering, the state folder is never looked at.
TEST_F(SecretServiceStoreTest, MakeCredentialStoreTakesTheKeyringAndLeavesTheStateFolderAlone) {
    const ScratchProfile profile;
    auto [made, took] = profile.make();
    EXPECT_EQ(made.kind, CredentialStoreKind::keyring);
    ASSERT_NE(made.store, nullptr);
    ASSERT_EQ(made.store->store("bob@example.org", "pw"), SecretStatus::ok);
    EXPECT_EQ(store.password("bob@example.org"), "pw");
    EXPECT_TRUE(profile.untouched());
}

// Locked, and no prompt can be shown, so every unlock is refused: denied, never not-found.
class LockedKeyringTest : public SecretServiceStoreTest {};

// A peek asks nothing of the person: it reads an open keyring as fetch does, and a locked one is denied
// without the unlock being offered.
TEST_F(LockedKeyringTest, ALockedKeyringDeniesEveryOperation) {
    ASSERT_EQ(store.store("kept", "before the lock"), SecretStatus::ok);
    std::string peeked;
    EXPECT_EQ(store.peek("kept", peeked), SecretStatus::ok);
    EXPECT_EQ(peeked, "before the lock");
    EXPECT_EQ(store.peek("never-stored", peeked), SecretStatus::notFound);
    keyring.lockDefaultCollection();
    SecretCollection* collection = keyring.defaultCollection();
    ASSERT_NE(collection, nullptr);
    EXPECT_TRUE(secret_collection_get_locked(collection));
    g_object_unref(collection);

    EXPECT_TRUE(store.available()) << "a locked keyring still answers";
    for (const auto* name : {"kept", "never-stored"}) {
        SCOPED_TRACE(name);
        std::string out = "untouched";
        EXPECT_EQ(store.fetch(name, out), SecretStatus::denied);
        EXPECT_EQ(out, "untouched");
        EXPECT_EQ(store.password(name), std::nullopt);
        EXPECT_EQ(store.peek(name, out), SecretStatus::denied);
        EXPECT_EQ(out, "untouched");
        EXPECT_EQ(store.store(name, "while locked"), SecretStatus::denied);
        EXPECT_EQ(store.erase(name), SecretStatus::denied);
    }
    EXPECT_EQ(keyring.items("Tovalin", "kept").size(), 1u);
    EXPECT_TRUE(keyring.items("Tovalin", "never-stored").empty());
}

// A service that owns the bus name but never answers: the probe must give up on its own.
class SilentSecretServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.owned()) << "the test must own the secret service's name: " << service.problem();
    }

    tovalin::testing::UnansweredName service{"org.freedesktop.secrets"};
};

// A service that owns its name but does not answer (stopped, or busy at a login) is still the session's
// keyring: it is chosen at once, as the bus answers for it, without a look at the state folder, and a
// read answers service-unavailable once D-Bus gives up on it, never not-found.
TEST_F(SilentSecretServiceTest, AServiceThatDoesNotAnswerIsStillTheKeyringAndItsReadsSayItDidNotAnswer) {
    const ScratchProfile profile;
    auto [made, took] = profile.make();
    EXPECT_EQ(made.kind, CredentialStoreKind::keyring);
    EXPECT_LT(took, std::chrono::seconds(2));
    ASSERT_NE(made.store, nullptr);
    std::string out = "untouched";
    EXPECT_EQ(made.store->fetch("sip", out), SecretStatus::serviceUnavailable);
    EXPECT_EQ(out, "untouched");
    EXPECT_GT(service.calls(), 0);
    EXPECT_TRUE(profile.untouched());
}

// A program that ends while the keyring does not answer (or sits on its unlock prompt) gives the store
// up: the call under way ends at once, as denied, and nothing later asks the service again.
TEST_F(SilentSecretServiceTest, AStoreThatGivesUpEndsTheCallUnderWayAtOnceAndAsksNothingMore) {
    SecretServiceStore silent;
    std::atomic<bool> ended{false};
    SecretStatus status = SecretStatus::ok;
    std::thread asking([&] {
        std::string out;
        status = silent.fetch("sip", out);
        ended = true;
    });
    // Under way once the service has been asked something, which it never answers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (service.calls() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_GT(service.calls(), 0);
    EXPECT_FALSE(ended.load()) << "the service answers nothing, so the call waits";
    const auto gaveUp = std::chrono::steady_clock::now();
    silent.giveUp();
    asking.join();
    EXPECT_LT(std::chrono::steady_clock::now() - gaveUp, std::chrono::seconds(2));
    EXPECT_EQ(status, SecretStatus::denied);
    const auto asked = std::chrono::steady_clock::now();
    std::string out;
    EXPECT_EQ(silent.fetch("sip", out), SecretStatus::denied);
    EXPECT_EQ(silent.store("sip", "secret"), SecretStatus::denied);
    EXPECT_EQ(silent.erase("sip"), SecretStatus::denied);
    EXPECT_FALSE(silent.available());
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
}

// A session bus on which no secret service runs and none can be started: the sealed file is chosen at
// once.
TEST(EmptySessionBusTest, WithNoSecretServiceOnTheSessionTheSealedFileIsChosenAtOnce) {
    EXPECT_FALSE(SecretServiceStore().available());
    const ScratchProfile profile;
    auto [made, took] = profile.make();
    EXPECT_EQ(made.kind, CredentialStoreKind::sealedFile);
    EXPECT_LT(took, std::chrono::seconds(2));
    ASSERT_NE(made.store, nullptr);
    EXPECT_EQ(made.store->store("sip", "secret"), SecretStatus::ok);
}

}  // namespace
}  // namespace tovalin::secrets
