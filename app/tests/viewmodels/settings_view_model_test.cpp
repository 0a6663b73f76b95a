// The settings view model's frame and appearance over recording hooks, and the texts of the
// plug-in groups the shell edits. The end-to-end path through the real controller and telephone is
// in the shell's settings test.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <limits>

#include "viewmodels/settings_view_model.h"
#include "viewmodels/shell_settings_groups.h"

namespace tovalin::ui {
namespace {

using plugins::capture::ApplicationPolicy;
using plugins::capture::OnFinding;
using Schedule = SettingsViewModel::Schedule;

constexpr std::int64_t kMost64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast64 = std::numeric_limits<std::int64_t>::min();

TEST(ShellSettingsGroups, UnreadableTextsGiveTheDefaults) {
    for (const std::string text : {"", "[1,2]", "not json", "5", "\"text\"", "{\"automatic\":"}) {
        EXPECT_EQ(pipelineFrom(text), PipelineSettings{}) << text;
        EXPECT_EQ(realtimeFrom(text), RealtimeSettings{}) << text;
        EXPECT_EQ(transcriptionFrom(text), TranscriptionSettings{}) << text;
        EXPECT_EQ(captureFrom(text), CaptureSettings{}) << text;
    }
}

// Every number is held to its field's range as a double before it is converted: 1e300 in a 64-bit
// field is not undefined behaviour but the largest value, and nothing wraps.
TEST(ShellSettingsGroups, NumbersAreHeldToTheirRangeBeforeTheyAreConverted) {
    struct Row {
        std::string text;
        std::int64_t micros;
        std::int32_t columnPixels;
        std::uint32_t preRoll;
    };
    const std::vector<Row> rows = {
        {R"({"n":12.9,"c":20,"p":12.7})", 12, 20, 12},
        {R"({"n":-12.9,"c":40.9,"p":0})", -12, 40, 0},
        {R"({"n":1e300,"c":1e300,"p":1e300})", kMost64, 40, 300},
        {R"({"n":-1e300,"c":-1e300,"p":-1e300})", kLeast64, 13, 300},
        {R"({"n":18446744073709551615,"c":4294967296,"p":4294967296})", kMost64, 40, 300},
        {R"({"n":9223372036854775807,"c":5,"p":900})", kMost64, 13, 300},
        {R"({"n":-9223372036854775808,"c":13,"p":-1})", kLeast64, 13, 300},
        {R"({"n":"12","c":"20","p":"12"})", 0, 13, 15},
        {R"({"n":null,"c":[20],"p":{"s":1}})", 0, 13, 15},
        {R"({"n":true,"c":false,"p":true})", 0, 13, 15},
        {R"({"n":0.5,"c":300,"p":300})", 0, 40, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // One row's numbers under each group's own keys.
        auto under = [&](const std::string& n, const std::string& c, const std::string& p) {
            std::string text = row.text;
            text.replace(text.find("\"n\""), 3, "\"" + n + "\"");
            text.replace(text.find("\"c\""), 3, "\"" + c + "\"");
            text.replace(text.find("\"p\""), 3, "\"" + p + "\"");
            return text;
        };
        EXPECT_EQ(pipelineFrom(under("monthlyCeilingMicros", "x", "y")).monthlyCeilingMicros, row.micros);
        EXPECT_EQ(pipelineFrom(under("monthlyCeilingTokens", "x", "y")).monthlyCeilingTokens, row.micros);
        const RealtimeSettings realtime = realtimeFrom(under("monthlyModelMicros", "columnTextPixels", "y"));
        EXPECT_EQ(realtime.monthlyModelMicros, row.micros);
        EXPECT_EQ(realtime.columnTextPixels, row.columnPixels);
        EXPECT_EQ(captureFrom(under("x", "y", "preRollSeconds")).preRollSeconds, row.preRoll);
    }
    EXPECT_EQ(realtimeFrom(R"({"repeatTextPixels":60})").repeatTextPixels, 50);
    EXPECT_EQ(realtimeFrom(R"({"repeatTextPixels":1})").repeatTextPixels, 15);
}

TEST(ShellSettingsGroups, CaptureReadsItsAnswersAndTheOlderKeys) {
    struct Row {
        std::string text;
        OnFinding onFinding;
        std::vector<ApplicationPolicy> perApplication;
    };
    const std::vector<Row> rows = {
        {R"({"automatic":true})", OnFinding::record, {}},
        {R"({"automatic":false})", OnFinding::never, {}},
        {R"({"onFinding":"sometimes","automatic":false})", OnFinding::never, {}},
        {R"({"onFinding":"sometimes"})", OnFinding::ask, {}},
        {R"({"onFinding":"never","automatic":true})", OnFinding::never, {}},
        {R"({"excluded":["zoom","skype"]})", OnFinding::ask, {{"zoom", OnFinding::never}, {"skype", OnFinding::never}}},
        {R"({"excluded":["zoom"],"perApplication":[]})", OnFinding::ask, {}},
        {R"({"excluded":["zoom"],"perApplication":{}})", OnFinding::ask, {}},
        {R"({"perApplication":[{"process":"","answer":"never"},{"process":"a","answer":"always"},)"
         R"({"process":"b","answer":"record"},5,{"process":"c"},{"process":"d","answer":"ask"}]})",
         OnFinding::ask,
         {{"b", OnFinding::record}, {"d", OnFinding::ask}}},
    };
    for (const Row& row : rows) {
        const CaptureSettings settings = captureFrom(row.text);
        EXPECT_EQ(settings.onFinding, row.onFinding) << row.text;
        EXPECT_EQ(settings.perApplication, row.perApplication) << row.text;
    }
}

TEST(ShellSettingsGroups, CaptureDrawingsKeepToWhatFitsWhereTheyAreDrawn) {
    EXPECT_EQ(captureFrom(R"({"stripDrawing":"halo"})").stripDrawing, core::Visualisation::levels);
    EXPECT_EQ(captureFrom(R"({"stripDrawing":"uprights"})").stripDrawing, core::Visualisation::levels);
    EXPECT_EQ(captureFrom(R"({"stripDrawing":"aurora"})").stripDrawing, core::Visualisation::aurora);
    EXPECT_EQ(captureFrom(R"({"pageDrawing":"halo"})").pageDrawing, core::Visualisation::halo);
    EXPECT_EQ(captureFrom(R"({"pageDrawing":"fireworks"})").pageDrawing, core::Visualisation::wave);
}

TEST(ShellSettingsGroups, WritersMakeCompactTextsInKeyOrderThatReadBack) {
    EXPECT_EQ(asText(PipelineSettings{}),
              R"({"automatic":false,"currency":"","monthlyCeilingMicros":0,"monthlyCeilingTokens":0})");
    EXPECT_EQ(asText(TranscriptionSettings{true, "de"}), R"({"automatic":true,"language":"de"})");
    EXPECT_EQ(asText(RealtimeSettings{}),
              R"({"columnTextPixels":13,"currency":"","modelId":"","monthlyModelMicros":0,)"
              R"("monthlyRecogniserMicros":0,"offered":false,"recogniserId":"","repeatTextPixels":20,)"
              R"("repeatTheLast":true})");
    CaptureSettings capture;
    capture.enabled = true;
    capture.onFinding = OnFinding::record;
    capture.perApplication = {{"zoom", OnFinding::never}, {"Zoë", OnFinding::ask}};
    capture.preRollSeconds = 30;
    capture.outputDevice = "Speakers";
    capture.pageDrawing = core::Visualisation::spectrum;
    capture.stripDrawing = core::Visualisation::histogram;
    EXPECT_EQ(asText(capture),
              R"({"enabled":true,"inputDevice":"","onFinding":"record","outputDevice":"Speakers",)"
              R"("pageDrawing":"spectrum","perApplication":[{"answer":"never","process":"zoom"},)"
              R"({"answer":"ask","process":"Zoë"}],"preRollSeconds":30,"remind":true,"stripDrawing":"histogram"})");
    EXPECT_EQ(captureFrom(asText(capture)), capture);

    PipelineSettings pipeline{true, kMost64, 5000, "EUR"};
    EXPECT_EQ(pipelineFrom(asText(pipeline)), pipeline);
    RealtimeSettings realtime{1, 2, "USD", "r", "m", true, 40, false, 15};
    EXPECT_EQ(realtimeFrom(asText(realtime)), realtime);
    // An answer outside the table is written as ask; malformed UTF-8 does not stop the writer.
    capture.onFinding = static_cast<OnFinding>(9);
    capture.inputDevice = "\xff\xfe";
    EXPECT_NE(asText(capture).find(R"("onFinding":"ask")"), std::string::npos);
}

TEST(ShellSettingsGroups, ControllerSettingsCarryTheCaptureGroupAndTheProcess) {
    CaptureSettings capture = captureFrom(R"({"enabled":true,"perApplication":[{"process":"a","answer":"never"}]})");
    const auto controller = asControllerSettings(capture, 4242);
    EXPECT_TRUE(controller.enabled);
    EXPECT_EQ(controller.perApplication, capture.perApplication);
    EXPECT_EQ(controller.preRollSeconds, 15u);
    EXPECT_EQ(controller.ownProcess, 4242u);
}

TEST(ShellSettingsGroups, EachGroupIsKeptByItsOwner) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"appearance", "application"}, {"startup", "application"}, {"region", "application"},
        {"buttons", "blf"},            {"recording", "recording"}, {"diagnostics", "diagnostics"},
        {"webhooks", "integration"},   {"api", "integration"},     {"transcription", "transcription"},
        {"pipeline", "processing"},    {"realtime", "realtime"},   {"capture", "capture"},
    };
    for (const auto& [group, owner] : rows) {
        EXPECT_EQ(ownerOfGroup(group), owner) << group;
    }
}

