// The call view model driving real calls: alice's line registered at kamailio, baresip answering
// every call, and SIPp far ends that ring, refuse, hang up, take transfers or call in, all on
// 127.0.0.1. Reports reach the view model queued from the telephone thread, actions go back as
// posted tasks.
#include <QSignalSpy>
#include <QTimer>

#include "call_view_model_support.h"
#include "support/loopback.h"
#include "support/text_search.h"

namespace tovalin::ui::testing {
namespace {

using State = CallViewModel::State;
using Tone = CallViewModel::Tone;

sip::testing::Baresip* baresip = nullptr;
const auto* const registrarForCalls = ::testing::AddGlobalTestEnvironment(new sip::testing::RegistrarEnvironment);
const auto* const baresipForCalls = ::testing::AddGlobalTestEnvironment(new sip::testing::BaresipEnvironment(baresip));

class CallViewModelOnTheLineTest : public CallViewModelTest {
protected:
    void SetUp() override {
        CallViewModelTest::SetUp();
        if (!HasFatalFailure()) {
            startWithAlice();
        }
    }

    // Dials what is typed and gives the id of the call it became, once the controller holds it.
    std::string dialled(const std::string& typed) {
        calls->setDialText(QString::fromStdString(typed));
        EXPECT_TRUE(calls->canDial());
        calls->dial();
        return newCallId();
    }

