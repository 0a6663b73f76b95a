// The providers' editors wired as the program wires them, over the real provider store of a fresh
// profile, a keyring of the test's own and model-list services on 127.0.0.1 over TLS with a test
// authority (one that answers, one that refuses the key, one that answers late): a key is kept under
// the provider's id, reaches the service and never the log or the editor; a key follows only the
// address it was saved for; a late test answers nobody but the draft that asked; a removed
// provider's key is erased; a keyring that refuses is reported, and one that overstays its limit
// gives no part of a key.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "account_wiring.h"
#include "enrichment/providers_wiring.h"
#include "enrichment_fixture.h"
#include "support/captured_log.h"
#include "support/scripted_service.h"
#include "support/test_authority.h"
#include "tovalin/secrets/credential_store.h"
#include "viewmodels/automations_view_model.h"
#include "viewmodels/providers_view_model.h"
#include "viewmodels/transcript_view_model.h"

namespace tovalin::shell {
namespace {

namespace fs = std::filesystem;
using http::testing::ScriptedService;
using secrets::SecretStatus;

constexpr int kWaitMs = 60'000;
const std::string kModels = R"({"data":[{"id":"whisper-1"},{"id":"gpt-live-transcribe"}]})";

// The test's keyring, which can be told to refuse what it is given to keep.
class RefusingWhenAsked final : public secrets::ICredentialStore {
public:
    explicit RefusingWhenAsked(std::unique_ptr<secrets::ICredentialStore> real) : real_(std::move(real)) {}
    std::optional<std::string> password(std::string_view name) const override { return real_->password(name); }
    bool available() const override { return real_->available(); }
    SecretStatus store(std::string_view name, std::string_view secret) override {
        return refuse ? SecretStatus::denied : real_->store(name, secret);
    }
    SecretStatus erase(std::string_view name) override { return real_->erase(name); }
    // Stalled, a fetch writes the start of a key as a keyring's reply would arrive in pieces, then
    // waits past the worker's limit until let go.
    SecretStatus fetch(std::string_view name, std::string& secret) const override {
        if (stall) {
            secret = "sk-half";
            std::unique_lock held(gate);
            (void)letGo.wait_for(held, std::chrono::minutes(1), [this] { return !stall; });
        }
        return real_->fetch(name, secret);
    }

    void release() {
        {
            const std::lock_guard held(gate);
            stall = false;
        }
        letGo.notify_all();
    }