// A view model whose posts are kept, not run, so that a test sees what left and when.
class SettingsViewModelTest : public ::testing::Test {
protected:
    void make(std::function<void()> withdraw = [] {}) {
        model = std::make_unique<SettingsViewModel>(
            [this](std::function<void()> task) { posted.push_back(std::move(task)); }, std::move(withdraw), nullptr,
            nullptr, SettingsViewModel::AudioProbe{}, nullptr,
            [this](core::AppearanceSettings settings) { stored.push_back(settings); }, nullptr, nullptr);
    }
    void runThePosted() {
        for (auto& task : posted) {
            task();
        }
        posted.clear();
    }

    std::vector<std::function<void()>> posted;
    std::vector<core::AppearanceSettings> stored;
    std::unique_ptr<SettingsViewModel> model;
};

core::SettingChange change(core::SettingArea area, core::ApplySchedule schedule, std::string subject = {}) {
    return core::SettingChange{area, schedule, std::move(subject), {}};
}

TEST_F(SettingsViewModelTest, PendingScheduleIsTheLatestMomentAmongTheChanges) {
    using core::ApplySchedule;
    using core::SettingArea;
    make();
    struct Row {
        std::vector<core::SettingChange> changes;
        Schedule schedule;
    };
    const std::vector<Row> rows = {
        {{}, Schedule::Now},
        {{change(SettingArea::codecs, ApplySchedule::now)}, Schedule::Now},
        {{change(SettingArea::account, ApplySchedule::whenCallsEnd, "a1"), change(SettingArea::codecs, ApplySchedule::nextCall)},
         Schedule::WhenCallsEnd},
        {{change(SettingArea::codecs, ApplySchedule::nextCall), change(SettingArea::account, ApplySchedule::whenCallsEnd, "a1")},
         Schedule::WhenCallsEnd},
        {{change(SettingArea::codecs, ApplySchedule::nextCall), change(SettingArea::volumes, ApplySchedule::now)},
         Schedule::NextCall},
        {{change(SettingArea::owned, ApplySchedule::nextStart, "appearance"),
          change(SettingArea::account, ApplySchedule::whenCallsEnd, "a1")},
         Schedule::NextStart},
        {{change(SettingArea::account, ApplySchedule::whenCallsEnd, "a1"),
          change(SettingArea::owned, ApplySchedule::nextStart, "appearance")},
         Schedule::NextStart},
    };
    for (const Row& row : rows) {
        model->apply(row.changes);
        EXPECT_EQ(model->pendingSchedule(), row.schedule) << row.changes.size();
        EXPECT_EQ(model->pendingCount(), static_cast<int>(row.changes.size()));
    }
}

