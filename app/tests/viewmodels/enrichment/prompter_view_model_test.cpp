// The live prompter fed as the wiring feeds it: readiness, the chosen prompt, the start and stop
// handed to another thread with copies of their hooks, the lines and answers told to the views one
// row at a time, spending and trouble, and a late answer of an earlier start dropped.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <tuple>

#include "viewmodels/prompter_view_model.h"

namespace tovalin::ui {
namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

core::PromptTemplate prompt(std::string id, std::string name, core::ArtifactKind kind = core::ArtifactKind::realtime,
                            bool enabled = true) {
    core::PromptTemplate made;
    made.id = std::move(id);
    made.name = std::move(name);
    made.kind = kind;
    made.enabled = enabled;
    made.body = "Suggest what to say next.";
    made.realtimeMode = core::RealtimeMode::prompt;
    return made;
}

// What left through the hooks, in order.
struct Handed {
    std::vector<std::function<void()>> dispatched;
    std::vector<std::pair<QString, std::uint64_t>> started;
    int stopped = 0;
    int askedNow = 0;
    int forgotten = 0;
    std::vector<std::pair<QString, QString>> saved;
};

class Prompter : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("TZ", "UTC", 1);
        setenv("LANG", "en_GB.UTF-8", 1);
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    // The hooks record what reaches them; dispatch keeps the work until `runDispatched`.
    void wire() {
        view.setDispatch([this](PrompterViewModel::Work work) { handed.dispatched.push_back(std::move(work)); });
        view.setActions([this](const QString& id, std::uint64_t session) { handed.started.emplace_back(id, session); },
                        [this] { ++handed.stopped; }, [this] { ++handed.askedNow; }, [this] { ++handed.forgotten; },
                        [this](const QString& where, const QString& text) { handed.saved.emplace_back(where, text); });
    }

    void runDispatched() {
        auto work = std::move(handed.dispatched);
        handed.dispatched.clear();
        for (auto& each : work)
            each();
    }

    // Ready to start during a call, with two live prompts.
    void ready() {
        view.setTemplates({prompt("p1", "Sales"), prompt("p2", "Interview")});
        view.setReady(true, true, true);
    }

    // Started and listening; answers the session number.
    std::uint64_t listening() {
        ready();
        wire();
        view.start();
        runDispatched();
        view.setRunning(true, view.session());
        return view.session();
    }

    QVariantMap row(int index) const { return view.saidRows().at(index).toMap(); }
    QStringList texts() const {
        QStringList found;
        for (const QVariant& each : view.saidRows())
            found.append(each.toMap().value(QStringLiteral("text")).toString());
        return found;
    }

    PrompterViewModel view;
    Handed handed;
};

// Readiness.

TEST_F(Prompter, ReadinessFollowsTheFlagsTheKeptPromptsAndAnOpenRehearsal) {
    const QString off = QStringLiteral("Prompting is switched off. Settings → Prompter.");
    const QString deaf = QStringLiteral("No recogniser here can listen while somebody is talking. Settings → Transcription.");
    const QString nothing = QStringLiteral("There is nothing to run. Settings → Prompter, and add an assistant.");
    struct Case {
        bool offered, up, canListen, prompts, rehearsalOpen;
        bool configured, available;
        QString unavailable;
    };
    const std::vector<Case> cases = {
        {false, true, true, true, false, false, false, off},
        {false, false, false, false, false, false, false, off},
        {true, true, false, true, false, false, false, deaf},
        {true, true, true, false, false, false, false, nothing},
        {true, true, true, true, false, true, true, QString()},
        // Nothing is said of a missing conversation; a loaded rehearsal stands in for one.
        {true, false, true, true, false, true, false, QString()},
        {true, false, true, true, true, true, true, QString()},
        {true, false, false, true, true, false, false, deaf},
    };
    for (const Case& c : cases) {
        PrompterViewModel fresh;
        fresh.setTemplates(c.prompts ? std::vector{prompt("p1", "Sales")} : std::vector<core::PromptTemplate>{});
        fresh.setReady(c.offered, c.up, c.canListen);
        if (c.rehearsalOpen)
            fresh.rehearsalChosen(QStringLiteral("Ada"), QStringLiteral("two-sides"), 1000, {}, {}, false, 0);
        const std::string label = ::testing::PrintToString(std::vector<bool>{c.offered, c.up, c.canListen, c.prompts,
                                                                               c.rehearsalOpen});
        EXPECT_EQ(fresh.configured(), c.configured) << label;
        EXPECT_EQ(fresh.available(), c.available) << label;
        EXPECT_EQ(fresh.unavailable(), c.unavailable) << label;
        EXPECT_EQ(fresh.offered(), c.offered) << label;
    }
}

TEST_F(Prompter, SetReadySpeaksOnlyWhenAFlagChanged) {
    QSignalSpy ready(&view, &PrompterViewModel::readyChanged);
    view.setReady(false, false, false);
    EXPECT_EQ(ready.count(), 0);
    view.setReady(true, false, false);
    view.setReady(true, true, false);
    view.setReady(true, true, true);
    EXPECT_EQ(ready.count(), 3);
    view.setReady(true, true, true);
    EXPECT_EQ(ready.count(), 3);
}

TEST_F(Prompter, AnOpeningRehearsalMakesThePrompterAvailableOnlyOnceLoaded) {
    view.setTemplates({prompt("p1", "Sales")});
    view.setReady(true, false, true);
    view.rehearsalOpening(QStringLiteral("Ada"), QStringLiteral("two-sides"), 1000, {}, {}, false, 0);
    EXPECT_FALSE(view.available());
    view.rehearsalChosen(QStringLiteral("Ada"), QStringLiteral("two-sides"), 1000, {}, {}, false, 0);
    EXPECT_TRUE(view.available());
}

// Templates and the chosen one.

TEST_F(Prompter, OnlySwitchedOnLivePromptsAreKeptInOrderAndTheFirstIsChosen) {
    QSignalSpy templatesSpy(&view, &PrompterViewModel::templatesChanged);
    QSignalSpy chosenSpy(&view, &PrompterViewModel::chosenChanged);
    std::vector<QString> order;
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&view, &PrompterViewModel::templatesChanged, &watcher, [&] { order.push_back(QStringLiteral("templates")); });
    QObject::connect(&view, &PrompterViewModel::readyChanged, &watcher, [&] { order.push_back(QStringLiteral("ready")); });
    core::PromptTemplate subtitles = prompt("p3", "Words only");
    subtitles.realtimeMode = core::RealtimeMode::subtitles;
    view.setTemplates({prompt("s1", "Summary", core::ArtifactKind::summary), prompt("p2", "Off", core::ArtifactKind::realtime, false),
                       prompt("p1", "Sales"), subtitles});
    const QVariantList expected{
        QVariantMap{{"id", "p1"}, {"label", "Sales"}, {"mode", "prompt"}},
        QVariantMap{{"id", "p3"}, {"label", "Words only"}, {"mode", "subtitles"}},
    };
    EXPECT_EQ(view.templates(), expected);
    EXPECT_EQ(view.chosen(), QStringLiteral("p1"));
    EXPECT_EQ(chosenSpy.count(), 1);
    EXPECT_EQ(templatesSpy.count(), 1);
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("templates"), QStringLiteral("ready")}));

    // A chosen prompt that is still kept stays chosen.
    view.choose(QStringLiteral("p3"));
    view.setTemplates({prompt("p1", "Sales"), subtitles});
    EXPECT_EQ(view.chosen(), QStringLiteral("p3"));
    // One that went gives way to the first kept.
    view.setTemplates({prompt("p1", "Sales")});
    EXPECT_EQ(view.chosen(), QStringLiteral("p1"));
}

TEST_F(Prompter, WithNoLivePromptSwitchedOnNothingIsChosenAndTheViewAsksForAnAssistant) {
    view.setReady(true, true, true);
    view.setTemplates({prompt("p1", "Sales")});
    QSignalSpy chosenSpy(&view, &PrompterViewModel::chosenChanged);
    view.setTemplates({prompt("p1", "Sales", core::ArtifactKind::realtime, false)});
    EXPECT_EQ(view.chosen(), QString());
    EXPECT_EQ(chosenSpy.count(), 1);
    EXPECT_EQ(view.unavailable(), QStringLiteral("There is nothing to run. Settings → Prompter, and add an assistant."));
}

