// The conversation library wired as the program wires it: the storage plug-in's SQLite on its own
// thread in a temporary profile, conversations kept as real MP3 files, and the telephone playing
// them to a headless sound server. Pages, narrowing and facets come from the store; the open
// conversation plays, moves and ends on the speakers; copies, pins, names and deletions reach the
// store and the disk, and nothing outside the recordings folder is read, played or removed.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <numbers>

#include "../support/sounding_engine.h"
#include "enrichment/library_wiring.h"
#include "enrichment_fixture.h"
#include "support/profile_engine.h"
#include "support/temporary_folder.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/processing/progress_store.h"
#include "tovalin/core/telephony/sip_address.h"
#include "tovalin/media/mp3_encoder.h"
#include "viewmodels/contacts_view_model.h"
#include "viewmodels/dashboard_view_model.h"
#include "viewmodels/recordings_view_model.h"

namespace tovalin::shell {
namespace {

using namespace std::chrono_literals;

const auto* const soundServer = ::testing::AddGlobalTestEnvironment(new sip::testing::SoundServerEnvironment);

bool within(const std::function<bool()>& holds, std::chrono::milliseconds limit = 30s) {
    return QTest::qWaitFor(holds, static_cast<int>(limit.count()));
}

// Seconds of a stereo recording as the recorder writes one: a 440 Hz tone on both sides, faint for its
// first 0.6 s and loud after.
void writeTone(const std::filesystem::path& file, int seconds) {
    std::filesystem::create_directories(file.parent_path());
    media::Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(file, {16000, 2, 32}), core::EncoderStatus::ok);
    std::vector<std::int16_t> tone(static_cast<std::size_t>(16000 * seconds));
    for (std::size_t at = 0; at < tone.size(); ++at) {
        const double level = at < 9600 ? 200.0 : 9000.0;
        tone[at] = static_cast<std::int16_t>(level * std::sin(2.0 * std::numbers::pi * 440.0 * at / 16000.0));
    }
    ASSERT_EQ(encoder.write(tone, tone), core::EncoderStatus::ok);
    ASSERT_EQ(encoder.finish(), core::EncoderStatus::ok);
}

QByteArray bytesOf(const std::filesystem::path& file) {
    QFile read(QString::fromStdString(file.string()));
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

class LibraryOverTheStore : public testing::OverThePlugins {
protected:
    static void SetUpTestSuite() {
        setenv("TZ", "Europe/Berlin", 1);
        setenv("LANG", "en_GB.UTF-8", 1);
        tzset();
    }

    void SetUp() override {
        ::setenv("TOVALIN_PROFILE", profile.path().c_str(), 1);
        startWith({"mediastorage", "taxonomy"});

        // With sound: the telephone plays to the sound server's speakers.
        engine = testing::startTheEngine(profile.path(), profile.path() / "engine", true, document);
        ASSERT_NE(engine, nullptr);
    }

    void TearDown() override {
        if (engine) {
            engine->stop();
        }
        ASSERT_TRUE(testing::drained(*access));
        // Answers queued to the GUI thread name the view model and the wiring, which go after them.
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone(30'000);
        QCoreApplication::processEvents();
        wiring.reset();
        engine.reset();
        host.leave();
        ::unsetenv("TOVALIN_PROFILE");
    }

    void wire() {
        LibraryParts parts;
        parts.application = QCoreApplication::instance();
        parts.storage = access;
        parts.library = &library;
        parts.engine = engine.get();
        parts.deeds = &deeds;
        parts.contacts = &contacts;
        parts.recordingsRoot = root;
        wiring = std::make_unique<LibraryWiring>(std::move(parts));
        wiring->install();
        ASSERT_TRUE(settled());
    }

    // Everything asked of the store so far has been answered on the GUI thread.
    bool settled() {
        if (!testing::drained(*access)) {
            return false;
        }
        QCoreApplication::processEvents();
        return true;
    }

    core::Recording keep(const std::string& number, int minutesAgo, bool withAudio = false) {
        core::Recording row;
        row.remote_number = number;
        row.remote_name = "Caller " + number;
        row.started_at = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()) -
                         std::chrono::minutes(minutesAgo);
        row.duration_ms = 2000;
        row.account_id = "desk";
        if (withAudio) {
            row.file_path = "2024/05/" + number + ".mp3";
            writeTone(root / row.file_path, 2);
            row.bytes = static_cast<std::int64_t>(std::filesystem::file_size(root / row.file_path));
        }
        EXPECT_EQ(access->library()->save(row), core::StoreStatus::ok);
        return row;
    }

    core::Recording stored(const std::string& id) {
        core::Recording row;
        EXPECT_EQ(access->library()->recording(id, row), core::StoreStatus::ok);
        return row;
    }

    std::vector<core::AccessEntry> accesses(const std::string& id) {
        std::vector<core::AccessEntry> log;
        EXPECT_EQ(access->library()->accessLog(id, log), core::StoreStatus::ok);
        return log;
    }

    core::testing::TemporaryFolder& profile = folder;
    std::filesystem::path root = folder.path() / "recordings";
    std::unique_ptr<container::Settings> document;
    std::unique_ptr<plugins::tovalin::EngineHost> engine;
    ui::ContactsViewModel contacts;
    ui::RecordingsViewModel library;
    QAbstractItemModelTester tester{library.rowsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    ui::DashboardViewModel deeds{std::make_unique<core::ProgressStore>(profile.path() / "progress.json")};
    std::unique_ptr<LibraryWiring> wiring;
};

TEST_F(LibraryOverTheStore, PagesOfFiftyNarrowedByTheStoreAndFacetsInTheDictionarysOrder) {
    for (int i = 0; i < 52; ++i) {
        core::Recording row = keep("10" + std::to_string(i), i + 1);
        if (i % 2 == 0) {
            row.direction = core::CallDirection::incoming;
            row.category_code = i == 0 ? "zz-in-use" : "quarterly-review";
            ASSERT_EQ(access->library()->save(row), core::StoreStatus::ok);
        }
    }
    core::TaxonomyEntry sales;
    sales.kind = core::TaxonomyKind::category;
    sales.code = "quarterly-review";
    sales.title = "Quarterly review";
    ASSERT_EQ(access->taxonomy()->save(sales), core::StoreStatus::ok);

    QSignalSpy wanted(&library, &ui::RecordingsViewModel::moreWanted);
    wire();
    EXPECT_TRUE(library.available());
    EXPECT_EQ(library.count(), 50);
    EXPECT_TRUE(library.more());
    EXPECT_EQ(library.rowFor(0).value("number").toString(), "100") << "newest first";
    const QStringList categories = library.categories();
    EXPECT_EQ(categories.count("quarterly-review"), 1) << "in the dictionary and in use: once";
    ASSERT_EQ(categories.count("zz-in-use"), 1);
    EXPECT_LT(categories.indexOf("quarterly-review"), categories.indexOf("zz-in-use")) << "codes only in use come last";

    library.loadMore();
    ASSERT_EQ(wanted.count(), 1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(library.count(), 52);
    EXPECT_FALSE(library.more());
    EXPECT_FALSE(library.fetching());

    library.setFilter(ui::RecordingsViewModel::Filter::Incoming);
    ASSERT_TRUE(settled());
    EXPECT_EQ(library.count(), 26);
    library.showCategory("quarterly-review");
    ASSERT_TRUE(settled());
    EXPECT_EQ(library.count(), 25);
    library.setSearch("1051");
    ASSERT_TRUE(settled());
    EXPECT_EQ(library.count(), 0) << "1051 is outgoing";
    library.setSearch("1050");
    ASSERT_TRUE(settled());
    ASSERT_EQ(library.count(), 1);
    EXPECT_EQ(library.rowFor(0).value("name").toString(), "Caller 1050");

    // The page asked for under one narrowing is not shown under the next.
    library.setSearch("");
    library.setFilter(ui::RecordingsViewModel::Filter::All);
    library.showCategory("");
    ASSERT_TRUE(settled());
    library.loadMore();
    library.setFilter(ui::RecordingsViewModel::Filter::Outgoing);
    ASSERT_TRUE(settled());
    EXPECT_EQ(library.count(), 26);
}

TEST_F(LibraryOverTheStore, TheOpenConversationPlaysOnTheSpeakersMovesAndEnds) {
    const core::Recording row = keep("200", 5, true);
    wire();
    const QString id = QString::fromStdString(row.id);
    library.play(id);
    ASSERT_TRUE(within([&] { return library.playing() && library.positionMs() > 0; }));
    EXPECT_NEAR(static_cast<double>(library.durationMs()), 2000.0, 150.0);
    ASSERT_TRUE(within([&] { return library.positionMs() > 700; })) << "past the faint start";
    const auto heard = sip::testing::SoundServerEnvironment::server().record("speakers", 8000);
    ASSERT_TRUE(heard.has_value());
    EXPECT_GT(sip::testing::loudness(*heard), 300.0) << "the tone reaches the speakers";
    ASSERT_TRUE(within([&] { return !library.bothWavesNow().isEmpty(); })) << "the waveform is drawn";
    const QVariantList waves = library.bothWavesNow();
    EXPECT_TRUE(std::any_of(waves.begin(), waves.end(), [](const QVariant& level) { return level.toDouble() > 0.5; }))
        << "the tone shows in the wave";

    library.togglePlay();
    ASSERT_TRUE(within([&] { return !library.playing(); }));
    library.seek(1500);
    ASSERT_TRUE(within([&] { return library.positionMs() >= 1450; }));
    QSignalSpy playback(&library, &ui::RecordingsViewModel::playbackChanged);
    library.togglePlay();
    ASSERT_TRUE(within([&] { return library.playing(); }));
    ASSERT_TRUE(within([&] { return !library.playing() && library.positionMs() == 0; }, 15s)) << "it ends";
    EXPECT_GT(library.durationMs(), 0);

    ASSERT_TRUE(settled());
    const auto log = accesses(row.id);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& e) { return e.what == core::RecordingAccess::played; }));
    library.stop();
}

TEST_F(LibraryOverTheStore, AFileTheTelephoneCannotReadShowsAsUnreadableAndPartiesGetTheirContactsNames) {
    core::Recording junk = keep("700", 5);
    junk.file_path = "2024/05/junk.mp3";
    std::filesystem::create_directories(root / "2024" / "05");
    std::ofstream(root / junk.file_path) << "no sound in here at all";
    ASSERT_EQ(access->library()->save(junk), core::StoreStatus::ok);
    const core::Recording fine = keep("701", 4, true);
    wire();
    const QString id = QString::fromStdString(junk.id);

    library.play(id);
    ASSERT_TRUE(within([&] { return library.openUnreadable(); }));
    EXPECT_FALSE(library.playing());
    EXPECT_FALSE(library.starting());

    library.play(QString::fromStdString(fine.id));
    EXPECT_FALSE(library.openUnreadable());
    ASSERT_TRUE(within([&] { return library.playing(); }));
    wiring->seekLibraryPlayback(-5);
    ASSERT_TRUE(within([&] { return library.positionMs() < 300; })) << "a place before the start is the start";
    library.stop();

    core::Contact ann;
    ann.name = "Ann <b>Lee</b>";
    ann.number = "701";
    contacts.applyContacts({ann});
    const int row = library.indexOf(QString::fromStdString(fine.id));
    ASSERT_GE(row, 0);
    EXPECT_EQ(library.rowFor(static_cast<std::size_t>(row)).value("name").toString(), "Ann <b>Lee</b>");
}

// A caller writes its own From: the bob of evil.example is not the bob of the book, and its host is
// shown wherever the library names it, alone, beside its own name, among a conference's parties
// and as the open conversation; the bob of the line's own domain is the book's.
TEST_F(LibraryOverTheStore, AFarEndOfAnotherDomainIsShownWithItsHostAndNamedByNoContact) {
    const auto from = [this](const std::string& uri, const std::string& name, int minutesAgo) {
        core::Recording row = keep(core::sipUserPart(uri), minutesAgo);
        row.remote_uri = uri;
        row.remote_name = name;
        EXPECT_EQ(access->library()->save(row), core::StoreStatus::ok);
        return row;
    };
    const core::Recording stranger = from("sip:bob@evil.example", "", 5);
    const core::Recording posing = from("sip:bob@evil.example", "Bob Builder", 4);
    const core::Recording own = from("sip:bob@switch.test", "", 3);
    core::Recording conference = from("sip:carol@switch.test", "", 2);

    core::Contact bob;
    bob.name = "Bob Builder";
    bob.number = "bob";
    contacts.applyContacts({bob});
    core::AccountConfig desk;
    desk.id = "desk";
    desk.username = "alice";
    desk.domain = "switch.test";
    library.applyAccounts({desk});
    wire();
    // Its parties as the conference's row comes back once they joined (their calls are of another store).
    conference.party_count = 2;
    conference.legs = {{"c1", 0, 0, "bob", "sip:bob@evil.example", ""},
                       {"c2", 0, 0, "carol", "sip:carol@switch.test", "Carol"}};
    library.updateRecording(conference);

    struct Shown {
        const core::Recording& recording;
        const char* name;
        const char* number;
    };
    const std::vector<Shown> rows = {
        {stranger, "", "bob@evil.example"},
        {posing, "Bob Builder (bob@evil.example)", "bob@evil.example"},
        {own, "Bob Builder", "bob"},
        {conference, "bob@evil.example, Carol", ""},
    };
    for (const Shown& row : rows) {
        const QString id = QString::fromStdString(row.recording.id);
        const int at = library.indexOf(id);
        ASSERT_GE(at, 0) << row.name;
        const QVariantMap shown = library.rowFor(static_cast<std::size_t>(at));
        EXPECT_EQ(shown.value("name").toString().toStdString(), row.name);
        EXPECT_EQ(shown.value("number").toString().toStdString(), row.number) << row.name;
    }
    library.open(QString::fromStdString(stranger.id));
    EXPECT_EQ(library.openLabel().toStdString(), "bob@evil.example");
}

TEST_F(LibraryOverTheStore, ACopyReplacesTheTargetIsReportedAndNoted) {
    const core::Recording row = keep("300", 5, true);
    wire();
    const QString id = QString::fromStdString(row.id);
    library.open(id);
    const std::filesystem::path target = profile.path() / "out" / "copy.mp3";
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target) << "an older file";
    QSignalSpy exported(&library, &ui::RecordingsViewModel::exported);
    library.saveAs(QUrl::fromLocalFile(QString::fromStdString(target.string())));
    ASSERT_TRUE(within([&] { return exported.count() == 1; }));
    EXPECT_TRUE(exported.at(0).at(1).toBool());
    EXPECT_EQ(bytesOf(target), bytesOf(root / row.file_path));
    EXPECT_TRUE(deeds.wasDone("library.export.recording"));
    const auto log = accesses(row.id);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const auto& e) {
        return e.what == core::RecordingAccess::exported && e.detail == target.string();
    }));

    library.saveAs(QUrl::fromLocalFile(QString::fromStdString((profile.path() / "no-folder" / "x.mp3").string())));
    ASSERT_TRUE(within([&] { return exported.count() == 2; }));
    EXPECT_FALSE(exported.at(1).at(1).toBool());
}

