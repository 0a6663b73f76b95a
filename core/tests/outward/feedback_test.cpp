#include "tovalin/core/outward/feedback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace tovalin::core {
namespace {

namespace fs = std::filesystem;
using testing::writeFile;

TEST(FeedbackBody, CarriesTheFormAndTheFactsWithKeysInByteOrder) {
    FeedbackReport report;
    report.uniqueId = "u";
    report.version = "1.1.7-linux";
    report.language = "en";
    report.instanceId = "i";
    report.os = {"linux", "12", "x86_64", "en_GB", "GB", "Europe/London"};
    report.subject = "Echo";
    report.message = "I hear \"myself\"\nwhen calling";
    EXPECT_EQ(asJson(report),
              R"({"email":"","ext":{},"instance_id":"i","language":"en","message":"I hear \"myself\"\nwhen calling",)"
              R"("method":"feedback","name":"",)"
              R"("os":{"arch":"x86_64","country":"GB","family":"linux","locale":"en_GB","timezone":"Europe/London","version":"12"},)"
              R"("product":"tovalin","subject":"Echo","unique_id":"u","version":"1.1.7-linux"})");
}

TEST(FileRouteTest, OnlyAPathWithAnAuthorisationIsARoute) {
    const std::vector<std::pair<std::string, FileRoute>> rows = {
        {R"({"url":"/upload/7","auth":"t","other":1})", {"/upload/7", "t"}},
        {R"({"url":"https://other/up","auth":"t"})", {}},
        {R"({"url":"/upload/7","auth":""})", {}},
        {R"({"url":"/upload/7"})", {}},
        {R"({"url":7,"auth":"t"})", {}},
        {R"(["/upload/7","t"])", {}},
        {"not json", {}},
        {"", {}},
    };
    for (const auto& [answer, route] : rows) {
        EXPECT_EQ(somewhereFrom(answer), route) << answer;
    }
}

// A state folder with a log and crash files of the test's own.
class AttachmentsTest : public ::testing::Test {
protected:
    fs::path at(const std::string& name) const { return folder.path() / name; }
    // Writes the file and sets its last write time that many seconds into the past.
    void put(const std::string& name, const std::string& content, int secondsAgo) const {
        writeFile(at(name), content);
        fs::last_write_time(at(name), fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    }
    static std::vector<std::string> namesOf(const std::vector<Attachment>& attachments) {
        std::vector<std::string> names;
        for (const auto& attachment : attachments) {
            names.push_back(attachment.name);
        }
        return names;
    }

    testing::TemporaryFolder folder{"tovalin-feedback"};
};

TEST_F(AttachmentsTest, ALongLogGoesFromItsFirstWholeLineInTheLastHalfMebibyteRedacted) {
    const std::string line = "sip: REGISTER sent with Authorization: Digest response=\"d41d\" to 127.0.0.1\n";
    std::string log = "the oldest line, never sent\n";
    while (log.size() < 600'000) {
        log += line;
    }
    log += "asked https://api.example/v1?key=AIzaSecret&alt=json with Bearer eyJhbGciOiJIUzI1NiJ9.e30 at "
           "/home/ada/build/core/src/x.cpp:12\n";
    put("tovalin.log", log, 10);

    const auto attachments = attachmentsFor(at("tovalin.log"), folder.path(), false);
    ASSERT_EQ(namesOf(attachments), std::vector<std::string>{"tovalin.log"});
    const std::string& sent = attachments[0].content;
    // Every whole line of the last 512 KiB goes, none before it.
    const std::string tail = log.substr(log.size() - 524'288);
    const auto linesIn = [](std::string_view text) { return std::count(text.begin(), text.end(), '\n'); };
    EXPECT_EQ(linesIn(sent), linesIn(tail) - 1);
    EXPECT_TRUE(sent.starts_with("sip: REGISTER sent with Authorization=<redacted>")) << sent.substr(0, 80);
    EXPECT_EQ(sent.find("d41d"), std::string::npos);
    EXPECT_EQ(sent.find("oldest"), std::string::npos);
    EXPECT_TRUE(sent.ends_with("asked https://api.example/v1?key=<redacted>&alt=json with Bearer <redacted> at "
                               "x.cpp:12\n"))
        << sent.substr(sent.size() - 120);
}

TEST_F(AttachmentsTest, AShortLogGoesWhole) {
    const std::string log(100, 'x');
    put("tovalin.log", log, 10);
    EXPECT_EQ(attachmentsFor(at("tovalin.log"), folder.path(), false),
              (std::vector<Attachment>{{"tovalin.log", log}}));
}

TEST_F(AttachmentsTest, OnlyTheNewestCrashReportGoesAndOnlyCrashTexts) {
    put("crash-1.txt", "older", 100);
    put("crash-2.txt", "newer password=hunter2", 50);
    put("report-3.txt", "not a crash report", 1);
    put("crash-4.log", "not a crash report either", 1);
    fs::create_directory(at("crash-5.txt"));
    EXPECT_EQ(attachmentsFor(at("missing.log"), folder.path(), false),
              (std::vector<Attachment>{{"crash-2.txt", "newer password=<redacted>"}}));
}

TEST_F(AttachmentsTest, ACrashDumpGoesOnlyWithItsOwnAgreementAndRedacted) {
    put("tovalin.log", "log line\n", 30);
    put("crash-7.txt", "report", 20);
    put("crash-6.dmp", "old dump", 40);
    const std::string dump = std::string("\x7f" "ELF\0\x01", 6) + "caller +442079460000 token=abc123 sk-ant-api03-" +
                             std::string(30, 'k') + std::string("\0\xff", 2);
    put("crash-7.dmp", dump, 20);

    EXPECT_EQ(namesOf(attachmentsFor(at("tovalin.log"), folder.path(), false)),
              (std::vector<std::string>{"tovalin.log", "crash-7.txt"}));

    const auto agreed = attachmentsFor(at("tovalin.log"), folder.path(), true);
    ASSERT_EQ(namesOf(agreed), (std::vector<std::string>{"tovalin.log", "crash-7.txt", "crash-7.dmp"}));
    EXPECT_EQ(agreed[2].content, std::string("\x7f" "ELF\0\x01", 6) + "caller +442079460000 token=<redacted> sk-<redacted>" +
                                     std::string("\0\xff", 2));
}

TEST_F(AttachmentsTest, AFolderThatCannotBeListedAndFilesThatCannotBeReadAddNothing) {
    EXPECT_TRUE(attachmentsFor(at("none.log"), at("no-such-folder"), true).empty());
    fs::create_directory(at("a-folder.log"));
    EXPECT_TRUE(attachmentsFor(at("a-folder.log"), folder.path(), true).empty());
}

}  // namespace
}  // namespace tovalin::core