TEST_F(SettingsViewModelTest, AnEqualListIsNoChangeAndAnotherOrderIs) {
    make();
    QSignalSpy pending(model.get(), &SettingsViewModel::pendingChanged);
    const auto first = change(core::SettingArea::account, core::ApplySchedule::whenCallsEnd, "a1");
    const auto second = change(core::SettingArea::account, core::ApplySchedule::whenCallsEnd, "a2");
    model->apply({first, second});
    model->apply({first, second});
    EXPECT_EQ(pending.count(), 1);
    model->apply({second, first});
    EXPECT_EQ(pending.count(), 2);
    auto waiting = second;
    waiting.calls = {"call-1"};
    model->apply({waiting, first});
    EXPECT_EQ(pending.count(), 3);
}

TEST_F(SettingsViewModelTest, WithdrawingPostsOnlyWhenSomethingWaitsAndLeavesTheListToTheAnswer) {
    int withdrawn = 0;
    make([&withdrawn] { ++withdrawn; });
    model->withdrawPending();
    EXPECT_TRUE(posted.empty());
    model->apply({change(core::SettingArea::account, core::ApplySchedule::whenCallsEnd, "a1")});
    QSignalSpy pending(model.get(), &SettingsViewModel::pendingChanged);
    model->withdrawPending();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(model->pendingCount(), 1);
    runThePosted();
    EXPECT_EQ(withdrawn, 1);
    EXPECT_EQ(pending.count(), 0);
}