    std::atomic<bool> refuse{false};
    std::atomic<bool> stall{false};

private:
    std::unique_ptr<secrets::ICredentialStore> real_;
    mutable std::mutex gate;
    mutable std::condition_variable letGo;
};

class ProvidersWiringTest : public testing::EnrichmentOverThePlugins {
protected:
    void SetUp() override {
        EnrichmentOverThePlugins::SetUp();
        setenv("LANG", "en_GB.UTF-8", 1);
        fs::create_directories(folder.path() / "authority");
        authority = std::make_unique<http::testing::TestAuthority>(folder.path() / "authority");
        ASSERT_TRUE(authority->ok()) << authority->output();
        setenv("SSL_CERT_FILE", authority->authority.c_str(), 1);
        for (auto* service : {&answering, &refusing, &late}) {
            *service = std::make_unique<ScriptedService>(authority->good.certificate, authority->good.key);
            ASSERT_TRUE((*service)->start());
        }
        answering->reply(200, kModels);
        refusing->reply(401, R"({"error":{"message":"Incorrect API key provided"}})");
        http::testing::ScriptedReply held = http::testing::replyOf(200, R"({"data":[{"id":"stolen"}]})");
        held.held = true;
        late->reply(held);
        build(core::StoredConfiguration());

        keys = std::make_unique<RefusingWhenAsked>(secrets::makePlatformCredentialStore());
        ASSERT_TRUE(keys->available());
        QSignalSpy recognisersRead(&recognisers, &ui::ProvidersViewModel::rowsChanged);
        QSignalSpy modelsRead(&models, &ui::ProvidersViewModel::rowsChanged);
        wiring = std::make_unique<ProvidersWiring>(ProvidersParts{
            .application = QCoreApplication::instance(), .storage = access, .services = services.get(),
            .credentials = keys.get(), .keyring = &keyring, .recognisers = &recognisers, .models = &models,
            .about = nullptr, .automations = &automations, .transcript = &transcript, .artifacts = nullptr,
            .modelsChanged = [this] { ++modelReads; }});
        wiring->install();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recognisersRead.isEmpty() && !modelsRead.isEmpty(); }, kWaitMs));
        EXPECT_EQ(models.kindText(), QStringLiteral("llm"));
        EXPECT_EQ(recognisers.kindText(), QStringLiteral("asr"));
    }

    void TearDown() override {
        for (auto* service : {&answering, &refusing, &late}) {
            if (*service) {
                (*service)->release();
            }
        }
        wiring.reset();
        EnrichmentOverThePlugins::TearDown();
    }

    std::string keyOf(const std::string& id) const {
        std::string key;
        const SecretStatus status = keys->fetch(providerSecretName(id), key);
        return status == SecretStatus::ok ? key : "(" + std::string(secrets::toString(status)) + ")";
    }

    // Saves the open draft and waits for the list that holds the change.
    bool saved(ui::ProvidersViewModel& editor, int count) {
        editor.save();
        return QTest::qWaitFor([&] { return editor.count() == count; }, kWaitMs);
    }

    bool answered(ui::ProvidersViewModel& editor) {
        return QTest::qWaitFor([&] { return editor.testState() != QLatin1String("trying"); }, kWaitMs);
    }

    QString idAt(const ui::ProvidersViewModel& editor, int row) const {
        return editor.rows().at(row).toMap()[QStringLiteral("id")].toString();
    }

    // The store lists by creation time, then id: two made in the same moment come in any order.
    static QVariantMap rowNamed(const ui::ProvidersViewModel& editor, const QString& name) {
        for (const QVariant& row : editor.rows()) {
            if (row.toMap()[QStringLiteral("name")].toString() == name) {
                return row.toMap();
            }
        }
        return {};
    }
    static QString idOf(const ui::ProvidersViewModel& editor, const QString& name) {
        return rowNamed(editor, name)[QStringLiteral("id")].toString();
    }

    bool logHolds(const std::string& text) const {
        for (const auto& line : log.lines()) {
            if (line.message.find(text) != std::string::npos) {
                return true;
            }
            for (const auto& [name, value] : line.attributes) {
                if (value.find(text) != std::string::npos) {
                    return true;
                }
            }
        }
        return false;
    }

    core::testing::CapturedLog log;
    std::unique_ptr<http::testing::TestAuthority> authority;
    std::unique_ptr<ScriptedService> answering;
    std::unique_ptr<ScriptedService> refusing;
    std::unique_ptr<ScriptedService> late;
    std::unique_ptr<RefusingWhenAsked> keys;
    KeyringWorker keyring{std::chrono::seconds(10)};
    ui::ProvidersViewModel recognisers;
    ui::ProvidersViewModel models;
    ui::AutomationsViewModel automations;
    ui::TranscriptViewModel transcript;
    std::atomic<int> modelReads{0};
    std::unique_ptr<ProvidersWiring> wiring;
};