    std::uint16_t ourPort() { return host->backend->boundPort(); }
};

bool wanted(const QSignalSpy& tones, Tone tone) {
    const std::vector<Tone> all = tonesIn(tones);
    return std::find(all.begin(), all.end(), tone) != all.end();
}

TEST_F(CallViewModelOnTheLineTest, ADialledCallShowsItsStartAndAnswerAndLingersThreeSecondsAfterHangingUp) {
    QSignalSpy lastDialledMoves(calls.get(), &CallViewModel::lastDialledChanged);
    QSignalSpy tones(calls.get(), &CallViewModel::toneWanted);
    const std::string typed = farEndAt(baresip->port);
    calls->setDialText(QString::fromStdString(typed));
    calls->dial();
    // The field empties at once, before the call is reported.
    EXPECT_EQ(calls->dialText(), "");
    EXPECT_TRUE(calls->callList().isEmpty());

    ASSERT_TRUE(waitFor([&] { return calls->state() == State::Active; })) << baresip->log();
    const std::string id = calls->currentCallId().toStdString();
    EXPECT_EQ(calls->remoteLabel(), "far");
    EXPECT_EQ(calls->direction(), CallViewModel::Direction::Outgoing);
    EXPECT_TRUE(calls->talking());
    EXPECT_TRUE(calls->busy());
    EXPECT_GT(calls->startedAtMs(), 0);
    EXPECT_GE(calls->connectedAtMs(), calls->startedAtMs());
    EXPECT_LE(calls->connectedAtMs(), calls->nowMs());
    EXPECT_EQ(rowOf(*calls, id).value("connectedAtMs").toLongLong(), calls->connectedAtMs());
    EXPECT_TRUE(calls->canSendDtmf());
    EXPECT_TRUE(calls->canTransfer());
    EXPECT_FALSE(calls->canRecord());
    EXPECT_EQ(calls->lastDialled(), QString::fromStdString(typed));
    EXPECT_GE(lastDialledMoves.count(), 1);

    // The last number fills an empty field only.
    calls->setDialText("9");
    calls->offerLastDialled();
    EXPECT_EQ(calls->dialText(), "9");
    calls->setDialText("");
    calls->offerLastDialled();
    EXPECT_EQ(calls->dialText(), QString::fromStdString(typed));
    calls->setDialText("");

    calls->toggleMute();
    ASSERT_TRUE(waitFor([&] { return calls->muted(); }));
    calls->toggleMute();
    ASSERT_TRUE(waitFor([&] { return !calls->muted(); }));
    calls->toggleHold();
    ASSERT_TRUE(waitFor([&] { return calls->held(); })) << baresip->log();
    EXPECT_FALSE(calls->canSendDtmf());
    calls->toggleHold();
    ASSERT_TRUE(waitFor([&] { return !calls->held(); })) << baresip->log();

    QSignalSpy keys(calls.get(), &CallViewModel::dtmfPressed);
    calls->sendDtmf("1");
    EXPECT_EQ(keys.count(), 1);

    calls->hangUp();
    ASSERT_TRUE(waitFor([&] { return calls->ended(); }));
    EXPECT_EQ(calls->ending(), CallViewModel::Ending::LocalHangup);
    EXPECT_EQ(calls->currentCallId(), QString::fromStdString(id));
    EXPECT_FALSE(calls->busy());
    // Hanging up oneself is heard as nothing.
    EXPECT_FALSE(wanted(tones, Tone::Disconnect));
    EXPECT_FALSE(wanted(tones, Tone::Engaged));

    skew = 2000ms;
    calls->tick();
    EXPECT_TRUE(calls->hasCall());
    skew = 3000ms;
    calls->tick();
    EXPECT_FALSE(calls->hasCall());
}

TEST_F(CallViewModelOnTheLineTest, WhenTheFarEndHangsUpTheDisconnectToneIsWantedAndTheCardLeavesThreeSecondsLater) {
    sip::testing::Sipp far;
    ASSERT_TRUE(far.launch("uas_bye.xml", {{"PAUSE", "500"}}, 0)) << far.output();
    QSignalSpy tones(calls.get(), &CallViewModel::toneWanted);
    dialled(farEndAt(far.port));
    ASSERT_TRUE(waitFor([&] { return calls->ended(); })) << far.output();
    EXPECT_EQ(calls->ending(), CallViewModel::Ending::RemoteHangup);
    EXPECT_GT(calls->connectedAtMs(), 0);
    EXPECT_EQ(tonesIn(tones), std::vector<Tone>{Tone::Disconnect});
    const qlonglong endedAt = calls->endedAtMs();
    ASSERT_GT(endedAt, 0);

    // As the main window does while a call is shown: a tick a second, on the real clock.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, calls.get(), &CallViewModel::tick);
    ticker.start(1000);
    QSignalSpy shown(calls.get(), &CallViewModel::hasCallChanged);
    ASSERT_TRUE(shown.wait(6000));
    EXPECT_FALSE(calls->hasCall());
    EXPECT_GE(calls->nowMs() - endedAt, 3000);
    EXPECT_TRUE(calls->callList().isEmpty());
    EXPECT_EQ(far.wait(10s), 0) << far.output();
}

TEST_F(CallViewModelOnTheLineTest, RingbackPlaysWhileTheFarEndRingsAndCancellingItIsSilent) {
    sip::testing::Sipp far;
    ASSERT_TRUE(far.launch("uas_ring_forever.xml", {}, 0)) << far.output();
    QSignalSpy tones(calls.get(), &CallViewModel::toneWanted);
    QSignalSpy keys(calls.get(), &CallViewModel::dtmfPressed);
    const std::string id = dialled(farEndAt(far.port));
    ASSERT_TRUE(shows(id, State::RingingOut)) << far.output();
    ASSERT_TRUE(waitFor([&] { return wanted(tones, Tone::Ringback); })) << far.output();
    // A key pressed meanwhile is sent, but its sound would garble the ringback.
    calls->sendDtmf("3");
    EXPECT_EQ(keys.count(), 0);

    calls->hangUp();
    ASSERT_TRUE(waitFor([&] { return calls->ended(); })) << far.output();
    EXPECT_EQ(calls->ending(), CallViewModel::Ending::LocalHangup);
    EXPECT_EQ(tonesIn(tones), (std::vector<Tone>{Tone::Ringback, Tone::None}));
    EXPECT_FALSE(calls->canRedial());
    EXPECT_EQ(far.wait(10s), 0) << far.output();
}

TEST_F(CallViewModelOnTheLineTest, ABusyFarEndOffersARedialThatGetsThroughOnALaterAttempt) {
    onTelephone(*host, [&] {
        host->redial->setPolicy(core::RedialPolicy{4000, 60000});
        return 0;
    });
    const std::map<std::string, std::string> busyHere{{"CODE", "486"}, {"REASON", "Busy Here"}};
    sip::testing::Sipp busy;
    ASSERT_TRUE(busy.launch("uas_refuse.xml", busyHere, 0)) << busy.output();
    QSignalSpy tones(calls.get(), &CallViewModel::toneWanted);
    const std::string typed = farEndAt(busy.port);
    const std::string first = dialled(typed);
    ASSERT_TRUE(waitFor([&] { return calls->ended(); })) << busy.output();
    EXPECT_EQ(calls->ending(), CallViewModel::Ending::Busy);
    EXPECT_EQ(tonesIn(tones), std::vector<Tone>{Tone::Engaged});
    EXPECT_TRUE(calls->canRedial());
    EXPECT_EQ(busy.wait(10s), 0) << busy.output();

    // The same far end, busy once more, then answering.
    sip::testing::Sipp stillBusy;
    stillBusy.port = busy.port;
    ASSERT_TRUE(stillBusy.launch("uas_refuse.xml", busyHere, 0)) << stillBusy.output();
    QSignalSpy gotThrough(calls.get(), &CallViewModel::redialGotThrough);
    calls->startRedial();
    ASSERT_TRUE(waitFor([&] { return calls->redialAttempts() == 1; }));
    EXPECT_TRUE(calls->redialling());
    EXPECT_EQ(calls->redialNumber(), QString::fromStdString(typed));
    EXPECT_EQ(calls->redialEnded(), CallViewModel::Redial::Running);
    // The call it started from leaves once the first attempt is under way.
    const std::vector<std::string> listed = listedIds(*calls);
    EXPECT_EQ(std::find(listed.begin(), listed.end(), first), listed.end());
    ASSERT_TRUE(waitFor([&] { return calls->redialNextAtMs() > 0 && calls->ended(); })) << stillBusy.output();
    const std::string attempt = calls->currentCallId().toStdString();
    // The card keeps the ended attempt past three seconds while the redial waits.
    skew = 5s;
    calls->tick();
    EXPECT_EQ(calls->currentCallId().toStdString(), attempt);
    EXPECT_EQ(stillBusy.wait(10s), 0) << stillBusy.output();

    sip::testing::Sipp answers;
    answers.port = busy.port;
    ASSERT_TRUE(answers.launch("uas_answer.xml", {}, 0)) << answers.output();

    ASSERT_TRUE(waitFor([&] { return gotThrough.count() == 1; }, 20s)) << answers.output();
    EXPECT_FALSE(calls->redialling());
    EXPECT_EQ(calls->redialEnded(), CallViewModel::Redial::Answered);
    EXPECT_GE(calls->redialAttempts(), 2);
    ASSERT_TRUE(waitFor([&] { return calls->state() == State::Active; }));
    EXPECT_TRUE(rowOf(*calls, attempt).isEmpty());
    calls->hangUp();
    EXPECT_EQ(answers.wait(10s), 0) << answers.output();
}

TEST_F(CallViewModelOnTheLineTest, OfTwoCallersRingingTheOneAnsweredByItsIdIsAnsweredAndTheOtherRingsOn) {
    sip::testing::Sipp bob;
    ASSERT_TRUE(bob.launch("uac_refused.xml", {{"ANSWER", "603"}}, ourPort()));
    ASSERT_TRUE(waitFor([&] { return calls->offeredLabel() == "bob"; })) << bob.output();
    const std::string bobs = calls->offeredCallId().toStdString();
    sip::testing::Sipp carol;
    ASSERT_TRUE(carol.launch("uac_answered_then_bye.xml",
                             {{"USER", "carol"}, {"TAG", "carol-1"}, {"HEADERS", "Subject: the second call"}},
                             ourPort()));
    std::string carols;
    ASSERT_TRUE(waitFor([&] {
        for (const QVariant& row : calls->callList()) {
            if (row.toMap().value("who").toString() == "carol") {
                carols = row.toMap().value("callId").toString().toStdString();
            }
        }
        return !carols.empty();
    })) << carol.output();
    // The first ringing call is the one offered: answering "the offered call" would take bob's.
    EXPECT_EQ(calls->offeredCallId().toStdString(), bobs);

    calls->answerCall(QString::fromStdString(carols));
    ASSERT_TRUE(shows(carols, State::Active)) << carol.output();
    EXPECT_EQ(calls->currentCallId().toStdString(), carols);
    EXPECT_TRUE(calls->offeringWhileBusy());
    EXPECT_EQ(rowOf(*calls, bobs).value("state").value<State>(), State::RingingIn);
    for (const core::CallInfo& call : heldByTheController()) {
        if (call.id == bobs) {
            EXPECT_EQ(call.state, core::CallState::ringingIn);
        }
    }

    calls->rejectCall(QString::fromStdString(bobs));
    ASSERT_TRUE(shows(bobs, State::Ended)) << bob.output();
    EXPECT_EQ(bob.wait(10s), 0) << bob.output();
    calls->hangUpCall(QString::fromStdString(carols));
    EXPECT_EQ(carol.wait(10s), 0) << carol.output();
}

TEST_F(CallViewModelOnTheLineTest, HostileCallerNamesReachTheViewModelAsTypedAndNothingIsFetched) {
    http::testing::TestServer watcher;
    ASSERT_TRUE(watcher.start());
    for (const std::string& name : {"<img src=" + watcher.url("/x.png") + ">", std::string("<b>x</b>")}) {
        SCOPED_TRACE(name);
        sip::testing::Sipp caller;
        ASSERT_TRUE(caller.launch("uac_caller_hangs_up.xml", {{"NAME", name}, {"USER", "666"}}, ourPort()));
        const QString shown = QString::fromStdString(name);
        ASSERT_TRUE(waitFor([&] { return calls->offeredLabel() == shown; })) << described(*calls);
        EXPECT_EQ(calls->remoteLabel(), shown);
        EXPECT_EQ(calls->remoteDetail(), "666");
        EXPECT_EQ(rowOf(*calls, calls->offeredCallId().toStdString()).value("who").toString(), shown);
        calls->answer();
        ASSERT_TRUE(waitFor([&] { return calls->ended(); })) << caller.output();
        EXPECT_EQ(calls->remoteLabel(), shown);
        EXPECT_EQ(caller.wait(10s), 0) << caller.output();
    }
    EXPECT_EQ(watcher.requests(), 0);
}

TEST_F(CallViewModelOnTheLineTest, ABlindTransferStaysOnTheCardUntilTheFarEndSaysHowItWent) {
    {
        sip::testing::Sipp far;
        ASSERT_TRUE(far.launch("uas_refer_accepted.xml", {}, 0));
        QSignalSpy tones(calls.get(), &CallViewModel::toneWanted);
        const std::string id = dialled(farEndAt(far.port));
        ASSERT_TRUE(shows(id, State::Active)) << far.output();
        calls->transferNow(" carol ");
        // Under way, it stays on the card until the far end's final word; then it is gone, for good.
        ASSERT_TRUE(waitFor([&] { return calls->transfer() != CallViewModel::Transfer::NoTransfer || !calls->hasCall(); }))
            << far.output();
        if (calls->hasCall()) {
            EXPECT_EQ(calls->currentCallId().toStdString(), id);
            EXPECT_EQ(calls->transferTarget(), "carol");
        }
        ASSERT_TRUE(waitFor([&] { return !calls->hasCall(); })) << far.output();
        EXPECT_TRUE(calls->callList().isEmpty());
        ASSERT_TRUE(waitFor([&] {
            for (const core::CallInfo& call : heldByTheController()) {
                if (call.id == id) {
                    return false;
                }
            }
            return true;
        })) << far.output();
        EXPECT_FALSE(calls->hasCall());
        EXPECT_FALSE(wanted(tones, Tone::Disconnect));
        EXPECT_EQ(far.wait(10s), 0) << far.output();
    }
    {
        sip::testing::Sipp far;
        ASSERT_TRUE(far.launch("uas_refer_refused.xml", {{"CODE", "603"}, {"REASON", "Decline"}}, 0));
        const std::string id = dialled(farEndAt(far.port));
        ASSERT_TRUE(shows(id, State::Active)) << far.output();
        calls->transferNow("carol");
        ASSERT_TRUE(waitFor([&] { return calls->transfer() == CallViewModel::Transfer::TransferFailed; }))
            << far.output();
        EXPECT_EQ(calls->currentCallId().toStdString(), id);
        EXPECT_EQ(calls->transferStatus(), 603);
        EXPECT_EQ(calls->transferTarget(), "carol");
        EXPECT_FALSE(calls->transferUnanswered());
        calls->hangUp();
        EXPECT_EQ(far.wait(10s), 0) << far.output();
    }
}

TEST_F(CallViewModelOnTheLineTest, TwoCallsToTheFarEndAreMergedSplitAndEndedTogether) {
    // Asked for first with no call up: a call of its own, with a fresh seance.
    calls->askFirst(QString::fromStdString(farEndAt(baresip->port)));
    const std::string first = newCallId();
    ASSERT_TRUE(shows(first, State::Active)) << baresip->log();
    const std::string second = dialled(farEndAt(baresip->port));
    ASSERT_TRUE(shows(second, State::Active)) << baresip->log();
    ASSERT_TRUE(waitFor([&] { return rowOf(*calls, first).value("held").toBool(); })) << baresip->log();
    std::map<std::string, std::string> seances;
    for (const core::CallInfo& call : heldByTheController()) {
        seances[call.id] = call.seanceId;
    }
    EXPECT_FALSE(seances[first].empty());
    EXPECT_NE(seances[first], seances[second]);

    EXPECT_EQ(calls->currentCallId().toStdString(), second);
    EXPECT_TRUE(calls->moreThanTheCard());
    EXPECT_TRUE(calls->canMerge());
    EXPECT_EQ(calls->mergePartner(), "far");
    calls->merge();
    ASSERT_TRUE(waitFor([&] { return calls->inConference() && calls->conferenceList().size() == 2; }))
        << baresip->log();
    // Both talk now: the first listed is in front.
    EXPECT_EQ(calls->currentCallId().toStdString(), first);
    EXPECT_FALSE(calls->moreThanTheCard());
    EXPECT_FALSE(calls->canSendDtmf());
    EXPECT_FALSE(calls->canMerge());

    calls->split();
    ASSERT_TRUE(waitFor([&] { return !calls->inConference() && rowOf(*calls, second).value("held").toBool(); }))
        << described(*calls);
    calls->merge();
    ASSERT_TRUE(waitFor([&] { return calls->inConference(); })) << baresip->log();
    calls->hangUpConference();
    ASSERT_TRUE(waitFor([&] { return shows(first, State::Ended, 0ms) && shows(second, State::Ended, 0ms); }));
    EXPECT_FALSE(calls->busy());
}

TEST_F(CallViewModelOnTheLineTest, AConsultationCarriesTheSeanceAndTheHeldCallIsHandedToTheConsultedParty) {
    sip::testing::Sipp first;
    sip::testing::Sipp second;
    // Held while the consulted party is asked, then handed over by a REFER.
    ASSERT_TRUE(first.launch("uas_refer_after_hold.xml", {{"DELAY", "0"}}, 0));
    ASSERT_TRUE(second.launch("uas_answer.xml", {}, 0));
    const std::string talking = dialled(farEndAt(first.port));
    ASSERT_TRUE(shows(talking, State::Active)) << first.output();

    calls->askFirst(QString::fromStdString(farEndAt(second.port)));
    const std::string consulted = newCallId();
    ASSERT_TRUE(shows(consulted, State::Active)) << second.output();
    ASSERT_TRUE(waitFor([&] { return rowOf(*calls, talking).value("held").toBool(); })) << first.output();
    // The row says held once the hold is asked. An attended transfer does not wait for the hold's answer,
    // and this far end takes the REFER only after this side acknowledged that answer: its second ACK. (Its
    // answer sent is not enough: this side may not have read it yet.)
    ASSERT_TRUE(waitFor([&] { return core::testing::timesIn(first.output(), "\nACK sip:") >= 2; }))
        << first.output();
    std::map<std::string, std::string> seances;
    for (const core::CallInfo& call : heldByTheController()) {
        seances[call.id] = call.seanceId;
    }
    EXPECT_EQ(seances[consulted], seances[talking]);
    EXPECT_EQ(calls->currentCallId().toStdString(), consulted);
    ASSERT_EQ(calls->transferTargets().size(), 1);
    EXPECT_EQ(calls->transferTargets().front().toMap().value("callId").toString().toStdString(), talking);

    calls->transferToCall(QString::fromStdString(talking));
    ASSERT_TRUE(waitFor([&] { return shows(talking, State::Ended, 0ms) && shows(consulted, State::Ended, 0ms); }))
        << described(*calls) << first.output() << second.output();
    // Both legs of the transfer leave together.
    EXPECT_EQ(rowOf(*calls, talking).value("ending").value<CallViewModel::Ending>(),
              CallViewModel::Ending::Transferred);
    EXPECT_EQ(rowOf(*calls, talking).value("endedAtMs"), rowOf(*calls, consulted).value("endedAtMs"));
    EXPECT_EQ(first.wait(10s), 0) << first.output();
    EXPECT_EQ(second.wait(10s), 0) << second.output();
}

TEST_F(CallViewModelOnTheLineTest, DoNotDisturbRefusesCallersUntilItIsSwitchedOff) {
    QSignalSpy switched(calls.get(), &CallViewModel::doNotDisturbChanged);
    calls->toggleDoNotDisturb();
    EXPECT_TRUE(calls->doNotDisturb());
    EXPECT_EQ(switched.count(), 1);
    EXPECT_TRUE(onTelephone(*host, [&] { return host->calls->doNotDisturb; }));
    {
        sip::testing::Sipp caller;
        ASSERT_TRUE(caller.launch("uac_refused.xml", {{"ANSWER", "486"}}, ourPort()));
        EXPECT_EQ(caller.wait(10s), 0) << caller.output();
    }
    EXPECT_TRUE(calls->callList().isEmpty());

    calls->toggleDoNotDisturb();
    EXPECT_FALSE(calls->doNotDisturb());
    EXPECT_EQ(switched.count(), 2);
    EXPECT_FALSE(onTelephone(*host, [&] { return host->calls->doNotDisturb; }));
    sip::testing::Sipp caller;
    ASSERT_TRUE(caller.launch("uac_refused.xml", {{"ANSWER", "603"}}, ourPort()));
    ASSERT_TRUE(waitFor([&] { return calls->incoming(); })) << caller.output();
    calls->reject();
    EXPECT_EQ(caller.wait(10s), 0) << caller.output();
}

TEST_F(CallViewModelOnTheLineTest, TheRecordingOfTheCallFollowsTheRecorder) {
    onTelephone(*host, [&] {
        core::RecordingController::ConsentPlan silently;
        silently.posture = core::ConsentPosture::silent;
        host->recorder->setConsent(silently);
        host->recorder->setRoomCheck([] { return false; });
        return 0;
    });
    host->armRecording(true);
    // As the shell's recording actions will: posted to the telephone thread with the call's id.
    plugins::tovalin::EngineHost* const telephone = host.get();
    calls->setRecordingActions(
        [telephone](const QString& callId) {
            telephone->post([telephone, id = callId.toStdString()] { telephone->startRecording(id); });
        },
        [telephone](const QString& callId, bool paused) {
            telephone->post(
                [telephone, id = callId.toStdString(), paused] { telephone->recorder->setPaused(id, paused); });
        });
    const std::string id = dialled(farEndAt(baresip->port));
    ASSERT_TRUE(shows(id, State::Active)) << baresip->log();
    EXPECT_TRUE(calls->canRecord());
    EXPECT_TRUE(calls->canStartRecording());

    // No room on the disk: the refusal comes back for the call in front.
    QSignalSpy refusals(calls.get(), &CallViewModel::recordingRefused);
    calls->toggleRecording();
    ASSERT_TRUE(refusals.wait(10000));
    EXPECT_EQ(refusals.at(0).at(0).value<CallViewModel::Refusal>(), CallViewModel::Refusal::NoRoom);
    EXPECT_FALSE(calls->recording());
    onTelephone(*host, [&] {
        host->recorder->setRoomCheck([] { return true; });
        return 0;
    });

    calls->askAboutRecording(QString::fromStdString(id));
    EXPECT_TRUE(calls->askingToRecord());
    calls->answerRecording(true);
    EXPECT_FALSE(calls->askingToRecord());
    ASSERT_TRUE(waitFor([&] { return calls->recording(); }));
    EXPECT_TRUE(rowOf(*calls, id).value("recording").toBool());
    calls->toggleRecording();
    ASSERT_TRUE(waitFor([&] { return calls->recordingPaused(); }));
    calls->toggleRecording();
    ASSERT_TRUE(waitFor([&] { return calls->recording() && !calls->recordingPaused(); }));

    calls->hangUp();
    ASSERT_TRUE(waitFor([&] { return calls->ended() && !calls->recording(); }));
}

}  // namespace
}  // namespace tovalin::ui::testing