// A caller's long name in a script of three bytes a character: the name "Save as" proposes is cut by
// bytes, between characters, to one the file system takes, and the copy is written under it.
TEST_F(LibraryOverTheStore, ACallersLongNonLatinNameProposesAFileNameTheDiskTakes) {
    core::Recording row = keep("301", 5, true);
    row.remote_number.clear();
    row.remote_name.clear();
    for (int i = 0; i < 100; ++i) {
        row.remote_name += "\u96fb";
    }
    ASSERT_EQ(access->library()->save(row), core::StoreStatus::ok);
    wire();
    library.open(QString::fromStdString(row.id));
    const QString name = library.exportName();
    EXPECT_LE(name.toUtf8().size(), 255) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QString::fromUtf8("\u96fb\u2026.mp3"))) << name.toStdString();
    EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name);

    const std::filesystem::path folder = profile.path() / "out";
    std::filesystem::create_directories(folder);
    const std::filesystem::path target = folder / name.toStdString();
    QSignalSpy exported(&library, &ui::RecordingsViewModel::exported);
    library.saveAs(QUrl::fromLocalFile(QString::fromStdString(target.string())));
    ASSERT_TRUE(within([&] { return exported.count() == 1; }));
    EXPECT_TRUE(exported.at(0).at(1).toBool());
    EXPECT_EQ(bytesOf(target), bytesOf(root / row.file_path));
}