TEST_F(ProvidersWiringTest, AKeyIsKeptUnderTheIdReachesTheServiceAndNeverTheLogOrTheCard) {
    recognisers.add();
    recognisers.setName(QStringLiteral("<b>x</b>"));
    recognisers.setEndpoint(QString::fromStdString(answering->address()));
    recognisers.setToken(QStringLiteral(" sk-kept-secret\n"));
    ASSERT_TRUE(saved(recognisers, 1));
    const QString id = idAt(recognisers, 0);
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(keyOf(id.toStdString()), "sk-kept-secret");
    EXPECT_TRUE(recognisers.rows()[0].toMap()[QStringLiteral("hasSecret")].toBool());
    EXPECT_TRUE(recognisers.keyTrouble().isEmpty());

    recognisers.edit(id);
    EXPECT_TRUE(recognisers.token().isEmpty());
    EXPECT_TRUE(recognisers.hasToken());
    recognisers.test();
    ASSERT_TRUE(answered(recognisers));
    EXPECT_EQ(recognisers.testState(), QStringLiteral("reached")) << recognisers.testDetail().toStdString();
    EXPECT_EQ(recognisers.testDetail(), QStringLiteral("Answered, and offers 2 model(s)."));
    ASSERT_FALSE(answering->arrived().empty());
    EXPECT_EQ(answering->arrived().back().header("Authorization"), "Bearer sk-kept-secret");
    EXPECT_TRUE(logHolds("a recogniser was tested: openai at " + answering->address() +
                         " answered, offering 2 model(s)"));
    EXPECT_FALSE(logHolds("sk-kept-secret"));

    // Moved to another address, the draft's test carries no stored key there.
    recognisers.setEndpoint(QString::fromStdString(refusing->address()));
    EXPECT_FALSE(recognisers.hasToken());
    recognisers.test();
    ASSERT_TRUE(answered(recognisers));
    EXPECT_EQ(recognisers.testState(), QStringLiteral("refused"));
    ASSERT_FALSE(refusing->arrived().empty());
    EXPECT_FALSE(refusing->arrived().back().hasHeader("Authorization"));

    // Saved there without a key, the key of the old address is gone.
    recognisers.save();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !recognisers.rows()[0].toMap()[QStringLiteral("hasSecret")].toBool(); }, kWaitMs));
    EXPECT_EQ(keyOf(id.toStdString()), "(not-found)");
}

// The key also goes to the live address: saved unchanged it stays, and moved there it is gone.
TEST_F(ProvidersWiringTest, AKeyStaysWithItsLiveAddressAndGoesWhenThatMoves) {
    recognisers.add();
    recognisers.setName(QStringLiteral("Live"));
    recognisers.setEndpoint(QString::fromStdString(answering->address()));
    recognisers.setRealtimeEndpoint(QStringLiteral("wss://127.0.0.1:9/live"));
    recognisers.setToken(QStringLiteral("sk-live"));
    ASSERT_TRUE(saved(recognisers, 1));
    const QString id = idAt(recognisers, 0);

    recognisers.edit(id);
    EXPECT_TRUE(recognisers.hasToken());
    recognisers.setName(QStringLiteral("Live, renamed"));
    recognisers.save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !idOf(recognisers, QStringLiteral("Live, renamed")).isEmpty(); }, kWaitMs));
    EXPECT_EQ(keyOf(id.toStdString()), "sk-live");

    recognisers.edit(id);
    recognisers.setRealtimeEndpoint(QStringLiteral("wss://127.0.0.2:9/elsewhere"));
    EXPECT_FALSE(recognisers.hasToken());
    recognisers.save();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !recognisers.rows()[0].toMap()[QStringLiteral("hasSecret")].toBool(); }, kWaitMs));
    EXPECT_EQ(keyOf(id.toStdString()), "(not-found)");
}

TEST_F(ProvidersWiringTest, MakingADefaultKeepsTheKeyAndRemovingAProviderErasesIt) {
    recognisers.add();
    recognisers.setName(QStringLiteral("One"));
    recognisers.setEndpoint(QString::fromStdString(answering->address()));
    recognisers.setToken(QStringLiteral("sk-one"));
    ASSERT_TRUE(saved(recognisers, 1));
    recognisers.add();
    recognisers.setName(QStringLiteral("Two"));
    recognisers.setEndpoint(QString::fromStdString(answering->address()));
    ASSERT_TRUE(saved(recognisers, 2));
    const QString one = idOf(recognisers, QStringLiteral("One"));
    const QString two = idOf(recognisers, QStringLiteral("Two"));
    EXPECT_EQ(keyOf(two.toStdString()), "(not-found)");

    recognisers.makeDefault(two, false, true);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rowNamed(recognisers, QStringLiteral("Two"))[QStringLiteral("isDefault")].toBool(); }, kWaitMs));
    EXPECT_FALSE(rowNamed(recognisers, QStringLiteral("One"))[QStringLiteral("isDefault")].toBool());
    EXPECT_EQ(keyOf(one.toStdString()), "sk-one");

    recognisers.remove(one);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recognisers.count() == 1; }, kWaitMs));
    EXPECT_EQ(keyOf(one.toStdString()), "(not-found)");
    recognisers.remove(two);  // it never had a key
    ASSERT_TRUE(QTest::qWaitFor([&] { return recognisers.count() == 0; }, kWaitMs));
}