TEST_F(Prompter, TheChosenPromptSaysWhetherItIsAskedByHandAndWhetherItSuggests) {
    core::PromptTemplate manual = prompt("m", "By hand");
    manual.turnPolicy = core::TurnPolicy::manual;
    core::PromptTemplate silent = prompt("w", "Words");
    silent.body.clear();
    view.setTemplates({manual, silent});
    struct Case {
        QString chosen;
        bool asksByHand, suggesting;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("m"), true, true},
        {QStringLiteral("w"), false, false},
        // Not checked against the kept ones: unknown reads as not by hand, suggesting.
        {QStringLiteral("nowhere"), false, true},
    };
    for (const Case& c : cases) {
        view.choose(c.chosen);
        EXPECT_EQ(view.chosen(), c.chosen);
        EXPECT_EQ(view.asksByHand(), c.asksByHand) << c.chosen.toStdString();
        EXPECT_EQ(view.suggesting(), c.suggesting) << c.chosen.toStdString();
    }
    QSignalSpy chosenSpy(&view, &PrompterViewModel::chosenChanged);
    view.choose(QStringLiteral("nowhere"));
    EXPECT_EQ(chosenSpy.count(), 0);
    PrompterViewModel empty;
    EXPECT_TRUE(empty.suggesting());
    EXPECT_FALSE(empty.asksByHand());
}

// Starting, stopping and the answers.

TEST_F(Prompter, AStartIsHandedOnOnlyWhenEverythingItNeedsIsThere) {
    struct Case {
        const char* name;
        std::function<void(PrompterViewModel&)> spoil;
    };
    const std::vector<Case> cases = {
        {"not available", [](PrompterViewModel& v) { v.setReady(true, false, true); }},
        {"nothing chosen", [](PrompterViewModel& v) { v.choose(QString()); }},
        {"no dispatch", [](PrompterViewModel& v) { v.setDispatch({}); }},
        {"no start hook", [](PrompterViewModel& v) { v.setActions({}, [] {}, [] {}, [] {}, {}); }},
        {"already asked", [](PrompterViewModel& v) { v.start(); }},
        {"waiting", [](PrompterViewModel& v) { v.setWaiting(true, v.session()); }},
        {"running", [](PrompterViewModel& v) { v.setRunning(true, v.session()); }},
    };
    for (const Case& c : cases) {
        PrompterViewModel fresh;
        std::vector<std::function<void()>> dispatched;
        fresh.setTemplates({prompt("p1", "Sales")});
        fresh.setReady(true, true, true);
        fresh.setDispatch([&](PrompterViewModel::Work work) { dispatched.push_back(std::move(work)); });
        fresh.setActions([](const QString&, std::uint64_t) {}, [] {}, [] {}, [] {}, {});
        c.spoil(fresh);
        dispatched.clear();
        const bool begunBefore = fresh.begun();
        QSignalSpy running(&fresh, &PrompterViewModel::runningChanged);
        QSignalSpy started(&fresh, &PrompterViewModel::started);
        QSignalSpy trouble(&fresh, &PrompterViewModel::troubleChanged);
        fresh.start();
        EXPECT_TRUE(dispatched.empty()) << c.name;
        EXPECT_EQ(running.count() + started.count() + trouble.count(), 0) << c.name;
        EXPECT_EQ(fresh.begun(), begunBefore) << c.name;
    }
}

TEST_F(Prompter, AStartEmptiesTheTroubleAndHandsTheChosenPromptWithANewSessionNumber) {
    ready();
    wire();
    view.choose(QStringLiteral("p2"));
    view.heardTrouble(QStringLiteral("model-refused"), QStringLiteral("busy"), view.session());
    std::vector<QString> order;
    for (auto signal : {&PrompterViewModel::runningChanged, &PrompterViewModel::troubleChanged, &PrompterViewModel::started}) {
        QObject::connect(&view, signal, [&order, signal] {
            order.push_back(signal == &PrompterViewModel::runningChanged   ? QStringLiteral("running")
                            : signal == &PrompterViewModel::troubleChanged ? QStringLiteral("trouble")
                                                                          : QStringLiteral("started"));
        });
    }
    view.start();
    EXPECT_EQ(order, (std::vector<QString>{"running", "trouble", "started"}));
    EXPECT_TRUE(view.begun());
    EXPECT_FALSE(view.running());
    EXPECT_EQ(view.trouble(), QString());
    EXPECT_EQ(view.troubleSaid(), QString());
    // Nothing reaches the hook but through dispatch.
    EXPECT_TRUE(handed.started.empty());
    ASSERT_EQ(handed.dispatched.size(), 1u);
    runDispatched();
    ASSERT_EQ(handed.started.size(), 1u);
    EXPECT_EQ(handed.started[0].first, QStringLiteral("p2"));
    EXPECT_EQ(handed.started[0].second, view.session());
    const std::uint64_t first = view.session();
    view.stop();
    view.start();
    runDispatched();
    ASSERT_EQ(handed.started.size(), 2u);
    EXPECT_GT(handed.started[1].second, first);
}

TEST_F(Prompter, TheWorkHandedToDispatchCarriesCopiesOfTheHooksAndTexts) {
    ready();
    wire();
    view.start();
    view.askNow();
    // The wiring replaces every hook (and the chosen prompt) before the work runs elsewhere.
    int replaced = 0;
    view.setActions([&](const QString&, std::uint64_t) { ++replaced; }, [&] { ++replaced; }, [&] { ++replaced; },
                    [&] { ++replaced; }, [&](const QString&, const QString&) { ++replaced; });
    view.choose(QStringLiteral("p2"));
    runDispatched();
    EXPECT_EQ(replaced, 0);
    ASSERT_EQ(handed.started.size(), 1u);
    EXPECT_EQ(handed.started[0].first, QStringLiteral("p1"));
}

TEST_F(Prompter, TheStatesMoveAsTheStartStopAndSessionAnswer) {
    enum Step { Start, Stop, Waiting, NotWaiting, Running, NotRunning };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool running, waiting, begun;
        std::uint64_t runNumberGrowth;
    };
    const std::vector<Case> cases = {
        {"asked", {Start}, false, false, true, 0},
        {"asked then waiting", {Start, Waiting}, false, true, true, 0},
        {"waiting then running draws a run", {Start, Waiting, Running}, true, false, true, 1},
        {"not running while waiting changes nothing", {Start, Waiting, NotRunning}, false, true, true, 0},
        {"not waiting from waiting is idle", {Start, Waiting, NotWaiting}, false, false, false, 0},
        {"asked then refused", {Start, NotRunning}, false, false, false, 0},
        {"running then finished", {Start, Running, NotRunning}, false, false, false, 1},
        {"running then stopped", {Start, Running, Stop}, false, false, false, 1},
        {"waiting then stopped", {Start, Waiting, Stop}, false, false, false, 0},
        {"a second running changes nothing", {Start, Running, Running}, true, false, true, 1},
    };
    for (const Case& c : cases) {
        PrompterViewModel fresh;
        fresh.setTemplates({prompt("p1", "Sales")});
        fresh.setReady(true, true, true);
        fresh.setDispatch([](PrompterViewModel::Work work) { work(); });
        fresh.setActions([](const QString&, std::uint64_t) {}, [] {}, [] {}, [] {}, {});
        // The run number shows through a turn's "run" key.
        const auto runOf = [&fresh] {
            fresh.heardTurn(false, QStringLiteral("probe"), 0ms, 999999, fresh.session());
            const QVariantList rows = fresh.finishedRows();
            const std::uint64_t run = rows.back().toMap().value(QStringLiteral("run")).toULongLong();
            fresh.clear();
            return run;
        };
        const std::uint64_t before = runOf();
        for (Step step : c.steps) {
            switch (step) {
                case Start: fresh.start(); break;
                case Stop: fresh.stop(); break;
                case Waiting: fresh.setWaiting(true, fresh.session()); break;
                case NotWaiting: fresh.setWaiting(false, fresh.session()); break;
                case Running: fresh.setRunning(true, fresh.session()); break;
                case NotRunning: fresh.setRunning(false, fresh.session()); break;
            }
        }
        EXPECT_EQ(fresh.running(), c.running) << c.name;
        EXPECT_EQ(fresh.waiting(), c.waiting) << c.name;
        EXPECT_EQ(fresh.begun(), c.begun) << c.name;
        EXPECT_EQ(fresh.waitingLine().isEmpty(), !c.waiting) << c.name;
        EXPECT_EQ(runOf() - before, c.runNumberGrowth) << c.name;
    }
}

TEST_F(Prompter, AnswersThatChangeNothingSayNothing) {
    ready();
    wire();
    QSignalSpy running(&view, &PrompterViewModel::runningChanged);
    view.setRunning(false, view.session());
    view.setWaiting(false, view.session());
    EXPECT_EQ(running.count(), 0);
    view.start();
    view.setRunning(true, view.session());
    EXPECT_EQ(running.count(), 2);
    view.setRunning(true, view.session());
    EXPECT_EQ(running.count(), 2);
    EXPECT_EQ(view.waitingLine(), QString());
    view.setWaiting(true, view.session());
    EXPECT_EQ(view.waitingLine(), QStringLiteral("Waiting for the call to be answered."));
}

