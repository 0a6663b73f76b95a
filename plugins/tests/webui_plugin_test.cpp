// The web pages plug-in on the integration plug-in's real loopback server, over a real database
// file and real sound files: the pages, their links, the sound with its ranges, the rows whose
// sound path points out of the recordings folder, and who may read any of it.
#include "tovalin/plugins/webui/webui_plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <regex>
#include <set>
#include <span>
#include <sstream>

#include "storage_test_support.h"
#include "support/loopback.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/transcription/collections.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::plugins::webui {
namespace {

namespace fs = std::filesystem;
using http::testing::rawExchange;
using http::testing::statusOf;

std::string answerBody(const std::string& answer) {
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

// The value of the answer's header, matched in any letter case; empty when absent.
std::string answerHeader(const std::string& answer, const std::string& name) {
    const std::regex line("\r\n" + name + ": ([^\r]*)\r\n", std::regex::icase);
    std::smatch found;
    return std::regex_search(answer, found, line) ? found[1].str() : std::string();
}

// Bytes that differ from their neighbours, so that any shifted piece shows.
std::string soundBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 7919) >> 3);
    }
    return bytes;
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

class WebUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store.open(folder.path() / "tovalin.db"), core::StoreStatus::ok) << store.lastError();
        ASSERT_EQ(store.declareCollections(std::string(mediastorage::collectionsOwner), mediastorage::collectionsVersion,
                                           std::string(mediastorage::collectionsDdl)),
                  core::StoreStatus::ok)
            << store.lastError();
        ASSERT_EQ(store.declareCollections(std::string(transcription::collectionsOwner),
                                           transcription::collectionsVersion, std::string(transcription::collectionsDdl)),
                  core::StoreStatus::ok)
            << store.lastError();
        ASSERT_TRUE(services.record({"mediastorage.recordings", {1, 0, 0}, "mediastorage"},
                                    typeid(core::IRecordingStore), static_cast<core::IRecordingStore*>(&store)));
        ASSERT_TRUE(services.record({"transcription.transcripts", {1, 0, 0}, "transcription"},
                                    typeid(core::ITranscriptStore), static_cast<core::ITranscriptStore*>(&store)));

        std::string why;
        ASSERT_TRUE(integration.initialize(integrationContext, why)) << why;
        integration.applyApi(core::ApiSettings{true, 0, {}});
        ASSERT_TRUE(integration.apiHost().server().running());
        port = integration.apiHost().server().port();

        fs::create_directories(root);
        nameTheRecordingsFolder(root);
        ASSERT_TRUE(webui.initialize(webuiContext, why)) << why;
        ASSERT_TRUE(webui.ready(webuiContext, why)) << why;
    }

    void TearDown() override {
        webui.leaving();
        integration.leaving();
    }

    // One GET over a fresh connection, with the token unless told otherwise.
    std::string get(const std::string& path, const std::string& extraHeaders = "", bool withToken = true) {
        std::string bytes = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                            "\r\nConnection: close\r\n" + extraHeaders;
        if (withToken) {
            bytes += "Authorization: Bearer t0ken\r\n";
        }
        return rawExchange(port, bytes + "\r\n", true).text;
    }

    // The recording settings' folder, and the lines, as the settings window keeps them in the shared
    // document.
    void nameTheRecordingsFolder(const fs::path& library, std::vector<core::AccountConfig> lines = {}) {
        core::StoredConfiguration configuration;
        configuration.accounts = std::move(lines);
        core::RecordingSettings recording;
        recording.library = core::asUtf8(library);
        configuration.owned["recording"].text = core::asText(recording);
        for (auto& [owner, text] : core::ConfigStore::writeSections(configuration, core::defaultConfigLayout())) {
            settings.setSection(owner, std::move(text));
        }
    }

    core::Recording saved(core::Recording recording) {
        EXPECT_EQ(store.save(recording), core::StoreStatus::ok) << store.lastError();
        return recording;
    }

    // A recording whose sound is a file of these bytes under the recordings folder.
    core::Recording withSound(const std::string& relative, const std::string& bytes, const std::string& format = "mp3") {
        writeBytes(root / relative, bytes);
        core::Recording recording;
        recording.remote_name = "Ann";
        recording.file_path = relative;
        recording.format = format;
        return saved(recording);
    }

    ::tovalin::storage::testing::TemporaryFolder folder;
    fs::path root = folder.path() / "recordings";
    ::tovalin::storage::SqliteStore store;
    container::EventBus bus;
    container::ServiceRegistry services;
    integration::IntegrationPlugin integration{[](const auto& told) { told(std::string("t0ken")); }};
    container::PluginContext integrationContext{integration::integrationManifest(), bus, services, nullptr};
    container::Settings settings{folder.path() / "settings.json", container::noProtection()};
    WebUiPlugin webui;
    container::PluginContext webuiContext{webUiManifest(), bus, services, &settings};
    std::uint16_t port = 0;
};

