// The telephone as the desktop program composes it, against real peers on 127.0.0.1: kamailio as
// the registrar, baresip as the far end speaking 440 Hz, a headless sound server whose microphone
// speaks 300 Hz, and (through the wrapper that runs this program) a gnome-keyring on a session bus
// of its own. One registrar, far end and sound server serve every test.
#include <dirent.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runs.h"
#include "prompter_road.h"
#include "prompter_support.h"
#include "pulse_server.h"
#include "sip_peers.h"
#include "support/process_costs.h"
#include "support/scripted_service.h"
#include "support/socket_peer.h"
#include "tone_analysis.h"
#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/outward/webhook_notifier.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/recording/recording_rings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/media/mp3_decoder.h"
#include "tovalin/media/mp3_encoder.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "tovalin/plugins/webui/webui_plugin.h"

namespace tovalin::plugins::tovalin {

// Runs the periodic sweep now, in place of the pending one, as its timer would; telephone thread.
struct EngineHostInside {
    static void sweepNow(EngineHost& host) {
        host.loop.cancel(host.sweepTimer);
        host.sweepTick();
    }
};

namespace {

using namespace std::chrono_literals;
using sip::testing::eventually;
using sip::testing::threadsNamed;

sip::testing::Baresip* farEnd = nullptr;
// The sound server first: it gives this process the home and runtime folders the others start in.
const auto* const soundEnvironment =
    ::testing::AddGlobalTestEnvironment(new sip::testing::SoundServerEnvironment);
const auto* const registrarEnvironment =
    ::testing::AddGlobalTestEnvironment(new sip::testing::RegistrarEnvironment);
const auto* const farEndEnvironment =
    ::testing::AddGlobalTestEnvironment(new sip::testing::BaresipEnvironment(farEnd));

// This process's threads and open sockets, as the kernel lists them.
struct Holdings {
    long threads = 0;
    long sockets = 0;
};

Holdings holdings() {
    Holdings held;
    held.threads = static_cast<long>(core::testing::threadsOfThisProcess());
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;
        if (std::filesystem::read_symlink(entry.path(), ignored).string().starts_with("socket:")) {
            ++held.sockets;
        }
    }
    return held;
}

// Runs the work on the telephone thread and hands back its result.
template <typename Work>
auto onTelephone(EngineHost& host, Work work) -> decltype(work()) {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    host.post([task] { (*task)(); });
    if (result.wait_for(10s) != std::future_status::ready) {
        ADD_FAILURE() << "the telephone thread did not answer";
        std::abort();
    }
    return result.get();
}

core::AccountConfig aliceAt(std::uint16_t registrarPort) {
    core::AccountConfig alice;
    alice.id = "a1";
    alice.username = "alice";
    alice.domain = "127.0.0.1";
    alice.port = registrarPort;
    alice.expirySeconds = 120;
    return alice;
}

// Stored settings with alice's line and recordings kept for thirty days.
void storeSettings(const std::filesystem::path& folder, const std::vector<core::AccountConfig>& accounts) {
    core::StoredConfiguration configuration;
    configuration.accounts = accounts;
    core::RecordingSettings recording;
    recording.maxAgeDays = 30;
    configuration.owned["recording"].text = core::asText(recording);
    ASSERT_EQ(core::ConfigStore(folder).save(configuration), core::ConfigStoreStatus::ok);
}

// What the listeners heard, from the telephone thread.
struct Heard {
    std::mutex mutex;
    std::vector<core::CallInfo> calls;
    std::vector<EngineHost::Playback> playback;
    std::vector<core::Recording> written;
    std::vector<std::pair<std::string, core::LampState>> lamps;

    bool callIn(const std::string& id, core::CallState state) {
        const std::lock_guard lock(mutex);
        for (const core::CallInfo& call : calls) {
            if (call.id == id && call.state == state) {
                return true;
            }
        }
        return false;
    }
    std::vector<EngineHost::Playback> playbackReports() {
        const std::lock_guard lock(mutex);
        return playback;
    }
    std::vector<core::Recording> rows() {
        const std::lock_guard lock(mutex);
        return written;
    }
    // What the key's lamp showed last; nothing when it was never told.
    std::optional<core::LampState> lampOf(const std::string& key) {
        const std::lock_guard lock(mutex);
        for (auto told = lamps.rbegin(); told != lamps.rend(); ++told) {
            if (told->first == key) {
                return told->second;
            }
        }
        return std::nullopt;
    }
};

class EngineHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        alice = aliceAt(sip::testing::RegistrarEnvironment::peer().port);
        storeSettings(configFolder.path(), {alice});
        // The storage plug-in declares the calls' and recordings' tables in the program; here the test does.
        storage::SqliteStore tables;
        ASSERT_EQ(tables.open(storage::databaseFileIn(dataFolder.path())), core::StoreStatus::ok);
        ASSERT_EQ(tables.declareCollections(std::string(collectionsOwner), collectionsVersion,
                                            std::string(collectionsDdl)),
                  core::StoreStatus::ok);
        ASSERT_EQ(tables.declareCollections(std::string(mediastorage::collectionsOwner),
                                            mediastorage::collectionsVersion,
                                            std::string(mediastorage::collectionsDdl)),
                  core::StoreStatus::ok);
    }

    // Over the test's own folders unless others are named.
    std::unique_ptr<EngineHost> makeHost(bool withoutSound, std::filesystem::path data = {},
                                         core::ConfigDocument document = {}) {
        auto host =
            std::make_unique<EngineHost>(withoutSound, core::LogLevel::debug, configFolder.path(),
                                         data.empty() ? dataFolder.path() : data, "en", std::move(document));
        host->setCallListener([this](const core::CallInfo& call) {
            const std::lock_guard lock(heard.mutex);
            heard.calls.push_back(call);
        });
        host->setPlaybackListener([this](const EngineHost::Playback& report) {
            const std::lock_guard lock(heard.mutex);
            heard.playback.push_back(report);
        });
        host->setRecordingWrittenListener([this](const core::Recording& row) {
            const std::lock_guard lock(heard.mutex);
            heard.written.push_back(row);
        });
        host->setLampListener([this](const std::string& key, const core::LampState& lamp) {
            const std::lock_guard lock(heard.mutex);
            heard.lamps.emplace_back(key, lamp);
        });
        return host;
    }

    void registerAlice(EngineHost& host) {
        onTelephone(host, [&] {
            if (!host.engine->hasAccount(alice.id)) {
                EXPECT_EQ(host.engine->addAccount(alice), core::ConfigProblem::none);
            }
            return host.engine->startRegistration(alice.id);
        });
        ASSERT_TRUE(eventually(
            [&] {
                return onTelephone(host, [&] { return host.engine->registrationState(alice.id); }) ==
                       core::RegistrationState::registered;
            },
            10s))
            << sip::testing::RegistrarEnvironment::peer().log();
    }

    // Started, with alice's line registered on it.
    std::unique_ptr<EngineHost> registeredHost(bool withoutSound) {
        auto host = makeHost(withoutSound);
        EXPECT_EQ(host->rememberPassword(alice, "alice-secret"), secrets::SecretStatus::ok);
        EXPECT_EQ(host->start(), std::nullopt);
        registerAlice(*host);
        return host;
    }

    std::string callTheFarEnd(EngineHost& host) {
        const std::string target = "sip:far@127.0.0.1:" + std::to_string(farEnd->port);
        const std::string id =
            onTelephone(host, [&] { return host.calls->place(alice.id, target, target, 1, {}, {}); });
        EXPECT_FALSE(id.empty());
        EXPECT_TRUE(eventually([&] { return heard.callIn(id, core::CallState::active); }, 10s))
            << farEnd->log();
        return id;
    }

    // Starts recording the call with no notice to the far end.
    static void recordSilently(EngineHost& host, const std::string& callId) {
        onTelephone(host, [&] {
            core::RecordingController::ConsentPlan silently;
            silently.posture = core::ConsentPosture::silent;
            host.recorder->setConsent(silently);
            host.startRecording(callId);
            return 0;
        });
    }

    core::AccountConfig alice;
    sip::testing::TemporaryFolder configFolder;
    sip::testing::TemporaryFolder dataFolder;
    Heard heard;
};

