#include "tovalin/core/outward/usage_report.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/environment_variable.h"
#include "support/temporary_folder.h"
#include "tovalin/core/foundation/hosts.h"

namespace tovalin::core {
namespace {

namespace fs = std::filesystem;
using testing::ScopedVariable;

TEST(Tidied, KeepsTheAllowedCharactersUpToSixtyFourAndTrimsBlanks) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"  Mac OS 14.5 (Sonoma)  ", "Mac OS 14.5 Sonoma"},
        {"Debian GNU/Linux 12 (bookworm)", "Debian GNU/Linux 12 bookworm"},
        {"x86_64", "x86_64"},
        {"\t\n", ""},
        {"", ""},
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 1", "1"},
        {std::string(70, 'a'), std::string(64, 'a')},
        // The limit counts kept characters; blanks at the cut are trimmed afterwards.
        {std::string(63, 'b') + "  c", std::string(63, 'b')},
        {"+++" + std::string(64, 'd') + "e", std::string(64, 'd')},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(tidied(text), expected) << '"' << text << '"';
    }
}

TEST(SipServerKind, ShortensServerTextsToANameAndTwoVersionParts) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Acme PBX 18.10.0", "acme/18.10"},
        {"ACME-15.0.23(16.21.0)", ""},
        {"Box2Net 16.0.7.1078", "box2net/16.0"},
        {"Relay (5.6.2 (x86_64/linux))", "relay/5.6"},
        {"SomeBox", "somebox"},
        {"12345", ""},
        {"", ""},
        {"   ", ""},
        {"sip.host.net", ""},
        {"Gate/1.2.3", "gate/1.2"},
        {"Gate/7.", "gate/7"},
        {"  Kamailio (5.6.3 (x86_64/linux))", "kamailio/5.6"},
        {"FPBX-16.0.40(18.13.0)", ""},
        {"my_box+plus", "my_boxplus"},
        {"+++ 1.0", ""},
        {"(nothing)", ""},
        {std::string(60, 'Q'), std::string(40, 'q')},
        {std::string(38, 'n') + " 12.34", std::string(38, 'n') + "/1"},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(sipServerKind(text), expected) << '"' << text << '"';
    }
}

TEST(HostOf, GivesSchemeAndAuthority) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"https://h:8443/api/x", "https://h:8443"},
        {"https://h", "https://h"},
        {"https://h/api/token/v1/x", "https://h"},
        {"no-scheme/path", ""},
        {"", ""},
        {"http://127.0.0.1:9/a/b?c=d", "http://127.0.0.1:9"},
    };
    for (const auto& [url, expected] : rows) {
        EXPECT_EQ(hostOf(url), expected) << url;
    }
}

TEST(TelemetryHosts, TheEnvironmentListWinsEvenWhenEmpty) {
    ScopedVariable hosts("TOVALIN_TELEMETRY_HOSTS", "a  b");
    EXPECT_EQ(telemetryHosts("RU"), (std::vector<std::string>{"a", "b"}));
    hosts.set(" https://x/api/token/v1/1 ");
    EXPECT_EQ(telemetryHosts(""), (std::vector<std::string>{"https://x/api/token/v1/1"}));
    hosts.set("");
    EXPECT_TRUE(telemetryHosts("RU").empty()) << "an empty list switches reporting off";
    hosts.set(nullptr);
    EXPECT_EQ(telemetryHosts("RU"), publishedTelemetryHosts("RU"));
}

TEST(TelemetryHosts, PublishedListIsTheMainEndpointThenTheRegionalOne) {
    const auto main = hosts::mainTelemetryHost();
    std::vector<std::string> elsewhere;
    if (!main.empty()) {
        elsewhere.push_back(main);
        EXPECT_TRUE(main.starts_with("https://")) << main;
        EXPECT_NE(main.find("/api/token/v1/"), std::string::npos) << main;
    }
    EXPECT_EQ(publishedTelemetryHosts("DE"), elsewhere);
    EXPECT_EQ(publishedTelemetryHosts(""), elsewhere);
    auto regional = elsewhere;
    regional.push_back(hosts::telemetryHostsFor("RU").at(0));
    EXPECT_EQ(publishedTelemetryHosts("RU"), regional);
}

UsageReport sampleReport(bool extended) {
    UsageReport report;
    report.uniqueId = "u-1";
    report.product = "tovalin";
    report.version = "1.1.7-linux";
    report.language = "de";
    report.instanceId = "i-1";
    report.os = {"linux", "12", "x86_64", "de_DE", "DE", "Europe/Berlin"};
    report.extended = extended;
    report.counters = {3, 4};
    report.sipServers = {"asterisk/20.1", "kamailio"};
    return report;
}

TEST(UsageReportBody, BasicReportCarriesOnlyTheEightCommonKeys) {
    EXPECT_EQ(asJson(sampleReport(false)),
              R"({"ext":{},"instance_id":"i-1","language":"de","method":"usage",)"
              R"("os":{"arch":"x86_64","country":"DE","family":"linux","locale":"de_DE","timezone":"Europe/Berlin","version":"12"},)"
              R"("product":"tovalin","unique_id":"u-1","version":"1.1.7-linux"})");
}

TEST(UsageReportBody, ExtendedReportAddsCountersServersAndWhatSettingsWereTold) {
    struct Row {
        std::int32_t summary;
        std::string layout;
        std::string settings;  // the expected "settings" member, or empty for none
    };
    const std::vector<Row> rows = {
        {-1, "", ""},
        {0, "", R"("settings":{"summary":0},)"},
        {-1, "bar", R"("settings":{"layout":"bar"},)"},
        {3, "compact", R"("settings":{"layout":"compact","summary":3},)"},
    };
    for (const auto& row : rows) {
        auto report = sampleReport(true);
        report.summary = row.summary;
        report.layout = row.layout;
        const std::string body = asJson(report);
        EXPECT_TRUE(body.starts_with(R"({"counters":{"calls":3,"captures":4},"ext":{},)")) << body;
        EXPECT_NE(body.find(R"("product":"tovalin",)" + row.settings + R"("sipServers":["asterisk/20.1","kamailio"],)"
                            R"("unique_id":"u-1")"),
                  std::string::npos)
            << body;
    }
}

