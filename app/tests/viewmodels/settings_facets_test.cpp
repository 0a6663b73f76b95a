// The settings view model's capture answers and commands, the plug-in groups (transcription, the
// prompter, processing), start-up and links, and the shortcuts, over hooks that record what leaves.
// The path through the real controller, sink and desktop is in the shell's settings tests.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <utility>

#include "support/written_taps.h"
#include "viewmodels/meter_tick.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/sound_view_model.h"

namespace tovalin::ui {
namespace {

using Action = SettingsViewModel::Action;
using OnFinding = SettingsViewModel::OnFinding;
using Grab = SettingsViewModel::Grab;
using KeyProblem = SettingsViewModel::KeyProblem;
using plugins::capture::ApplicationPolicy;

// Posted tasks wait until the test runs them, so what leaves is counted as it would reach the loop.
class SettingsFacets : public ::testing::Test {
protected:
    void SetUp() override {
        model = std::make_unique<SettingsViewModel>(
            [this](std::function<void()> task) { posted.push_back(std::move(task)); }, nullptr, nullptr, nullptr,
            SettingsViewModel::AudioProbe{}, nullptr, nullptr,
            [this](core::StartupSettings settings) { startupStored.push_back(settings); },
            [this](core::HotkeySettings settings) { hotkeysStored.push_back(settings); });
        model->setCaptureCallback([this](CaptureSettings settings) { captureStored.push_back(settings); });
        model->setTranscriptionCallback(
            [this](TranscriptionSettings settings) { transcriptionStored.push_back(settings); });
        model->setRealtimeCallback([this](RealtimeSettings settings) { realtimeStored.push_back(settings); });
        model->setPipelineCallback([this](PipelineSettings settings) { pipelineStored.push_back(settings); });
    }

    std::size_t runThePosted() {
        std::vector<std::function<void()>> tasks;
        tasks.swap(posted);
        for (auto& task : tasks) {
            task();
        }
        return tasks.size();
    }

