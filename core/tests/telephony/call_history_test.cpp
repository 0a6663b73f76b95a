#include "tovalin/core/telephony/call_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "support/captured_log.h"
#include "support/manual_scheduler.h"
#include "support/memory_call_log.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/core/foundation/metrics.h"

namespace tovalin::core {
namespace {

using namespace std::chrono_literals;
using testing::CapturedLog;
using testing::MemoryCallLog;
using testing::ManualScheduler;

WallTime wallAt(std::int64_t seconds) { return WallTime(std::chrono::seconds(seconds)); }

std::uint64_t counted(std::atomic<std::uint64_t>& counter) { return counter.load(); }

class CallHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { MetricRegistry::instance().reset(); }
    void TearDown() override { MetricRegistry::instance().reset(); }

    CallInfo call(const std::string& id, CallDirection direction, CallState state) {
        CallInfo info;
        info.id = id;
        info.uuid = "uuid-" + id;
        info.seanceId = "seance-" + id;
        info.accountId = "account-1";
        info.direction = direction;
        info.remoteUri = "sip:201@pbx.example";
        info.state = state;
        if (direction == CallDirection::outgoing) {
            info.dialed = "201";
        }
        return info;
    }
    CallInfo ended(CallInfo info, CallEndReason reason) {
        info.state = CallState::ended;
        info.end.reason = reason;
        return info;
    }

