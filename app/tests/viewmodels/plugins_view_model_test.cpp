// The modules' list and switch over a real container host with a settings file of its own, switched
// on the GUI thread, where the windows read the plug-ins' objects.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <mutex>
#include <thread>

#include "support/temporary_folder.h"
#include "viewmodels/plugins_view_model.h"

namespace tovalin::ui {
namespace {

using container::Manifest;

// A plug-in that notes where and in what order it was started and stopped.
class Noted : public container::IPlugin {
public:
    Noted(std::string id, std::vector<std::string>& story, std::mutex& lock)
        : id_(std::move(id)), story_(story), lock_(lock) {}

    bool initialize(container::PluginContext&, std::string& reason) override {
        std::lock_guard<std::mutex> held(lock_);
        story_.push_back(id_ + " on");
        thread = std::this_thread::get_id();
        reason = refusal;
        return refusal.empty() && !refusesWithoutAWord;
    }
    void leaving() override {
        std::lock_guard<std::mutex> held(lock_);
        story_.push_back(id_ + " off");
    }

    std::string refusal;
    bool refusesWithoutAWord = false;
    std::thread::id thread;

private:
    std::string id_;
    std::vector<std::string>& story_;
    std::mutex& lock_;
};

Manifest manifest(std::string id, std::vector<std::string> needs = {}, std::string name = {}, bool required = false) {
    Manifest made;
    made.id = std::move(id);
    made.version = {1, 2, 3};
    made.name = std::move(name);
    made.summary = "what " + made.id + " does";
    for (std::string& need : needs) {
        made.requires_.push_back({std::move(need), {}});
    }
    made.required = required;
    return made;
}

std::vector<std::string> sorted(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

class Modules : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<container::Host>([](container::Severity, std::string_view, std::string_view) {},
                                                 folder.path() / "settings.json", container::noProtection(), "");
        model = std::make_unique<PluginsViewModel>();
    }

    void TearDown() override {
        model.reset();
        host.reset();
    }

    Noted& plug(Manifest made) {
        auto& plugin = plugins.emplace(made.id, std::make_unique<Noted>(made.id, story, storyLock)).first->second;
        EXPECT_EQ(host->add(std::move(made), plugin.get()), container::AddProblem::none);
        return *plugin;
    }

    // Starts the host with these ids off, as a stored disabled list would, and shows it.
    void start(const std::vector<std::string>& off) {
        host->settings->setDisabledPlugins(off);
        (void)host->start();
        model->observe(host.get(), host->settings.get());
    }

    QVariantMap row(const QString& id) const {
        for (const QVariant& each : model->rows()) {
            if (each.toMap().value(QStringLiteral("id")).toString() == id) {
                return each.toMap();
            }
        }
        return {};
    }

    std::vector<std::string> told() {
        std::lock_guard<std::mutex> held(storyLock);
        return story;
    }