TEST_F(WebUiTest, TheListLinksEveryRecordingWhosePageLinksItsSoundAndTheList) {
    EXPECT_NE(answerBody(get("/ui")).find("<p class=\"empty\">Nothing has been recorded yet.</p>"), std::string::npos);

    core::Recording named = withSound("2024/ann.mp3", "ID3 sound of ann");
    named.remote_name = "<b>Ann</b>";
    named.remote_number = "+44 20 7946 0000";
    named.duration_ms = 3'661'000;
    named.party_count = 0;
    named = saved(named);
    core::Recording nobody;
    nobody.duration_ms = 59'900;
    nobody.format = "";
    nobody = saved(nobody);

    core::Transcript transcript;
    transcript.recording_id = named.id;
    transcript.status = core::TranscriptStatus::done;
    for (int i = 0; i < 2; ++i) {
        core::TranscriptSegment segment;
        segment.ordinal = i;
        segment.start_ms = 83'000 * i;
        segment.end_ms = segment.start_ms + 900;
        segment.voice = i == 0 ? "near" : "far";
        segment.speaker = i == 0 ? "" : "S2";
        segment.text = i == 0 ? "hello & welcome" : "recognised";
        segment.edited_text = i == 0 ? "" : "edited <text>";
        transcript.segments.push_back(segment);
    }
    ASSERT_EQ(store.save(transcript), core::StoreStatus::ok) << store.lastError();

    const std::string list = get("/ui");
    ASSERT_EQ(statusOf(list), 200) << list;
    EXPECT_EQ(answerHeader(list, "Content-Type"), "text/html; charset=utf-8");
    const std::string listHtml = answerBody(list);
    EXPECT_EQ(listHtml.rfind("<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">", 0), 0u);
    EXPECT_NE(listHtml.find("<title>Recordings</title>"), std::string::npos);
    EXPECT_NE(listHtml.find("<td dir=\"auto\">&lt;b&gt;Ann&lt;/b&gt;</td><td class=\"n\">1:01:01</td>"),
              std::string::npos);
    EXPECT_NE(listHtml.find("<td dir=\"auto\">unknown</td><td class=\"n\">0:59</td>"), std::string::npos);
    EXPECT_EQ(listHtml.find("<b>"), std::string::npos);
    EXPECT_EQ(listHtml.substr(listHtml.size() - 15), "</body></html>\n");

    // Every link of the list, and of the pages it leads to, answers.
    const std::regex link("(?:href|src)=\"([^\"]*)\"");
    std::set<std::string> seen;
    std::vector<std::string> pending{"/ui"};
    while (!pending.empty()) {
        const std::string path = pending.back();
        pending.pop_back();
        if (!seen.insert(path).second) {
            continue;
        }
        const std::string answer = get(path);
        EXPECT_EQ(statusOf(answer), path == "/ui/recordings/" + nobody.id + "/audio" ? 404 : 200) << path;
        const std::string body = answerBody(answer);
        if (answerHeader(answer, "Content-Type").rfind("text/html", 0) == 0) {
            for (auto it = std::sregex_iterator(body.begin(), body.end(), link); it != std::sregex_iterator(); ++it) {
                pending.push_back((*it)[1].str());
            }
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"/ui", "/ui/recordings/" + named.id, "/ui/recordings/" + named.id + "/audio",
                                           "/ui/recordings/" + nobody.id, "/ui/recordings/" + nobody.id + "/audio"}));

    const std::string page = answerBody(get("/ui/recordings/" + named.id));
    EXPECT_NE(
        page.find("<p><a href=\"/ui\">&larr; Recordings</a></p><h1><bdi>&lt;b&gt;Ann&lt;/b&gt;</bdi>, "),
        std::string::npos);
    EXPECT_NE(page.find("<title>&lt;b&gt;Ann&lt;/b&gt;, "), std::string::npos);
    EXPECT_NE(
        page.find("<dt>Length</dt><dd dir=\"auto\">1:01:01</dd><dt>Number</dt><dd dir=\"auto\">+44 20 7946 "
                  "0000</dd>"
                  "<dt>Parties</dt><dd dir=\"auto\">0</dd><dt>Format</dt><dd dir=\"auto\">mp3</dd></dl>"),
        std::string::npos)
        << page;
    EXPECT_NE(
        page.find(
            "<audio controls preload=\"none\" src=\"/ui/recordings/" + named.id +
            "/audio\"></audio><h2>Transcript</h2>"
            "<div class=\"turn\"><span>0:00</span><span dir=\"auto\">near</span><div dir=\"auto\">hello "
            "&amp; welcome</div></div>"
            "<div class=\"turn\"><span>1:23</span><span dir=\"auto\">S2</span><div dir=\"auto\">edited "
            "&lt;text&gt;</div></div>"),
        std::string::npos)
        << page;

    const std::string bare = answerBody(get("/ui/recordings/" + nobody.id));
    EXPECT_NE(bare.find("<title>unknown, "), std::string::npos);
    EXPECT_EQ(bare.find("<dt>Format</dt>"), std::string::npos);
    EXPECT_EQ(bare.find("<dt>Number</dt>"), std::string::npos);
    EXPECT_NE(bare.find("<p class=\"empty\">This conversation has not been transcribed.</p>"), std::string::npos);
}

// "\u202egnp.exe\u202c Bob" reads "exe.png Bob" and "u\u202egnp@127.0.0.5" reads "u5.0.0.721@png" even
// inside an isolate: a caller's bidirectional controls are written out on every page, as the windows
// show them.
TEST_F(WebUiTest, ACallersBidirectionalControlsAreWrittenOutOnEveryPage) {
    core::Recording turned;
    turned.remote_name = "\u202egnp.exe\u202c Bob \u2067x\u2069\u200f";
    turned.remote_number = "\u202e5551234";
    turned = saved(turned);
    core::Recording numbered;
    numbered.remote_number = "u\u202egnp@127.0.0.5";
    numbered = saved(numbered);
    const std::string shown = "\\u202egnp.exe\\u202c Bob \\u2067x\\u2069\\u200f";
    const std::string list = answerBody(get("/ui"));
    EXPECT_NE(list.find("<td dir=\"auto\">" + shown + "</td>"), std::string::npos) << list;
    EXPECT_NE(list.find("<td dir=\"auto\">u\\u202egnp@127.0.0.5</td>"), std::string::npos) << list;
    const std::string page = answerBody(get("/ui/recordings/" + turned.id));
    EXPECT_NE(page.find("<h1><bdi>" + shown + "</bdi>, "), std::string::npos) << page;
    EXPECT_NE(page.find("<title>" + shown + ", "), std::string::npos) << page;
    EXPECT_NE(page.find("<dt>Number</dt><dd dir=\"auto\">\\u202e5551234</dd>"), std::string::npos) << page;
    const std::string other = answerBody(get("/ui/recordings/" + numbered.id));
    for (const std::string& html : {list, page, other}) {
        for (const char* control : {"\u202e", "\u202c", "\u2067", "\u2069", "\u200f"}) {
            EXPECT_EQ(html.find(control), std::string::npos) << html;
        }
    }
}

// A caller writes its own From: one of another domain than the recording's line is shown with its
// host in the list, on its page and in its title, each part isolated; one of the line's own as ever.
TEST_F(WebUiTest, ACallerOfAnotherDomainThanTheLineIsShownWithItsHost) {
    core::AccountConfig desk;
    desk.id = "desk";
    desk.uuid = "uuid-desk";
    desk.username = "alice";
    desk.domain = "switch.test";
    nameTheRecordingsFolder(root, {desk});
    const auto from = [this](const std::string& uri, const std::string& number, const std::string& name) {
        core::Recording recording;
        recording.account_id = "desk";
        recording.remote_uri = uri;
        recording.remote_number = number;
        recording.remote_name = name;
        return saved(recording);
    };
    const core::Recording named = from("sip:bob@evil.example", "bob", "\u202eBob Builder");
    const core::Recording nameless = from("sip:carol@Evil.Example:5070", "carol", "");
    const core::Recording own = from("sip:dave@Switch.Test", "dave", "");

    const std::string list = answerBody(get("/ui"));
    EXPECT_NE(list.find("<td dir=\"auto\"><bdi>\\u202eBob Builder</bdi> (<bdi>bob@evil.example</bdi>)</td>"),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("<td dir=\"auto\">carol@evil.example</td>"), std::string::npos) << list;
    EXPECT_NE(list.find("<td dir=\"auto\">dave</td>"), std::string::npos) << list;

    const std::string page = answerBody(get("/ui/recordings/" + named.id));
    EXPECT_NE(page.find("<title>\\u202eBob Builder (bob@evil.example), "), std::string::npos) << page;
    EXPECT_NE(page.find("<h1><bdi><bdi>\\u202eBob Builder</bdi> (<bdi>bob@evil.example</bdi>)</bdi>, "),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<dt>Number</dt><dd dir=\"auto\">bob@evil.example</dd>"), std::string::npos) << page;
    EXPECT_NE(answerBody(get("/ui/recordings/" + nameless.id)).find("<h1><bdi>carol@evil.example</bdi>, "),
              std::string::npos);
    EXPECT_NE(answerBody(get("/ui/recordings/" + own.id)).find("<dt>Number</dt><dd dir=\"auto\">dave</dd>"),
              std::string::npos);
}