// The median share of the tone among the loud 20 ms blocks of the last half second; per block, so
// that a frame the loaded machine drops does not break the reading.
double medianToneShare(const std::vector<std::int16_t>& samples, double frequency,
                       std::uint32_t rate = 16000) {
    const std::size_t blockSize = rate / 50;
    const std::span<const std::int16_t> tail =
        std::span(samples).last(std::min<std::size_t>(samples.size(), rate / 2));
    std::vector<double> shares;
    for (std::size_t at = 0; at + blockSize <= tail.size(); at += blockSize) {
        const auto block = tail.subspan(at, blockSize);
        if (sip::testing::loudness({block.begin(), block.end()}) > 1000.0) {
            shares.push_back(sip::testing::toneShare(block, frequency, static_cast<double>(rate)));
        }
    }
    if (shares.size() < 20) {
        return 0.0;
    }
    std::sort(shares.begin(), shares.end());
    return shares[shares.size() / 2];
}

// How long the recording has run, read on the telephone thread.
std::int64_t recordedMs(EngineHost& host, const std::string& callId) {
    return onTelephone(host, [&] { return host.recorder->elapsed(callId); });
}

TEST_F(EngineHostTest, RegistersCallsRecordsPlaysAndStopsWithACallUpThenStartsAgain) {
    // Made before the host, so that a failed step, which leaves the host running, destroys the
    // host before the trace it writes into.
    core::SipTrace trace{1000, 10'000'000};
    auto host = makeHost(false);
    ASSERT_EQ(host->rememberPassword(alice, "alice-secret"), secrets::SecretStatus::ok);
    EXPECT_EQ(host->credentialKind, secrets::CredentialStoreKind::keyring);
    EXPECT_EQ(host->storedPasswordStatus(), secrets::SecretStatus::ok);
    ASSERT_NE(host->store, nullptr);
    EXPECT_EQ(host->recordingsDir, dataFolder.path() / "recordings");
    EXPECT_EQ(host->library->policy.maxAgeDays, 30);
    host->setTraceSink(&trace);
    const Holdings before = holdings();

    ASSERT_EQ(host->start(), std::nullopt);
    host->armRecording(true);
    EXPECT_TRUE(eventually([&] { return onTelephone(*host, [&] { return host->sweepTimer != 0; }); }, 5s))
        << "the retention sweep is armed once the first one has run";
    registerAlice(*host);

    // A recorded call: the microphone's 300 Hz goes out, the far end's 440 Hz comes in.
    const std::string first = callTheFarEnd(*host);
    recordSilently(*host, first);
    ASSERT_TRUE(eventually([&] { return recordedMs(*host, first) >= 3000; }, 10s));
    // Disarming ends the recording in progress, and saves it whole; disarming again does nothing.
    host->armRecording(false);
    host->armRecording(false);
    ASSERT_FALSE(onTelephone(*host, [&] { return host->recorder->recording(first); }));
    const std::vector<core::Recording> rows = heard.rows();
    ASSERT_FALSE(rows.empty());
    const core::Recording row = rows.back();
    EXPECT_FALSE(row.unfinished);
    host->armRecording(true);
    const std::filesystem::path file = host->library->fileFor(row);
    media::Mp3Decoder decoder;
    ASSERT_EQ(decoder.open(file), media::DecoderStatus::ok) << file;
    onTelephone(*host, [&] {
        host->calls->hangUp(first);
        return 0;
    });

    // The far end's side of the recording, played to the speakers alone.
    host->setPlaybackChannels(false, true, row.id);
    host->playRecording(file, true, row.id);
    ASSERT_TRUE(eventually(
        [&] {
            const auto reports = heard.playbackReports();
            return !reports.empty() && reports.back().playing && reports.back().positionMs > 0;
        },
        5s));
    const auto speakers = sip::testing::SoundServerEnvironment::server().record("speakers", 16000);
    ASSERT_TRUE(speakers.has_value());
    EXPECT_GT(medianToneShare(*speakers, 440.0), 0.7);
    EXPECT_LT(medianToneShare(*speakers, 300.0), 0.1) << "the near side is left out";
    ASSERT_TRUE(eventually(
        [&] {
            const auto reports = heard.playbackReports();
            return !reports.empty() && reports.back().ended;
        },
        15s));
    {
        const auto reports = heard.playbackReports();
        EXPECT_EQ(
            std::count_if(reports.begin(), reports.end(), [](const auto& report) { return report.ended; }),
            1);
        EXPECT_FALSE(reports.back().playing);
        EXPECT_EQ(reports.back().positionMs, 0U);
        EXPECT_EQ(reports.back().id, row.id);
        EXPECT_GE(reports.back().durationMs, 3000U);
    }

    // A second call while the recording plays again: playback is for this desk, and the far end
    // goes on hearing the microphone alone.
    const auto placed = std::filesystem::file_time_type::clock::now();
    const std::string second = callTheFarEnd(*host);
    host->resumePlaying(row.id);
    EXPECT_TRUE(eventually(
        [&] {
            unsigned rate = 0;
            const auto decoded = farEnd->newest("dec", placed, rate);
            return !decoded.empty() && sip::testing::toneShare(decoded, 300.0, rate) > 0.8 &&
                   sip::testing::toneShare(decoded, 440.0, rate) < 0.05;
        },
        8s));
    onTelephone(*host, [&] {
        host->startRecording(second);
        return 0;
    });
    ASSERT_TRUE(eventually([&] { return recordedMs(*host, second) >= 1000; }, 10s));
    const std::string secondRecording = onTelephone(*host, [&] { return host->recorder->row(second).id; });
    std::vector<core::CallMedia> media;
    std::promise<void> polled;
    host->pollMedia([&](std::vector<core::CallMedia> seen) {
        media = std::move(seen);
        polled.set_value();
    });
    ASSERT_EQ(polled.get_future().wait_for(5s), std::future_status::ready);
    ASSERT_EQ(media.size(), 1U);
    EXPECT_EQ(media[0].callId, second);
    EXPECT_EQ(media[0].number, "far");
    EXPECT_TRUE(media[0].hasStats);

    // Stop with the call up, the recording running and the player playing.
    host->stop();
    EXPECT_TRUE(heard.callIn(second, core::CallState::ended));
    core::Recording saved;
    ASSERT_EQ(host->store->recording(secondRecording, saved), core::StoreStatus::ok)
        << secondRecording << ": " << host->store->lastError() << ", " << heard.rows().size()
        << " rows written";
    EXPECT_FALSE(saved.unfinished);
    EXPECT_GE(saved.duration_ms, 1000);
    ASSERT_EQ(decoder.open(host->library->fileFor(saved)), media::DecoderStatus::ok);
    EXPECT_GE(decoder.frames() * 1000 / decoder.sampleRate(), 1000U);
    EXPECT_EQ(host->sweepTimer, 0U);
    EXPECT_EQ(host->player, nullptr);
    EXPECT_EQ(threadsNamed("telephone"), 0);
    EXPECT_EQ(threadsNamed("tovalin-stack"), 0);
    EXPECT_TRUE(eventually([&] { return holdings().threads == before.threads; }, 5s)) << holdings().threads;
    EXPECT_EQ(holdings().sockets, before.sockets);
    EXPECT_EQ(sip::testing::nonLoopbackAddresses(trace.messages()), std::vector<std::string>{});

    // The same host starts again in the same process, and registers.
    ASSERT_EQ(host->start(), std::nullopt);
    registerAlice(*host);
    host->stop();
    EXPECT_TRUE(eventually([&] { return holdings().threads == before.threads; }, 5s)) << holdings().threads;
    EXPECT_EQ(holdings().sockets, before.sockets);
}

