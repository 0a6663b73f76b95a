#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runs.h"
#include "storage_test_support.h"

namespace tovalin::cli::testing {
namespace {

using storage::testing::at;
using storage::testing::kBase;

// Four calls in the profile's database, written as the phone writes them; newest first they are
// the answered one, the busy one, the missed one and the declined one.
class HistoryCommand : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = openDatabase(profile);
        answered = record(*store, call(300, core::CallDirection::outgoing, core::CallEndReason::localHangup, "100",
                                       "Ada", "100", 65));
        busy = record(*store, call(200, core::CallDirection::outgoing, core::CallEndReason::busy, "200", "", "0200"));
        missed = record(*store, call(100, core::CallDirection::incoming, core::CallEndReason::noAnswer, "300",
                                     "\x1b[31mEvil\x1b[0m", ""));
        declined = record(*store, call(0, core::CallDirection::incoming, core::CallEndReason::declined,
                                       "+1 (555) 0100", "", ""));
    }

    // A call on the line me@example.org, answered when it lasted.
    static core::CallRecord call(std::int64_t second, core::CallDirection direction, core::CallEndReason reason,
                                 std::string number, std::string name, std::string dialled,
                                 std::int64_t seconds = 0) {
        core::CallRecord made;
        made.startedAt = at(kBase + second);
        made.durationSeconds = seconds;
        made.direction = direction;
        made.answered = seconds > 0;
        made.endReason = reason;
        made.number = std::move(number);
        made.name = std::move(name);
        made.accountAddress = "me@example.org";
        made.dialedNumber = std::move(dialled);
        return made;
    }

    static std::string record(storage::SqliteStore& store, core::CallRecord row) {
        EXPECT_EQ(store.record(row), core::StoreStatus::ok) << store.lastError();
        return row.id;
    }

    std::string answeredRow() const {
        return answered + "\t2023-11-14 22:18\toutgoing\tanswered\t65s\t100\tAda\tme@example.org\n";
    }
    std::string busyRow() const {
        return busy + "\t2023-11-14 22:16\toutgoing\tdeclined\t0s\t200\t\tme@example.org\tdialled 0200\n";
    }
    std::string missedRow() const {
        return missed + "\t2023-11-14 22:15\tincoming\tmissed\t0s\t300\t\\x1b[31mEvil\\x1b[0m\tme@example.org\n";
    }
    std::string declinedRow() const {
        return declined + "\t2023-11-14 22:13\tincoming\tdeclined\t0s\t+1 (555) 0100\t\tme@example.org\n";
    }

    Profile profile;
    std::string answered, busy, missed, declined;
};

TEST_F(HistoryCommand, ListsTheCallsNewestFirstAndFiltersThem) {
    struct Row {
        std::vector<std::string> words;
        std::string out;
    };
    const std::vector<Row> rows = {
        {{"history"}, answeredRow() + busyRow() + missedRow() + declinedRow() + "4 calls\n"},
        {{"history", "list"}, answeredRow() + busyRow() + missedRow() + declinedRow() + "4 calls\n"},
        {{"history", "--missed"}, missedRow() + "1 call\n"},
        {{"history", "list", "--declined"}, declinedRow() + "1 call\n"},
        {{"history", "--incoming"}, missedRow() + declinedRow() + "2 calls\n"},
        {{"history", "--incoming", "--outgoing"}, answeredRow() + busyRow() + "2 calls\n"},
        {{"history", "--number", "+1 555 0100"}, declinedRow() + "1 call\n"},
        {{"history", "--limit", "2", "--limit", "1"}, answeredRow() + "1 call\n"},
        {{"history", "--limit", "007"}, answeredRow() + busyRow() + missedRow() + declinedRow() + "4 calls\n"},
        {{"history", "--number", "999"}, "0 calls\n"},
    };
    for (const Row& row : rows) {
        const Outcome listed = profile.run(row.words);
        EXPECT_EQ(listed.code, 0) << listed;
        EXPECT_EQ(listed.out, row.out) << row.words.back();
        EXPECT_EQ(listed.err, "");
    }
}

// The marks are letters of no width that turn the digits and blanks around them: a caller's number
// "\u061c1 555 0100" would read "0100 555 1". They are printed written out, as the other controls are.
TEST_F(HistoryCommand, PrintsACallersBidirectionalMarksWrittenOut) {
    auto store = openDatabase(profile);
    const std::string marked =
        record(*store, call(400, core::CallDirection::incoming, core::CallEndReason::noAnswer,
                            "\u061c1 555 0100", "Eve\u200f \u200eBob", ""));
    const Outcome listed = profile.run({"history", "--limit", "1"});
    EXPECT_EQ(listed.code, 0) << listed;
    EXPECT_EQ(listed.out, marked +
                              "\t2023-11-14 22:20\tincoming\tmissed\t0s\t\\u061c1 555 0100\tEve\\u200f "
                              "\\u200eBob\tme@example.org\n1 call\n");
}