TEST_F(Prompter, StopAndAskNowGoThroughDispatchAndAskNowOnlyWhileRunning) {
    ready();
    wire();
    view.askNow();
    view.start();
    view.askNow();
    runDispatched();
    EXPECT_EQ(handed.askedNow, 0);
    view.setRunning(true, view.session());
    view.askNow();
    EXPECT_EQ(handed.askedNow, 0);
    runDispatched();
    EXPECT_EQ(handed.askedNow, 1);
    // The stop does not look at whether anything runs.
    view.stop();
    view.stop();
    runDispatched();
    EXPECT_EQ(handed.stopped, 2);
    // Without its hook the stop leaves the flags alone.
    view.start();
    view.setActions({}, {}, {}, {}, {});
    view.stop();
    EXPECT_TRUE(view.begun());
}

TEST_F(Prompter, ALateAnswerOfAnEarlierStartNeverIdlesNorFillsTheNextSession) {
    const std::uint64_t first = listening();
    view.heardTurn(false, QStringLiteral("first call"), 1000ms, 1, first);
    view.stop();
    view.start();
    const std::uint64_t second = view.session();
    ASSERT_NE(first, second);
    QSignalSpy running(&view, &PrompterViewModel::runningChanged);
    QSignalSpy said(&view, &PrompterViewModel::saidChanged);
    QSignalSpy answers(&view, &PrompterViewModel::answersChanged);
    QSignalSpy spent(&view, &PrompterViewModel::spentChanged);
    QSignalSpy trouble(&view, &PrompterViewModel::troubleChanged);
    // What the first session still had on its way arrives now.
    view.setRunning(false, first);
    view.setWaiting(false, first);
    view.heardPartial(true, QStringLiteral("late"), 2000ms, first);
    view.heardTurn(true, QStringLiteral("late"), 2000ms, 2, first);
    view.heardGap(500ms, first);
    view.heardAnswer(QStringLiteral("late"), 1, 2000ms, first);
    view.heardSpent(10, 20, false, first);
    view.heardTrouble(QStringLiteral("model-refused"), QString(), first);
    EXPECT_TRUE(view.begun());
    EXPECT_EQ(running.count() + said.count() + answers.count() + spent.count() + trouble.count(), 0);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("first call")});
    // A second press while the new one is being asked makes no second session.
    view.start();
    EXPECT_EQ(view.session(), second);
    view.setRunning(true, second);
    view.heardTurn(true, QStringLiteral("second call"), 3000ms, 1, second);
    EXPECT_TRUE(view.running());
    EXPECT_EQ(row(1).value(QStringLiteral("gap")).toInt(), 0);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("first call"), QStringLiteral("second call")}));
}

TEST_F(Prompter, AnswersQueuedFromTheDispatchThreadReachTheViewOnItsOwnThread) {
    ready();
    QThread worker;
    worker.start();
    QObject onWorker;
    onWorker.moveToThread(&worker);
    view.setDispatch([&onWorker](PrompterViewModel::Work work) {
        QMetaObject::invokeMethod(&onWorker, std::move(work), Qt::QueuedConnection);
    });
    std::atomic<bool> offTheGuiThread{false};
    view.setActions(
        [this, &offTheGuiThread](const QString& id, std::uint64_t session) {
            offTheGuiThread = QThread::currentThread() != view.thread();
            // The session's answers come back queued, as the wiring sends them.
            QMetaObject::invokeMethod(&view, [this, session] { view.setRunning(true, session); }, Qt::QueuedConnection);
            QMetaObject::invokeMethod(
                &view, [this, id, session] { view.heardTurn(false, id, 1500ms, 1, session); }, Qt::QueuedConnection);
        },
        [] {}, [] {}, [] {}, {});
    view.start();
    QTRY_VERIFY_WITH_TIMEOUT(view.running(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(view.finishedRows().size(), 1, 10000);
    EXPECT_TRUE(offTheGuiThread.load());
    EXPECT_EQ(row(0).value(QStringLiteral("text")).toString(), QStringLiteral("p1"));
    worker.quit();
    worker.wait();
}

// What was said.

TEST_F(Prompter, TheTimeTextIsWholeMinutesAndTwoDigitSeconds) {
    const std::vector<std::pair<std::int64_t, QString>> cases = {
        {0, "0:00"}, {999, "0:00"}, {1999, "0:01"}, {59999, "0:59"}, {61000, "1:01"},
        {75 * 60000 + 3000, "75:03"}, {3600000, "60:00"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(PrompterViewModel::timeText(milliseconds(ms)), text) << ms;
}

TEST_F(Prompter, AFinishedLineCarriesItsKeysAndAProvisionalOneItsFewer) {
    const std::uint64_t session = listening();
    view.heardGap(250ms, session);
    view.heardTurn(true, QStringLiteral("Hello"), 75min + 3s, 7, session);
    view.heardPartial(false, QStringLiteral("Hi th"), 75min + 4s, session);
    const QVariantMap finished{{"text", "Hello"},       {"at", "75:03"}, {"atMs", qlonglong(4503000)},
                               {"near", true},          {"provisional", false}, {"gap", 250},
                               {"began", qulonglong(1)}, {"where", qulonglong(7)}, {"run", qulonglong(1)}};
    const QVariantMap provisional{{"text", "Hi th"}, {"at", "75:04"}, {"atMs", qlonglong(4504000)}, {"near", false},
                                  {"provisional", true}, {"gap", 0}, {"began", qulonglong(2)}};
    EXPECT_EQ(row(0), finished);
    EXPECT_EQ(row(1), provisional);
    EXPECT_EQ(view.finishedRows(), QVariantList{finished});
}

TEST_F(Prompter, LinesSortByTimeThenByTheNumberDrawnWhenTheyBegan) {
    struct Heard {
        enum { Partial, Turn } what;
        bool near;
        const char* text;
        std::int64_t at;
        std::uint64_t where;
    };
    struct Case {
        const char* name;
        std::vector<Heard> heard;
        QStringList shown;
        QList<qulonglong> began;
    };
    const std::vector<Case> cases = {
        {"a turn takes its partial's number and place",
         {{Heard::Partial, false, "far…", 1000, 0}, {Heard::Partial, true, "near…", 1000, 0},
          {Heard::Turn, false, "far", 1000, 1}},
         {"far", "near…"},
         {1, 2}},
        {"a turn with no partial draws a number of its own",
         {{Heard::Partial, false, "far…", 1000, 0}, {Heard::Turn, true, "near", 1000, 1}},
         {"far…", "near"},
         {1, 2}},
        {"an earlier turn goes before the later rows",
         {{Heard::Turn, false, "late", 5000, 1}, {Heard::Turn, true, "early", 2000, 2}},
         {"early", "late"},
         {2, 1}},
        {"an empty partial forgets its number; the next draws anew",
         {{Heard::Partial, true, "um", 1000, 0}, {Heard::Partial, true, "", 1000, 0},
          {Heard::Partial, true, "well", 1000, 0}},
         {"well"},
         {2}},
        {"a partial moves with its time",
         {{Heard::Turn, false, "one", 1000, 1}, {Heard::Partial, true, "two…", 500, 0},
          {Heard::Partial, true, "two", 3000, 0}},
         {"one", "two"},
         {1, 2}},
        {"each side's provisional line goes among the finished ones by the same rule",
         {{Heard::Partial, true, "near…", 2000, 0}, {Heard::Turn, false, "done", 1500, 1},
          {Heard::Partial, false, "far…", 1000, 0}},
         {"far…", "done", "near…"},
         {3, 2, 1}},
    };
    for (const Case& c : cases) {
        PrompterViewModel fresh;
        for (const Heard& h : c.heard) {
            if (h.what == Heard::Partial)
                fresh.heardPartial(h.near, QString::fromUtf8(h.text), milliseconds(h.at), 0);
            else
                fresh.heardTurn(h.near, QString::fromUtf8(h.text), milliseconds(h.at), h.where, 0);
        }
        QStringList shown;
        QList<qulonglong> began;
        for (const QVariant& each : fresh.saidRows()) {
            shown.append(each.toMap().value(QStringLiteral("text")).toString());
            began.append(each.toMap().value(QStringLiteral("began")).toULongLong());
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(began, c.began) << c.name;
    }
}

TEST_F(Prompter, ATurnNumberedBeforeInTheSameRunRevisesItsTextOnly) {
    std::uint64_t session = listening();
    view.heardGap(300ms, session);
    view.heardTurn(false, QStringLiteral("I think"), 1000ms, 4, session);
    view.heardPartial(true, QStringLiteral("yes"), 2000ms, session);
    view.heardGap(700ms, session);
    QSignalSpy said(&view, &PrompterViewModel::saidChanged);
    view.heardTurn(false, QStringLiteral("I think so"), 9000ms, 4, session);
    EXPECT_EQ(said.count(), 1);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("I think so"), QStringLiteral("yes")}));
    EXPECT_EQ(row(0).value(QStringLiteral("at")).toString(), QStringLiteral("0:01"));
    EXPECT_EQ(row(0).value(QStringLiteral("gap")).toInt(), 300);
    // The revision left the partial, and the gap still waits for the next new line.
    view.heardTurn(true, QStringLiteral("yes indeed"), 2000ms, 5, session);
    EXPECT_EQ(row(1).value(QStringLiteral("gap")).toInt(), 700);
    EXPECT_EQ(row(1).value(QStringLiteral("began")).toULongLong(), 2u);
    // The same number in the next run is a new line.
    view.stop();
    view.start();
    session = view.session();
    view.setRunning(true, session);
    view.heardTurn(false, QStringLiteral("again"), 10000ms, 4, session);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("I think so"), QStringLiteral("yes indeed"), QStringLiteral("again")}));
    EXPECT_EQ(row(2).value(QStringLiteral("run")).toULongLong(), 2u);
}