TEST_F(ProvidersWiringTest, AModelRefusingTheKeyIsReportedAndItsEditorAndNeighboursAreFedAgain) {
    const int readsBefore = modelReads.load();
    models.add();
    models.setName(QStringLiteral("Local"));
    models.setEndpoint(QString::fromStdString(refusing->address()));
    models.setToken(QStringLiteral("sk-wrong-one"));
    models.test();
    ASSERT_TRUE(answered(models));
    EXPECT_EQ(models.testState(), QStringLiteral("refused"));
    EXPECT_TRUE(models.testDetail().startsWith(QStringLiteral("Refused: "))) << models.testDetail().toStdString();
    ASSERT_FALSE(refusing->arrived().empty());
    EXPECT_EQ(refusing->arrived().back().header("Authorization"), "Bearer sk-wrong-one");
    EXPECT_FALSE(logHolds("sk-wrong-one"));
    EXPECT_FALSE(models.testDetail().contains(QStringLiteral("sk-wrong-one")));

    ASSERT_TRUE(saved(models, 1));
    EXPECT_GT(modelReads.load(), readsBefore);
}

TEST_F(ProvidersWiringTest, ALateTestAnswersOnlyTheDraftThatAskedForIt) {
    recognisers.add();
    recognisers.setName(QStringLiteral("Slow"));
    recognisers.setEndpoint(QString::fromStdString(late->address()));
    ASSERT_TRUE(saved(recognisers, 1));
    recognisers.add();
    recognisers.setName(QStringLiteral("Quick"));
    recognisers.setEndpoint(QString::fromStdString(answering->address()));
    ASSERT_TRUE(saved(recognisers, 2));

    recognisers.edit(idOf(recognisers, QStringLiteral("Slow")));
    recognisers.test();
    ASSERT_TRUE(late->waitForArrivals(1, std::chrono::seconds(30)));
    recognisers.edit(idOf(recognisers, QStringLiteral("Quick")));
    const std::string lateLine = "a recogniser was tested: openai at " + late->address() + " answered, offering 1";
    late->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHolds(lateLine); }, kWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(recognisers.testState(), QStringLiteral("idle"));
    // The draft's own test answers after the late one; only its models show and are kept.
    recognisers.test();
    ASSERT_TRUE(answered(recognisers));
    EXPECT_EQ(recognisers.testModels(),
              (QStringList{QStringLiteral("whisper-1"), QStringLiteral("gpt-live-transcribe")}));
    recognisers.save();
    ASSERT_TRUE(testing::drained(*access));
    std::vector<core::ProviderConfig> stored;
    access->withRecordings([&](core::IRecordingStore&) { access->providers()->providers(core::ProviderKind::asr, stored); });
    ASSERT_TRUE(testing::drained(*access));
    ASSERT_EQ(stored.size(), 2U);
    const std::vector<std::string> quick{"whisper-1", "gpt-live-transcribe"};
    for (const core::ProviderConfig& configuration : stored) {
        EXPECT_EQ(configuration.models_seen, configuration.name == "Quick" ? quick : std::vector<std::string>{})
            << configuration.name;
    }
}

TEST_F(ProvidersWiringTest, ATestThatEndsAfterTheInterfaceHasGoneReportsNothingAndIsWaitedFor) {
    recognisers.add();
    recognisers.setEndpoint(QString::fromStdString(late->address()));
    recognisers.test();
    ASSERT_TRUE(late->waitForArrivals(1, std::chrono::seconds(30)));
    wiring->stopReporting();
    late->release();
    // Gone only once the test's thread has ended: the log line is written by then.
    wiring.reset();
    EXPECT_TRUE(logHolds("a recogniser was tested: openai at " + late->address() + " answered"));
    QCoreApplication::processEvents();
    EXPECT_EQ(recognisers.testState(), QStringLiteral("trying"));
}

