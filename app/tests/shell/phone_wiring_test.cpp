// The desktop program's own wiring between the shell, the calls, the lists and the enrichment, built
// in this process by the program's phases: callers named from the address book, lists that follow
// the database, readers that follow the settings.
#include "phone_in_process.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <atomic>
#include <map>
#include <thread>
#include <tuple>

#include <nlohmann/json.hpp>

#include "desktop_api.h"
#include "sound_file_hooks.h"
#include "support/loopback.h"
#include "support/processing_database.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recording_library.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/plugins/directory/collections.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "viewmodels/artifacts_view_model.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/contacts_view_model.h"
#include "viewmodels/history_view_model.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/prompter_view_model.h"
#include "viewmodels/providers_view_model.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/shell_settings_groups.h"
#include "viewmodels/storage_view_model.h"
#include "viewmodels/templates_view_model.h"
#include "viewmodels/transcript_view_model.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The shell links the live prompter's plug-in and the loader opens it again from the plug-in folder,
// as in the program, whose reason for this setting it shares.
extern "C" const char* __asan_default_options() {
    return "detect_odr_violation=0";
}
#endif
#endif

namespace tovalin::shell::testing {
namespace {

const auto* const registrarPeer = ::testing::AddGlobalTestEnvironment(new sip::testing::RegistrarEnvironment);

class PhoneWithALine : public PhoneInProcess {
protected:
    void prepare(core::StoredConfiguration& configuration) override { aliceAtTheRegistrar(configuration); }

    bool registered() { return registrar().bindsAny("alice", "alice-secret"); }

    // Adds a contact as its editor does and waits for the list to show it.
    void addContact(const QString& number, const QString& name) {
        ui::ContactsViewModel& contacts = *program.desk.contacts;
        const int before = contacts.total();
        contacts.addContact(number, name);
        contacts.save();
        ASSERT_TRUE(within([&] { return contacts.total() == before + 1; }));
    }
};

// The call card names a caller the address book knows by the contact's name, not by what the caller
// calls itself, and a contact saved while the call rings names it at once.
TEST_F(PhoneWithALine, ACallerTheContactsKnowIsNamedFromThemAndAContactSavedWhileItRingsNamesItThen) {
    ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
    ui::CallViewModel& calls = *program.desk.calls;

    addContact("301", "Ada Lovelace");
    sip::testing::Sipp known;
    known.life = 60s;
    ASSERT_TRUE(known.launch("uac_named_caller_gives_up.xml",
                             {{"NAME", "Front Desk"}, {"USER", "301"}, {"WAIT", "3000"}}, registrar().port))
        << known.output();
    ASSERT_TRUE(within([&] { return calls.hasCall() && calls.incoming(); })) << known.output();
    EXPECT_TRUE(within([&] { return calls.remoteLabel() == QStringLiteral("Ada Lovelace"); }, 5s))
        << calls.remoteLabel().toStdString();
    ASSERT_EQ(known.wait(30s), 0) << known.output();
    ASSERT_TRUE(within([&] { return !calls.busy(); }));

    sip::testing::Sipp stranger;
    stranger.life = 60s;
    ASSERT_TRUE(stranger.launch("uac_named_caller_gives_up.xml",
                                {{"NAME", "Reception"}, {"USER", "302"}, {"WAIT", "10000"}},
                                registrar().port))
        << stranger.output();
    ASSERT_TRUE(within([&] { return calls.busy() && calls.remoteLabel() == QStringLiteral("Reception"); }))
        << calls.remoteLabel().toStdString() << stranger.output();
    addContact("302", "Grace Hopper");
    EXPECT_TRUE(within([&] { return calls.remoteLabel() == QStringLiteral("Grace Hopper"); }, 5s))
        << calls.remoteLabel().toStdString();
    EXPECT_EQ(stranger.wait(30s), 0) << stranger.output();
}

// What a list model shows in one row under the role of that name.
QVariant shownIn(const QAbstractItemModel& rows, int row, const QByteArray& role) {
    return rows.data(rows.index(row, 0), rows.roleNames().key(role));
}

class PhoneOnACall : public PhoneWithALine {
protected:
    // Dials SIPp, which answers and stays, from the dial field, and waits for the call to talk.
    void talkToTheFarEnd() {
        ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
        far.life = 90s;
        ASSERT_TRUE(far.launch("uas_answer_and_stay.xml", {}, 0)) << far.output();
        ui::CallViewModel& calls = *program.desk.calls;
        calls.setDialText(QStringLiteral("sip:far@127.0.0.1:%1").arg(far.port));
        calls.dial();
        ASSERT_TRUE(within([&] { return calls.talking(); })) << far.output();
    }

    void hangUp() {
        program.desk.calls->hangUp();
        EXPECT_EQ(far.wait(30s), 0) << far.output();
    }

    sip::testing::Sipp far;
};

// The library lists a call's recording while it is being made and shows it finished once it ends,
// without being shown again.
TEST_F(PhoneOnACall, TheLibraryFollowsACallsRecordingAsItBeginsAndEnds) {
    talkToTheFarEnd();
    ui::RecordingsViewModel& library = *program.enrichment.recordings;
    ASSERT_TRUE(within([&] { return library.available(); }));
    ASSERT_EQ(library.count(), 0);
    program.desk.calls->toggleRecording();
    ASSERT_TRUE(within([&] { return program.desk.calls->recording(); })) << far.output();
    EXPECT_TRUE(within([&] { return library.count() == 1; }, 10s));
    hangUp();
    EXPECT_TRUE(within(
        [&] { return library.count() == 1 && !shownIn(*library.rowsModel(), 0, "unfinished").toBool(); },
        10s));
}

// A prompter with a live recogniser, offered, on a phone whose recording consent is the stored one.
// Prompting allowed in the realtime settings.
void allowPrompting(core::StoredConfiguration& configuration) {
    ui::RealtimeSettings realtime;
    realtime.offered = true;
    core::putGroup(configuration, "realtime", ui::asText(realtime), ui::ownerOfGroup("realtime"));
}

// An assistant of the prompter's, listening with the recogniser of that id (empty: the default one),
// kept in the database.
core::PromptTemplate keepTheSalesHelper(storage::SqliteStore& store, const std::string& recogniser) {
    core::PromptTemplate helper;
    helper.name = "Sales helper";
    helper.kind = core::ArtifactKind::realtime;
    helper.body = "Suggest what to say to: {{reply}}";
    helper.asrProviderId = recogniser;
    EXPECT_EQ(store.save(helper), core::StoreStatus::ok) << store.lastError();
    return helper;
}

class PromptedCall : public PhoneOnACall {
protected:
    void prepare(core::StoredConfiguration& configuration) override {
        PhoneOnACall::prepare(configuration);
        core::RecordingSettings recording;
        recording.consent = core::ConsentPosture::silent;
        core::putGroup(configuration, "recording", core::asText(recording), ui::ownerOfGroup("recording"));
        allowPrompting(configuration);
    }