TEST_F(EngineHostTest, EveryEventOfARealCallLeavesAsAWebhookWithItsSeventeenFields) {
    std::mutex sentLock;
    std::vector<nlohmann::json> sent;
    // Declared before the host, so the host (and with it every snapshot) is gone first.
    std::unique_ptr<core::WebhookNotifier> notifier;
    auto host = makeHost(false);
    notifier = std::make_unique<core::WebhookNotifier>(
        host->loop,
        [&](core::WebhookRequest request) {
            const std::lock_guard lock(sentLock);
            sent.push_back(nlohmann::json::parse(request.body));
        },
        nullptr);
    core::WebhookSettings settings;
    settings.enabled = true;
    settings.url = "https://crm.example.test/hook";
    notifier->setSettings(settings);
    notifier->setAddressLookup([](const std::string& accountId) {
        return core::CallHistorian::AccountIdentity{accountId == "a1" ? "uuid-a1" : "", "alice@127.0.0.1"};
    });
    host->setCallListener([&](const core::CallInfo& call) {
        {
            const std::lock_guard lock(heard.mutex);
            heard.calls.push_back(call);
        }
        notifier->observe(call);
    });
    ASSERT_EQ(host->rememberPassword(alice, "alice-secret"), secrets::SecretStatus::ok);
    ASSERT_EQ(host->start(), std::nullopt);
    registerAlice(*host);
    const std::string id = callTheFarEnd(*host);
    onTelephone(*host, [&] {
        host->calls->hangUp(id);
        return 0;
    });
    ASSERT_TRUE(eventually([&] { return heard.callIn(id, core::CallState::ended); }, 10s));
    host->stop();

    const std::lock_guard lock(sentLock);
    ASSERT_GE(sent.size(), 3U);
    std::vector<std::string> events;
    for (const nlohmann::json& body : sent) {
        ASSERT_EQ(body.size(), 17U) << body.dump();
        for (const std::string_view name : core::webhookPlaceholders()) {
            ASSERT_TRUE(body.contains(name) && body[std::string(name)].is_string())
                << name << " in " << body.dump();
        }
        events.push_back(body["event"]);
        EXPECT_EQ(body["id"], id);
        EXPECT_EQ(body["direction"], "out");
        EXPECT_EQ(body["number"], "far");
        EXPECT_EQ(body["uri"].get<std::string>().find("sip:far@127.0.0.1:"), 0U) << body.dump();
        EXPECT_EQ(body["account_id"], "uuid-a1");
        EXPECT_EQ(body["account"], "alice@127.0.0.1");
        EXPECT_FALSE(body["event_ts"].get<std::string>().empty());
        EXPECT_FALSE(body["callstart_ts"].get<std::string>().empty());
        EXPECT_EQ(body["answered_by"], "no");
        EXPECT_EQ(body["reason"] == "none", body["event"] != "call-ended") << body.dump();
    }
    EXPECT_EQ(events.front(), "call-started");
    EXPECT_EQ(events.back(), "call-ended");
    EXPECT_EQ(std::count(events.begin(), events.end(), "call-ended"), 1);
    const auto active = std::find_if(sent.begin(), sent.end(), [](const nlohmann::json& body) {
        return body["event"] == "call-state-changed" && body["state"] == "active";
    });
    EXPECT_NE(active, sent.end());
    EXPECT_EQ(sent.back()["state"], "ended");
}

