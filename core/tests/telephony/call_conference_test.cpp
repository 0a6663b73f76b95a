#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/call_controller_harness.h"
#include "tovalin/core/telephony/call_controller.h"

namespace tovalin::core {
namespace {

using Requests = std::vector<std::string>;

class CallConferenceTest : public testing::CallControllerHarness {
protected:
    // call-1 and call-2 held, call-3 talking.
    void threeCallsTwoHeld() {
        connected();
        connected();
        connected();
        ASSERT_TRUE(kept("call-1").held);
        ASSERT_TRUE(kept("call-2").held);
        ASSERT_FALSE(kept("call-3").held);
    }
};

TEST_F(CallConferenceTest, TwoTalkingCallsConferenceAndHoldingOneLeavesTheOtherAlone) {
    connected();
    connected();
    controller->merge({"call-1"});
    EXPECT_EQ(backend.named("routeAudioTo").back(), "routeAudioTo call-1 call-2");
    EXPECT_EQ(kept("call-1").seanceId, kept("call-2").seanceId);
    EXPECT_TRUE(last("call-1").inConference);
    EXPECT_TRUE(last("call-2").inConference);
    EXPECT_EQ(standingOf(last("call-2")), "conference");
    clearRecords();

    controller->hold("call-2");
    EXPECT_EQ(backend.requests, (Requests{"holdCall call-2", "routeAudioTo call-1"}));
    EXPECT_FALSE(last("call-1").inConference);
    EXPECT_EQ(standingOf(last("call-1")), "active");
    EXPECT_EQ(standingOf(last("call-2")), "hold");
    EXPECT_EQ(callMessages().back(), "held");

    // Holding a held call changes nothing.
    clearRecords();
    controller->hold("call-2");
    EXPECT_TRUE(backend.requests.empty());
    EXPECT_TRUE(told.empty());
}

TEST_F(CallConferenceTest, MergingThreeCallsResumesTheHeldOnesUnderTheTalkingCallsSeance) {
    threeCallsTwoHeld();
    controller->setMuted("call-3", true);
    const std::string seance = kept("call-3").seanceId;
    ASSERT_NE(kept("call-1").seanceId, seance);
    clearRecords();

    controller->merge({"call-2", "call-3", "call-1"});
    EXPECT_EQ(backend.requests,
              (Requests{"resumeCall call-2", "resumeCall call-1", "routeAudioTo call-1 call-2 call-3",
                        "noteSeance call-1", "noteSeance call-2", "setCallMuted call-1 on",
                        "setCallMuted call-2 on"}));
    for (const std::string id : {"call-1", "call-2", "call-3"}) {
        const CallInfo call = last(id);
        EXPECT_FALSE(call.held) << id;
        EXPECT_TRUE(call.inConference) << id;
        EXPECT_TRUE(call.muted) << id;
        EXPECT_EQ(call.seanceId, seance) << id;
        EXPECT_EQ(kept(id), call) << id;
    }
    EXPECT_EQ(log.messages("call").back(), "microphone off, with the conference");

    // Unmuting any member unmutes them all.
    controller->setMuted("call-1", false);
    for (const std::string id : {"call-1", "call-2", "call-3"}) {
        EXPECT_FALSE(last(id).muted) << id;
    }
}

TEST_F(CallConferenceTest, AConferenceOfThreeWithOneHeld) {
    threeCallsTwoHeld();
    controller->merge({"call-1", "call-2"});
    clearRecords();

    controller->hold("call-2");
    EXPECT_EQ(backend.requests, (Requests{"holdCall call-2", "routeAudioTo call-1 call-3"}));
    EXPECT_EQ(standingOf(kept("call-1")), "conference");
    EXPECT_EQ(standingOf(kept("call-2")), "hold");
    EXPECT_EQ(standingOf(kept("call-3")), "conference");
    EXPECT_EQ(controller->conferenceCandidates().size(), 3u);
    EXPECT_EQ(controller->active()->id, "call-1");

    // Muting the conference leaves the held call alone.
    controller->muteConference(true);
    EXPECT_EQ(backend.named("setCallMuted"), (Requests{"setCallMuted call-1 on", "setCallMuted call-3 on"}));
    EXPECT_FALSE(kept("call-2").muted);

    // The held call is brought back in, and takes the mute of the conference.
    controller->merge({"call-2"});
    EXPECT_EQ(backend.requests.back(), "setCallMuted call-2 on");
    EXPECT_TRUE(last("call-2").inConference);

    // Ending the conference hangs up its members only.
    controller->hold("call-2");
    clearRecords();
    controller->endConference();
    EXPECT_EQ(backend.named("hangUpCall"), (Requests{"hangUpCall call-1", "hangUpCall call-3"}));
    EXPECT_EQ(last("call-1").end, (CallEndInfo{CallEndReason::localHangup, 0, {}}));
    ASSERT_EQ(controller->calls().size(), 1u);
    EXPECT_TRUE(kept("call-2").held);
    EXPECT_EQ(backend.requests.back(), "routeAudioTo");
}

TEST_F(CallConferenceTest, MergeWithNothingHeldOnlyReroutes) {
    connected();
    connected();
    clearRecords();
    controller->merge({"call-2", "call-404"});
    EXPECT_EQ(backend.requests, (Requests{"routeAudioTo call-2"}));
    EXPECT_TRUE(told.empty());
}

TEST_F(CallConferenceTest, ActivateHoldsTheTalkingCallBeforeResuming) {
    connected();
    connected();
    clearRecords();
    controller->activate("call-1");
    EXPECT_EQ(backend.requests, (Requests{"holdCall call-2", "resumeCall call-1", "routeAudioTo call-1"}));
    EXPECT_FALSE(kept("call-1").inConference);
    EXPECT_FALSE(kept("call-2").inConference);
    EXPECT_TRUE(kept("call-2").held);
    EXPECT_EQ(callMessages().back(), "taken off hold");

    ring("in-1");
    clearRecords();
    controller->activate("in-1");
    EXPECT_TRUE(backend.requests.empty());
}

TEST_F(CallConferenceTest, SplitKeepsOneCallTalking) {
    threeCallsTwoHeld();
    controller->merge({"call-1", "call-2"});
    clearRecords();
    controller->split("call-2");
    EXPECT_EQ(backend.requests, (Requests{"holdCall call-1", "holdCall call-3", "routeAudioTo call-2"}));
    for (const CallInfo& call : controller->calls()) {
        EXPECT_FALSE(call.inConference) << call.id;
    }

    clearRecords();
    controller->split("call-404");
    EXPECT_EQ(backend.requests, (Requests{"holdCall call-2", "routeAudioTo"}));
    EXPECT_FALSE(controller->active().has_value());
}

TEST_F(CallConferenceTest, EndConferenceWithoutAConferenceDoesNothing) {
    connected();
    connected();
    clearRecords();
    controller->endConference();
    EXPECT_TRUE(backend.requests.empty());
    EXPECT_TRUE(told.empty());
}

TEST_F(CallConferenceTest, EarlyMediaIsRoutedOnlyWhileNothingTalks) {
    place();
    backend.observer->onEarlyMediaChanged("call-1", true);
    EXPECT_EQ(backend.requests.back(), "routeAudioTo call-1");
    progress("call-1", CallStage::confirmed, 200);
    EXPECT_EQ(backend.requests.back(), "routeAudioTo call-1");
    backend.observer->onEarlyMediaChanged("call-1", false);

    // A second call's early media does not take over from a talking call.
    place();  // holds call-1
    controller->activate("call-1");
    backend.observer->onEarlyMediaChanged("call-2", true);
    EXPECT_EQ(backend.requests.back(), "routeAudioTo call-1");
    controller->hold("call-1");
    EXPECT_EQ(backend.requests.back(), "routeAudioTo call-2");
}

struct CurrentRow {
    const char* name;
    std::vector<const char*> script;  // "talk", "dial", "ring" or "hold-all" steps
    std::optional<std::string> expected;
};

void PrintTo(const CurrentRow& row, std::ostream* out) {
    *out << row.name;
}

class CurrentCallTest : public testing::CallControllerHarness,
                        public ::testing::WithParamInterface<CurrentRow> {};

TEST_P(CurrentCallTest, PicksTheCallTheInterfaceShows) {
    int incoming = 0;
    for (const std::string step : GetParam().script) {
        if (step == "talk") {
            connected();
        } else if (step == "dial") {
            place();
        } else if (step == "ring") {
            ring("in-" + std::to_string(++incoming));
        } else if (step == "hold-all") {
            controller->split("nobody");
        }
    }
    const std::optional<CallInfo> current = controller->current();
    ASSERT_EQ(current.has_value(), GetParam().expected.has_value());
    if (current) {
        EXPECT_EQ(current->id, *GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CurrentCallTest,
    ::testing::Values(CurrentRow{"NoCall", {}, std::nullopt},
                      CurrentRow{"TalkingCallWins", {"talk", "ring"}, "call-1"},
                      CurrentRow{"RingingBeatsHeld", {"talk", "hold-all", "ring"}, "in-1"},
                      CurrentRow{"FirstHeldInMapOrder", {"talk", "talk", "hold-all"}, "call-1"},
                      CurrentRow{"DialingBeatsHeld", {"talk", "hold-all", "dial"}, "call-2"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CallConferenceTest, ViewsFollowMapOrder) {
    for (int i = 0; i < 10; ++i) {
        place();
    }
    const std::vector<CallInfo> all = controller->calls();
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all[0].id, "call-1");
    EXPECT_EQ(all[1].id, "call-10");
    EXPECT_EQ(controller->current()->id, "call-1");
    EXPECT_FALSE(controller->active().has_value());
    EXPECT_TRUE(controller->conferenceCandidates().empty());
}

TEST_F(CallConferenceTest, AChangedSoundDeviceRebuildsTheAudioPaths) {
    controller->audioDeviceChanged();
    EXPECT_EQ(backend.requests, (Requests{"reconnectAudio"}));
}

}  // namespace
}  // namespace tovalin::core