    MemoryCallLog log;
    ManualScheduler scheduler;
    WallTime wallNow = wallAt(1'700'000'000);
    CallHistorian historian{log, scheduler, [this] { return wallNow; }};
};

TEST_F(CallHistoryTest, OutcomeTexts) {
    EXPECT_EQ(toString(CallOutcome::answered), "answered");
    EXPECT_EQ(toString(CallOutcome::missed), "missed");
    EXPECT_EQ(toString(CallOutcome::declined), "declined");
    EXPECT_EQ(toString(CallOutcome::failed), "failed");
    EXPECT_EQ(toString(CallOutcome::pickedUpElsewhere), "picked-up-elsewhere");
    EXPECT_EQ(toString(static_cast<CallOutcome>(5)), "unknown");
}

TEST_F(CallHistoryTest, OutcomeOfEveryEndingInBothDirections) {
    using R = CallEndReason;
    using O = CallOutcome;
    struct Row {
        R reason;
        O incoming;
        O outgoing;
    };
    const std::vector<Row> table = {
        {R::none, O::missed, O::missed},
        {R::localHangup, O::declined, O::missed},
        {R::remoteHangup, O::missed, O::missed},
        {R::replaced, O::missed, O::missed},
        {R::transferred, O::missed, O::missed},
        {R::busy, O::failed, O::declined},
        {R::declined, O::declined, O::declined},
        {R::doNotDisturb, O::declined, O::declined},
        {R::tooManyCalls, O::declined, O::declined},
        {R::callWaitingOff, O::declined, O::declined},
        {R::pickedUpElsewhere, O::pickedUpElsewhere, O::pickedUpElsewhere},
        {R::noAnswer, O::missed, O::missed},
        {R::cancelled, O::missed, O::missed},
        {R::unavailable, O::declined, O::declined},
        {R::numberNotFound, O::failed, O::failed},
        {R::notAllowed, O::failed, O::failed},
        {R::mediaMismatch, O::failed, O::failed},
        {R::serverError, O::failed, O::failed},
        {R::unreachable, O::failed, O::failed},
        {R::noNetwork, O::failed, O::failed},
        {R::noAudioDevice, O::failed, O::failed},
        {R::failed, O::failed, O::failed},
        {static_cast<R>(99), O::failed, O::failed},
    };
    for (const auto& row : table) {
        CallRecord record;
        record.endReason = row.reason;
        record.direction = CallDirection::incoming;
        EXPECT_EQ(outcome(record), row.incoming) << "incoming " << toString(row.reason);
        record.direction = CallDirection::outgoing;
        EXPECT_EQ(outcome(record), row.outgoing) << "outgoing " << toString(row.reason);
        record.answered = true;
        EXPECT_EQ(outcome(record), O::answered) << toString(row.reason);
    }
}

TEST_F(CallHistoryTest, ReasonListsAgreeWithOutcomeForIncomingCalls) {
    ASSERT_EQ(reasonsMeaningMissed().size(), 6U);
    ASSERT_EQ(reasonsMeaningDeclined().size(), 6U);
    EXPECT_EQ(reasonsMeaningMissed()[0], CallEndReason::remoteHangup);
    EXPECT_EQ(reasonsMeaningMissed()[5], CallEndReason::none);
    EXPECT_EQ(reasonsMeaningDeclined()[0], CallEndReason::declined);
    EXPECT_EQ(reasonsMeaningDeclined()[5], CallEndReason::callWaitingOff);
    for (std::int32_t value = 0; value <= 20; ++value) {
        CallRecord record;
        record.direction = CallDirection::incoming;
        record.endReason = static_cast<CallEndReason>(value);
        const auto missed = reasonsMeaningMissed();
        const auto declined = reasonsMeaningDeclined();
        EXPECT_EQ(std::find(missed.begin(), missed.end(), record.endReason) != missed.end(),
                  outcome(record) == CallOutcome::missed)
            << value;
        EXPECT_EQ(std::find(declined.begin(), declined.end(), record.endReason) != declined.end(),
                  outcome(record) == CallOutcome::declined)
            << value;
    }
}

TEST_F(CallHistoryTest, RedialTargetPrefersTheAddressOrTheDialledText) {
    struct Row {
        CallDirection direction;
        std::string remoteUri;
        std::string dialed;
        std::string number;
        std::string target;
    };
    const std::vector<Row> table = {
        {CallDirection::incoming, "sip:201@pbx", "ignored", "201", "sip:201@pbx"},
        {CallDirection::incoming, "", "ignored", "201", "201"},
        {CallDirection::outgoing, "sip:201@pbx", "0201", "201", "0201"},
        {CallDirection::outgoing, "sip:201@pbx", "", "201", "201"},
    };
    for (const auto& row : table) {
        CallRecord record;
        record.direction = row.direction;
        record.remoteUri = row.remoteUri;
        record.dialedNumber = row.dialed;
        record.number = row.number;
        EXPECT_EQ(redialTarget(record), row.target);
    }
}

// A caller writes its own address: the call back takes its user part as a URI parser reads it, and
// never a text that still names a scheme, a host or a password.
TEST(CallBackNumber, IsTheUserPartAsAUriParserReadsItAndNothingThatNamesASchemeOrHost) {
    struct Row {
        std::string stored;
        std::string number;
    };
    const std::vector<Row> table = {
        {"sip:201@pbx.example", "201"},
        {"<sip:+4930555@pbx.example:5070;transport=tcp>", "+4930555"},
        {"SIPS:bob@pbx.example", "bob"},
        {"sip:0301234@192.0.2.7:5099;maddr=192.0.2.8;transport=tcp?Route=%3Csip:192.0.2.9%3E", "0301234"},
        {"tel:+49-30-777;phone-context=x", "+4930777"},
        {"201", "201"},
        {"201@pbx.example", "201"},
        // No "@": the text after the scheme is a host, not a user.
        {"<sip:sip:127.0.0.1:5099>", ""},
        {"sip:sip:127.0.0.1:5099", ""},
        {"sip:sip:evil.example;transport=tcp", ""},
        {"sip:evil.example", ""},
        // A ":" in the userinfo is a password.
        {"sips:sip:bob@pbx.example", ""},
        {"sip:bob:secret@pbx.example", ""},
        {"sip:+15550100;x=@evil.example", ""},
        {"sip:%73ip%3Abob@pbx.example", ""},
        {"sip:@pbx.example", ""},
        {"tel:x@evil.example", ""},
        {"tel:sip:bob@evil.example", ""},
        {"tel:", ""},
        {"http://evil.example/", ""},
        {"callto:bob@evil.example", ""},
        {"", ""},
    };
    for (const Row& row : table) {
        EXPECT_EQ(callBackNumber(row.stored), row.number) << row.stored;
    }
}

TEST_F(CallHistoryTest, OneRowPerCallHoweverOftenItsEndArrives) {
    historian.setAddressLookup([](const std::string& accountId) {
        return CallHistorian::AccountIdentity{"uuid-of-" + accountId, "sip:100@pbx.example"};
    });
    CallInfo info = call("call-1", CallDirection::incoming, CallState::ringingIn);
    info.remoteName = "Front door";
    info.autoAnswer = AutoAnswer::invitation;
    historian.observe(info);
    const WallTime firstSeen = wallNow;

    wallNow += 5s;
    scheduler.advance(5s);
    info.state = CallState::active;
    info.answeredAt = scheduler.now();
    historian.observe(info);

    scheduler.advance(42'900ms);
    const CallInfo end = ended(info, CallEndReason::remoteHangup);
    historian.observe(end);
    historian.observe(end);

    ASSERT_EQ(log.rows.size(), 1U);
    const CallRecord& row = log.rows.front();
    EXPECT_EQ(row.id, "row-1");
    EXPECT_EQ(row.startedAt, firstSeen);
    EXPECT_EQ(row.durationSeconds, 42);
    EXPECT_EQ(row.attempts, 1);
    EXPECT_EQ(row.callId, "uuid-call-1");
    EXPECT_EQ(row.seanceId, "seance-call-1");
    EXPECT_EQ(row.direction, CallDirection::incoming);
    EXPECT_TRUE(row.answered);
    EXPECT_EQ(row.autoAnswer, AutoAnswer::invitation);
    EXPECT_EQ(row.endReason, CallEndReason::remoteHangup);
    EXPECT_EQ(row.number, "201");
    EXPECT_EQ(row.remoteUri, "sip:201@pbx.example");
    EXPECT_EQ(row.name, "Front door");
    EXPECT_EQ(row.accountId, "uuid-of-account-1");
    EXPECT_EQ(row.accountAddress, "sip:100@pbx.example");
    EXPECT_EQ(row.dialedNumber, "") << "incoming calls keep no dialled text";
    EXPECT_EQ(historian.lastStatus(), StoreStatus::ok);
    EXPECT_EQ(counted(metrics::callsIncoming()), 1U);
    EXPECT_EQ(counted(metrics::callsAnswered()), 1U);
}

// A program killed while the call is up still has its row: it is written when the call is answered
// and completed under the same id when the call ends, counted and told only then.
TEST_F(CallHistoryTest, AnAnsweredCallsRowIsWrittenAtTheAnswerAndCompletedAtTheEnd) {
    std::vector<CallRecord> told;
    historian.setOnRecorded([&told](const CallRecord& row) { told.push_back(row); });
    CallInfo info = call("call-1", CallDirection::outgoing, CallState::ringingOut);
    historian.observe(info);
    EXPECT_TRUE(log.rows.empty()) << "nothing is written while it rings";

    scheduler.advance(3s);
    info.state = CallState::active;
    info.answeredAt = scheduler.now();
    historian.observe(info);
    ASSERT_EQ(log.rows.size(), 1U);
    EXPECT_TRUE(log.rows.front().answered);
    EXPECT_EQ(log.rows.front().durationSeconds, 0);
    EXPECT_EQ(log.rows.front().endReason, CallEndReason::none);
    EXPECT_EQ(log.rows.front().callId, "uuid-call-1");
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(counted(metrics::callsOutgoing()), 0U);
    const std::string id = log.rows.front().id;

    scheduler.advance(20s);
    historian.observe(info);
    historian.observe(ended(info, CallEndReason::localHangup));
    ASSERT_EQ(log.rows.size(), 1U);
    EXPECT_EQ(log.rows.front().id, id);
    EXPECT_EQ(log.rows.front().durationSeconds, 20);
    EXPECT_EQ(log.rows.front().endReason, CallEndReason::localHangup);
    EXPECT_EQ(told.size(), 1U);
    EXPECT_EQ(counted(metrics::callsOutgoing()), 1U);
}

// While an answered call goes, how long it has lasted is noted under its row every second, so that a
// run killed during it leaves that length; nothing is noted before the answer or after the end.
TEST_F(CallHistoryTest, HowLongAnAnsweredCallHasLastedIsNotedEverySecondWhileItGoes) {
    CallInfo info = call("call-1", CallDirection::incoming, CallState::ringingIn);
    historian.observe(info);
    scheduler.advance(4s);
    EXPECT_TRUE(log.talking.empty());

    info.state = CallState::active;
    info.answeredAt = scheduler.now();
    historian.observe(info);
    ASSERT_EQ(log.rows.size(), 1U);
    const std::string id = log.rows.front().id;
    for (const std::int64_t second : {1, 2, 3}) {
        scheduler.advance(1s);
        EXPECT_EQ(log.talking[id], second);
    }
    scheduler.advance(500ms);
    historian.observe(ended(info, CallEndReason::remoteHangup));
    EXPECT_EQ(log.rows.front().durationSeconds, 3);
    scheduler.advance(5s);
    EXPECT_EQ(log.talking[id], 3) << "noted after the end";
    EXPECT_EQ(log.talking.size(), 1U);
}

TEST_F(CallHistoryTest, AnAnsweredCallThatWentOnElsewhereLosesTheRowItsAnswerWrote) {
    CallInfo info = call("call-7", CallDirection::incoming, CallState::active);
    info.answeredAt = scheduler.now();
    historian.observe(info);
    ASSERT_EQ(log.rows.size(), 1U);
    const std::string id = log.rows.front().id;
    CallInfo over = ended(info, CallEndReason::replaced);
    over.transfer.partner = "call-8";
    over.transfer.remoteInitiated = true;
    historian.observe(over);
    EXPECT_TRUE(log.rows.empty());
    EXPECT_EQ(log.removed, std::vector<std::string>{id});
}

TEST_F(CallHistoryTest, SnapshotsWithoutAnIdAreIgnored) {
    historian.observe(ended(call("", CallDirection::incoming, CallState::ended), CallEndReason::none));
    EXPECT_TRUE(log.rows.empty());
}

TEST_F(CallHistoryTest, OutcomesOfObservedCallsRaiseTheirCounters) {
    struct Row {
        CallDirection direction;
        CallEndReason reason;
        bool answered;
        std::atomic<std::uint64_t>& (*counter)();
    };
    const std::vector<Row> table = {
        {CallDirection::incoming, CallEndReason::localHangup, false, &metrics::callsDeclined},
        {CallDirection::outgoing, CallEndReason::localHangup, false, &metrics::callsMissed},
        {CallDirection::incoming, CallEndReason::busy, false, &metrics::callsFailed},
        {CallDirection::outgoing, CallEndReason::remoteHangup, true, &metrics::callsAnswered},
        {CallDirection::incoming, CallEndReason::pickedUpElsewhere, false, &metrics::callsPickedUpElsewhere},
    };
    int n = 0;
    for (const auto& row : table) {
        MetricRegistry::instance().reset();
        CallInfo info = call("call-" + std::to_string(++n), row.direction, CallState::ended);
        info.end.reason = row.reason;
        if (row.answered) {
            info.answeredAt = scheduler.now();
        }
        historian.observe(info);
        EXPECT_EQ(counted(row.counter()), 1U) << toString(row.reason);
        const std::uint64_t outcomes = counted(metrics::callsAnswered()) + counted(metrics::callsMissed()) +
                                       counted(metrics::callsDeclined()) + counted(metrics::callsFailed()) +
                                       counted(metrics::callsPickedUpElsewhere());
        EXPECT_EQ(outcomes, 1U) << toString(row.reason);
        const bool incoming = row.direction == CallDirection::incoming;
        EXPECT_EQ(counted(metrics::callsIncoming()), incoming ? 1U : 0U);
        EXPECT_EQ(counted(metrics::callsOutgoing()), incoming ? 0U : 1U);
    }
    EXPECT_EQ(log.rows.size(), table.size());
}

TEST_F(CallHistoryTest, NameComesFromTheBookThenTheSwitchAndNeverRepeatsTheNumber) {
    struct Row {
        std::string contextName;
        std::string remoteName;
        std::string name;
    };
    const std::vector<Row> table = {
        {"Alice (book)", "Alice (switch)", "Alice (book)"},
        {"", "Alice (switch)", "Alice (switch)"},
        {"", "201", ""},
        {"201", "Alice (switch)", ""},
        {"", "", ""},
    };
    for (const auto& row : table) {
        CallInfo info = ended(call("call-1", CallDirection::incoming, CallState::ended), CallEndReason::none);
        info.remoteName = row.remoteName;
        CallRecordContext context;
        context.name = row.contextName;
        EXPECT_EQ(callRecord(info, context).name, row.name) << row.contextName << "/" << row.remoteName;
    }
}

TEST_F(CallHistoryTest, NameLookupAsksForTheAddressOrTheDisplayName) {
    const ContactBook book(
        {Contact{"", "Alice", "201", "", "", {}, {}}, Contact{"", "Bob Builder", "bob", "", "", {}, {}}});
    std::vector<std::pair<std::string, bool>> asked;
    historian.setNameLookup([&](const std::string& address, bool ofOwnDomain) {
        asked.emplace_back(address, ofOwnDomain);
        return book.nameFor(address, ofOwnDomain);
    });
    CallInfo fromAlice = ended(call("call-1", CallDirection::incoming, CallState::ended), CallEndReason::none);
    fromAlice.remoteName = "Switch says";
    historian.observe(fromAlice);
    CallInfo noAddress = ended(call("call-2", CallDirection::incoming, CallState::ended), CallEndReason::none);
    noAddress.remoteUri.clear();
    noAddress.remoteName = "201";
    historian.observe(noAddress);
    // The bob of another domain is not the Bob of the book.
    CallInfo stranger = ended(call("call-3", CallDirection::incoming, CallState::ended), CallEndReason::none);
    stranger.remoteUri = "sip:bob@evil.example";
    stranger.remoteHost = "evil.example";
    stranger.remoteName = "Bob";
    historian.observe(stranger);

    ASSERT_EQ(log.rows.size(), 3U);
    EXPECT_EQ(log.rows[0].name, "Alice");
    EXPECT_EQ(log.rows[1].name, "Alice");
    EXPECT_EQ(log.rows[2].name, "Bob");
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, bool>>{
                         {"sip:201@pbx.example", true}, {"201", true}, {"sip:bob@evil.example", false}}));
}

TEST_F(CallHistoryTest, DurationCountsWholeSecondsAndNeverGoesNegative) {
    const auto answered = scheduler.now();
    struct Row {
        std::chrono::nanoseconds endedAfterAnswer;
        std::int64_t seconds;
    };
    const std::vector<Row> table = {
        {0ns, 0}, {999'999'999ns, 0}, {1s, 1}, {61'500ms, 61}, {-1ns, 0}, {-5s, 0},
    };
    for (const auto& row : table) {
        CallInfo info = ended(call("call-1", CallDirection::outgoing, CallState::ended), CallEndReason::remoteHangup);
        info.answeredAt = answered;
        CallRecordContext context;
        context.endedAt = answered + row.endedAfterAnswer;
        EXPECT_EQ(callRecord(info, context).durationSeconds, row.seconds) << row.endedAfterAnswer.count();
    }
    CallInfo unanswered = ended(call("call-1", CallDirection::outgoing, CallState::ended), CallEndReason::busy);
    unanswered.autoAnswer = AutoAnswer::accountSetting;
    CallRecordContext context;
    context.endedAt = answered + 10s;
    const CallRecord row = callRecord(unanswered, context);
    EXPECT_EQ(row.durationSeconds, 0);
    EXPECT_FALSE(row.answered);
    EXPECT_EQ(row.autoAnswer, AutoAnswer::no) << "an unanswered call did not answer itself";
    EXPECT_EQ(row.dialedNumber, "201");
}

TEST_F(CallHistoryTest, ReplacedCallWritesNothingButIsLogged) {
    CapturedLog captured;
    historian.setAddressLookup([](const std::string&) {
        return CallHistorian::AccountIdentity{"uuid-1", "sip:100@pbx.example"};
    });
    CallInfo info = ended(call("call-7", CallDirection::incoming, CallState::ended), CallEndReason::replaced);
    info.transfer.partner = "call-8";
    info.transfer.remoteInitiated = true;
    historian.observe(info);

    EXPECT_TRUE(log.rows.empty());
    EXPECT_EQ(counted(metrics::callsIncoming()), 0U);
    EXPECT_EQ(counted(metrics::callsMissed()), 0U);
    const auto lines = captured.lines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].level, LogLevel::debug);
    EXPECT_EQ(lines[0].component, "history");
    EXPECT_EQ(lines[0].message, "ended: reason=replaced askedByThem=yes successor=call-8 farEnd=201 number=100");
    EXPECT_EQ(lines[0].attributes, (std::map<std::string, std::string>{{"call", "call-7"}, {"line", "account-1"}}));

