#include "tovalin/container/settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "temporary_folder.h"

namespace tovalin::container {
namespace {

namespace fs = std::filesystem;
using Owners = std::vector<std::string>;

bool ownerOnly(const fs::path& path) {
    return ::chmod(path.c_str(), 0600) == 0;
}

class SettingsFile : public testing::TemporaryFolder {
protected:
    fs::path file() const { return folder / "settings.json"; }
    fs::path temporary() const { return folder / "settings.json.new"; }
};

TEST_F(SettingsFile, AMissingFileIsNotFoundAndLeavesNoSections) {
    Settings settings(file(), ownerOnly);
    EXPECT_EQ(settings.load(), SettingsStatus::notFound);
    EXPECT_TRUE(settings.owners().empty());
    EXPECT_EQ(settings.section("telephone"), "");
    EXPECT_TRUE(settings.disabledPlugins().empty());
}

struct DocumentRow {
    std::string name;
    std::string text;
    SettingsStatus expected;
    Owners owners;
};

class SettingsDocument : public SettingsFile, public ::testing::WithParamInterface<DocumentRow> {};

TEST_P(SettingsDocument, LoadsAsItsFormSays) {
    writeFile(file(), GetParam().text);
    Settings settings(file(), ownerOnly);
    settings.setSection("earlier", R"({"kept": true})");

    EXPECT_EQ(settings.load(), GetParam().expected);
    if (GetParam().expected == SettingsStatus::ok) {
        EXPECT_EQ(settings.owners(), GetParam().owners);
    } else {
        // Nothing the user had is thrown away: the sections in memory and the file stay.
        EXPECT_EQ(settings.owners(), (Owners{"earlier"}));
        EXPECT_EQ(settings.section("earlier"), R"({"kept": true})");
        EXPECT_EQ(readFile(file()), GetParam().text);
    }
}

const DocumentRow kDocuments[] = {
    {"empty_sections", R"({"schemaVersion": 3, "sections": {}})", SettingsStatus::ok, {}},
    {"two_sections",
     R"({"schemaVersion": 3, "sections": {"telephone": {}, "@container": {"disabled": []}}})",
     SettingsStatus::ok,
     {"@container", "telephone"}},
    {"schema_one", R"({"schemaVersion": 1, "sections": {"a": 1}})", SettingsStatus::ok, {"a"}},
    {"fraction_cut", R"({"schemaVersion": 2.9, "sections": {"a": null}})", SettingsStatus::ok, {"a"}},
    {"boolean_schema", R"({"schemaVersion": true, "sections": {"a": "text"}})", SettingsStatus::ok, {"a"}},
    {"sections_array", R"({"schemaVersion": 3, "sections": []})", SettingsStatus::malformed, {}},
    {"empty_owner", R"({"schemaVersion": 3, "sections": {"a": {}, "": {}}})", SettingsStatus::malformed, {}},
    {"schema_four", R"({"schemaVersion": 4, "sections": {}})", SettingsStatus::unsupportedSchema, {}},
    {"huge_schema", R"({"schemaVersion": 1e300, "sections": {}})", SettingsStatus::unsupportedSchema, {}},
    {"huge_integer_schema",
     R"({"schemaVersion": 18446744073709551615, "sections": {}})",
     SettingsStatus::unsupportedSchema,
     {}},
    {"schema_zero", R"({"schemaVersion": 0, "sections": {}})", SettingsStatus::malformed, {}},
    {"false_schema", R"({"schemaVersion": false, "sections": {}})", SettingsStatus::malformed, {}},
    {"negative_huge_schema", R"({"schemaVersion": -1e300, "sections": {}})", SettingsStatus::malformed, {}},
    {"schema_missing", R"({"sections": {}})", SettingsStatus::malformed, {}},
    {"schema_string", R"({"schemaVersion": "3", "sections": {}})", SettingsStatus::malformed, {}},
    {"schema_null", R"({"schemaVersion": null, "sections": {}})", SettingsStatus::malformed, {}},
    {"older_without_owner", R"({"schemaVersion": 2, "accounts": []})", SettingsStatus::malformed, {}},
    {"json_array", R"([{"schemaVersion": 3}])", SettingsStatus::malformed, {}},
    {"not_json", "schemaVersion = 3", SettingsStatus::malformed, {}},
    {"empty_file", "", SettingsStatus::malformed, {}},
    {"truncated",
     R"({"schemaVersion": 3, "sections": {"telephone": {"accounts": [{"id": "acc)",
     SettingsStatus::malformed,
     {}},
    {"nested_too_deep",
     R"({"schemaVersion": 3, "sections": {"a": )" + std::string(50000, '[') + std::string(50000, ']') + "}}",
     SettingsStatus::malformed,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Table, SettingsDocument, ::testing::ValuesIn(kDocuments),
                         [](const auto& row) { return row.param.name; });

TEST_F(SettingsFile, AdoptsAnOlderWholeFileDocumentByteForByte) {
    const std::string older = "{ \"schemaVersion\": 2,\n  \"accounts\": [ {\"id\": \"account-1\"} ] }\n";
    writeFile(file(), older);
    Settings settings(file(), ownerOnly);
    settings.adoptOlderDocumentsAs("didazuro");
    EXPECT_EQ(settings.load(), SettingsStatus::ok);
    EXPECT_EQ(settings.owners(), (Owners{"didazuro"}));
    EXPECT_EQ(settings.section("didazuro"), older);
}

TEST_F(SettingsFile, ReadIntoAppendsTheSectionsOfAText) {
    Settings settings(file(), ownerOnly);
    Settings::Sections sections{{"first", "1"}};
    EXPECT_EQ(settings.readInto(R"({"schemaVersion": 3, "sections": {"b": [1], "a": {"x": 2}}})", sections),
              SettingsStatus::ok);
    EXPECT_EQ(sections, (Settings::Sections{{"first", "1"}, {"a", "{\n  \"x\": 2\n}"}, {"b", "[\n  1\n]"}}));
    EXPECT_EQ(settings.readInto("{}", sections), SettingsStatus::malformed);
    EXPECT_TRUE(settings.owners().empty());
}

TEST_F(SettingsFile, SectionsReadBackPrettyPrintedNotAsTheFilesBytes) {
    writeFile(file(), R"({"schemaVersion":3,"sections":{"telephone":{"b":1,"a":[true,"é"]}}})");
    Settings settings(file(), ownerOnly);
    ASSERT_EQ(settings.load(), SettingsStatus::ok);
    EXPECT_EQ(settings.section("telephone"), "{\n  \"a\": [\n    true,\n    \"é\"\n  ],\n  \"b\": 1\n}");
}

TEST_F(SettingsFile, ADirectoryInPlaceOfTheFileIsUnreadable) {
    fs::create_directory(file());
    Settings settings(file(), ownerOnly);
    EXPECT_EQ(settings.load(), SettingsStatus::unreadable);
}

TEST_F(SettingsFile, SavesSectionsInOwnerOrderOwnerOnlyAndReadsThemBack) {
    Settings settings(file(), ownerOnly);
    settings.setSection("telephone", R"({"ring": 3})");
    settings.setSection("@container", R"({"disabled": []})");
    settings.setSection("blf", "[]");
    ASSERT_EQ(settings.save(), SettingsStatus::ok);

    EXPECT_EQ(readFile(file()), R"({
  "schemaVersion": 3,
  "sections": {
    "@container": {
      "disabled": []
    },
    "blf": [],
    "telephone": {
      "ring": 3
    }
  }
}
)");
    EXPECT_EQ(modeOf(file()), 0600u);
    EXPECT_FALSE(fs::exists(temporary()));
    EXPECT_EQ(settings.owners(), (Owners{"telephone", "@container", "blf"}));

