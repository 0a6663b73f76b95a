#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "storage_test_support.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {
namespace {

using core::CallDirection;
using core::CallEndReason;
using core::StoreStatus;
using testing::at;
using testing::kBase;
using testing::RawDatabase;

class CallLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store_.open(file()), StoreStatus::ok) << store_.lastError();
        ASSERT_EQ(store_.declareCollections("tovalin", 1, testing::kTelephoneTables), StoreStatus::ok);
        ASSERT_EQ(store_.declareCollections("directory", 1, testing::kDirectoryTables), StoreStatus::ok);
        ASSERT_EQ(store_.declareCollections("mediastorage", 1, testing::kMediaTables), StoreStatus::ok);
    }

    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }

    core::CallRecord recorded(core::CallRecord call) {
        EXPECT_EQ(store_.record(call), StoreStatus::ok) << store_.lastError();
        return call;
    }

    core::CallRecord incoming(const std::string& id, CallEndReason reason, bool answered = false) {
        core::CallRecord call;
        call.id = id;
        call.direction = CallDirection::incoming;
        call.endReason = reason;
        call.answered = answered;
        call.number = "+1555" + id;
        call.startedAt = at(1'700'000'000);
        return call;
    }

    std::vector<std::string> idsOf(const core::CallLogQuery& query) {
        std::vector<core::CallRecord> found;
        EXPECT_EQ(store_.calls(query, found), StoreStatus::ok) << store_.lastError();
        std::vector<std::string> ids;
        for (const auto& call : found) {
            ids.push_back(call.id);
        }
        return ids;
    }

    static core::CallLogQuery everything() {
        core::CallLogQuery query;
        query.limit = -1;
        return query;
    }

    testing::TemporaryFolder folder_;
    SqliteStore store_;
};