// A long conversation takes the same time per new turn at its end as at its start: six thousand
// turns come in within seconds of processor time where looking through every earlier line for each
// took minutes; and a turn numbered again at the end still revises its own line.
TEST_F(Prompter, ANewTurnCostsNoMoreForEveryLineBeforeIt) {
    constexpr int kTurns = 6000;
    const std::uint64_t session = listening();
    const std::clock_t began = std::clock();
    for (int turn = 1; turn <= kTurns; ++turn) {
        view.heardTurn(turn % 2 == 0, QStringLiteral("turn %1").arg(turn),
                       std::chrono::milliseconds(turn * 1000), static_cast<std::uint64_t>(turn), session);
    }
    const double seconds = static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
    ASSERT_EQ(view.saidRows().size(), kTurns);
    EXPECT_LT(seconds, 10.0);
    view.heardTurn(false, QStringLiteral("the first, heard better"), 1000ms, 1, session);
    EXPECT_EQ(view.saidRows().size(), kTurns);
    EXPECT_EQ(row(0).value(QStringLiteral("text")).toString(), QStringLiteral("the first, heard better"));
}

TEST_F(Prompter, GapsAddUpAndLandOnTheNextFinishedLineOfEitherSide) {
    view.heardGap(1200ms, 0);
    view.heardGap(34ms, 0);
    view.heardPartial(false, QStringLiteral("hm"), 0ms, 0);
    EXPECT_EQ(row(0).value(QStringLiteral("gap")).toInt(), 0);
    view.heardTurn(true, QStringLiteral("yes"), 100ms, 1, 0);
    view.heardTurn(false, QStringLiteral("hm"), 200ms, 2, 0);
    const QVariantList rows = view.finishedRows();
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("gap")).toInt(), 1234);
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("gap")).toInt(), 0);
}