    Settings again(file(), ownerOnly);
    ASSERT_EQ(again.load(), SettingsStatus::ok);
    EXPECT_EQ(again.owners(), (Owners{"@container", "blf", "telephone"}));
    EXPECT_EQ(again.section("telephone"), "{\n  \"ring\": 3\n}");
}

TEST_F(SettingsFile, ASectionThatIsNotJsonIsSavedAsAString) {
    Settings settings(file(), ownerOnly);
    settings.setSection("notes", "call \"Bob\" back");
    ASSERT_EQ(settings.save(), SettingsStatus::ok);
    Settings again(file(), ownerOnly);
    ASSERT_EQ(again.load(), SettingsStatus::ok);
    EXPECT_EQ(again.section("notes"), R"("call \"Bob\" back")");
}

TEST_F(SettingsFile, ARefusedProtectionLeavesTheOldFileAndNoTemporaryOne) {
    writeFile(file(), "old bytes");
    Settings settings(file(), [](const fs::path&) { return false; });
    settings.setSection("a", "{}");
    EXPECT_EQ(settings.save(), SettingsStatus::notWritable);
    EXPECT_EQ(readFile(file()), "old bytes");
    EXPECT_FALSE(fs::exists(temporary()));

    Settings unprotected(file(), Protection{});
    EXPECT_EQ(unprotected.save(), SettingsStatus::notWritable);
    EXPECT_EQ(readFile(file()), "old bytes");
}

TEST_F(SettingsFile, NoProtectionAgreesAndLeavesTheMode) {
    Settings settings(file(), noProtection());
    ASSERT_EQ(settings.save(), SettingsStatus::ok);
    EXPECT_EQ(modeOf(file()), 0600u);
    EXPECT_TRUE(noProtection()(folder / "anything"));
}

TEST_F(SettingsFile, CreatesMissingParentDirectories) {
    const fs::path deep = folder / "Preferences" / "tovalin" / "settings.json";
    Settings settings(deep, ownerOnly);
    ASSERT_EQ(settings.save(), SettingsStatus::ok);
    EXPECT_TRUE(fs::is_regular_file(deep));
}

TEST_F(SettingsFile, MadeParentDirectoriesArePrivateToTheOwner) {
    const fs::path deep = folder / "Preferences" / "tovalin" / "settings.json";
    Settings settings(deep, ownerOnly);
    ASSERT_EQ(settings.save(), SettingsStatus::ok);
    for (const fs::path& made : {folder / "Preferences", folder / "Preferences" / "tovalin"}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
}

TEST_F(SettingsFile, ADocumentThatCouldNotBeReadIsKeptAsideBeforeTheNextSave) {
    for (const std::string& broken : {std::string("{\"schemaVersion\": 3, \"sections\": {\"tele"),
                                     std::string("not json at all"),
                                     std::string("{\"schemaVersion\": 99, \"sections\": {}}")}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile(file(), broken);
        Settings settings(file(), ownerOnly);
        ASSERT_NE(settings.load(), SettingsStatus::ok) << broken;
        settings.setSection("telephone", "{}");
        ASSERT_EQ(settings.save(), SettingsStatus::ok);

        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().rfind("settings.json.unreadable-", 0) == 0) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u) << broken;
        EXPECT_EQ(readFile(aside[0]), broken);

        // Once kept, later saves replace the new document as usual.
        ASSERT_EQ(settings.save(), SettingsStatus::ok);
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            count += entry.path().filename().string().rfind("settings.json.unreadable-", 0) == 0;
        }
        EXPECT_EQ(count, 1u);
    }
}