    std::unique_ptr<SettingsViewModel> model;
    std::vector<std::function<void()>> posted;
    std::vector<core::StartupSettings> startupStored;
    std::vector<core::HotkeySettings> hotkeysStored;
    std::vector<CaptureSettings> captureStored;
    std::vector<TranscriptionSettings> transcriptionStored;
    std::vector<RealtimeSettings> realtimeStored;
    std::vector<PipelineSettings> pipelineStored;
};

// Capture.

TEST_F(SettingsFacets, CaptureNumbersAndAnswersAreHeldToTheirRange) {
    QSignalSpy changed(model.get(), &SettingsViewModel::captureChanged);
    model->setCapturePreRoll(-5);
    EXPECT_EQ(model->capturePreRoll(), 0);
    model->setCapturePreRoll(301);
    EXPECT_EQ(model->capturePreRoll(), 300);
    model->setCapturePreRoll(300);
    EXPECT_EQ(changed.count(), 2);
    model->setCaptureOnFinding(OnFinding::Record);
    model->setCaptureOnFinding(static_cast<OnFinding>(7));
    EXPECT_EQ(model->captureOnFinding(), OnFinding::Ask);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(runThePosted(), 4u);
    EXPECT_EQ(captureStored.back().preRollSeconds, 300u);
    EXPECT_EQ(captureStored.back().onFinding, plugins::capture::OnFinding::ask);

    // A stored answer the plug-in does not know reads as asking.
    CaptureSettings odd = model->capture();
    odd.onFinding = static_cast<plugins::capture::OnFinding>(5);
    odd.perApplication = {{"zoom", static_cast<plugins::capture::OnFinding>(9)}};
    model->applyCapture(odd);
    EXPECT_EQ(model->captureOnFinding(), OnFinding::Ask);
    EXPECT_EQ(model->capturePolicyFor(QStringLiteral("zoom")), OnFinding::Ask);
    EXPECT_EQ(runThePosted(), 0u);
}

TEST_F(SettingsFacets, EachApplicationKeepsItsOwnAnswerInOrderUntilItFollowsTheDefault) {
    QSignalSpy changed(model.get(), &SettingsViewModel::captureChanged);
    model->setCapturePolicyFor(QString(), OnFinding::Record);
    EXPECT_EQ(changed.count(), 0);
    // Added even when it says what the default says: the person chose it for this application.
    model->setCapturePolicyFor(QStringLiteral("zoom"), OnFinding::Ask);
    model->setCapturePolicyFor(QStringLiteral("teams"), OnFinding::Record);
    model->setCapturePolicyFor(QStringLiteral("jitsi"), OnFinding::Never);
    model->setCapturePolicyFor(QStringLiteral("teams"), OnFinding::Record);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(model->captureExceptions(), (QStringList{"zoom", "teams", "jitsi"}));
    EXPECT_EQ(model->capturePolicyFor(QStringLiteral("teams")), OnFinding::Record);
    EXPECT_EQ(model->capturePolicyFor(QStringLiteral("Teams")), OnFinding::Ask);

    model->captureFollowsTheDefault(QStringLiteral("teams"));
    model->captureFollowsTheDefault(QStringLiteral("skype"));
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(model->captureExceptions(), (QStringList{"zoom", "jitsi"}));
    EXPECT_EQ(runThePosted(), 4u);

    // The controller's report of answers given on its notice: stored once when it moved.
    model->applyCapturePolicies(model->capture().perApplication);
    EXPECT_EQ(runThePosted(), 0u);
    const std::vector<ApplicationPolicy> answered{{"zoom", plugins::capture::OnFinding::record},
                                                  {"jitsi", plugins::capture::OnFinding::never}};
    model->applyCapturePolicies(answered);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(runThePosted(), 1u);
    EXPECT_EQ(captureStored.back().perApplication, answered);
}

TEST_F(SettingsFacets, SwitchingCaptureOnSamplesOnlyOnceTheGroupComesBack) {
    model->applyCaptureState(true, true, false, {}, false);
    model->watchCaptureLevels(true);
    model->setCaptureEnabled(true);
    EXPECT_TRUE(model->captureEnabled());
    EXPECT_FALSE(model->captureSampling());
    ASSERT_EQ(runThePosted(), 1u);
    model->applyCapture(captureStored.back());
    EXPECT_TRUE(model->captureSampling());
}

// Capture allowed, the levels are asked for only while a meter shows them, however many show them;
// what the source held from before they showed never reaches a meter.
TEST_F(SettingsFacets, TheCaptureLevelsArePolledOnlyWhileTheirMetersShow) {
    int asked = 0;
    std::uint32_t loudest = 255;
    model->setCaptureLevelSource([&] {
        ++asked;
        return std::pair<std::uint32_t, std::uint32_t>{std::exchange(loudest, 0), 0};
    });
    model->applyCaptureState(true, true, false, {}, false);
    model->setCaptureEnabled(true);
    runThePosted();
    model->applyCapture(captureStored.back());
    QTest::qWait(5 * MeterTick::kIntervalMs);
    EXPECT_FALSE(model->captureSampling());
    EXPECT_EQ(asked, 0);

    model->watchCaptureLevels(true);
    model->watchCaptureLevels(true);
    EXPECT_TRUE(model->captureSampling());
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked >= 3; }, 2000));
    EXPECT_EQ(model->captureNearLevel(), 0.0) << "a peak from before the meters showed";

    model->watchCaptureLevels(false);
    EXPECT_TRUE(model->captureSampling()) << "one meter still shows";
    model->watchCaptureLevels(false);
    EXPECT_FALSE(model->captureSampling());
    const int before = asked;
    QTest::qWait(5 * MeterTick::kIntervalMs);
    EXPECT_EQ(asked, before);
    // Going more often than it came leaves no debt for the next showing.
    model->watchCaptureLevels(false);
    model->watchCaptureLevels(true);
    EXPECT_TRUE(model->captureSampling());
}

// Counts the timer events this thread handles: two polls in the same wake come within one of them,
// however late a loaded machine runs it.
class TimerEvents final : public QObject {
public:
    TimerEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
    TimerEvents(const TimerEvents&) = delete;
    TimerEvents& operator=(const TimerEvents&) = delete;