    core::testing::TemporaryFolder folder{"tovalin-modules"};
    std::unique_ptr<container::Host> host;
    std::unique_ptr<PluginsViewModel> model;
    std::map<std::string, std::unique_ptr<Noted>> plugins;
    std::vector<std::string> story;
    std::mutex storyLock;
    const std::thread::id gui = std::this_thread::get_id();
};

TEST_F(Modules, BeforeTheHostIsObservedThereIsNothingToShowOrSwitch) {
    plug(manifest("alpha"));
    EXPECT_TRUE(model->rows().isEmpty());
    EXPECT_TRUE(model->dependentsOf(QStringLiteral("alpha")).isEmpty());
    EXPECT_TRUE(model->suggestersOf(QStringLiteral("alpha")).isEmpty());
    QSignalSpy changed(model.get(), &PluginsViewModel::rowsChanged);
    model->setEnabled(QStringLiteral("alpha"), true);
    EXPECT_TRUE(told().empty());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(Modules, RowsPutTheRequiredFirstAndNameEachInTheInterfacesWords) {
    plug(manifest("zeta", {}, "Zeta", true));
    plug(manifest("tovalin", {}, "ignored"));
    plug(manifest("zz-extra"));
    plug(manifest("beta", {}, "<b>x</b>"));
    ASSERT_EQ(host->add(manifest("ghost", {}, "Ghost"), nullptr), container::AddProblem::none);
    start({});
    const QVariantList rows = model->rows();
    QStringList names;
    for (const QVariant& each : rows) {
        names.append(each.toMap().value(QStringLiteral("name")).toString());
    }
    EXPECT_EQ(names, (QStringList{"Zeta", "<b>x</b>", "Ghost", "Telephone", "zz-extra"}));
    const QVariantMap telephone = row(QStringLiteral("tovalin"));
    EXPECT_EQ(telephone.value(QStringLiteral("summary")).toString(),
              QStringLiteral("SIP, accounts, calls, the dialler and the call history"));
    EXPECT_EQ(telephone.value(QStringLiteral("version")).toString(), QStringLiteral("1.2.3"));
    EXPECT_EQ(telephone.value(QStringLiteral("state")).toString(), QStringLiteral("running"));
    EXPECT_FALSE(telephone.value(QStringLiteral("missing")).toBool());
    EXPECT_EQ(row(QStringLiteral("zz-extra")).value(QStringLiteral("summary")).toString(),
              QStringLiteral("what zz-extra does"));
    // Its library was never opened: it is enabled, and nothing runs it.
    const QVariantMap ghost = row(QStringLiteral("ghost"));
    EXPECT_TRUE(ghost.value(QStringLiteral("enabled")).toBool());
    EXPECT_TRUE(ghost.value(QStringLiteral("missing")).toBool());
    EXPECT_EQ(ghost.value(QStringLiteral("state")).toString(), QStringLiteral("failed"));
    EXPECT_TRUE(row(QStringLiteral("zeta")).value(QStringLiteral("required")).toBool());

    QSignalSpy changed(model.get(), &PluginsViewModel::rowsChanged);
    model->retranslated();
    EXPECT_EQ(changed.count(), 1);
}

// The telephone's plug-in runs while its SIP stack would not start: its row says it did not start,
// with the stack's reason, until a start works.
TEST_F(Modules, AStartThatFailedAfterThePlugInRanShowsItAsNotRunningWithTheReason) {
    plug(manifest("tovalin"));
    plug(manifest("beta"));
    start({});
    QSignalSpy changed(model.get(), &PluginsViewModel::rowsChanged);
    model->setStartFailure("tovalin", QStringLiteral("failed to start the SIP stack: no port"));
    EXPECT_EQ(changed.count(), 1);
    const QVariantMap telephone = row(QStringLiteral("tovalin"));
    EXPECT_EQ(telephone.value(QStringLiteral("state")).toString(), QStringLiteral("failed"));
    EXPECT_EQ(telephone.value(QStringLiteral("problem")).toString(),
              QStringLiteral("failed to start the SIP stack: no port"));
    EXPECT_TRUE(telephone.value(QStringLiteral("enabled")).toBool());
    EXPECT_EQ(row(QStringLiteral("beta")).value(QStringLiteral("state")).toString(),
              QStringLiteral("running"));
    model->setStartFailure("tovalin", QStringLiteral("failed to start the SIP stack: no port"));
    EXPECT_EQ(changed.count(), 1);

    model->setStartFailure("tovalin", QString());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(row(QStringLiteral("tovalin")).value(QStringLiteral("state")).toString(),
              QStringLiteral("running"));
    EXPECT_EQ(row(QStringLiteral("tovalin")).value(QStringLiteral("problem")).toString(), QString());
    // Turned off meanwhile, it says it is off, whatever its stack did before.
    model->setStartFailure("tovalin", QStringLiteral("failed to start the SIP stack: no port"));
    model->setEnabled(QStringLiteral("tovalin"), false);
    EXPECT_EQ(row(QStringLiteral("tovalin")).value(QStringLiteral("state")).toString(),
              QStringLiteral("off"));
}

TEST_F(Modules, TurningOnStartsWhatItNeedsFirstOnTheGuiThreadAndAddsEachInterfaceBeforeApplyingItsSettings) {
    Noted& top = plug(manifest("top", {"middle"}));
    plug(manifest("middle", {"bottom"}));
    Noted& bottom = plug(manifest("bottom"));
    start({"top", "middle", "bottom"});
    EXPECT_EQ(row(QStringLiteral("top")).value(QStringLiteral("state")).toString(), QStringLiteral("off"));

    // Each hook notes what it was called with, where, and what had started by then.
    std::vector<std::string> hooked;
    std::vector<std::thread::id> hookedOn;
    const auto note = [&](const char* hook, const QString& id) {
        hooked.push_back(std::string(hook) + " " + id.toStdString() + " after " + told().back());
        hookedOn.push_back(std::this_thread::get_id());
    };
    PluginsViewModel::Hooks hooks;
    hooks.addInterface = [&](const QString& id) {
        note("add", id);
        return id == QLatin1String("middle") ? QStringLiteral("its page would not load") : QString();
    };
    hooks.applyStored = [&](const QString& id) { note("apply", id); };
    model->wire(hooks);
    QSignalSpy changed(model.get(), &PluginsViewModel::rowsChanged);
    model->setEnabled(QStringLiteral("top"), true);
    EXPECT_EQ(told(), (std::vector<std::string>{"bottom on", "middle on", "top on"}));
    EXPECT_EQ(top.thread, gui);
    EXPECT_EQ(bottom.thread, gui);
    EXPECT_EQ(hooked, (std::vector<std::string>{"add bottom after bottom on", "apply bottom after bottom on",
                                                "add middle after middle on", "apply middle after middle on",
                                                "add top after top on", "apply top after top on"}));
    EXPECT_EQ(hookedOn, std::vector<std::thread::id>(6, gui));
    // A page that would not load leaves its plug-in on, and says so.
    EXPECT_EQ(model->problem(), QStringLiteral("its page would not load"));
    EXPECT_EQ(row(QStringLiteral("middle")).value(QStringLiteral("state")).toString(), QStringLiteral("running"));
    EXPECT_TRUE(model->disabled().empty());
    EXPECT_EQ(changed.count(), 1);
    container::Settings reread(folder.path() / "settings.json", container::noProtection());
    ASSERT_EQ(reread.load(), container::SettingsStatus::ok);
    EXPECT_TRUE(reread.disabledPlugins().empty());
}

TEST_F(Modules, ARequirementThatWillNotStartLeavesEverythingAsItWas) {
    plug(manifest("top", {"middle"}));
    plug(manifest("middle", {"bottom"}));
    plug(manifest("bottom")).refusal = "no sound card";
    start({"top", "middle", "bottom"});
    model->setEnabled(QStringLiteral("top"), true);
    EXPECT_EQ(model->problem(), QStringLiteral("no sound card"));
    EXPECT_EQ(told(), std::vector<std::string>{"bottom on"});
    EXPECT_EQ(sorted(model->disabled()), (std::vector<std::string>{"bottom", "middle", "top"}));
    EXPECT_EQ(row(QStringLiteral("top")).value(QStringLiteral("state")).toString(), QStringLiteral("off"));
    EXPECT_EQ(row(QStringLiteral("bottom")).value(QStringLiteral("problem")).toString(), QStringLiteral("no sound card"));

    // The next switch starts with a clean slate; the host does not start a plug-in that failed again.
    model->setEnabled(QStringLiteral("nobody"), true);
    EXPECT_EQ(model->problem(), QStringLiteral("no sound card"));
    model->setEnabled(QStringLiteral("bottom"), true);
    EXPECT_FALSE(model->problem().isEmpty());
    EXPECT_EQ(sorted(model->disabled()), (std::vector<std::string>{"bottom", "middle", "top"}));
}

TEST_F(Modules, ARequiredPluginStaysOnAndNothingIsSaidOrSaved) {
    plug(manifest("core", {}, "Core", true));
    start({});
    QSignalSpy changed(model.get(), &PluginsViewModel::rowsChanged);
    model->setEnabled(QStringLiteral("core"), false);
    EXPECT_EQ(told(), std::vector<std::string>{"core on"});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(row(QStringLiteral("core")).value(QStringLiteral("state")).toString(), QStringLiteral("running"));
}

TEST_F(Modules, TurningOffTakesWhatNeedsItAlongAndWithdrawsEachInterface) {
    plug(manifest("top", {"middle"}, "Top"));
    plug(manifest("middle", {"bottom"}, "Middle"));
    plug(manifest("bottom", {}, "Bottom"));
    plug(manifest("aside", {}, "Aside"));
    start({});
    EXPECT_EQ(model->dependentsOf(QStringLiteral("bottom")), (QStringList{"Top", "Middle"}));
    std::vector<QString> withdrawn;
    PluginsViewModel::Hooks hooks;
    hooks.withdrawInterface = [&](const QString& id) { withdrawn.push_back(id); };
    model->wire(hooks);
    model->setEnabled(QStringLiteral("middle"), false);
    const std::vector<std::string> heard = told();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()), (std::vector<std::string>{"top off", "middle off"}));
    EXPECT_EQ(withdrawn, (std::vector<QString>{"top", "middle"}));
    EXPECT_EQ(sorted(model->disabled()), (std::vector<std::string>{"middle", "top"}));
    EXPECT_TRUE(model->dependentsOf(QStringLiteral("bottom")).isEmpty());
    EXPECT_FALSE(row(QStringLiteral("top")).value(QStringLiteral("enabled")).toBool());
    container::Settings reread(folder.path() / "settings.json", container::noProtection());
    ASSERT_EQ(reread.load(), container::SettingsStatus::ok);
    EXPECT_EQ(sorted(reread.disabledPlugins()), (std::vector<std::string>{"middle", "top"}));
}