// A file that does not read whole gives every section that still reads, and is copied aside at once
// as it was; what reads is written in its place, so neither the next start nor a save keeps it again.
TEST_F(SettingsFile, ADocumentThatDoesNotReadWholeGivesWhatReadsAndIsKeptAsideAtOnce) {
    struct Row {
        std::string name;
        std::string text;
        SettingsStatus status;
        Owners owners;
        // What some of the sections kept hold then.
        std::vector<std::pair<std::string, nlohmann::json>> holding = {};
    };
    const std::string tooLarge((16u << 20) + 1, 'x');
    const std::vector<Row> rows = {
        {"cut off in its last section",
         R"({"schemaVersion": 3, "sections": {"telephone": {"accounts": [{"id": "a"}]}, "b": {"x": 1}, "c": {"y": [1, 2)",
         SettingsStatus::malformed,
         {"b", "telephone"}},
        {"one section that does not parse",
         R"({"schemaVersion": 3, "sections": {"a": {"x": tru}, "b": {}}})",
         SettingsStatus::malformed,
         {"b"}},
        {"a newer build's",
         R"({"schemaVersion": 9, "sections": {"telephone": {"schemaVersion": 7}, "": {}}})",
         SettingsStatus::unsupportedSchema,
         {"telephone"}},
        {"not json at all", "settings = yes", SettingsStatus::malformed, {}},
        {"larger than any settings file",
         R"({"schemaVersion": 3, "sections": {"a": ")" + tooLarge + R"("}})",
         SettingsStatus::unreadable,
         {}},
        // Section by section and member by member: only the values too large to read are left out.
        {"larger than any settings file by one section and one member",
         R"({"schemaVersion": 3, "sections": {"telephone": {"accounts": [{"id": "a"}]}, "a": ")" + tooLarge +
             R"(", "notes": {"schemaVersion": 4, "text": ")" + tooLarge + R"(", "kept": {"deep": ")" +
             tooLarge + R"(", "flag": true}}, "b": {"x": 1}}})",
         SettingsStatus::unreadable,
         {"b", "notes", "telephone"},
         {{"telephone", {{"accounts", {{{"id", "a"}}}}}},
          {"notes", {{"schemaVersion", 4}, {"kept", {{"flag", true}}}}},
          {"b", {{"x", 1}}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile(file(), row.text);
        Settings settings(file(), ownerOnly);
        EXPECT_EQ(settings.loadWhatReads(), row.status);
        Owners owners = settings.owners();
        std::sort(owners.begin(), owners.end());
        EXPECT_EQ(owners, row.owners);
        for (const auto& [owner, held] : row.holding) {
            EXPECT_EQ(nlohmann::json::parse(settings.section(owner), nullptr, false), held) << owner;
        }
        const fs::path aside = settings.keptAside();
        ASSERT_TRUE(aside.filename().string().starts_with("settings.json.unreadable-")) << aside;
        EXPECT_TRUE(readFile(aside) == row.text);
        EXPECT_EQ(fs::status(aside).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        // What reads has taken the file's place: the next start reads it whole, with nothing to set aside.
        Settings next(file(), ownerOnly);
        EXPECT_EQ(next.loadWhatReads(), SettingsStatus::ok);
        Owners nextOwners = next.owners();
        std::sort(nextOwners.begin(), nextOwners.end());
        EXPECT_EQ(nextOwners, row.owners);
        EXPECT_TRUE(next.keptAside().empty());
        ASSERT_EQ(settings.save(), SettingsStatus::ok);
        std::size_t kept = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            kept += entry.path().filename().string().starts_with("settings.json.unreadable-") ? 1 : 0;
        }
        EXPECT_EQ(kept, 1u);
    }
    writeFile(file(), R"({"schemaVersion": 3, "sections": {"a": {}}})");
    Settings whole(file(), ownerOnly);
    EXPECT_EQ(whole.loadWhatReads(), SettingsStatus::ok);
    EXPECT_TRUE(whole.keptAside().empty());
}