TEST_F(EngineHostTest, StopWaitsForAStartUnderWayOnAnotherThread) {
    auto host = makeHost(true);
    for (int round = 0; round < 5; ++round) {
        std::thread starting([&] {
            EXPECT_EQ(host->start(), std::nullopt);
            // From any thread, while the stack may be logging on its own.
            host->setStackLogLevel(round % 2 == 0 ? core::LogLevel::debug : core::LogLevel::warning);
        });
        // The stack's thread shows once start is under way; stop is asked for from here meanwhile.
        ASSERT_TRUE(eventually([] { return threadsNamed("tovalin-stack") > 0; }, 5s));
        host->stop();
        starting.join();
        EXPECT_EQ(threadsNamed("telephone"), 0) << "round " << round;
        EXPECT_EQ(threadsNamed("tovalin-stack"), 0) << "round " << round;
    }
}

// The diagnostics watch changed while the telephone is being switched on takes effect: the trace sink
// set meanwhile from another thread is the one the stack writes into once it runs.
TEST_F(EngineHostTest, ATraceSinkSetWhileTheTelephoneStartsIsTheOneInForce) {
    std::array<core::SipTrace, 2> traces{core::SipTrace{1000, 10'000'000}, core::SipTrace{1000, 10'000'000}};
    auto host = makeHost(true);
    ASSERT_EQ(host->rememberPassword(alice, "alice-secret"), secrets::SecretStatus::ok);
    for (std::size_t round = 0; round < 3; ++round) {
        core::SipTrace& watched = traces[round % 2];
        const std::size_t before = watched.size();
        std::thread starting([&] { EXPECT_EQ(host->start(), std::nullopt); });
        ASSERT_TRUE(eventually([] { return threadsNamed("tovalin-stack") > 0; }, 5s));
        host->setTraceSink(&watched);
        starting.join();
        registerAlice(*host);
        EXPECT_TRUE(eventually([&] { return watched.size() > before; }, 5s)) << "round " << round;
        host->stop();
    }
}

TEST_F(EngineHostTest, StopLeavesNoSweepArmedWhenItFollowsStartAtOnce) {
    auto host = makeHost(true);
    host->stop();
    host->stop();
    for (int round = 0; round < 5; ++round) {
        ASSERT_EQ(host->start(), std::nullopt);
        host->stop();
        EXPECT_EQ(host->sweepTimer, 0U) << "round " << round;
    }
}

TEST_F(EngineHostTest, PasswordsMoveOnlyOnceTheNewEntryHoldsThem) {
    auto host = makeHost(true);
    const std::string old = core::credentialName(alice);
    core::AccountConfig nameless;
    EXPECT_EQ(host->rememberPassword(nameless, "x"), secrets::SecretStatus::failed);
    EXPECT_EQ(host->forgetPassword(nameless), secrets::SecretStatus::notFound);

    std::string fetched;
    EXPECT_EQ(host->refilePassword({"nobody@127.0.0.1", "somebody@127.0.0.1"}),
              secrets::SecretStatus::notFound);
    EXPECT_EQ(host->credentials->fetch("somebody@127.0.0.1", fetched), secrets::SecretStatus::notFound);

    ASSERT_EQ(host->rememberPassword(alice, "alice-secret"), secrets::SecretStatus::ok);
    EXPECT_EQ(host->storedPasswordStatus(), secrets::SecretStatus::ok);
    EXPECT_EQ(host->refilePassword({old, "alice2@127.0.0.1"}), secrets::SecretStatus::ok);
    ASSERT_EQ(host->credentials->fetch("alice2@127.0.0.1", fetched), secrets::SecretStatus::ok);
    EXPECT_EQ(fetched, "alice-secret");
    EXPECT_EQ(host->storedPasswordStatus(), secrets::SecretStatus::notFound);
    EXPECT_EQ(host->forgetPassword(alice), secrets::SecretStatus::notFound);

    ASSERT_NE(host->accountById("a1"), nullptr);
    EXPECT_EQ(host->accountById("A1"), nullptr);
}

TEST_F(EngineHostTest, AFileThatWillNotOpenIsForgottenAndReportedOnce) {
    auto host = makeHost(true);
    std::vector<std::filesystem::path> failures;
    host->setPlaybackFailureListener([&](const std::filesystem::path& path) { failures.push_back(path); });
    ASSERT_EQ(host->start(), std::nullopt);
    const std::filesystem::path missing = dataFolder.path() / "missing.mp3";
    host->setPlaybackSpeed(1.5, "r1");
    host->playRecording(missing, true, "r1");
    host->resumePlaying("r1");
    const auto standings = onTelephone(*host, [&] { return host->standings.size(); });
    EXPECT_EQ(failures, std::vector<std::filesystem::path>{missing});
    EXPECT_EQ(standings, 0U);
    const auto reports = heard.playbackReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_FALSE(reports[0].playing);
    EXPECT_EQ(reports[0].id, "");
    EXPECT_EQ(reports[0].durationMs, 0U);
    host->stop();
}

