// The desktop program's settings backbone over the real telephone: the view model, the sink and the
// controller wired as the program wires them (the fixture is settings_backbone.h).
#include "settings_backbone.h"

namespace tovalin::shell::testing {

const auto* const registrarPeer = ::testing::AddGlobalTestEnvironment(new sip::testing::RegistrarEnvironment);
sip::testing::Baresip* baresip = nullptr;
const auto* const farEnd = ::testing::AddGlobalTestEnvironment(new sip::testing::BaresipEnvironment(baresip));

namespace {

using Schedule = ui::SettingsViewModel::Schedule;

TEST_F(SettingsBackbone, TheStoredLineRegistersAndAChoiceReachesTheSinkAndTheFile) {
    ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
    EXPECT_TRUE(registrar().bindsAny("alice", "alice-secret"));
    // The start's application has run once everything posted before this has.
    onTelephone(*host, [] { return 0; });
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);

    ui::SettingsViewModel& settings = *wiring->viewModel;
    QSignalSpy shown(&settings, &ui::SettingsViewModel::appearanceChanged);
    QSignalSpy dark(&settings, &ui::SettingsViewModel::darkWantedChanged);
    settings.chooseTheme(ui::SettingsViewModel::Theme::Dark);
    // Shown at once, before anything was applied.
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(dark.count(), 1);
    ASSERT_TRUE(within([&] { return log->contains(core::LogLevel::debug, "appearance: language (system), theme dark"); }));
    // In force and saved once the request is over.
    ASSERT_TRUE(within([&] {
        return core::appearanceFrom(core::groupText(wiring->control.inForce(), "appearance")).theme ==
               core::Theme::dark;
    }));
    onTelephone(*host, [] { return 0; });
    EXPECT_EQ(core::appearanceFrom(core::groupText(saved(), "appearance")).theme, core::Theme::dark);
    EXPECT_EQ(saved().owned.at("appearance").owner, "application");
    // The report came back to the view model: the same group, so nothing more to show.
    ASSERT_TRUE(within([&] { return wiring->language() == "en"; }));
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(settings.pendingCount(), 0);
}

// Each topic's choice goes through the controller into force and into settings.json, and what the
// sink applied comes back to the view model.
TEST_F(SettingsBackbone, EveryTopicsChoiceReachesTheSinkAndComesBack) {
    onTelephone(*host, [] { return 0; });
    ui::SettingsViewModel& settings = *wiring->viewModel;
    ASSERT_TRUE(within([&] { return settings.offeredCodecCount() > 0; }));
    struct Row {
        const char* what;
        std::function<void()> choose;
        std::function<bool(const core::StoredConfiguration&)> inForce;
        std::function<bool()> shown;
        // The history's length takes effect where the history is kept, not through the sink.
        bool putInForce = true;
    };
    const std::string firstCodec = settings.codecChoices().front().id;
    const std::vector<Row> rows = {
        {"log level", [&] { settings.chooseLogLevel(ui::SettingsViewModel::Verbosity::Debug); },
         [](const auto& c) { return core::diagnosticsFrom(core::groupText(c, "diagnostics")).level == core::LogLevel::debug; },
         [&] { return settings.logLevel() == ui::SettingsViewModel::Verbosity::Debug; }},
        {"history days", [&] { settings.chooseHistoryDays(30); },
         [](const auto& c) { return c.settings.calls.historyDays == 30; }, [&] { return settings.historyDays() == 30; },
         false},
        {"call waiting", [&] { settings.chooseCallWaiting(ui::SettingsViewModel::CallWaiting::Busy); },
         [](const auto& c) { return c.settings.calls.callWaiting == core::CallWaiting::busy; },
         [&] { return settings.callWaiting() == ui::SettingsViewModel::CallWaiting::Busy; }},
        {"codec order", [&] { settings.moveCodec(0, 1); },
         [firstCodec](const auto& c) { return c.settings.calls.codecs.size() > 1 && c.settings.calls.codecs[1].id == firstCodec; },
         [&] { return settings.codecChoices()[1].id == firstCodec; }},
        {"api port", [&] { settings.setApiPort(9123); },
         [](const auto& c) { return core::apiFrom(core::groupText(c, "api")).port == 9123; },
         [&] { return settings.apiPort() == 9123; }},
        {"webhook address", [&] { settings.setWebhookUrl(" https://hooks.example.test/in "); },
         [](const auto& c) { return core::webhooksFrom(core::groupText(c, "webhooks")).url == "https://hooks.example.test/in"; },
         [&] { return settings.webhookUrl() == "https://hooks.example.test/in"; }},
        {"updates", [&] { settings.setAutomaticUpdates(false); },
         [](const auto& c) { return !core::updatesFrom(core::groupText(c, "updates")).automatic; },
         [&] { return !settings.automaticUpdates(); }},
        {"recording", [&] { settings.setRecordingToneInterval(30); },
         [](const auto& c) { return core::recordingFrom(core::groupText(c, "recording")).toneIntervalSeconds == 30; },
         [&] { return settings.recordingToneInterval() == 30; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.choose();
        EXPECT_TRUE(within([&] { return row.inForce(row.putInForce ? wiring->control.inForce() : wiring->control.wanted()); }));
        EXPECT_TRUE(within(row.shown));
        onTelephone(*host, [] { return 0; });
        EXPECT_TRUE(row.inForce(saved()));
    }
    EXPECT_EQ(saved().owned.at("api").owner, "integration");
    EXPECT_EQ(settings.pendingCount(), 0);
}

// A key edited in the keys view is stored through the controller, reaches the telephone and comes
// back to the view model; the telephone's lamps light it there.
TEST_F(SettingsBackbone, AnEditedKeyIsStoredReachesTheTelephoneAndItsLampIsShown) {
    onTelephone(*host, [] { return 0; });
    ui::ButtonsViewModel buttons;
    wiring->wireTheButtons(buttons);

    buttons.addButton();
    const QString id = buttons.selectedId();
    buttons.setDraftTitle(QStringLiteral("<b>Reception</b>"));
    buttons.setDraftNumber(QStringLiteral("200"));
    buttons.save();
    ASSERT_TRUE(
        within([&] { return !core::buttonsFrom(core::groupText(saved(), "buttons")).buttons.empty(); }));
    const std::vector<core::PhoneButton> stored =
        core::buttonsFrom(core::groupText(saved(), "buttons")).buttons;
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].id, id.toStdString());
    EXPECT_EQ(stored[0].title, "<b>Reception</b>");
    EXPECT_EQ(stored[0].number, "200");
    EXPECT_EQ(onTelephone(*host, [this] { return host->buttons; }), stored);

    // Told back by the sink: the view model holds what was stored, nothing more. Counting the
    // changes would also count the empty list the start applied, which may arrive late.
    ASSERT_TRUE(within([&] { return buttons.buttons().size() == 1; })) << buttons.buttons().size();
    EXPECT_EQ(buttons.buttons()[0].toMap().value("title").toString(), "<b>Reception</b>");

    onTelephone(*host, [&] {
        host->lampListener(id.toStdString(),
                           core::LampState{core::LineState::busy, core::WatchTrouble::none});
        return 0;
    });
    ASSERT_TRUE(within([&] {
        return buttons.buttons()[0].toMap().value("state").toInt() ==
               static_cast<int>(ui::ButtonsViewModel::Lamp::Busy);
    }));
    // The view model goes before the telephone does.
    onTelephone(*host, [this] {
        host->setLampListener(nullptr);
        return 0;
    });
}

TEST_F(SettingsBackbone, TestSoundsWaitWhileACallIsUp) {
    ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
    ui::SettingsViewModel& settings = *wiring->viewModel;
    EXPECT_TRUE(settings.canTest());
    const std::string call = callTheFarEnd();
    ASSERT_TRUE(within([&] { return !settings.canTest(); }));
    onTelephone(*host, [&] {
        host->calls->hangUp(call);
        return 0;
    });
    EXPECT_TRUE(within([&] { return settings.canTest(); }));
}

// An edit of a line reaches it at once; its removal waits for the line's calls to end.
TEST_F(SettingsBackbone, ALineRemovedDuringACallStaysUntilHangUpAndThenGoesWithItsPassword) {
    ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
    ui::SettingsViewModel& settings = *wiring->viewModel;
    const std::string call = callTheFarEnd();
    QSignalSpy pending(&settings, &ui::SettingsViewModel::pendingChanged);

    const std::vector<core::SettingChange> changes = askToRemoveTheLine();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front().schedule, core::ApplySchedule::whenCallsEnd);
    EXPECT_EQ(changes.front().calls, std::vector<std::string>{call});
    ASSERT_TRUE(within([&] { return settings.pendingCount() == 1; }));
    EXPECT_EQ(settings.pendingSchedule(), Schedule::WhenCallsEnd);
    // Asked for and saved, not yet in force: the line and its call go on.
    EXPECT_EQ(core::find(saved(), "work"), nullptr);
    EXPECT_NE(core::find(wiring->control.inForce(), "work"), nullptr);
    EXPECT_TRUE(engineKnowsTheLine());
    EXPECT_TRUE(registered());
    EXPECT_TRUE(onTelephone(*host, [this] { return host->calls->active().has_value(); }));