    // It stays handled: a repeat is not written either.
    info.end.reason = CallEndReason::remoteHangup;
    historian.observe(info);
    EXPECT_TRUE(log.rows.empty());
}

TEST_F(CallHistoryTest, RecordedCallbackSeesTheRowBeforeMergingAndBeforeItHasAnId) {
    std::vector<CallRecord> seen;
    historian.setOnRecorded([&](const CallRecord& row) { seen.push_back(row); });
    historian.observe(ended(call("call-1", CallDirection::outgoing, CallState::ended), CallEndReason::busy));
    CallInfo attempt = ended(call("call-2", CallDirection::outgoing, CallState::ended), CallEndReason::busy);
    attempt.attempt = 1;
    attempt.redialOf = "call-1";
    historian.observe(attempt);
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_TRUE(seen[1].id.empty());
    EXPECT_EQ(seen[1].attempts, 1);
    ASSERT_EQ(log.rows.size(), 1U);
    EXPECT_EQ(log.rows[0].attempts, 2);
}

class RedialHistoryTest : public CallHistoryTest {
protected:
    // An outgoing call first seen now and ended at once.
    std::string endCall(const std::string& id, std::int32_t attempt, const std::string& redialOf,
                        CallEndReason reason, bool answered = false) {
        CallInfo info = call(id, CallDirection::outgoing, CallState::dialing);
        info.attempt = attempt;
        info.redialOf = redialOf;
        historian.observe(info);
        wallNow += 15s;
        scheduler.advance(15s);
        if (answered) {
            info.answeredAt = scheduler.now();
            scheduler.advance(3s);
        }
        historian.observe(ended(info, reason));
        return log.rows.empty() ? std::string() : log.rows.back().id;
    }
};

