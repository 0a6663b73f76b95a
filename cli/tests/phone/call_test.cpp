// Calls made and taken with tovalin-cli at a terminal, against kamailio, a baresip far end that
// answers with a 1000 Hz tone, and SIPp far ends and callers: recording with r, hanging up with q,
// digits, transfer, Ctrl-C in the middle of a call, and a caller's name that tries to steer the
// terminal.
#include <gtest/gtest.h>
#include <sys/file.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mp3_reading.h"
#include "phone_peers.h"
#include "storage_test_support.h"
#include "tone_analysis.h"

namespace tovalin::cli::testing {
namespace {

constexpr double kFarToneHz = 1000.0;

sip::testing::Baresip* farEnd = nullptr;
const auto* const farEndStarted =
    ::testing::AddGlobalTestEnvironment(new sip::testing::BaresipEnvironment(farEnd, kFarToneHz));

// The size of the file, or 0 when there is none.
std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code ignored;
    const std::uintmax_t size = fs::file_size(file, ignored);
    return ignored ? 0 : size;
}

TEST(PhoneCall, ACallRecordedWithTheRKeyLeavesAnMp3OfTheFarEndThatTheLibraryFindsLater) {
    Profile profile;
    // No notice sound in this build: the far end is recorded without one.
    setRecordingSettings(profile, {{"consent", "silent"}});
    const fs::path library = profile.path() / "calls";
    TerminalRun run(profile, asAlice({"--call", farEndAt(farEnd->port), "--recordings-in", library.string()}),
                    kAlicePassword);
    ASSERT_TRUE(run.waitFor("active outgoing far")) << run.screen() << farEnd->log();
    EXPECT_TRUE(run.waitFor("  keys: 0-9 * # dial")) << run.screen();

    const std::size_t before = run.mark();
    run.type("r");
    const std::string file = run.waitForMatch("  recording 1 leg\\(s\\) to (\\S+), consent silent, 1 in progress\n",
                                              5s, before);
    ASSERT_FALSE(file.empty()) << run.screen();
    EXPECT_EQ(fs::path(file).parent_path().parent_path().parent_path().parent_path(), library);
    // Two seconds and more of the conversation, as the encoder writes it.
    const fs::path partial = file + ".partial";
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         sizeOf(partial) < 24000 && std::chrono::steady_clock::now() < deadline;) {
        // Reading the screen meanwhile keeps the terminal from filling up.
        run.waitFor("\n", 100ms, run.mark());
    }
    ASSERT_GE(sizeOf(partial), 24000u) << run.screen();

    const std::size_t hangingUp = run.mark();
    run.type("q");
    EXPECT_TRUE(run.waitFor("ended outgoing far", 5s, hangingUp)) << run.screen();
    EXPECT_TRUE(run.waitFor("\n  " + file + "\n", 5s, hangingUp)) << run.screen();
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
    EXPECT_TRUE(std::regex_search(run.screen(), std::regex("  recorded [0-9]{4,} ms, [0-9]+ bytes\n"))) << run.screen();

    // The far end is on the right of the file, its tone whole.
    const media::testing::DecodedMp3 decoded = media::testing::decodeMp3(file);
    ASSERT_EQ(decoded.error, "");
    ASSERT_EQ(decoded.channels, 2);
    const std::vector<std::int16_t> far = decoded.channel(1);
    ASSERT_GE(far.size(), static_cast<std::size_t>(decoded.rate));
    const std::span<const std::int16_t> middle(far.data() + far.size() / 2 - decoded.rate / 4,
                                               static_cast<std::size_t>(decoded.rate / 2));
    EXPECT_GT(sip::testing::toneShare(middle, kFarToneHz, static_cast<double>(decoded.rate)), 0.5);
    EXPECT_GT(media::testing::rms(middle), 500.0);

