#include "tovalin/core/telephony/contact_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::core {
namespace {

Contact contact(std::string name, std::string number) {
    Contact entry;
    entry.name = std::move(name);
    entry.number = std::move(number);
    return entry;
}

struct KeyCase {
    std::string text;
    std::string key;
};

TEST(NumberKey, FollowsTheNumberAndTextRules) {
    const std::vector<KeyCase> table = {
        {"", ""},
        {"sip:@example.com", ""},
        {"sip:", ""},
        {"(--)", ""},
        {"sip:+49 (30) 123-45.67@example.com", "+4930123 4567"},
        {"tel:+49-30-1234567", "+49301234567"},
        {"sips:0301234567@pbx;transport=tls", "0301234567"},
        {"030\t1234567", "0301234567"},
        {"Reception", "reception"},
        {"sip:Alice@example.com", "alice"},
        {"1+2", "1+2"},
        {"++1", "++1"},
        {"+", "+"},
        {"12a", "12a"},
        {"*21#", "*21#"},
        {"\xC3\x89mile", "\xC3\x89mile"},
    };
    for (auto row : table) {
        std::erase(row.key, ' ');
        EXPECT_EQ(numberKey(row.text), row.key) << row.text;
    }
}

struct MatchCase {
    std::string a;
    std::string b;
    bool match = false;
};

TEST(NumbersMatch, NationalAndInternationalFormsOfOneLine) {
    const std::vector<MatchCase> table = {
        {"030 1234567", "+49 30 1234567", true},
        {"+49 30 1234567", "0049 30 1234567", true},
        {"sip:+4930123-4567@pbx", "tel:030/1234567", false},  // "/" makes the second one text
        {"sip:+49301234567@pbx", "tel:0301234567", true},
        {"0301234567", "0401234567", true},  // sharing the last seven digits is enough
        {"123456", "0123456", false},        // six digits on one side
        {"1234567", "+1234567", true},
        {"1234567", "7654321", false},
        {"201", "201", true},
        {"sip:201@pbx", "201", true},
        {"201", "0201", false},
        {"Reception", "sip:reception@pbx", true},
        {"abc1234567", "1234567", false},  // a text key has no digits to compare
        {"", "", false},
        {"(--)", "(--)", false},
        {"", "201", false},
    };
    for (const auto& row : table) {
        EXPECT_EQ(numbersMatch(row.a, row.b), row.match) << row.a << " / " << row.b;
        EXPECT_EQ(numbersMatch(row.b, row.a), row.match) << row.b << " / " << row.a;
    }
}

TEST(NumbersMatch, InternationalFormsHaveDifferentKeysButMatch) {
    EXPECT_NE(numberKey("+49 30 1234567"), numberKey("0049 30 1234567"));
    EXPECT_TRUE(numbersMatch("+49 30 1234567", "0049 30 1234567"));
}

TEST(ContactProblems, ValidateAndTexts) {
    EXPECT_EQ(validate(contact("Alice", "201")), ContactProblem::none);
    EXPECT_EQ(validate(contact("Alice", "")), ContactProblem::missingNumber);
    EXPECT_EQ(validate(contact("", "")), ContactProblem::missingName);
    EXPECT_EQ(validate(contact("", "201")), ContactProblem::missingName);
    EXPECT_EQ(validate(contact(" ", " ")), ContactProblem::none);
    EXPECT_EQ(toString(ContactProblem::none), "none");
    EXPECT_EQ(toString(ContactProblem::missingName), "missing-name");
    EXPECT_EQ(toString(ContactProblem::missingNumber), "missing-number");
    EXPECT_EQ(toString(static_cast<ContactProblem>(3)), "unknown");
}

// The caller gate's known callers: the book's numbers, and the far ends of the stored calls answered
// or placed here; a caller who only rang, or was refused, is known by none of its rows.
TEST(KnownCallerAddresses, AreTheBooksNumbersAndTheFarEndsOfCallsAnsweredOrPlaced) {
    const auto row = [](std::string uri, CallDirection direction, bool answered, CallEndReason end) {
        CallRecord call;
        call.remoteUri = std::move(uri);
        call.direction = direction;
        call.answered = answered;
        call.endReason = end;
        return call;
    };
    const std::vector<Contact> contacts{contact("Bob", "+1 555 0100"), contact("Nobody", "")};
    const std::vector<CallRecord> calls{
        row("sip:carol@pbx.example", CallDirection::incoming, true, CallEndReason::remoteHangup),
        row("sip:dave@pbx.example", CallDirection::outgoing, false, CallEndReason::busy),
        row("sip:flood1@pbx.example", CallDirection::incoming, false, CallEndReason::cancelled),
        row("sip:flood2@pbx.example", CallDirection::incoming, false, CallEndReason::tooManyCalls),
    };
    EXPECT_EQ(knownCallerAddresses(contacts, calls),
              (std::vector<std::string>{"+1 555 0100", "sip:carol@pbx.example", "sip:dave@pbx.example"}));
}

TEST(ContactBook, FindsByKeyThenByLastSevenDigits) {
    const ContactBook book({contact("Berlin office", "+49 30 1234567"), contact("Desk", "201"),
                            contact("Alice", "Alice")});
    struct Row {
        std::string text;
        std::string name;
    };
    const std::vector<Row> table = {
        {"sip:+49301234567@pbx", "Berlin office"},
        {"030 1234567", "Berlin office"},
        {"tel:0049301234567", "Berlin office"},
        {"sip:201@pbx", "Desk"},
        {"0201", ""},
        {"sip:alice@example.com", "Alice"},
        {"ALICE", "Alice"},
        {"bob", ""},
        {"", ""},
        {"sip:@pbx", ""},
        {"7654321", ""},
    };
    for (const auto& row : table) {
        EXPECT_EQ(book.nameFor(row.text, true), row.name) << row.text;
        const Contact* found = book.find(row.text, true);
        EXPECT_EQ(found != nullptr, !row.name.empty()) << row.text;
    }
}

// A caller writes its own address: sip:bob@evil.example must not be shown as the Bob of the book.
TEST(ContactBook, ANameMatchesOnlyWithinItsHost) {
    const ContactBook book({contact("Bob Builder", "bob"),
                            contact("Carol Abroad", "sip:Carol@Far.Example:5070"),
                            contact("Dave", "dave@pbx.example"), contact("Berlin office", "+49 30 1234567")});
    struct Row {
        std::string text;
        bool ofOwnDomain;
        std::string name;
    };
    const std::vector<Row> table = {
        {"sip:bob@pbx.example", true, "Bob Builder"},
        {"sip:bob@evil.example", false, ""},
        {"bob", false, "Bob Builder"},
        {"sip:carol@far.example", false, "Carol Abroad"},
        {"sips:CAROL@FAR.EXAMPLE;transport=tls", true, "Carol Abroad"},
        {"sip:carol@pbx.example", true, ""},
        {"carol", true, ""},
        {"sip:dave@pbx.example", true, "Dave"},
        {"sip:dave@evil.example", false, ""},
        // Numbers are numbers wherever they come from.
        {"sip:+49301234567@evil.example", false, "Berlin office"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(book.nameFor(row.text, row.ofOwnDomain), row.name) << row.text;
    }
}

TEST(ContactBook, FirstContactWinsForAKeyAndForLastSevenDigits) {
    const ContactBook book({contact("First", "0301234567"), contact("Second", "030 123 4567"),
                            contact("Third", "+44 20 1234567"), contact("Fourth", "+1 555 7654321"),
                            contact("Fifth", "0049 555 7654321")});
    EXPECT_EQ(book.nameFor("0301234567", true), "First");
    // Only the last seven digits are shared with each of them: the earliest wins.
    EXPECT_EQ(book.nameFor("+49 30 1234567", true), "First");
    EXPECT_EQ(book.nameFor("7654321", true), "Fourth");
    // An exact key beats an earlier contact sharing only the last seven digits.
    EXPECT_EQ(book.nameFor("+44201234567", true), "Third");
}

TEST(ContactBook, ContactWithoutAUsableNumberIsNotIndexed) {
    const ContactBook book({contact("Dashes", "(--)"), contact("Empty", ""), contact("Later", "201")});
    EXPECT_EQ(book.find("(--)", true), nullptr);
    EXPECT_EQ(book.find("", true), nullptr);
    EXPECT_EQ(book.nameFor("201", true), "Later");
}

TEST(ContactBook, ResetReplacesTheWholeBook) {
    ContactBook book({contact("Old", "201")});
    EXPECT_EQ(book.nameFor("201", true), "Old");
    book.reset({contact("New", "202")});
    EXPECT_EQ(book.find("201", true), nullptr);
    EXPECT_EQ(book.nameFor("202", true), "New");
    const ContactBook empty;
    EXPECT_EQ(empty.find("201", true), nullptr);
}

CallInfo callFrom(CallDirection direction, std::string remoteUri, std::string remoteName, std::string dialed) {
    CallInfo call;
    call.id = "call-1";
    call.direction = direction;
    call.remoteUri = std::move(remoteUri);
    call.remoteName = std::move(remoteName);
    call.dialed = std::move(dialed);
    return call;
}

CallInfo fromHost(CallInfo call, std::string host) {
    call.remoteHost = std::move(host);
    return call;
}

TEST(AsKnown, NamesTheFarEndFromTheBook) {
    const ContactBook book({contact("Alice", "201"), contact("", "202"), contact("Berlin", "+49 30 1234567"),
                            contact("Reception", "front")});
    struct Row {
        CallInfo call;
        std::string name;
    };
    const std::vector<Row> table = {
        // Outgoing: what was dialled comes first.
        {callFrom(CallDirection::outgoing, "sip:203@pbx", "", "201"), "Alice"},
        // A dialled text the book does not know falls back to the address.
        {callFrom(CallDirection::outgoing, "sip:201@pbx", "", "999"), "Alice"},
        // A found contact without a name changes nothing.
        {callFrom(CallDirection::outgoing, "sip:202@pbx", "Switch name", "202"), "Switch name"},
        // Incoming calls are named by their address, not by a dialled text.
        {callFrom(CallDirection::incoming, "sip:030 1234567@pbx", "Sent", "201"), "Berlin"},
        {callFrom(CallDirection::incoming, "sip:555@pbx", "Caller", ""), "Caller"},
        // Without an address the name the switch sent is looked up itself.
        {callFrom(CallDirection::incoming, "", "201", ""), "Alice"},
        // A name from another host is not the book's, whatever the dialled text.
        {fromHost(callFrom(CallDirection::incoming, "sip:front@evil.example", "Intruder", ""),
                  "evil.example"),
         "Intruder"},
        {callFrom(CallDirection::incoming, "sip:front@pbx", "Caller", ""), "Reception"},
    };
    for (const auto& row : table) {
        const CallInfo known = asKnown(row.call, book);
        EXPECT_EQ(known.remoteName, row.name) << row.call.remoteUri;
        CallInfo expected = row.call;
        expected.remoteName = known.remoteName;
        EXPECT_EQ(known, expected) << "nothing else changes";
    }
}

}  // namespace
}  // namespace tovalin::core