    void beforeTheStart() override {
        fs::create_directories(databaseFile().parent_path());
        storage::SqliteStore store;
        core::testing::openProcessingDatabase(store, databaseFile());
        core::ProviderConfig recogniser;
        recogniser.kind = core::ProviderKind::asr;
        recogniser.type = "deepgram";
        recogniser.name = "Live";
        recogniser.realtime_endpoint = "wss://127.0.0.1:9/listen";
        recogniser.realtime_model = "nova-3";
        recogniser.enabled = true;
        recogniser.language = "en";
        ASSERT_EQ(store.save(recogniser), core::StoreStatus::ok) << store.lastError();
        helper = keepTheSalesHelper(store, recogniser.id);
    }

    core::PromptTemplate helper;
};

// The prompter listens on a call nothing records by the consent posture in force now: made stricter
// after the start, it refuses because nobody was told.
TEST_F(PromptedCall, ThePrompterFollowsAChangedConsentPosture) {
    talkToTheFarEnd();
    ui::PrompterViewModel& prompter = *program.enrichment.prompter;
    ASSERT_TRUE(within([&] { return prompter.available(); })) << prompter.unavailable().toStdString();
    program.settings->viewModel->setRecordingConsent(static_cast<int>(core::ConsentPosture::announce));
    ASSERT_TRUE(within(
        [this] { return program.settings->consentPosture->load() == core::ConsentPosture::announce; }));

    prompter.choose(QString::fromStdString(helper.id));
    prompter.start();
    ui::PrompterViewModel refused;
    refused.heardTrouble(QStringLiteral("nobody-was-told"), QString(), refused.session());
    EXPECT_TRUE(within([&] { return !prompter.trouble().isEmpty(); })) << prompter.running();
    EXPECT_EQ(prompter.trouble().toStdString(), refused.trouble().toStdString());
    EXPECT_FALSE(prompter.running());
    hangUp();
}

// Prompting allowed and an assistant kept, but no recogniser that listens live yet.
class PrompterWithoutALiveRecogniser : public PhoneInProcess {
protected:
    void prepare(core::StoredConfiguration& configuration) override { allowPrompting(configuration); }

    void beforeTheStart() override {
        fs::create_directories(databaseFile().parent_path());
        storage::SqliteStore store;
        core::testing::openProcessingDatabase(store, databaseFile());
        (void)keepTheSalesHelper(store, {});
    }
};

// A recogniser that streams, saved in the settings while the phone runs, is one the prompter can
// listen with from then on: it no longer says there is none, and the assistants' card offers it.
TEST_F(PrompterWithoutALiveRecogniser, AStreamingRecogniserSavedWhileThePhoneRunsIsOfferedAtOnce) {
    ui::PrompterViewModel& prompter = *program.enrichment.prompter;
    ASSERT_TRUE(within([&] {
        const QVariantList kept = prompter.templates();
        return std::any_of(kept.begin(), kept.end(), [](const QVariant& row) {
            return row.toMap()[QStringLiteral("label")].toString() == QStringLiteral("Sales helper");
        });
    }));
    const QString none = prompter.unavailable();
    EXPECT_FALSE(prompter.configured()) << none.toStdString();
    EXPECT_TRUE(none.contains(QStringLiteral("No recogniser here can listen"))) << none.toStdString();

    ui::ProvidersViewModel& recognisers = *program.enrichment.providers;
    recognisers.add();
    recognisers.setName(QStringLiteral("Live"));
    recognisers.setType(QStringLiteral("deepgram"));
    recognisers.setRealtimeEndpoint(QStringLiteral("wss://127.0.0.1:9/listen"));
    recognisers.setRealtimeModel(QStringLiteral("nova-3"));
    recognisers.save();
    ASSERT_TRUE(within([&] { return recognisers.count() == 1; }));
    EXPECT_TRUE(within([&] { return prompter.configured(); }, 10s)) << prompter.unavailable().toStdString();
    EXPECT_TRUE(prompter.unavailable().isEmpty()) << prompter.unavailable().toStdString();
    // After the card's own "Default".
    const QVariantList offered = program.enrichment.templates->recognisers();
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered.back().toMap()[QStringLiteral("label")].toString(), QStringLiteral("Live"));
}

// A line, recording rules and the local API stored, and beside them a section holding a string of
// 64 MB, four times what any settings file holds, as a broken writer could leave it.
class PhoneWithAHugeSettingsFile : public PhoneInProcess {
protected:
    void prepare(core::StoredConfiguration& configuration) override {
        aliceAtTheRegistrar(configuration);
        core::RecordingSettings recording;
        recording.policy = core::RecordingPolicy::always;
        core::putGroup(configuration, "recording", core::asText(recording), ui::ownerOfGroup("recording"));
        core::ApiSettings api;
        api.enabled = true;
        api.port = 9;
        core::putGroup(configuration, "api", core::asText(api), core::defaultConfigLayout().integration);
    }

    void beforeTheStart() override {
        std::string whole = core::testing::readFile(settingsFile());
        const std::size_t sections = whole.find("\"sections\": {");
        ASSERT_NE(sections, std::string::npos) << whole;
        whole.insert(sections + std::string("\"sections\": {").size(),
                     "\"notes\": {\"text\": \"" + std::string(64u << 20, 'a') + "\"}, ");
        core::testing::writeFile(settingsFile(), whole);
        hugeSize = fs::file_size(settingsFile());
    }