TEST_F(SettingsFile, AParentThatCannotBeMadeIsNotWritable) {
    writeFile(folder / "plain", "");
    Settings settings(folder / "plain" / "settings.json", ownerOnly);
    EXPECT_EQ(settings.save(), SettingsStatus::notWritable);
}

// The process dies after the new document is written and before it is put in place, as a crash
// or a power cut would end it: the file must still hold the previous document, whole.
TEST_F(SettingsFile, ACrashDuringASaveLeavesThePreviousDocumentWhole) {
    Settings settings(file(), ownerOnly);
    settings.setSection("telephone", R"({"accounts": ["account-1"]})");
    ASSERT_EQ(settings.save(), SettingsStatus::ok);
    const std::string before = readFile(file());

    settings.setSection("telephone", R"({"accounts": ["account-1", "account-2"]})");
    Settings dying(file(), [](const fs::path&) -> bool { ::_exit(3); });
    dying.setSection("telephone", std::string(1 << 20, ' ') + "{}");
    EXPECT_EXIT((void)dying.save(), ::testing::ExitedWithCode(3), "");

    EXPECT_EQ(readFile(file()), before);
    Settings after(file(), ownerOnly);
    ASSERT_EQ(after.load(), SettingsStatus::ok);
    EXPECT_EQ(after.section("telephone"), "{\n  \"accounts\": [\n    \"account-1\"\n  ]\n}");
    ASSERT_EQ(settings.save(), SettingsStatus::ok);
    EXPECT_FALSE(fs::exists(temporary()));
}