// A caller's name or number of any length is cut on the pages, between characters, and what is
// shown wraps within the column rather than stretching the page.
TEST_F(WebUiTest, LongNamesAndNumbersAreCutBetweenCharacters) {
    const std::string wide = "\xC3\xA9";  // two bytes, one character
    core::Recording recording;
    recording.remote_name = std::string(79, 'n') + wide + std::string(100'000, 'n');
    recording.remote_number = std::string(100'000, '7');
    recording = saved(recording);
    const std::string shown = std::string(79, 'n') + wide + "\xE2\x80\xA6";
    const std::string list = answerBody(get("/ui"));
    EXPECT_NE(list.find("<td dir=\"auto\">" + shown + "</td>"), std::string::npos) << list.substr(0, 2000);
    EXPECT_NE(list.find("overflow-wrap: anywhere"), std::string::npos);
    EXPECT_LT(list.size(), 4000u);
    const std::string page = answerBody(get("/ui/recordings/" + recording.id));
    EXPECT_NE(page.find("<h1><bdi>" + shown + "</bdi>, "), std::string::npos) << page.substr(0, 2000);
    EXPECT_NE(page.find("<dd dir=\"auto\">" + std::string(80, '7') + "\xE2\x80\xA6</dd>"), std::string::npos);
    EXPECT_LT(page.size(), 4000u);
    EXPECT_TRUE(core::isWellFormedUtf8WithoutNul(page));
}

// A speaker's name of any length wraps within its column of the transcript rather than running over
// the words said beside it: the page's rule that wraps long words covers the speaker's element.
TEST_F(WebUiTest, ALongSpeakerNameWrapsWithinItsColumn) {
    const core::Recording recording = saved(core::Recording{});
    core::Transcript transcript;
    transcript.recording_id = recording.id;
    transcript.status = core::TranscriptStatus::done;
    core::TranscriptSegment segment;
    segment.voice = "far";
    segment.speaker = std::string(70, 'S');
    segment.text = "what was said";
    transcript.segments.push_back(segment);
    ASSERT_EQ(store.save(transcript), core::StoreStatus::ok) << store.lastError();

    const std::string page = answerBody(get("/ui/recordings/" + recording.id));
    ASSERT_NE(
        page.find("<div class=\"turn\"><span>0:00</span><span dir=\"auto\">" + segment.speaker + "</span>"),
        std::string::npos)
        << page;
    const std::size_t styleAt = page.find("<style>");
    const std::string style = page.substr(styleAt, page.find("</style>") - styleAt);
    bool wraps = false;
    const std::regex rule("([^{}]+)\\{([^}]*)\\}");
    for (auto it = std::sregex_iterator(style.begin(), style.end(), rule); it != std::sregex_iterator();
         ++it) {
        std::stringstream selectors((*it)[1].str());
        for (std::string selector; std::getline(selectors, selector, ',');) {
            selector.erase(0, selector.find_first_not_of(" \n"));
            selector.erase(selector.find_last_not_of(" \n") + 1);
            wraps = wraps || (selector == ".turn span" &&
                              (*it)[2].str().find("overflow-wrap: anywhere") != std::string::npos);
        }
    }
    EXPECT_TRUE(wraps) << style;
}

TEST_F(WebUiTest, AMissingRecordingAnswersTheMissingPageWithTheWayBack) {
    for (const std::string path : {"/ui/recordings/no-such-id", "/ui/recordings/no-such-id/audio"}) {
        const std::string answer = get(path);
        EXPECT_EQ(statusOf(answer), 404) << path;
        EXPECT_EQ(answerHeader(answer, "Content-Type"), "text/html; charset=utf-8");
        const std::string body = answerBody(answer);
        EXPECT_NE(body.find("<title>Not here</title>"), std::string::npos);
        EXPECT_NE(body.find("<h1>Not here</h1><p class=\"empty\">There is no recording with that identifier.</p>"
                            "<p><a href=\"/ui\">&larr; Recordings</a></p>"),
                  std::string::npos)
            << body;
    }
}

TEST_F(WebUiTest, TheSoundIsTheFilesBytesWholeOrInRanges) {
    const std::string bytes = soundBytes(300'000);
    const core::Recording recording = withSound("calls/long.mp3", bytes);
    const std::string path = "/ui/recordings/" + recording.id + "/audio";

    const std::string whole = get(path);
    ASSERT_EQ(statusOf(whole), 200);
    EXPECT_EQ(answerHeader(whole, "Content-Type"), "audio/mpeg");
    EXPECT_EQ(answerHeader(whole, "Accept-Ranges"), "bytes");
    EXPECT_EQ(answerHeader(whole, "Content-Length"), std::to_string(bytes.size()));
    EXPECT_TRUE(answerBody(whole) == bytes) << "the sound came back other than the file";

    struct Range {
        std::string asked;
        std::size_t from;
        std::size_t count;
    };
    for (const Range& range : std::vector<Range>{{"bytes=100-199", 100, 100},
                                                 {"bytes=-10", bytes.size() - 10, 10},
                                                 {"bytes=70000-", 70'000, bytes.size() - 70'000}}) {
        const std::string part = get(path, "Range: " + range.asked + "\r\n");
        EXPECT_EQ(statusOf(part), 206) << range.asked;
        EXPECT_EQ(answerHeader(part, "Content-Range"), "bytes " + std::to_string(range.from) + "-" +
                                                           std::to_string(range.from + range.count - 1) + "/" +
                                                           std::to_string(bytes.size()))
            << range.asked;
        EXPECT_TRUE(answerBody(part) == bytes.substr(range.from, range.count)) << range.asked;
    }

    struct Kind {
        std::string format;
        std::string type;
    };
    for (const Kind& kind : std::vector<Kind>{{"wav", "audio/wav"},
                                              {"opus", "audio/ogg"},
                                              {"ogg", "audio/ogg"},
                                              {"flac", "audio/flac"},
                                              {"m4a", "audio/mp4"},
                                              {"aac", "audio/mp4"},
                                              {"MP3", "application/octet-stream"}}) {
        const core::Recording typed = withSound("typed." + kind.format, "x", kind.format);
        EXPECT_EQ(answerHeader(get("/ui/recordings/" + typed.id + "/audio"), "Content-Type"), kind.type) << kind.format;
    }
}

// The rows name their sound relative to the folder the recording settings name, whichever program
// recorded it; a folder changed in the settings is where the sound is looked for from then on.
TEST_F(WebUiTest, TheSoundIsLookedForInTheFolderTheSettingsNameNow) {
    const core::Recording first = withSound("2025/06/15/first.mp3", "first");
    EXPECT_EQ(answerBody(get("/ui/recordings/" + first.id + "/audio")), "first");

    const fs::path moved = folder.path() / "moved";
    writeBytes(moved / "2025/06/16/second.mp3", "second");
    core::Recording second;
    second.file_path = "2025/06/16/second.mp3";
    second = saved(second);
    EXPECT_EQ(statusOf(get("/ui/recordings/" + second.id + "/audio")), 404);
    nameTheRecordingsFolder(moved);
    EXPECT_EQ(answerBody(get("/ui/recordings/" + second.id + "/audio")), "second");
    EXPECT_EQ(statusOf(get("/ui/recordings/" + first.id + "/audio")), 404);
}

TEST_F(WebUiTest, RangesPastTheSoundsEndOrAskedAgainAndAgainAreAnsweredAsHttpSays) {
    const std::string bytes = soundBytes(200'000);
    const core::Recording recording = withSound("calls/ranges.mp3", bytes);
    const std::string path = "/ui/recordings/" + recording.id + "/audio";
    auto repeated = [](int times) {
        std::string asked = "bytes=0-1399";
        for (int i = 1; i < times; ++i) {
            asked += ",0-1399";
        }
        return asked;
    };
    struct Row {
        std::string asked;
        int status;
        std::string contentRange;
        std::size_t from;
        std::size_t count;
    };
    const std::vector<Row> rows = {
        {"bytes=200000-", 416, "bytes */200000", 0, 0},
        {"bytes=250000-260000", 416, "bytes */200000", 0, 0},
        {"bytes=199990-300000", 206, "bytes 199990-199999/200000", 199'990, 10},
        {"bytes=0-99,50-149", 206, "bytes 0-149/200000", 0, 150},
        {repeated(50), 206, "bytes 0-1399/200000", 0, 1400},
        {repeated(200), 200, "", 0, 200'000},
        {"bytes=0-9,100000-100009", 200, "", 0, 200'000},
    };
    for (const Row& row : rows) {
        const std::string answer = get(path, "Range: " + row.asked + "\r\n");
        const std::string shown = row.asked.substr(0, 40);
        EXPECT_EQ(statusOf(answer), row.status) << shown;
        EXPECT_EQ(answerHeader(answer, "Content-Range"), row.contentRange) << shown;
        EXPECT_EQ(answerHeader(answer, "Content-Length"), std::to_string(row.count)) << shown;
        EXPECT_TRUE(answerBody(answer) == bytes.substr(row.from, row.count)) << shown;
    }
}

TEST_F(WebUiTest, SoundOutsideTheRecordingsFolderIsNeverServed) {
    const std::string secret = "the user's private key";
    const fs::path outside = folder.path() / "secret.txt";
    writeBytes(outside, secret);
    writeBytes(root / "inside.mp3", "inside");
    fs::create_directories(root / "sub");
    fs::create_symlink(outside, root / "leak.mp3");
    fs::create_directory_symlink(folder.path(), root / "up");
    fs::create_symlink(root / "inside.mp3", root / "sub" / "alias.mp3");

    struct Row {
        std::string filePath;
        int status;
    };
    const std::vector<Row> rows{
        {outside.string(), 404},
        {"../secret.txt", 404},
        {"sub/../../secret.txt", 404},
        {"sub/../inside.mp3", 404},
        {"leak.mp3", 404},
        {"up/secret.txt", 404},
        {"up/recordings/inside.mp3", 200},
        {"sub/alias.mp3", 200},
        {"inside.mp3", 200},
        {"sub", 404},
        {".", 404},
    };
    for (const Row& row : rows) {
        core::Recording recording;
        recording.file_path = row.filePath;
        recording = saved(recording);
        const std::string answer = get("/ui/recordings/" + recording.id + "/audio");
        EXPECT_EQ(statusOf(answer), row.status) << row.filePath;
        EXPECT_EQ(answer.find(secret), std::string::npos) << row.filePath;
        if (row.status == 200) {
            EXPECT_EQ(answerBody(answer), "inside") << row.filePath;
        }
    }
}

TEST_F(WebUiTest, ASoundRemovedFromDiskIsGoneWhileItsPageStillOpens) {
    const core::Recording recording = withSound("gone.mp3", "sound");
    fs::remove(root / "gone.mp3");
    const std::string answer = get("/ui/recordings/" + recording.id + "/audio");
    EXPECT_EQ(statusOf(answer), 404);
    EXPECT_NE(answerBody(answer).find("<h1>Not available</h1><p class=\"empty\">The sound of this recording is no "
                                      "longer on disk.</p>"),
              std::string::npos)
        << answer;
    EXPECT_EQ(statusOf(get("/ui/recordings/" + recording.id)), 200);
}

TEST_F(WebUiTest, EveryPageNeedsTheTokenUnlessOpenReadsAreTurnedOn) {
    const core::Recording recording = withSound("a.mp3", "sound");
    const std::vector<std::string> paths{"/ui", "/ui/recordings/" + recording.id,
                                         "/ui/recordings/" + recording.id + "/audio"};
    for (const std::string& path : paths) {
        EXPECT_EQ(statusOf(get(path, "", false)), 401) << path;
        EXPECT_EQ(statusOf(get(path, "Authorization: Bearer wrong\r\n", false)), 401) << path;
        EXPECT_EQ(statusOf(get(path)), 200) << path;
    }
    EXPECT_NE(answerBody(get("/")).find("The recordings, as a page a browser can open"), std::string::npos);
    EXPECT_EQ(answerBody(get("/", "", false)).find("/ui"), std::string::npos);

    integration.applyApi(core::ApiSettings{true, port, {}, true});
    for (const std::string& path : paths) {
        EXPECT_EQ(statusOf(get(path, "", false)), 200) << path;
    }
    integration.applyApi(core::ApiSettings{true, port, {"webui"}});
    EXPECT_EQ(statusOf(get("/ui")), 404) << "the area can be switched off";
}

TEST_F(WebUiTest, ABrowsersCodeIsTradedOnceForACookieThatReadsButNeverWrites) {
    const core::Recording recording = withSound("a.mp3", "sound");
    const std::string code = integration.apiHost().issueBrowserCode();
    ASSERT_EQ(code.size(), 32u);
    EXPECT_EQ(statusOf(get("/ui?pass=" + integration.apiHost().issueBrowserCode() + "x", "", false)), 401)
        << "a code must match whole";

    const std::string traded = get("/ui?pass=" + code, "", false);
    ASSERT_EQ(statusOf(traded), 200);
    const std::string cookie = answerHeader(traded, "Set-Cookie");
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos) << cookie;
    EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos) << cookie;
    const std::string session = cookie.substr(0, cookie.find(';'));
    ASSERT_TRUE(session.starts_with("tovalin_pages=")) << cookie;

    EXPECT_EQ(statusOf(get("/ui?pass=" + code, "", false)), 401) << "a code is spent by its first use";
    for (const std::string& path : {std::string("/ui"), "/ui/recordings/" + recording.id,
                                    "/ui/recordings/" + recording.id + "/audio"}) {
        EXPECT_EQ(statusOf(get(path, "Cookie: other=1; " + session + "\r\n", false)), 200) << path;
        EXPECT_EQ(statusOf(get(path, "Cookie: tovalin_pages=" + code + "\r\n", false)), 401) << path;
    }
    EXPECT_EQ(statusOf(get("/ui", "", false)), 401);

    integration.apiHost().router().add({"POST", "/calls", core::ApiAccess::control, "calls", "Places a call"},
                                       [](const core::ApiRequest&) { return core::ApiResponse{}; });
    const std::string post = "POST /calls HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                             "\r\nConnection: close\r\nContent-Length: 0\r\nCookie: " + session + "\r\n\r\n";
    EXPECT_EQ(statusOf(rawExchange(port, post, true).text), 401) << "the pass opens reads only";
}

TEST(BrowserPasses, ACodeLivesAMinuteAndTheOldestSessionsGo) {
    using integration::BrowserPasses;
    BrowserPasses passes;
    const BrowserPasses::Clock::time_point start{};
    const std::string stale = passes.issue(start);
    EXPECT_EQ(passes.trade(stale, start + BrowserPasses::kCodeLife + std::chrono::seconds(1)), "");
    EXPECT_EQ(passes.trade(stale, start), "") << "a stale code is gone even when asked in time later";

    std::vector<std::string> sessions;
    for (std::size_t i = 0; i <= BrowserPasses::kMostSessions; ++i) {
        sessions.push_back(passes.trade(passes.issue(start), start + BrowserPasses::kCodeLife));
        ASSERT_FALSE(sessions.back().empty());
    }
    EXPECT_FALSE(passes.admits(sessions.front()));
    EXPECT_TRUE(passes.admits(sessions[1]));
    EXPECT_TRUE(passes.admits(sessions.back()));
    EXPECT_FALSE(passes.admits(""));
}

TEST(BrowserPasses, TheCookieIsFoundAmongOthers) {
    struct Case {
        std::string header;
        std::string value;
    };
    const std::vector<Case> cases{{"tovalin_pages=abc", "abc"},
                                  {"a=1; tovalin_pages=abc; b=2", "abc"},
                                  {"a=1;tovalin_pages = abc ", "abc"},
                                  {"xtovalin_pages=abc", ""},
                                  {"", ""}};
    for (const Case& each : cases) {
        EXPECT_EQ(integration::cookieValue(each.header, integration::kPassCookie), each.value) << each.header;
    }
}

TEST_F(WebUiTest, WithoutTheLibraryOrWhenItFailsThePagesSaySo) {
    services.withdraw("mediastorage");
    for (const std::string path : {"/ui", "/ui/recordings/x", "/ui/recordings/x/audio"}) {
        const std::string answer = get(path);
        EXPECT_EQ(statusOf(answer), 503) << path;
        EXPECT_NE(answerBody(answer).find("<h1>Not available</h1><p class=\"empty\">There is no recordings library "
                                          "in this phone.</p>"),
                  std::string::npos)
            << path;
    }
    ASSERT_TRUE(services.record({"mediastorage.recordings", {1, 0, 0}, "mediastorage"}, typeid(core::IRecordingStore),
                                static_cast<core::IRecordingStore*>(&store)));
    store.close();
    const std::string answer = get("/ui");
    EXPECT_EQ(statusOf(answer), 503);
    EXPECT_NE(answerBody(answer).find("The recordings could not be read."), std::string::npos);
    EXPECT_EQ(statusOf(get("/ui/recordings/x")), 404);
}

TEST_F(WebUiTest, LeavingRemovesTheRoutesAndWithoutARouterNothingIsServed) {
    webui.leaving();
    EXPECT_EQ(statusOf(get("/ui")), 404);

    container::EventBus otherBus;
    container::ServiceRegistry bare;
    container::PluginContext alone{webUiManifest(), otherBus, bare, nullptr};
    WebUiPlugin lonely;
    std::string why = "as it was";
    EXPECT_TRUE(lonely.initialize(alone, why));
    EXPECT_TRUE(lonely.ready(alone, why));
    EXPECT_EQ(why, "as it was");
    EXPECT_EQ(lonely.recordings(), nullptr);
    EXPECT_EQ(lonely.readings(), nullptr);
    lonely.leaving();

    WebUiPlugin second;
    EXPECT_FALSE(second.initialize(webuiContext, why));
    EXPECT_EQ(why, "the page language is already offered by something else");
    EXPECT_EQ(services.lookUp("webui.language", typeid(IPageLanguage), {}), static_cast<IPageLanguage*>(&webui));
}

TEST_F(WebUiTest, ThePagesSpeakTheBrowsersLanguageElseTheSpokenOne) {
    const std::regex lang("<html lang=\"([^\"]*)\">");
    auto langOf = [&](const std::string& header) {
        std::smatch found;
        const std::string body = answerBody(get("/ui", header.empty() ? "" : "Accept-Language: " + header + "\r\n"));
        return std::regex_search(body, found, lang) ? found[1].str() : std::string();
    };
    EXPECT_EQ(langOf("en-GB,de;q=0.9"), "en");
    EXPECT_EQ(langOf("*"), "en");
    EXPECT_EQ(langOf(""), "en");
    webui.speak("uk_UA");
    EXPECT_EQ(langOf("xx"), "uk");
    EXPECT_EQ(langOf(""), "uk");
    EXPECT_EQ(langOf("fr-CA"), "fr");
    webui.speak("xx");
    EXPECT_EQ(langOf(""), "en");
}

TEST_F(WebUiTest, ARussianBrowserGetsTheRussianPageAsUtf8) {
    withSound("a.mp3", "sound");
    const std::string answer = get("/ui", "Accept-Language: ru\r\n");
    ASSERT_EQ(statusOf(answer), 200) << answer;
    EXPECT_EQ(answerHeader(answer, "Content-Type"), "text/html; charset=utf-8");
    const std::string page = answerBody(answer);
    EXPECT_EQ(page.rfind("<!doctype html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">", 0), 0u) << page;
    EXPECT_NE(page.find("<title>\xD0\x97\xD0\xB0\xD0\xBF\xD0\xB8\xD1\x81\xD0\xB8</title>"), std::string::npos)
        << "the title is not \"Записи\" in UTF-8: " << page;
    EXPECT_NE(page.find("<th>Когда</th><th>Кто</th><th class=\"n\">Длительность</th>"), std::string::npos) << page;
    EXPECT_EQ(page.find("Recordings"), std::string::npos) << page;
}

TEST(PageWords, ThirtyLanguagesEachWithAllItsOwnTexts) {
    struct Language {
        std::string_view code;
        std::int32_t dateStyle;
    };
    const std::vector<Language> expected{
        {"en", 0}, {"ru", 1}, {"de", 1}, {"fr", 1}, {"es", 1}, {"it", 1}, {"pt", 1}, {"nl", 1}, {"sv", 0}, {"da", 1},
        {"nb", 1}, {"fi", 1}, {"pl", 1}, {"cs", 1}, {"sk", 1}, {"hu", 0}, {"ro", 1}, {"bg", 1}, {"hr", 1}, {"sl", 1},
        {"et", 1}, {"lv", 1}, {"lt", 0}, {"el", 1}, {"tr", 1}, {"uk", 1}, {"id", 1}, {"vi", 1}, {"sr", 1},
        {"sr-Latn", 1}};
    constexpr std::array texts{&Words::title,           &Words::when,           &Words::who,
                               &Words::length,          &Words::number,         &Words::parties,
                               &Words::format,          &Words::transcript,     &Words::unknown,
                               &Words::nothingRecorded, &Words::notTranscribed, &Words::notHere,
                               &Words::noSuchRecording, &Words::notAvailable,   &Words::noLibrary,
                               &Words::unreadable,      &Words::soundGone,      &Words::backToList};

    const std::span<const Words> table = everyLanguage();
    ASSERT_EQ(table.size(), expected.size());
    std::set<std::string_view> sentences;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const Words& words = table[row];
        SCOPED_TRACE(std::string(expected[row].code));
        EXPECT_EQ(words.language, expected[row].code);
        EXPECT_EQ(words.dateStyle, expected[row].dateStyle);
        EXPECT_EQ(words.backToList, words.title);
        for (std::size_t member = 0; member < texts.size(); ++member) {
            const std::string_view text = words.*texts[member];
            const std::string_view english = kEnglish.*texts[member];
            EXPECT_FALSE(text.empty()) << "text " << member + 1;
            EXPECT_TRUE(core::isWellFormedUtf8WithoutNul(text)) << "text " << member + 1;
            EXPECT_EQ(text.ends_with('.'), english.ends_with('.')) << "text " << member + 1 << ": " << text;
            if (row == 0) {
                EXPECT_EQ(text, english) << "the first record is English";
            }
        }
        EXPECT_TRUE(row == 0 || words.title != kEnglish.title);
        // A sentence copied from another language's record would show up here.
        if (words.language != "sr-Latn") {
            EXPECT_TRUE(sentences.insert(words.noSuchRecording).second) << words.noSuchRecording;
        }
    }

    // Serbian comes in both scripts: Cyrillic letters start with the lead bytes D0 to D3, Latin ones never do.
    auto cyrillic = [](std::string_view text) {
        return std::any_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 0xD0 && byte <= 0xD3;
        });
    };
    const Words& serbian = table[28];
    const Words& latin = table[29];
    for (const auto member : texts) {
        EXPECT_TRUE(cyrillic(serbian.*member)) << serbian.*member;
        EXPECT_FALSE(cyrillic(latin.*member)) << latin.*member;
    }
}

TEST(PageWords, TheBrowsersFirstRangeChoosesAmongTheThirty) {
    struct Row {
        std::string asked;
        std::string_view found;  // empty: none
    };
    for (const Row& row : std::vector<Row>{{"de-CH,de;q=0.9", "de"},
                                           {"sr-Latn-RS", "sr-Latn"},
                                           {"sr", "sr"},
                                           {"sr-Cyrl-RS", "sr"},
                                           {"pt-BR", "pt"},
                                           {"nb-NO", "nb"},
                                           {"ru_RU", "ru"},
                                           {"EL", "el"},
                                           {"sr_latn", "sr-Latn"},
                                           {"  DE ; q=1", "de"},
                                           {"no", ""},
                                           {"ja-JP,en;q=0.5", ""},
                                           {"*", ""},
                                           {"", ""},
                                           {" ;de", ""}}) {
        const Words* words = wordsIn(row.asked);
        EXPECT_EQ(words == nullptr ? std::string_view() : words->language, row.found) << row.asked;
    }
    const Words& finnish = everyLanguage()[11];
    EXPECT_EQ(&wordsFor("ja", &finnish), &finnish);
    EXPECT_EQ(wordsFor("ja", nullptr).language, "en");
    EXPECT_EQ(&wordsFor("hu-HU", &finnish), &everyLanguage()[15]);
}

TEST(PageWords, ClocksStampsAndEscapes) {
    for (const auto& [ms, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {-5, "0:00"}, {7'000, "0:07"}, {59'900, "0:59"}, {83'000, "1:23"}, {3'599'999, "59:59"},
             {3'661'000, "1:01:01"}, {36'000'000 * 10, "100:00:00"}}) {
        EXPECT_EQ(asClock(ms), text) << ms;
    }
    std::tm parts{};
    parts.tm_year = 124;
    parts.tm_mon = 2;
    parts.tm_mday = 5;
    parts.tm_hour = 14;
    parts.tm_min = 7;
    parts.tm_isdst = -1;
    const auto when = std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::from_time_t(std::mktime(&parts)) + std::chrono::seconds(59));
    EXPECT_EQ(asStamp(when, kEnglish), "2024-03-05 14:07");
    Words dayFirst = kEnglish;
    dayFirst.dateStyle = 1;
    EXPECT_EQ(asStamp(when, dayFirst), "05.03.2024 14:07");
    EXPECT_EQ(escape("a&b<c>\"d'e\xff"), "a&amp;b&lt;c&gt;&quot;d&#39;e\xff");
}

}  // namespace
}  // namespace tovalin::plugins::webui