TEST_F(Modules, ALibraryIsOpenedOnTheGuiThreadBeforeItsPluginStarts) {
    ASSERT_EQ(host->add(manifest("late"), nullptr), container::AddProblem::none);
    start({"late"});
    Noted late("late", story, storyLock);
    PluginsViewModel::Hooks hooks;
    hooks.openLibrary = [&](const QString& id) {
        EXPECT_EQ(std::this_thread::get_id(), gui);
        return host->attach(id.toStdString(), &late) ? QString() : QStringLiteral("no library");
    };
    model->wire(hooks);
    EXPECT_FALSE(row(QStringLiteral("late")).value(QStringLiteral("missing")).toBool());
    model->setEnabled(QStringLiteral("late"), true);
    EXPECT_EQ(model->problem(), QString());
    EXPECT_EQ(row(QStringLiteral("late")).value(QStringLiteral("state")).toString(), QStringLiteral("running"));
    // It leaves before the plug-in object goes.
    model->setEnabled(QStringLiteral("late"), false);
    EXPECT_EQ(row(QStringLiteral("late")).value(QStringLiteral("state")).toString(), QStringLiteral("off"));
}

// In German, what keeps a module from running is said in German, each module named as the list names
// it; a plug-in's own words stay as they came.
TEST_F(Modules, WhatKeepsAModuleFromRunningIsSaidInTheInterfacesLanguage) {
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/tovalin_de.qm")));
    QCoreApplication::installTranslator(&german);
    plug(manifest("storage")).refusesWithoutAWord = true;
    plug(manifest("recording", {"storage"}));
    plug(manifest("blf", {"ghost"}));
    plug(manifest("aside"));
    plug(manifest("capture", {"aside"}));
    plug(manifest("webui")).refusal = "port 8080 is taken";
    start({"aside"});
    const auto problemOf = [&](const char* id) {
        return row(QString::fromLatin1(id)).value(QStringLiteral("problem")).toString().toStdString();
    };
    EXPECT_EQ(problemOf("storage"), "Es ließ sich nicht starten");
    EXPECT_EQ(problemOf("recording"), "Benötigt das Modul „Lokale Datenbank“, das fehlgeschlagen ist");
    EXPECT_EQ(problemOf("blf"), "Benötigt das Modul „ghost“, das nicht installiert ist");
    EXPECT_EQ(problemOf("capture"), "Benötigt das Modul „aside“, das nicht läuft");
    EXPECT_EQ(problemOf("webui"), "port 8080 is taken");
    // The log and the command line keep the English sentence.
    EXPECT_EQ(host->registry.find("recording")->problem, "requires storage, which failed");
    QCoreApplication::removeTranslator(&german);
}