    onTelephone(*host, [&] {
        host->calls->hangUp(call);
        return 0;
    });
    ASSERT_TRUE(within([&] { return settings.pendingCount() == 0; }));
    EXPECT_EQ(pending.count(), 2);
    EXPECT_EQ(core::find(wiring->control.inForce(), "work"), nullptr);
    EXPECT_FALSE(engineKnowsTheLine());
    EXPECT_TRUE(within([] { return !registrar().bindsAny("alice", "alice-secret"); })) << registrar().log();
    // Erased on the keyring's own thread.
    EXPECT_TRUE(within([this] { return !keyringHoldsThePassword(); }));
}

TEST_F(SettingsBackbone, WithdrawingUndoesAHeldRemoval) {
    ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
    ui::SettingsViewModel& settings = *wiring->viewModel;
    const std::string call = callTheFarEnd();
    ASSERT_EQ(askToRemoveTheLine().size(), 1u);
    ASSERT_TRUE(within([&] { return settings.pendingCount() == 1; }));

    settings.withdrawPending();
    // The view model empties its list only when the controller's answer comes back.
    EXPECT_EQ(settings.pendingCount(), 1);
    ASSERT_TRUE(within([&] { return settings.pendingCount() == 0; }));
    EXPECT_NE(core::find(wiring->control.wanted(), "work"), nullptr);
    onTelephone(*host, [] { return 0; });
    EXPECT_NE(core::find(saved(), "work"), nullptr);

    onTelephone(*host, [&] {
        host->calls->hangUp(call);
        return 0;
    });
    ASSERT_TRUE(within([this] { return onTelephone(*host, [this] { return host->calls->calls().empty(); }); }));
    onTelephone(*host, [] { return 0; });
    EXPECT_NE(core::find(wiring->control.inForce(), "work"), nullptr);
    EXPECT_TRUE(engineKnowsTheLine());
    EXPECT_TRUE(registered());
    EXPECT_TRUE(keyringHoldsThePassword());
    EXPECT_EQ(settings.pendingCount(), 0);
}