TEST_F(SettingsViewModelTest, FirstRunSignalsOnlyAChange) {
    make();
    QSignalSpy firstRun(model.get(), &SettingsViewModel::firstRunChanged);
    model->setFirstRun(false);
    EXPECT_EQ(firstRun.count(), 0);
    model->setFirstRun(true);
    model->setFirstRun(true);
    EXPECT_EQ(firstRun.count(), 1);
    EXPECT_TRUE(model->firstRun());
}

TEST_F(SettingsViewModelTest, ChoicesAreNormalisedShownAtOnceAndStoredOnce) {
    make();
    QSignalSpy appearance(model.get(), &SettingsViewModel::appearanceChanged);
    model->chooseEndedCallSeconds(-4);
    EXPECT_EQ(model->endedCallSeconds(), 0);
    model->chooseEndedCallSeconds(25);
    EXPECT_EQ(model->endedCallSeconds(), 10);
    model->chooseEndedCallSeconds(10);
    model->chooseLayout(static_cast<SettingsViewModel::Layout>(9));
    EXPECT_EQ(model->layout(), SettingsViewModel::Layout::Windows);
    model->chooseSketch(static_cast<SettingsViewModel::Sketch>(12));
    EXPECT_EQ(model->sketch(), SettingsViewModel::Sketch::Nothing);
    model->chooseTheme(static_cast<SettingsViewModel::Theme>(7));
    EXPECT_EQ(model->theme(), SettingsViewModel::Theme::Default);
    model->chooseGlyphs(SettingsViewModel::Glyphs::Outline);
    EXPECT_EQ(model->glyphSet(), "qrc:/glyphs/regular");
    // Equal choices (seconds 10 again, theme default again) neither signal nor store.
    EXPECT_EQ(appearance.count(), 5);
    ASSERT_EQ(posted.size(), 5u);
    runThePosted();
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored.back(), model->appearance());
    EXPECT_EQ(stored.front().endedCallSeconds, 0);
}

