// The live prompter wired as the program wires it: the storage plug-in's SQLite on its own thread in a
// temporary profile, the telephone's engine host playing to a headless sound server, a live recogniser
// speaking the Deepgram protocol over TLS WebSockets on 127.0.0.1 and a chat-completions model over
// HTTPS on 127.0.0.1, both under a test authority, and the prompter window's own view model.
#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "../support/on_telephone.h"
#include "call_wiring.h"
#include "capture_wiring.h"
#include "enrichment/library_wiring.h"
#include "enrichment/prompter_inside.h"
#include "enrichment/prompter_wiring.h"
#include "enrichment/rehearsal_wiring.h"
#include "leaving_the_desk.h"
#include "prompter_road.h"
#include "shell_test_support.h"
#include "support/captured_log.h"
#include "support/profile_engine.h"
#include "support/socket_peer.h"
#include "support/tones.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "transcribing_fixture.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/capture_control_unkeyworded.h"
#include "viewmodels/recordings_view_model.h"
// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "sip_peers.h"
#pragma pop_macro("slots")

// The shell's QML module, which the prompter window is drawn with.
Q_IMPORT_QML_PLUGIN(TovalinPlugin)

namespace tovalin::shell {
namespace {

namespace fs = std::filesystem;
using http::testing::PeerLink;
using http::testing::SocketPeer;
using plugins::realtime::testing::endsWhenClosed;
using plugins::realtime::testing::heardSoFar;

const auto* const soundServer = ::testing::AddGlobalTestEnvironment(new sip::testing::SoundServerEnvironment);
const auto* const registrarPeer = ::testing::AddGlobalTestEnvironment(new sip::testing::RegistrarEnvironment);
// The far end of the calls: it answers and says a tone.
sip::testing::Baresip* farEnd = nullptr;
const auto* const farEndPeer =
    ::testing::AddGlobalTestEnvironment(new sip::testing::BaresipEnvironment(farEnd));

bool within(const std::function<bool()>& holds) {
    return QTest::qWaitFor(holds, 60'000);
}

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A live recogniser that, once some audio has come, hears one finished turn of the text and ends when
// it is closed.
http::testing::PeerPlan hearsOnce(std::string text) {
    return {.talk = [text = std::move(text)](PeerLink& link) {
        if (!link.receiveBinary(4)) {
            return;
        }
        link.sendText(heardSoFar(text, 0.2, 1.0, true));
        endsWhenClosed(link);
    }};
}

// The prompter window as the frame loads it, over the test's own prompter and settings.
class PrompterWindowShown {
public:
    PrompterWindowShown(ui::PrompterViewModel& prompter, ui::SettingsViewModel& settings) {
        // As the program draws, with no GL driver to load on the offscreen platform; once a process.
        static const bool drawn = [] {
            QQuickStyle::setStyle(QStringLiteral("Material"));
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
            return true;
        }();
        (void)drawn;
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine_.rootContext()->setContextProperty(QStringLiteral("prompter"), &prompter);
        engine_.rootContext()->setContextProperty(QStringLiteral("settings"), &settings);
        view_.setResizeMode(QQuickView::SizeRootObjectToView);
        view_.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tovalin/Realtime/qml/PrompterWindow.qml")));
        view_.resize(700, 600);
        if (QQuickItem* body = view_.rootObject()) {
            body->setProperty("glyphs", QStringLiteral("qrc:/glyphs/regular"));
            body->setProperty("onScreen", true);
        }
        view_.show();
    }

    bool loaded() const { return view_.status() == QQuickView::Ready && view_.rootObject() != nullptr; }
    QString errors() const {
        QString all;
        for (const QQmlError& error : view_.errors()) {
            all += error.toString() + QLatin1Char('\n');
        }
        return all;
    }

    QQuickItem* called(const QString& name) const { return find(view_.rootObject(), name); }

    // The words of the rows a column shows.
    QStringList rowsOf(const QString& column) const {
        QStringList words;
        collect(called(column), words);
        return words;
    }

    // A press of an act, as a click delivers it.
    static void press(QQuickItem* act) { QMetaObject::invokeMethod(act, "clicked"); }

private:
    static QQuickItem* find(QQuickItem* where, const QString& name) {
        if (where == nullptr || where->objectName() == name) {
            return where;
        }
        for (QQuickItem* child : where->childItems()) {
            if (QQuickItem* found = find(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    static void collect(QQuickItem* where, QStringList& words) {
        if (where == nullptr) {
            return;
        }
        if (where->objectName() == QLatin1String("words")) {
            words.append(where->property("text").toString());
        }
        for (QQuickItem* child : where->childItems()) {
            collect(child, words);
        }
    }

    QQmlEngine engine_;
    QQuickView view_{&engine_, nullptr};
};

// The words the window shows for a trouble code; none for none.
QString troubleFor(const QString& code) {
    ui::PrompterViewModel told;
    told.heardTrouble(code, QString(), told.session());
    return told.trouble();
}

class PrompterOverThePlugins : public testing::TranscribingOverThePlugins {
protected:
    void SetUp() override {
        TranscribingOverThePlugins::SetUp();
        // The call log's table, which a conversation's calls are counted in, is the telephone plug-in's.
        access->declareCollections(std::string(plugins::tovalin::collectionsOwner),
                                   plugins::tovalin::collectionsVersion,
                                   std::string(plugins::tovalin::collectionsDdl));
        ASSERT_TRUE(testing::drained(*access));
        ::setenv("TOVALIN_PROFILE", folder.path().c_str(), 1);
        engine = testing::startTheEngine(folder.path(), folder.path() / "engine", true, document);
        ASSERT_NE(engine, nullptr);
        library = std::make_unique<LibraryWiring>(LibraryParts{.application = QCoreApplication::instance(),
                                                               .storage = access,
                                                               .library = &recordings,
                                                               .engine = engine.get(),
                                                               .recordingsRoot = root});
        library->install();
        rehearsal =
            std::make_unique<RehearsalWiring>(RehearsalParts{.storage = access,
                                                             .engine = engine.get(),
                                                             .prompter = &prompter,
                                                             .state = state,
                                                             .recordingsRoot = root,
                                                             .cacheDirectory = folder.path() / "cache"});
        rehearsal->install();
        library->followAlongside(rehearsal->playbackFollower());
        // The calls as the program shows them, and the call side telling the prompter of them.
        calls = std::make_unique<ui::CallViewModel>(
            *engine->calls, *engine->redial,
            [this](std::function<void()> task) { engine->post(std::move(task)); },
            ui::CallViewModel::Clock{});
        ui::CallViewModel* shown = calls.get();
        engine->post([this, shown] {
            std::function<void(const core::CallInfo&)> earlier = engine->callListener;
            engine->setCallListener([shown, earlier](const core::CallInfo& call) {
                if (earlier) {
                    earlier(call);
                }
                QMetaObject::invokeMethod(
                    shown, [shown, call] { shown->apply(call); }, Qt::QueuedConnection);
            });
        });
        CallSideEffects effects;
        effects.prompter = [this](const std::vector<core::CallInfo>& now, bool begins) {
            wiring->followTheCalls(now, begins);
        };
        followTheCalls(*engine, std::move(effects));
        wiring = std::make_unique<PrompterWiring>(
            PrompterParts{.storage = access,
                          .engine = engine.get(),
                          .host = &host,
                          .prompter = &prompter,
                          .settings = &settingsPage,
                          .calls = calls.get(),
                          .rehearsal = state,
                          .services = services.get(),
                          .defaultConsent = [this] { return consent.load(); },
                          .reloadRecordings = [this] { ++reloads; }});
        wiring->install();
        // After the telephone and the plug-ins have started, which set up the log of their own.
        log = std::make_unique<core::testing::CapturedLog>();
    }

    void TearDown() override {
        // The session lets go of the telephone's rings before the telephone stops; the call side tells
        // the wiring of the calls until then.
        wiring->close();
        engine->stop();
        wiring.reset();
        rehearsal.reset();
        QThreadPool::globalInstance()->waitForDone(60'000);
        ASSERT_TRUE(testing::drained(*access));
        QCoreApplication::processEvents();
        library.reset();
        engine.reset();
        ::unsetenv("TOVALIN_PROFILE");
        TranscribingOverThePlugins::TearDown();
    }

    // A live Deepgram recogniser at the peer and, when given, the model it names, with a prompt of the
    // kind the prompter runs; the prompt is offered to the window and chosen.
    core::PromptTemplate salesHelper(const std::string& recogniserAddress, bool recogniserEnabled = true,
                                     const http::testing::ScriptedService* model = nullptr) {
        core::ProviderConfig recogniser;
        recogniser.kind = core::ProviderKind::asr;
        recogniser.type = "deepgram";
        recogniser.name = "Live";
        recogniser.endpoint = speech->address();
        recogniser.realtime_endpoint = recogniserAddress;
        recogniser.realtime_model = "nova-3";
        recogniser.enabled = recogniserEnabled;
        recogniser.language = "en";
        EXPECT_EQ(access->providers()->save(recogniser), core::StoreStatus::ok);
        core::PromptTemplate prompt;
        prompt.name = "Sales helper";
        prompt.kind = core::ArtifactKind::realtime;
        prompt.body = "Suggest what to say to: {{reply}}";
        prompt.asrProviderId = recogniser.id;
        if (model != nullptr) {
            core::ProviderConfig configured = http::testing::modelAt(*model);
            configured.has_secret = false;
            EXPECT_EQ(access->providers()->save(configured), core::StoreStatus::ok);
            prompt.providerId = configured.id;
        }
        EXPECT_EQ(access->templates()->save(prompt), core::StoreStatus::ok);
        offer(prompt);
        return prompt;
    }

    // alice's line at the test's registrar, registered.
    core::AccountConfig registerAlice() {
        core::AccountConfig alice;
        alice.id = "a1";
        alice.username = "alice";
        alice.domain = "127.0.0.1";
        alice.port = sip::testing::RegistrarEnvironment::peer().port;
        alice.expirySeconds = 120;
        EXPECT_EQ(engine->rememberPassword(alice, "alice-secret"), secrets::SecretStatus::ok);
        onTelephone(*engine, [&] {
            EXPECT_EQ(engine->engine->addAccount(alice), core::ConfigProblem::none);
            return engine->engine->startRegistration(alice.id);
        });
        EXPECT_TRUE(within([&] {
            return onTelephone(*engine, [&] { return engine->engine->registrationState(alice.id); }) ==
                   core::RegistrationState::registered;
        }));
        return alice;
    }

    // Places a call from the line; its id.
    std::string place(const core::AccountConfig& line, std::uint16_t port) {
        const std::string target = "sip:far@127.0.0.1:" + std::to_string(port);
        return onTelephone(*engine, [&] { return engine->calls->place(line.id, target, target, 1, {}, {}); });
    }

    void offer(const core::PromptTemplate& prompt) {
        prompter.setTemplates({prompt});
        prompter.choose(QString::fromStdString(prompt.id));
    }

    // A stored conversation of two sides, as the recorder keeps it.
    core::Recording keep(const std::string& name, int seconds, const std::string& callId = {}) {
        core::Recording row;
        if (!callId.empty()) {
            row.legs.push_back({});
            row.legs.back().call_id = callId;
        }
        row.remote_name = name;
        row.started_at =
            std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
        row.duration_ms = seconds * 1000;
        row.file_path = "2024/05/" + name + ".mp3";
        testing::writeDuet(root / row.file_path, seconds);
        EXPECT_EQ(access->library()->save(row), core::StoreStatus::ok);
        return row;
    }

    // The window's start, let through as if a conversation were up.
    void startAsIfUp() {
        prompter.setReady(true, true, true);
        prompter.start();
    }

    // The start has come to an end of its own: running, waiting or refused.
    bool startSettled() {
        return within([this] { return !prompter.begun() || prompter.running() || prompter.waiting(); }) &&
               wiring->settled(60'000);
    }

    // Logged under "realtime" since the line numbered `from`.
    bool logged(core::LogLevel level, const std::string& message, std::size_t from = 0) const {
        const auto lines = log->lines();
        return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())),
                           lines.end(), [&](const auto& line) {
                               return line.component == "realtime" && line.level == level &&
                                      line.message == message;
                           });
    }

    std::unique_ptr<core::testing::CapturedLog> log;
    fs::path root = folder.path() / "recordings";
    std::unique_ptr<container::Settings> document;
    std::unique_ptr<plugins::tovalin::EngineHost> engine;
    ui::RecordingsViewModel recordings;
    ui::PrompterViewModel prompter;
    std::shared_ptr<RehearsalState> state = std::make_shared<RehearsalState>();
    std::unique_ptr<LibraryWiring> library;
    std::unique_ptr<RehearsalWiring> rehearsal;
    std::unique_ptr<ui::CallViewModel> calls;
    std::unique_ptr<PrompterWiring> wiring;
    std::atomic<int> reloads{0};
    // The recording settings' posture for a call nothing records.
    std::atomic<core::ConsentPosture> consent{core::ConsentPosture::announce};
};

// A stored stereo conversation rehearsed into the live recogniser and the model: the far side's turn
// and the model's answer reach the window, a stop ends the recogniser's connection and files nothing (a
// rehearsal has no conversation of its own to file under), what it showed saves as a sheet, and a
// start after a stop opens one
// connection, never two at once.
TEST_F(PrompterOverThePlugins, ARehearsedConversationIsHeardAndAnsweredOneSessionAtATime) {
    SocketPeer peer(authority->good.certificate, authority->good.key);
    peer.plan(hearsOnce("could you tell me the price of the premium plan"));
    ASSERT_TRUE(peer.start());
    http::testing::ScriptedService model(authority->good.certificate, authority->good.key);
    ASSERT_TRUE(model.start());
    model.reply(200, http::testing::completionsReply("Premium is twenty a month."));
    model.reply(200, http::testing::completionsReply("Twenty a month, ten with the yearly plan."));
    salesHelper(peer.url(), true, &model);
    const core::Recording duet = keep("Ana", 6);
    prompter.rehearse(QString::fromStdString(duet.id));
    ASSERT_TRUE(within([this] { return prompter.rehearsing() && !prompter.rehearsalLoading(); }));
    wiring->setLiveRecogniserHere(true);
    settingsPage.setPrompterOffered(true);
    ASSERT_TRUE(prompter.available()) << prompter.unavailable().toStdString();

    prompter.start();
    ASSERT_TRUE(within([this] { return prompter.running(); })) << prompter.trouble().toStdString();
    ASSERT_TRUE(within([this] {
        return prompter.answersAsText().contains(QStringLiteral("Premium is twenty"));
    })) << prompter.saidAsText().toStdString()
        << prompter.trouble().toStdString();
    EXPECT_TRUE(prompter.saidAsText().contains(QStringLiteral("price of the premium plan")));
    ASSERT_EQ(model.arrived().size(), 1u);
    EXPECT_NE(model.arrived().front().body.find("price of the premium plan"), std::string::npos);
    EXPECT_TRUE(prompter.rehearsalPlaying());
    // Saved as the window saves it, on the store thread.
    const fs::path sheet = folder.path() / "Ana's prompts.csv";
    QSignalSpy saved(&prompter, &ui::PrompterViewModel::saved);
    prompter.save(QUrl::fromLocalFile(QString::fromStdString(sheet.string())).toString());
    ASSERT_TRUE(within([&saved] { return saved.count() == 1; }));
    EXPECT_TRUE(saved.front().at(1).toBool());
    EXPECT_NE(read(sheet).find("Premium is twenty a month."), std::string::npos) << read(sheet);

    prompter.stop();
    ASSERT_TRUE(peer.waitForEnds(1, std::chrono::seconds(30)));
    ASSERT_TRUE(wiring->settled(60'000));
    ASSERT_TRUE(testing::drained(*access));
    EXPECT_TRUE(within([this] { return !prompter.rehearsalPlaying(); }))
        << "the rehearsal waits for the prompter";
    std::vector<core::Transcript> filed;
    ASSERT_EQ(access->transcripts()->transcripts(duet.id, filed), core::StoreStatus::ok);
    EXPECT_TRUE(filed.empty());
    EXPECT_EQ(reloads.load(), 0);

    prompter.start();
    ASSERT_TRUE(peer.waitForVisits(2, std::chrono::seconds(30)));
    EXPECT_EQ(peer.visits().size(), 2u);
    ASSERT_TRUE(within([this] { return prompter.running(); }));
    ASSERT_TRUE(
        within([this] { return prompter.answersAsText().contains(QStringLiteral("ten with the yearly")); }));
    prompter.stop();
    ASSERT_TRUE(peer.waitForEnds(2, std::chrono::seconds(30)));
}

// A sound file rehearsed from the prompter window into the live recogniser and the model: the line
// heard and the suggestion show in the window's two columns, and the sheet keeps a heard line that
// begins like a formula as text.
TEST_F(PrompterOverThePlugins, AWavRehearsalFillsTheWindowAndItsSheetKeepsAFormulaAsText) {
    SocketPeer peer(authority->good.certificate, authority->good.key);
    peer.plan(hearsOnce("=HYPERLINK(\"http://127.0.0.1/\") is the price of the plan"));
    ASSERT_TRUE(peer.start());
    http::testing::ScriptedService model(authority->good.certificate, authority->good.key);
    ASSERT_TRUE(model.start());
    model.reply(200, http::testing::completionsReply("Premium is twenty a month."));
    salesHelper(peer.url(), true, &model);
    wiring->setLiveRecogniserHere(true);
    settingsPage.setPrompterOffered(true);
    PrompterWindowShown window(prompter, settingsPage);
    ASSERT_TRUE(window.loaded()) << window.errors().toStdString();

    const fs::path wav = folder.path() / "dropped" / "call.wav";
    testing::writeWav(wav, core::testing::sine(16000 * 6, 440.0, 16000), 16000);
    prompter.rehearseFile(QUrl::fromLocalFile(QString::fromStdString(wav.string())).toString());
    ASSERT_TRUE(within([this] { return prompter.rehearsing() && !prompter.rehearsalLoading(); }));
    QQuickItem* bar = window.called(QStringLiteral("rehearsalBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    QQuickItem* start = window.called(QStringLiteral("prompterStart"));
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(within([start] { return start->isEnabled(); })) << prompter.unavailable().toStdString();
    PrompterWindowShown::press(start);

    ASSERT_TRUE(within([&window] {
        return window.rowsOf(QStringLiteral("suggestions")).contains(QStringLiteral("Premium is twenty a month."));
    })) << window.rowsOf(QStringLiteral("transcript")).join(QLatin1Char('|')).toStdString()
        << prompter.trouble().toStdString();
    EXPECT_TRUE(window.rowsOf(QStringLiteral("transcript"))
                    .contains(QStringLiteral("=HYPERLINK(\"http://127.0.0.1/\") is the price of the plan")));
    EXPECT_EQ(window.called(QStringLiteral("repeated"))->property("text").toString(),
              QStringLiteral("Premium is twenty a month."));

    const fs::path sheet = folder.path() / "prompts.csv";
    QSignalSpy saved(&prompter, &ui::PrompterViewModel::saved);
    prompter.save(QUrl::fromLocalFile(QString::fromStdString(sheet.string())).toString());
    ASSERT_TRUE(within([&saved] { return saved.count() == 1; }));
    EXPECT_NE(read(sheet).find("\"'=HYPERLINK(\"\"http://127.0.0.1/\"\") is the price of the plan\""), std::string::npos)
        << read(sheet);

    PrompterWindowShown::press(start);
    ASSERT_TRUE(peer.waitForEnds(1, std::chrono::seconds(30)));
    PrompterWindowShown::press(window.called(QStringLiteral("stopRehearsing")));
    EXPECT_FALSE(prompter.rehearsing());
    EXPECT_FALSE(bar->isVisible());
}

// "Stop rehearsing" pressed while the file is still being read ends the rehearsal, and the reading
// that was under way opens nothing afterwards.
TEST_F(PrompterOverThePlugins, StopRehearsingWhileTheFileIsReadEndsTheRehearsal) {
    settingsPage.setPrompterOffered(true);
    PrompterWindowShown window(prompter, settingsPage);
    ASSERT_TRUE(window.loaded()) << window.errors().toStdString();
    const fs::path wav = folder.path() / "dropped" / "long.wav";
    testing::writeWav(wav, core::testing::sine(16000 * 120, 440.0, 16000), 16000);
    bool pressedWhileReading = false;
    bool stopWasThere = false;
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&prompter, &ui::PrompterViewModel::rehearsalChanged, &watcher, [&] {
        if (pressedWhileReading || !prompter.rehearsing() || !prompter.rehearsalLoading()) {
            return;
        }
        QQuickItem* stop = window.called(QStringLiteral("stopRehearsing"));
        stopWasThere = stop != nullptr && stop->isEnabled();
        pressedWhileReading = true;
        // After this change has reached every binding of the window, as a person's press would come.
        QMetaObject::invokeMethod(
            &prompter, [stop] { PrompterWindowShown::press(stop); }, Qt::QueuedConnection);
    });

    prompter.rehearseFile(QUrl::fromLocalFile(QString::fromStdString(wav.string())).toString());
    ASSERT_TRUE(within([&] { return pressedWhileReading; }));
    EXPECT_TRUE(stopWasThere);
    ASSERT_TRUE(within([this] { return !prompter.rehearsing(); }));
    ASSERT_TRUE(wiring->settled(60'000));
    QThreadPool::globalInstance()->waitForDone(60'000);
    ASSERT_TRUE(testing::drained(*access));
    QCoreApplication::processEvents();
    EXPECT_FALSE(prompter.rehearsing());
    EXPECT_FALSE(state->rehearsalOpen.load());
    EXPECT_EQ(state->rehearsalFeed.length(), 0) << "the reading was called off, not left to fill the feed";
    EXPECT_FALSE(window.called(QStringLiteral("rehearsalBar"))->isVisible());
    EXPECT_TRUE(window.called(QStringLiteral("rehearse"))->isVisible());
}

// On a call: nobody was told while nothing records, so the prompter refuses; once the posture lets it
// listen, the far end is heard through the call's listening rings, and a stop files what was heard with
// the recording that lists the call and lets go of the rings.
TEST_F(PrompterOverThePlugins, OnACallTheFarEndIsHeardOnlyOnceListeningIsAllowedAndIsFiledWithTheCall) {
    const core::AccountConfig alice = registerAlice();
    SocketPeer peer(authority->good.certificate, authority->good.key);
    peer.plan(hearsOnce("good morning this is the far end speaking"));
    ASSERT_TRUE(peer.start());
    salesHelper(peer.url());
    const std::string id = place(alice, farEnd->port);
    ASSERT_FALSE(id.empty());
    core::CallInfo answered;
    ASSERT_TRUE(within([&] {
        for (const core::CallInfo& call : onTelephone(*engine, [&] { return engine->calls->calls(); })) {
            if (call.id == id && call.state == core::CallState::active) {
                answered = call;
                return true;
            }
        }
        return false;
    })) << farEnd->log();

    const std::size_t before = log->lines().size();
    startAsIfUp();
    ASSERT_TRUE(startSettled());
    QCoreApplication::processEvents();
    EXPECT_FALSE(prompter.running());
    EXPECT_EQ(prompter.trouble(), troubleFor(QStringLiteral("nobody-was-told")));
    const auto lines = log->lines();
    const auto refusal =
        std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                     [](const auto& line) { return line.message == "the prompter did not start"; });
    ASSERT_NE(refusal, lines.end());
    EXPECT_EQ(refusal->attributes.at("why"), "nobody-was-told");
    EXPECT_EQ(refusal->attributes.at("from"), "nothing is recording");
    EXPECT_EQ(refusal->attributes.at("announced"), "no");
    EXPECT_TRUE(peer.visits().empty()) << "nothing was sent to the recogniser";

    // The conversation as the recorder keeps it: its legs name the call by its lasting id.
    const core::Recording kept = keep("Far", 2, answered.uuid.empty() ? answered.id : answered.uuid);
    consent = core::ConsentPosture::silent;
    startAsIfUp();
    ASSERT_TRUE(within([this] { return prompter.running(); })) << prompter.trouble().toStdString();
    ASSERT_TRUE(
        within([this] { return prompter.saidAsText().contains(QStringLiteral("far end speaking")); }));
    prompter.stop();
    ASSERT_TRUE(peer.waitForEnds(1, std::chrono::seconds(30)));
    ASSERT_TRUE(wiring->settled(60'000));
    ASSERT_TRUE(testing::drained(*access));
    std::vector<core::Transcript> filed;
    ASSERT_EQ(access->transcripts()->transcripts(kept.id, filed), core::StoreStatus::ok);
    ASSERT_EQ(filed.size(), 1u);
    core::Transcript whole;
    ASSERT_EQ(access->transcripts()->transcript(filed.front().id, whole), core::StoreStatus::ok);
    ASSERT_EQ(whole.segments.size(), 1u);
    EXPECT_NE(whole.segments.front().text.find("far end speaking"), std::string::npos);
    EXPECT_TRUE(within([this] { return reloads.load() == 1; }));
    onTelephone(*engine, [&] {
        engine->calls->hangUp(id);
        return 0;
    });
}

// A start while the call still rings waits. The call side starts a waiting prompter once a call is
// answered (here the telephone still says it rings, so the start waits again), and the calls being gone
// end the waiting.
TEST_F(PrompterOverThePlugins, AStartWaitsForTheAnswerAndTheCallsGoingEndTheWaiting) {
    const core::AccountConfig alice = registerAlice();
    salesHelper("wss://127.0.0.1:9/");
    consent = core::ConsentPosture::silent;
    wiring->setLiveRecogniserHere(true);
    settingsPage.setPrompterOffered(true);
    sip::testing::Sipp far;
    ASSERT_TRUE(far.launch("uas_ring_forever.xml", {}, 0)) << far.output();
    const std::string id = place(alice, far.port);
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(within([this] { return prompter.available(); })) << prompter.unavailable().toStdString();
    EXPECT_EQ(prompter.subject(), QStringLiteral("far"));

    prompter.start();
    ASSERT_TRUE(within([this] { return prompter.waiting(); }));
    EXPECT_TRUE(logged(core::LogLevel::info, "the prompter is waiting for the call to be answered"));
    QSignalSpy started(&prompter, &ui::PrompterViewModel::started);
    core::CallInfo answered = calls->heldCalls().front();
    answered.state = core::CallState::active;
    wiring->followTheCalls({answered}, false);
    ASSERT_TRUE(within([&started] { return started.count() == 1; }));
    ASSERT_TRUE(within([this] { return prompter.waiting(); }));

    onTelephone(*engine, [&] {
        engine->calls->hangUp(id);
        return 0;
    });
    ASSERT_TRUE(within([this] { return !prompter.waiting() && !prompter.begun(); }));
    EXPECT_FALSE(prompter.available()) << "nothing is left to listen to";
    EXPECT_EQ(far.wait(std::chrono::seconds(10)), 0) << far.output();
}

// A capture plug-in whose controller, asked off the GUI thread, holds the asker inside its state() until
// the test begins to switch it off and a while after, and tells whether it was taken down meanwhile.
class HeldCapturePlugin : public container::IPlugin {
public:
    struct Flags {
        std::atomic<bool> asked{false};
        std::atomic<bool> switching{false};
        std::atomic<bool> left{false};
        std::atomic<bool> takenDownWhileAsked{false};
    };

    class Controller final : public plugins::capture::ICaptureControl {
    public:
        explicit Controller(Flags& flags) : flags_(flags) {}

        State state() const override {
            Flags& flags = flags_;
            if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
                return held();
            }
            flags.asked = true;
            (void)waitFor([&flags] { return flags.switching.load(); }, std::chrono::seconds(30));
            // Long enough for a switch that does not wait for this call to take the controller down.
            flags.takenDownWhileAsked =
                waitFor([&flags] { return flags.left.load(); }, std::chrono::milliseconds(300));
            return held();
        }
        void setSettings(const Settings&) override {}
        Settings settings() const override { return {}; }
        std::shared_ptr<core::RecordingFeed> listenTo() override { return nullptr; }
        void setListener(std::function<void()>) override {}
        void watchWith(const plugins::capture::Endings&) override {}
        void setExcluded(
            std::function<void(const std::vector<plugins::capture::ApplicationPolicy>&)>) override {}
        void setFound(std::function<void(const std::string&, const std::string&)>) override {}
        void setLost(std::function<void()>) override {}
        void setMeetingPhrase(std::function<std::string()>) override {}
        void setWritten(std::function<void(const core::Recording&)>) override {}
        plugins::capture::CaptureError start(std::string, std::string) override {
            return plugins::capture::CaptureError::none;
        }
        bool notACall(const std::string&) override { return false; }
        bool rename(std::string) override { return false; }
        void stop() override {}
        std::pair<std::uint32_t, std::uint32_t> takeLevels() override { return {0, 0}; }
        core::ISignalTaps* drawings() override { return nullptr; }
        void suppress(bool) override {}
        bool suppressed() const override { return false; }
        void yieldTheSoundCard(bool) override {}

    private:
        static State held() {
            State state;
            state.available = true;
            state.enabled = true;
            state.recording = true;
            state.name = "Standup";
            state.recordingId = "held-capture";
            return state;
        }
        static bool waitFor(const std::function<bool()>& holds, std::chrono::nanoseconds limit) {
            const auto until = std::chrono::steady_clock::now() + limit;
            while (!holds() && std::chrono::steady_clock::now() < until) {
                std::this_thread::yield();
            }
            return holds();
        }

        Flags& flags_;
    };

    bool initialize(container::PluginContext& context, std::string&) override {
        controller_ = std::make_unique<Controller>(flags);
        return context.offer<plugins::capture::ICaptureControl>("capture.controller", {1, 0, 0},
                                                                controller_.get());
    }
    void leaving() override {
        flags.left = true;
        controller_.reset();
    }

    Flags flags;

private:
    std::unique_ptr<Controller> controller_;
};

// The capture switched off on the GUI thread while the prompter's start looks at it on the telephone's
// loop: the controller stays until that look is over, and the start then finds nothing to listen to.
TEST_F(PrompterOverThePlugins, ACaptureSwitchedOffWhileTheStartLooksAtItStaysUntilTheLookIsOver) {
    HeldCapturePlugin held;
    container::Manifest manifest;
    manifest.id = "heldcapture";
    manifest.version = {1, 0, 0};
    ASSERT_EQ(host.add(manifest, &held), container::AddProblem::none);
    ASSERT_TRUE(host.activate("heldcapture").problem.empty());
    salesHelper("wss://127.0.0.1:9/");
    const std::size_t before = log->lines().size();
    startAsIfUp();
    ASSERT_TRUE(within([&held] { return held.flags.asked.load(); }));
    held.flags.switching = true;
    ASSERT_TRUE(host.deactivate("heldcapture").problem.empty());
    ASSERT_TRUE(startSettled());
    EXPECT_FALSE(held.flags.takenDownWhileAsked.load()) << "the controller went while the start asked it";
    EXPECT_FALSE(prompter.running());
    EXPECT_TRUE(logged(core::LogLevel::warning,
                       "the prompter did not start: there is nothing to listen to on this conversation",
                       before));
}

// The capture plug-in loaded beside the others, on the headless sound server.
class WithTheCapturePlugIn : public PrompterOverThePlugins {
protected:
    void SetUp() override {
        testing::installBuiltPlugin(plugins, "capture");
        PrompterOverThePlugins::SetUp();
    }

    // The controller switched on, finding nothing by itself and never hearing this process.
    plugins::capture::ICaptureControl* switchedOn() {
        plugins::capture::ICaptureControl* control = captureControllerOf(host);
        if (control != nullptr) {
            plugins::capture::ICaptureControl::Settings settings;
            settings.enabled = true;
            settings.onFinding = plugins::capture::OnFinding::never;
            settings.preRollSeconds = 0;
            settings.ownProcess = static_cast<std::uint32_t>(::getpid());
            control->setSettings(settings);
        }
        return control;
    }
};

// A capture with no call: the prompter names it, listens to the capture's own rings without asking for
// consent, and files what it heard with the capture's recording by its id.
TEST_F(WithTheCapturePlugIn, ACaptureAloneIsListenedToWithoutConsentAndFiledByItsId) {
    plugins::capture::ICaptureControl* control = switchedOn();
    ASSERT_NE(control, nullptr);
    SocketPeer peer(authority->good.certificate, authority->good.key);
    peer.plan(hearsOnce("let us begin the standup with the numbers"));
    ASSERT_TRUE(peer.start());
    salesHelper(peer.url());
    ASSERT_EQ(control->start("Standup", "meetingapp"), plugins::capture::CaptureError::none);
    wiring->setLiveRecogniserHere(true);
    settingsPage.setPrompterOffered(true);
    ASSERT_TRUE(prompter.available()) << prompter.unavailable().toStdString();
    EXPECT_EQ(prompter.subject(), QStringLiteral("Standup"));

    prompter.start();
    ASSERT_TRUE(within([this] { return prompter.running(); })) << prompter.trouble().toStdString();
    ASSERT_TRUE(
        within([this] { return prompter.saidAsText().contains(QStringLiteral("begin the standup")); }));
    const std::string captured = control->state().recordingId;
    ASSERT_FALSE(captured.empty());
    control->stop();
    core::Recording row;
    ASSERT_TRUE(within([&] { return access->library()->recording(captured, row) == core::StoreStatus::ok; }));
    prompter.stop();
    ASSERT_TRUE(peer.waitForEnds(1, std::chrono::seconds(30)));
    ASSERT_TRUE(wiring->settled(60'000));
    ASSERT_TRUE(testing::drained(*access));
    std::vector<core::Transcript> filed;
    ASSERT_EQ(access->transcripts()->transcripts(captured, filed), core::StoreStatus::ok);
    EXPECT_EQ(filed.size(), 1u);
}

// The call side holds a capture off while a call to baresip is up and lets it go at the hang-up.
TEST_F(WithTheCapturePlugIn, ACallHoldsTheCaptureOffUntilItIsOver) {
    plugins::capture::ICaptureControl* control = captureControllerOf(host);
    ASSERT_NE(control, nullptr);
    CallSideEffects effects;
    effects.host = &host;
    followTheCalls(*engine, std::move(effects));
    const core::AccountConfig alice = registerAlice();
    EXPECT_FALSE(control->suppressed());
    const std::string id = place(alice, farEnd->port);
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(within([control] { return control->suppressed(); })) << farEnd->log();
    onTelephone(*engine, [&] {
        engine->calls->hangUp(id);
        return 0;
    });
    ASSERT_TRUE(within([control] { return !control->suppressed(); }));
}

// Going away from the desk: a locked screen leaves a running capture to its quieter limits, a session going
// to sleep closes it while it can still be closed whole, and the window is told.
TEST_F(WithTheCapturePlugIn, ASleepingSessionClosesARunningCaptureAndALockedOneLeavesItRunning) {
    plugins::capture::ICaptureControl* control = switchedOn();
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->start("Standup", "meetingapp"), plugins::capture::CaptureError::none);
    const std::string captured = control->state().recordingId;
    int published = 0;
    ui::applyLeaving(host, ui::platform::Away::locked, [&published] { ++published; });
    EXPECT_TRUE(control->state().recording);
    EXPECT_EQ(published, 0);

    ui::applyLeaving(host, ui::platform::Away::sleeping, [&published] { ++published; });
    EXPECT_FALSE(control->state().recording);
    EXPECT_EQ(published, 1);
    core::Recording row;
    ASSERT_TRUE(within([&] { return access->library()->recording(captured, row) == core::StoreStatus::ok; }));
    EXPECT_EQ(row.remote_name, "Standup");
}

// What stops a start before it listens is logged, shown where the window has words for it, and leaves
// no session and nothing listening.
TEST_F(PrompterOverThePlugins, AStartThatCannotListenSaysWhyAndLeavesNoSession) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString trouble;  // the code the window is told; empty: none
        std::string logged;
    };
    const std::vector<Case> cases{
        {"a prompt that is gone",
         [this] {
             core::PromptTemplate gone;
             gone.id = "gone";
             gone.name = "Gone";
             gone.kind = core::ArtifactKind::realtime;
             offer(gone);
         },
         {},
         "the prompter did not start: there is no prompt with the chosen name"},
        {"no recogniser at all",
         [this] {
             core::PromptTemplate prompt;
             prompt.name = "Lonely";
             prompt.kind = core::ArtifactKind::realtime;
             ASSERT_EQ(access->templates()->save(prompt), core::StoreStatus::ok);
             offer(prompt);
         },
         QStringLiteral("no-recogniser"), "the prompter did not start"},
        {"the prompt's recogniser switched off", [this] { salesHelper("wss://127.0.0.1:9/", false); },
         QStringLiteral("recogniser-unavailable"), "the prompter did not start"},
        {"nothing to listen to",
         [this] { salesHelper("wss://127.0.0.1:9/"); },
         {},
         "the prompter did not start: there is no conversation to listen to"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::size_t before = log->lines().size();
        each.arrange();
        startAsIfUp();
        ASSERT_TRUE(startSettled());
        QCoreApplication::processEvents();
        EXPECT_FALSE(prompter.running());
        EXPECT_FALSE(prompter.begun());
        EXPECT_EQ(prompter.trouble(), troubleFor(each.trouble));
        EXPECT_TRUE(logged(core::LogLevel::warning, each.logged, before));
    }
}

// Filing on the store thread: a call's conversation is found by the call it lists, a capture's by its
// id; filing again under the same ids replaces what was filed; answers alone are still filed; without a
// recording nothing is.
TEST_F(PrompterOverThePlugins, WhatWasHeardIsFiledWithItsConversationUnderTheSameIdsEachTime) {
    const core::Recording call = keep("Bob", 2, "lasting-call");
    const core::Recording capture = keep("Meeting", 2);
    core::PromptTemplate prompt;
    prompt.name = "Sales helper";
    prompt.kind = core::ArtifactKind::realtime;
    prompt.body = "Suggest: {{reply}}";
    const auto turn = [](std::int64_t at, const std::string& text) {
        core::AsrTurn heard;
        heard.start_ms = at;
        heard.end_ms = at + 900;
        heard.text = text;
        return heard;
    };
    PrompterFiling filing;
    filing.with = {prompt, "asr-1", "deepgram", "nova-3"};
    filing.callKey = "lasting-call";
    filing.transcriptId = "transcript-1";
    filing.suggestionsId = "suggestions-1";
    filing.turns = {turn(1000, "what does it cost")};
    filing.answers = {{"Twenty a month.", 0, 0, 1000}};
    filing.reloadRecordings = [this] { ++reloads; };
    const auto file = [this](const PrompterFiling& what) {
        access->withRecordings(
            [this, what](core::IRecordingStore& store) { fileWhatThePrompterHeard(*access, store, what); });
        ASSERT_TRUE(testing::drained(*access));
    };

    file(filing);
    filing.turns.push_back(turn(4000, "and for a year"));
    filing.answers.push_back({"Two hundred.", 1, 1, 4000});
    file(filing);
    std::vector<core::Transcript> transcripts;
    ASSERT_EQ(access->transcripts()->transcripts(call.id, transcripts), core::StoreStatus::ok);
    ASSERT_EQ(transcripts.size(), 1u);
    EXPECT_EQ(transcripts.front().id, "transcript-1");
    core::Transcript whole;
    ASSERT_EQ(access->transcripts()->transcript("transcript-1", whole), core::StoreStatus::ok);
    EXPECT_EQ(whole.segments.size(), 2u);
    core::Artifact suggestions;
    ASSERT_EQ(access->artifacts()->artifact("suggestions-1", suggestions), core::StoreStatus::ok);
    EXPECT_EQ(suggestions.recordingId, call.id);
    EXPECT_NE(suggestions.content.find("Two hundred."), std::string::npos);
    EXPECT_EQ(reloads.load(), 2);

    // Answers alone, on a capture.
    filing.callKey.clear();
    filing.captureKey = capture.id;
    filing.turns.clear();
    filing.transcriptId = "transcript-2";
    filing.suggestionsId = "suggestions-2";
    file(filing);
    std::vector<core::Transcript> ofTheCapture;
    ASSERT_EQ(access->transcripts()->transcripts(capture.id, ofTheCapture), core::StoreStatus::ok);
    EXPECT_TRUE(ofTheCapture.empty());
    ASSERT_EQ(access->artifacts()->artifact("suggestions-2", suggestions), core::StoreStatus::ok);
    EXPECT_EQ(suggestions.recordingId, capture.id);
    EXPECT_EQ(reloads.load(), 3);

    // A call nothing recorded.
    filing.captureKey.clear();
    filing.callKey = "never-recorded";
    filing.suggestionsId = "suggestions-3";
    file(filing);
    EXPECT_NE(access->artifacts()->artifact("suggestions-3", suggestions), core::StoreStatus::ok);
    EXPECT_TRUE(logged(core::LogLevel::info,
                       "nothing was recorded on this conversation, so the prompter's "
                       "transcript and answers have nowhere to be filed"));
    EXPECT_EQ(reloads.load(), 3);
}

// As the calls the windows hold change, the window is told whether there is something to listen to and
// who it is: the far end's name as typed, else the number of its address; an ended call is nobody.
TEST_F(PrompterOverThePlugins, TheReadinessFollowsTheCallsAsTheWindowsHoldThem) {
    core::PromptTemplate prompt;
    prompt.id = "helper";
    prompt.kind = core::ArtifactKind::realtime;
    offer(prompt);
    wiring->setLiveRecogniserHere(true);
    settingsPage.setPrompterOffered(true);
    EXPECT_FALSE(prompter.available()) << "nothing to listen to";
    EXPECT_TRUE(prompter.subject().isEmpty());
    EXPECT_FALSE(prompter.available());

    core::CallInfo call;
    call.id = "call-1";
    call.state = core::CallState::active;
    call.remoteUri = "sip:2001@127.0.0.1";
    calls->apply(call);
    EXPECT_TRUE(prompter.available());
    EXPECT_EQ(prompter.subject(), QStringLiteral("2001"));
    call.remoteName = "<b>Ana</b>";
    calls->apply(call);
    EXPECT_EQ(prompter.subject(), QStringLiteral("<b>Ana</b>"));
    call.state = core::CallState::ended;
    calls->apply(call);
    EXPECT_TRUE(prompter.subject().isEmpty());
}

// A caller's long name in a script of three bytes a character: the name the prompter proposes for
// its text is cut by bytes, between characters, to one the file system takes, and it is saved there.
TEST_F(PrompterOverThePlugins, ACallersLongNonLatinNameProposesAFileNameTheDiskTakes) {
    core::CallInfo call;
    call.id = "call-1";
    call.state = core::CallState::active;
    call.remoteUri = "sip:2001@127.0.0.1";
    for (int i = 0; i < 100; ++i) {
        call.remoteName += "\u96fb";
    }
    calls->apply(call);
    ASSERT_EQ(prompter.subject().size(), 100);
    for (const bool asCsv : {false, true}) {
        const QString name = prompter.exportName(asCsv);
        EXPECT_LE(name.toUtf8().size(), 255) << name.toStdString();
        EXPECT_TRUE(name.endsWith(QString::fromUtf8(asCsv ? "\u96fb\u2026.csv" : "\u96fb\u2026.txt")))
            << name.toStdString();
        QSignalSpy saved(&prompter, &ui::PrompterViewModel::saved);
        const fs::path target = folder.path() / name.toStdString();
        prompter.save(QString::fromStdString(target.string()));
        ASSERT_TRUE(within([&] { return saved.count() == 1; }));
        EXPECT_TRUE(saved.at(0).at(1).toBool()) << target;
        EXPECT_TRUE(fs::exists(target)) << target;
    }
}

// Saving the window's text: a file URL and its path write the same file, an existing file is replaced
// byte for byte, an empty text leaves an empty file, and a file that cannot be made says so.
TEST(PrompterFile, IsWrittenWhereItWasChosenAsItStands) {
    core::testing::TemporaryFolder folder{"tovalin-prompter"};
    const fs::path file = folder.path() / "Ana #2 50%.txt";
    const QString path = QString::fromStdString(file.string());
    ASSERT_TRUE(writePrompterFile(QUrl::fromLocalFile(path).toString(), QStringLiteral("first\r\nline é")));
    EXPECT_EQ(read(file), "first\r\nline \xC3\xA9");
    ASSERT_TRUE(writePrompterFile(path, QStringLiteral("second")));
    EXPECT_EQ(read(file), "second");
    ASSERT_TRUE(writePrompterFile(path, QString()));
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    core::testing::CapturedLog log;
    EXPECT_FALSE(writePrompterFile(QString::fromStdString((folder.path() / "missing" / "x.txt").string()),
                                   QStringLiteral("x")));
    EXPECT_EQ(log.messages("realtime").size(), 1u);
}

}  // namespace
}  // namespace tovalin::shell