    std::uintmax_t hugeSize = 0;
};

// Every section that reads is in use, only the string too large to read is left out, and the file
// holds what reads from then on, kept aside as it was.
TEST_F(PhoneWithAHugeSettingsFile, EverySectionThatReadsIsInUseAndOnlyTheHugeOneIsLeftOut) {
    ASSERT_GT(hugeSize, 64u << 20);
    const core::StoredConfiguration& stored = program.container.engine->stored;
    ASSERT_EQ(stored.accounts.size(), 1u);
    EXPECT_EQ(stored.accounts.front().username, "alice");
    EXPECT_EQ(core::recordingFrom(core::groupText(stored, "recording")).policy,
              core::RecordingPolicy::always);
    EXPECT_TRUE(core::apiFrom(core::groupText(stored, "api")).enabled);
    EXPECT_TRUE(within([this] { return registrar().bindsAny("alice", "alice-secret"); }))
        << registrar().log();
    EXPECT_LT(fs::file_size(settingsFile()), 1u << 20);
    const fs::path aside = program.container.settingsSetAside;
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(fs::file_size(aside), hugeSize);
    container::Settings written(settingsFile(), container::noProtection());
    ASSERT_EQ(written.load(), container::SettingsStatus::ok);
    EXPECT_EQ(nlohmann::json::parse(written.section("notes"), nullptr, false), nlohmann::json::object());
    EXPECT_FALSE(written.section("tovalin").empty());
}

// The local API switched on, its token in the keyring, the interface in German.
class PhoneWithTheApi : public PhoneInProcess {
protected:
    void prepare(core::StoredConfiguration& configuration) override {
        core::ApiSettings api;
        api.enabled = true;
        api.port = port;
        core::putGroup(configuration, "api", core::asText(api), core::defaultConfigLayout().integration);
        core::AppearanceSettings appearance;
        appearance.language = "de";
        core::putGroup(configuration, "appearance", core::asText(appearance), ui::ownerOfGroup("appearance"));
        ASSERT_EQ(secrets::makePlatformCredentialStore()->store("integration:api", "desk-token"),
                  secrets::SecretStatus::ok);
    }

    // Asks until the answer holds, within the limit; the last answer either way.
    ApiAnswer askUntil(const std::string& path, const std::function<bool(const ApiAnswer&)>& holds) {
        ApiAnswer answer;
        (void)within([&] {
            answer = askTheApi(port, "GET", path, "desk-token");
            return holds(answer);
        });
        return answer;
    }

    std::uint16_t port = freePortBelowTheKernelsRange();
};

// Counters that never moved are shown at 0, and the web pages speak the interface's language, also
// after it changes.
TEST_F(PhoneWithTheApi, TheMetricsListEveryCounterAndThePagesSpeakTheInterfacesLanguage) {
    ASSERT_NE(port, 0);
    const ApiAnswer metrics =
        askUntil("/metrics", [](const ApiAnswer& answer) { return answer.status == 200; });
    ASSERT_EQ(metrics.status, 200) << metrics.body;
    std::map<std::string, double> counters;
    for (const nlohmann::json& counter : nlohmann::json::parse(metrics.body, nullptr, false)) {
        counters[counter.value("name", "")] = counter.value("value", -1.0);
    }
    for (const char* counter : {"calls_picked_up_elsewhere_total", "webhooks_dropped_total"}) {
        EXPECT_EQ(counters.count(counter), 1u) << counter << "\n" << metrics.body;
        EXPECT_EQ(counters[counter], 0.0) << counter;
    }
    const auto speaks = [](const std::string& language) {
        return [language](const ApiAnswer& answer) {
            return answer.body.find("<html lang=\"" + language + "\"") != std::string::npos;
        };
    };
    const ApiAnswer german = askUntil("/ui", speaks("de"));
    EXPECT_TRUE(speaks("de")(german)) << german.status << " " << german.body.substr(0, 200);
    program.settings->viewModel->chooseLanguage(QStringLiteral("fr"));
    const ApiAnswer frenchPage = askUntil("/ui", speaks("fr"));
    EXPECT_TRUE(speaks("fr")(frenchPage)) << frenchPage.body.substr(0, 200);
}

// The local API and the webhooks stored, a receiver of the webhooks, and the Integration module off.
class PhoneWithIntegrationOff : public PhoneWithTheApi {
protected:
    void prepare(core::StoredConfiguration& configuration) override {
        PhoneWithTheApi::prepare(configuration);
        receiver.routes().Post("/hook", [this](const httplib::Request&, httplib::Response& response) {
            ++heard;
            response.status = 200;
        });
        ASSERT_TRUE(receiver.start());
        core::WebhookSettings webhooks;
        webhooks.enabled = true;
        webhooks.url = receiver.url("/hook");
        core::putGroup(configuration, "webhooks", core::asText(webhooks),
                       core::defaultConfigLayout().integration);
    }

    void beforeTheStart() override {
        container::Settings settings(settingsFile(), container::noProtection());
        ASSERT_EQ(settings.load(), container::SettingsStatus::ok);
        settings.setDisabledPlugins({"integration"});
        ASSERT_EQ(settings.save(), container::SettingsStatus::ok);
    }

    // The module's tick on the Modules page.
    void tick(bool on) {
        program.windowServices.plugins->setEnabled(QStringLiteral("integration"), on);
        ASSERT_TRUE(program.windowServices.plugins->problem().isEmpty())
            << program.windowServices.plugins->problem().toStdString();
    }

    bool listens() { return askTheApi(port, "GET", "/metrics", "desk-token").status != 0; }