TEST_F(Prompter, TheListsAreToldOfEachRowAndNeverSentAgainWhole) {
    QAbstractItemModelTester saidTester(view.said(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester answersTester(view.answers(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModel* said = view.said();
    QSignalSpy inserted(said, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(said, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(said, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(said, &QAbstractItemModel::modelReset);
    // A line spoken word by word and then finished where it stood: one row, changed in place.
    view.heardPartial(false, QStringLiteral("Good"), 1000ms, 0);
    view.heardPartial(false, QStringLiteral("Good morn"), 1000ms, 0);
    view.heardTurn(false, QStringLiteral("Good morning"), 1000ms, 1, 0);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(removed.count(), 0);
    // Five hundred more lines: each one insertion at the end.
    for (int i = 0; i < 500; ++i)
        view.heardTurn(i % 2 == 0, QStringLiteral("line %1").arg(i), milliseconds(2000 + i * 1000), 10 + i, 0);
    EXPECT_EQ(inserted.count(), 501);
    EXPECT_EQ(inserted.last().at(1).toInt(), 500);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(said->rowCount(), 501);
    // The roles carry the keys, "row" the whole map.
    const QHash<int, QByteArray> roles = said->roleNames();
    const QModelIndex last = said->index(500, 0);
    EXPECT_EQ(said->data(last, roles.key("text")).toString(), QStringLiteral("line 499"));
    EXPECT_EQ(said->data(last, roles.key("near")).toBool(), false);
    EXPECT_EQ(said->data(last, roles.key("row")).toMap(), view.saidRows().last().toMap());
    // Answers are appended.
    QSignalSpy answered(view.answers(), &QAbstractItemModel::rowsInserted);
    view.heardAnswer(QStringLiteral("Ask about the budget"), 3, 5000ms, 0);
    view.heardAnswer(QStringLiteral("And the date"), 1, 6000ms, 0);
    ASSERT_EQ(answered.count(), 2);
    EXPECT_EQ(answered.last().at(1).toInt(), 1);
    const QVariantMap answer{{"text", "And the date"}, {"at", "0:06"}, {"covers", 1}};
    EXPECT_EQ(view.answerRows().last().toMap(), answer);
    // Clearing is the one reset.
    view.clear();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(said->rowCount(), 0);
    EXPECT_EQ(view.answers()->rowCount(), 0);
}

TEST_F(Prompter, AnythingCountsFinishedLinesAndAnswersButNotProvisionalOnes) {
    QSignalSpy said(&view, &PrompterViewModel::saidChanged);
    view.heardPartial(true, QStringLiteral("so"), 0ms, 0);
    EXPECT_FALSE(view.anything());
    EXPECT_EQ(said.count(), 1);
    view.heardTurn(true, QStringLiteral("so"), 0ms, 1, 0);
    EXPECT_TRUE(view.anything());
    view.clear();
    EXPECT_FALSE(view.anything());
    QSignalSpy answers(&view, &PrompterViewModel::answersChanged);
    view.heardAnswer(QStringLiteral("Say hello"), 1, 0ms, 0);
    EXPECT_EQ(answers.count(), 1);
    EXPECT_TRUE(view.anything());
}

// Spending, trouble, heading and side words.

TEST_F(Prompter, TheCostLineShowsBothAmountsWithTwoDecimalsAndSaysWhenItIsAnEstimate) {
    struct Case {
        std::int64_t listening, asking;
        bool estimated;
        QString line;
    };
    const std::vector<Case> cases = {
        {0, 0, true, QString()},
        {0, 0, false, QString()},
        {1234567, 0, true, QStringLiteral("1.23 listening, 0.00 asking (estimated)")},
        {1234567, 20000, false, QStringLiteral("1.23 listening, 0.02 asking")},
        {0, 5, false, QStringLiteral("0.00 listening, 0.00 asking")},
    };
    for (const Case& c : cases) {
        PrompterViewModel fresh;
        fresh.heardSpent(c.listening, c.asking, c.estimated, 0);
        EXPECT_EQ(fresh.costLine(), c.line) << c.listening << " " << c.asking;
    }
    // The amounts in the locale's way of writing numbers.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    PrompterViewModel german;
    german.heardSpent(1234567, 20000, false, 0);
    const QString line = german.costLine();
    QLocale::setDefault(before);
    EXPECT_EQ(line, QStringLiteral("1,23 listening, 0,02 asking"));
    QSignalSpy spent(&view, &PrompterViewModel::spentChanged);
    view.heardSpent(0, 0, true, 0);
    EXPECT_EQ(spent.count(), 0);
    view.heardSpent(0, 0, false, 0);
    view.heardSpent(1, 0, false, 0);
    EXPECT_EQ(spent.count(), 2);
}

TEST_F(Prompter, EachTroubleCodeHasItsSentenceAndTheServiceWordsShowAsTheyCame) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"model-ceiling", "This month's allowance for models is used up. The words carry on; the prompting has stopped."},
        {"recogniser-ceiling",
         "This month's allowance for recognisers is used up. This prompter stopped at the end of the last reply."},
        {"recogniser-refused",
         "The recogniser did not start listening. Check its live address and its model under Settings → Transcription."},
        {"recogniser-unavailable",
         "The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is "
         "talking. Choose another on the prompt, under Settings → Prompter."},
        {"no-recogniser",
         "No recogniser here can listen as a conversation happens. Add one under Settings → Transcription."},
        {"nobody-was-told",
         "The other party has to be told first. Start recording this conversation, or change what Settings → Recording "
         "says about consent."},
        {"model-refused", "No suggestion came back this time. The words are still arriving."},
        {"rehearsal-gone", "That conversation is not in the library any more. Choose another."},
        {"rehearsal-unreadable", "There is no sound in that file this phone can read. It takes mp3 and wav."},
        {"Model-Ceiling", ""},
        {"something-new", ""},
        {"", ""},
    };
    for (const auto& [code, sentence] : cases) {
        PrompterViewModel fresh;
        fresh.heardTrouble(code, QStringLiteral("upstream said 429"), 0);
        EXPECT_EQ(fresh.trouble(), sentence) << code.toStdString();
        EXPECT_EQ(fresh.troubleSaid(), QStringLiteral("upstream said 429")) << code.toStdString();
    }
    QSignalSpy trouble(&view, &PrompterViewModel::troubleChanged);
    view.heardTrouble(QString(), QString(), 0);
    view.heardTrouble(QStringLiteral("model-refused"), QString(), 0);
    view.heardTrouble(QStringLiteral("model-refused"), QString(), 0);
    view.heardTrouble(QStringLiteral("model-refused"), QStringLiteral("busy"), 0);
    EXPECT_EQ(trouble.count(), 2);
}

TEST_F(Prompter, TheHeadingJoinsTheGivenNamesAndIsEmptyWithoutThem) {
    EXPECT_EQ(view.heading(), QString());
    QSignalSpy running(&view, &PrompterViewModel::runningChanged);
    view.setNames(QStringLiteral("Ada"), QString(), QStringLiteral("Sales"));
    EXPECT_EQ(view.heading(), QStringLiteral("Ada · Sales"));
    EXPECT_EQ(running.count(), 1);
    view.setNames(QStringLiteral("Ada"), QStringLiteral("+44 20"), QStringLiteral("Sales"));
    EXPECT_EQ(view.heading(), QStringLiteral("Ada · +44 20 · Sales"));
}

TEST_F(Prompter, SideWordsAreThoseOfTheContentLanguage) {
    struct Case {
        QString language, side, word;
    };
    const std::vector<Case> cases = {
        {"", "near", "Operator"},  {"", "far", "Caller"},          {"en", "Near", "Caller"},
        {"de", "near", "Agent"},   {"de", "far", "Gesprächspartner"}, {"de", "", "Gesprächspartner"},
        {"xx", "near", "Operator"},
    };
    for (const Case& c : cases) {
        view.setContentLanguage(c.language);
        EXPECT_EQ(view.sideWord(c.side), c.word) << c.language.toStdString() << " " << c.side.toStdString();
    }
    QSignalSpy said(&view, &PrompterViewModel::saidChanged);
    view.setContentLanguage(QStringLiteral("de"));
    view.setContentLanguage(QStringLiteral("de"));
    EXPECT_EQ(said.count(), 1);
}

// Clearing.

TEST_F(Prompter, ClearingForgetsTheConversationAndKeepsTheChoicesFlagsAndNumbers) {
    const std::uint64_t session = listening();
    view.setSubject(QStringLiteral("Ada"));
    view.setNames(QStringLiteral("Ada"), QString(), QString());
    view.setContentLanguage(QStringLiteral("de"));
    view.heardTurn(true, QStringLiteral("one"), 1000ms, 1, session);
    view.heardPartial(false, QStringLiteral("tw"), 2000ms, session);
    view.heardGap(400ms, session);
    view.heardAnswer(QStringLiteral("say three"), 1, 2000ms, session);
    view.heardSpent(100, 200, false, session);
    view.heardTrouble(QStringLiteral("model-refused"), QStringLiteral("busy"), session);
    std::vector<QString> order;
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&view, &PrompterViewModel::saidChanged, &watcher, [&] { order.push_back("said"); });
    QObject::connect(&view, &PrompterViewModel::answersChanged, &watcher, [&] { order.push_back("answers"); });
    QObject::connect(&view, &PrompterViewModel::spentChanged, &watcher, [&] { order.push_back("spent"); });
    QObject::connect(&view, &PrompterViewModel::troubleChanged, &watcher, [&] { order.push_back("trouble"); });
    view.clear();
    EXPECT_EQ(order, (std::vector<QString>{"said", "answers", "spent", "trouble"}));
    EXPECT_TRUE(view.saidRows().isEmpty());
    EXPECT_TRUE(view.answerRows().isEmpty());
    EXPECT_EQ(view.costLine(), QString());
    EXPECT_EQ(view.trouble(), QString());
    EXPECT_EQ(view.troubleSaid(), QString());
    EXPECT_TRUE(view.running());
    EXPECT_EQ(view.chosen(), QStringLiteral("p1"));
    EXPECT_EQ(view.subject(), QStringLiteral("Ada"));
    EXPECT_EQ(view.heading(), QStringLiteral("Ada"));
    EXPECT_EQ(view.sideWord(QStringLiteral("near")), QStringLiteral("Agent"));
    // The numbers go on; the gap and the partial's number were forgotten; the estimate flag kept.
    view.heardTurn(false, QStringLiteral("two"), 3000ms, 2, session);
    EXPECT_EQ(row(0).value(QStringLiteral("began")).toULongLong(), 3u);
    EXPECT_EQ(row(0).value(QStringLiteral("gap")).toInt(), 0);
    EXPECT_EQ(row(0).value(QStringLiteral("run")).toULongLong(), 1u);
    view.heardSpent(0, 1000000, false, session);
    EXPECT_EQ(view.costLine(), QStringLiteral("0.00 listening, 1.00 asking"));
}

TEST_F(Prompter, AFreshConversationClearsOnlyWhenThePrompterIsNotRunning) {
    const std::uint64_t session = listening();
    view.heardTurn(true, QStringLiteral("kept"), 0ms, 1, session);
    view.freshConversation();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("kept")});
    view.setRunning(false, session);
    view.freshConversation();
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(Prompter, ClearingEverythingAlsoHasTheSessionForgetAndClearsWithoutTheHook) {
    const std::uint64_t session = listening();
    view.heardTurn(true, QStringLiteral("one"), 0ms, 1, session);
    view.clearEverything();
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(handed.forgotten, 0);
    runDispatched();
    EXPECT_EQ(handed.forgotten, 1);
    view.setActions({}, {}, {}, {}, {});
    view.heardTurn(true, QStringLiteral("two"), 0ms, 2, session);
    view.clearEverything();
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_TRUE(handed.dispatched.empty());
}

// Outside text and QML.

TEST_F(Prompter, OutsideTextIsKeptAsItCameAndNothingIsFetched) {
    QTcpServer watcher;
    ASSERT_TRUE(watcher.listen(QHostAddress::LocalHost));
    const QString image = QStringLiteral("<img src=http://127.0.0.1:%1/x.png>").arg(watcher.serverPort());
    const QString bold = QStringLiteral("<b>x</b>");
    core::PromptTemplate named = prompt("p1", bold.toStdString());
    view.setTemplates({named});
    view.setNames(image, bold, QString());
    view.heardTurn(false, image, 1000ms, 1, 0);
    view.heardPartial(true, bold, 2000ms, 0);
    view.heardAnswer(QStringLiteral("%1 %2 ") + bold, 1, 3000ms, 0);
    view.heardTrouble(QStringLiteral("model-refused"), image, 0);

    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("prompter"), &view);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport QtQml.Models\nQtObject {\n"
                      "  property var lines: []\n"
                      "  property Instantiator each: Instantiator {\n"
                      "    model: prompter.said\n"
                      "    delegate: QtObject { property string text: model.text; property bool provisional: model.provisional }\n"
                      "  }\n"
                      "  property Instantiator answered: Instantiator {\n"
                      "    model: prompter.answers\n"
                      "    delegate: QtObject { property string text: model.text; property int covers: model.covers }\n"
                      "  }\n"
                      "  property string heading: prompter.heading\n"
                      "  property string label: prompter.templates[0].label\n"
                      "  property string said: prompter.troubleSaid\n}\n",
                      QUrl(QStringLiteral("qrc:/outside.qml")));
    std::unique_ptr<QObject> made(component.create());
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    auto* each = made->property("each").value<QObject*>();
    auto* answered = made->property("answered").value<QObject*>();
    ASSERT_NE(each, nullptr);
    ASSERT_EQ(each->property("count").toInt(), 2);
    QObject* first = nullptr;
    QObject* second = nullptr;
    QMetaObject::invokeMethod(each, "objectAt", Q_RETURN_ARG(QObject*, first), Q_ARG(int, 0));
    QMetaObject::invokeMethod(each, "objectAt", Q_RETURN_ARG(QObject*, second), Q_ARG(int, 1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->property("text").toString(), image);
    EXPECT_EQ(second->property("text").toString(), bold);
    EXPECT_TRUE(second->property("provisional").toBool());
    QObject* answer = nullptr;
    QMetaObject::invokeMethod(answered, "objectAt", Q_RETURN_ARG(QObject*, answer), Q_ARG(int, 0));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->property("text").toString(), QStringLiteral("%1 %2 ") + bold);
    EXPECT_EQ(made->property("heading").toString(), image + QStringLiteral(" · ") + bold);
    EXPECT_EQ(made->property("label").toString(), bold);
    EXPECT_EQ(made->property("said").toString(), image);
    // The exports write the texts as they came, markers and all.
    EXPECT_EQ(view.answersAsText(), QStringLiteral("0:03  %1 %2 ") + bold + QLatin1Char('\n'));
    EXPECT_EQ(view.saidAsText(), QStringLiteral("0:01  Caller  ") + image + QLatin1Char('\n'));
    // A line arriving is one more delegate.
    view.heardTurn(false, QStringLiteral("more"), 4000ms, 2, 0);
    EXPECT_EQ(each->property("count").toInt(), 3);
    QCoreApplication::processEvents();
    EXPECT_FALSE(watcher.hasPendingConnections());
}

TEST_F(Prompter, QmlReadsThePrompterAndChoosesThroughItsChosenProperty) {
    ready();
    wire();
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("prompter"), &view);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject {\n"
                      "  property bool begun: prompter.begun\n"
                      "  property bool available: prompter.available\n"
                      "  property int lines: prompter.said.count\n"
                      "  function pick(id) { prompter.chosen = id }\n"
                      "  function go() { prompter.start() }\n}\n",
                      QUrl(QStringLiteral("qrc:/face.qml")));
    std::unique_ptr<QObject> made(component.create());
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    EXPECT_TRUE(made->property("available").toBool());
    QMetaObject::invokeMethod(made.get(), "pick", Q_ARG(QVariant, QStringLiteral("p2")));
    EXPECT_EQ(view.chosen(), QStringLiteral("p2"));
    QMetaObject::invokeMethod(made.get(), "go");
    EXPECT_TRUE(made->property("begun").toBool());
    runDispatched();
    ASSERT_EQ(handed.started.size(), 1u);
    EXPECT_EQ(handed.started[0].first, QStringLiteral("p2"));
    view.heardTurn(true, QStringLiteral("one"), 0ms, 1, view.session());
    EXPECT_EQ(made->property("lines").toInt(), 1);
}