TEST_F(SettingsFile, SavesFromSeveralThreadsEachLeaveAWholeDocument) {
    Settings settings(file(), ownerOnly);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i) {
                settings.setSection("owner-" + std::to_string(t), "[" + std::to_string(i) + "]");
                EXPECT_EQ(settings.save(), SettingsStatus::ok);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    Settings again(file(), ownerOnly);
    ASSERT_EQ(again.load(), SettingsStatus::ok);
    EXPECT_EQ(again.owners(), (Owners{"owner-0", "owner-1", "owner-2", "owner-3"}));
    EXPECT_EQ(again.section("owner-2"), "[\n  9\n]");
}

TEST_F(SettingsFile, SectionsAreReplacedAppendedAndRemovedByExactOwner) {
    Settings settings(file(), ownerOnly);
    settings.setSection("", "{}");
    EXPECT_TRUE(settings.owners().empty());
    settings.setSection("b", "1");
    settings.setSection("a", "2");
    settings.setSection("b", "3");
    settings.setSection("B", "4");
    EXPECT_EQ(settings.owners(), (Owners{"b", "a", "B"}));
    EXPECT_EQ(settings.section("b"), "3");
    settings.removeSection("nobody");
    settings.removeSection("b");
    EXPECT_EQ(settings.owners(), (Owners{"a", "B"}));
    EXPECT_EQ(settings.section("b"), "");
}

TEST_F(SettingsFile, KeepsTheValidDisabledIdsInOrder) {
    Settings settings(file(), ownerOnly);
    settings.setSection("@container", R"({"disabled": ["x"], "other": 1})");
    settings.setDisabledPlugins({"blf", "Bad Id", "blf"});
    EXPECT_EQ(settings.disabledPlugins(), (Owners{"blf", "blf"}));
    EXPECT_EQ(settings.section("@container"), "{\n  \"disabled\": [\n    \"blf\",\n    \"blf\"\n  ]\n}");

    const std::vector<std::pair<std::string, Owners>> rows = {
        {R"({"disabled": "blf"})", {}},
        {R"({"disabled": ["a", 3, null, "B", "c-d", ["e"]]})", {"a", "c-d"}},
        {R"(["blf"])", {}},
        {"not json", {}},
        {R"({"enabled": ["blf"]})", {}},
    };
    for (const auto& [text, expected] : rows) {
        settings.setSection("@container", text);
        EXPECT_EQ(settings.disabledPlugins(), expected) << text;
    }
}

TEST(SettingsStatusText, EveryValueHasItsText) {
    EXPECT_EQ(toString(SettingsStatus::ok), "ok");
    EXPECT_EQ(toString(SettingsStatus::notFound), "not found");
    EXPECT_EQ(toString(SettingsStatus::unreadable), "unreadable");
    EXPECT_EQ(toString(SettingsStatus::malformed), "malformed");
    EXPECT_EQ(toString(SettingsStatus::unsupportedSchema), "unsupported schema");
    EXPECT_EQ(toString(SettingsStatus::notWritable), "not writable");
    EXPECT_EQ(toString(SettingsStatus::noRoom), "no room");
    EXPECT_EQ(toString(static_cast<SettingsStatus>(7)), "unknown");
}

}  // namespace
}  // namespace tovalin::container