TEST_F(ProvidersWiringTest, ATypeThisBuildDoesNotKnowIsRefusedWithoutARequest) {
    recognisers.add();
    recognisers.setType(QStringLiteral("made-up"));
    recognisers.setEndpoint(QString::fromStdString(answering->address()));
    recognisers.test();
    models.add();
    models.setType(QStringLiteral("made-up"));
    models.setEndpoint(QString::fromStdString(answering->address()));
    models.test();
    ASSERT_TRUE(answered(recognisers));
    ASSERT_TRUE(answered(models));
    EXPECT_EQ(recognisers.testDetail(), QStringLiteral("Refused: this build does not know that kind of recogniser"));
    EXPECT_EQ(models.testDetail(), QStringLiteral("Refused: this build does not know that kind of model"));
    EXPECT_TRUE(answering->arrived().empty());
    EXPECT_TRUE(logHolds("a recogniser was tested: made-up at " + answering->address() + " refused, offering 0 model(s)"));
}

TEST_F(ProvidersWiringTest, AKeyTheKeyringWillNotKeepIsReportedAndNeverShownAsKept) {
    keys->refuse = true;
    recognisers.add();
    recognisers.setName(QStringLiteral("Locked"));
    recognisers.setEndpoint(QString::fromStdString(answering->address()));
    recognisers.setToken(QStringLiteral("sk-not-kept"));
    QSignalSpy trouble(&recognisers, &ui::ProvidersViewModel::keyTroubleChanged);
    ASSERT_TRUE(saved(recognisers, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recognisers.keyTrouble().isEmpty(); }, kWaitMs));
    EXPECT_TRUE(recognisers.keyTrouble().contains(QStringLiteral("Locked")));
    EXPECT_FALSE(recognisers.rows()[0].toMap()[QStringLiteral("hasSecret")].toBool());
    EXPECT_EQ(keyOf(idAt(recognisers, 0).toStdString()), "(not-found)");
}

// A keyring that overstays the worker's limit gives the test no key, not the part of one it had
// written by then, and its late answer changes nothing that was handed over.
TEST_F(ProvidersWiringTest, AKeyReadPastTheKeyringsLimitIsNotSentInPart) {
    models.add();
    models.setName(QStringLiteral("Slow keyring"));
    models.setEndpoint(QString::fromStdString(answering->address()));
    models.setToken(QStringLiteral("sk-whole-key"));
    ASSERT_TRUE(saved(models, 1));
    models.edit(idAt(models, 0));
    ASSERT_TRUE(models.hasToken());

    keys->stall = true;
    models.test();
    ASSERT_TRUE(answered(models));
    ASSERT_FALSE(answering->arrived().empty());
    const std::string sent = answering->arrived().back().header("Authorization");
    EXPECT_EQ(sent.find("sk-half"), std::string::npos) << sent;
    EXPECT_FALSE(answering->arrived().back().hasHeader("Authorization")) << sent;

    keys->release();
    // Queued behind the late fetch: it has ended once this runs.
    EXPECT_EQ(keyring.run([] { return SecretStatus::ok; }), SecretStatus::ok);
    models.test();
    ASSERT_TRUE(answered(models));
    EXPECT_EQ(answering->arrived().back().header("Authorization"), "Bearer sk-whole-key");
}

TEST(ProvidersAddresses, AreLoggedWithoutUserInfoQueryAndFragment) {
    EXPECT_EQ(addressForTheLog("https://user:sk-1@127.0.0.1:8443/v1?key=sk-2#part"), "https://127.0.0.1:8443/v1");
    EXPECT_EQ(addressForTheLog("http://127.0.0.1:8000/v1"), "http://127.0.0.1:8000/v1");
}

}  // namespace
}  // namespace tovalin::shell