TEST_F(RedialHistoryTest, RunOfAttemptsBecomesOneRow) {
    const WallTime firstSeen = wallNow;
    const std::string r1 = endCall("call-1", 0, "", CallEndReason::busy);
    const std::string r2 = endCall("call-2", 1, "call-1", CallEndReason::busy);
    ASSERT_EQ(log.rows.size(), 1U);
    EXPECT_EQ(log.rows[0].id, r2);
    EXPECT_EQ(log.rows[0].attempts, 2);
    EXPECT_EQ(log.rows[0].startedAt, firstSeen);
    EXPECT_EQ(log.removed, (std::vector<std::string>{r1}));

    const std::string r3 = endCall("call-3", 2, "", CallEndReason::remoteHangup, true);
    ASSERT_EQ(log.rows.size(), 1U);
    const CallRecord& row = log.rows[0];
    EXPECT_EQ(row.id, r3);
    EXPECT_EQ(row.attempts, 3);
    EXPECT_EQ(row.startedAt, firstSeen);
    EXPECT_TRUE(row.answered);
    EXPECT_EQ(row.durationSeconds, 3);
    EXPECT_EQ(row.endReason, CallEndReason::remoteHangup);
    EXPECT_EQ(row.callId, "uuid-call-3");
    EXPECT_EQ(log.removed, (std::vector<std::string>{r1, r2}));
    // Every attempt still counts as a call of its own.
    EXPECT_EQ(counted(metrics::callsOutgoing()), 3U);
}

