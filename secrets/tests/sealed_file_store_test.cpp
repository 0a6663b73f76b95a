#include "sealed_file_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::secrets {
namespace {
namespace fs = std::filesystem;

struct Captured {
    core::LogLevel level;
    std::string component;
    std::string message;
    std::vector<std::string> values;
};

class CapturingSink : public core::ILogSink {
public:
    void write(const core::LogRecord& record) override {
        Captured copy{record.level, std::string(record.component), std::string(record.message), {}};
        for (const auto& attribute : record.attributes) {
            copy.values.emplace_back(attribute.value);
        }
        std::lock_guard lock(mutex_);
        records_.push_back(std::move(copy));
    }
    std::vector<Captured> taken() {
        std::lock_guard lock(mutex_);
        return records_;
    }

private:
    std::mutex mutex_;
    std::vector<Captured> records_;
};

constexpr std::string_view notOurs = "the sealed credential file is not one of ours";
constexpr std::string_view anotherInstallation = "the sealed credential file belongs to another installation";
// SHA-256 of "abc": the binding line of a store bound to the text "abc".
constexpr std::string_view abcHash = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

std::string hexOf(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A temporary folder for the file and a logger that keeps every record, both undone afterwards.
class SealedFileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tovalin-sealed-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        file = folder / "state" / "credentials.sealed";
        core::Logger::instance().setSink(sink);
        core::Logger::instance().setLevel(core::LogLevel::trace);
    }
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        core::Logger::instance().setLevel(core::LogLevel::info);
        std::error_code error;
        fs::remove_all(folder, error);
    }

    std::unique_ptr<ICredentialStore> open(std::string binding = "abc") const {
        return makeSealedFileStore(file, std::move(binding));
    }
    std::string contents(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string contents() const { return contents(file); }
    // A new file each time: truncating one in place makes ext4 flush it to the disk on close.
    void put(std::string_view text) const {
        fs::create_directories(file.parent_path());
        fs::remove(file);
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    std::size_t logged(std::string_view message) {
        std::size_t count = 0;
        for (const auto& record : sink->taken()) {
            if (record.message == message && record.component == "secrets" &&
                record.level == core::LogLevel::warning) {
                ++count;
            }
        }
        return count;
    }
    // Never a secret in any record, nor in the file as plain or hexadecimal text.
    void expectNowhere(std::string_view secret) {
        for (const auto& record : sink->taken()) {
            EXPECT_EQ(record.message.find(secret), std::string::npos) << record.message;
            for (const auto& value : record.values) {
                EXPECT_EQ(value.find(secret), std::string::npos) << value;
            }
        }
        const auto text = contents();
        EXPECT_EQ(text.find(secret), std::string::npos);
        EXPECT_EQ(text.find(hexOf(secret)), std::string::npos);
    }

    fs::path folder;
    fs::path file;
    std::shared_ptr<CapturingSink> sink = std::make_shared<CapturingSink>();
};

TEST_F(SealedFileStoreTest, WithoutAFileTheStoreIsEmptyAndTheFirstStoreMakesAnOwnerOnlyFile) {
    auto store = open();
    std::string out = "untouched";
    EXPECT_EQ(store->fetch("sip", out), SecretStatus::notFound);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(store->erase("sip"), SecretStatus::notFound);
    EXPECT_TRUE(store->available());
    EXPECT_FALSE(fs::exists(file)) << "nothing is written before a change";

    ASSERT_EQ(store->store("sip", "s3cret"), SecretStatus::ok);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_FALSE(fs::exists(file.string() + ".writing"));
    EXPECT_TRUE(sink->taken().empty());
}

TEST_F(SealedFileStoreTest, SecretsComeBackInALaterRunAndTheFileHasItsFormat) {
    const std::vector<std::pair<std::string, std::string>> secrets = {
        {"b", "second"},
        {"alice@example.com", "pa ss\nword"},
        {"a", ""},
        {"ab", std::string("\0\xff\x01", 3)},
        {"\xff", "last by its bytes"},
        {"provider:\xc3\xbc", std::string(300, 'k')},
    };
    {
        auto store = open();
        for (const auto& [name, secret] : secrets) {
            ASSERT_EQ(store->store(name, secret), SecretStatus::ok) << name;
        }
    }
    auto again = open();
    for (const auto& [name, secret] : secrets) {
        std::string out;
        EXPECT_EQ(again->fetch(name, out), SecretStatus::ok) << name;
        EXPECT_EQ(out, secret) << name;
        EXPECT_EQ(again->password(name), secret) << name;
    }

    const auto lines = linesOf(contents());
    ASSERT_EQ(lines.size(), 2 + secrets.size());
    EXPECT_EQ(lines[0], "tovalin sealed 1");
    EXPECT_EQ(lines[1], "binding " + std::string(abcHash));
    const std::vector<std::string> order = {"a", "ab", "alice@example.com", "b", "provider:\xc3\xbc", "\xff"};
    for (std::size_t index = 0; index < order.size(); ++index) {
        const auto& line = lines[2 + index];
        SCOPED_TRACE(line);
        std::istringstream words(line);
        std::string entry, name, nonce, sealed, extra;
        words >> entry >> name >> nonce >> sealed;
        EXPECT_EQ(entry, "entry");
        EXPECT_EQ(name, hexOf(order[index]));
        EXPECT_EQ(nonce.size(), 24u);
        const auto secret = std::find_if(secrets.begin(), secrets.end(), [&](const auto& row) {
                                return row.first == order[index];
                            })->second;
        EXPECT_EQ(sealed.size(), secret.size() * 2 + 32);
        EXPECT_FALSE(words >> extra);
        EXPECT_EQ(line, "entry " + name + " " + nonce + " " + sealed) << "single blanks only";
    }
    EXPECT_EQ(contents().back(), '\n');
}

TEST_F(SealedFileStoreTest, StoringAgainReplacesTheEntryWithAFreshNonce) {
    auto store = open();
    ASSERT_EQ(store->store("sip", "same"), SecretStatus::ok);
    const auto first = linesOf(contents());
    ASSERT_EQ(store->store("sip", "same"), SecretStatus::ok);
    const auto second = linesOf(contents());
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_NE(first[2], second[2]);
    ASSERT_EQ(store->store("sip", "changed"), SecretStatus::ok);
    EXPECT_EQ(linesOf(contents()).size(), 3u);
    EXPECT_EQ(open()->password("sip"), "changed");
}

TEST_F(SealedFileStoreTest, AnEmptySecretSealsToTheTagAlone) {
    auto store = open();
    ASSERT_EQ(store->store("empty", ""), SecretStatus::ok);
    std::istringstream words(linesOf(contents())[2]);
    std::string entry, name, nonce, sealed;
    words >> entry >> name >> nonce >> sealed;
    EXPECT_EQ(sealed.size(), 32u);
    std::string out = "untouched";
    EXPECT_EQ(open()->fetch("empty", out), SecretStatus::ok);
    EXPECT_EQ(out, "");
}

TEST_F(SealedFileStoreTest, ErasingRemovesOnlyThatEntryAndTheLastLeavesTwoLines) {
    auto store = open();
    ASSERT_EQ(store->store("a", "1"), SecretStatus::ok);
    ASSERT_EQ(store->store("b", "2"), SecretStatus::ok);
    ASSERT_EQ(store->erase("a"), SecretStatus::ok);
    EXPECT_EQ(open()->password("a"), std::nullopt);
    EXPECT_EQ(open()->password("b"), "2");

    fs::remove(file);
    EXPECT_EQ(store->erase("a"), SecretStatus::notFound);
    EXPECT_FALSE(fs::exists(file)) << "erasing a missing name writes nothing";

    ASSERT_EQ(store->erase("b"), SecretStatus::ok);
    EXPECT_EQ(contents(), "tovalin sealed 1\nbinding " + std::string(abcHash) + "\n");
}

TEST_F(SealedFileStoreTest, AFileThatIsNotOursIsDeniedAndLeftAsItWas) {
    const std::vector<std::string> files = {
        "tovalin sealed 1\r\nbinding " + std::string(abcHash) + "\r\n",
        "",
        "tovalin sealed 2\nbinding " + std::string(abcHash) + "\n",
        "some other program's file\n",
    };
    for (const auto& text : files) {
        SCOPED_TRACE(text);
        put(text);
        const auto before = logged(notOurs);
        auto store = open();
        EXPECT_EQ(logged(notOurs), before + 1);
        std::string out = "untouched";
        EXPECT_EQ(store->fetch("any", out), SecretStatus::denied);
        EXPECT_EQ(out, "untouched");
        EXPECT_EQ(store->password("any"), std::nullopt);
        EXPECT_EQ(store->erase("any"), SecretStatus::denied);
        EXPECT_EQ(contents(), text);
    }
}

// The installation identifier changed, or the file was copied from another installation.
TEST_F(SealedFileStoreTest, AFileOfAnotherInstallationIsRefused) {
    {
        auto original = makeSealedFileStore(file, sealedBinding("installation-one"));
        ASSERT_EQ(original->store("sip", "s3cret"), SecretStatus::ok);
        ASSERT_EQ(original->store("api", "token"), SecretStatus::ok);
    }
    const auto written = contents();
    auto copied = makeSealedFileStore(file, sealedBinding("installation-two"));
    EXPECT_EQ(logged(anotherInstallation), 1u);
    EXPECT_EQ(logged(notOurs), 0u);
    for (const auto* name : {"sip", "api", "never-stored"}) {
        std::string out = "untouched";
        EXPECT_EQ(copied->fetch(name, out), SecretStatus::denied) << name;
        EXPECT_EQ(out, "untouched");
    }
    EXPECT_EQ(contents(), written);
    EXPECT_EQ(makeSealedFileStore(file, sealedBinding("installation-one"))->password("sip"), "s3cret");
}

TEST_F(SealedFileStoreTest, AMissingBindingHashIsAnotherInstallation) {
    put("tovalin sealed 1\nbinding\n");
    auto store = open();
    EXPECT_EQ(logged(anotherInstallation), 1u);
    std::string out;
    EXPECT_EQ(store->fetch("x", out), SecretStatus::denied);
}

// Storing over a file that does not open here would lose the secrets it holds for someone else.
TEST_F(SealedFileStoreTest, AForeignFileIsKeptAsideBeforeTheFirstStoreAndNeverOverwritten) {
    {
        auto theirs = open("another installation");
        ASSERT_EQ(theirs->store("sip", "theirs"), SecretStatus::ok);
    }
    const auto foreignText = contents();
    auto store = open();
    ASSERT_EQ(store->store("api", "ours"), SecretStatus::ok);
    const fs::path aside = file.string() + ".foreign";
    EXPECT_EQ(contents(aside), foreignText);
    EXPECT_EQ(store->password("api"), "ours");
    std::string out = "untouched";
    EXPECT_EQ(store->fetch("sip", out), SecretStatus::denied) << "the kept-aside name still cannot be opened";
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(open()->password("api"), "ours");
    EXPECT_EQ(makeSealedFileStore(aside, "another installation")->password("sip"), "theirs");

    put("not a sealed file at all\n");
    auto next = open();
    ASSERT_EQ(next->store("api", "again"), SecretStatus::ok);
    EXPECT_EQ(contents(aside), foreignText);
    EXPECT_EQ(contents(file.string() + ".foreign.2"), "not a sealed file at all\n");
    EXPECT_EQ(open()->password("api"), "again");
}

// A flipped byte anywhere in an entry, or an entry moved to another name, fails only that entry.
TEST_F(SealedFileStoreTest, OneDamagedEntryFailsAloneAndTheOthersStillOpen) {
    enum class Part { name, nonce, sealed, tag };
    for (const auto part : {Part::name, Part::nonce, Part::sealed, Part::tag}) {
        SCOPED_TRACE(static_cast<int>(part));
        fs::remove(file);
        {
            auto store = open();
            ASSERT_EQ(store->store("a", "first"), SecretStatus::ok);
            ASSERT_EQ(store->store("b", "second"), SecretStatus::ok);
            ASSERT_EQ(store->store("c", "third"), SecretStatus::ok);
        }
        auto lines = linesOf(contents());
        auto& line = lines[3];  // the entry of "b"
        std::istringstream words(line);
        std::string entry, name, nonce, sealed;
        words >> entry >> name >> nonce >> sealed;
        std::string damagedName = "b";
        switch (part) {
            case Part::name:
                name = hexOf("d");  // the sealed bytes now claim another name
                damagedName = "d";
                break;
            case Part::nonce:
                nonce[5] = nonce[5] == '0' ? '1' : '0';
                break;
            case Part::sealed:
                sealed[0] = sealed[0] == 'f' ? 'e' : 'f';
                break;
            case Part::tag:
                sealed.back() = sealed.back() == '0' ? '1' : '0';
                break;
        }
        line = "entry " + name + " " + nonce + " " + sealed;
        std::string text;
        for (const auto& each : lines) {
            text += each + "\n";
        }
        put(text);

        auto store = open();
        std::string out = "untouched";
        EXPECT_EQ(store->fetch(damagedName, out), SecretStatus::denied);
        EXPECT_EQ(out, "untouched");
        EXPECT_EQ(store->password("a"), "first");
        EXPECT_EQ(store->password("c"), "third");
    }
}

TEST_F(SealedFileStoreTest, DamagedEntryLinesAreSkippedOrDeniedAndTheFirstOfTwoNamesWins) {
    std::string good;
    {
        auto store = open();
        ASSERT_EQ(store->store("k", "kept"), SecretStatus::ok);
        good = linesOf(contents())[2];
    }
    std::istringstream words(good);
    std::string entry, name, nonce, sealed;
    words >> entry >> name >> nonce >> sealed;
    std::string upper = nonce;
    for (auto& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::string text =
        "tovalin sealed 1\n"
        "\n"
        "comment whatever\n"
        "binding " +
        std::string(abcHash) + "\n" + "   " + good + " and more words\n" + "entry " + name + " " + nonce +
        " 00\n" +                                                     // a second "k": dropped
        "entry " + hexOf("u") + " " + upper + " " + sealed + "\n" +   // upper case: skipped
        "entry " + hexOf("o") + " " + nonce + " " + sealed + "0\n" +  // odd: skipped
        "entry " + hexOf("m") + " " + nonce + "\n" +                  // missing: empty
        "entry " + hexOf("x") + " zz " + sealed + "\n";               // not hex: skipped
    put(text);
    auto store = open();
    EXPECT_EQ(store->password("k"), "kept");
    std::string out = "untouched";
    EXPECT_EQ(store->fetch("u", out), SecretStatus::notFound);
    EXPECT_EQ(store->fetch("o", out), SecretStatus::notFound);
    EXPECT_EQ(store->fetch("x", out), SecretStatus::notFound);
    EXPECT_EQ(store->fetch("m", out), SecretStatus::denied);
    EXPECT_EQ(out, "untouched");

    ASSERT_EQ(store->store("n", "new"), SecretStatus::ok);
    const auto lines = linesOf(contents());
    ASSERT_EQ(lines.size(), 5u);  // header, binding, k, m, n
    EXPECT_EQ(lines[2], good);
    EXPECT_EQ(lines[3], "entry " + hexOf("m") + " " + nonce + " ");
    EXPECT_EQ(open()->password("k"), "kept");
}

// Cut at every length, the file never gives a wrong secret, every entry whose line survived whole
// still opens, and storing afterwards loses none of those.
TEST_F(SealedFileStoreTest, ATruncatedFileKeepsEveryEntryThatStillOpens) {
    const std::vector<std::pair<std::string, std::string>> secrets = {
        {"a", "one"}, {"b", "two2"}, {"c", "three"}};
    {
        auto store = open();
        for (const auto& [name, secret] : secrets) {
            ASSERT_EQ(store->store(name, secret), SecretStatus::ok);
        }
    }
    const auto whole = contents();
    const auto lines = linesOf(whole);
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        put(whole.substr(0, cut));
        auto store = open();
        std::size_t end = 0;
        std::vector<bool> survived;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            end += lines[index].size();
            survived.push_back(end <= cut);
            end += 1;
        }
        const bool bound = survived[1];
        std::vector<std::string> opened;
        for (std::size_t index = 0; index < secrets.size(); ++index) {
            const auto& [name, secret] = secrets[index];
            std::string out = "untouched";
            const auto status = store->fetch(name, out);
            if (status == SecretStatus::ok) {
                EXPECT_EQ(out, secret);
                opened.push_back(name);
            } else {
                EXPECT_EQ(out, "untouched");
            }
            const bool expected = bound && survived[2 + index];
            EXPECT_EQ(status == SecretStatus::ok, expected) << name << " " << toString(status);
        }
        // Rewriting is slow (each save reaches the disk): a sample of cuts, every line end among them.
        const bool nearLineEnd =
            std::any_of(lines.begin(), lines.end(), [&, at = std::size_t{0}](const auto& line) mutable {
                at += line.size() + 1;
                return cut + 2 >= at && cut <= at;
            });
        if (!nearLineEnd && cut % 40 != 0) {
            continue;
        }
        const auto truncated = contents();
        ASSERT_EQ(store->store("later", "added"), SecretStatus::ok);
        auto reopened = open();
        for (const auto& name : opened) {
            EXPECT_TRUE(reopened->password(name).has_value()) << name;
        }
        EXPECT_EQ(reopened->password("later"), "added");
        if (fs::exists(file.string() + ".foreign")) {
            EXPECT_EQ(contents(file.string() + ".foreign"), truncated);
            fs::remove(file.string() + ".foreign");
        }
    }
}