// Its connection stays, closed, for the storage plug-in to open again once the database is made again.
TEST_F(EngineHostTest, ADatabaseThatWillNotOpenLeavesTheTelephoneWithItsConnectionClosed) {
    sip::testing::TemporaryFolder blocked;
    std::filesystem::create_directory(storage::databaseFileIn(blocked.path()));
    {
        EngineHost host(true, std::nullopt, configFolder.path(), blocked.path(), "en",
                        core::ConfigDocument{});
        ASSERT_NE(host.store, nullptr);
        EXPECT_FALSE(host.store->isOpen());
        ASSERT_NE(host.library, nullptr);
        ASSERT_NE(host.recorder, nullptr);
        ASSERT_EQ(host.start(), std::nullopt);
        host.stop();
    }
    std::ifstream log(core::logFileIn(blocked.path()));
    const std::string written((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("recordings will not be listed: "), std::string::npos) << written;
}

TEST_F(EngineHostTest, TheGivenLogLevelBeatsTheEnvironmentWhichBeatsTheStoredOne) {
    struct Row {
        std::optional<core::LogLevel> given;
        const char* environment;
        core::LogLevel used;
    };
    const std::vector<Row> rows = {{core::LogLevel::debug, "error", core::LogLevel::debug},
                                   {std::nullopt, "error", core::LogLevel::error},
                                   {std::nullopt, nullptr, core::LogLevel::warning}};
    core::StoredConfiguration configuration;
    core::DiagnosticsSettings diagnostics;
    diagnostics.level = core::LogLevel::warning;
    configuration.owned["diagnostics"].text = core::asText(diagnostics);
    ASSERT_EQ(core::ConfigStore(configFolder.path()).save(configuration), core::ConfigStoreStatus::ok);
    for (const Row& row : rows) {
        if (row.environment != nullptr) {
            ::setenv("TOVALIN_LOG_LEVEL", row.environment, 1);
        } else {
            ::unsetenv("TOVALIN_LOG_LEVEL");
        }
        EngineHost host(true, row.given, configFolder.path(), dataFolder.path(), "en",
                        core::ConfigDocument{});
        EXPECT_EQ(core::Logger::instance().level(), row.used) << (row.environment ? row.environment : "none");
    }
    ::unsetenv("TOVALIN_LOG_LEVEL");
}

// Two seconds of a stereo tone as the recorder writes conversations.
std::filesystem::path toneFile(const std::filesystem::path& path) {
    media::Mp3Encoder encoder;
    EXPECT_EQ(encoder.open(path, {16000, 2, 32}), core::EncoderStatus::ok);
    std::vector<std::int16_t> near(16000 * 2);
    for (std::size_t at = 0; at < near.size(); ++at) {
        near[at] =
            static_cast<std::int16_t>(8000.0 * std::sin(2.0 * std::numbers::pi * 300.0 * at / 16000.0));
    }
    EXPECT_EQ(encoder.write(near, near), core::EncoderStatus::ok);
    EXPECT_EQ(encoder.finish(), core::EncoderStatus::ok);
    return path;
}

TEST_F(EngineHostTest, APausedOrReplacedPlaybackResumesWhereItStood) {
    auto host = makeHost(true);
    ASSERT_EQ(host->start(), std::nullopt);
    const auto a = toneFile(dataFolder.path() / "a.mp3");
    const auto b = toneFile(dataFolder.path() / "b.mp3");
    const auto settled = [&] { return onTelephone(*host, [] { return 0; }); };
    const auto last = [&] { return heard.playbackReports().back(); };

    host->playRecording(a, false, "a");
    settled();
    EXPECT_FALSE(last().playing);
    EXPECT_EQ(last().positionMs, 0U);
    EXPECT_NEAR(static_cast<double>(last().durationMs), 2000.0, 100.0);
    EXPECT_EQ(last().id, "a");

    host->seekPlayback(700, "a");
    host->resumePlaying("a");
    host->pausePlaying("a");
    host->playRecording(b, true, "b");
    settled();
    EXPECT_EQ(last().id, "b");
    EXPECT_TRUE(last().playing);

    host->resumePlaying("a");
    settled();
    EXPECT_EQ(last().id, "a");
    EXPECT_TRUE(last().playing);
    EXPECT_NEAR(static_cast<double>(last().positionMs), 700.0, 50.0);
    EXPECT_EQ(onTelephone(*host, [&] { return host->standings.at("b").path; }), b);

    host->pausePlaying("a");
    settled();
    const std::size_t reports = heard.playbackReports().size();
    host->setPlaybackSpeed(1.5, "c");
    host->stopPlaying("c");
    host->resumePlaying("c");
    host->pausePlaying("c");
    settled();
    EXPECT_EQ(heard.playbackReports().size(), reports) << "nothing is open or remembered for c";
    host->stop();
}

TEST_F(EngineHostTest, ARetentionChangeSweepsAtOnceAndTheSamePolicyDoesNot) {
    auto host = makeHost(true);
    ASSERT_EQ(host->start(), std::nullopt);
    // A recording of 25 days ago, within the stored thirty days.
    const std::filesystem::path file = host->recordingsDir / "old.mp3";
    std::filesystem::create_directories(file.parent_path());
    toneFile(file);
    core::Recording old;
    old.started_at = std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now() - std::chrono::hours(24 * 25));
    old.file_path = "old.mp3";
    old.duration_ms = 2000;
    ASSERT_EQ(onTelephone(*host, [&] { return host->store->save(old); }), core::StoreStatus::ok);

    core::RetentionPolicy policy = onTelephone(*host, [&] { return host->library->policy; });
    onTelephone(*host, [&] {
        host->applyRetention(policy);
        return 0;
    });
    EXPECT_TRUE(std::filesystem::exists(file));
    policy.maxAgeDays = 20;
    onTelephone(*host, [&] {
        host->applyRetention(policy);
        return 0;
    });
    EXPECT_FALSE(std::filesystem::exists(file));
    host->stop();
}

// The sound the web pages answer for the recording: its status, and its bytes when it has them.
std::pair<std::int32_t, std::string> servedSound(webui::WebUiPlugin& pages, const std::string& recordingId) {
    core::ApiRequest request;
    request.method = "GET";
    request.path = "/ui/recordings/" + recordingId + "/audio";
    request.id = recordingId;
    const core::ApiResponse response = pages.audio(request);
    std::string bytes = response.body;
    if (response.stream) {
        std::string chunk;
        while (bytes.size() < response.streamLength &&
               response.stream(bytes.size(), response.streamLength - bytes.size(), chunk)) {
            bytes += chunk;
        }
    }
    return {response.status, bytes};
}

