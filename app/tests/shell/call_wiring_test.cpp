// The call side as the shell wires it, over the real telephone: the diagnostics view model fed by
// the SIP trace and the media polls through the shell's hooks (kamailio challenges a REGISTER,
// baresip answers and speaks), and the dial adapters of the lists.
#include <regex>

#include "call_wiring.h"
#include "tovalin/core/outward/telemetry_store.h"
#include "settings_backbone.h"
#include "support/captured_log.h"
#include "viewmodels/diagnostics_view_model.h"
#include "viewmodels/history_view_model.h"

namespace tovalin::shell::testing {
namespace {

using CallWiring = SettingsBackbone;

// The messages of the trace with their whole texts, oldest first.
struct Traced {
    QString summary;
    bool incoming = false;
    QString text;
};

std::vector<Traced> tracedIn(const ui::DiagnosticsViewModel& diagnostics) {
    std::vector<Traced> traced;
    for (const QVariant& row : diagnostics.messages()) {
        const QVariantMap message = row.toMap();
        traced.push_back({message.value(QStringLiteral("summary")).toString(), message.value(QStringLiteral("incoming")).toBool(),
                          diagnostics.textOf(message.value(QStringLiteral("sequence")).toULongLong())});
    }
    return traced;
}

std::string described(const std::vector<Traced>& traced) {
    std::string text;
    for (const Traced& message : traced) {
        text += (message.incoming ? "<- " : "-> ") + message.summary.toStdString() + "\n";
    }
    return text;
}

TEST_F(CallWiring, TheTraceShowsARegisterItsChallengeAndTheAnswerWithTheDigestResponseMasked) {
    ASSERT_TRUE(within([this] { return registered(); }));
    ui::DiagnosticsViewModel diagnostics(traceHook(*host), pollHook(*host, *QCoreApplication::instance()));
    diagnostics.watch(true);
    accounts->disconnectAccount(QStringLiteral("work"));
    ASSERT_TRUE(within([this] {
        return onTelephone(*host, [this] { return host->engine->registrationState("work"); }) ==
               core::RegistrationState::offline;
    }));
    accounts->connectAccount(QStringLiteral("work"));
    ASSERT_TRUE(within([this] { return registered(); }));
    // The rows follow the trace within a refresh.
    ASSERT_TRUE(within([&diagnostics] { return diagnostics.shown() == diagnostics.total() && diagnostics.total() > 0; }));

    const std::vector<Traced> traced = tracedIn(diagnostics);
    bool challenged = false;
    bool answeredWithCredentials = false;
    const std::regex digestResponse(R"(response\s*=\s*"?[0-9a-fA-F]{32})", std::regex::icase);
    for (const Traced& message : traced) {
        const std::string text = message.text.toStdString();
        EXPECT_FALSE(std::regex_search(text, digestResponse)) << text;
        if (message.incoming && message.summary.contains(QStringLiteral("401"))) {
            challenged = true;
            EXPECT_TRUE(message.text.contains(QStringLiteral("WWW-Authenticate"), Qt::CaseInsensitive)) << text;
        }
        if (!message.incoming && message.summary.startsWith(QStringLiteral("REGISTER")) &&
            message.text.contains(QStringLiteral("Authorization"), Qt::CaseInsensitive)) {
            answeredWithCredentials = true;
            EXPECT_TRUE(message.text.contains(QStringLiteral("<redacted>"))) << text;
        }
    }
    EXPECT_TRUE(challenged) << described(traced);
    EXPECT_TRUE(answeredWithCredentials) << described(traced);

    // Only the challenge answers to its code; stopping empties the trace and detaches it.
    diagnostics.setFilter(QStringLiteral("401 unauthorized"));
    EXPECT_GE(diagnostics.shown(), 1);
    EXPECT_LT(diagnostics.shown(), diagnostics.total());
    diagnostics.watch(false);
    EXPECT_EQ(diagnostics.total(), 0);
    EXPECT_EQ(host->traceSink.load(), nullptr);
}

TEST_F(CallWiring, TheCallsCardShowsTheFarEndsFiguresAndKeepsCountingAcrossHold) {
    ASSERT_TRUE(within([this] { return registered(); }));
    ui::DiagnosticsViewModel diagnostics(traceHook(*host), pollHook(*host, *QCoreApplication::instance()));
    // With no call at all a poll delivers an empty list on this thread.
    diagnostics.watch(true);
    QSignalSpy polled(&diagnostics, &ui::DiagnosticsViewModel::callsChanged);
    ASSERT_TRUE(polled.wait(10000));
    EXPECT_TRUE(diagnostics.calls().isEmpty());

    const std::string id = callTheFarEnd();
    const auto card = [&diagnostics, &id] {
        for (const QVariant& row : diagnostics.calls()) {
            if (row.toMap().value(QStringLiteral("callId")).toString().toStdString() == id) {
                return row.toMap();
            }
        }
        return QVariantMap();
    };
    ASSERT_TRUE(within([&card] {
        const QVariantMap now = card();
        return now.value(QStringLiteral("live")).toBool() && now.value(QStringLiteral("sentPackets")).toULongLong() > 25 &&
               now.value(QStringLiteral("receivedPackets")).toULongLong() > 25;
    })) << baresip->log();
    const QVariantMap talking = card();
    EXPECT_EQ(talking.value(QStringLiteral("state")).toInt(), 4);
    EXPECT_FALSE(talking.value(QStringLiteral("codec")).toString().isEmpty());
    EXPECT_GT(talking.value(QStringLiteral("clockRate")).toInt(), 0);
    EXPECT_TRUE(talking.value(QStringLiteral("remoteAddress")).toString().startsWith(QStringLiteral("127.0.0.1:")));
    EXPECT_EQ(talking.value(QStringLiteral("number")).toString(), QStringLiteral("far"));

    // Held and taken back: the stream goes on (this back end keeps its counters across the re-INVITEs),
    // and the totals go on with it.
    const qulonglong sentBefore = talking.value(QStringLiteral("sentPacketsTotal")).toULongLong();
    onTelephone(*host, [this, &id] { host->calls->hold(id); });
    ASSERT_TRUE(within([this] { return onTelephone(*host, [this] { return host->calls->calls().front().held; }); }));
    onTelephone(*host, [this, &id] { host->calls->activate(id); });
    ASSERT_TRUE(within([this] { return !onTelephone(*host, [this] { return host->calls->calls().front().held; }); }));
    ASSERT_TRUE(within([&card, sentBefore] {
        const QVariantMap now = card();
        return now.value(QStringLiteral("live")).toBool() &&
               now.value(QStringLiteral("sentPacketsTotal")).toULongLong() > sentBefore + 25;
    }));
    const QVariantMap resumed = card();
    EXPECT_EQ(resumed.value(QStringLiteral("sentPacketsTotal")).toULongLong(),
              resumed.value(QStringLiteral("sentPackets")).toULongLong());

    // Hung up: the card stays, ended, until the ended cards are cleared.
    onTelephone(*host, [this, &id] { host->calls->hangUp(id); });
    ASSERT_TRUE(within([&card] { return card().value(QStringLiteral("state")).toInt() == 5; }));
    EXPECT_FALSE(card().value(QStringLiteral("live")).toBool());
    EXPECT_GT(card().value(QStringLiteral("endedAtMs")).toLongLong(), 0);
    diagnostics.clearCalls();
    EXPECT_TRUE(card().isEmpty());
}

TEST_F(CallWiring, OnlyAnAnsweredCallIsCountedForTheUsageReportsWhenItEnds) {
    ASSERT_TRUE(within([this] { return registered(); }));
    core::TelemetryStore telemetry(profile.path() / "telemetry.json");
    CallSideEffects effects;
    effects.telemetry = &telemetry;
    followTheCalls(*host, effects);

    // Nobody answers at a closed port: the call ends unanswered and counts nothing.
    const std::string unanswered = onTelephone(*host, [this] {
        return host->calls->place("work", "sip:nobody@127.0.0.1:9", "nobody", 0, "", "");
    });
    ASSERT_FALSE(unanswered.empty());
    ASSERT_TRUE(within([this] { return onTelephone(*host, [this] { return host->calls->calls().empty(); }); }, 60s));
    EXPECT_EQ(telemetry.state().counters.calls, 0U);

    const std::string id = callTheFarEnd();
    EXPECT_EQ(telemetry.state().counters.calls, 0U);
    onTelephone(*host, [this, &id] { host->calls->hangUp(id); });
    ASSERT_TRUE(within([&telemetry] { return telemetry.state().counters.calls == 1U; }));
}

TEST_F(CallWiring, TheLampsWatchOnlyOnALineTheAccountsShowRegistered) {
    feedTheLampRegistrations(*accounts, *QCoreApplication::instance(), *host);
    core::PhoneButton key;
    key.id = "button-1";
    key.title = "<b>x</b>";
    key.number = "201";
    key.watched = true;
    onTelephone(*host, [this, &key] { host->setButtons({key}, "work"); });
    host->armLamps(true);
    const auto watching = [this] { return onTelephone(*host, [this] { return host->lamps->watches().size(); }); };
    ASSERT_TRUE(within([this] { return registered(); }));
    ASSERT_TRUE(within([&watching] { return watching() == 1U; })) << registrar().log();
    EXPECT_EQ(onTelephone(*host, [this] { return host->lamps->watches().begin()->second.account; }), "work");

    accounts->disconnectAccount(QStringLiteral("work"));
    ASSERT_TRUE(within([&watching] { return watching() == 0U; }));
    accounts->connectAccount(QStringLiteral("work"));
    ASSERT_TRUE(within([&watching] { return watching() == 1U; }));
}

TEST_F(CallWiring, ADialIsPlacedOnAKnownLineAndRefusedToTheListThatAskedWhenItsLineWentAway) {
    // Once the stored settings are in force, their log sink is not installed over the test's.
    ASSERT_TRUE(within([this] { return registered(); }));
    ui::HistoryViewModel history;
    ui::HistoryViewModel other;
    dialFor(history, *QCoreApplication::instance(), *host);
    dialFor(other, *QCoreApplication::instance(), *host);
    QSignalSpy refused(&history, &ui::HistoryViewModel::dialRefused);
    QSignalSpy otherRefused(&other, &ui::HistoryViewModel::dialRefused);
    core::testing::CapturedLog log;
    Q_EMIT history.dialRequested(QStringLiteral("200"), QStringLiteral("deleted-line"));
    ASSERT_TRUE(refused.wait(10000));
    EXPECT_EQ(refused.at(0).at(0).value<ui::Dialling::Refusal>(), ui::Dialling::Refusal::Vanished);
    EXPECT_EQ(otherRefused.count(), 0);
    EXPECT_TRUE(onTelephone(*host, [this] { return host->calls->calls().empty(); }));
    const std::vector<std::string> said = log.messages("ui");
    EXPECT_NE(std::find(said.begin(), said.end(), "dial: the account deleted-line is no longer in the configuration"),
              said.end())
        << ::testing::PrintToString(said);

    // On a line the engine knows the call is placed, with the typed number as the last one dialled,
    // and the list is told nothing.
    Q_EMIT other.dialRequested(QStringLiteral("far"), QStringLiteral("work"));
    ASSERT_TRUE(within([this] { return host->calls->lastDialled() == "far"; }));
    // Once the dial's task is over (the loop runs in order), a refusal would be queued here.
    onTelephone(*host, [] {});
    QCoreApplication::processEvents();
    EXPECT_EQ(otherRefused.count(), 0);
    EXPECT_EQ(refused.count(), 1);
}

// A phone carrying as many calls as it will refuses the next dial to the list that asked.
TEST_F(CallWiring, ADialBeyondTheCallsThePhoneCarriesIsRefusedToTheListThatAsked) {
    ASSERT_TRUE(within([this] { return registered(); }));
    onTelephone(*host, [this] {
        core::CallPolicy policy = plugins::tovalin::telephoneCallPolicy();
        policy.callLimit = 1;
        host->calls->setPolicy(policy);
    });
    const std::string id = callTheFarEnd();
    ui::HistoryViewModel history;
    dialFor(history, *QCoreApplication::instance(), *host);
    QSignalSpy refused(&history, &ui::HistoryViewModel::dialRefused);
    Q_EMIT history.dialRequested(QStringLiteral("200"), QStringLiteral("work"));
    ASSERT_TRUE(refused.wait(10000));
    EXPECT_EQ(refused.at(0).at(0).value<ui::Dialling::Refusal>(), ui::Dialling::Refusal::TooManyCalls);
    EXPECT_EQ(onTelephone(*host, [this] { return host->calls->calls().size(); }), 1U);
    onTelephone(*host, [this, &id] { host->calls->hangUp(id); });
}

}  // namespace
}  // namespace tovalin::shell::testing