TEST_F(SealedFileStoreTest, AFailedSaveKeepsTheChangeInMemoryLeavesTheFileAndRecoversLater) {
    auto store = open();
    ASSERT_EQ(store->store("a", "1"), SecretStatus::ok);
    const auto written = contents();

    // A directory in the file's place makes the rename fail.
    fs::rename(file, folder / "moved");
    fs::create_directories(file / "blocker");
    EXPECT_EQ(store->store("b", "2"), SecretStatus::failed);
    EXPECT_FALSE(store->available());
    EXPECT_EQ(store->password("b"), "2");
    EXPECT_EQ(store->erase("a"), SecretStatus::failed);
    EXPECT_EQ(store->password("a"), std::nullopt);
    EXPECT_FALSE(fs::exists(file.string() + ".writing"));
    EXPECT_EQ(contents(folder / "moved"), written);
    EXPECT_EQ(logged("the sealed credential file cannot be written"), 2u);

    fs::remove_all(file);
    ASSERT_EQ(store->store("c", "3"), SecretStatus::ok);
    EXPECT_TRUE(store->available());
    auto reopened = open();
    EXPECT_EQ(reopened->password("a"), std::nullopt);
    EXPECT_EQ(reopened->password("b"), "2");
    EXPECT_EQ(reopened->password("c"), "3");
}