// One settings file with a recordings folder in it, read by the telephone, the command-line phone
// and the web pages: what either phone records lands in that folder, the telephone's sweep finds
// both files and deletes them, and the pages serve both. A folder changed while the telephone runs
// is where its next recording goes.
TEST_F(EngineHostTest, BothPhonesRecordIntoTheFolderTheSettingsNameWhichTheSweepAndThePagesUse) {
    cli::testing::Profile profile;
    const std::filesystem::path library = profile.path() / "calls";
    core::StoredConfiguration configuration;
    configuration.accounts = {alice};
    core::RecordingSettings recording;
    recording.policy = core::RecordingPolicy::always;
    recording.consent = core::ConsentPosture::silent;
    recording.library = core::asUtf8(library);
    recording.maxAgeDays = 30;
    configuration.owned["recording"].text = core::asText(recording);
    // The shared settings document, as the desktop program keeps it and the command-line phone reads it.
    std::filesystem::create_directories(profile.settingsFile().parent_path());
    container::Settings document(profile.settingsFile(), container::noProtection());
    for (auto& [owner, text] : core::ConfigStore::writeSections(configuration, core::defaultConfigLayout())) {
        document.setSection(owner, std::move(text));
    }
    ASSERT_EQ(document.save(), container::SettingsStatus::ok);
    cli::testing::openDatabase(profile);

    auto host = makeHost(false, profile.dataFolder(), didazuro::settingsDocument(document));
    EXPECT_EQ(host->recordingsDir, library);
    ASSERT_EQ(host->rememberPassword(alice, "alice-secret"), secrets::SecretStatus::ok);
    ASSERT_EQ(host->start(), std::nullopt);
    host->armRecording(true);
    registerAlice(*host);
    const std::string call = callTheFarEnd(*host);
    recordSilently(*host, call);
    ASSERT_TRUE(eventually([&] { return recordedMs(*host, call) >= 1500; }, 10s));
    onTelephone(*host, [&] {
        host->calls->hangUp(call);
        return 0;
    });
    ASSERT_TRUE(eventually([&] { return !heard.rows().empty(); }, 10s));
    const core::Recording byTheTelephone = heard.rows().back();

    // The command-line phone records its call by the settings' rule and hangs up after three seconds.
    const cli::testing::Outcome ran =
        profile.run({"--user", "alice", "--domain", "127.0.0.1", "--port",
                     std::to_string(sip::testing::RegistrarEnvironment::peer().port), "--no-audio", "--call",
                     "sip:far@127.0.0.1:" + std::to_string(farEnd->port), "--timeout", "3"},
                    {{"TOVALIN_SIP_PASSWORD", "alice-secret"}});
    ASSERT_EQ(ran.code, 0) << ran;
    std::vector<core::Recording> rows;
    ASSERT_EQ(host->store->recordings(core::RecordingQuery{}, rows), core::StoreStatus::ok);
    ASSERT_EQ(rows.size(), 2U);
    std::vector<std::filesystem::path> files;
    for (const core::Recording& row : rows) {
        EXPECT_FALSE(row.unfinished) << row.id;
        files.push_back(library / row.file_path);
        EXPECT_TRUE(std::filesystem::is_regular_file(files.back())) << files.back();
        EXPECT_FALSE(std::filesystem::exists(profile.recordings() / row.file_path)) << row.file_path;
    }
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                            [&](const core::Recording& row) { return row.id == byTheTelephone.id; }));

    // The pages, over the same settings document and database.
    container::EventBus bus;
    container::ServiceRegistry services;
    ASSERT_TRUE(services.record({"mediastorage.recordings", {1, 0, 0}, "mediastorage"},
                                typeid(core::IRecordingStore),
                                static_cast<core::IRecordingStore*>(host->store.get())));
    webui::WebUiPlugin pages;
    container::PluginContext context{webui::webUiManifest(), bus, services, &document};
    std::string why;
    ASSERT_TRUE(pages.initialize(context, why)) << why;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [status, bytes] = servedSound(pages, rows[i].id);
        EXPECT_EQ(status, 200) << rows[i].file_path;
        EXPECT_EQ(bytes.size(), std::filesystem::file_size(files[i])) << rows[i].file_path;
    }

    // Forty days on, the telephone's sweep takes both recordings, files and all.
    const core::LibraryReport swept = onTelephone(*host, [&] {
        return host->library->sweep(std::chrono::time_point_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now() + std::chrono::hours(24 * 40)));
    });
    EXPECT_EQ(swept.expired, 2U);
    for (const std::filesystem::path& file : files) {
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    }

    // Another folder, applied as the settings window applies the group: the next recording goes there.
    const std::filesystem::path moved = profile.path() / "moved";
    recording.library = core::asUtf8(moved);
    onTelephone(*host, [&] {
        host->applyRecordingSettings(recording);
        return 0;
    });
    EXPECT_EQ(host->recordingsDir, moved);
    EXPECT_EQ(onTelephone(*host, [&] { return host->library->root(); }), moved);
    const std::string again = callTheFarEnd(*host);
    recordSilently(*host, again);
    ASSERT_TRUE(eventually([&] { return recordedMs(*host, again) >= 500; }, 10s));
    const std::string movedFile = onTelephone(*host, [&] { return host->recorder->file(again); });
    EXPECT_EQ(std::filesystem::path(movedFile).parent_path().parent_path().parent_path().parent_path(),
              moved);
    host->stop();
    EXPECT_TRUE(std::filesystem::is_regular_file(movedFile)) << movedFile;
}

TEST_F(EngineHostTest, LampsWatchTheButtonsLinesOnlyWhileArmed) {
    auto host = registeredHost(true);
    sip::testing::Sipp notifier;
    ASSERT_TRUE(
        notifier.launch("watch_notifier.xml",
                        sip::testing::dialogNotifies(
                            {"<dialog-info xmlns=\"urn:ietf:params:xml:ns:dialog-info\" version=\"0\" "
                             "state=\"full\" entity=\"sip:200@127.0.0.1\"><dialog id=\"a\"><state>"
                             "confirmed</state></dialog></dialog-info>"}),
                        0))
        << notifier.output();
    // Completed through alice's line, which the key names by falling back on the dialling account.
    const core::PhoneButton reception{"button-1", "Reception",
                                      "200@127.0.0.1:" + std::to_string(notifier.port), "", true};
    // A line the switch has but this telephone does not know cannot be completed.
    const core::PhoneButton stores{"button-2", "Stores", "201", "b9", true};
    const std::vector<core::PhoneButton> keys{reception, stores};
    const auto watches = [&] { return onTelephone(*host, [&] { return host->lamps->watches(); }); };
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);

    // Keys given while the lamps are off are kept, and nothing is watched.
    onTelephone(*host, [&] {
        host->lamps->setAccountRegistered(alice.id, true);
        host->lamps->setAccountRegistered("b9", true);
        host->setButtons(keys, alice.id);
        return 0;
    });
    EXPECT_EQ(onTelephone(*host, [&] { return host->buttons; }), keys);
    EXPECT_EQ(onTelephone(*host, [&] { return host->buttonAccount; }), alice.id);
    EXPECT_TRUE(watches().empty());

    host->armLamps(true);
    ASSERT_TRUE(eventually(
        [&] {
            return heard.lampOf("button-1") ==
                   core::LampState{core::LineState::busy, core::WatchTrouble::none};
        },
        10s))
        << notifier.output();
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "cannot complete 201: no such line is known"));
    const std::map<std::string, core::BusyLampController::Watch> watched = {
        {"button-1", {alice.id, "sip:200@127.0.0.1:" + std::to_string(notifier.port)}},
        {"button-2", {"b9", ""}}};
    EXPECT_EQ(watches(), watched);
    host->armLamps(true);
    EXPECT_EQ(watches(), watched);

    // Switching the lamps off ends the watch: the notifier is told so and its scenario ends.
    host->armLamps(false);
    EXPECT_TRUE(watches().empty());
    EXPECT_EQ(notifier.wait(10s), 0) << notifier.output();
    EXPECT_EQ(onTelephone(*host, [&] { return host->buttons; }), keys);
    host->stop();
}

