#include "tovalin/core/outward/telemetry_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/temporary_folder.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::core {
namespace {
namespace fs = std::filesystem;

struct Captured {
    LogLevel level;
    std::string component;
    std::string message;
};

class CapturingSink : public ILogSink {
public:
    void write(const LogRecord& record) override {
        std::lock_guard lock(mutex);
        records.push_back({record.level, std::string(record.component), std::string(record.message)});
    }
    std::vector<Captured> taken() {
        std::lock_guard lock(mutex);
        return records;
    }

private:
    std::mutex mutex;
    std::vector<Captured> records;
};

constexpr std::string_view unreadable = "the telemetry file could not be read; starting again";
constexpr std::string_view unwritable = "the telemetry file cannot be written";
constexpr std::string_view knownId = "0f4c2a9e-7b1d-4e36-9a58-c3d2e1f0a7b6";

// A temporary state folder and a capturing logger at debug level, both undone afterwards.
class TelemetryStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tovalin-telemetry-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        file = folder / "telemetry.json";
        Logger::instance().setSink(sink);
        Logger::instance().setLevel(LogLevel::debug);
    }
    void TearDown() override {
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(LogLevel::info);
        std::error_code error;
        fs::remove_all(folder, error);
    }

    void put(std::string_view text) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::string contents() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    nlohmann::json document() const { return nlohmann::json::parse(contents(), nullptr, false); }
    std::size_t logged(std::string_view message) {
        std::size_t count = 0;
        for (const auto& record : sink->taken()) {
            if (record.message == message && record.component == "telemetry" &&
                record.level == LogLevel::debug) {
                ++count;
            }
        }
        return count;
    }

    fs::path folder;
    fs::path file;
    std::shared_ptr<CapturingSink> sink = std::make_shared<CapturingSink>();
};

