// The processing the program runs itself, over the real storage, transcription, processing and
// taxonomy plug-ins on a fresh file: the stored transcription language moves into the recognisers
// before the runner starts, a fresh profile shows that nothing was processed, the month's line reads
// as the settings page shows it, and each provider type is spoken to by its own class.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>
#include <memory>
#include <typeinfo>

#include "enrichment_fixture.h"
#include "enrichment_services.h"
#include "recording_finished.h"
#include "tovalin/container/event_bus.h"
#include "support/captured_log.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/shell_settings_groups.h"

namespace tovalin::shell {
namespace {

constexpr int kWaitMs = 60'000;  // a busy machine is slow
constexpr const char* kMoved = "the language from the transcription page is each recogniser's own now";

using testing::EnrichmentOverThePlugins;

// Three recognisers, one with a language of its own; the services built over the stored language.
struct Moved {
    std::string first;
    std::string own;
    std::string third;
    std::vector<core::testing::CapturingSink::Line> lines;  // those saying the language moved
};

class LanguageMove : public EnrichmentOverThePlugins {
protected:
    core::ProviderConfig recogniser(const std::string& name, const std::string& language) {
        core::ProviderConfig provider;
        provider.kind = core::ProviderKind::asr;
        provider.type = "deepgram";
        provider.name = name;
        provider.language = language;
        EXPECT_EQ(access->providers()->save(provider), core::StoreStatus::ok);
        return provider;
    }

    std::string languageOf(const std::string& id) {
        core::ProviderConfig provider;
        EXPECT_EQ(access->providers()->provider(id, provider), core::StoreStatus::ok);
        return provider.language;
    }

    Moved startOver(const std::string& language) {
        core::testing::CapturedLog log;
        const core::ProviderConfig first = recogniser("first", "");
        const core::ProviderConfig own = recogniser("own", "de");
        const core::ProviderConfig third = recogniser("third", "");
        core::StoredConfiguration stored;
        if (!language.empty()) {
            ui::TranscriptionSettings transcription;
            transcription.language = language;
            core::putGroup(stored, "transcription", ui::asText(transcription), ui::ownerOfGroup("transcription"));
        }
        build(stored);
        Moved moved{languageOf(first.id), languageOf(own.id), languageOf(third.id), {}};
        for (const auto& line : log.lines()) {
            if (line.message == kMoved) {
                moved.lines.push_back(line);
            }
        }
        return moved;
    }
};

TEST_F(LanguageMove, WithNoStoredLanguageNothingMovesNothingIsLoggedAndThePageKeepsItsLanguage) {
    QSignalSpy shown(&settingsPage, &ui::SettingsViewModel::transcriptionChanged);
    const Moved moved = startOver("");
    EXPECT_EQ(moved.first, "");
    EXPECT_EQ(moved.own, "de");
    EXPECT_EQ(moved.third, "");
    EXPECT_TRUE(moved.lines.empty());
    // Nothing was queued for the page: it was never told anything.
    ASSERT_TRUE(testing::drained(*access));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(LanguageMove, AStoredLanguageGoesToTheTwoRecognisersWithoutOneAndLeavesThePage) {
    QSignalSpy shown(&settingsPage, &ui::SettingsViewModel::transcriptionChanged);
    const Moved moved = startOver("fr");
    EXPECT_EQ(moved.first, "fr");
    EXPECT_EQ(moved.own, "de");
    EXPECT_EQ(moved.third, "fr");
    ASSERT_EQ(moved.lines.size(), 1u);
    EXPECT_EQ(moved.lines[0].level, core::LogLevel::info);
    EXPECT_EQ(moved.lines[0].component, "asr");
    EXPECT_EQ(moved.lines.front().attributes.at("rows"), "2");
    EXPECT_EQ(moved.lines.front().attributes.at("language"), "fr");
    // The page showed the stored language, and stops offering one of its own.
    EXPECT_TRUE(QTest::qWaitFor([this] { return settingsPage.transcriptionLanguage().isEmpty(); }, kWaitMs))
        << settingsPage.transcriptionLanguage().toStdString();
    // Shown the stored group first, then cleared.
    EXPECT_EQ(shown.count(), 2);
}

TEST_F(EnrichmentOverThePlugins, AFreshProfileShowsThatNothingWasProcessedThisMonth) {
    build(core::StoredConfiguration());
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return settingsPage.monthSoFar() == QStringLiteral("Nothing has been processed this month."); },
        kWaitMs))
        << settingsPage.monthSoFar().toStdString();
    EXPECT_FALSE(settingsPage.processingPaused());
    // The fresh profile's groups are the defaults: no automatic processing, no ceiling.
    EXPECT_EQ(services->pipeline.settings(), core::PipelineEngine::Settings{});
    EXPECT_TRUE(services->transcription.armed());
    EXPECT_TRUE(services->generation.armed());
}