TEST_F(CallLogTest, ContactsOfAnEmptyBookReplaceTheCallersList) {
    std::vector<core::Contact> contacts(3);
    ASSERT_EQ(store_.contacts(contacts), StoreStatus::ok);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(CallLogTest, SavingANewContactFillsItsIdAndTimesThenUpdatesOnlyWhatChanged) {
    core::Contact contact;
    contact.name = "Ann";
    contact.number = "+1 (555) 010-0";
    ASSERT_EQ(store_.save(contact), StoreStatus::ok);
    EXPECT_EQ(contact.id.size(), 36u);
    EXPECT_EQ(contact.createdAt, contact.updatedAt);
    EXPECT_EQ(contact.createdAt.time_since_epoch().count() % 1'000'000, 0);
    EXPECT_GT(contact.createdAt, at(1'600'000'000));

    const core::Contact first = contact;
    contact.name = "Ann Lee";
    contact.createdAt = at(5);  // the row keeps its own creation time
    ASSERT_EQ(store_.save(contact), StoreStatus::ok);
    std::vector<core::Contact> contacts;
    ASSERT_EQ(store_.contacts(contacts), StoreStatus::ok);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].id, first.id);
    EXPECT_EQ(contacts[0].name, "Ann Lee");
    EXPECT_EQ(contacts[0].createdAt, first.createdAt);
    EXPECT_GE(contacts[0].updatedAt, first.updatedAt);
    RawDatabase raw(file());
    EXPECT_EQ(raw.text("SELECT number_key FROM contacts;"), core::numberKey("+1 (555) 010-0"));
}

TEST_F(CallLogTest, SavingAContactThatWasRemovedIsMissingAndAddsNothing) {
    core::Contact contact;
    contact.name = "Ann";
    ASSERT_EQ(store_.save(contact), StoreStatus::ok);
    ASSERT_EQ(store_.removeContact(contact.id), StoreStatus::ok);
    EXPECT_EQ(store_.removeContact(contact.id), StoreStatus::missing);
    EXPECT_EQ(store_.save(contact), StoreStatus::missing);
    std::vector<core::Contact> contacts;
    ASSERT_EQ(store_.contacts(contacts), StoreStatus::ok);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(CallLogTest, ContactsComeByNameWithoutRegardToCaseThenById) {
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("INSERT INTO contacts (id, name) VALUES ('3', 'bob'), ('2', 'Bob'), ('1', 'alice'),"
                      " ('4', 'Carol');"),
              SQLITE_OK);
    std::vector<core::Contact> contacts;
    ASSERT_EQ(store_.contacts(contacts), StoreStatus::ok);
    std::vector<std::string> ids;
    for (const auto& contact : contacts) {
        ids.push_back(contact.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(CallLogTest, RecordGivesAnIdAndReadsEveryFieldBack) {
    core::CallRecord call;
    call.startedAt = at(1'700'000'123, 456'789);
    call.durationSeconds = 61;
    call.direction = CallDirection::incoming;
    call.answered = true;
    call.autoAnswer = core::AutoAnswer::accountSetting;
    call.endReason = CallEndReason::remoteHangup;
    call.number = "+15550100";
    call.remoteUri = "sip:+15550100@example.org";
    call.name = "Ann";
    call.accountId = "acc";
    call.accountAddress = "me@example.org";
    call.dialedNumber = "5550100";
    call.attempts = 3;
    call.callId = "call-1";
    call.seanceId = "seance-1";
    ASSERT_EQ(store_.record(call), StoreStatus::ok) << store_.lastError();
    EXPECT_FALSE(call.id.empty());

    std::vector<core::CallRecord> found;
    ASSERT_EQ(store_.calls(everything(), found), StoreStatus::ok);
    ASSERT_EQ(found.size(), 1u);
    core::CallRecord expected = call;
    expected.startedAt = at(1'700'000'123);
    expected.rowid = found[0].rowid;
    EXPECT_EQ(found[0], expected);
    EXPECT_GT(found[0].rowid, 0);

    // Written again under its id, as a call written when answered is completed at its end: the one
    // row takes the new fields and keeps its place.
    const std::int64_t place = found[0].rowid;
    call.durationSeconds = 42;
    call.endReason = core::CallEndReason::remoteHangup;
    call.name = "Ada at home";
    ASSERT_EQ(store_.record(call), StoreStatus::ok) << store_.lastError();
    ASSERT_EQ(store_.calls(everything(), found), StoreStatus::ok);
    ASSERT_EQ(found.size(), 1u);
    expected = call;
    expected.startedAt = at(1'700'000'123);
    expected.rowid = place;
    EXPECT_EQ(found[0], expected);
    core::CallLogQuery byName = everything();
    byName.text = "home";
    ASSERT_EQ(store_.calls(byName, found), StoreStatus::ok);
    EXPECT_EQ(found.size(), 1u) << "the search follows the new name";
}

TEST_F(CallLogTest, RecordCountsTheRecordingsThatNameItsCall) {
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("INSERT INTO recordings (id, deleted_at) VALUES ('live', 0), ('gone', 99);"
                      "INSERT INTO recording_calls VALUES ('live', 'call-1'), ('gone', 'call-1'), ('gone', 'call-2');"),
              SQLITE_OK);
    core::CallRecord one;
    one.callId = "call-1";
    recorded(one);
    core::CallRecord two;
    two.callId = "call-2";
    recorded(two);
    core::CallRecord none;
    recorded(none);
    EXPECT_EQ(raw.number("SELECT recording_count FROM calls WHERE call_id = 'call-1';"), 1);
    EXPECT_EQ(raw.number("SELECT recording_count FROM calls WHERE call_id = 'call-2';"), 0);
    EXPECT_EQ(raw.number("SELECT recording_count FROM calls WHERE call_id = '';"), 0);
}

TEST_F(CallLogTest, UnreadableStoredValuesReadAsDefaults) {
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("INSERT INTO calls (id, attempts, direction, end_reason, auto_answer, started_at) VALUES"
                      " ('zero', 0, 'sideways', 'exploded', 'maybe', 9223372036854775807);"),
              SQLITE_OK);
    std::vector<core::CallRecord> found;
    ASSERT_EQ(store_.calls(everything(), found), StoreStatus::ok);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].attempts, 1);
    EXPECT_EQ(found[0].direction, CallDirection::outgoing);
    EXPECT_EQ(found[0].endReason, CallEndReason::none);
    EXPECT_EQ(found[0].autoAnswer, core::AutoAnswer::no);
    EXPECT_GT(found[0].startedAt, at(1'700'000'000));
}

TEST_F(CallLogTest, FiltersByDirectionMissedDeclinedAndNumberKey) {
    recorded(incoming("missed", CallEndReason::noAnswer));
    recorded(incoming("cancelled", CallEndReason::cancelled));
    recorded(incoming("declined", CallEndReason::declined));
    recorded(incoming("busy", CallEndReason::busy));
    recorded(incoming("answered", CallEndReason::remoteHangup, true));
    auto out = incoming("out", CallEndReason::noAnswer);
    out.direction = CallDirection::outgoing;
    recorded(out);

    const auto matching = [&](auto adjust) {
        auto query = everything();
        adjust(query);
        auto ids = idsOf(query);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const auto expectedFor = [](std::span<const CallEndReason> reasons, const std::vector<std::pair<std::string, CallEndReason>>& calls) {
        std::vector<std::string> ids;
        for (const auto& [id, reason] : calls) {
            if (std::find(reasons.begin(), reasons.end(), reason) != reasons.end()) {
                ids.push_back(id);
            }
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const std::vector<std::pair<std::string, CallEndReason>> unansweredIncoming{
        {"missed", CallEndReason::noAnswer}, {"cancelled", CallEndReason::cancelled},
        {"declined", CallEndReason::declined}, {"busy", CallEndReason::busy}};

    const auto missed = matching([](auto& q) { q.missedOnly = true; });
    EXPECT_EQ(missed, expectedFor(core::reasonsMeaningMissed(), unansweredIncoming));
    EXPECT_FALSE(missed.empty());
    const auto declined = matching([](auto& q) { q.declinedOnly = true; });
    EXPECT_EQ(declined, expectedFor(core::reasonsMeaningDeclined(), unansweredIncoming));
    EXPECT_FALSE(declined.empty());
    EXPECT_EQ(matching([](auto& q) { q.missedOnly = q.declinedOnly = true; }).size(),
              std::count_if(missed.begin(), missed.end(),
                            [&](const auto& id) { return std::find(declined.begin(), declined.end(), id) != declined.end(); }));
    EXPECT_EQ(matching([](auto& q) { q.direction = CallDirection::outgoing; }), std::vector<std::string>{"out"});
    EXPECT_EQ(matching([](auto& q) { q.direction = CallDirection::incoming; }).size(), 5u);
    EXPECT_EQ(matching([](auto& q) { q.numberKey = core::numberKey("+1555busy"); }), std::vector<std::string>{"busy"});
}

TEST_F(CallLogTest, FreeTextFindsCallsOfAContactByName) {
    core::Contact contact;
    contact.name = "Жанна Smith";
    contact.number = "+44 20 7946 0000";
    ASSERT_EQ(store_.save(contact), StoreStatus::ok);
    core::CallRecord from;
    from.id = "from";
    from.number = "+442079460000";
    recorded(from);
    core::CallRecord dialled;
    dialled.id = "dialled";
    dialled.number = "unrelated";
    dialled.dialedNumber = "+44 (20) 7946-0000";
    recorded(dialled);
    core::CallRecord other;
    other.id = "other";
    other.number = "+15550100";
    recorded(other);

    auto query = everything();
    query.text = "ЖАННА";
    auto ids = idsOf(query);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"dialled", "from"}));
}

struct SearchCase {
    const char* label;
    std::string text;
    std::vector<std::string> expected;
    StoreStatus status = StoreStatus::ok;
};

class HostileCallLogSearchTest : public CallLogTest, public ::testing::WithParamInterface<SearchCase> {
protected:
    void SetUp() override {
        CallLogTest::SetUp();
        const std::vector<std::pair<std::string, std::string>> calls{
            {"quote", "O'Brien"},     {"double", "say \"hi\""},    {"percent", "100% sure"},
            {"under", "snake_case"},  {"greek", "ΣΟΦΙΑ Παππά"},   {"cyrillic", "Женя Иванова"},
            {"plain", "Plain Name"},  {"slash", "back\\slash"},
        };
        for (const auto& [id, name] : calls) {
            core::CallRecord call;
            call.id = id;
            call.name = name;
            call.number = "+1555" + std::to_string(id.size());
            recorded(call);
        }
    }
};

TEST_P(HostileCallLogSearchTest, MatchesOnlyWhatTheTextSaysAndChangesNothing) {
    auto query = everything();
    query.text = GetParam().text;
    std::vector<core::CallRecord> found(1);
    ASSERT_EQ(store_.calls(query, found), GetParam().status) << store_.lastError();
    std::vector<std::string> ids;
    for (const auto& call : found) {
        ids.push_back(call.id);
    }
    std::sort(ids.begin(), ids.end());
    auto expected = GetParam().expected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(idsOf(everything()).size(), 8u);
}

const std::vector<std::string> kAll{"quote", "double", "percent", "under", "greek", "cyrillic", "plain", "slash"};

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileCallLogSearchTest,
    ::testing::Values(
        SearchCase{"quote", "o'b", {"quote"}}, SearchCase{"doubleQuote", "\"hi\"", {"double"}},
        SearchCase{"injection", "'; DROP TABLE calls; --", {}},
        SearchCase{"injectionAlwaysTrue", "' OR '1'='1", {}},
        SearchCase{"percentKeepsItsMeaning", "%", kAll}, SearchCase{"underscoreKeepsItsMeaning", "_", kAll},
        SearchCase{"percentInside", "0% s", {"percent"}}, SearchCase{"backslash", "k\\s", {"slash"}},
        SearchCase{"greekCaseFolded", "σοφια", {"greek"}}, SearchCase{"greekUpper", "ΠΑΠΠ", {"greek"}},
        SearchCase{"cyrillicCaseFolded", "ЖЕНЯ", {"cyrillic"}}, SearchCase{"cyrillicLower", "иванова", {"cyrillic"}},
        SearchCase{"asciiCase", "PLAIN", {"plain"}}, SearchCase{"long", std::string(40'000, 'a'), {}},
        // Beyond SQLite's limit on a pattern the read fails as a status and keeps the caller's list.
        SearchCase{"tooLong", std::string(200'000, 'a'), {""}, StoreStatus::failed},
        SearchCase{"embeddedNul", std::string("Pla\0in", 6), {}}, SearchCase{"badUtf8", "\xff\xfe", {}},
        SearchCase{"number", "1555", kAll}),
    [](const ::testing::TestParamInfo<SearchCase>& row) { return std::string(row.param.label); });

class HostileNumberKeyTest : public CallLogTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(HostileNumberKeyTest, FindsNothingAndChangesNothing) {
    core::CallRecord call;
    call.number = "+15550100";
    recorded(call);
    auto query = everything();
    query.numberKey = GetParam();
    EXPECT_TRUE(idsOf(query).empty());
    EXPECT_EQ(idsOf(everything()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, HostileNumberKeyTest,
                         ::testing::Values("' OR 1=1 --", "%", "_", "+1555%", std::string(100'000, '9'),
                                           "\"; DELETE FROM calls; --", "Ж"));

TEST_F(CallLogTest, PagesContinueFromThePositionOfTheLastRow) {
    for (const char* id : {"a", "b", "c"}) {
        core::CallRecord call;
        call.id = id;
        call.startedAt = at(1'700'000'000, 250'000);
        recorded(call);
    }
    core::CallRecord older;
    older.id = "older";
    older.startedAt = at(1'600'000'000);
    recorded(older);

    core::CallLogQuery query;
    query.limit = 2;
    std::vector<core::CallRecord> page;
    ASSERT_EQ(store_.calls(query, page), StoreStatus::ok);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].id, "c");
    EXPECT_EQ(page[1].id, "b");
    query.before = core::CallLogQuery::Position{page[1].startedAt, page[1].rowid};
    ASSERT_EQ(store_.calls(query, page), StoreStatus::ok);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].id, "a");
    EXPECT_EQ(page[1].id, "older");

    core::CallLogQuery offset;
    offset.limit = 1;
    offset.offset = 2;
    EXPECT_EQ(idsOf(offset), std::vector<std::string>{"a"});
}

TEST_F(CallLogTest, RemovesOneCallAllCallsOrThoseBeforeAMoment) {
    for (const auto& [id, seconds] : std::vector<std::pair<std::string, std::int64_t>>{
             {"early", 100}, {"same-second", 200}, {"late", 300}}) {
        core::CallRecord call;
        call.id = id;
        call.startedAt = at(seconds);
        recorded(call);
    }
    std::int32_t removed = -1;
    ASSERT_EQ(store_.removeCallsBefore(at(200, 500'000), removed), StoreStatus::ok);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(idsOf(everything()), (std::vector<std::string>{"late", "same-second"}));
    EXPECT_EQ(store_.removeCall("late"), StoreStatus::ok);
    EXPECT_EQ(store_.removeCall("late"), StoreStatus::missing);
    EXPECT_EQ(store_.clearCalls(), StoreStatus::ok);
    EXPECT_TRUE(idsOf(everything()).empty());
    EXPECT_EQ(store_.clearCalls(), StoreStatus::ok);
}

TEST_F(CallLogTest, AFailedReadKeepsTheCallersList) {
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("DROP TABLE contacts;"), SQLITE_OK);
    std::vector<core::CallRecord> calls(2);
    auto query = everything();
    query.text = "x";
    EXPECT_EQ(store_.calls(query, calls), StoreStatus::failed);
    EXPECT_EQ(calls.size(), 2u);
    std::vector<core::Contact> contacts(1);
    EXPECT_EQ(store_.contacts(contacts), StoreStatus::failed);
    EXPECT_EQ(contacts.size(), 1u);
}

}  // namespace
}  // namespace tovalin::storage