TEST_F(SettingsBackbone, AGroupNobodyClaimedIsKeptAsItIsAndAReleasedClaimIsNoClaim) {
    onTelephone(*host, [] { return 0; });
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);
    int captured = 0;
    onTelephone(*host, [&] {
        wiring->sink->applyOwned("webui", R"({"port":8089})");
        wiring->sink->ownedBy("capture", [&captured](const std::string&) { ++captured; });
        wiring->sink->applyOwned("capture", "{}");
        wiring->sink->ownedBy("capture", nullptr);
        wiring->sink->applyOwned("capture", "{}");
        return 0;
    });
    EXPECT_TRUE(log->contains(core::LogLevel::debug,
                              "no plugin has claimed the settings group 'webui'; it is kept as it is"));
    EXPECT_TRUE(log->contains(core::LogLevel::debug, "settings group 'capture' to whoever claimed it"));
    EXPECT_TRUE(log->contains(core::LogLevel::debug,
                              "no plugin has claimed the settings group 'capture'; it is kept as it is"));
    EXPECT_EQ(captured, 1);
}

TEST_F(SettingsBackbone, TheLogLevelFollowsTheEnvironmentAndTheRecordSaysTheStoredOne) {
    onTelephone(*host, [] { return 0; });
    ::setenv("TOVALIN_LOG_LEVEL", "trace", 1);
    onTelephone(*host, [&] {
        core::DiagnosticsSettings diagnostics;
        diagnostics.level = core::LogLevel::warning;
        wiring->sink->applyDiagnostics(diagnostics);
        return 0;
    });
    EXPECT_EQ(core::Logger::instance().level(), core::LogLevel::trace);
    EXPECT_NE(core::testing::readFile(core::defaultLogFile()).find("logging at warning"), std::string::npos)
        << core::testing::readFile(core::defaultLogFile());
    // The command line's level outranks the environment's.
    onTelephone(*host, [&] {
        wiring->sink->keepTheLogLevel(core::LogLevel::error);
        wiring->sink->applyDiagnostics(core::DiagnosticsSettings{});
        return 0;
    });
    EXPECT_EQ(core::Logger::instance().level(), core::LogLevel::error);
}