// A person's switches on the modules page, in order, and what runs and is stored as off after them.
struct Switching {
    const char* name;
    std::vector<std::pair<const char*, bool>> ticks;
    std::vector<std::string> off;

    friend void PrintTo(const Switching& switching, std::ostream* out) { *out << switching.name; }
};

class ModulesSwitched : public Modules, public ::testing::WithParamInterface<Switching> {};

// A module ticked on again brings back the modules that went off only because of it in this run:
// Recording and Buttons with the Telephone. One a person unticked by itself stays off, and one that
// also needs a module still off comes back when that one does.
TEST_P(ModulesSwitched, WhatWentOffWithAModuleComesBackWithIt) {
    plug(manifest("phone"));
    plug(manifest("library"));
    plug(manifest("recording", {"phone", "library"}));
    plug(manifest("buttons", {"phone"}));
    plug(manifest("aside"));
    start({});
    for (const auto& [id, on] : GetParam().ticks) {
        model->setEnabled(QString::fromLatin1(id), on);
    }
    std::vector<std::string> notRunning;
    for (const char* id : {"aside", "buttons", "library", "phone", "recording"}) {
        if (row(QString::fromLatin1(id)).value(QStringLiteral("state")).toString() !=
            QStringLiteral("running")) {
            notRunning.push_back(id);
        }
    }
    EXPECT_EQ(notRunning, GetParam().off);
    EXPECT_EQ(sorted(model->disabled()), GetParam().off);
    container::Settings reread(folder.path() / "settings.json", container::noProtection());
    ASSERT_EQ(reread.load(), container::SettingsStatus::ok);
    EXPECT_EQ(sorted(reread.disabledPlugins()), GetParam().off);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, ModulesSwitched,
    ::testing::Values(
        Switching{"OffAndOnAgain", {{"phone", false}, {"phone", true}}, {}},
        Switching{"OneUntickedByItselfStaysOff",
                  {{"recording", false}, {"phone", false}, {"phone", true}},
                  {"recording"}},
        Switching{"OneThatNeedsAModuleStillOffWaits",
                  {{"phone", false}, {"library", false}, {"phone", true}},
                  {"library", "recording"}},
        Switching{"AndComesBackWithIt",
                  {{"phone", false}, {"library", false}, {"phone", true}, {"library", true}},
                  {}},
        Switching{"OneThatWentAlongTickedOnBringsTheRest", {{"phone", false}, {"recording", true}}, {}},
        Switching{"OnlyTheLastTimeCounts",
                  {{"phone", false}, {"phone", true}, {"buttons", false}, {"phone", false}, {"phone", true}},
                  {"buttons"}}),
    [](const ::testing::TestParamInfo<Switching>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tovalin::ui