// The rehearsal.

// What the rehearsal hooks were handed.
struct Rehearsed {
    std::vector<std::tuple<QString, QString, std::uint64_t>> opened;
    int stopped = 0;
    std::vector<bool> played;
    std::vector<std::int64_t> sought;
    int listed = 0;
    std::vector<QString> calls;
};

class Rehearsal : public Prompter {
protected:
    void wireRehearsal() {
        view.setRehearsalActions(
            [this](const QString& id, const QString& url, std::uint64_t number) {
                rehearsed.opened.emplace_back(id, url, number);
                rehearsed.calls.push_back(QStringLiteral("rehearse"));
            },
            [this] {
                ++rehearsed.stopped;
                rehearsed.calls.push_back(QStringLiteral("stop-rehearsal"));
            },
            [this](bool wanted) { rehearsed.played.push_back(wanted); },
            [this](std::int64_t at) { rehearsed.sought.push_back(at); }, [this] { ++rehearsed.listed; });
    }

    // A two-sided rehearsal of ten seconds, opened and loaded; answers its number.
    std::uint64_t open() {
        wireRehearsal();
        view.rehearse(QStringLiteral("rec-1"));
        const std::uint64_t number = std::get<2>(rehearsed.opened.back());
        view.rehearsalOpening(QStringLiteral("Ada"), QStringLiteral("two-sides"), 10000, {0.5f}, {0.25f}, true, number);
        view.rehearsalChosen(QStringLiteral("Ada"), QStringLiteral("two-sides"), 10000, {0.5f, 0.75f}, {0.25f}, true,
                             number);
        return number;
    }

    Rehearsed rehearsed;
};

TEST_F(Rehearsal, ARecordingOrAFileIsHandedToTheHookWithANumberOnlyWhenThePrompterIsFree) {
    view.rehearse(QStringLiteral("rec-1"));
    wireRehearsal();
    view.rehearse(QString());
    view.rehearseFile(QString());
    EXPECT_TRUE(rehearsed.opened.empty());
    view.rehearse(QStringLiteral("rec-1"));
    view.rehearseFile(QStringLiteral("file:///tmp/a.mp3"));
    ASSERT_EQ(rehearsed.opened.size(), 2u);
    EXPECT_EQ(std::get<0>(rehearsed.opened[0]), QStringLiteral("rec-1"));
    EXPECT_EQ(std::get<1>(rehearsed.opened[0]), QString());
    EXPECT_EQ(std::get<0>(rehearsed.opened[1]), QString());
    EXPECT_EQ(std::get<1>(rehearsed.opened[1]), QStringLiteral("file:///tmp/a.mp3"));
    EXPECT_LT(std::get<2>(rehearsed.opened[0]), std::get<2>(rehearsed.opened[1]));
    EXPECT_EQ(std::get<2>(rehearsed.opened[1]), view.rehearsal());
    EXPECT_FALSE(view.rehearsing());
    // Not while the prompter listens or waits for a call.
    view.setWaiting(true, view.session());
    view.rehearse(QStringLiteral("rec-2"));
    view.setWaiting(false, view.session());
    view.setRunning(true, view.session());
    view.rehearseFile(QStringLiteral("file:///tmp/b.mp3"));
    EXPECT_EQ(rehearsed.opened.size(), 2u);
}