    int handled() const { return handled_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            ++handled_;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int handled_ = 0;
};

// The capture's meters in the settings and a drawing on screen are polled fifteen times a second in
// the same wakes of the thread, not each on a clock of its own.
TEST_F(SettingsFacets, TheCaptureMetersAndADrawingOnScreenArePolledTogether) {
    QElapsedTimer clock;
    clock.start();
    const TimerEvents wakes;
    std::vector<qint64> sampled;
    std::vector<int> sampledIn;
    model->setCaptureLevelSource([&] {
        sampled.push_back(clock.nsecsElapsed());
        sampledIn.push_back(wakes.handled());
        return std::pair<std::uint32_t, std::uint32_t>{0, 0};
    });
    model->setCaptureEnabled(true);
    model->applyCaptureState(true, true, false, {}, false);
    runThePosted();
    model->applyCapture(captureStored.back());
    model->watchCaptureLevels(true);
    ASSERT_TRUE(model->captureSampling());
    // A drawing started a third of a poll later, of a voice that changes at every poll.
    QTest::qWait(22);
    WrittenTaps taps;
    SoundViewModel sound(&taps, [](std::function<void()> work) { work(); });
    sound.follow(QStringLiteral("capture"));
    std::vector<qint64> drawn;
    std::vector<int> drawnIn;
    QObject::connect(&sound, &SoundViewModel::advanced, [&] {
        drawn.push_back(clock.nsecsElapsed());
        drawnIn.push_back(wakes.handled());
    });
    const qint64 from = clock.nsecsElapsed();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            taps.keepChanging();
            return drawn.size() >= 12;
        },
        5000));
    for (const int wake : drawnIn) {
        EXPECT_NE(std::find(sampledIn.begin(), sampledIn.end(), wake), sampledIn.end())
            << "a drawing polled in timer event " << wake << ", where the meters were not";
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed() - from) / 1e9;
    const auto since =
        std::count_if(sampled.begin(), sampled.end(), [from](qint64 at) { return at >= from; });
    EXPECT_LE(static_cast<double>(since), 16.0 * seconds + 2.0) << since << " polls in " << seconds << " s";

    // Switched off, the meters are polled no more; the drawing goes on.
    model->applyCapture(CaptureSettings{});
    EXPECT_FALSE(model->captureSampling());
    const std::size_t before = sampled.size();
    const std::size_t drawnBefore = drawn.size();
    QTest::qWaitFor(
        [&] {
            taps.keepChanging();
            return false;
        },
        300);
    EXPECT_EQ(sampled.size(), before);
    // A voice that only wobbles is drawn at every fifth poll.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            taps.keepChanging();
            return drawn.size() > drawnBefore;
        },
        5000));
    EXPECT_EQ(sampled.size(), before);
}