// A sink of the test's own over the same telephone, whose reporters count what they are told.
class SinkOverTheTelephone : public SettingsBackbone {
protected:
    void SetUp() override {
        SettingsBackbone::SetUp();
        sink = std::make_unique<ui::ShellSettingsSink>(
            *host->backend, *host->backend, *host->engine, *host->calls, *host->redial,
            [this](ui::AudioReport report) { audioReports.push_back(std::move(report)); },
            [this](ui::CodecReport report) { codecReports.push_back(std::move(report)); }, nullptr,
            [this](core::AccountConfig account) { removed.push_back(std::move(account)); }, nullptr, nullptr,
            nullptr);
    }
    void TearDown() override {
        // The devices' callbacks name the sink until the telephone stops.
        host->stop();
        sink.reset();
        SettingsBackbone::TearDown();
    }

    std::unique_ptr<ui::ShellSettingsSink> sink;
    std::vector<ui::AudioReport> audioReports;
    std::vector<ui::CodecReport> codecReports;
    std::vector<core::AccountConfig> removed;
};

TEST_F(SinkOverTheTelephone, TheSameAudioIsAppliedAgainOnlyAfterItWasForgotten) {
    core::AudioSettings audio;
    audio.volumes.ring = 30;
    onTelephone(*host, [&] {
        sink->applyAudio(audio);
        sink->reapplyAudio(audio);
        return 0;
    });
    EXPECT_EQ(audioReports.size(), 1u);
    sink->forgetTheAudio();
    onTelephone(*host, [&] {
        sink->reapplyAudio(audio);
        return 0;
    });
    ASSERT_EQ(audioReports.size(), 2u);
    EXPECT_EQ(audioReports.back().settings, audio);
    // Other settings are applied in full, forgotten or not.
    core::AudioSettings louder = audio;
    louder.volumes.speakers = 95;
    onTelephone(*host, [&] {
        sink->reapplyAudio(louder);
        return 0;
    });
    EXPECT_EQ(audioReports.size(), 3u);
}

TEST_F(SinkOverTheTelephone, ARingtoneAndVolumesAreReportedWithTheHeldAudio) {
    core::AudioSettings audio;
    onTelephone(*host, [&] {
        sink->applyAudio(audio);
        sink->applyRingtone(core::RingtoneChoice{"bell", {}});
        sink->applyVolumes(core::Volumes{10, 20, 30, 40});
        return 0;
    });
    ASSERT_EQ(audioReports.size(), 3u);
    EXPECT_EQ(audioReports[1].settings.ringtone.bundled, "bell");
    EXPECT_EQ(audioReports[2].settings.ringtone.bundled, "bell");
    EXPECT_EQ(audioReports[2].settings.volumes, (core::Volumes{10, 20, 30, 40}));
    EXPECT_EQ(audioReports[2].result, audioReports[0].result);
}