    // The folder became the recordings root of the settings: the store commands find the row there.
    const Outcome listed = profile.run({"recordings"});
    EXPECT_EQ(listed.code, 0) << listed;
    EXPECT_NE(listed.out.find(fs::relative(file, library).string()), std::string::npos) << listed;
    const Outcome history = profile.run({"history"});
    EXPECT_NE(history.out.find("far"), std::string::npos) << history;
}

// Where in the audio a tone is first heard, in 20 ms steps; -1 when never.
std::ptrdiff_t firstHeard(const std::vector<std::int16_t>& audio, double frequency, unsigned rate) {
    const std::size_t step = rate / 50;
    for (std::size_t at = 0; step != 0 && at + 2 * step <= audio.size(); at += step) {
        const std::span<const std::int16_t> window(audio.data() + at, 2 * step);
        if (sip::testing::toneShare(window, frequency, rate) > 0.5 && media::testing::rms(window) > 500.0) {
            return static_cast<std::ptrdiff_t>(at / step);
        }
    }
    return -1;
}

struct ConsentCase {
    const char* name;
    const char* consent;  // empty: the settings' default
    std::string shown;
    std::vector<double> heardInOrder;
};

class PhoneConsent : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(PhoneConsent, TheFarEndHearsTheShippedSoundBeforeAnythingIsKept) {
    const ConsentCase& row = GetParam();
    Profile profile;
    if (*row.consent != '\0') {
        setRecordingSettings(profile, {{"consent", row.consent}});
    }
    const fs::path library = profile.path() / "calls";
    const auto since = fs::file_time_type::clock::now();
    TerminalRun run(profile, asAlice({"--call", farEndAt(farEnd->port), "--recordings-in", library.string()}),
                    kAlicePassword);
    ASSERT_TRUE(run.waitFor("active outgoing far")) << run.screen() << farEnd->log();
    const std::size_t from = run.mark();
    run.type("r");
    ASSERT_TRUE(run.waitFor(row.shown, 10s, from)) << run.screen();
    // Heard by the far end: wait for the last sound of the row to reach its decoded audio.
    unsigned rate = 0;
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (firstHeard(farEnd->heard(since, rate), row.heardInOrder.back(), rate) < 0 &&
           std::chrono::steady_clock::now() < deadline) {
        run.waitFor("never printed", 50ms);
    }
    run.type("q");
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
    EXPECT_EQ(run.screen().find("nothing is kept"), std::string::npos) << run.screen();
    EXPECT_EQ(run.screen().find("the far end hears none"), std::string::npos) << run.screen();

    const std::vector<std::int16_t> heard = farEnd->heard(since, rate);
    std::ptrdiff_t before = -1;
    for (const double frequency : row.heardInOrder) {
        const std::ptrdiff_t at = firstHeard(heard, frequency, rate);
        EXPECT_GT(at, before) << frequency << " Hz";
        before = at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, PhoneConsent,
    ::testing::Values(ConsentCase{"DefaultConsentPlaysTheNotice", "", ", consent announce, 1 in progress", {784, 1047}},
                      ConsentCase{"ToneConsentPlaysTheBeep", "tone", ", consent tone, 1 in progress", {1047}}),
    [](const ::testing::TestParamInfo<ConsentCase>& param) { return std::string(param.param.name); });

// A call recorded with r and the phone killed outright once a few seconds of it are on the disk,
// as a power loss or an out-of-memory kill would end it: the file it was writing, and how long it
// recorded.
struct KilledRecording {
    std::string file;
    std::chrono::milliseconds recorded{0};
};

KilledRecording recordAndKill(const Profile& profile, const fs::path& library) {
    TerminalRun run(profile, asAlice({"--call", farEndAt(farEnd->port), "--recordings-in", library.string()}),
                    kAlicePassword);
    KilledRecording killed;
    if (!run.waitFor("active outgoing far")) {
        ADD_FAILURE() << run.screen() << farEnd->log();
        return killed;
    }
    const std::size_t before = run.mark();
    run.type("r");
    killed.file = run.waitForMatch("  recording 1 leg\\(s\\) to (\\S+), consent silent, 1 in progress\n", 5s, before);
    const auto started = std::chrono::steady_clock::now();
    // Four seconds and more of the conversation, as the encoder writes it.
    const fs::path partial = killed.file + ".partial";
    for (const auto deadline = started + 15s; sizeOf(partial) < 48000 && std::chrono::steady_clock::now() < deadline;) {
        run.waitFor("\n", 100ms, run.mark());
    }
    EXPECT_GE(sizeOf(partial), 48000u) << run.screen();
    run.signal(SIGKILL);
    killed.recorded = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    EXPECT_EQ(run.waitForEnd(), 128 + SIGKILL) << run.screen();
    return killed;
}

// The recordings listing's row of the file: its fields, split at the tabs; empty when none names it.
std::vector<std::string> listedRowOf(const Profile& profile, const fs::path& library, const std::string& file) {
    const Outcome listed = profile.run({"recordings"});
    EXPECT_EQ(listed.code, 0) << listed;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        if (fields.size() >= 8 && fields[7] == fs::relative(file, library).string()) {
            return fields;
        }
    }
    ADD_FAILURE() << "no row names " << file << "\n" << listed;
    return {};
}

