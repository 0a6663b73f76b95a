#include "tovalin/secrets/credential_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::secrets {
namespace {
namespace fs = std::filesystem;

TEST(SecretStatusTest, HasItsTextsAndUnknownForOtherValues) {
    const std::vector<std::pair<SecretStatus, std::string_view>> rows = {
        {SecretStatus::ok, "ok"},
        {SecretStatus::notFound, "not-found"},
        {SecretStatus::serviceUnavailable, "service-unavailable"},
        {SecretStatus::denied, "denied"},
        {SecretStatus::failed, "failed"},
        {static_cast<SecretStatus>(5), "unknown"},
        {static_cast<SecretStatus>(-1), "unknown"},
    };
    for (const auto& [status, text] : rows) {
        EXPECT_EQ(toString(status), text);
    }
}

TEST(KeychainServiceNameTest, IsTheProductsDisplayName) {
    EXPECT_EQ(keychainServiceName(), "Tovalin");
}

class LineCapturingSink : public core::ILogSink {
public:
    void write(const core::LogRecord& record) override {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::string(core::toString(record.level)) + " " + std::string(record.component) +
                         ": " + std::string(record.message));
    }
    std::vector<std::string> taken() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// No secret service can be reached: no session bus address, an empty runtime folder (GLib's
// fallback) and no display to start a bus on. The state folder is a temporary profile.
class WithoutSecretService : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tovalin-credentials-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        fs::create_directories(folder / "runtime");
        set("TOVALIN_PROFILE", folder.string());
        set("XDG_RUNTIME_DIR", (folder / "runtime").string());
        set("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        set("DISPLAY", std::nullopt);
        set("WAYLAND_DISPLAY", std::nullopt);
        core::Logger::instance().setSink(sink);
        core::Logger::instance().setLevel(core::LogLevel::info);
    }
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        std::error_code error;
        fs::remove_all(folder, error);
    }

    void set(const std::string& name, std::optional<std::string> value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    fs::path state() const { return folder / "Logs" / "tovalin"; }
    std::string contents(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Made and timed: the fallback must not wait for D-Bus's long time-out.
    MadeCredentialStore madeQuickly() {
        const auto started = std::chrono::steady_clock::now();
        auto made = makeCredentialStore();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        return made;
    }

    fs::path folder;
    std::shared_ptr<LineCapturingSink> sink = std::make_shared<LineCapturingSink>();

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(WithoutSecretService, ThePlatformKeeperSaysAtOnceThatItIsNotAvailable) {
    auto keeper = makePlatformCredentialStore();
    ASSERT_NE(keeper, nullptr);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(keeper->available());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

    std::string out = "untouched";
    EXPECT_EQ(keeper->fetch("sip", out), SecretStatus::failed);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(keeper->password("sip"), std::nullopt);
    EXPECT_EQ(keeper->store("sip", "secret"), SecretStatus::failed);
    EXPECT_EQ(keeper->erase("sip"), SecretStatus::failed);
}

TEST_F(WithoutSecretService, TheSealedFileIsChosenQuicklyAndSaidOnce) {
    auto made = madeQuickly();
    EXPECT_EQ(made.kind, CredentialStoreKind::sealedFile);
    ASSERT_NE(made.store, nullptr);
    EXPECT_TRUE(made.store->available());
    EXPECT_EQ(sink->taken(),
              std::vector<std::string>{
                  "info secrets: no system keyring answered; keeping passwords in a sealed file of our own"});

    ASSERT_EQ(made.store->store("alice@example.com", "s3cret"), SecretStatus::ok);
    EXPECT_TRUE(fs::exists(state() / "credentials.sealed"));
    EXPECT_TRUE(fs::exists(state() / "telemetry.json"));
    EXPECT_EQ(makeCredentialStore().store->password("alice@example.com"), "s3cret");
}

// The sealed file is bound to the installation identifier in "telemetry.json"; a damaged
// telemetry file must not cost the user every secret.
TEST_F(WithoutSecretService, ADamagedTelemetryFileStillOpensTheSealedFile) {
    ASSERT_EQ(madeQuickly().store->store("provider:asr", "key-1"), SecretStatus::ok);
    const fs::path telemetry = state() / "telemetry.json";
    const auto text = contents(telemetry);
    const auto cut = text.find("\"lastAccepted\"");
    ASSERT_NE(cut, std::string::npos);
    std::ofstream(telemetry, std::ios::binary | std::ios::trunc) << text.substr(0, cut + 5);

    auto made = madeQuickly();
    EXPECT_EQ(made.store->password("provider:asr"), "key-1");
}

TEST_F(WithoutSecretService, ALostIdentifierKeepsTheOldSealedFileAside) {
    ASSERT_EQ(madeQuickly().store->store("integration:api", "token-1"), SecretStatus::ok);
    const fs::path sealed = state() / "credentials.sealed";
    const auto before = contents(sealed);
    fs::remove(state() / "telemetry.json");

    auto made = madeQuickly();
    std::string out = "untouched";
    EXPECT_EQ(made.store->fetch("integration:api", out), SecretStatus::denied);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(contents(sealed), before) << "nothing is rewritten until something is stored";
    ASSERT_EQ(made.store->store("integration:webhook", "header"), SecretStatus::ok);
    EXPECT_EQ(contents(fs::path(sealed.string() + ".foreign")), before);
    EXPECT_EQ(makeCredentialStore().store->password("integration:webhook"), "header");
}

}  // namespace
}  // namespace tovalin::secrets