TEST_F(SinkOverTheTelephone, CallSettingsReachTheStackAndAreReportedWithThePlan) {
    core::CallSettings calls;
    calls.codecs = {{"PCMA/8000", true}, {"PCMU/8000", false}};
    calls.callWaiting = core::CallWaiting::busy;
    calls.dialAccount = "work";
    calls.redialIntervalSeconds = 30;
    calls.redialGiveUpMinutes = 10;
    calls.historyDays = 90;
    onTelephone(*host, [&] {
        sink->applyCallSettings(calls);
        return 0;
    });
    ASSERT_EQ(codecReports.size(), 1u);
    const ui::CodecReport& report = codecReports.front();
    EXPECT_FALSE(report.stackCodecs.empty());
    EXPECT_EQ(report.codecs, calls.codecs);
    ASSERT_FALSE(report.plannedCodecs.empty());
    EXPECT_EQ(report.plannedCodecs.front().id, "PCMA/8000");
    EXPECT_EQ(report.callWaiting, core::CallWaiting::busy);
    EXPECT_EQ(report.dialAccount, "work");
    EXPECT_EQ(report.redialIntervalSeconds, 30);
    EXPECT_EQ(report.redialGiveUpMinutes, 10);
    EXPECT_EQ(report.historyDays, 90);
}

TEST_F(SinkOverTheTelephone, AccountsAreTakenSwitchedOffRefusedAndRemoved) {
    ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
    auto log = std::make_shared<sip::testing::CapturedLog>();
    onTelephone(*host, [] { return 0; });
    core::Logger::instance().setSink(log);

    core::AccountConfig off = alice;
    off.enabled = false;
    off.dtmfTransport = core::DtmfTransport::sipInfo;
    onTelephone(*host, [&] {
        sink->applyAccount(off);
        return 0;
    });
    EXPECT_TRUE(within([this] {
        return onTelephone(*host, [this] { return host->engine->registrationState("work"); }) ==
               core::RegistrationState::offline;
    }));
    EXPECT_TRUE(engineKnowsTheLine());
    EXPECT_EQ(onTelephone(*host, [this] { return host->calls->accountPolicy("work").dtmf; }), core::DtmfTransport::sipInfo);

    core::AccountConfig broken = alice;
    broken.id = "broken";
    broken.domain.clear();
    onTelephone(*host, [&] {
        sink->applyAccount(broken);
        return 0;
    });
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "the settings hold an account the engine will not take: "));
    EXPECT_FALSE(onTelephone(*host, [this] { return host->engine->hasAccount("broken"); }));

    onTelephone(*host, [&] {
        sink->applyAccount(alice);
        return 0;
    });
    EXPECT_TRUE(within([this] { return registered(); })) << registrar().log();
    onTelephone(*host, [&] {
        sink->removeAccount(alice);
        return 0;
    });
    EXPECT_FALSE(engineKnowsTheLine());
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed.front().id, "work");
    EXPECT_TRUE(within([] { return !registrar().bindsAny("alice", "alice-secret"); })) << registrar().log();
}

// Autostart is wanted in the settings, and the login session has an entry that it has switched off.
class SettingsWithAutostartSwitchedOff : public SettingsBackbone {
protected:
    void prepare(core::StoredConfiguration& stored) override {
        core::StartupSettings startup;
        startup.autostart = true;
        startup.startMinimised = true;
        core::putGroup(stored, "startup", core::asText(startup), "application");
        const std::filesystem::path entries = profile.path() / "autostart";
        std::filesystem::create_directories(entries);
        std::ofstream(entries / "tovalin.desktop")
            << ui::autostartEntry("/usr/bin/tovalin", false) << "X-GNOME-Autostart-enabled=false\n";
    }
};

TEST_F(SettingsWithAutostartSwitchedOff, TheStartFollowsTheSessionAndStoresAutostartOff) {
    onTelephone(*host, [] { return 0; });
    ASSERT_TRUE(within([this] {
        return !core::startupFrom(core::groupText(wiring->control.inForce(), "startup")).autostart;
    }));
    onTelephone(*host, [] { return 0; });
    const core::StartupSettings stored = core::startupFrom(core::groupText(saved(), "startup"));
    EXPECT_FALSE(stored.autostart);
    EXPECT_TRUE(stored.startMinimised);
    const std::string log = core::testing::readFile(core::defaultLogFile());
    const std::string line = "the session's own settings have switched autostart off; following that";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find(line), log.rfind(line));
    // The entry was applied through the sink as the stored settings now say: switched off.
    EXPECT_FALSE(ui::makeAutostart()->state().enabled);
}

}  // namespace
}  // namespace tovalin::shell::testing