TEST_F(EngineHostTest, TheListeningFeedCopiesTheCallUntilItStops) {
    auto host = registeredHost(true);
    const std::string call = callTheFarEnd(*host);
    core::RecordingFeed* feed = onTelephone(*host, [&] { return host->listenTo("prompter", {call}); });
    ASSERT_NE(feed, nullptr);
    ASSERT_TRUE(feed->listening);
    ASSERT_NE(feed->listeningFar, nullptr);

    // What the far end says (440 Hz) reaches the listener's far ring.
    std::vector<std::int16_t> far;
    std::vector<std::int16_t> piece(4096);
    ASSERT_TRUE(eventually(
        [&] {
            core::RealtimeRing::Frame frame;
            while (feed->listeningFar->read(frame, piece)) {
                far.insert(far.end(), piece.begin(),
                           piece.begin() + static_cast<std::ptrdiff_t>(frame.count));
            }
            return far.size() >= feed->sampleRate;
        },
        8s))
        << far.size() << " samples";
    const std::span<const std::int16_t> tail = std::span(far).last(feed->sampleRate / 2);
    EXPECT_GT(sip::testing::toneShare(tail, 440.0, feed->sampleRate), 0.8);

    onTelephone(*host, [&] {
        host->stopListening("prompter");
        return 0;
    });
    EXPECT_EQ(onTelephone(*host, [&] { return host->backend->recordingRings("prompter"); }), nullptr);
    host->stop();
}

// The live prompter on a real call, wired as the shell wires it: the far end's 440 Hz goes from the
// call's listening ring to the recogniser, whose words become a turn the model is asked about; the
// reply and the spending are told, and once stopped the session leaves no thread and tells nothing.
TEST_F(EngineHostTest, ThePrompterHearsARealCallAndLeavesNothingOnceStopped) {
    using realtime::testing::heardSoFar;
    auto host = registeredHost(true);
    const std::string call = callTheFarEnd(*host);
    core::RecordingFeed* feed = onTelephone(*host, [&] { return host->listenTo("prompter", {call}); });
    ASSERT_NE(feed, nullptr);
    ASSERT_NE(feed->listeningFar, nullptr);

    http::testing::SocketPeer recogniser;
    recogniser.plan({.talk = [](http::testing::PeerLink& link) {
        // About a second of the call first, so that there is something to have heard.
        if (!link.receiveBinary(20)) {
            return;
        }
        link.sendText(heardSoFar("could you", 0.2, 0.3, false));
        link.sendText(heardSoFar("could you tell me the price of the premium plan", 0.2, 0.8, true));
        realtime::testing::endsWhenClosed(link);
    }});
    ASSERT_TRUE(recogniser.start());
    realtime::testing::PrompterServices road;
    ASSERT_TRUE(road.start());
    road.model.reply(200, http::testing::completionsReply("Premium is twenty a month."));
    ASSERT_TRUE(road.warm());
    realtime::Session::Opening opening = realtime::testing::salesHelperOn(recogniser);
    opening.far = feed->listeningFar.get();
    opening.ringRate = feed->sampleRate;
    opening.spending.recogniser_price_per_minute = 60000;
    realtime::testing::PrompterEvents events;
    const long threadsBefore = holdings().threads;

    auto session = road.open(std::move(opening), events.listener(), realtime::steadyTicks());
    // A second of audio is a thousand millionths, the answer 22 000; spending is told every second.
    ASSERT_TRUE(events.waitFor(
        [&] {
            return !events.replies.empty() &&
                   std::any_of(events.spendings.begin(), events.spendings.end(),
                               [](const auto& spent) { return spent.modelMicros == 22000; });
        },
        10s))
        << events.turns.size() << " turns, " << road.model.arrived().size() << " asks, "
        << events.spendings.size() << " spendings";
    session->stop();
    const std::size_t toldAtStop = events.count();
    session.reset();
    ASSERT_TRUE(recogniser.waitForEnds(1));
    EXPECT_TRUE(eventually([&] { return holdings().threads == threadsBefore; }, 5s))
        << holdings().threads << " threads, " << threadsBefore << " before";
    onTelephone(*host, [&] {
        host->stopListening("prompter");
        host->calls->hangUp(call);
        return 0;
    });
    ASSERT_TRUE(eventually([&] { return heard.callIn(call, core::CallState::ended); }, 10s));
    EXPECT_EQ(events.count(), toldAtStop) << "nothing is told once the session has stopped";

    EXPECT_EQ(events.listens, 1);
    ASSERT_EQ(events.turns.size(), 1U);
    EXPECT_EQ(events.turns[0].first.voice, core::Voice::far);
    EXPECT_EQ(events.turns[0].first.text, "could you tell me the price of the premium plan");
    ASSERT_EQ(events.replies.size(), 1U);
    EXPECT_EQ(events.replies[0].text, "Premium is twenty a month.");
    EXPECT_EQ(events.replies[0].first, 0U);
    const auto asked = road.model.arrived();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_NE(asked[0].body.find("Suggest what to say to: could you tell me the price of the premium plan"),
              std::string::npos)
        << asked[0].body;
    ASSERT_FALSE(events.spendings.empty());
    EXPECT_EQ(events.spendings.front().recogniserMicros, 1000);
    EXPECT_FALSE(events.spendings.front().unpriced);
    EXPECT_TRUE(events.notices.empty());
    ASSERT_EQ(events.finished.size(), 1U);
    EXPECT_EQ(events.finished[0].status, core::AsrStatus::ok) << events.finished[0].error;

    // What went over the WebSocket is the call's far side: the far end's 440 Hz, at the ring's rate.
    const auto visits = recogniser.visits();
    ASSERT_EQ(visits.size(), 1U);
    EXPECT_NE(visits[0].target.find("sample_rate=" + std::to_string(feed->sampleRate)), std::string::npos)
        << visits[0].target;
    std::vector<std::int16_t> sent;
    for (const auto& frame : visits[0].frames) {
        if (!frame.text) {
            const std::size_t before = sent.size();
            sent.resize(before + frame.bytes.size() / 2);
            std::memcpy(sent.data() + before, frame.bytes.data(), frame.bytes.size() / 2 * 2);
        }
    }
    EXPECT_GE(sent.size(), feed->sampleRate) << "at least the second the recogniser waited for";
    EXPECT_GT(medianToneShare(sent, 440.0, feed->sampleRate), 0.8);
    ASSERT_FALSE(visits[0].frames.empty());
    EXPECT_NE(visits[0].frames.back().bytes.find("CloseStream"), std::string::npos);
    host->stop();
}