TEST_F(RedialHistoryTest, RunFromAnUnseenCallCountsOnlyItsAttempts) {
    const WallTime firstSeen = wallNow;
    endCall("call-5", 1, "call-forgotten", CallEndReason::busy);
    endCall("call-6", 2, "", CallEndReason::busy);
    ASSERT_EQ(log.rows.size(), 1U);
    EXPECT_EQ(log.rows[0].attempts, 2);
    EXPECT_EQ(log.rows[0].startedAt, firstSeen);
}

TEST_F(RedialHistoryTest, FailedWriteKeepsTheEarlierRowForTheNextAttempt) {
    const WallTime firstSeen = wallNow;
    endCall("call-1", 0, "", CallEndReason::busy);
    const std::string r2 = endCall("call-2", 1, "call-1", CallEndReason::busy);
    log.failNextWrite = true;
    endCall("call-3", 2, "", CallEndReason::busy);
    EXPECT_EQ(historian.lastStatus(), StoreStatus::unwritable);
    ASSERT_EQ(log.rows.size(), 1U);
    EXPECT_EQ(log.rows[0].id, r2) << "the row of attempt 1 stays";

    const std::string r4 = endCall("call-4", 3, "", CallEndReason::busy);
    EXPECT_EQ(historian.lastStatus(), StoreStatus::ok);
    ASSERT_EQ(log.rows.size(), 1U);
    EXPECT_EQ(log.rows[0].id, r4);
    EXPECT_EQ(log.rows[0].attempts, 4);
    EXPECT_EQ(log.rows[0].startedAt, firstSeen);
    EXPECT_EQ(log.removed.back(), r2);
}