TEST_F(SettingsViewModelTest, DarknessFollowsTheThemeAndTheDesktopWhenItIsDefault) {
    make();
    QSignalSpy dark(model.get(), &SettingsViewModel::darkWantedChanged);
    EXPECT_FALSE(model->darkWanted());
    ColorScheme desktop = ColorScheme::Unknown;
    model->followTheDesktop([&desktop] { return desktop; });
    EXPECT_FALSE(model->darkWanted());
    EXPECT_EQ(dark.count(), 0);
    desktop = ColorScheme::Dark;
    model->theDesktopChangedItsMind();
    EXPECT_TRUE(model->darkWanted());
    model->theDesktopChangedItsMind();
    EXPECT_EQ(dark.count(), 1);
    // Choosing dark on a dark desktop changes the theme, not the darkness.
    model->chooseTheme(SettingsViewModel::Theme::Dark);
    EXPECT_EQ(dark.count(), 1);
    model->chooseTheme(SettingsViewModel::Theme::Light);
    EXPECT_FALSE(model->darkWanted());
    EXPECT_EQ(dark.count(), 2);
}

TEST_F(SettingsViewModelTest, AnAppliedGroupIsShownAndNeverStored) {
    make();
    QSignalSpy appearance(model.get(), &SettingsViewModel::appearanceChanged);
    model->applyAppearance(core::AppearanceSettings{});
    EXPECT_EQ(appearance.count(), 0);
    core::AppearanceSettings applied;
    applied.barScreen = "HDMI-1";
    model->applyAppearance(applied);
    EXPECT_EQ(appearance.count(), 1);
    EXPECT_EQ(model->barScreen(), "HDMI-1");
    EXPECT_TRUE(posted.empty());
}

TEST_F(SettingsViewModelTest, ALayoutOtherThanTheRunningOneWaitsForARestart) {
    make();
    model->setRunningLayout(core::Layout::bar);
    QSignalSpy restart(model.get(), &SettingsViewModel::layoutRestartWanted);
    model->chooseLayout(SettingsViewModel::Layout::Compact);
    EXPECT_TRUE(model->layoutAwaitsARestart());
    model->applyTheLayout();
    EXPECT_EQ(restart.count(), 1);
    model->chooseLayout(SettingsViewModel::Layout::Bar);
    EXPECT_FALSE(model->layoutAwaitsARestart());
    model->applyTheLayout();
    EXPECT_EQ(restart.count(), 1);
}

TEST_F(SettingsViewModelTest, LanguagesBeginWithEnglish) {
    make();
    ASSERT_EQ(model->languages().size(), 1);
    model->setLanguages({"de", "fr"});
    const QVariantList languages = model->languages();
    ASSERT_EQ(languages.size(), 3);
    EXPECT_EQ(languages.at(0).toMap().value("code").toString(), "en");
    EXPECT_EQ(languages.at(1).toMap().value("name").toString(), "Deutsch");
}

TEST_F(SettingsViewModelTest, WithoutAPostFunctionAChoiceIsShownAndNothingLeaves) {
    stored.clear();
    SettingsViewModel lonely(nullptr, nullptr, nullptr, nullptr, {}, nullptr,
                             [this](core::AppearanceSettings settings) { stored.push_back(settings); }, nullptr,
                             nullptr);
    lonely.chooseTheme(SettingsViewModel::Theme::Dark);
    EXPECT_TRUE(lonely.darkWanted());
    EXPECT_TRUE(stored.empty());
}

}  // namespace
}  // namespace tovalin::ui