TEST(UsageReportBody, TextsThatAreNotUtf8DoNotStopTheReport) {
    auto report = sampleReport(true);
    report.sipServers = {"bad\xff"};
    report.language = "\xc3";
    const auto parsed = nlohmann::json::parse(asJson(report), nullptr, false);
    ASSERT_TRUE(parsed.is_object());
    EXPECT_EQ(parsed["sipServers"].size(), 1u);
}

// Machine facts read from files of the test's own in place of the system's.
class MachineFactsTest : public ::testing::Test {
protected:
    MachineFactSources sources() const {
        return {folder.path() / "os-release", folder.path() / "localtime", folder.path() / "timezone"};
    }
    std::string systemRelease() const {
        utsname names{};
        return ::uname(&names) == 0 ? tidied(names.release) : std::string();
    }

    testing::TemporaryFolder folder{"tovalin-facts"};
    ScopedVariable all{"LC_ALL", nullptr};
    ScopedVariable messages{"LC_MESSAGES", nullptr};
    ScopedVariable lang{"LANG", nullptr};
    ScopedVariable zone{"TZ", nullptr};
};

TEST_F(MachineFactsTest, VersionComesFromOsReleaseThenTheKernelRelease) {
    struct Row {
        std::string file;  // empty: no file at all
        std::string version;
    };
    const std::vector<Row> rows = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n", "12"},
        {"VERSION_ID=24.04\n", "24.04"},
        {"VERSION_ID='3.19.1'\n", "3.19.1"},
        {"NAME=Arch\nPRETTY_NAME=\"Arch \\\"Linux\\\" (rolling)\"\n", "Arch Linux rolling"},
        {"VERSION_ID=\"\"\nPRETTY_NAME=\"Gentoo Linux\"\n", "Gentoo Linux"},
        {"MY_VERSION_ID=9\nNAME=Other\n", systemRelease()},
        {"", systemRelease()},
    };
    for (const auto& row : rows) {
        fs::remove(sources().osRelease);
        if (!row.file.empty()) {
            testing::writeFile(sources().osRelease, row.file);
        }
        EXPECT_EQ(machineFacts(sources()).version, row.version) << row.file;
    }
}

TEST_F(MachineFactsTest, FamilyIsLinuxAndArchitectureIsTheMachinesOwn) {
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    const auto facts = machineFacts(sources());
    EXPECT_EQ(facts.family, "linux");
    EXPECT_EQ(facts.arch, tidied(names.machine));
    EXPECT_FALSE(facts.arch.empty());
}

TEST_F(MachineFactsTest, LocaleIsTheFirstUsefulOfTheThreeVariables) {
    struct Row {
        const char* all;
        const char* messages;
        const char* lang;
        std::string locale;
        std::string country;
    };
    const std::vector<Row> rows = {
        // The country follows the locale in force, which LC_ALL=C leaves without one.
        {"C", nullptr, "de-DE.UTF-8", "de_DE", ""},
        {"en_US@euro", nullptr, nullptr, "en_US", "US"},
        {"POSIX", nullptr, nullptr, "", ""},
        {"", "fr_CA.UTF-8", "de_DE.UTF-8", "fr_CA", "CA"},
        {nullptr, nullptr, "C.UTF-8", "", ""},
        {nullptr, nullptr, nullptr, "", ""},
        {"sr_RS@latin", nullptr, nullptr, "sr_RS", "RS"},
    };
    for (const auto& row : rows) {
        all.set(row.all);
        messages.set(row.messages);
        lang.set(row.lang);
        const auto facts = machineFacts(sources());
        EXPECT_EQ(facts.locale, row.locale) << (row.all ? row.all : "-") << ' ' << (row.lang ? row.lang : "-");
        EXPECT_EQ(facts.country, row.country) << (row.all ? row.all : "-");
    }
}

TEST_F(MachineFactsTest, TimeZoneFromTheLinkThenTheNamingFileThenTz) {
    const auto source = sources();
    auto facts = [&] { return machineFacts(source).timezone; };

    fs::create_symlink("/usr/share/zoneinfo/Europe/Berlin", source.localtime);
    testing::writeFile(source.timezone, "Asia/Tokyo\n");
    zone.set("America/Chicago");
    EXPECT_EQ(facts(), "Europe/Berlin");

    fs::remove(source.localtime);
    fs::create_symlink("/var/db/timezone/zoneinfo/America/New_York", source.localtime);
    EXPECT_EQ(facts(), "America/New_York");

    fs::remove(source.localtime);
    fs::create_symlink("../usr/share/zoneinfo/America/Argentina/Buenos_Aires", source.localtime);
    EXPECT_EQ(facts(), "America/Argentina/Buenos_Aires");

    // A copied zone file names nothing; the naming file does.
    fs::remove(source.localtime);
    testing::writeFile(source.localtime, "TZif2...");
    EXPECT_EQ(facts(), "Asia/Tokyo");

    fs::remove(source.timezone);
    EXPECT_EQ(facts(), "America/Chicago");
    zone.set(":/usr/share/zoneinfo/Pacific/Auckland");
    EXPECT_EQ(facts(), "Pacific/Auckland");
    zone.set(nullptr);
    EXPECT_EQ(facts(), "");
}

}  // namespace
}  // namespace tovalin::core