TEST_F(RedialHistoryTest, OrdinaryCallEndsTheRun) {
    endCall("call-1", 0, "", CallEndReason::busy);
    endCall("call-2", 1, "call-1", CallEndReason::busy);
    endCall("call-3", 0, "", CallEndReason::remoteHangup, true);
    const WallTime laterStart = wallNow;
    endCall("call-4", 2, "", CallEndReason::busy);
    ASSERT_EQ(log.rows.size(), 3U) << "a late attempt after an ordinary call starts no merge";
    EXPECT_EQ(log.rows[2].attempts, 2);
    EXPECT_EQ(log.rows[2].startedAt, laterStart);
}

TEST_F(RedialHistoryTest, NewRunFromAnUnseenCallDoesNotInheritTheLastRun) {
    endCall("call-1", 0, "", CallEndReason::busy);
    endCall("call-2", 1, "call-1", CallEndReason::busy);
    endCall("call-3", 2, "", CallEndReason::remoteHangup, true);
    ASSERT_EQ(log.rows.size(), 1U);

    // A new run started from the history view, with no origin call kept.
    const WallTime secondRun = wallNow;
    endCall("call-4", 1, "", CallEndReason::busy);
    ASSERT_EQ(log.rows.size(), 2U);
    EXPECT_EQ(log.rows[1].attempts, 1);
    EXPECT_EQ(log.rows[1].startedAt, secondRun);
    endCall("call-5", 2, "", CallEndReason::busy);
    ASSERT_EQ(log.rows.size(), 2U);
    EXPECT_EQ(log.rows[1].attempts, 2);
    EXPECT_EQ(log.rows[1].startedAt, secondRun);
    EXPECT_EQ(log.rows[0].attempts, 3) << "the first run's row is left alone";
}