TEST_F(HistoryCommand, RefusesBadLimitsAndOptionsWithTheUsage) {
    struct Row {
        std::vector<std::string> words;
        std::string word;
    };
    const std::vector<Row> rows = {
        {{"history", "--limit", "0"}, "limit-wants-a-number"},
        {{"history", "--limit", "100001"}, "limit-wants-a-number"},
        {{"history", "--limit", "-5"}, "limit-wants-a-number"},
        {{"history", "--limit", "5x"}, "limit-wants-a-number"},
        {{"history", "--limit", ""}, "limit-wants-a-number"},
        {{"history", "--limit", "99999999999999999999"}, "limit-wants-a-number"},
        {{"history", "--limit"}, "unknown-option"},
        {{"history", "--number"}, "unknown-option"},
        {{"history", "--loud"}, "unknown-option"},
        {{"history", "list", "--missed", "again"}, "unknown-option"},
        {{"history", "forget"}, "forget-wants-one-identifier"},
        {{"history", "forget", ""}, "forget-wants-one-identifier"},
        {{"history", "clear", "now"}, "clear-takes-nothing"},
    };
    for (const Row& row : rows) {
        const Outcome refused = profile.run(row.words);
        EXPECT_EQ(refused.code, 1) << refused;
        EXPECT_EQ(refused.err, "tovalin-cli: " + row.word + "\n\n" + storeUsage()) << row.words.back();
        EXPECT_EQ(refused.out, "");
    }
    EXPECT_TRUE(profile.run({"history"}).out.ends_with("\n4 calls\n"));
    storage::testing::RawDatabase raw(profile.database());
    EXPECT_EQ(raw.number("SELECT count(*) FROM calls;"), 4);
}

TEST_F(HistoryCommand, ForgetsOneCallAndClearsThemAll) {
    const Outcome forgot = profile.run({"history", "forget", busy});
    EXPECT_EQ(forgot.code, 0) << forgot;
    EXPECT_EQ(forgot.out, "forgot " + busy + "\n");
    const Outcome again = profile.run({"history", "forget", busy});
    EXPECT_EQ(again.code, 1) << again;
    EXPECT_EQ(again.err, "tovalin-cli: no call " + busy + "\n");
    EXPECT_EQ(profile.run({"history"}).out, answeredRow() + missedRow() + declinedRow() + "3 calls\n");

    const Outcome cleared = profile.run({"history", "clear"});
    EXPECT_EQ(cleared.code, 0) << cleared;
    EXPECT_EQ(cleared.out, "history cleared\n");
    EXPECT_EQ(profile.run({"history"}).out, "0 calls\n");
}

// A caller writes its own From: one of another domain than the row's line is listed with its host. No
// line is set up here, so the line is the address the row kept.
TEST(HistoryCommandHosts, ACallerOfAnotherDomainThanTheLineIsListedWithItsHost) {
    Profile profile;
    std::vector<std::string> ids;
    {
        auto store = openDatabase(profile);
        for (const std::string uri : {"sip:bob@evil.example", "sip:bob@Example.Org"}) {
            core::CallRecord row;
            row.startedAt = at(kBase + static_cast<std::int64_t>(ids.size()));
            row.direction = core::CallDirection::incoming;
            row.endReason = core::CallEndReason::noAnswer;
            row.remoteUri = uri;
            row.number = "bob";
            row.accountAddress = "me@example.org";
            ASSERT_EQ(store->record(row), core::StoreStatus::ok) << store->lastError();
            ids.push_back(row.id);
        }
    }
    const Outcome listed = profile.run({"history"});
    EXPECT_EQ(listed.code, 0) << listed;
    EXPECT_EQ(listed.out,
              ids[1] + "\t2023-11-14 22:13\tincoming\tmissed\t0s\tbob\t\tme@example.org\n" + ids[0] +
                  "\t2023-11-14 22:13\tincoming\tmissed\t0s\tbob@evil.example\t\tme@example.org\n2 calls\n");
}

TEST(HistoryCommandLimit, ListsAHundredCallsUnlessToldOtherwise) {
    Profile profile;
    {
        auto store = openDatabase(profile);
        for (int i = 0; i < 105; ++i) {
            core::CallRecord row;
            row.startedAt = at(kBase + i);
            row.number = std::to_string(i);
            ASSERT_EQ(store->record(row), core::StoreStatus::ok);
        }
    }
    const Outcome plain = profile.run({"history"});
    EXPECT_EQ(plain.code, 0) << plain;
    EXPECT_TRUE(plain.out.ends_with("\n100 calls\n")) << plain;
    EXPECT_NE(plain.out.find("\t104\t"), std::string::npos);
    EXPECT_EQ(plain.out.find("\t4\t"), std::string::npos);
    EXPECT_TRUE(profile.run({"history", "--limit", "105"}).out.ends_with("\n105 calls\n"));
}

}  // namespace
}  // namespace tovalin::cli::testing