    http::testing::TestServer receiver;
    std::atomic<int> heard{0};
};

// A module that is off serves nothing: the stored local API does not listen while Integration is off, from
// the start or turned off, also when its settings change meanwhile. Each time the module is ticked on the
// API answers as the settings now say and a webhook of the calls goes out.
TEST_F(PhoneWithIntegrationOff, TheApiListensAndTheWebhooksGoOnlyWhileIntegrationIsOn) {
    ASSERT_NE(port, 0);
    listThePlugins(program.windowServices, *program.container.host, program.hooks,
                   *program.settings->viewModel, *program.hosted.startup);
    ui::SettingsViewModel& settings = *program.settings->viewModel;
    // What the start applied on the telephone's loop has reached the window's thread.
    ASSERT_TRUE(onTheTelephone([] {}));
    QCoreApplication::processEvents();
    ASSERT_TRUE(settings.apiEnabled() && settings.apiPort() == port);
    EXPECT_FALSE(listens()) << "the API listens with Integration off from the start";

    for (const char* round : {"first", "second"}) {
        SCOPED_TRACE(round);
        tick(true);
        const ApiAnswer metrics =
            askUntil("/metrics", [](const ApiAnswer& answer) { return answer.status == 200; });
        EXPECT_EQ(metrics.status, 200) << metrics.body;
        const int before = heard.load();
        program.callRecords->sendTestEvent();
        EXPECT_TRUE(within([&] { return heard.load() > before; }, 10s)) << "no webhook went";

        tick(false);
        EXPECT_FALSE(listens()) << "the API listens with Integration turned off";
        // A change of the API's settings while the module is off is stored and shown, and served only later.
        core::ApiSettings api = core::apiFrom(core::groupText(program.settings->configuration(), "api"));
        const bool served = api.disabled.empty();
        api.disabled = served ? std::vector<std::string>{"history"} : std::vector<std::string>{};
        ASSERT_TRUE(onTheTelephone([&] { program.settings->storeGroup("api", core::asText(api)); }));
        ASSERT_TRUE(within([&] { return settings.apiServes(QStringLiteral("history")) != served; }));
        EXPECT_FALSE(listens()) << "a change made while Integration is off started the API";
    }
}

// A database that already holds a contact, a call and a conversation when the phone starts.
class PhoneOverAFilledDatabase : public PhoneInProcess {
protected:
    void beforeTheStart() override {
        fs::create_directories(databaseFile().parent_path());
        storage::SqliteStore store;
        core::testing::openProcessingDatabase(store, databaseFile());
        // The address book and the call log, as their plug-ins declare them.
        ASSERT_EQ(store.declareCollections(std::string(plugins::directory::collectionsOwner),
                                           plugins::directory::collectionsVersion,
                                           std::string(plugins::directory::collectionsDdl)),
                  core::StoreStatus::ok);
        ASSERT_EQ(store.declareCollections(std::string(plugins::tovalin::collectionsOwner),
                                           plugins::tovalin::collectionsVersion,
                                           std::string(plugins::tovalin::collectionsDdl)),
                  core::StoreStatus::ok);
        core::Contact ada;
        ada.name = "Ada Lovelace";
        ada.number = "301";
        ASSERT_EQ(store.save(ada), core::StoreStatus::ok) << store.lastError();
        core::CallRecord call;
        call.startedAt =
            std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
        call.direction = core::CallDirection::incoming;
        call.answered = true;
        call.number = "301";
        call.remoteUri = "sip:301@127.0.0.1";
        ASSERT_EQ(store.record(call), core::StoreStatus::ok) << store.lastError();
        core::Recording conversation;
        conversation.file_path = "2024/05/01/call.mp3";
        conversation.remote_name = "Ada Lovelace";
        conversation.started_at = call.startedAt;
        ASSERT_EQ(store.save(conversation), core::StoreStatus::ok) << store.lastError();
    }

    bool everyListShowsOne() {
        return program.desk.contacts->total() == 1 && program.desk.history->shown() == 1 &&
               program.enrichment.recordings->count() == 1;
    }
};

// The database made again is empty, and the lists show it: no contact, call or conversation of the
// old file stays on screen.
TEST_F(PhoneOverAFilledDatabase, MadeAgainTheDatabaseEmptiesEveryList) {
    ASSERT_TRUE(within([this] { return everyListShowsOne(); }));
    ui::StorageViewModel& storage = *program.settings->storage;
    QSignalSpy made(&storage, &ui::StorageViewModel::startedAgain);
    storage.startAgain();
    ASSERT_TRUE(within([&] { return made.count() == 1; }));
    EXPECT_TRUE(within([this] {
        return program.desk.contacts->total() == 0 && program.desk.history->shown() == 0 &&
               program.enrichment.recordings->count() == 0;
    })) << program.desk.contacts->total()
        << " contacts, " << program.desk.history->shown() << " calls, "
        << program.enrichment.recordings->count() << " conversations";
}

core::WallTime now() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

// A kept conversation of ten days ago, with its sound and one voice's stem, in a recordings folder
// the settings name.
class PhoneWithAConversation : public PhoneInProcess {
protected:
    void prepare(core::StoredConfiguration& configuration) override {
        core::RecordingSettings recording;
        recording.library = core::asUtf8(calls);
        core::putGroup(configuration, "recording", core::asText(recording), ui::ownerOfGroup("recording"));
    }

    void beforeTheStart() override {
        fs::create_directories(databaseFile().parent_path());
        storage::SqliteStore store;
        core::testing::openProcessingDatabase(store, databaseFile());
        conversation.remote_name = "Ada Lovelace";
        conversation.started_at = now() - 240h;
        conversation.duration_ms = 2000;
        conversation.file_path = "2024/05/01/call.mp3";
        core::RecordingStem stem;
        stem.call_id = "call-ada";
        stem.file_path = "2024/05/01/call/far.mp3";
        stem.duration_ms = 2000;
        conversation.stems.push_back(stem);
        for (const std::string& file : {conversation.file_path, stem.file_path}) {
            fs::create_directories((calls / file).parent_path());
            ASSERT_EQ(media::testing::writeToneMp3(calls / file, 2.0, 2), core::EncoderStatus::ok);
        }
        ASSERT_EQ(store.save(conversation), core::StoreStatus::ok) << store.lastError();
    }

    std::vector<core::RecordingAccess> accessesOf(const std::string& id) {
        std::vector<core::AccessEntry> entries;
        EXPECT_TRUE(
            onTheStore([&] { (void)program.hosted.storageAccess->library()->accessLog(id, entries); }));
        std::vector<core::RecordingAccess> what;
        for (const core::AccessEntry& entry : entries) {
            what.push_back(entry.what);
        }
        return what;
    }

    bool played(const std::string& id) {
        const std::vector<core::RecordingAccess> what = accessesOf(id);
        return std::find(what.begin(), what.end(), core::RecordingAccess::played) != what.end();
    }