TEST_F(SealedFileStoreTest, AnUnmakeableFolderMakesTheStoreUnavailable) {
    fs::create_directories(folder);
    std::ofstream(folder / "state") << "a plain file where the folder should be";
    auto store = open();
    EXPECT_EQ(store->store("a", "1"), SecretStatus::failed);
    EXPECT_FALSE(store->available());
    EXPECT_EQ(store->password("a"), "1");
}

TEST_F(SealedFileStoreTest, NoSecretReachesTheLogOrTheFile) {
    const std::string secret = "Hunter2-very-secret";
    put("not ours\n");
    {
        auto store = open();
        EXPECT_EQ(store->store("password", secret), SecretStatus::ok);
        std::string out;
        EXPECT_EQ(store->fetch("password", out), SecretStatus::ok);
    }
    fs::remove(file);
    auto store = open();
    fs::create_directories(file / "blocker");  // the save's rename now fails
    EXPECT_EQ(store->store("password", secret), SecretStatus::failed);
    fs::remove_all(file);
    ASSERT_EQ(store->store("secret", secret), SecretStatus::ok);
    EXPECT_FALSE(sink->taken().empty());
    expectNowhere(secret);
}

TEST_F(SealedFileStoreTest, SeveralThreadsCanUseOneStore) {
    auto store = open();
    ASSERT_EQ(store->store("shared", "common"), SecretStatus::ok);
    constexpr int threads = 4;
    constexpr int rounds = 10;
    std::vector<std::thread> workers;
    std::atomic<int> wrong{0};
    for (int worker = 0; worker < threads; ++worker) {
        workers.emplace_back([&, worker] {
            for (int round = 0; round < rounds; ++round) {
                const std::string name = "w" + std::to_string(worker) + "-" + std::to_string(round);
                const std::string secret = "s" + std::to_string(worker * 1000 + round);
                if (store->store(name, secret) != SecretStatus::ok || store->password(name) != secret ||
                    store->password("shared") != "common") {
                    ++wrong;
                }
                if (round % 2 == 1 && store->erase(name) != SecretStatus::ok) {
                    ++wrong;
                }
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    auto reopened = open();
    EXPECT_EQ(linesOf(contents()).size(), 2u + 1u + threads * rounds / 2);
    for (int worker = 0; worker < threads; ++worker) {
        for (int round = 0; round < rounds; ++round) {
            const std::string name = "w" + std::to_string(worker) + "-" + std::to_string(round);
            const auto expected =
                round % 2 == 1 ? std::nullopt
                               : std::optional<std::string>("s" + std::to_string(worker * 1000 + round));
            EXPECT_EQ(reopened->password(name), expected) << name;
        }
    }
}

class MachineIdentifierTest : public SealedFileStoreTest {};

TEST_F(MachineIdentifierTest, TheFirstFileWithTextGivesItsTrimmedFirstLine) {
    const fs::path first = folder / "machine-id";
    const fs::path second = folder / "dbus-machine-id";
    struct Row {
        std::optional<std::string> first;
        std::optional<std::string> second;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"3d1219c7\n", "other\n", "3d1219c7"},
        {" \t3d1219c7 \r\nsecond line\n", std::nullopt, "3d1219c7"},
        {std::nullopt, "from-dbus\n", "from-dbus"},
        {" \r\n", "from-dbus", "from-dbus"},
        {"", " \t", ""},
        {std::nullopt, std::nullopt, ""},
        {"\nlater line", std::nullopt, ""},
    };
    for (const auto& row : rows) {
        fs::remove(first);
        fs::remove(second);
        if (row.first) {
            std::ofstream(first, std::ios::binary) << *row.first;
        }
        if (row.second) {
            std::ofstream(second, std::ios::binary) << *row.second;
        }
        const std::vector<fs::path> candidates = {first, second};
        EXPECT_EQ(machineIdentifierFrom(candidates), row.expected);
    }
}

TEST_F(MachineIdentifierTest, TheBindingIsTheIdentifierALineFeedAndTheMachine) {
    const std::vector<fs::path> system = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
    EXPECT_EQ(sealedBinding("f00d"), "f00d\n" + machineIdentifierFrom(system));
    EXPECT_EQ(sealedBinding(""), "\n" + machineIdentifierFrom(system));
    EXPECT_NE(sealedBinding("one"), sealedBinding("two"));
}

}  // namespace
}  // namespace tovalin::secrets