// Half a second of 1 kHz, 16-bit mono at 16 kHz, as a tone file.
std::filesystem::path beepFile(const std::filesystem::path& path) {
    constexpr std::uint32_t frames = 8000;
    std::string bytes = "RIFF";
    const auto add = [&bytes](std::uint32_t value, int size) {
        for (int at = 0; at < size; ++at) {
            bytes += static_cast<char>((value >> (8 * at)) & 0xff);
        }
    };
    add(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, size] :
         {std::pair{16U, 4}, {1U, 2}, {1U, 2}, {16000U, 4}, {32000U, 4}, {2U, 2}, {16U, 2}}) {
        add(value, size);
    }
    bytes += "data";
    add(frames * 2, 4);
    for (std::uint32_t at = 0; at < frames; ++at) {
        add(static_cast<std::uint16_t>(
                std::lrint(8000.0 * std::sin(2.0 * std::numbers::pi * 1000.0 * at / 16000.0))),
            2);
    }
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST_F(EngineHostTest, TonesPlayOnTheSpeakersAndOneThatEndsSaysSo) {
    std::atomic<int> ended{0};
    auto host = makeHost(false);
    ASSERT_EQ(host->start(), std::nullopt);
    const std::string beep = beepFile(dataFolder.path() / "beep.wav").string();
    const auto speakers = [] {
        return sip::testing::SoundServerEnvironment::server().record("speakers", 16000);
    };
    onTelephone(*host, [&] {
        host->setToneEndedCallback([&] { ++ended; });
        host->startTone(beep, true, core::ToneOutput::speakers, core::ToneLevel::notice);
        return 0;
    });
    const auto looping = speakers();
    ASSERT_TRUE(looping.has_value());
    EXPECT_GT(medianToneShare(*looping, 1000.0), 0.7);

    onTelephone(*host, [&] {
        host->stopTone();
        return 0;
    });
    const auto stopped = speakers();
    ASSERT_TRUE(stopped.has_value());
    EXPECT_LT(sip::testing::loudness(std::vector<std::int16_t>(stopped->end() - 8000, stopped->end())),
              100.0);
    EXPECT_EQ(ended, 0) << "a looping tone that is stopped did not end by itself";

    onTelephone(*host, [&] {
        host->startTone(beep, false, core::ToneOutput::speakers, core::ToneLevel::notice);
        return 0;
    });
    EXPECT_TRUE(eventually([&] { return ended == 1; }, 5s));
    host->stop();
}

TEST_F(EngineHostTest, TheSweepStopsTheRecordingOnlyWhenTheDiskIsDownToItsReserve) {
    auto host = registeredHost(true);
    host->armRecording(true);
    const std::string call = callTheFarEnd(*host);
    recordSilently(*host, call);
    ASSERT_TRUE(eventually([&] { return recordedMs(*host, call) >= 500; }, 10s));
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);
    const std::string warning =
        "stopping the recording: the disk is down to its last reserve and the phone will not fill it";
    const auto warnings = [&] {
        const auto lines = log->lines();
        return std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.level == core::LogLevel::warning && line.component == "recording" &&
                   line.message == warning;
        });
    };
    const auto sweep = [&] {
        return onTelephone(*host, [&] {
            const std::uint64_t before = host->sweepTimer;
            EngineHostInside::sweepNow(*host);
            EXPECT_NE(host->sweepTimer, 0U) << "each sweep arms the next";
            EXPECT_NE(host->sweepTimer, before);
            return host->recorder->recording(call);
        });
    };

    EXPECT_TRUE(sweep()) << "with room on the disk the recording goes on";
    EXPECT_EQ(warnings(), 0);
    onTelephone(*host, [&] {
        host->library->policy.freeSpaceFloorMegabytes = std::numeric_limits<std::int32_t>::max();
        return 0;
    });
    EXPECT_FALSE(sweep());
    EXPECT_EQ(warnings(), 1);
    const std::vector<core::Recording> rows = heard.rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_FALSE(rows.back().unfinished) << "the recording is saved whole";
    EXPECT_FALSE(sweep());
    EXPECT_EQ(warnings(), 1) << "with nothing being recorded there is nothing to stop";
    host->stop();
}

TEST_F(EngineHostTest, WithoutFoldersGivenTheDefaultOnesServe) {
    sip::testing::TemporaryFolder profile;
    const char* earlier = std::getenv("TOVALIN_PROFILE");
    const std::optional<std::string> saved = earlier ? std::optional<std::string>(earlier) : std::nullopt;
    ::setenv("TOVALIN_PROFILE", profile.path().c_str(), 1);
    // The settings file as a stand-alone store writes it, put where the default folder has it.
    std::filesystem::create_directories(core::defaultConfigDirectory());
    storeSettings(profile.path(), {alice});
    std::filesystem::copy_file(profile.path() / core::defaultSettingsFile().filename(),
                               core::defaultSettingsFile());
    {
        EngineHost host(true, core::LogLevel::debug, {}, {}, "en", core::ConfigDocument{});
        EXPECT_EQ(host.dataDir, core::dataDirectory());
        EXPECT_EQ(host.recordingsDir, core::dataDirectory() / "recordings");
        EXPECT_TRUE(host.dataDir.string().starts_with(profile.path().string())) << host.dataDir;
        ASSERT_EQ(host.knownAccounts.size(), 1U) << "the settings are read from the default folder";
        EXPECT_EQ(host.knownAccounts[0].id, alice.id);
        EXPECT_EQ(host.library->policy.maxAgeDays, 30);
        EXPECT_NE(host.store, nullptr) << "the database opens in the default data folder";
        EXPECT_EQ(host.start(), std::nullopt);
        host.stop();
    }
    EXPECT_TRUE(std::filesystem::exists(storage::databaseFileIn(core::dataDirectory())));
    std::ifstream log(core::defaultLogFile());
    const std::string written((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(written.empty()) << core::defaultLogFile();
    EXPECT_FALSE(std::filesystem::exists(core::logFileIn(core::dataDirectory())));
    if (saved) {
        ::setenv("TOVALIN_PROFILE", saved->c_str(), 1);
    } else {
        ::unsetenv("TOVALIN_PROFILE");
    }
}

TEST(EngineHostContentLanguage, ShippedLanguagesKeepTheirWholeNameOthersAreCut) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"sr_Latn", "sr_Latn"}, {"sr", "sr"}, {"PT-br", "pt"}, {"DE", "de"}, {"en_GB", "en"}, {"", ""}};
    for (const auto& [chosen, used] : rows) {
        EXPECT_EQ(contentLanguageOf(chosen), used) << chosen;
    }
}

}  // namespace
}  // namespace tovalin::plugins::tovalin
