#include "tovalin/core/settings/stored_configuration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

namespace tovalin::core {
namespace {

namespace fs = std::filesystem;

AccountConfig accountWith(std::string id, bool enabled = true) {
    AccountConfig account;
    account.id = std::move(id);
    account.username = "user";
    account.domain = "pbx";
    account.enabled = enabled;
    return account;
}

std::vector<std::string> idsOf(const StoredConfiguration& configuration) {
    std::vector<std::string> ids;
    for (const auto& account : configuration.accounts) {
        ids.push_back(account.id);
    }
    return ids;
}

TEST(StoredConfigurationDefaults, HoldTheDocumentedValues) {
    const StoredConfiguration configuration;
    EXPECT_EQ(configuration.schemaVersion, 2u);
    EXPECT_TRUE(configuration.accounts.empty());
    EXPECT_EQ(configuration.nextAccountNumber, 1);
    EXPECT_TRUE(configuration.owned.empty());

    const AudioSettings& audio = configuration.settings.audio;
    EXPECT_EQ(audio.microphone, AudioDevice{});
    EXPECT_EQ(audio.speakers, AudioDevice{});
    EXPECT_EQ(audio.ringer, AudioDevice{});
    EXPECT_TRUE(audio.microphone.driver.empty() && audio.microphone.name.empty());
    EXPECT_EQ(audio.ringtone, (RingtoneChoice{"classic", {}}));
    EXPECT_EQ(audio.ringtone.bundled, defaultRingtone());
    EXPECT_EQ(audio.volumes, (Volumes{80, 80, 50, 50}));

    const CallSettings& calls = configuration.settings.calls;
    EXPECT_TRUE(calls.codecs.empty());
    EXPECT_EQ(calls.callWaiting, CallWaiting::allowed);
    EXPECT_TRUE(calls.dialAccount.empty());
    EXPECT_EQ(calls.redialIntervalSeconds, 15);
    EXPECT_EQ(calls.redialGiveUpMinutes, 30);
    EXPECT_EQ(calls.historyDays, 0);
}

TEST(StoredConfigurationCopies, TakeEveryField) {
    StoredConfiguration original;
    original.schemaVersion = 1;
    original.accounts = {accountWith("account-4")};
    original.settings.audio.volumes.ring = 7;
    original.settings.calls.codecs = {{"PCMU/8000", true}};
    original.nextAccountNumber = 5;
    original.owned["appearance"] = {"tovalin.appearance", R"({"theme":"dark"})"};

    StoredConfiguration moved = original;
    const StoredConfiguration copy = std::move(moved);
    EXPECT_EQ(copy.schemaVersion, 1u);
    EXPECT_EQ(copy.accounts, original.accounts);
    EXPECT_EQ(copy.settings.audio.volumes.ring, 7);
    EXPECT_EQ(copy.settings.calls.codecs, original.settings.calls.codecs);
    EXPECT_EQ(copy.nextAccountNumber, 5);
    EXPECT_EQ(copy.owned, original.owned);
}

TEST(OwnedSettingsEquality, ComparesOwnerAndText) {
    EXPECT_EQ((OwnedSettings{"a", "{}"}), (OwnedSettings{"a", "{}"}));
    EXPECT_NE((OwnedSettings{"a", "{}"}), (OwnedSettings{"b", "{}"}));
    EXPECT_NE((OwnedSettings{"a", "{}"}), (OwnedSettings{"a", "{ }"}));
    EXPECT_NE((RingtoneChoice{"classic", {}}), (RingtoneChoice{"classic", "/tmp/x.wav"}));
}

TEST(MintAccountId, SkipsIdsInUseAndAdvancesForEveryTry) {
    StoredConfiguration configuration;
    configuration.accounts = {accountWith("account-1"), accountWith("account-2")};
    EXPECT_EQ(mintAccountId(configuration), "account-3");
    EXPECT_EQ(configuration.nextAccountNumber, 4);
}

TEST(MintAccountId, NeverHandsOutAnIdTwice) {
    StoredConfiguration configuration;
    EXPECT_EQ(mintAccountId(configuration), "account-1");
    EXPECT_EQ(mintAccountId(configuration), "account-2");
    EXPECT_EQ(configuration.nextAccountNumber, 3);
}

TEST(MintAccountId, WritesNegativeNumbersAndSurvivesTheLargest) {
    StoredConfiguration configuration;
    configuration.nextAccountNumber = -2;
    EXPECT_EQ(mintAccountId(configuration), "account--2");
    configuration.nextAccountNumber = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(mintAccountId(configuration), "account-2147483647");
    EXPECT_EQ(mintAccountId(configuration), "account--2147483648");
}

TEST(Upsert, ReplacesInPlaceKeepingTheStoredUuidWhenNoneIsGiven) {
    StoredConfiguration configuration;
    AccountConfig first = accountWith("account-1");
    first.uuid = "uuid-1";
    configuration.accounts = {first, accountWith("account-2")};

    AccountConfig edited = accountWith("account-1");
    edited.displayName = "Office";
    upsert(configuration, edited);
    EXPECT_EQ(idsOf(configuration), (std::vector<std::string>{"account-1", "account-2"}));
    EXPECT_EQ(configuration.accounts[0].uuid, "uuid-1");
    EXPECT_EQ(configuration.accounts[0].displayName, "Office");

    edited.uuid = "uuid-new";
    upsert(configuration, edited);
    EXPECT_EQ(configuration.accounts[0].uuid, "uuid-new");

    upsert(configuration, accountWith("account-9"));
    EXPECT_EQ(idsOf(configuration), (std::vector<std::string>{"account-1", "account-2", "account-9"}));
}

TEST(RemoveAccount, RemovesEveryAccountOfTheIdAndNothingElse) {
    StoredConfiguration configuration;
    configuration.accounts = {accountWith("a"), accountWith("b"), accountWith("a")};
    configuration.settings.calls.dialAccount = "a";
    configuration.nextAccountNumber = 4;
    EXPECT_FALSE(remove(configuration, "c"));
    EXPECT_EQ(configuration.accounts.size(), 3u);
    EXPECT_TRUE(remove(configuration, "a"));
    EXPECT_EQ(idsOf(configuration), (std::vector<std::string>{"b"}));
    EXPECT_EQ(configuration.settings.calls.dialAccount, "a");
    EXPECT_EQ(configuration.nextAccountNumber, 4);
    EXPECT_EQ(find(configuration, "a"), nullptr);
    ASSERT_NE(find(configuration, "b"), nullptr);
    EXPECT_EQ(find(configuration, "b")->id, "b");
}

TEST(DialingAccount, FallsBackToTheFirstEnabledAccount) {
    StoredConfiguration configuration;
    EXPECT_EQ(dialingAccount(configuration), "");
    configuration.accounts = {accountWith("a", false), accountWith("b"), accountWith("c")};
    EXPECT_EQ(dialingAccount(configuration), "b");
    configuration.settings.calls.dialAccount = "c";
    EXPECT_EQ(dialingAccount(configuration), "c");
    configuration.settings.calls.dialAccount = "a";
    EXPECT_EQ(dialingAccount(configuration), "b");
    configuration.settings.calls.dialAccount = "gone";
    EXPECT_EQ(dialingAccount(configuration), "b");
    for (auto& account : configuration.accounts) {
        account.enabled = false;
    }
    EXPECT_EQ(dialingAccount(configuration), "");
}

TEST(EnabledAccounts, KeepsListOrder) {
    StoredConfiguration configuration;
    configuration.accounts = {accountWith("c"), accountWith("a", false), accountWith("b")};
    const auto enabled = enabledAccounts(configuration);
    ASSERT_EQ(enabled.size(), 2u);
    EXPECT_EQ(enabled[0].id, "c");
    EXPECT_EQ(enabled[1].id, "b");
}

TEST(VolumeGain, HoldsThePercentToItsRange) {
    EXPECT_FLOAT_EQ(volumeGain(80), 0.8f);
    EXPECT_FLOAT_EQ(volumeGain(150), 1.0f);
    EXPECT_FLOAT_EQ(volumeGain(-5), 0.0f);
    EXPECT_FLOAT_EQ(volumeGain(0), 0.0f);
    EXPECT_FLOAT_EQ(volumeGain(std::numeric_limits<std::int32_t>::min()), 0.0f);
}

TEST(CallWaitingText, ParsesOnlyTheExactTexts) {
    EXPECT_EQ(toString(CallWaiting::busy), "busy");
    EXPECT_EQ(toString(CallWaiting::allowed), "allowed");
    EXPECT_EQ(toString(static_cast<CallWaiting>(2)), "allowed");
    EXPECT_EQ(parseCallWaiting("busy"), CallWaiting::busy);
    EXPECT_EQ(parseCallWaiting("allowed"), CallWaiting::allowed);
    for (const char* text : {"Busy", " busy", "busy ", "", "BUSY", "unknown"}) {
        EXPECT_EQ(parseCallWaiting(text), std::nullopt) << text;
    }
}

TEST(BundledRingtones, AreTheFiveInTheirOrder) {
    const auto ringtones = bundledRingtones();
    ASSERT_EQ(ringtones.size(), 5u);
    const std::vector<std::string> names = {"classic", "bell", "soft", "digital", "insistent"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(ringtones[i].name, names[i]);
        EXPECT_EQ(ringtones[i].file, "ring-" + names[i] + ".wav");
    }
    EXPECT_EQ(defaultRingtone(), "classic");
    EXPECT_EQ(bundledRingtoneFile("insistent"), "ring-insistent.wav");
    EXPECT_EQ(bundledRingtoneFile("Classic"), "");
    EXPECT_EQ(bundledRingtoneFile(""), "");
}

// Little-endian WAVE files made to measure.
class WaveBytes {
public:
    WaveBytes& text(std::string_view t) {
        bytes_.append(t);
        return *this;
    }
    WaveBytes& u16(std::uint16_t v) {
        bytes_.push_back(static_cast<char>(v & 0xff));
        bytes_.push_back(static_cast<char>(v >> 8));
        return *this;
    }
    WaveBytes& u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v & 0xffff));
        return u16(static_cast<std::uint16_t>(v >> 16));
    }
    WaveBytes& riff() { return text("RIFF").u32(0).text("WAVE"); }
    WaveBytes& fmt(std::uint16_t tag, std::uint16_t channels, std::uint16_t bits, std::uint32_t size = 16) {
        text("fmt ").u32(size).u16(tag).u16(channels).u32(8000).u32(16000).u16(4).u16(bits);
        bytes_.append(size > 16 ? size - 16 : 0, '\0');
        return *this;
    }
    WaveBytes& chunk(std::string_view id, std::uint32_t size, std::size_t written) {
        text(id).u32(size);
        bytes_.append(written, 'x');
        return *this;
    }
    WaveBytes& data(std::uint32_t size) { return chunk("data", size, size); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

class InspectRingtoneFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ringtone-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    RingtoneProblem inspect(const WaveBytes& wave) {
        return inspectRingtoneFile(write("tone.wav", wave.bytes()));
    }

    fs::path folder_;
};