TEST_F(EnrichmentOverThePlugins, TheJobListAndTheLibrarysCheckFollowTheQueue) {
    build(core::StoredConfiguration());
    core::Recording waiting;
    waiting.file_path = "2024/05/01/waiting.mp3";
    core::Recording idle;
    idle.file_path = "2024/05/01/idle.mp3";
    ASSERT_EQ(access->library()->save(waiting), core::StoreStatus::ok);
    ASSERT_EQ(access->library()->save(idle), core::StoreStatus::ok);
    // Nothing is known to be free until the queue was read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !services->stillInUse(idle.id); }, kWaitMs));
    // A queued job (due in a century) holds its recording and is listed; a done one is neither.
    core::Job queued;
    queued.kind = core::JobKind::generate;
    queued.recordingId = waiting.id;
    queued.nextAttemptAt = core::WallTime(std::chrono::hours(24 * 365 * 100));
    ASSERT_EQ(access->jobs()->save(queued), core::StoreStatus::ok);
    core::Job done;
    done.kind = core::JobKind::transcribe;
    done.recordingId = idle.id;
    done.state = core::JobState::done;
    ASSERT_EQ(access->jobs()->save(done), core::StoreStatus::ok);
    services->reloadJobs();
    EXPECT_TRUE(QTest::qWaitFor([&] { return jobs.count() == 1; }, kWaitMs));
    EXPECT_TRUE(services->stillInUse(waiting.id));
    EXPECT_FALSE(services->stillInUse(idle.id));
    // Dismissing forgets the job on the store thread, and the list and the check follow.
    jobs.dismiss(QString::fromStdString(queued.id));
    EXPECT_TRUE(QTest::qWaitFor([&] { return jobs.count() == 0; }, kWaitMs));
    EXPECT_FALSE(services->stillInUse(waiting.id));
}

TEST_F(EnrichmentOverThePlugins, AKeptConversationIsAnnouncedOnceFromTheStoreThread) {
    build(core::StoredConfiguration());
    std::mutex lock;
    std::vector<std::string> announced;
    std::set<std::thread::id> threads;
    container::subscribe<ui::events::RecordingFinished>(
        host.bus, container::inlineExecutor(), [&](ui::events::RecordingFinished& finished) {
            std::lock_guard held(lock);
            announced.push_back(finished.recordingId);
            threads.insert(std::this_thread::get_id());
        });
    services->recordingKept("first");
    services->recordingKept("second");
    ASSERT_TRUE(testing::drained(*access));
    std::lock_guard held(lock);
    EXPECT_EQ(announced, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
}

TEST(SpendLine, SaysTheMonthAsTheSettingsPageShowsIt) {
    // The shell's English catalogue, which carries the plural forms, as the program installs it.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/tovalin_en.qm")));
    QCoreApplication::installTranslator(&english);
    struct Row {
        std::string what;
        core::MonthlySpend spend;
        QString line;
    };
    const auto spend = [](std::int32_t uses, std::int64_t prompt, std::int64_t answer, std::int64_t cost, bool over) {
        core::MonthlySpend month;
        month.uses = uses;
        month.promptTokens = prompt;
        month.answerTokens = answer;
        month.costMicros = cost;
        month.overCeiling = over;
        return month;
    };
    const std::vector<Row> table = {
        {"nothing, whatever the counts hold", spend(0, 600, 387, 1'500'000, false),
         "Nothing has been processed this month."},
        {"tokens at no charge", spend(3, 600, 387, 0, false), "This month: 987 tokens, over 3 requests, at no charge."},
        {"one request at no charge", spend(1, 6, 4, 0, false), "This month: 10 tokens, over 1 request, at no charge."},
        {"a cost", spend(2, 10, 10, 1'500'000, false), "This month: 1.50, over 2 requests."},
        {"one request's cost", spend(1, 10, 10, 250'000, false), "This month: 0.25, over 1 request."},
        {"a cost over the ceiling", spend(2, 10, 10, 1'500'000, true),
         "This month: 1.50, over 2 requests. The limit has been reached, so the rules have stopped until the "
         "month turns. You can still ask for things yourself."},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(spendLine(row.spend).toStdString(), row.line.toStdString());
    }
    QCoreApplication::removeTranslator(&english);
}

TEST_F(EnrichmentOverThePlugins, EachProviderTypeIsSpokenToByItsOwnClassAndOtherSpellingsByNone) {
    build(core::StoredConfiguration());
    const auto of = [](const std::string& type) {
        core::ProviderConfig configuration;
        configuration.type = type;
        return configuration;
    };
    for (const char* type :
         {"openai", "xai", "deepgram", "elevenlabs", "assemblyai", "soniox", "speechmatics", "yandex", "vosk"}) {
        const std::shared_ptr<core::IAsrProvider> made = services->makeRecogniser(of(type));
        ASSERT_NE(made, nullptr) << type;
        EXPECT_EQ(made->type(), type);
    }
    for (const char* type : {"anthropic", "openai", "xai", "yandex"}) {
        EXPECT_NE(services->makeModel(of(type)), nullptr) << type;
    }
    for (const char* type : {"OpenAI", "", "whisper"}) {
        EXPECT_EQ(services->makeModel(of(type)), nullptr) << type;
    }
    EXPECT_EQ(services->makeRecogniser(of("OpenAI")), nullptr);
    EXPECT_EQ(services->makeRecogniser(of("")), nullptr);
    EXPECT_EQ(providerSecretName("abc"), "provider:abc");
}

}  // namespace
}  // namespace tovalin::shell