    fs::path calls = profile.path() / "calls";
    core::Recording conversation;
};

// Opening a conversation in the library is no listening to it: only playing it is logged as played.
TEST_F(PhoneWithAConversation, OnlyPlayingAConversationLogsItAsPlayed) {
    ui::RecordingsViewModel& library = *program.enrichment.recordings;
    ASSERT_TRUE(within([&] { return library.count() == 1; }));
    const QString id = QString::fromStdString(conversation.id);
    library.open(id);
    ASSERT_TRUE(within([&] { return library.openId() == id && !library.bothWavesNow().isEmpty(); }));
    EXPECT_FALSE(played(conversation.id));
    // Played from where it was opened, paused and played on: one listening.
    library.togglePlay();
    ASSERT_TRUE(within([&] { return library.playing(); }));
    library.togglePlay();
    ASSERT_TRUE(within([&] { return !library.playing(); }));
    library.togglePlay();
    EXPECT_TRUE(within([&] { return played(conversation.id); }));
    const std::vector<core::RecordingAccess> listened = accessesOf(conversation.id);
    EXPECT_EQ(std::count(listened.begin(), listened.end(), core::RecordingAccess::played), 1);
    library.stop();
}

// Moved to another folder while the phone runs, the recordings are read where the settings now say:
// the library opens and exports a conversation the telephone recorded there, a rehearsal reads it, and
// an imported file is brought in there.
TEST_F(PhoneWithAConversation, EveryReaderFollowsTheRecordingsFolderWhenItMoves) {
    ui::RecordingsViewModel& library = *program.enrichment.recordings;
    ASSERT_TRUE(within([&] { return library.count() == 1; }));
    const fs::path moved = profile.path() / "moved";
    core::RecordingSettings recording;
    recording.library = core::asUtf8(moved);
    ASSERT_TRUE(onTheTelephone([&] { program.settings->storeGroup("recording", core::asText(recording)); }));
    bool followed = false;
    ASSERT_TRUE(onTheTelephone([&] { followed = program.container.engine->recordingsDir == moved; }));
    ASSERT_TRUE(followed);

    core::Recording there;
    there.remote_name = "Grace Hopper";
    there.started_at = now();
    there.duration_ms = 2000;
    there.file_path = "2024/06/01/there.mp3";
    fs::create_directories((moved / there.file_path).parent_path());
    ASSERT_EQ(media::testing::writeToneMp3(moved / there.file_path, 2.0, 2), core::EncoderStatus::ok);
    ASSERT_TRUE(onTheStore(
        [&] { ASSERT_EQ(program.hosted.storageAccess->library()->save(there), core::StoreStatus::ok); }));
    library.refresh();
    ASSERT_TRUE(within([&] { return library.count() == 2; }));

    const QString id = QString::fromStdString(there.id);
    library.open(id);
    EXPECT_TRUE(within([&] { return library.openId() == id && !library.bothWavesNow().isEmpty(); }, 10s));
    EXPECT_FALSE(library.openUnreadable());

    QSignalSpy exported(&library, &ui::RecordingsViewModel::exported);
    const fs::path copy = profile.path() / "copy.mp3";
    library.saveAs(QUrl::fromLocalFile(QString::fromStdString(copy.string())));
    ASSERT_TRUE(within([&] { return exported.count() == 1; }));
    EXPECT_TRUE(exported.front().at(1).toBool());
    EXPECT_TRUE(fs::exists(copy));

    ui::PrompterViewModel& prompter = *program.enrichment.prompter;
    prompter.rehearse(id);
    EXPECT_TRUE(within([&] { return prompter.rehearsing() && !prompter.rehearsalLoading(); }, 10s))
        << prompter.trouble().toStdString();
    EXPECT_TRUE(prompter.trouble().isEmpty()) << prompter.trouble().toStdString();

    const fs::path dropped = profile.path() / "dropped.wav";
    media::testing::writeWav(dropped, media::testing::sine(440.0, 16000, 16000), 16000, 1);
    QSignalSpy imported(&library, &ui::RecordingsViewModel::imported);
    library.importFiles({QUrl::fromLocalFile(QString::fromStdString(dropped.string()))});
    ASSERT_TRUE(within([&] { return imported.count() == 1; }));
    EXPECT_EQ(imported.front().at(0).toInt(), 1);
    std::size_t broughtThere = 0;
    for (const auto& entry : fs::recursive_directory_iterator(moved)) {
        broughtThere += entry.path().extension() == ".mp3" && entry.path().filename() != "there.mp3" ? 1 : 0;
    }
    EXPECT_EQ(broughtThere, 1u);
}

// The program closing while a long sound file is being brought in leaves no sound without its row: the
// import still under way is given up and its partial file goes before the database closes.
TEST_F(PhoneWithAConversation, AnImportUnderWayAtTheCloseLeavesNoSoundWithoutItsRow) {
    ui::RecordingsViewModel& library = *program.enrichment.recordings;
    ASSERT_TRUE(within([&] { return library.count() == 1; }));
    const fs::path dropped = profile.path() / "long.wav";
    media::testing::writeWav(dropped, media::testing::sine(440.0, 16000, 16000 * 600), 16000, 1);
    library.importFiles({QUrl::fromLocalFile(QString::fromStdString(dropped.string()))});
    const auto soundsIn = [this](const std::string& ending) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(calls)) {
            if (entry.path().string().ends_with(ending)) {
                found.push_back(entry.path());
            }
        }
        return found;
    };
    // The conversion has begun.
    ASSERT_TRUE(within([&] { return !soundsIn(".partial").empty(); }));
    shutDown(program);
    built = false;
    // Whatever is left of the worker's work is over.
    QThreadPool::globalInstance()->waitForDone(120'000);
    EXPECT_TRUE(soundsIn(".partial").empty());
    storage::SqliteStore store;
    core::testing::openProcessingDatabase(store, databaseFile());
    for (const fs::path& sound : soundsIn(".mp3")) {
        const std::string name = fs::relative(sound, calls).string();
        std::vector<core::Recording> rows;
        ASSERT_EQ(store.recordings(core::RecordingQuery{}, rows), core::StoreStatus::ok);
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const core::Recording& row) {
            return row.file_path == name ||
                   std::any_of(row.stems.begin(), row.stems.end(),
                               [&](const core::RecordingStem& stem) { return stem.file_path == name; });
        });
        EXPECT_TRUE(listed) << name << " lies in the library with no row naming it";
    }
}