TEST(PhoneCall, ARecordingCutShortByAKilledPhoneComesBackWholeAtTheNextStartOrSweep) {
    struct Row {
        const char* recovery;
        // Runs it, and gives what it said.
        std::string (*run)(const Profile&);
    };
    const std::vector<Row> rows = {
        {"the next phone run",
         [](const Profile& profile) {
             TerminalRun run(profile, asAlice({"--watch"}), kAlicePassword);
             EXPECT_TRUE(run.waitFor("[cli] registered\n")) << run.screen();
             run.type("\x03");
             EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
             return run.screen();
         }},
        {"recordings sweep",
         [](const Profile& profile) {
             const Outcome swept = profile.run({"recordings", "sweep"});
             EXPECT_EQ(swept.code, 0) << swept;
             return swept.out;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.recovery);
        Profile profile;
        setRecordingSettings(profile, {{"consent", "silent"}});
        const fs::path library = profile.path() / "calls";
        const KilledRecording killed = recordAndKill(profile, library);
        ASSERT_FALSE(killed.file.empty());
        // What the kill left: the audio under its partial name, a row of nothing.
        ASSERT_TRUE(fs::exists(killed.file + ".partial"));
        ASSERT_FALSE(fs::exists(killed.file));
        const std::vector<std::string> left = listedRowOf(profile, library, killed.file);
        ASSERT_FALSE(left.empty());
        EXPECT_EQ(left[3], "0s");

        const std::string said = row.run(profile);
        EXPECT_NE(said.find("recovered 1 recording(s) a previous run left unfinished"), std::string::npos) << said;

        EXPECT_FALSE(fs::exists(killed.file + ".partial"));
        const media::testing::DecodedMp3 decoded = media::testing::decodeMp3(killed.file);
        ASSERT_EQ(decoded.error, "");
        ASSERT_GT(decoded.rate, 0);
        const double seconds = static_cast<double>(decoded.length()) / static_cast<double>(decoded.rate);
        const double recorded = std::chrono::duration<double>(killed.recorded).count();
        EXPECT_GE(seconds, 3.0);
        // What the encoder had not written yet when it was killed is lost; nothing more.
        EXPECT_GE(seconds, recorded - 2.0) << recorded;
        EXPECT_LE(seconds, recorded + 0.5) << recorded;

        const std::vector<std::string> listed = listedRowOf(profile, library, killed.file);
        ASSERT_GE(listed.size(), 9u);
        EXPECT_EQ(listed[3], std::to_string(static_cast<long>(seconds)) + "s");
        EXPECT_EQ(listed[4], std::to_string(sizeOf(killed.file)) + "B");
        EXPECT_EQ(listed[8], "gaps");
        const Outcome logged = profile.run({"recordings", "log", listed[0]});
        EXPECT_NE(logged.out.find("\trecovered\n"), std::string::npos) << logged;

        // Recovered once: a second sweep finds nothing more to do.
        const Outcome again = profile.run({"recordings", "sweep"});
        EXPECT_EQ(again.out.find("recovered"), std::string::npos) << again;
    }
}

TEST(PhoneCall, ASweepLeavesARecordingAnotherProgramStillWritesAlone) {
    Profile profile;
    setRecordingSettings(profile, {{"consent", "silent"}});
    const fs::path library = profile.path() / "calls";
    const KilledRecording killed = recordAndKill(profile, library);
    ASSERT_FALSE(killed.file.empty());
    const std::vector<std::string> before = listedRowOf(profile, library, killed.file);
    ASSERT_FALSE(before.empty());

    // Held as a writer holds it, by another program than the one that sweeps.
    const std::string partial = killed.file + ".partial";
    const int held = ::open(partial.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const Outcome swept = profile.run({"recordings", "sweep"});
    EXPECT_EQ(swept.code, 0) << swept;
    EXPECT_EQ(swept.out.find("recovered"), std::string::npos) << swept;
    EXPECT_TRUE(fs::exists(partial));
    EXPECT_FALSE(fs::exists(killed.file));
    EXPECT_EQ(listedRowOf(profile, library, killed.file), before);

    // Let go, it is the sweep's to recover.
    ::close(held);
    const Outcome later = profile.run({"recordings", "sweep"});
    EXPECT_NE(later.out.find("recovered 1 recording(s)"), std::string::npos) << later;
    EXPECT_FALSE(fs::exists(partial));
    EXPECT_TRUE(fs::exists(killed.file));
}

TEST(PhoneCall, CtrlCInACallSavesTheRecordingUnregistersAndGivesTheTerminalBack) {
    Profile profile;
    setRecordingSettings(profile, {{"consent", "silent"}});
    TerminalRun run(profile, asAlice({"--call", farEndAt(farEnd->port)}), kAlicePassword);
    const std::string port = run.waitForMatch("SIP stack listening on port ([0-9]+)\n");
    ASSERT_FALSE(port.empty()) << run.screen();
    ASSERT_TRUE(run.waitFor("active outgoing far")) << run.screen();
    EXPECT_EQ(run.attributes().c_lflag & (ECHO | ICANON), 0u);
    ASSERT_TRUE(registrar().binds("alice", "alice-secret", static_cast<std::uint16_t>(std::stoi(port))));

    run.type("r");
    EXPECT_TRUE(run.waitFor("  recording 1 leg(s) to ")) << run.screen();
    const std::size_t interrupting = run.mark();
    run.type("\x03");
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
    const std::string after = run.screen().substr(interrupting);
    EXPECT_NE(after.find("interrupted; stopping\n  recorded "), std::string::npos) << run.screen();
    EXPECT_NE(after.find("[cli] unregistering\n"), std::string::npos) << run.screen();
    EXPECT_EQ(run.attributes().c_lflag & (ECHO | ICANON), static_cast<tcflag_t>(ECHO | ICANON));
    EXPECT_FALSE(registrar().binds("alice", "alice-secret", static_cast<std::uint16_t>(std::stoi(port))));
}

TEST(PhoneCall, CtrlCWhileTheCallStillRingsCancelsItAndEndsAsCancelled) {
    Profile profile;
    sip::testing::Sipp far;
    ASSERT_TRUE(far.launch("uas_ring_forever.xml", {}, 0));
    TerminalRun run(profile, asAlice({"--call", farEndAt(far.port)}), kAlicePassword);
    ASSERT_TRUE(run.waitFor("[call-1] ringing-out outgoing far\n")) << run.screen() << far.output();
    run.type("\x03");
    EXPECT_EQ(run.waitForEnd(), 28) << run.screen();
    EXPECT_NE(run.screen().find("interrupted; stopping\n"), std::string::npos) << run.screen();
    // The far end heard the call cancelled, not left ringing.
    EXPECT_EQ(far.wait(10s), 0) << far.output();
}

TEST(PhoneCall, AWatchingRunAnswersACallerWhoseNameIsPrintedHarmlessAndStopsOnSigterm) {
    Profile profile;
    TerminalRun run(profile, asAlice({"--answer", "--watch"}), kAlicePassword);
    const std::string port = run.waitForMatch("SIP stack listening on port ([0-9]+)\n");
    ASSERT_TRUE(run.waitFor("[cli] registered\n")) << run.screen();

    sip::testing::Sipp caller;
    // A sequence that would set the window's title, and the one-byte introducer of one that would
    // clear the screen.
    ASSERT_TRUE(caller.launch("uac_caller_hangs_up.xml",
                              {{"NAME", "\x1b]0;pwned\x07\xc2\x9b" "2JMallory"}, {"USER", "666"}},
                              static_cast<std::uint16_t>(std::stoi(port))));
    const std::string shown = "incoming \"\\x1b]0;pwned\\x07\\xc2\\x9b2JMallory\" <666>";
    EXPECT_TRUE(run.waitFor("ringing-in " + shown + "\n")) << run.screen();
    EXPECT_TRUE(run.waitFor("active " + shown + "\n")) << run.screen();
    EXPECT_TRUE(run.waitFor("ended " + shown + " (remote-hangup")) << run.screen();
    EXPECT_EQ(caller.wait(10s), 0) << caller.output();
    EXPECT_EQ(run.screen().find('\x1b'), std::string::npos) << run.screen();
    EXPECT_EQ(run.screen().find("\xc2\x9b"), std::string::npos) << run.screen();

    // Still watching after its call.
    EXPECT_FALSE(run.waitFor("[cli] unregistering", 200ms)) << run.screen();
    run.signal(SIGTERM);
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
    EXPECT_NE(run.screen().find("[cli] unregistering\n"), std::string::npos) << run.screen();
    EXPECT_NE(run.attributes().c_lflag & ECHO, 0u);
    const Outcome history = profile.run({"history"});
    EXPECT_NE(history.out.find("\\x1b]0;pwned\\x07"), std::string::npos) << history;
}

TEST(PhoneCall, ACallerWhoseQuotedNameHoldsAnAddressIsShownAndStoredWithTheRealOne) {
    Profile profile;
    TerminalRun run(profile, asAlice({"--answer", "--watch"}), kAlicePassword);
    const std::string port = run.waitForMatch("SIP stack listening on port ([0-9]+)\n");
    ASSERT_TRUE(run.waitFor("[cli] registered\n")) << run.screen();

    // From: "Your \"Bank\" <sip:+442079460000@bank.example>" <sip:attacker@127.0.0.1:P>: the name is
    // printed in quotes, so that the address it holds cannot pass for the caller's.
    sip::testing::Sipp caller;
    ASSERT_TRUE(
        caller.launch("uac_caller_hangs_up.xml",
                      {{"NAME", "Your \\\"Bank\\\" <sip:+442079460000@bank.example>"}, {"USER", "attacker"}},
                      static_cast<std::uint16_t>(std::stoi(port))));
    const std::string shown = "incoming \"Your \\\"Bank\\\" <sip:+442079460000@bank.example>\" <attacker>";
    EXPECT_TRUE(run.waitFor("ringing-in " + shown + "\n")) << run.screen();
    EXPECT_TRUE(run.waitFor("ended " + shown + " (remote-hangup")) << run.screen();
    EXPECT_EQ(caller.wait(10s), 0) << caller.output();
    run.signal(SIGTERM);
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();

    const Outcome history = profile.run({"history"});
    EXPECT_NE(history.out.find("\tattacker\tYour \"Bank\" <sip:+442079460000@bank.example>\t"),
              std::string::npos)
        << history;
    const Outcome fromTheBank = profile.run({"history", "--number", "+442079460000"});
    EXPECT_EQ(fromTheBank.out, "0 calls\n") << fromTheBank;
}

TEST(PhoneCall, ARunThatPlacedACallFollowsThatCallAndNotAnotherOneThatEnds) {
    Profile profile;
    sip::testing::Sipp far;
    ASSERT_TRUE(far.launch("uas_ring_forever.xml", {}, 0));
    TerminalRun run(profile, asAlice({"--call", farEndAt(far.port), "--answer", "--timeout", "4"}), kAlicePassword);
    const std::string port = run.waitForMatch("SIP stack listening on port ([0-9]+)\n");
    ASSERT_TRUE(run.waitFor("[call-1] ringing-out outgoing far\n")) << run.screen() << far.output();

    // Meanwhile somebody calls, is answered and hangs up.
    sip::testing::Sipp caller;
    ASSERT_TRUE(caller.launch("uac_caller_hangs_up.xml", {{"NAME", "Trudy"}, {"USER", "200"}},
                              static_cast<std::uint16_t>(std::stoi(port))));
    EXPECT_TRUE(run.waitFor("ended incoming \"Trudy\" <200> (remote-hangup")) << run.screen();
    EXPECT_EQ(caller.wait(10s), 0) << caller.output();

    // The run went on with its own call, which nobody answered.
    EXPECT_EQ(run.waitForEnd(), 22) << run.screen();
    EXPECT_NE(run.screen().find("no answer after 4s; giving up\n"), std::string::npos) << run.screen();
    EXPECT_EQ(far.wait(10s), 0) << far.output();
}

TEST(PhoneCall, DigitsTypedReachTheFarEndAndArrowKeysAndSettingsKeysDoNot) {
    Profile profile;
    // A stored line that sends its digits as SIP INFO, which SIPp can check one by one.
    ASSERT_EQ(profile
                  .run({"--account", "tones", "--user", "alice", "--domain", "127.0.0.1", "--port",
                        std::to_string(registrar().port), "--save", "--list-audio", "--no-audio"},
                       kAlicePassword)
                  .code,
              0);
    changeSettings(profile, [](nlohmann::json& document) {
        document["sections"]["tovalin"]["accounts"][0]["dtmfTransport"] = "sip-info";
    });
    sip::testing::Sipp far;
    ASSERT_TRUE(far.launch("uas_info.xml", {{"D1", "1"}, {"D2", "#"}, {"D3", "B"}, {"RTP_PORT",
                           std::to_string(sip::testing::freePort())}}, 0));
    TerminalRun run(profile, {"--account", "tones", "--call", farEndAt(far.port), "--no-audio"}, kAlicePassword);
    ASSERT_TRUE(run.waitFor("active outgoing far")) << run.screen() << far.output();

    run.type("1");
    EXPECT_TRUE(run.waitFor("  sent 1\n")) << run.screen();
    // Arrow up and arrow down in both forms a terminal sends: the A and B in them are no digits.
    run.type("\x1b[A");
    run.type("\x1bOB");
    // C moves the codecs and t has no one to transfer to: neither is a tone.
    run.type("C");
    EXPECT_TRUE(run.waitFor("codecs -> ")) << run.screen();
    run.type("t");
    EXPECT_TRUE(run.waitFor("  nothing to transfer to; pass --transfer-to\n")) << run.screen();
    run.type("#");
    EXPECT_TRUE(run.waitFor("  sent #\n")) << run.screen();
    run.type("B");
    EXPECT_TRUE(run.waitFor("  sent B\n")) << run.screen();
    run.type("q");
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
    EXPECT_EQ(run.screen().find("sent A"), std::string::npos) << run.screen();
    EXPECT_EQ(run.screen().find("sent C"), std::string::npos) << run.screen();
    EXPECT_EQ(far.wait(10s), 0) << far.output();
}

TEST(PhoneCall, TheTKeyHandsTheCallToTheTransferTargetAndTheRunEndsWhenItWorked) {
    Profile profile;
    sip::testing::Sipp far;
    ASSERT_TRUE(far.launch("uas_refer_accepted.xml", {}, 0));
    TerminalRun run(profile, asAlice({"--call", farEndAt(far.port), "--transfer-to", "carol"}), kAlicePassword);
    ASSERT_TRUE(run.waitFor("active outgoing far")) << run.screen() << far.output();
    run.type("t");
    EXPECT_TRUE(run.waitFor("[transfer requested to sip:carol@127.0.0.1:")) << run.screen();
    EXPECT_TRUE(run.waitFor("[call-1] ended outgoing far [transfer succeeded to sip:carol@127.0.0.1:")) << run.screen();
    EXPECT_TRUE(run.waitFor("] (transferred)\n")) << run.screen();
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
    EXPECT_EQ(far.wait(10s), 0) << far.output();
}

// Calls a typed address or a call back to a missed caller names: a host other than the line's
// switch that asks for credentials is never handed the digest and the call ends saying so, and an
// address whose maddr would send the call elsewhere than its host is not dialled.
TEST(PhoneCall, NoHostButTheLinesSwitchIsHandedTheDigest) {
    const struct {
        std::string way;
        bool redial;
        std::string parameters;
        std::string ended;
    } rows[] = {
        {"a typed address", false, "", " asked for the password, which only the line's own switch is given)"},
        {"a call back to a missed caller", true, "",
         " asked for the password, which only the line's own switch is given)"},
        {"a call back to a caller whose address names a maddr", true, ";maddr=127.0.0.5;transport=tcp",
         ": not an address this phone can dial)"},
    };
    for (const auto& row : rows) {
        Profile profile;
        sip::testing::Sipp chosen;
        chosen.address = "127.0.0.5";
        ASSERT_TRUE(chosen.launch("uas_challenge_watched.xml", {}, 0));
        const std::string where = "127.0.0.5:" + std::to_string(chosen.port);
        const std::string uri = "sip:evil@" + where + row.parameters;
        std::vector<std::string> arguments{"--call", uri};
        if (row.redial) {
            auto store = openDatabase(profile);
            core::CallRecord missed;
            missed.startedAt = storage::testing::at(storage::testing::kBase);
            missed.direction = core::CallDirection::incoming;
            missed.number = "evil";
            missed.remoteUri = uri;
            missed.accountAddress = "alice@127.0.0.1";
            ASSERT_EQ(store->record(missed), core::StoreStatus::ok);
            arguments = {"--redial", missed.id};
        }
        TerminalRun run(profile, asAlice(arguments), kAlicePassword);
        EXPECT_TRUE(run.waitFor("[call-1] ended outgoing evil", 10s)) << row.way << run.screen();
        EXPECT_TRUE(run.waitFor(row.ended, 5s)) << row.way << run.screen();
        run.waitForEnd();
        if (row.parameters.empty()) {
            EXPECT_NE(run.screen().find(where + row.ended), std::string::npos) << row.way << run.screen();
            // Its messages are all written once it has waited for a second INVITE.
            chosen.wait(5s);
        }
        EXPECT_EQ(chosen.output().find("Authorization"), std::string::npos) << row.way << chosen.output();
    }
}

// A far end transfers the call with a Refer-To whose host the stack reads elsewhere than a reader
// that cuts the URI by hand (a ";" or "?" in the user part, a password, a port past 65535): the
// host it really names asks for credentials and is never handed the line's digest.
TEST(PhoneCall, NoReferToShapeHandsTheHostItNamesTheDigest) {
    const std::string own = "127.0.0.1:" + std::to_string(registrar().port);
    const struct {
        std::string chosenAddress;
        std::function<std::string(const std::string& where, std::uint16_t port)> referTo;
        bool followed;
    } rows[] = {
        {"127.0.0.5", [](const std::string& where, std::uint16_t) { return "<sip:127.0.0.1;x=@" + where + ">"; },
         true},
        {"127.0.0.5", [](const std::string& where, std::uint16_t) { return "<sip:127.0.0.1?x=@" + where + ">"; },
         true},
        {"127.0.0.5",
         [&](const std::string& where, std::uint16_t) { return "<sip:" + own + ";a=@" + where + ">"; }, false},
        {"127.0.0.1",
         [](const std::string&, std::uint16_t port) { return "<sip:127.0.0.1:" + std::to_string(port + 65536) + ">"; },
         false},
    };
    for (const auto& row : rows) {
        Profile profile;
        sip::testing::Sipp chosen;
        chosen.address = row.chosenAddress;
        ASSERT_TRUE(chosen.launch("uas_challenge_watched.xml", {}, 0));
        const std::string referTo =
            row.referTo(row.chosenAddress + ":" + std::to_string(chosen.port), chosen.port);
        sip::testing::Sipp transferor;
        ASSERT_TRUE(transferor.launch("uas_transferor.xml", {{"REFER_TO", referTo}, {"REFUSED", "403"}, {"PAUSE", "0"}},
                                      0));
        TerminalRun run(profile, asAlice({"--call", farEndAt(transferor.port)}), kAlicePassword);
        EXPECT_TRUE(run.waitFor("[call-1] ended outgoing far", 15s)) << referTo << run.screen();
        EXPECT_EQ(transferor.wait(10s), 0) << referTo << transferor.output();
        EXPECT_EQ(transferor.output().find("SIP/2.0 202 Accepted") != std::string::npos, row.followed)
            << referTo << transferor.output();
        run.waitForEnd();
        if (row.followed) {
            // Its messages are all written once it has waited for a second INVITE.
            chosen.wait(5s);
        }
        EXPECT_EQ(chosen.output().find("Authorization"), std::string::npos) << referTo << chosen.output();
    }
}

// A tel: number typed as the call's target or as the transfer's is placed at the line's switch as
// a telephone number, not left as a URI the SIP stack cannot place.
TEST(PhoneCall, ATelNumberIsPlacedAndTransferredToAtTheLinesSwitch) {
    Profile profile;
    const std::string dialled = "sip:+4930123@127.0.0.1:" + std::to_string(registrar().port) + ";user=phone";
    TerminalRun call(profile, asAlice({"--call", "tel:+4930123"}), kAlicePassword);
    // The switch has nobody of that number registered.
    EXPECT_TRUE(call.waitFor("[call-1] ended outgoing +4930123", 10s)) << call.screen();
    EXPECT_TRUE(call.waitFor(", SIP 404", 5s)) << call.screen();
    call.waitForEnd();

    sip::testing::Sipp far;
    ASSERT_TRUE(far.launch("uas_refer_accepted.xml", {}, 0));
    TerminalRun run(profile, asAlice({"--call", farEndAt(far.port), "--transfer-to", "tel:+4930123"}),
                    kAlicePassword);
    ASSERT_TRUE(run.waitFor("active outgoing far")) << run.screen() << far.output();
    run.type("t");
    EXPECT_TRUE(run.waitFor("[transfer requested to " + dialled)) << run.screen();
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
    EXPECT_EQ(far.wait(10s), 0) << far.output();
    EXPECT_NE(far.output().find("Refer-To: <" + dialled + "?"), std::string::npos) << far.output();
}

}  // namespace
}  // namespace tovalin::cli::testing
