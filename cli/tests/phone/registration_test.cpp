// Registering with tovalin-cli against kamailio on 127.0.0.1, and calls that never talk: how each
// ends and with which exit code, the password given to the run's own line only, and the password
// asked for at a terminal without echo.
#include <gtest/gtest.h>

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
        // Nothing listens there: refused at once, retried, and the outcome stands when the time is up.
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

TEST(PhoneRegistration, ThePasswordInTheEnvironmentIsGivenToTheRunsOwnLineOnly) {
    Profile profile;
    // Bob is stored and enabled, his registrar challenges, and his password is not in the keyring.
    sip::testing::Sipp bobsRegistrar;
    ASSERT_TRUE(bobsRegistrar.launch("uas_register_challenge.xml", {}, 0));
    const Outcome saved = profile.run({"--account", "bob", "--user", "bob", "--domain", "127.0.0.1", "--port",
                                       std::to_string(bobsRegistrar.port), "--save", "--list-audio", "--no-audio"},
                                      {{"TOVALIN_SIP_PASSWORD", "bob-secret"}});
    ASSERT_EQ(saved.code, 0) << saved;
    ASSERT_TRUE(fs::remove(profile.sealedCredentials()));

    const Outcome both = profile.run(asAlice({"--all-accounts"}), kAlicePassword);
    EXPECT_NE(both.out.find("watching 2 account(s)\n"), std::string::npos) << both;
    EXPECT_NE(both.out.find("[cli] registered\n"), std::string::npos) << both;
    EXPECT_NE(both.out.find("[bob] failed (authentication-rejected, SIP 401: Unauthorized)\n"), std::string::npos)
        << both;
    EXPECT_EQ(both.code, 2) << both;
    // Alice's password never answered bob's registrar: with none of his own, bob had nothing to answer with.
    // It ends on its own once it has waited in vain for a second REGISTER (SIPp counts that as a failure).
    EXPECT_NE(bobsRegistrar.wait(10s), -1) << bobsRegistrar.output();
    EXPECT_NE(bobsRegistrar.output().find("REGISTER sip:127.0.0.1"), std::string::npos) << bobsRegistrar.output();
    EXPECT_EQ(bobsRegistrar.output().find("Authorization:"), std::string::npos) << bobsRegistrar.output();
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

TEST(PhoneKeys, SettingsKeysChangeTheRunningPhoneAndSayWhenTheChangeTakesEffect) {
    // A second microphone beside the server's own.
    ASSERT_TRUE(sip::testing::run("pactl load-module module-sine-source source_name=second frequency=500"));
    std::map<std::string, std::string> environment = kAlicePassword;
    for (const char* name : {"XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_SERVER"}) {
        environment[name] = ::getenv(name);
    }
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