// A long export keeps the store answering: the copy runs beside it, so a read asked right after the
// export is answered while the copy is still being written.
TEST_F(PhoneWithAConversation, AnExportLeavesTheStoreAnsweringWhileItCopies) {
    ui::RecordingsViewModel& library = *program.enrichment.recordings;
    ASSERT_TRUE(within([&] { return library.count() == 1; }));
    // A conversation of 128 MB, which takes a while to copy anywhere.
    constexpr std::uintmax_t kSize = 128u << 20;
    fs::resize_file(calls / conversation.file_path, kSize);
    const QString id = QString::fromStdString(conversation.id);
    library.open(id);
    ASSERT_TRUE(within([&] { return library.openId() == id; }));
    ASSERT_TRUE(onTheStore([] {}));

    QSignalSpy exported(&library, &ui::RecordingsViewModel::exported);
    const fs::path copy = profile.path() / "copy.mp3";
    library.saveAs(QUrl::fromLocalFile(QString::fromStdString(copy.string())));
    std::uintmax_t copiedWhenAnswered = kSize;
    ASSERT_TRUE(onTheStore([&] {
        std::error_code error;
        copiedWhenAnswered = fs::exists(copy, error) ? fs::file_size(copy, error) : 0;
    }));
    EXPECT_LT(copiedWhenAnswered, kSize);
    ASSERT_TRUE(within([&] { return exported.count() == 1; }));
    EXPECT_TRUE(exported.front().at(1).toBool());
    EXPECT_EQ(fs::file_size(copy), kSize);
    const std::vector<core::RecordingAccess> what = accessesOf(conversation.id);
    EXPECT_NE(std::find(what.begin(), what.end(), core::RecordingAccess::exported), what.end());
}

// A Save pressed just before Quit, while the store is still busy with earlier work, is copied whole and
// noted in the library before the database closes: the store's work is heard out before the workers
// are waited for, so no copy begins against a store being taken down.
TEST_F(PhoneWithAConversation, ASavePressedJustBeforeQuitIsCopiedWholeAndNotedBeforeTheStoreCloses) {
    ui::RecordingsViewModel& library = *program.enrichment.recordings;
    ASSERT_TRUE(within([&] { return library.count() == 1; }));
    constexpr std::uintmax_t kSize = 16u << 20;
    fs::resize_file(calls / conversation.file_path, kSize);
    const QString id = QString::fromStdString(conversation.id);
    library.open(id);
    ASSERT_TRUE(within([&] { return library.openId() == id; }));
    ASSERT_TRUE(onTheStore([] {}));

    // The store is busy until the quit is under way: until the telephone's loop no longer answers,
    // which it does once the workers were waited for, or for a second at most.
    plugins::tovalin::EngineHost* engine = program.container.engine.get();
    program.hosted.storageAccess->post(
        [closing = program.enrichment.closing, engine](core::IContactStore&, core::ICallLog&) {
            const auto until = std::chrono::steady_clock::now() + 30s;
            while (!closing->load() && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(1ms);
            }
            const auto stopped = [engine] {
                auto answered = std::make_shared<std::atomic<bool>>(false);
                engine->post([answered] { answered->store(true); });
                const auto asked = std::chrono::steady_clock::now();
                while (!answered->load() && std::chrono::steady_clock::now() - asked < 50ms) {
                    std::this_thread::sleep_for(1ms);
                }
                return !answered->load();
            };
            for (const auto end = std::chrono::steady_clock::now() + 1s;
                 std::chrono::steady_clock::now() < end && !stopped();) {
            }
        });
    const fs::path copy = profile.path() / "copy.mp3";
    library.saveAs(QUrl::fromLocalFile(QString::fromStdString(copy.string())));
    shutDown(program);
    built = false;
    QThreadPool::globalInstance()->waitForDone(120'000);

    EXPECT_EQ(fs::exists(copy) ? fs::file_size(copy) : 0, kSize);
    storage::SqliteStore store;
    core::testing::openProcessingDatabase(store, databaseFile());
    std::vector<core::AccessEntry> entries;
    ASSERT_EQ(store.accessLog(conversation.id, entries), core::StoreStatus::ok) << store.lastError();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const core::AccessEntry& entry) {
        return entry.what == core::RecordingAccess::exported;
    })) << "the export was not noted before the store closed";
}

// A job queued for a conversation keeps its stems through a sweep that would drop them, however soon
// after it was queued the sweep runs.
TEST_F(PhoneWithAConversation, AJustQueuedJobKeepsItsConversationsStemsThroughASweep) {
    ASSERT_TRUE(within([this] { return program.enrichment.services->started(); }));
    // The job list has been read once.
    ASSERT_TRUE(within([this] { return !program.enrichment.services->stillInUse("no-such-conversation"); }));
    ASSERT_TRUE(onTheStore([this] {
        core::Job job;
        job.kind = core::JobKind::transcribe;
        job.recordingId = conversation.id;
        job.nextAttemptAt = core::WallTime(std::chrono::hours(24 * 365 * 100));
        ASSERT_EQ(program.hosted.storageAccess->jobs()->save(job), core::StoreStatus::ok);
    }));
    core::LibraryReport report;
    ASSERT_TRUE(onTheTelephone([&] {
        program.container.engine->library->policy = {0, 0, 7, 0};
        report = program.container.engine->library->sweep(now());
    }));
    EXPECT_EQ(report.stemSetsKeptBusy, 1u);
    EXPECT_TRUE(fs::exists(calls / conversation.stems.front().file_path));
}

// A first start shows the country the machine is set to but leaves it undecided, so that the next start
// detects it again until a person chooses one.
class FirstStartInGermany : public PhoneInProcess {
protected:
    void SetUp() override {
        const char* was = ::getenv("LC_ALL");
        before = was == nullptr ? std::string() : was;
        ::setenv("LC_ALL", "de_DE.UTF-8", 1);
        PhoneInProcess::SetUp();
    }

    void TearDown() override {
        PhoneInProcess::TearDown();
        if (before.empty()) {
            ::unsetenv("LC_ALL");
        } else {
            ::setenv("LC_ALL", before.c_str(), 1);
        }
    }

    std::string before;
};