TEST_F(SettingsFacets, CaptureCommandsGoToTheirHooksAndAnswerFalseWithoutThem) {
    QSignalSpy renameAnswers(model.get(), &SettingsViewModel::captureRenameAnswered);
    QSignalSpy notACallAnswers(model.get(), &SettingsViewModel::notACallAnswered);
    // The one answer each ask has had so far: what it named and whether it was taken.
    const auto lastAnswer = [](QSignalSpy& answers) {
        return answers.isEmpty() ? std::pair<QString, bool>{}
                                 : std::pair{answers.last().at(0).toString(), answers.last().at(1).toBool()};
    };
    EXPECT_FALSE(model->startRecordingHere(QStringLiteral("meeting")));
    model->renameCapture(QStringLiteral("weekly"));
    model->notACall(QStringLiteral("r1"));
    ASSERT_EQ(renameAnswers.count(), 1);
    EXPECT_EQ(lastAnswer(renameAnswers), (std::pair<QString, bool>{"weekly", false}));
    ASSERT_EQ(notACallAnswers.count(), 1);
    EXPECT_EQ(lastAnswer(notACallAnswers), (std::pair<QString, bool>{"r1", false}));
    EXPECT_EQ(model->captureElapsedSeconds(), 0);
    model->stopRecordingHere();

    std::vector<std::tuple<bool, QString, QString>> commands;
    std::vector<QString> renamed;
    model->setCaptureCommand([&](bool start, QString what, QString process) {
        commands.emplace_back(start, what, process);
        return start;
    });
    // The rename's reply is kept and told later, as the store's thread answers.
    SettingsViewModel::CaptureReply renameReply;
    model->setCaptureRename([&](const QString& what, SettingsViewModel::CaptureReply reply) {
        renamed.push_back(what);
        renameReply = std::move(reply);
    });
    model->setCaptureNotACall(
        [](const QString& id, SettingsViewModel::CaptureReply reply) { reply(id == QLatin1String("r1")); });
    model->setCaptureElapsed([] { return 42; });
    EXPECT_TRUE(model->startRecordingHere(QStringLiteral("meeting")));
    EXPECT_TRUE(model->startCaptureOf(QStringLiteral("stand-up"), QStringLiteral("zoom")));
    model->stopRecordingHere();
    EXPECT_EQ(commands, (std::vector<std::tuple<bool, QString, QString>>{
                            {true, "meeting", ""}, {true, "stand-up", "zoom"}, {false, "", ""}}));
    model->renameCapture(QStringLiteral("   "));
    ASSERT_EQ(renameAnswers.count(), 2);
    EXPECT_EQ(lastAnswer(renameAnswers), (std::pair<QString, bool>{"", false}));
    model->renameCapture(QStringLiteral("  weekly  "));
    EXPECT_EQ(renamed, std::vector<QString>{"weekly"});
    EXPECT_EQ(renameAnswers.count(), 2) << "answered before the controller decided";
    ASSERT_TRUE(renameReply);
    renameReply(true);
    ASSERT_EQ(renameAnswers.count(), 3);
    EXPECT_EQ(lastAnswer(renameAnswers), (std::pair<QString, bool>{"weekly", true}));
    model->notACall(QStringLiteral("r1"));
    EXPECT_EQ(lastAnswer(notACallAnswers), (std::pair<QString, bool>{"r1", true}));
    model->notACall(QStringLiteral("r2"));
    EXPECT_EQ(lastAnswer(notACallAnswers), (std::pair<QString, bool>{"r2", false}));
    EXPECT_EQ(notACallAnswers.count(), 3);
    EXPECT_EQ(model->captureElapsedSeconds(), 42);

    QSignalSpy found(model.get(), &SettingsViewModel::captureFound);
    QSignalSpy lost(model.get(), &SettingsViewModel::captureLost);
    model->sayFound(QStringLiteral("<b>x</b>"), QStringLiteral("zoom"));
    model->sayLost();
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found[0][0].toString(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(lost.count(), 1);
}

// Transcription, the prompter and processing.

struct CeilingCase {
    const char* typed;
    std::int64_t kept;
    const char* shown;
};

class MoneyCeilings : public SettingsFacets, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(MoneyCeilings, AreReadWithAPointAndShownWithTwoDecimalsAtMost) {
    const CeilingCase& row = GetParam();
    model->setMonthlyCeiling(QString::fromUtf8(row.typed));
    model->setRealtimeRecogniserCeiling(QString::fromUtf8(row.typed));
    model->setRealtimeModelCeiling(QString::fromUtf8(row.typed));
    EXPECT_EQ(model->pipeline().monthlyCeilingMicros, row.kept);
    EXPECT_EQ(model->realtime().monthlyRecogniserMicros, row.kept);
    EXPECT_EQ(model->realtime().monthlyModelMicros, row.kept);
    EXPECT_EQ(model->monthlyCeiling(), QString::fromUtf8(row.shown));
    EXPECT_EQ(model->realtimeRecogniserCeiling(), QString::fromUtf8(row.shown));
    EXPECT_EQ(model->realtimeModelCeiling(), QString::fromUtf8(row.shown));
}

INSTANTIATE_TEST_SUITE_P(Typed, MoneyCeilings,
                         ::testing::Values(CeilingCase{"12,5", 0, ""}, CeilingCase{"twelve", 0, ""},
                                           CeilingCase{"-4", 0, ""}, CeilingCase{"", 0, ""},
                                           CeilingCase{"  12.5  ", 12'500'000, "12.5"},
                                           CeilingCase{"5", 5'000'000, "5"}, CeilingCase{"100", 100'000'000, "100"},
                                           CeilingCase{"0.000001", 1, "0"}, CeilingCase{"0.0000005", 1, "0"},
                                           CeilingCase{"1e300", 9'200'000'000'000'000'000, "9200000000000"},
                                           CeilingCase{"inf", 0, ""}));

TEST_F(SettingsFacets, PrompterSizesAndTheTokenCeilingAreHeldToTheirLimits) {
    const std::vector<std::tuple<int, int, int>> sizes{{12, 13, 15}, {99, 40, 50}, {0, 13, 15}, {51, 40, 50},
                                                       {14, 14, 15}, {16, 16, 16}};
    for (const auto& [given, column, repeat] : sizes) {
        model->setPrompterColumnText(given);
        model->setPrompterRepeatText(given);
        EXPECT_EQ(model->prompterColumnText(), column) << given;
        EXPECT_EQ(model->prompterRepeatText(), repeat) << given;
    }
    model->setMonthlyTokenCeiling(QStringLiteral("-1"));
    EXPECT_EQ(model->monthlyTokenCeiling(), QString());
    model->setMonthlyTokenCeiling(QStringLiteral(" 250000 "));
    EXPECT_EQ(model->monthlyTokenCeiling(), QStringLiteral("250000"));
    model->setMonthlyTokenCeiling(QStringLiteral("lots"));
    EXPECT_EQ(model->pipeline().monthlyCeilingTokens, 0);
}

TEST_F(SettingsFacets, EachGroupIsStoredWholeOnAChangeTrimmedWhereItIsText) {
    QSignalSpy transcription(model.get(), &SettingsViewModel::transcriptionChanged);
    QSignalSpy realtime(model.get(), &SettingsViewModel::realtimeChanged);
    QSignalSpy pipeline(model.get(), &SettingsViewModel::pipelineChanged);
    PipelineSettings applied;
    applied.currency = " EUR ";
    applied.monthlyCeilingMicros = 5'000'000;
    model->applyPipeline(applied);
    model->applyPipeline(applied);
    EXPECT_EQ(pipeline.count(), 1);
    EXPECT_EQ(runThePosted(), 0u);

    model->setMonthlyCeiling(QStringLiteral("5"));
    EXPECT_EQ(runThePosted(), 0u);
    model->setProcessAutomatically(true);
    model->setTranscriptionLanguage(QStringLiteral(" de "));
    model->setTranscribeAutomatically(true);
    model->setPrompterOffered(true);
    model->setPrompterRepeatsTheLast(false);
    EXPECT_EQ(model->transcriptionLanguage(), QStringLiteral(" de "));
    EXPECT_EQ(runThePosted(), 5u);
    ASSERT_EQ(pipelineStored.size(), 1u);
    EXPECT_EQ(pipelineStored[0].currency, "EUR");
    EXPECT_EQ(pipelineStored[0].monthlyCeilingMicros, 5'000'000);
    EXPECT_TRUE(pipelineStored[0].automatic);
    ASSERT_EQ(transcriptionStored.size(), 2u);
    EXPECT_EQ(transcriptionStored[1].language, "de");
    EXPECT_TRUE(transcriptionStored[1].automatic);
    ASSERT_EQ(realtimeStored.size(), 2u);
    EXPECT_FALSE(realtimeStored[1].repeatTheLast);
    EXPECT_TRUE(realtimeStored[1].offered);
    EXPECT_EQ(transcription.count(), 2);
    EXPECT_EQ(realtime.count(), 2);

    QSignalSpy spend(model.get(), &SettingsViewModel::spendChanged);
    model->applySpend(QStringLiteral("This month: 1.20, over 3 requests."), false);
    model->applySpend(QStringLiteral("This month: 1.20, over 3 requests."), false);
    model->applySpend(QStringLiteral("This month: 1.20, over 3 requests."), true);
    EXPECT_EQ(spend.count(), 2);
    EXPECT_TRUE(model->processingPaused());
}

// Start-up and links.

TEST_F(SettingsFacets, StartUpFlagsAreStoredOnAChangeAndTheMenuAnswerNeverGoesBack) {
    EXPECT_TRUE(model->closeToTray());
    EXPECT_FALSE(model->autostart());
    EXPECT_FALSE(model->startMinimised());
    EXPECT_FALSE(model->callLinkDialsAtOnce());
    EXPECT_FALSE(model->menuEntryUnanswered());
    QSignalSpy changed(model.get(), &SettingsViewModel::startupChanged);
    model->thisRunsFromAnImage(true);
    model->thisRunsFromAnImage(true);
    EXPECT_TRUE(model->menuEntryUnanswered());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(runThePosted(), 0u);

    model->setMenuEntry(false);
    model->setMenuEntry(false);
    EXPECT_FALSE(model->menuEntryUnanswered());
    EXPECT_FALSE(model->menuEntryWanted());
    // Start minimised is kept also while autostart is off; the page greys it out.
    model->setStartMinimised(true);
    model->setCallLinkDialsAtOnce(true);
    model->setCloseToTray(false);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(runThePosted(), 4u);
    ASSERT_EQ(startupStored.size(), 4u);
    EXPECT_EQ(startupStored[0].menuEntry, core::MenuEntry::notWanted);
    EXPECT_TRUE(startupStored[3].startMinimised);
    EXPECT_FALSE(startupStored[3].autostart);
    EXPECT_TRUE(startupStored[3].callLinkDialsAtOnce);
    EXPECT_FALSE(startupStored[3].closeToTray);

    core::StartupSettings applied = model->startup();
    model->applyStartup(applied);
    EXPECT_EQ(changed.count(), 5);
    applied.menuEntry = core::MenuEntry::wanted;
    model->applyStartup(applied);
    EXPECT_EQ(changed.count(), 6);
    EXPECT_TRUE(model->menuEntryWanted());
    EXPECT_EQ(runThePosted(), 0u);
}

// A desktop whose answers the test sets; it notes the thread each claim runs on.
class ScriptedLinks : public ILinkHandler {
public:
    LinkState state() const override { return shown; }
    bool claim() override {
        claimedOn = std::this_thread::get_id();
        shown = {true, true, ""};
        return true;
    }

    LinkState shown;
    std::thread::id claimedOn;
};

TEST_F(SettingsFacets, LinksAreReadWhenAskedAndClaimedOffTheGuiThread) {
    QSignalSpy changed(model.get(), &SettingsViewModel::linksChanged);
    model->claimLinks();
    model->refreshLinks();
    EXPECT_EQ(changed.count(), 0);

    ScriptedLinks desktop;
    desktop.shown = {true, false, "<b>x</b>.desktop"};
    model->answersLinksThrough(&desktop);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(model->linksPossible());
    EXPECT_FALSE(model->linksOurs());
    EXPECT_EQ(model->linksHeldBy(), QStringLiteral("<b>x</b>.desktop"));

    model->claimLinks();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->linksOurs(); }, 10000));
    EXPECT_NE(desktop.claimedOn, std::this_thread::get_id());
    EXPECT_EQ(model->linksHeldBy(), QString());
    EXPECT_EQ(changed.count(), 2);

    model->answersLinksThrough(nullptr);
    model->refreshLinks();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(model->linksPossible());
    EXPECT_FALSE(model->linksOurs());
}