TEST_F(CallHistoryTest, TheSixtyFifthCallForgetsAnEndedOneFirst) {
    // call-01 is seen first and stays up; call-40 ends; the rest stay up.
    const WallTime firstSeen = wallNow;
    auto idOf = [](int n) { return std::string("call-") + (n < 10 ? "0" : "") + std::to_string(n); };
    for (int n = 1; n <= 64; ++n) {
        historian.observe(call(idOf(n), CallDirection::incoming, CallState::ringingIn));
        wallNow += 1s;
    }
    const CallInfo ended40 = ended(call(idOf(40), CallDirection::incoming, CallState::ended), CallEndReason::none);
    historian.observe(ended40);
    ASSERT_EQ(log.rows.size(), 1U);
    historian.observe(ended40);
    EXPECT_EQ(log.rows.size(), 1U) << "remembered, so not written again";

    historian.observe(call(idOf(65), CallDirection::incoming, CallState::ringingIn));

    // The oldest call still going was kept, with the moment it was first seen.
    historian.observe(ended(call(idOf(1), CallDirection::incoming, CallState::ended), CallEndReason::none));
    ASSERT_EQ(log.rows.size(), 2U);
    EXPECT_EQ(log.rows.back().startedAt, firstSeen);

    historian.observe(ended40);
    EXPECT_EQ(log.rows.size(), 3U) << "forgotten, so taken for a new call";
}