TEST_F(LibraryOverTheStore, ARowNamingAFileOutsideTheFolderIsNeitherPlayedNorCopiedNorRemoved) {
    const std::filesystem::path outside = profile.path() / "elsewhere" / "secret.mp3";
    writeTone(outside, 1);
    core::Recording row = keep("400", 5);
    row.file_path = "../elsewhere/secret.mp3";
    ASSERT_EQ(access->library()->save(row), core::StoreStatus::ok);
    wire();
    const QString id = QString::fromStdString(row.id);

    library.play(id);
    ASSERT_TRUE(within([&] { return library.openUnreadable(); }));
    EXPECT_FALSE(library.playing());
    QSignalSpy exported(&library, &ui::RecordingsViewModel::exported);
    const std::filesystem::path target = profile.path() / "copy.mp3";
    library.saveAs(QUrl::fromLocalFile(QString::fromStdString(target.string())));
    ASSERT_TRUE(within([&] { return exported.count() == 1; }));
    EXPECT_FALSE(exported.at(0).at(1).toBool());
    EXPECT_FALSE(std::filesystem::exists(target));

    library.remove(id);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(settled());
    EXPECT_EQ(library.indexOf(id), -1);
    EXPECT_TRUE(std::filesystem::exists(outside));
}

TEST_F(LibraryOverTheStore, PinsNamesAndDeletionsReachTheStoreAndComeBackInTheList) {
    core::Recording call = keep("500", 3, true);
    core::Recording captured = keep("501", 2);
    captured.source = core::RecordingSource::external;
    ASSERT_EQ(access->library()->save(captured), core::StoreStatus::ok);
    core::Recording brought = keep("502", 1);
    brought.source = core::RecordingSource::imported;
    ASSERT_EQ(access->library()->save(brought), core::StoreStatus::ok);
    wire();
    const auto rowOf = [&](const core::Recording& row) {
        return library.rowFor(static_cast<std::size_t>(library.indexOf(QString::fromStdString(row.id))));
    };

    library.togglePin(QString::fromStdString(call.id));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(stored(call.id).pinned);
    EXPECT_TRUE(rowOf(call).value("pinned").toBool());
    library.togglePin(QString::fromStdString(call.id));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(settled());
    EXPECT_FALSE(stored(call.id).pinned) << "twice is as before";

    library.rename(QString::fromStdString(call.id), " Quarterly ");
    library.rename(QString::fromStdString(brought.id), "<b>x</b>");
    ASSERT_TRUE(settled());
    ASSERT_TRUE(settled());
    EXPECT_EQ(stored(call.id).title, "Quarterly");
    EXPECT_EQ(stored(call.id).remote_name, "Caller 500");
    EXPECT_EQ(stored(brought.id).remote_name, "<b>x</b>");
    EXPECT_EQ(rowOf(brought).value("name").toString(), "<b>x</b>");
    EXPECT_FALSE(deeds.wasDone("capture.named"));
    library.rename(QString::fromStdString(captured.id), "Supplier");
    ASSERT_TRUE(settled());
    ASSERT_TRUE(settled());
    EXPECT_EQ(stored(captured.id).remote_name, "Supplier");
    EXPECT_TRUE(deeds.wasDone("capture.named"));

    // Changed elsewhere, shown again by itself.
    core::Recording changed = stored(brought.id);
    changed.super_summary = "asked for a quote";
    ASSERT_EQ(access->library()->save(changed), core::StoreStatus::ok);
    wiring->refreshRecording(brought.id);
    wiring->refreshRecording("");
    ASSERT_TRUE(settled());
    EXPECT_EQ(rowOf(brought).value("summary").toString(), "asked for a quote");

    const std::filesystem::path audio = root / call.file_path;
    library.remove(QString::fromStdString(call.id));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(settled());
    EXPECT_EQ(library.indexOf(QString::fromStdString(call.id)), -1);
    EXPECT_EQ(library.count(), 2);
    EXPECT_FALSE(std::filesystem::exists(audio));
}