TEST_F(TelemetryStoreTest, MissingFileStartsFreshSilentlyAndWritesExactlyFiveKeysOwnerOnly) {
    const fs::path nested = folder / "deeper" / "telemetry.json";
    TelemetryStore store(nested);
    const auto state = store.state();
    EXPECT_TRUE(isUuid(state.instanceId));
    EXPECT_EQ(store.instanceId(), state.instanceId);
    EXPECT_EQ(state.counters.calls, 0u);
    EXPECT_EQ(state.counters.captures, 0u);
    EXPECT_TRUE(state.sipServers.empty());
    EXPECT_EQ(state.lastAccepted, WallTime{});
    EXPECT_TRUE(state.noticeSeen.empty());
    EXPECT_TRUE(sink->taken().empty());

    std::ifstream in(nested, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string expected =
        "{\n"
        "  \"counters\": {\n"
        "    \"calls\": 0,\n"
        "    \"captures\": 0\n"
        "  },\n"
        "  \"instanceId\": \"" +
        state.instanceId +
        "\",\n"
        "  \"lastAccepted\": 0,\n"
        "  \"noticeSeen\": \"\",\n"
        "  \"sipServers\": []\n"
        "}\n";
    EXPECT_EQ(text.str(), expected);
    struct stat info {};
    ASSERT_EQ(::stat(nested.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(folder / "deeper" / "telemetry.json.new"));
}

TEST_F(TelemetryStoreTest, ReopeningKeepsEverythingThatWasWritten) {
    std::string id;
    {
        TelemetryStore store(file);
        id = store.instanceId();
        store.countCall();
        store.countCall();
        store.countCapture();
        store.sawServer("asterisk");
        store.noteNoticeSeen("notice-2");
        store.accepted({1, 0}, WallTime{std::chrono::seconds{1'700'000'000}});
    }
    TelemetryStore again(file);
    const auto state = again.state();
    EXPECT_EQ(state.instanceId, id);
    EXPECT_EQ(state.counters.calls, 1u);
    EXPECT_EQ(state.counters.captures, 1u);
    EXPECT_EQ(state.sipServers, std::vector<std::string>{"asterisk"});
    EXPECT_EQ(state.noticeSeen, "notice-2");
    EXPECT_EQ(state.lastAccepted, WallTime{std::chrono::seconds{1'700'000'000}});
    EXPECT_TRUE(sink->taken().empty());
}

// Everything is reset when the identifier cannot be had; the notice and counters go too.
TEST_F(TelemetryStoreTest, UnusableFilesStartAgainWithANewIdentifier) {
    const std::vector<std::string> files = {
        "[]",
        "{ this is not json",
        "",
        R"({"counters":{"calls":4,"captures":2},"instanceId":"0F4C2A9E-7B1D-4E36-9A58-C3D2E1F0A7B6","noticeSeen":"n1","sipServers":["a"],"lastAccepted":5})",
        R"({"counters":{"calls":4,"captures":2},"instanceId":"0f4c2a9e-7b1d-4e36-9a58","noticeSeen":"n1"})",
        R"({"counters":{"calls":4},"instanceId":17,"noticeSeen":"n1"})",
        R"({"counters":{"calls":4},"noticeSeen":"n1"})",
    };
    for (const auto& text : files) {
        SCOPED_TRACE(text);
        put(text);
        const std::size_t before = logged(unreadable);
        TelemetryStore store(file);
        const auto state = store.state();
        EXPECT_TRUE(isUuid(state.instanceId));
        EXPECT_NE(state.instanceId, knownId);
        EXPECT_EQ(state.counters.calls, 0u);
        EXPECT_EQ(state.counters.captures, 0u);
        EXPECT_TRUE(state.sipServers.empty());
        EXPECT_EQ(state.lastAccepted, WallTime{});
        EXPECT_TRUE(state.noticeSeen.empty());
        EXPECT_EQ(logged(unreadable), before + 1);
        EXPECT_EQ(textAt(document(), "instanceId"), state.instanceId);
    }
}

// The sealed credential file is bound to the identifier: a damaged file whose identifier can
// still be read keeps it, while the rest starts again.
TEST_F(TelemetryStoreTest, DamagedFileKeepsAnIdentifierThatCanStillBeRead) {
    const std::string id(knownId);
    const std::vector<std::string> files = {
        "{\n  \"counters\": {\n    \"calls\": 3,\n    \"captures\": 1\n  },\n  \"instanceId\": \"" + id +
            "\",\n  \"lastAc",
        "{\"instanceId\"  :\t\"" + id + "\", \"noticeSeen\": \"n\" ]]]",
        "\x01\x02 garbage \"instanceId\": \"not-an-id\" then \"instanceId\":\"" + id + "\"",
        "[\"instanceId\", {\"instanceId\": \"" + id + "\"}]",
    };
    for (const auto& text : files) {
        SCOPED_TRACE(text);
        put(text);
        const std::size_t before = logged(unreadable);
        TelemetryStore store(file);
        const auto state = store.state();
        EXPECT_EQ(state.instanceId, id);
        EXPECT_EQ(state.counters.calls, 0u);
        EXPECT_TRUE(state.noticeSeen.empty());
        EXPECT_EQ(logged(unreadable), before + 1);
        EXPECT_EQ(textAt(document(), "instanceId"), id);
    }
}

TEST_F(TelemetryStoreTest, CountersAreReadOnlyAsNonNegativeIntegersAndCapped) {
    const std::vector<std::pair<std::string, std::uint64_t>> rows = {
        {"5000000000", 1'000'000'000}, {"-3", 0},   {"2.5", 0}, {"\"7\"", 0}, {"42", 42},
        {"1000000000", 1'000'000'000}, {"null", 0},
    };
    for (const auto& [value, expected] : rows) {
        SCOPED_TRACE(value);
        put(R"({"instanceId":")" + std::string(knownId) + R"(","counters":{"calls":)" + value +
            R"(,"captures":)" + value + "}}");
        TelemetryStore store(file);
        EXPECT_EQ(store.state().counters.calls, expected);
        EXPECT_EQ(store.state().counters.captures, expected);
        EXPECT_EQ(store.instanceId(), knownId);
    }
    EXPECT_EQ(logged(unreadable), 0u);
}

TEST_F(TelemetryStoreTest, OtherFieldsOfTheWrongTypeAreLeftEmpty) {
    put(R"({"instanceId":")" + std::string(knownId) +
        R"(","counters":[1,2],"sipServers":"asterisk","noticeSeen":4,"lastAccepted":"1700000000"})");
    TelemetryStore store(file);
    const auto state = store.state();
    EXPECT_EQ(state.instanceId, knownId);
    EXPECT_EQ(state.counters.calls, 0u);
    EXPECT_TRUE(state.sipServers.empty());
    EXPECT_TRUE(state.noticeSeen.empty());
    EXPECT_EQ(state.lastAccepted, WallTime{});
    EXPECT_EQ(logged(unreadable), 0u);
}

TEST_F(TelemetryStoreTest, ServerListKeepsTheFirstEightStringsAndSkipsOthersWithoutUsingAPlace) {
    put(R"({"instanceId":")" + std::string(knownId) +
        R"(","sipServers":["s1",7,"s2","s3","s4","s5",null,"s6","s7","s8","s9","s10"]})");
    TelemetryStore store(file);
    EXPECT_EQ(store.state().sipServers,
              (std::vector<std::string>{"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"}));
}

TEST_F(TelemetryStoreTest, LastAcceptedIsHeldInMicrosecondsAndWrittenInSeconds) {
    const std::vector<std::pair<std::string, WallTime>> rows = {
        {"1700000000", WallTime{std::chrono::microseconds{1'700'000'000'000'000}}},
        {"1700000000.5", WallTime{}},
        {"-20", WallTime{std::chrono::seconds{-20}}},
        {"18446744073709551615", WallTime{}},
        {"-9223372036854775807", WallTime{}},
    };
    for (const auto& [value, expected] : rows) {
        SCOPED_TRACE(value);
        put(R"({"instanceId":")" + std::string(knownId) + R"(","lastAccepted":)" + value + "}");
        TelemetryStore store(file);
        EXPECT_EQ(store.state().lastAccepted, expected);
        EXPECT_EQ(document()["lastAccepted"], expected.time_since_epoch().count() / 1'000'000);
    }
}

TEST_F(TelemetryStoreTest, CountersStopAtOneBillionAndStillRewriteTheFile) {
    put(R"({"instanceId":")" + std::string(knownId) +
        R"(","counters":{"calls":999999999,"captures":999999999}})");
    TelemetryStore store(file);
    store.countCall();
    store.countCapture();
    EXPECT_EQ(store.state().counters.calls, 1'000'000'000u);
    EXPECT_EQ(store.state().counters.captures, 1'000'000'000u);

    fs::remove(file);
    store.countCall();
    EXPECT_EQ(store.state().counters.calls, 1'000'000'000u);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(document()["counters"]["calls"], 1'000'000'000u);
    fs::remove(file);
    store.countCapture();
    EXPECT_EQ(document()["counters"]["captures"], 1'000'000'000u);
}

TEST_F(TelemetryStoreTest, AcceptedTakesOffTheReportedCountsButNotBelowZero) {
    put(R"({"instanceId":")" + std::string(knownId) +
        R"(","counters":{"calls":3,"captures":4},"sipServers":["asterisk"]})");
    TelemetryStore store(file);
    const WallTime at{std::chrono::seconds{1'800'000'000}};
    store.accepted({5, 1}, at);
    const auto state = store.state();
    EXPECT_EQ(state.counters.calls, 0u);
    EXPECT_EQ(state.counters.captures, 3u);
    EXPECT_EQ(state.lastAccepted, at);
    EXPECT_EQ(state.sipServers, std::vector<std::string>{"asterisk"});
    EXPECT_EQ(document()["lastAccepted"], 1'800'000'000);
    EXPECT_EQ(document()["counters"]["captures"], 3);
}

TEST_F(TelemetryStoreTest, SawServerAddsOnlyNewNonEmptyKindsUpToEight) {
    TelemetryStore store(file);
    store.sawServer("");
    store.sawServer("asterisk");
    store.sawServer("asterisk");
    store.sawServer("Asterisk");
    EXPECT_EQ(store.state().sipServers, (std::vector<std::string>{"asterisk", "Asterisk"}));
    for (int kind = 3; kind <= 8; ++kind) {
        store.sawServer("kind" + std::to_string(kind));
    }
    ASSERT_EQ(store.state().sipServers.size(), 8u);

    fs::remove(file);
    store.sawServer("ninth");
    store.sawServer("asterisk");
    EXPECT_EQ(store.state().sipServers.size(), 8u);
    EXPECT_FALSE(fs::exists(file)) << "a change that changes nothing writes nothing";
}

TEST_F(TelemetryStoreTest, ForgetCountersKeepsIdentifierNoticeAndLastAcceptance) {
    TelemetryStore store(file);
    const auto id = store.instanceId();
    const WallTime at{std::chrono::seconds{1'700'000'000}};
    store.countCall();
    store.countCapture();
    store.sawServer("freeswitch");
    store.noteNoticeSeen("notice-1");
    store.accepted({0, 0}, at);
    store.forgetCounters();
    const auto state = store.state();
    EXPECT_EQ(state.instanceId, id);
    EXPECT_EQ(state.counters.calls, 0u);
    EXPECT_EQ(state.counters.captures, 0u);
    EXPECT_TRUE(state.sipServers.empty());
    EXPECT_EQ(state.noticeSeen, "notice-1");
    EXPECT_EQ(state.lastAccepted, at);
    EXPECT_EQ(document()["sipServers"], nlohmann::json::array());
    EXPECT_EQ(document()["noticeSeen"], "notice-1");
}

TEST_F(TelemetryStoreTest, NoteNoticeSeenWritesAlsoWhenUnchanged) {
    TelemetryStore store(file);
    store.noteNoticeSeen("n");
    fs::remove(file);
    store.noteNoticeSeen("n");
    EXPECT_EQ(textAt(document(), "noticeSeen"), "n");
}

TEST_F(TelemetryStoreTest, TheNewFileIsPrivateFromItsFirstByte) {
    TelemetryStore store(file);
    fs::path neighbour = file;
    neighbour += ".new";
    // More than a pipe holds, so the writer is caught in the middle.
    const std::string notice(300'000, 'n');
    EXPECT_EQ(testing::modeWhileBeingWritten(neighbour, [&] { store.noteNoticeSeen(notice); }), 0600u);
}

TEST_F(TelemetryStoreTest, UnwritableFileKeepsTheChangeInMemoryAndLogs) {
    put("in the way");
    const fs::path blocked = file / "telemetry.json";  // its parent is a plain file
    TelemetryStore store(blocked);
    EXPECT_TRUE(isUuid(store.instanceId()));
    EXPECT_EQ(logged(unwritable), 1u);
    store.countCall();
    EXPECT_EQ(store.state().counters.calls, 1u);
    EXPECT_EQ(logged(unwritable), 2u);
    EXPECT_EQ(contents(), "in the way");
}

TEST_F(TelemetryStoreTest, TextsThatAreNotUtf8DoNotStopTheWrite) {
    TelemetryStore store(file);
    store.sawServer("bad\xff");
    store.noteNoticeSeen("\xc3");
    const auto written = document();
    ASSERT_TRUE(written.is_object());
    EXPECT_EQ(written["sipServers"].size(), 1u);
    EXPECT_EQ(store.state().noticeSeen, "\xc3");
}

TEST_F(TelemetryStoreTest, CountsFromManyThreadsAreAllKept) {
    TelemetryStore store(file);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&store] {
            for (int count = 0; count < 10; ++count) {
                store.countCall();
                store.countCapture();
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(store.state().counters.calls, 40u);
    EXPECT_EQ(document()["counters"]["calls"], 40);
    EXPECT_EQ(document()["counters"]["captures"], 40);
}

TEST(TextAtTest, GivesOnlyStringsOfObjects) {
    const auto object = nlohmann::json::parse(R"({"a":"x","b":3,"c":null})");
    EXPECT_EQ(textAt(object, "a"), "x");
    EXPECT_EQ(textAt(object, "b"), "");
    EXPECT_EQ(textAt(object, "c"), "");
    EXPECT_EQ(textAt(object, "missing"), "");
    EXPECT_EQ(textAt(nlohmann::json::parse(R"(["a"])"), "a"), "");
    EXPECT_EQ(textAt(nlohmann::json("a"), "a"), "");
}

// installationId keeps its identifier in the state folder, so every caller sees the same one.
TEST_F(TelemetryStoreTest, InstallationIdIsTheSameForEveryCallerOfTheStateFolder) {
    const char* old = std::getenv("TOVALIN_PROFILE");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("TOVALIN_PROFILE", folder.c_str(), 1);
    const std::string first = installationId();
    const std::string second = installationId();
    const fs::path kept = folder / "Logs" / "tovalin" / "telemetry.json";
    const bool written = fs::exists(kept);
    if (saved) {
        ::setenv("TOVALIN_PROFILE", saved->c_str(), 1);
    } else {
        ::unsetenv("TOVALIN_PROFILE");
    }
    EXPECT_TRUE(isUuid(first));
    EXPECT_EQ(first, second);
    ASSERT_TRUE(written);
    EXPECT_EQ(TelemetryStore(kept).instanceId(), first);
}

}  // namespace
}  // namespace tovalin::core