TEST_F(InspectRingtoneFile, TellsMissingThingsFromFolders) {
    EXPECT_EQ(inspectRingtoneFile(""), RingtoneProblem::noSuchFile);
    EXPECT_EQ(inspectRingtoneFile(folder_ / "absent.wav"), RingtoneProblem::noSuchFile);
    EXPECT_EQ(inspectRingtoneFile(folder_), RingtoneProblem::notAFile);
    std::error_code error;
    fs::create_symlink(folder_ / "absent.wav", folder_ / "dangling.wav", error);
    ASSERT_FALSE(error);
    EXPECT_EQ(inspectRingtoneFile(folder_ / "dangling.wav"), RingtoneProblem::noSuchFile);
}

TEST_F(InspectRingtoneFile, CallsAnUnreadableFileLocked) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads every file";
    }
    const fs::path path = write("locked.wav", WaveBytes().riff().fmt(1, 1, 16).data(2).bytes());
    fs::permissions(path, fs::perms::none);
    EXPECT_EQ(inspectRingtoneFile(path), RingtoneProblem::locked);
}

TEST_F(InspectRingtoneFile, JudgesTheSoundFormat) {
    struct Row {
        std::string name;
        WaveBytes wave;
        RingtoneProblem expected;
    };
    const std::vector<Row> rows = {
        {"Mono16BitPcm", WaveBytes().riff().fmt(1, 1, 16).data(4), RingtoneProblem::playable},
        {"Stereo16BitPcm", WaveBytes().riff().fmt(1, 2, 16).data(4), RingtoneProblem::playable},
        {"StereoALaw", WaveBytes().riff().fmt(6, 2, 8).data(2), RingtoneProblem::playable},
        {"MonoMuLaw", WaveBytes().riff().fmt(7, 1, 8).data(1), RingtoneProblem::playable},
        {"OddListBeforeFmtIsPadded", WaveBytes().riff().chunk("LIST", 3, 4).fmt(1, 1, 16).data(2),
         RingtoneProblem::playable},
        {"LongerFmtIsSkipped", WaveBytes().riff().fmt(1, 1, 16, 18).data(2), RingtoneProblem::playable},
        {"OddFmtIsPadded", WaveBytes().riff().fmt(1, 1, 16, 17).text(std::string(1, '\0')).data(2),
         RingtoneProblem::playable},
        {"LaterFmtWins", WaveBytes().riff().fmt(3, 1, 32).fmt(1, 1, 16).data(2), RingtoneProblem::playable},
        {"DataSizeBeyondTheFile", WaveBytes().riff().fmt(1, 1, 16).chunk("data", 1000, 2),
         RingtoneProblem::playable},
        {"TwentyFourBit", WaveBytes().riff().fmt(1, 1, 24).data(6), RingtoneProblem::wrongFormat},
        {"FloatingPoint", WaveBytes().riff().fmt(3, 1, 32).data(8), RingtoneProblem::wrongFormat},
        {"Extensible", WaveBytes().riff().fmt(0xfffe, 2, 16).data(4), RingtoneProblem::wrongFormat},
        {"ThreeChannels", WaveBytes().riff().fmt(1, 3, 16).data(6), RingtoneProblem::wrongFormat},
        {"NoChannels", WaveBytes().riff().fmt(1, 0, 16).data(2), RingtoneProblem::wrongFormat},
        {"SixteenBitALaw", WaveBytes().riff().fmt(6, 1, 16).data(2), RingtoneProblem::wrongFormat},
        {"EmptyData", WaveBytes().riff().fmt(1, 1, 16).data(0), RingtoneProblem::noAudio},
        {"DataBeforeFmt", WaveBytes().riff().data(2).fmt(1, 1, 16), RingtoneProblem::notAWave},
        {"ShortFmt", WaveBytes().riff().chunk("fmt ", 14, 14).data(2), RingtoneProblem::notAWave},
        {"FmtCutShort", WaveBytes().riff().chunk("fmt ", 16, 10), RingtoneProblem::notAWave},
        {"NoData", WaveBytes().riff().fmt(1, 1, 16), RingtoneProblem::notAWave},
        {"ChunkBeyondTheFile", WaveBytes().riff().fmt(1, 1, 16).chunk("LIST", 0xffffffffu, 3),
         RingtoneProblem::notAWave},
        {"BrokenChunkHeader", WaveBytes().riff().fmt(1, 1, 16).text("da"), RingtoneProblem::notAWave},
        {"Mp3", WaveBytes().text("ID3\x03").text(std::string(40, '\0')), RingtoneProblem::notAWave},
        {"RiffButNotWave", WaveBytes().text("RIFF").u32(0).text("AVI ").fmt(1, 1, 16).data(2),
         RingtoneProblem::notAWave},
        {"TooShort", WaveBytes().text("RIFF"), RingtoneProblem::notAWave},
        {"Empty", WaveBytes(), RingtoneProblem::notAWave},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(inspect(row.wave), row.expected) << row.name;
    }
}

TEST(SettingsGroups, PutGroupStoresAChangedTextAndKeepsAnUnchangedOne) {
    StoredConfiguration configuration;
    EXPECT_EQ(groupText(configuration, "pipeline"), "");
    // An empty text under a name never stored is no change: no group appears.
    putGroup(configuration, "pipeline", "", "processing");
    EXPECT_TRUE(configuration.owned.empty());

    putGroup(configuration, "pipeline", R"({"automatic":true})", "processing");
    EXPECT_EQ(configuration.owned.at("pipeline"), (OwnedSettings{"processing", R"({"automatic":true})"}));
    // The same text under another owner changes nothing, not even the owner.
    putGroup(configuration, "pipeline", R"({"automatic":true})", "someone-else");
    EXPECT_EQ(configuration.owned.at("pipeline").owner, "processing");
    // Names are exact bytes: another spelling is another group.
    putGroup(configuration, "Pipeline", R"({})", "application");
    EXPECT_EQ(configuration.owned.size(), 2u);
    putGroup(configuration, "pipeline", R"({"automatic":false})", "application");
    EXPECT_EQ(configuration.owned.at("pipeline"), (OwnedSettings{"application", R"({"automatic":false})"}));
}

}  // namespace
}  // namespace tovalin::core