TEST_F(LibraryOverTheStore, TheSavedListReadBackHoldsTheStoredConversations) {
    core::Recording a = keep("+4930123", 2);
    a.remote_name = "=cmd|' /C calc'!A0";
    a.direction = core::CallDirection::incoming;
    ASSERT_EQ(access->library()->save(a), core::StoreStatus::ok);
    core::Recording b = keep("600", 1);
    wire();
    QSignalSpy saved(&library, &ui::RecordingsViewModel::listSaved);
    const std::filesystem::path file = profile.path() / library.listName().toStdString();
    ASSERT_TRUE(library.saveListTo(QUrl::fromLocalFile(QString::fromStdString(file.string()))));
    ASSERT_TRUE(saved.wait(10'000));
    ASSERT_TRUE(saved.at(0).at(1).toBool());
    const QList<QByteArray> lines = bytesOf(file).split('\n');
    ASSERT_EQ(lines.size(), 4) << "a header, two conversations and the end";
    const auto startOf = [](const core::Recording& row) {
        const qint64 ms = row.started_at.time_since_epoch().count() / 1000;
        return QDateTime::fromMSecsSinceEpoch(ms).toString("yyyy-MM-dd HH:mm:ss").toStdString();
    };
    EXPECT_EQ(lines[0].toStdString(), "When,Direction,Party,Number,Account,Seconds,Category,Tags,Flags,Language,Summary\r");
    EXPECT_EQ(lines[1].toStdString(), startOf(b) + ",out,Caller 600,600,desk,2,,,0,,\r");
    EXPECT_EQ(lines[2].toStdString(), startOf(a) + ",in,\"'=cmd|' /C calc'!A0\",\"+4930123\",desk,2,,,0,,\r");
}

}  // namespace
}  // namespace tovalin::shell