TEST_F(CallHistoryTest, CallsStillGoingAreForgottenOnlyWhenNoneHasEndedOldestFirst) {
    auto idOf = [](int n) { return "call-" + std::to_string(100 + n); };
    for (int n = 1; n <= 65; ++n) {
        historian.observe(call(idOf(n), CallDirection::incoming, CallState::ringingIn));
        wallNow += 1s;
    }
    // call-101 went; call-102 is still known with its own first sighting.
    const WallTime late = wallNow;
    historian.observe(ended(call(idOf(2), CallDirection::incoming, CallState::ended), CallEndReason::none));
    historian.observe(ended(call(idOf(1), CallDirection::incoming, CallState::ended), CallEndReason::none));
    ASSERT_EQ(log.rows.size(), 2U);
    EXPECT_EQ(log.rows[0].startedAt, late - 64s);
    EXPECT_EQ(log.rows[1].startedAt, late);
}

TEST_F(CallHistoryTest, NewestSightingIsNeverTheOneForgotten) {
    // Every sighting at the same moment: ties go to key order, and "call-000" sorts first.
    for (int n = 1; n <= 64; ++n) {
        historian.observe(call("call-" + std::to_string(100 + n), CallDirection::incoming, CallState::ringingIn));
    }
    historian.observe(call("call-000", CallDirection::incoming, CallState::ringingIn));
    wallNow += 30s;
    historian.observe(ended(call("call-000", CallDirection::incoming, CallState::ended), CallEndReason::none));
    ASSERT_EQ(log.rows.size(), 1U);
    EXPECT_EQ(log.rows[0].startedAt, wallNow - 30s);
}

}  // namespace
}  // namespace tovalin::core
