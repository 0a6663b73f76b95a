// Registering with tovalin-cli against kamailio on 127.0.0.1, and calls that never talk: how each
// ends and with which exit code, the password given to the run's own line only, asked for at a
// terminal without echo and kept out of the process's environment, and the sound devices.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "phone_peers.h"
#include "pulse_server.h"

namespace tovalin::cli::testing {
namespace {

const auto* const soundServer = ::testing::AddGlobalTestEnvironment(new sip::testing::SoundServerEnvironment);

TEST(PhoneRegistration, EachOutcomeEndsWithItsCodeAndIsReportedAsItHappens) {
    struct Row {
        std::string what;
        std::vector<std::string> words;
        std::map<std::string, std::string> environment;
        int code;
        std::string line;
    };
    const std::string aliceAt = std::to_string(registrar().port);
    const std::vector<Row> rows = {
        {"the right password", asAlice(), kAlicePassword, 0, "[cli] registered\n"},
        {"a wrong password", asAlice(), {{"TOVALIN_SIP_PASSWORD", "not-her-secret"}}, 2,
         "[cli] failed (authentication-rejected, SIP 401: Unauthorized)\n"},
        // Nothing listens there: refused at once, and that is the outcome.
        {"an unreachable registrar",
         {"--user", "alice", "--domain", "127.0.0.1", "--port", std::to_string(sip::testing::freePort()),
          "--transport", "tcp", "--timeout", "3", "--no-audio"},
         kAlicePassword, 5, "[cli] failed (registrar-unreachable"},
        // The certificate is trusted, but it names switch.tovalin.test and 127.0.0.2.
        {"a certificate for another name",
         {"--user", "alice", "--domain", "127.0.0.1", "--port", std::to_string(registrar().tlsPort), "--transport",
          "tls", "--no-audio"},
         {{"TOVALIN_SIP_PASSWORD", "alice-secret"}, {"SSL_CERT_FILE", registrar().certificate.string()}}, 12,
         "[cli] failed (certificate-not-trusted"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Profile profile;
        const Outcome ended = profile.run(row.words, row.environment);
        EXPECT_EQ(ended.code, row.code) << ended;
        EXPECT_NE(ended.out.find("SIP stack listening on port "), std::string::npos) << ended;
        EXPECT_NE(ended.out.find("[cli] registering\n"), std::string::npos) << ended;
        EXPECT_NE(ended.out.find(row.line), std::string::npos) << ended;
        // Without a terminal there are no keys, so no hint about them.
        EXPECT_EQ(ended.out.find("keys:"), std::string::npos) << ended;
        if (row.code == 0) {
            // The orderly end withdraws the registration.
            EXPECT_NE(ended.out.find("[cli] registered\n[cli] unregistering\n"), std::string::npos) << ended;
        } else {
            EXPECT_EQ(ended.out.find("[cli] registered\n"), std::string::npos) << ended;
        }
    }
}

// A registrar that cannot be reached is one outcome whichever the transport and the time given: one
// failure line, and 5. A silent one is given up on when the attempt or the run's time runs out,
// whichever comes first; a refusing one at once, without trying again.
TEST(PhoneRegistration, AnUnreachableRegistrarEndsTheRunWithOneCodeAndOneSentenceWhateverTheTimeout) {
    struct Row {
        std::string transport;
        std::vector<std::string> timeout;
        std::string line;
        std::chrono::seconds within;
    };
    const std::string silent = "[cli] failed (registrar-unreachable: the registrar did not answer in time)\n";
    const std::vector<Row> rows = {
        {"udp", {}, silent, 28s},
        {"udp", {"--timeout", "8"}, silent, 20s},
        {"udp", {"--timeout", "60"}, silent, 40s},
        {"tcp", {}, "[cli] failed (registrar-unreachable", 20s},
        {"tcp", {"--timeout", "8"}, "[cli] failed (registrar-unreachable", 20s},
    };
    for (const Row& row : rows) {
        const std::string what = row.transport + (row.timeout.empty() ? " by default" : " --timeout " + row.timeout[1]);
        SCOPED_TRACE(what);
        std::vector<std::string> words = {"--user", "alice", "--domain", "127.0.0.1", "--port",
                                          std::to_string(sip::testing::freePort()), "--transport", row.transport,
                                          "--no-audio"};
        words.insert(words.end(), row.timeout.begin(), row.timeout.end());
        Profile profile;
        const auto started = std::chrono::steady_clock::now();
        const Outcome ended = profile.run(words, kAlicePassword, 60s);
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(ended.code, 5) << ended;
        EXPECT_LT(took, row.within) << ended;
        const std::size_t failed = ended.out.find(row.line);
        ASSERT_NE(failed, std::string::npos) << ended;
        EXPECT_EQ(ended.out.find("[cli] failed", failed + 1), std::string::npos) << ended;
        EXPECT_EQ(ended.out.find("[cli] registering\n", ended.out.find("[cli] registering\n") + 1), std::string::npos)
            << ended;
        EXPECT_EQ(ended.err.find("Timed out"), std::string::npos) << ended;
        EXPECT_EQ(ended.out.find("SIP stack did not answer"), std::string::npos) << ended;
    }
}

TEST(PhoneRegistration, ThePasswordInTheEnvironmentIsGivenToTheRunsOwnLineOnly) {
    // Another stored and enabled line whose registrar challenges and whose password is not in the
    // keyring: one of another address, and one of alice's own address at another registrar.
    struct Row {
        std::string what;
        std::string line;
        std::string user;
    };
    const std::vector<Row> rows = {
        {"bob's line", "bob", "bob"},
        {"alice's address at another registrar", "elsewhere", "alice"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Profile profile;
        sip::testing::Sipp otherRegistrar;
        // Saved with the line before the registrar is launched, so chosen first.
        otherRegistrar.port = sip::testing::freePort();
        const Outcome saved =
            profile.run({"--account", row.line, "--user", row.user, "--domain", "127.0.0.1", "--port",
                         std::to_string(otherRegistrar.port), "--save", "--list-audio", "--no-audio"},
                        {{"TOVALIN_SIP_PASSWORD", "other-secret"}});
        ASSERT_EQ(saved.code, 0) << saved;
        ASSERT_TRUE(fs::remove(profile.sealedCredentials()));
        // Started for the run that speaks to it: SIPp lives ten seconds, which a loaded machine could
        // spend on the saving run alone, and a REGISTER sent after it ended is never answered.
        ASSERT_TRUE(otherRegistrar.launch("uas_register_challenge.xml", {}, 0));

        const Outcome both = profile.run(asAlice({"--all-accounts"}), kAlicePassword);
        EXPECT_NE(both.out.find("watching 2 account(s)\n"), std::string::npos) << both;
        EXPECT_NE(both.out.find("[cli] registered\n"), std::string::npos) << both;
        EXPECT_NE(both.out.find("[" + row.line + "] failed (authentication-rejected, SIP 401: Unauthorized)\n"),
                  std::string::npos)
            << both;
        EXPECT_EQ(both.code, 2) << both;
        // Alice's password never answered the other registrar: with none of its own, the line had
        // nothing to answer with. SIPp ends on its own once it has waited in vain for a second
        // REGISTER (it counts that as a failure).
        EXPECT_NE(otherRegistrar.wait(10s), -1) << otherRegistrar.output();
        EXPECT_NE(otherRegistrar.output().find("REGISTER sip:127.0.0.1"), std::string::npos)
            << otherRegistrar.output();
        EXPECT_EQ(otherRegistrar.output().find("Authorization:"), std::string::npos) << otherRegistrar.output();
    }
}

// What the account's fields put into the REGISTER, as a registrar on 127.0.0.1 reads it: a user
// part escaped, so it ends at its "@", and the digest's username a quoted-string of its own.
TEST(PhoneRegistration, AccountFieldsReachTheRegistrarEscapedWithinTheirOwnHeaderValues) {
    struct Row {
        std::vector<std::string> words;
        std::vector<std::string> seen;
    };
    const std::vector<Row> rows = {
        {{"--user", "alice>;tag=evil"},
         {"From: <sip:alice%3E;tag=evil@127.0.0.1>;tag=", "To: <sip:alice%3E;tag=evil@127.0.0.1>",
          "Contact: <sip:alice%3E;tag=evil@127.0.0.1:"}},
        {{"--user", "alice@evil.example"},
         {"From: <sip:alice%40evil.example@127.0.0.1>;tag=", "To: <sip:alice%40evil.example@127.0.0.1>",
          "Contact: <sip:alice%40evil.example@127.0.0.1:"}},
        {{"--user", "al \"ice"},
         {"From: <sip:al%20%22ice@127.0.0.1>;tag=", "Contact: <sip:al%20%22ice@127.0.0.1:",
          "username=\"al \\\"ice\", realm=\"127.0.0.1\""}},
        {{"--user", "alice", "--auth-user", "alice\", realm=\"evil"},
         {"From: <sip:alice@127.0.0.1>;tag=",
          "Authorization: Digest username=\"alice\\\", realm=\\\"evil\", realm=\"127.0.0.1\""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.words[1]);
        Profile profile;
        sip::testing::Sipp challenging;
        ASSERT_TRUE(challenging.launch("uas_register_challenge.xml", {}, 0));
        std::vector<std::string> words = row.words;
        words.insert(words.end(),
                     {"--domain", "127.0.0.1", "--port", std::to_string(challenging.port), "--no-audio"});
        const Outcome ended = profile.run(words, {{"TOVALIN_SIP_PASSWORD", "some-secret"}});
        // The registrar refuses the answer to its challenge with 403.
        EXPECT_EQ(ended.code, 3) << ended;
        EXPECT_NE(challenging.wait(10s), -1) << challenging.output();
        const std::string wire = challenging.output();
        for (const std::string& text : row.seen) {
            EXPECT_NE(wire.find(text), std::string::npos) << text << "\n" << wire;
        }
        EXPECT_EQ(wire.find("realm=\"evil\""), std::string::npos) << wire;
        EXPECT_EQ(wire.find("sip:alice>"), std::string::npos) << wire;
    }
}

// What no header may carry is refused before anything is sent or saved, with the field it is in;
// an account stored so by hand is left as it is and not registered, and the run says why.
TEST(PhoneRegistration, AFieldNoHeaderMayCarryIsRefusedByNameAndAStoredOneIsLeftUnregistered) {
    struct Row {
        std::vector<std::string> words;
        std::string said;
    };
    const std::vector<Row> rows = {
        {{"--user", "alice", "--domain", "127.0.0.1>;x=y"}, "the domain is not a host name or an address"},
        {{"--user", "alice", "--domain", "alice@evil.example"},
         "the domain is not a host name or an address"},
        {{"--user", "alice", "--domain", "127.0.0.1", "--proxy", "sip:127.0.0.1:5070>;x=y"},
         "the outbound proxy is not a host name or an address with an optional port, nor a sip or sips "
         "address "
         "of one"},
        {{"--user", "alice", "--domain", "127.0.0.1", "--registrar", "127.0.0.1:99999"},
         "the registrar is not a host name or an address, with a port after a colon if one is named"},
        {{"--user", std::string(8000, 'a'), "--domain", "127.0.0.1"},
         "the user name is longer than 256 bytes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.said);
        Profile profile;
        std::vector<std::string> words = row.words;
        words.insert(words.end(), {"--account", "work", "--save", "--no-audio"});
        const Outcome refused = profile.run(words, {{"TOVALIN_SIP_PASSWORD", "some-secret"}});
        EXPECT_EQ(refused.code, 1) << refused;
        EXPECT_NE(refused.err.find("Invalid account configuration: " + row.said + "\n"), std::string::npos)
            << refused;
        EXPECT_EQ(refused.out.find("[cli] registering"), std::string::npos) << refused;
        EXPECT_FALSE(fs::exists(profile.settingsFile())) << refused;
    }

    Profile profile;
    const Outcome saved = profile.run({"--account", "broken", "--user", "bob", "--domain", "broken.example",
                                       "--save", "--list-audio", "--no-audio"},
                                      {{"TOVALIN_SIP_PASSWORD", "bob-secret"}});
    ASSERT_EQ(saved.code, 0) << saved;
    std::string stored = core::testing::readFile(profile.settingsFile());
    const std::size_t domain = stored.find("broken.example");
    ASSERT_NE(domain, std::string::npos) << stored;
    stored.replace(domain, std::string("broken.example").size(), "127.0.0.1>;x=y");
    std::ofstream(profile.settingsFile()) << stored;

    const Outcome both = profile.run(asAlice({"--all-accounts"}), kAlicePassword);
    EXPECT_EQ(both.code, 0) << both;
    EXPECT_NE(both.out.find("account broken rejected: the domain is not a host name or an address\n"),
              std::string::npos)
        << both;
    EXPECT_NE(both.out.find("watching 1 account(s)\n"), std::string::npos) << both;
    EXPECT_EQ(both.out.find("[broken] registering"), std::string::npos) << both;
    EXPECT_EQ(core::testing::readFile(profile.settingsFile()), stored);
}

TEST(PhoneRegistration, AtATerminalWithNoPasswordAnywhereItIsAskedForWithoutEcho) {
    Profile profile;
    TerminalRun run(profile, asAlice());
    ASSERT_TRUE(run.waitFor("Password for alice@127.0.0.1: ")) << run.screen();
    EXPECT_EQ(run.attributes().c_lflag & ECHO, 0u);
    run.type("alice-secret\n");
    EXPECT_TRUE(run.waitFor("[cli] registered\n")) << run.screen();
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
    EXPECT_EQ(run.screen().find("alice-secret"), std::string::npos) << run.screen();
    EXPECT_NE(run.attributes().c_lflag & ECHO, 0u);
    EXPECT_NE(run.attributes().c_lflag & ICANON, 0u);

    // Interrupted while asking: the echo comes back, and there was no password to register with.
    TerminalRun stopped(profile, asAlice());
    ASSERT_TRUE(stopped.waitFor("Password for alice@127.0.0.1: ")) << stopped.screen();
    stopped.type("half");
    stopped.type("\x03");
    EXPECT_EQ(stopped.waitForEnd(), 11) << stopped.screen();
    EXPECT_NE(stopped.attributes().c_lflag & ECHO, 0u);
    EXPECT_EQ(stopped.screen().find("[cli] registering"), std::string::npos) << stopped.screen();
}

TEST(PhoneRegistration, WithNoPasswordAndNoTerminalToAskAtItSaysSoAndEndsWithEleven) {
    Profile profile;
    const Outcome ended = profile.run(asAlice());
    EXPECT_EQ(ended.code, 11) << ended;
    EXPECT_EQ(ended.err, "No password given: set TOVALIN_SIP_PASSWORD, or keep the password in the keyring with "
                         "--save\n");
    EXPECT_EQ(ended.out.find("[cli] registering"), std::string::npos) << ended;
}

TEST(PhoneRegistration, ThePasswordIsNotLeftReadableInTheProcessEnvironment) {
    Profile profile;
    TerminalRun run(profile, asAlice({"--watch"}), kAlicePassword);
    ASSERT_TRUE(run.waitFor("[cli] registered\n")) << run.screen();
    // What another process of the user (or root) reads of it for the whole run.
    const std::string environment = core::testing::readFile("/proc/" + std::to_string(run.pid()) + "/environ");
    EXPECT_NE(environment.find("TOVALIN_PROFILE=" + profile.path().string()), std::string::npos);
    EXPECT_EQ(environment.find("alice-secret"), std::string::npos);
    run.type("\x03");
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
}

// How often a thread of the process has gone to sleep so far, each time to be woken again.
std::uint64_t wakeUpsOf(pid_t pid, pid_t thread) {
    const std::string status =
        core::testing::readFile("/proc/" + std::to_string(pid) + "/task/" + std::to_string(thread) + "/status");
    const std::string key = "voluntary_ctxt_switches:";
    const std::size_t at = status.find("\n" + key);
    return at == std::string::npos ? 0 : std::stoull(status.substr(at + 1 + key.size()));
}

TEST(PhoneRegistration, AnIdleRunSleepsUntilAKeyOrItsOwnWorkComes) {
    Profile profile;
    TerminalRun run(profile, asAlice({"--watch"}), kAlicePassword);
    ASSERT_TRUE(run.waitFor("[cli] registered\n")) << run.screen();
    // Two seconds of nothing at all: the main thread of a loop that woke every 50 ms to look at
    // the keyboard went to sleep forty times in them.
    const std::uint64_t before = wakeUpsOf(run.pid(), run.pid());
    EXPECT_FALSE(run.waitFor("\n", 2s, run.mark())) << run.screen();
    const std::uint64_t after = wakeUpsOf(run.pid(), run.pid());
    EXPECT_LT(after - before, 10u);
    // A key still wakes it.
    const std::size_t from = run.mark();
    run.type("S");
    EXPECT_TRUE(run.waitFor("  nothing waiting\n", 10s, from)) << run.screen();
    run.type("\x03");
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
}

TEST(PhoneRegistration, AnIdleRunGivenItsPasswordLeavesTheKeyringTheDatabaseAndG722Unloaded) {
    Profile profile;
    TerminalRun run(profile, asAlice({"--watch"}), kAlicePassword);
    ASSERT_TRUE(run.waitFor("[cli] registered\n")) << run.screen();
    const std::string process = "/proc/" + std::to_string(run.pid());
    const std::string maps = core::testing::readFile(process + "/maps");
    ASSERT_NE(maps.find("libtovalin_core"), std::string::npos) << maps;
    // The keyring's library (and GLib behind it), and spandsp (and libtiff behind it).
    for (const char* library : {"libsecret", "libglib", "libspandsp", "libtiff"}) {
        EXPECT_EQ(maps.find(library), std::string::npos) << library;
    }
    std::vector<std::string> open;
    for (const auto& descriptor : fs::directory_iterator(process + "/fd")) {
        std::error_code gone;
        open.push_back(fs::read_symlink(descriptor.path(), gone).string());
    }
    EXPECT_TRUE(std::none_of(open.begin(), open.end(),
                             [](const std::string& file) { return file.find("tovalin.db") != std::string::npos; }));
    run.type("\x03");
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
}

// Asked for 30 s and granted 2 by its registrar, a watching run renews its line within every
// lifetime, and a call through the registrar still reaches it three lifetimes later.
TEST(PhoneRegistration, AWatchingRunRenewsItsLineWithinTheLifetimeTheRegistrarGrants) {
    sip::testing::Registrar granting;
    granting.minExpires = 1;
    granting.maxExpires = 2;
    ASSERT_TRUE(granting.start()) << granting.log();
    Profile profile;
    TerminalRun run(profile,
                    {"--user", "alice", "--domain", "127.0.0.1", "--port", std::to_string(granting.port),
                     "--no-audio", "--expiry", "30", "--watch"},
                    kAlicePassword);
    const std::string port = run.waitForMatch("SIP stack listening on port ([0-9]+)\n");
    ASSERT_FALSE(port.empty()) << run.screen();
    const std::size_t registered = run.mark();
    ASSERT_TRUE(run.waitFor("[cli] registered\n")) << run.screen() << granting.log();
    // The first binding and six refreshes: three lifetimes, each renewed halfway through.
    EXPECT_TRUE(granting.saves("alice", static_cast<std::uint16_t>(std::stoi(port)), 7, 20s))
        << granting.log();
    const std::string meanwhile = run.screen().substr(registered);
    EXPECT_EQ(meanwhile.find("failed"), std::string::npos) << run.screen();

    sip::testing::Sipp caller;
    ASSERT_TRUE(caller.launch("uac_cancelled.xml",
                              {{"HEADERS", ""}, {"REQUEST_USER", "alice"}, {"TO_USER", "alice"}},
                              granting.port));
    EXPECT_TRUE(run.waitFor("ringing-in incoming bob\n")) << run.screen();
    EXPECT_TRUE(run.waitFor("ended incoming bob (cancelled")) << run.screen();
    EXPECT_EQ(caller.wait(15s), 0) << caller.output();
    // The run ends with the code of its last call, which its caller cancelled.
    run.type("\x03");
    EXPECT_EQ(run.waitForEnd(), 28) << run.screen();
}

// A run killed outright leaves its binding at the registrar; the next run of the same profile
// registers as the same instance, so the registrar replaces that binding rather than keeping it
// beside the new one, and a call goes to the running phone alone. A second run beside the first
// registers as an instance of its own and replaces nothing.
TEST(PhoneRegistration, ARunAfterAKillReplacesTheBindingTheKilledRunLeft) {
    sip::testing::Registrar registrar;
    ASSERT_TRUE(registrar.start()) << registrar.log();
    const std::vector<std::string> words{"--user",     "alice",  "--domain",
                                         "127.0.0.1",  "--port", std::to_string(registrar.port),
                                         "--no-audio", "--watch"};
    Profile profile;
    std::string killedPort;
    {
        TerminalRun killed(profile, words, kAlicePassword);
        killedPort = killed.waitForMatch("SIP stack listening on port ([0-9]+)\n");
        ASSERT_TRUE(killed.waitFor("[cli] registered\n")) << killed.screen();
        killed.signal(SIGKILL);
        ASSERT_EQ(killed.waitForEnd(), 128 + SIGKILL);
    }
    ASSERT_EQ(registrar.contactsOf("alice", "alice-secret"),
              std::vector<std::string>{"sip:alice@127.0.0.1:" + killedPort});

    TerminalRun run(profile, words, kAlicePassword);
    const std::string port = run.waitForMatch("SIP stack listening on port ([0-9]+)\n");
    ASSERT_TRUE(run.waitFor("[cli] registered\n")) << run.screen();
    ASSERT_NE(port, killedPort);
    EXPECT_EQ(registrar.contactsOf("alice", "alice-secret"),
              std::vector<std::string>{"sip:alice@127.0.0.1:" + port});

    {
        TerminalRun beside(profile, words, kAlicePassword);
        const std::string besidePort = beside.waitForMatch("SIP stack listening on port ([0-9]+)\n");
        ASSERT_TRUE(beside.waitFor("[cli] registered\n")) << beside.screen();
        std::vector<std::string> both = registrar.contactsOf("alice", "alice-secret");
        std::sort(both.begin(), both.end());
        std::vector<std::string> wanted{"sip:alice@127.0.0.1:" + port, "sip:alice@127.0.0.1:" + besidePort};
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(both, wanted);
        beside.type("\x03");
        EXPECT_EQ(beside.waitForEnd(), 0) << beside.screen();
    }

    sip::testing::Sipp caller;
    ASSERT_TRUE(caller.launch("uac_cancelled.xml",
                              {{"HEADERS", ""}, {"REQUEST_USER", "alice"}, {"TO_USER", "alice"}},
                              registrar.port));
    EXPECT_TRUE(run.waitFor("ringing-in incoming bob\n", 5s)) << run.screen();
    EXPECT_EQ(caller.wait(15s), 0) << caller.output();
    // The switch answers the caller's CANCEL itself; the phone may learn of it a moment later.
    EXPECT_TRUE(run.waitFor("ended incoming bob (cancelled", 5s)) << run.screen();
    run.type("\x03");
    EXPECT_EQ(run.waitForEnd(), 28) << run.screen();
}

TEST(PhoneRegistration, AQuitSignalEndsTheRunAtOnceButNotWithTheEchoOff) {
    Profile profile;
    TerminalRun run(profile, asAlice({"--watch"}), kAlicePassword);
    ASSERT_TRUE(run.waitFor("[cli] registered\n")) << run.screen();
    EXPECT_EQ(run.attributes().c_lflag & (ECHO | ICANON), 0u);
    run.type("\x1c");  // Ctrl-backslash
    EXPECT_EQ(run.waitForEnd(), 128 + SIGQUIT) << run.screen();
    EXPECT_EQ(run.attributes().c_lflag & (ECHO | ICANON), static_cast<tcflag_t>(ECHO | ICANON));
}

TEST(PhoneCall, ACallThatNeverTalksEndsWithTheCodeOfWhatTheFarEndSaid) {
    struct Row {
        std::string what;
        std::string scenario;
        std::map<std::string, std::string> fill;
        std::vector<std::string> more;
        int code;
        std::string line;
    };
    const std::vector<Row> rows = {
        {"busy", "uas_refuse.xml", {{"CODE", "486"}, {"REASON", "Busy Here"}}, {}, 20,
         "[call-1] ended outgoing far (busy, SIP 486: Busy Here)\n"},
        {"declined", "uas_refuse.xml", {{"CODE", "603"}, {"REASON", "Decline"}}, {}, 21,
         "[call-1] ended outgoing far (declined, SIP 603: Decline)\n"},
        // The time to give up counts from the call, not from the start of the run.
        {"no answer", "uas_ring_forever.xml", {}, {"--timeout", "2"}, 22, "no answer after 2s; giving up\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Profile profile;
        sip::testing::Sipp far;
        ASSERT_TRUE(far.launch(row.scenario, row.fill, 0));
        std::vector<std::string> more{"--call", farEndAt(far.port)};
        more.insert(more.end(), row.more.begin(), row.more.end());
        const Outcome ended = profile.run(asAlice(more), kAlicePassword);
        EXPECT_EQ(ended.code, row.code) << ended;
        EXPECT_NE(ended.out.find(row.line), std::string::npos) << ended;
        EXPECT_NE(ended.out.find("[call-1] dialing outgoing far"), std::string::npos) << ended;
        EXPECT_EQ(far.wait(10s), 0) << far.output();
    }
}

// A user part holding ";" before its "@": the call is shown, as it is dialled, at the host after it.
TEST(PhoneCall, ACallIsShownAtTheHostItIsDialledTo) {
    Profile profile;
    sip::testing::Sipp far;
    far.address = "127.0.0.5";
    ASSERT_TRUE(far.launch("uas_refuse.xml", {{"CODE", "486"}, {"REASON", "Busy Here"}}, 0));
    const std::string target = "sip:127.0.0.1;x=@127.0.0.5:" + std::to_string(far.port);
    const Outcome ended = profile.run(asAlice({"--call", target}), kAlicePassword);
    EXPECT_EQ(ended.code, 20) << ended;
    EXPECT_NE(ended.out.find("[call-1] dialing outgoing 127.0.0.1@127.0.0.5\n"), std::string::npos) << ended;
    EXPECT_NE(ended.out.find("[call-1] ended outgoing 127.0.0.1@127.0.0.5 (busy"), std::string::npos) << ended;
    EXPECT_EQ(far.wait(10s), 0) << far.output();
}

// The variables that point a program at the tests' sound server.
std::map<std::string, std::string> withTheSoundServer(std::map<std::string, std::string> environment = {}) {
    for (const char* name : {"XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_SERVER"}) {
        environment[name] = ::getenv(name);
    }
    return environment;
}

TEST(PhoneDevices, ListingTheSoundDevicesNeedsNoAccountAndNoSipStack) {
    Profile profile;
    const Outcome listed = profile.run({"--list-audio"}, withTheSoundServer());
    EXPECT_EQ(listed.code, 0) << listed;
    EXPECT_EQ(listed.err, "");
    EXPECT_NE(listed.out.find(" (mic [PulseAudio]) in=1\n"), std::string::npos) << listed;
    EXPECT_EQ(listed.out.find("SIP stack"), std::string::npos) << listed;
    // Nothing of the profile was read or made for it.
    EXPECT_FALSE(fs::exists(profile.settingsFile()));
    EXPECT_FALSE(fs::exists(profile.database()));
}

TEST(PhoneDevices, WithNoSoundDeviceTheScreenSaysThatCallsWillBeSilent) {
    struct Row {
        std::string what;
        std::vector<std::string> more;
        std::map<std::string, std::string> environment;
        bool told;
    };
    const std::string line = "no sound device could be opened: calls will be silent here (the log file says why)\n";
    const std::vector<Row> rows = {
        {"no sound server, and ALSA's default leads to none", {},
         {{"PULSE_SERVER", sip::testing::SoundServerEnvironment::server().nobodyHere()}}, true},
        {"the sound server's devices", {}, withTheSoundServer(), false},
        // Asked for: the usage text says so already.
        {"--no-audio", {"--no-audio"}, {{"PULSE_SERVER", sip::testing::SoundServerEnvironment::server().nobodyHere()}},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Profile profile;
        std::vector<std::string> words{"--user", "alice", "--domain", "127.0.0.1", "--port",
                                       std::to_string(registrar().port)};
        words.insert(words.end(), row.more.begin(), row.more.end());
        std::map<std::string, std::string> environment = row.environment;
        environment.insert(kAlicePassword.begin(), kAlicePassword.end());
        const Outcome ended = profile.run(words, environment);
        EXPECT_EQ(ended.code, 0) << ended;
        EXPECT_EQ(ended.out.find(line) != std::string::npos, row.told) << ended;
    }
}

TEST(PhoneKeys, SettingsKeysChangeTheRunningPhoneAndSayWhenTheChangeTakesEffect) {
    // A second microphone beside the server's own.
    ASSERT_TRUE(sip::testing::run("pactl load-module module-sine-source source_name=second frequency=500"));
    const std::map<std::string, std::string> environment = withTheSoundServer(kAlicePassword);
    Profile profile;
    TerminalRun run(profile,
                    {"--user", "alice", "--domain", "127.0.0.1", "--port", std::to_string(registrar().port), "--watch"},
                    environment);
    ASSERT_TRUE(run.waitFor("[cli] registered\n")) << run.screen();
    // Keys typed one at a time, each once the one before has been answered.
    const auto press = [&](char key, const std::string& answer) {
        const std::size_t from = run.mark();
        run.type(std::string(1, key));
        EXPECT_TRUE(run.waitFor(answer, 10s, from)) << key << "\n" << run.screen();
        return from;
    };
    press('S', "settings:\n  microphone (system default)\n  speakers   (system default)\n  ringer     (system default)\n"
               "  dials on   cli\n  codecs     (the stack's own order)\n  language   (system)\n  theme      default\n"
               "  account    cli sip:alice@127.0.0.1 expiry 300s\n  nothing waiting\n");
    press('D', "  Sine source at 500 Hz  (second [PulseAudio]) in=1\n");
    // Through both microphones, the system default, and round again; each applied at once.
    const std::string applied = "\n  speakers   (system default)\n  ringer     (system default) [with the speakers]\n"
                                "  microphone: now\n";
    press('M', "microphone -> mic [PulseAudio]\n  microphone mic [PulseAudio]" + applied);
    press('M', "microphone -> second [PulseAudio]\n  microphone second [PulseAudio]" + applied);
    press('M', "microphone -> (system default)\n  microphone (system default)" + applied);
    press('M', "microphone -> mic [PulseAudio]\n  microphone mic [PulseAudio]" + applied);
    // A new expiry and the other DTMF mechanism register the line again.
    std::size_t from = press('E', "  account cli re-registering, dtmf rfc2833\n");
    EXPECT_TRUE(run.waitFor("[cli] registering\n", 10s, from)) << run.screen();
    EXPECT_TRUE(run.waitFor("[cli] registered\n", 10s, from)) << run.screen();
    from = press('X', "  account cli re-registering, dtmf sip-info\n");
    EXPECT_TRUE(run.waitFor("[cli] registered\n", 10s, from)) << run.screen();
    press('C', "codecs -> G722, opus, PCMU, PCMA (3 off)\n  dials on (the first account)\n  codecs: now\n");
    // The meter opens the microphone, whose 300 Hz sine shows.
    press('L', "level meter on\n");
    EXPECT_FALSE(run.waitForMatch("  mic ([1-9][0-9]*)/255, speaker [0-9]+/255\n", 5s).empty()) << run.screen();
    press('L', "level meter off\n");
    press('S', "  codecs     G722, opus, PCMU, PCMA (3 off)\n  language   (system)\n  theme      default\n"
               "  account    cli sip:alice@127.0.0.1 expiry 600s\n  nothing waiting\n");
    // Nothing of it was saved.
    EXPECT_FALSE(fs::exists(profile.settingsFile()));
    run.type("\x03");
    EXPECT_EQ(run.waitForEnd(), 0) << run.screen();
}

}  // namespace
}  // namespace tovalin::cli::testing