// Shortcuts.

QVariantMap rowOf(const SettingsViewModel& model, Action action) {
    for (const QVariant& row : model.hotkeys()) {
        if (row.toMap().value(QStringLiteral("action")).value<Action>() == action) {
            return row.toMap();
        }
    }
    return {};
}

TEST_F(SettingsFacets, AKeyPressBecomesAChordOnlyWithAKeyBesideTheModifiers) {
    EXPECT_EQ(model->sequenceFor(Qt::Key_Control, Qt::ControlModifier), QString());
    EXPECT_EQ(model->sequenceFor(Qt::Key_unknown, Qt::ControlModifier), QString());
    const QString chord = model->sequenceFor(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(chord, QStringLiteral("Ctrl+Alt+A"));
    EXPECT_EQ(model->checkSequence(chord), KeyProblem::None);
    const std::vector<std::pair<QString, KeyProblem>> checks{{"", KeyProblem::None},
                                                             {"Shift+A", KeyProblem::NoModifier},
                                                             {"A", KeyProblem::NoModifier},
                                                             {"Ctrl+A, Ctrl+B", KeyProblem::Unreadable},
                                                             {"Ctrl+Nothing", KeyProblem::Unreadable},
                                                             {"Meta+F5", KeyProblem::None}};
    for (const auto& [text, problem] : checks) {
        EXPECT_EQ(model->checkSequence(text), problem) << text.toStdString();
    }
    EXPECT_EQ(model->shownSequence(QString()), QString());
    EXPECT_FALSE(model->shownSequence(QStringLiteral("Ctrl+Alt+A")).isEmpty());
}

TEST_F(SettingsFacets, BindingAnEmptyChordClearsItsEverywhereFlagAndClashesMarkBothSides) {
    QSignalSpy changed(model.get(), &SettingsViewModel::hotkeysChanged);
    EXPECT_TRUE(rowOf(*model, Action::ShowWindow).value(QStringLiteral("global")).toBool());
    model->bindHotkey(Action::ShowWindow, QString());
    EXPECT_EQ(rowOf(*model, Action::ShowWindow).value(QStringLiteral("sequence")).toString(), QString());
    EXPECT_FALSE(rowOf(*model, Action::ShowWindow).value(QStringLiteral("global")).toBool());
    model->bindHotkey(Action::ShowWindow, QStringLiteral("not a chord, at all"));
    EXPECT_EQ(changed.count(), 1);

    model->bindHotkey(Action::Answer, QStringLiteral("Ctrl+Alt+J"));
    model->bindHotkey(Action::Mute, QStringLiteral("Ctrl+Alt+J"));
    EXPECT_EQ(rowOf(*model, Action::Mute).value(QStringLiteral("sequence")).toString(), QStringLiteral("Ctrl+Alt+J"));
    EXPECT_TRUE(rowOf(*model, Action::Mute).value(QStringLiteral("clashing")).toBool());
    EXPECT_TRUE(rowOf(*model, Action::Answer).value(QStringLiteral("clashing")).toBool());
    EXPECT_FALSE(rowOf(*model, Action::HangUp).value(QStringLiteral("clashing")).toBool());
    model->bindHotkey(Action::Answer, QString());
    EXPECT_FALSE(rowOf(*model, Action::Mute).value(QStringLiteral("clashing")).toBool());
    model->setHotkeyGlobal(Action::Mute, true);
    model->setHotkeyGlobal(Action::Mute, true);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(runThePosted(), 5u);
    ASSERT_EQ(hotkeysStored.size(), 5u);
    EXPECT_EQ(hotkeysStored.back().hotkeys, model->hotkeyList());

    model->resetHotkeys();
    model->resetHotkeys();
    EXPECT_EQ(changed.count(), 6);
    EXPECT_EQ(model->hotkeyList(), defaultHotkeys());
    EXPECT_EQ(runThePosted(), 1u);
}

TEST_F(SettingsFacets, AnAppliedGroupIsPlannedIntoFiveAndNeverStored) {
    QSignalSpy changed(model.get(), &SettingsViewModel::hotkeysChanged);
    model->applyHotkeys({});
    EXPECT_EQ(changed.count(), 0);
    model->applyHotkeys({{{core::HotkeyAction::mute, "Ctrl+Shift+M", true}}});
    EXPECT_EQ(changed.count(), 1);
    std::vector<core::Hotkey> expected = defaultHotkeys();
    expected[3] = {core::HotkeyAction::mute, "Ctrl+Shift+M", true};
    EXPECT_EQ(model->hotkeyList(), expected);
    EXPECT_EQ(runThePosted(), 0u);
}

TEST_F(SettingsFacets, GrabReportsShowPerRowAndAnUnknownOutcomeIsSkipped) {
    QSignalSpy changed(model.get(), &SettingsViewModel::hotkeysChanged);
    EXPECT_EQ(rowOf(*model, Action::ShowWindow).value(QStringLiteral("grab")).value<Grab>(), Grab::Working);
    const std::vector<GrabOutcome> first{{core::HotkeyAction::showWindow, ui::Grab::taken},
                                         {core::HotkeyAction::answer, ui::Grab::working},
                                         {core::HotkeyAction::mute, static_cast<ui::Grab>(7)},
                                         {core::HotkeyAction::showWindow, ui::Grab::working}};
    model->applyHotkeyGrabs(first, true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(model->globalSupported());
    EXPECT_EQ(rowOf(*model, Action::ShowWindow).value(QStringLiteral("grab")).value<Grab>(), Grab::Taken);
    EXPECT_EQ(rowOf(*model, Action::Mute).value(QStringLiteral("grab")).value<Grab>(), Grab::Working);
    const std::vector<GrabOutcome> reordered{{core::HotkeyAction::answer, ui::Grab::working},
                                             {core::HotkeyAction::showWindow, ui::Grab::taken}};
    model->applyHotkeyGrabs(reordered, true);
    EXPECT_EQ(changed.count(), 1);
    model->applyHotkeyGrabs(reordered, false);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(runThePosted(), 0u);
}

TEST_F(SettingsFacets, WaitingForAKeyIsAnnouncedBeforeTheShortcutsAreTakenAgain) {
    std::vector<std::string> heard;
    QObject::connect(model.get(), &SettingsViewModel::capturingKeysChanged, [&] { heard.push_back("capturing"); });
    QObject::connect(model.get(), &SettingsViewModel::hotkeysChanged, [&] { heard.push_back("hotkeys"); });
    model->setCapturingKeys(true);
    model->setCapturingKeys(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"capturing", "hotkeys"}));
    EXPECT_TRUE(model->capturingKeys());
    EXPECT_EQ(runThePosted(), 0u);

    QSignalSpy activated(model.get(), &SettingsViewModel::hotkeyActivated);
    model->announceHotkey(Action::HoldResume);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].value<Action>(), Action::HoldResume);
}

}  // namespace
}  // namespace tovalin::ui