TEST_F(FirstStartInGermany, TheDetectedCountryIsShownAndNotStoredAsChosen) {
    EXPECT_EQ(program.settings->about->country().toStdString(), "DE");
    // Whatever the start asked of the settings has been stored by now.
    ASSERT_TRUE(onTheTelephone([] {}));
    ASSERT_TRUE(onTheTelephone([] {}));
    container::Settings settings(settingsFile(), container::noProtection());
    ASSERT_EQ(settings.load(), container::SettingsStatus::ok);
    core::StoredConfiguration stored;
    ASSERT_EQ(core::ConfigStore(plugins::didazuro::settingsDocument(settings), core::defaultConfigLayout())
                  .load(stored),
              core::ConfigStoreStatus::ok);
    EXPECT_FALSE(core::regionFrom(core::groupText(stored, "region")).decided)
        << core::groupText(stored, "region");
}

// The capture's drawing of a run that takes no pictures reads the plug-in or silence, never the
// pictures' made-up meeting.
TEST_F(PhoneInProcess, ARunTakingNoPicturesHasNoMadeUpMeeting) {
    EXPECT_EQ(program.capture.demoCapture, nullptr);
    EXPECT_NE(program.capture.captureSound, nullptr);
}

// Austrian German stored, for which nothing offers a catalogue; the content is German either way.
class PhoneLearningGerman : public PhoneInProcess {
protected:
    void prepare(core::StoredConfiguration& configuration) override {
        core::AppearanceSettings appearance;
        appearance.language = "de_AT";
        core::putGroup(configuration, "appearance", core::asText(appearance), ui::ownerOfGroup("appearance"));
    }
};

// Once the language is changed, the texts the program makes itself are read again in the new language,
// after its catalogues are installed: here German words for one text of the template editor, offered
// as an interface plug-in offers its catalogue.
TEST_F(PhoneLearningGerman, TextsMadeInTheProgramAreReadAgainInTheNewLanguage) {
    program.registry->addCatalogue(QStringLiteral("phonetest"), QStringLiteral(":/i18n/phonetest"),
                                   QStringLiteral("phonetest_"));
    ui::TemplatesViewModel& templates = *program.enrichment.templates;
    const auto pauseLabel = [&templates] {
        for (const QVariant& policy : templates.turnPolicies()) {
            if (policy.toMap().value(QStringLiteral("id")) == QStringLiteral("silence")) {
                return policy.toMap().value(QStringLiteral("label")).toString();
            }
        }
        return QString();
    };
    ASSERT_EQ(pauseLabel().toStdString(), "After a pause");
    // What a window reads of the editor each time the appearance is told to have changed.
    QStringList read;
    QObject::connect(program.settings->viewModel.get(), &ui::SettingsViewModel::appearanceChanged, &templates,
                     [&] { read.append(pauseLabel()); });
    program.settings->viewModel->chooseLanguage(QStringLiteral("de"));
    // The catalogues for the new language are installed.
    ASSERT_TRUE(within([] {
        return QCoreApplication::translate("tovalin::ui::TemplatesViewModel", "After a pause") ==
               QStringLiteral("Nach einer Pause");
    }));
    ASSERT_FALSE(read.isEmpty());
    EXPECT_EQ(read.last().toStdString(), "Nach einer Pause") << read.join(QLatin1Char('|')).toStdString();
}

// The pseudo-language's catalogues stand for a finished language, offered after the program's own as
// an interface plug-in offers its catalogue: every text a good deal longer, starting as in English.
void offerThePseudoLanguage(UiRegistry& registry) {
    for (const UiRegistry::Catalogue& catalogue : registry.catalogues()) {
        // One owner for each, as the registry keeps one catalogue for each owner.
        registry.addCatalogue(QStringLiteral("pseudo ") + catalogue.owner,
                              QStringLiteral(TOVALIN_TEST_PSEUDO_DIR "/") + catalogue.prefix.chopped(1),
                              catalogue.prefix);
    }
}

bool rewordedFrom(const QString& english, const QString& now) {
    return now.size() > english.size() && now.front() == english.front();
}

// Choosing a language in the settings rewords at once what the program words itself, and choosing
// English again brings back every English word: the titles of every section, window, tab, resource
// and event, and the prompter's line. The pseudo-language's catalogues stand for a finished language,
// offered after the program's own as an interface plug-in offers its catalogue.
TEST_F(PhoneInProcess, ALanguageChosenInTheSettingsAndThenEnglishRewordEverythingAtOnce) {
    UiRegistry& registry = *program.registry;
    offerThePseudoLanguage(registry);
    const auto titles = [&registry] {
        QStringList all;
        for (const QString& id : registry.settingsSections()) {
            all.append(registry.titleOf(id));
        }
        for (const QString& id : registry.windows()) {
            all.append(registry.windowTitle(id));
        }
        for (const QString& id : registry.apiResources()) {
            all.append(registry.apiResourceTitle(id));
        }
        for (const QString& id : registry.outboundEvents()) {
            all.append(registry.outboundEventTitle(id));
        }
        for (const QString& id : registry.itemsIn(QStringLiteral("people.tabs"))) {
            all.append(registry.itemTitle(id));
        }
        return all;
    };
    ui::PrompterViewModel& prompter = *program.enrichment.prompter;
    const QStringList english = titles();
    const QString line = prompter.unavailable();
    ASSERT_FALSE(english.isEmpty());
    ASSERT_FALSE(line.isEmpty());
    // Every title and the line, each longer in the other language than in English and starting alike.
    const auto reworded = [&] {
        const QStringList now = titles();
        bool all = now.size() == english.size() && prompter.unavailable().size() > line.size();
        for (qsizetype at = 0; all && at < now.size(); ++at) {
            all = rewordedFrom(english[at], now[at]);
        }
        return all;
    };
    program.settings->viewModel->chooseLanguage(QStringLiteral("eo"));
    EXPECT_TRUE(within(reworded)) << titles().join(QLatin1Char('|')).toStdString() << " "
                                  << prompter.unavailable().toStdString();
    program.settings->viewModel->chooseLanguage(QStringLiteral("en"));
    EXPECT_TRUE(within([&] { return titles() == english && prompter.unavailable() == line; }))
        << titles().join(QLatin1Char('|')).toStdString();
}

// What a window shows of a view model's text: read again each time the view model says it changed.
struct ShownText {
    std::string what;
    std::function<QString()> read;
    std::shared_ptr<QString> shown;
};

