#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runs.h"
#include "storage_test_support.h"
#include "tovalin/core/foundation/identifiers.h"

namespace tovalin::cli::testing {
namespace {

// The id a "contacts add" printed at the start of its row.
std::string addedId(const Outcome& added) {
    return added.out.substr(0, added.out.find('\t'));
}

TEST(ContactsCommand, AddsListsAndRemovesContactsInTheDatabase) {
    Profile profile;
    const Outcome ada = profile.run({"contacts", "add", "ada Lovelace", "+44 20 7946 0000", "ada@example.org"});
    ASSERT_EQ(ada.code, 0) << ada;
    const std::string adaId = addedId(ada);
    EXPECT_TRUE(core::isUuid(adaId)) << ada;
    EXPECT_EQ(ada.out, adaId + "\tada Lovelace\t+44 20 7946 0000\n");
    const Outcome bob = profile.run({"contacts", "add", "Bob", "100"});
    ASSERT_EQ(bob.code, 0) << bob;
    const std::string bobId = addedId(bob);

    // By name without regard to case; the address only where there is one.
    const std::string both = adaId + "\tada Lovelace\t+44 20 7946 0000\tada@example.org\n" + bobId +
                             "\tBob\t100\n2 contacts\n";
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"contacts"}, {"contacts", "list"}, {"contacts", "list", "whatever"}}) {
        const Outcome listed = profile.run(words);
        EXPECT_EQ(listed.code, 0) << listed;
        EXPECT_EQ(listed.out, both) << words.back();
        EXPECT_EQ(listed.err, "");
    }

    const Outcome removed = profile.run({"contacts", "remove", adaId});
    EXPECT_EQ(removed.code, 0) << removed;
    EXPECT_EQ(removed.out, "removed " + adaId + "\n");
    EXPECT_EQ(profile.run({"contacts"}).out, bobId + "\tBob\t100\n1 contact\n");
    const Outcome again = profile.run({"contacts", "remove", adaId});
    EXPECT_EQ(again.code, 1) << again;
    EXPECT_EQ(again.err, "tovalin-cli: no contact " + adaId + "\n");

    storage::testing::RawDatabase raw(profile.database());
    EXPECT_EQ(raw.column("SELECT name FROM contacts;"), std::vector<std::string>{"Bob"});
}

TEST(ContactsCommand, RefusesMalformedCommandsWithTheUsageAndWithoutTouchingTheStore) {
    struct Row {
        std::vector<std::string> words;
        std::string word;
    };
    const std::vector<Row> rows = {
        {{"contacts", "add", "Ada"}, "add-wants-a-name-and-a-number"},
        {{"contacts", "add"}, "add-wants-a-name-and-a-number"},
        {{"contacts", "add", "Ada", "1", "ada@example.org", "and", "more"}, "too-many-arguments"},
        {{"contacts", "remove"}, "remove-wants-one-identifier"},
        {{"contacts", "remove", ""}, "remove-wants-one-identifier"},
        {{"contacts", "remove", "a", "b"}, "remove-wants-one-identifier"},
        {{"contacts", "frobnicate"}, "unknown-command"},
    };
    Profile profile;
    for (const Row& row : rows) {
        const Outcome refused = profile.run(row.words);
        EXPECT_EQ(refused.code, 1) << refused;
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, "tovalin-cli: " + row.word + "\n\n" + storeUsage()) << row.word;
    }
    EXPECT_FALSE(fs::exists(profile.database()));

    for (const char* asking : {"-h", "help", "--help"}) {
        const Outcome help = profile.run({"contacts", asking});
        EXPECT_EQ(help.code, 0) << help;
        EXPECT_EQ(help.out, storeUsage());
    }
    // Well formed, but no contact: the check of the contact itself, without the usage.
    const Outcome empty = profile.run({"contacts", "add", "Ada", ""});
    EXPECT_EQ(empty.code, 1) << empty;
    EXPECT_EQ(empty.err, "tovalin-cli: missing-number\n");
    EXPECT_EQ(profile.run({"contacts"}).out, "0 contacts\n");
}

TEST(ContactsCommand, WritesNamesAndNumbersThatWouldSteerTheTerminalAsVisibleEscapes) {
    Profile profile;
    const std::string name = "\x1b]0;owned\x07\x1b[2JMallory\xc2\x9b" "31m\xff";
    const Outcome added = profile.run({"contacts", "add", name, "1\t2\n3", "\x1b[1m@example.org"});
    ASSERT_EQ(added.code, 0) << added;
    const std::string id = addedId(added);
    const std::string shownName = "\\x1b]0;owned\\x07\\x1b[2JMallory\\xc2\\x9b31m\\xff";
    EXPECT_EQ(added.out, id + "\t" + shownName + "\t1\\t2\\n3\n");
    const Outcome listed = profile.run({"contacts"});
    EXPECT_EQ(listed.out, id + "\t" + shownName + "\t1\\t2\\n3\t\\x1b[1m@example.org\n1 contact\n");
    // Stored as given: only the terminal's copy is escaped.
    storage::testing::RawDatabase raw(profile.database());
    EXPECT_EQ(raw.text("SELECT name FROM contacts;"), name);
}

}  // namespace
}  // namespace tovalin::cli::testing