TEST_F(Rehearsal, OpeningThenChosenShowTheRehearsalAndItsNote) {
    wireRehearsal();
    view.rehearse(QStringLiteral("rec-1"));
    const std::uint64_t number = view.rehearsal();
    QSignalSpy changed(&view, &PrompterViewModel::rehearsalChanged);
    QSignalSpy at(&view, &PrompterViewModel::rehearsalAtChanged);
    QSignalSpy ready(&view, &PrompterViewModel::readyChanged);
    view.rehearsalOpening(QStringLiteral("Ada"), QStringLiteral("one-room"), 61000, {0.1f, 0.2f}, {}, false, number);
    EXPECT_TRUE(view.rehearsing());
    EXPECT_TRUE(view.rehearsalLoading());
    EXPECT_EQ(view.rehearsalName(), QStringLiteral("Ada"));
    EXPECT_EQ(view.rehearsalNote(), QStringLiteral("One room, so the prompter hears all of it as the other party."));
    EXPECT_EQ(view.rehearsalLengthMs(), 61000);
    EXPECT_EQ(view.rehearsalWaveNow(QStringLiteral("near")), (QVariantList{0.1f, 0.2f}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(at.count(), 1);
    EXPECT_EQ(ready.count(), 1);
    view.rehearsalAt(5000, true);
    view.rehearsalChosen(QStringLiteral("Ada"), QStringLiteral("two-sides"), 61000, {0.3f}, {0.4f}, true, number);
    EXPECT_FALSE(view.rehearsalLoading());
    EXPECT_EQ(view.rehearsalNote(), QString());
    EXPECT_EQ(view.rehearsalAtMs(), 0);
    EXPECT_FALSE(view.rehearsalPlaying());
    EXPECT_TRUE(view.rehearsalStereo());
    EXPECT_EQ(view.rehearsalWaveNow(QStringLiteral("far")), QVariantList{0.4f});
}

TEST_F(Rehearsal, AWaveformDrawnBeforeTheFirstSidesAreReadOutlivesTheChoice) {
    const std::uint64_t number = open();
    view.rehearsalOpening(QStringLiteral("Ada"), QStringLiteral("two-sides"), 3000, {}, {}, false, number);
    view.rehearsalDrawn({0.6f}, {0.2f}, true, number);
    view.rehearsalChosen(QStringLiteral("Ada"), QStringLiteral("two-sides"), 3000, {}, {}, false, number);
    EXPECT_FALSE(view.rehearsalLoading());
    EXPECT_EQ(view.rehearsalWaveNow(QStringLiteral("near")), QVariantList{0.6f});
    EXPECT_EQ(view.rehearsalWaveNow(QStringLiteral("far")), QVariantList{0.2f});
    EXPECT_TRUE(view.rehearsalStereo());
    // A choice that brings its own waveform (read from the cache) is the one shown.
    view.rehearsalChosen(QStringLiteral("Ada"), QStringLiteral("two-sides"), 3000, {0.9f}, {}, false, number);
    EXPECT_EQ(view.rehearsalWaveNow(QStringLiteral("near")), QVariantList{0.9f});
    EXPECT_FALSE(view.rehearsalStereo());
}

TEST_F(Rehearsal, EveryOpeningClosingAndDrawingAddsOneToTheWaveRevision) {
    const std::uint64_t first = open();
    struct Case {
        const char* name;
        std::function<void(PrompterViewModel&, std::uint64_t&)> act;
        int growth;
    };
    const std::vector<Case> cases = {
        {"drawn while open", [](PrompterViewModel& v, std::uint64_t& n) { v.rehearsalDrawn({0.9f}, {}, false, n); }, 1},
        {"opening again", [](PrompterViewModel& v, std::uint64_t& n) {
             v.rehearsalOpening(QStringLiteral("B"), QStringLiteral("two-sides"), 10, {}, {}, false, n);
         }, 1},
        {"drawn while opening", [](PrompterViewModel& v, std::uint64_t& n) { v.rehearsalDrawn({0.8f}, {}, false, n); }, 1},
        {"chosen", [](PrompterViewModel& v, std::uint64_t& n) {
             v.rehearsalChosen(QStringLiteral("B"), QStringLiteral("two-sides"), 10, {}, {}, false, n);
         }, 1},
        {"refused", [](PrompterViewModel& v, std::uint64_t& n) { v.rehearsalRefused(QStringLiteral("rehearsal-gone"), n); }, 1},
        {"drawn while closed", [](PrompterViewModel& v, std::uint64_t& n) { v.rehearsalDrawn({0.7f}, {}, false, n); }, 0},
        {"stopped", [](PrompterViewModel& v, std::uint64_t& n) {
             v.stopRehearsing();
             n = v.rehearsal();
         }, 1},
    };
    std::uint64_t number = first;
    for (const Case& c : cases) {
        const int before = view.rehearsalWaveRevision();
        c.act(view, number);
        EXPECT_EQ(view.rehearsalWaveRevision() - before, c.growth) << c.name;
    }
}

TEST_F(Rehearsal, PlaybackActsOnlyOnAnOpenRehearsalAndSeeksWithinItsLength) {
    wireRehearsal();
    QSignalSpy at(&view, &PrompterViewModel::rehearsalAtChanged);
    QSignalSpy changed(&view, &PrompterViewModel::rehearsalChanged);
    view.playRehearsal(true);
    view.seekRehearsal(100);
    view.rehearsalAt(100, true);
    view.rehearsalDrawn({0.5f}, {}, false, view.rehearsal());
    EXPECT_EQ(at.count() + changed.count(), 0);
    EXPECT_TRUE(rehearsed.played.empty());
    EXPECT_TRUE(rehearsed.sought.empty());
    open();
    const std::vector<std::pair<qlonglong, std::int64_t>> seeks = {{-5, 0}, {0, 0}, {4000, 4000}, {10000, 10000},
                                                                    {10001, 10000}, {999999999, 10000}};
    for (const auto& [asked, bounded] : seeks) {
        view.seekRehearsal(asked);
        EXPECT_EQ(view.rehearsalAtMs(), bounded) << asked;
        EXPECT_EQ(rehearsed.sought.back(), bounded) << asked;
    }
    view.playRehearsal(true);
    EXPECT_TRUE(view.rehearsalPlaying());
    EXPECT_EQ(rehearsed.played, std::vector<bool>{true});
    at.clear();
    view.rehearsalAt(view.rehearsalAtMs(), true);
    EXPECT_EQ(at.count(), 0);
    view.rehearsalAt(2500, true);
    view.rehearsalAt(2500, false);
    EXPECT_EQ(at.count(), 2);
    EXPECT_EQ(view.rehearsalAtMs(), 2500);
    EXPECT_FALSE(view.rehearsalPlaying());
}

TEST_F(Rehearsal, TheWaveOfTheFarSideIsGivenOnlyForExactlyFar) {
    open();
    const std::vector<std::pair<QString, QVariantList>> cases = {
        {"far", {0.25f}}, {"near", {0.5f, 0.75f}}, {"", {0.5f, 0.75f}}, {"Far", {0.5f, 0.75f}}, {"left", {0.5f, 0.75f}},
    };
    for (const auto& [side, wave] : cases)
        EXPECT_EQ(view.rehearsalWaveNow(side), wave) << side.toStdString();
    EXPECT_EQ(view.rehearsalWaveNow(QStringLiteral("far")).front().typeId(), QMetaType::Float);
}

TEST_F(Rehearsal, ARefusalClosesTheRehearsalAndIsShownAsTroubleOnce) {
    const std::uint64_t number = open();
    view.rehearsalAt(3000, true);
    QSignalSpy trouble(&view, &PrompterViewModel::troubleChanged);
    QSignalSpy ready(&view, &PrompterViewModel::readyChanged);
    view.rehearsalRefused(QStringLiteral("rehearsal-gone"), number);
    EXPECT_FALSE(view.rehearsing());
    EXPECT_FALSE(view.rehearsalLoading());
    EXPECT_EQ(view.rehearsalName(), QString());
    EXPECT_EQ(view.rehearsalLengthMs(), 0);
    EXPECT_TRUE(view.rehearsalWaveNow(QStringLiteral("near")).isEmpty());
    // Kept until the next opening replaces them.
    EXPECT_EQ(view.rehearsalWaveNow(QStringLiteral("far")), QVariantList{0.25f});
    EXPECT_EQ(view.rehearsalAtMs(), 3000);
    EXPECT_TRUE(view.rehearsalStereo());
    EXPECT_EQ(view.trouble(), QStringLiteral("That conversation is not in the library any more. Choose another."));
    EXPECT_EQ(view.troubleSaid(), QString());
    EXPECT_EQ(trouble.count(), 1);
    EXPECT_EQ(ready.count(), 1);
    view.rehearsalRefused(QStringLiteral("rehearsal-gone"), number);
    EXPECT_EQ(trouble.count(), 1);
    view.rehearsalRefused(QStringLiteral("rehearsal-unreadable"), number);
    EXPECT_EQ(trouble.count(), 2);
    EXPECT_EQ(view.trouble(), QStringLiteral("There is no sound in that file this phone can read. It takes mp3 and wav."));
}

TEST_F(Rehearsal, StoppingClosesItStopsABegunPrompterFirstAndCallsItsHookLast) {
    ready();
    wire();
    open();
    view.setReady(true, false, true);
    ASSERT_TRUE(view.available());
    view.start();
    view.setRunning(true, view.session());
    std::vector<QString> order;
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&view, &PrompterViewModel::runningChanged, &watcher, [&] { order.push_back(QStringLiteral("running")); });
    QObject::connect(&view, &PrompterViewModel::rehearsalChanged, &watcher, [&] { order.push_back(QStringLiteral("rehearsal")); });
    QObject::connect(&view, &PrompterViewModel::rehearsalAtChanged, &watcher, [&] { order.push_back(QStringLiteral("at")); });
    QObject::connect(&view, &PrompterViewModel::readyChanged, &watcher, [&] { order.push_back(QStringLiteral("ready")); });
    view.stopRehearsing();
    order.push_back(rehearsed.calls.back());
    EXPECT_EQ(order, (std::vector<QString>{"running", "rehearsal", "at", "ready", "stop-rehearsal"}));
    EXPECT_FALSE(view.begun());
    EXPECT_FALSE(view.rehearsing());
    EXPECT_FALSE(view.rehearsalStereo());
    EXPECT_EQ(view.rehearsalLengthMs(), 0);
    EXPECT_TRUE(view.rehearsalWaveNow(QStringLiteral("far")).isEmpty());
    EXPECT_FALSE(view.available());
    runDispatched();
    EXPECT_EQ(handed.stopped, 1);
    // An idle prompter is not stopped again; without its hook the rehearsal still closes.
    open();
    view.setRehearsalActions({}, {}, {}, {}, {});
    view.stopRehearsing();
    EXPECT_FALSE(view.rehearsing());
    EXPECT_TRUE(handed.dispatched.empty());
    EXPECT_EQ(rehearsed.stopped, 1);
}

TEST_F(Rehearsal, ALateAnswerOfAClosedOrReplacedRehearsalNeverReopensIt) {
    const std::uint64_t first = open();
    view.stopRehearsing();
    QSignalSpy changed(&view, &PrompterViewModel::rehearsalChanged);
    QSignalSpy trouble(&view, &PrompterViewModel::troubleChanged);
    view.rehearsalOpening(QStringLiteral("Ada"), QStringLiteral("two-sides"), 10000, {}, {}, false, first);
    view.rehearsalChosen(QStringLiteral("Ada"), QStringLiteral("two-sides"), 10000, {}, {}, false, first);
    view.rehearsalDrawn({0.5f}, {}, false, first);
    view.rehearsalRefused(QStringLiteral("rehearsal-unreadable"), first);
    EXPECT_FALSE(view.rehearsing());
    EXPECT_EQ(changed.count() + trouble.count(), 0);
    // A second rehearsal asked for while the first still loads: only the second's answers count.
    view.rehearse(QStringLiteral("rec-1"));
    const std::uint64_t older = view.rehearsal();
    view.rehearse(QStringLiteral("rec-2"));
    const std::uint64_t newer = view.rehearsal();
    view.rehearsalOpening(QStringLiteral("Bob"), QStringLiteral("two-sides"), 5000, {}, {}, false, newer);
    view.rehearsalChosen(QStringLiteral("Ada"), QStringLiteral("two-sides"), 10000, {}, {}, false, older);
    view.rehearsalRefused(QStringLiteral("rehearsal-gone"), older);
    EXPECT_TRUE(view.rehearsing());
    EXPECT_TRUE(view.rehearsalLoading());
    EXPECT_EQ(view.rehearsalName(), QStringLiteral("Bob"));
    EXPECT_EQ(view.trouble(), QString());
}

TEST_F(Rehearsal, TheChoicesAreAskedForAndStoredOnlyWhenTheyDiffer) {
    view.listRehearsals();
    wireRehearsal();
    view.listRehearsals();
    EXPECT_EQ(rehearsed.listed, 1);
    const QVariantList rows{QVariantMap{{"id", "r1"}, {"who", "Ada"}, {"durationMs", qlonglong(1000)}}};
    QSignalSpy choices(&view, &PrompterViewModel::rehearsalChoicesChanged);
    view.setRehearsalChoices(rows);
    view.setRehearsalChoices(rows);
    EXPECT_EQ(choices.count(), 1);
    EXPECT_EQ(view.rehearsalChoices(), rows);
    view.setRehearsalChoices({});
    EXPECT_EQ(choices.count(), 2);
}

// The exports.

class Exports : public Prompter {
protected:
    // Two finished lines (one after a gap), a provisional one and two suggestions.
    void conversation() {
        view.setNames(QStringLiteral("Ada"), QString(), QStringLiteral("Sales"));
        view.heardTurn(false, QStringLiteral("Hello, \"friend\""), 1000ms, 1, 0);
        view.heardGap(1234ms, 0);
        view.heardTurn(true, QStringLiteral("=SUM(A1)"), 62000ms, 2, 0);
        view.heardPartial(false, QStringLiteral("still talking"), 63000ms, 0);
        view.heardAnswer(QStringLiteral("Ask, politely"), 2, 64000ms, 0);
        view.heardAnswer(QStringLiteral("@once\nthen %1"), 1, 65000ms, 0);
    }
};

TEST_F(Exports, TheCopyTextsHoldTheFinishedLinesWithTheirSideWordsAndTheSuggestions) {
    EXPECT_EQ(view.saidAsText(), QString());
    EXPECT_EQ(view.answersAsText(), QString());
    conversation();
    EXPECT_EQ(view.saidAsText(), QStringLiteral("0:01  Caller  Hello, \"friend\"\n1:02  Operator  =SUM(A1)\n"));
    EXPECT_EQ(view.answersAsText(), QStringLiteral("1:04  Ask, politely\n1:05  @once\nthen %1\n"));
    view.setContentLanguage(QStringLiteral("de"));
    EXPECT_EQ(view.saidAsText(), QStringLiteral("0:01  Gesprächspartner  Hello, \"friend\"\n1:02  Agent  =SUM(A1)\n"));
}

TEST_F(Exports, TheTextDocumentHasTheHeadingTheLinesWithTheirMissingSecondsAndTheAnswers) {
    view.setNames(QStringLiteral("Ada"), QString(), QStringLiteral("Sales"));
    EXPECT_EQ(view.asText(), QStringLiteral("Ada · Sales\n\nSaid\n\nAnswered\n"));
    conversation();
    EXPECT_EQ(view.asText(), QStringLiteral("Ada · Sales\n\nSaid\n"
                                            "  0:01  Hello, \"friend\"\n"
                                            "    [1.2 s missing]\n"
                                            "  1:02  =SUM(A1)\n"
                                            "\nAnswered\n"
                                            "  1:04  Ask, politely\n"
                                            "  1:05  @once\nthen %1\n"));
}

TEST_F(Exports, TheCsvQuotesEveryTextDoublesItsQuotesAndDisarmsFormulas) {
    EXPECT_EQ(view.asCsv(), QStringLiteral("column,at,covers,text\n"));
    conversation();
    EXPECT_EQ(view.asCsv(), QStringLiteral("column,at,covers,text\n"
                                           "said,0:01,,\"Hello, \"\"friend\"\"\"\n"
                                           "said,1:02,,\"'=SUM(A1)\"\n"
                                           "answered,1:04,2,\"Ask, politely\"\n"
                                           "answered,1:05,1,\"'@once\nthen %1\"\n"));
    const std::vector<std::pair<QString, QString>> cells = {
        {"+1 555", "\"'+1 555\""}, {"-minus", "\"'-minus\""}, {"\tTab", "\"'\tTab\""}, {"\rCR", "\"'\rCR\""},
        {"a=b", "\"a=b\""},        {"", "\"\""},              {"\"", "\"\"\"\""},
    };
    for (const auto& [text, cell] : cells) {
        PrompterViewModel fresh;
        fresh.heardAnswer(text, 1, 0ms, 0);
        EXPECT_EQ(fresh.asCsv(), QStringLiteral("column,at,covers,text\nanswered,0:00,1,") + cell + QLatin1Char('\n'))
            << text.toStdString();
    }
}

TEST_F(Exports, SaveWritesCsvByTheNameAndTextOtherwiseThroughDispatchAsHeldThen) {
    conversation();
    wire();
    struct Case {
        QString where;
        bool csv;
    };
    const std::vector<Case> cases = {
        {"file:///tmp/Prompter.CSV", true}, {"/tmp/prompter.csv", true}, {"file:///tmp/prompter.txt", false},
        {"/tmp/prompter", false},           {"/tmp/prompter.csv.txt", false},
    };
    for (const Case& c : cases) {
        view.save(c.where);
        EXPECT_TRUE(handed.saved.empty()) << c.where.toStdString();
        const QString document = c.csv ? view.asCsv() : view.asText();
        // What was held when saving was asked for is what is written.
        view.heardAnswer(QStringLiteral("later"), 1, 99000ms, 0);
        runDispatched();
        ASSERT_EQ(handed.saved.size(), 1u) << c.where.toStdString();
        EXPECT_EQ(handed.saved[0].first, c.where);
        EXPECT_EQ(handed.saved[0].second, document) << c.where.toStdString();
        handed.saved.clear();
    }
}

TEST_F(Exports, SaveDoesNothingWithoutATargetOrHooksAndRefusesAnythingButALocalFile) {
    conversation();
    QSignalSpy saved(&view, &PrompterViewModel::saved);
    view.save(QStringLiteral("/tmp/x.txt"));
    wire();
    view.save(QString());
    EXPECT_TRUE(handed.dispatched.empty());
    EXPECT_EQ(saved.count(), 0);
    for (const QString& where : {QStringLiteral("http://127.0.0.1:9/x.csv"), QStringLiteral("smb://host/share/x.txt"),
                                 QStringLiteral("qrc:/x.txt")}) {
        view.save(where);
        EXPECT_TRUE(handed.dispatched.empty()) << where.toStdString();
        ASSERT_EQ(saved.count(), 1) << where.toStdString();
        EXPECT_EQ(saved.takeFirst(), (QVariantList{where, false}));
    }
    // The writer's answer is passed on.
    view.reportSaved(QStringLiteral("/tmp/x.txt"), true);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.takeFirst(), (QVariantList{QStringLiteral("/tmp/x.txt"), true}));
}

TEST_F(Exports, TheProposedNameIsTheConversationStemOfNowAndTheSubject) {
    view.setSubject(QStringLiteral("Ada: \"Sales\"\ncall"));
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    const QString text = view.exportName();
    const QString csv = view.exportName(true);
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    const QString stem = text.left(16);
    EXPECT_TRUE(stem == before || stem == after) << text.toStdString();
    EXPECT_EQ(text.mid(16), QStringLiteral(" Ada- -Sales-call.txt"));
    EXPECT_TRUE(csv.endsWith(QStringLiteral(" Ada- -Sales-call.csv"))) << csv.toStdString();
    view.setSubject(QString());
    EXPECT_EQ(view.exportName().size(), 16 + 4);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("prompter"), &view);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { property string name: prompter.exportName() }\n",
                      QUrl(QStringLiteral("qrc:/name.qml")));
    std::unique_ptr<QObject> made(component.create());
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    EXPECT_TRUE(made->property("name").toString().endsWith(QStringLiteral(".txt")));
}

}  // namespace
}  // namespace tovalin::ui