template <typename Object, typename Signal>
ShownText shownText(std::string what, Object* object, Signal changed, std::function<QString()> read) {
    auto shown = std::make_shared<QString>(read());
    QObject::connect(object, changed, object, [shown, read] { *shown = read(); });
    return {std::move(what), std::move(read), std::move(shown)};
}

// The texts the view models word themselves follow a language chosen in the settings, and English
// chosen again, where a window reads them: a recogniser's test line and the key the keyring would not
// keep, an answer's tab named after its kind, the names of a transcript's voices in its lines and in its
// export, its notice, and the jobs' summary.
TEST_F(PhoneInProcess, TextsTheViewModelsWordThemselvesFollowTheLanguageChosenAndEnglishAgain) {
    offerThePseudoLanguage(*program.registry);
    ui::ProvidersViewModel& recognisers = *program.enrichment.providers;
    recognisers.add();
    core::AsrProbe answered;
    answered.ok = true;
    answered.models = {"nova-3", "whisper"};
    recognisers.setTestResult(answered, recognisers.currentTest());
    recognisers.setKeyKept(false, QStringLiteral("Office"));

    const QString conversation = QStringLiteral("rec-words");
    ui::ArtifactsViewModel& artifacts = *program.enrichment.artifacts;
    artifacts.setRecording(conversation);
    core::Artifact summary;
    summary.id = "summary-1";
    summary.recordingId = conversation.toStdString();
    summary.kind = core::ArtifactKind::summary;
    summary.status = core::ArtifactStatus::done;
    summary.content = "They agreed.";
    artifacts.setArtifacts(conversation, {summary});

    ui::TranscriptViewModel& transcript = *program.enrichment.transcript;
    transcript.setSubject(conversation, QStringLiteral("stem"), QString(), {});
    core::Transcript said;
    said.id = "transcript-1";
    said.recording_id = conversation.toStdString();
    said.status = core::TranscriptStatus::done;
    for (const auto& [ordinal, voice, text] : {std::tuple{0, "near", "Hello"}, std::tuple{1, "far", "Hi"}}) {
        core::TranscriptSegment segment;
        segment.ordinal = ordinal;
        segment.start_ms = 1000 * ordinal;
        segment.end_ms = 1000 * ordinal + 500;
        segment.voice = voice;
        segment.text = text;
        said.segments.push_back(segment);
    }
    transcript.setTranscripts(conversation, {said}, QString());
    transcript.refuse(ui::TranscriptViewModel::Refusal::NoAudio);

    // A transcription waiting in the store for its turn, far off, as the jobs' list reads it.
    ui::JobsViewModel& jobs = *program.enrichment.jobs;
    ASSERT_TRUE(within([this] { return program.enrichment.services->started(); }));
    ASSERT_TRUE(onTheStore([this] {
        core::Job job;
        job.kind = core::JobKind::transcribe;
        job.recordingId = "rec-words";
        job.nextAttemptAt = core::WallTime(std::chrono::hours(24 * 365 * 100));
        ASSERT_EQ(program.hosted.storageAccess->jobs()->save(job), core::StoreStatus::ok);
    }));
    program.enrichment.services->reloadJobs();
    ASSERT_TRUE(within([&jobs] { return jobs.count() == 1; }));

    const auto who = [&transcript](int line) {
        return transcript.lines().value(line).toMap().value(QStringLiteral("who")).toString();
    };
    using ui::ProvidersViewModel;
    const std::vector<ShownText> texts = {
        shownText("the test's line", &recognisers, &ProvidersViewModel::testChanged,
                  [&] { return recognisers.testDetail(); }),
        shownText("the key not kept", &recognisers, &ProvidersViewModel::keyTroubleChanged,
                  [&] { return recognisers.keyTrouble(); }),
        shownText(
            "the answer's tab", &artifacts, &ui::ArtifactsViewModel::rowsChanged,
            [&] { return artifacts.tabs().value(0).toMap().value(QStringLiteral("label")).toString(); }),
        shownText("the refusal to ask", &artifacts, &ui::ArtifactsViewModel::choicesChanged,
                  [&] { return artifacts.refusal(); }),
        shownText("the near voice", &transcript, &ui::TranscriptViewModel::linesChanged,
                  [&] { return who(0); }),
        shownText("the far voice", &transcript, &ui::TranscriptViewModel::linesChanged,
                  [&] { return who(1); }),
        shownText("the transcript's notice", &transcript, &ui::TranscriptViewModel::noticeChanged,
                  [&] { return transcript.notice(); }),
        shownText("the jobs' summary", &jobs, &ui::JobsViewModel::rowsChanged,
                  [&] { return jobs.summary(); }),
    };
    QStringList english;
    for (const ShownText& text : texts) {
        english.append(*text.shown);
        ASSERT_FALSE(english.back().isEmpty()) << text.what;
    }
    EXPECT_EQ(who(0).toStdString(), "You");
    EXPECT_EQ(who(1).toStdString(), "Them");
    const QString exported = transcript.openAsText();
    EXPECT_TRUE(exported.contains(QStringLiteral("] You: Hello"))) << exported.toStdString();

    const auto described = [&texts] {
        std::string all;
        for (const ShownText& text : texts) {
            all += text.what + ": " + text.shown->toStdString() + "\n";
        }
        return all;
    };
    program.settings->viewModel->chooseLanguage(QStringLiteral("eo"));
    EXPECT_TRUE(within([&] {
        for (std::size_t at = 0; at < texts.size(); ++at) {
            if (!rewordedFrom(english[static_cast<qsizetype>(at)], *texts[at].shown)) {
                return false;
            }
        }
        return true;
    })) << described();
    // The export names the voices as the lines now do.
    EXPECT_TRUE(transcript.openAsText().contains(QStringLiteral("] ") + who(0) + QStringLiteral(": Hello")))
        << transcript.openAsText().toStdString();

    program.settings->viewModel->chooseLanguage(QStringLiteral("en"));
    EXPECT_TRUE(within([&] {
        for (std::size_t at = 0; at < texts.size(); ++at) {
            if (*texts[at].shown != english[static_cast<qsizetype>(at)]) {
                return false;
            }
        }
        return true;
    })) << described();
    EXPECT_EQ(transcript.openAsText(), exported);
}

}  // namespace
}  // namespace tovalin::shell::testing
