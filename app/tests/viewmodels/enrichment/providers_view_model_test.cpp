// The providers' editors fed as the shell feeds them, with hooks that keep what leaves.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QLocale>
#include <QSignalSpy>

#include "tovalin/core/speech/recogniser_catalogue.h"
#include "viewmodels/providers_view_model.h"

namespace tovalin::ui {
namespace {

using core::ProviderConfig;
using core::ProviderKind;
using Pairs = std::vector<std::pair<std::string, std::string>>;

const QString picture = QStringLiteral("<img src=http://127.0.0.1:9/x.png>");
const QString bold = QStringLiteral("<b>x</b>");

ProviderConfig stored(const char* id, ProviderKind kind, const char* type, const std::string& name) {
    ProviderConfig made;
    made.id = id;
    made.kind = kind;
    made.type = type;
    made.name = name;
    made.endpoint = "https://127.0.0.1:8443/v1";
    made.enabled = true;
    return made;
}

core::AsrProbe asr(bool ok, std::vector<std::string> models = {}, std::string message = {}) {
    core::AsrProbe probe;
    probe.ok = ok;
    probe.message = std::move(message);
    probe.models = std::move(models);
    return probe;
}

// What the hooks were handed, in order.
struct Hooks {
    std::vector<std::pair<ProviderConfig, QString>> saved;
    QStringList removed;
    std::vector<std::pair<ProviderConfig, QString>> tested;
    std::vector<std::uint64_t> tests;
    int reloads = 0;
};

class ProvidersEditor : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LANG", "en_GB.UTF-8", 1);
        setenv("TZ", "UTC", 1);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        recognisers.setKind(ProviderKind::asr);
        models.setKind(ProviderKind::llm);
        for (ProvidersViewModel* editor : {&recognisers, &models}) {
            editor->setActions([this](ProviderConfig row, const QString& key) { hooks.saved.emplace_back(row, key); },
                               [this](const QString& id) { hooks.removed.append(id); },
                               [this](ProviderConfig row, const QString& key, std::uint64_t test) {
                                   hooks.tested.emplace_back(row, key);
                                   hooks.tests.push_back(test);
                               },
                               [this] { ++hooks.reloads; });
        }
    }

    ProviderConfig savedOnce(ProvidersViewModel& editor) {
        editor.save();
        EXPECT_EQ(hooks.saved.size(), 1U);
        return hooks.saved.empty() ? ProviderConfig{} : hooks.saved.back().first;
    }

    Hooks hooks;
    ProvidersViewModel recognisers;
    ProvidersViewModel models;
};

TEST_F(ProvidersEditor, KindsAndRowsShowTheStoredListWithTheDefaultFirstAmongTheUsable) {
    EXPECT_EQ(recognisers.kindText(), QStringLiteral("asr"));
    EXPECT_EQ(models.kindText(), QStringLiteral("llm"));
    EXPECT_TRUE(recognisers.listens());
    EXPECT_FALSE(recognisers.priced());
    EXPECT_TRUE(models.priced());

    ProviderConfig off = stored("a", ProviderKind::asr, "deepgram", "Off");
    off.enabled = false;
    ProviderConfig plain = stored("b", ProviderKind::asr, "made-up", picture.toStdString());
    ProviderConfig chosen = stored("c", ProviderKind::asr, "openai", bold.toStdString());
    chosen.is_default = true;
    chosen.has_secret = true;
    QSignalSpy rows(&recognisers, &ProvidersViewModel::rowsChanged);
    recognisers.setProviders({off, plain, chosen}, true);
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(recognisers.count(), 3);
    const QVariantList shown = recognisers.rows();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1].toMap()[QStringLiteral("name")].toString(), picture);
    EXPECT_FALSE(shown[1].toMap()[QStringLiteral("transcribes")].toBool());
    EXPECT_TRUE(shown[2].toMap()[QStringLiteral("listens")].toBool());
    EXPECT_TRUE(shown[2].toMap()[QStringLiteral("hasSecret")].toBool());
    EXPECT_FALSE(shown[0].toMap()[QStringLiteral("enabled")].toBool());
    const QVariantList usable = recognisers.usable();
    ASSERT_EQ(usable.size(), 2);
    EXPECT_EQ(usable[0].toMap()[QStringLiteral("name")].toString(), bold);
    EXPECT_EQ(usable[1].toMap()[QStringLiteral("id")].toString(), QStringLiteral("b"));

    models.setProviders({stored("m", ProviderKind::llm, "openai", "Model")}, true);
    EXPECT_FALSE(models.rows()[0].toMap()[QStringLiteral("transcribes")].toBool());
    EXPECT_EQ(hooks.reloads, 0);
}

TEST_F(ProvidersEditor, ANewConfigurationStartsFromTheCompatibleTypeAndTakesBothMarksOnlyWhenFirst) {
    QSignalSpy editing(&recognisers, &ProvidersViewModel::editingChanged);
    recognisers.add();
    EXPECT_EQ(editing.count(), 1);
    EXPECT_TRUE(recognisers.editing());
    EXPECT_TRUE(recognisers.editingId().isEmpty());
    EXPECT_EQ(recognisers.type(), QStringLiteral("openai"));
    EXPECT_EQ(recognisers.endpoint(), QStringLiteral("https://api.openai.com/v1"));
    EXPECT_EQ(recognisers.realtimeEndpoint(), QString::fromUtf8(core::liveAddressFor("openai").data()));
    EXPECT_TRUE(recognisers.isDefault());
    EXPECT_TRUE(recognisers.isRealtimeDefault());
    EXPECT_TRUE(recognisers.switchedOn());
    EXPECT_TRUE(recognisers.token().isEmpty());

    models.add();
    EXPECT_EQ(models.endpoint(), QStringLiteral("http://127.0.0.1:11434/v1"));
    EXPECT_TRUE(models.isDefault());
    EXPECT_TRUE(models.isRealtimeDefault());

    recognisers.setProviders({stored("a", ProviderKind::asr, "openai", "A")}, true);
    recognisers.add();
    EXPECT_FALSE(recognisers.isDefault());
    EXPECT_FALSE(recognisers.isRealtimeDefault());
}

TEST_F(ProvidersEditor, AStoredConfigurationOpensAndSavesBackAsItWas) {
    ProviderConfig one = stored("r1", ProviderKind::asr, "openai", "Whisper here");
    one.model = "whisper-1";
    one.region = "eu";
    one.language = "de";
    one.realtime_model = "gpt-live-transcribe";
    one.params = {{"turn_idle_ms", "4000"}, {"top_p", "0.9"}, {"dialect_json", "prefill"}};
    one.models_seen = {"whisper-1", "gpt-live-transcribe"};
    one.has_secret = true;
    one.read_timeout_seconds = 90;
    one.realtime_price_micros = 150000;
    one.is_default = true;
    recognisers.setProviders({one}, true);
    recognisers.edit(QStringLiteral("r1"));
    EXPECT_EQ(recognisers.editingId(), QStringLiteral("r1"));
    EXPECT_EQ(recognisers.realtimeEndpoint(), QString::fromUtf8(core::liveAddressFor("openai").data()));
    EXPECT_EQ(recognisers.params(), QStringLiteral("top_p = 0.9"));
    EXPECT_EQ(recognisers.knobValue(QStringLiteral("turn_idle_ms")), QStringLiteral("4000"));
    EXPECT_EQ(recognisers.waitMinutes(), QStringLiteral("1"));
    EXPECT_EQ(recognisers.realtimePrice(), QStringLiteral("0.15"));
    EXPECT_TRUE(recognisers.hasToken());
    EXPECT_TRUE(recognisers.token().isEmpty());

    const ProviderConfig back = savedOnce(recognisers);
    EXPECT_FALSE(recognisers.editing());
    EXPECT_EQ(back.id, "r1");
    EXPECT_EQ(back.realtime_endpoint, std::string(core::liveAddressFor("openai")));
    EXPECT_EQ(back.params, (Pairs{{"turn_idle_ms", "4000"}, {"dialect_json", "prefill"}, {"top_p", "0.9"}}));
    EXPECT_EQ(back.models_seen, one.models_seen);
    EXPECT_TRUE(back.has_secret);
    EXPECT_EQ(back.read_timeout_seconds, 60);
    EXPECT_EQ(back.realtime_price_micros, 150000);
    EXPECT_EQ(back.in_price_micros, 0);
    EXPECT_TRUE(back.is_default);
    EXPECT_TRUE(hooks.saved.back().second.isEmpty());
}

TEST_F(ProvidersEditor, WaitsAndPricesAreReadAsWholeMinutesAndPointDecimals) {
    struct Case {
        const char* wait;
        std::int64_t seconds;
        const char* price;
        std::int64_t micros;
    };
    for (const Case& c : {Case{"1", 60, "0.15", 150000}, Case{"1.5", 0, "2,5", 0}, Case{"-2", 0, "", 0},
                          Case{" 3 ", 180, "15", 15000000}, Case{"x", 0, "-1", 0}, Case{"2", 120, "1,000", 0},
                          Case{"2", 120, "1e3", 0}, Case{"2", 120, "0x10", 0}, Case{"2", 120, "inf", 0},
                          Case{"2", 120, ".5", 500000}}) {
        hooks.saved.clear();
        models.add();
        models.setName(QStringLiteral("M"));
        models.setWaitMinutes(QString::fromUtf8(c.wait));
        models.setInPrice(QString::fromUtf8(c.price));
        models.setOutPrice(QString::fromUtf8(c.price));
        const ProviderConfig row = savedOnce(models);
        EXPECT_EQ(row.read_timeout_seconds, c.seconds) << c.wait;
        EXPECT_EQ(row.in_price_micros, c.micros) << c.price;
        EXPECT_EQ(row.out_price_micros, c.micros) << c.price;
        EXPECT_EQ(row.realtime_price_micros, 0);
    }
    EXPECT_EQ(ProvidersViewModel::priceText(2'500'000), QStringLiteral("2.5"));
    EXPECT_EQ(ProvidersViewModel::priceText(15'000'000), QStringLiteral("15"));
    EXPECT_EQ(ProvidersViewModel::priceText(1), QStringLiteral("0.000001"));
    EXPECT_EQ(ProvidersViewModel::priceText(0), QString());

    ProviderConfig short_ = stored("s", ProviderKind::llm, "openai", "S");
    short_.read_timeout_seconds = 59;
    models.setProviders({short_}, true);
    models.edit(QStringLiteral("s"));
    EXPECT_TRUE(models.waitMinutes().isEmpty());
}

TEST_F(ProvidersEditor, ExtrasLinesBecomePairsAndKnobsAreStoredOnlyAwayFromTheirFallback) {
    models.add();
    models.setName(QStringLiteral("M"));
    models.setParams(QStringLiteral("top_p=0.9\ntop_p = 0.9\n=0.9\nword\n\n  =  \nmax_output = 100"));
    models.setKnob(QStringLiteral("json_mode"), QStringLiteral("false"));
    models.setKnob(QStringLiteral("temperature"), QString());  // fallback "0": emptied is stored empty
    const ProviderConfig row = savedOnce(models);
    EXPECT_EQ(row.params, (Pairs{{"temperature", ""},
                                 {"json_mode", "false"},
                                 {"top_p", "0.9"},
                                 {"top_p", "0.9"},
                                 {"max_output", "100"}}));

    ProviderConfig back = row;
    back.id = "m1";
    models.setProviders({back}, true);
    models.edit(QStringLiteral("m1"));
    EXPECT_EQ(models.params(), QStringLiteral("top_p = 0.9\ntop_p = 0.9"));
    EXPECT_EQ(models.knobValue(QStringLiteral("max_output")), QStringLiteral("100"));
    EXPECT_EQ(models.knobValue(QStringLiteral("json_mode")), QStringLiteral("false"));
    EXPECT_EQ(models.knobValue(QStringLiteral("context_tokens")), QStringLiteral("8192"));
    EXPECT_EQ(models.knobValue(QStringLiteral("temperature")), QString());
}

TEST_F(ProvidersEditor, ChangingTheTypeResetsTheKnobsAndKeepsAStoredAddress) {
    ProviderConfig one = stored("r1", ProviderKind::asr, "openai", "One");
    one.model = "whisper-1";
    one.models_seen = {"whisper-1"};
    one.params = {{"max_concurrent", "5"}};
    recognisers.setProviders({one}, true);
    recognisers.edit(QStringLiteral("r1"));
    recognisers.setParams(QStringLiteral("turn_idle_ms = 1000"));
    QSignalSpy knobs(&recognisers, &ProvidersViewModel::knobsChanged);
    recognisers.setType(QStringLiteral("deepgram"));
    EXPECT_EQ(knobs.count(), 1);
    EXPECT_EQ(recognisers.endpoint(), QStringLiteral("https://127.0.0.1:8443/v1"));
    EXPECT_EQ(recognisers.model(), QStringLiteral("whisper-1"));
    EXPECT_EQ(recognisers.knobValue(QStringLiteral("max_concurrent")), QStringLiteral("2"));
    EXPECT_EQ(recognisers.knobValue(QStringLiteral("turn_idle_ms")), QStringLiteral("1000"));

    recognisers.setType(QStringLiteral("xai"));
    EXPECT_TRUE(recognisers.model().isEmpty());
    EXPECT_FALSE(recognisers.needsModel());

    recognisers.add();
    recognisers.setModel(QStringLiteral("typed"));
    recognisers.setType(QStringLiteral("deepgram"));
    EXPECT_EQ(recognisers.endpoint(), QStringLiteral("https://api.deepgram.com/v1"));
    EXPECT_EQ(recognisers.model(), QStringLiteral("typed"));
    EXPECT_TRUE(recognisers.needsModel());
    recognisers.setType(QStringLiteral("vosk"));
    EXPECT_TRUE(recognisers.endpoint().isEmpty());
    EXPECT_EQ(recognisers.realtimeModel(), QString::fromStdString(core::preferredModelFor("vosk", true)));
}

TEST_F(ProvidersEditor, TheKeyIsHandedOverOnOneLineAndAChangedAddressAsksForItAgain) {
    ProviderConfig one = stored("r1", ProviderKind::asr, "openai", "One");
    one.has_secret = true;
    recognisers.setProviders({one}, true);

    recognisers.edit(QStringLiteral("r1"));
    recognisers.setToken(QStringLiteral("  sk-123\n"));
    savedOnce(recognisers);
    EXPECT_EQ(hooks.saved.back().second, QStringLiteral("sk-123"));

    hooks.saved.clear();
    recognisers.edit(QStringLiteral("r1"));
    recognisers.setEndpoint(QStringLiteral("https://elsewhere.example/v1"));
    EXPECT_FALSE(recognisers.hasToken());
    recognisers.setEndpoint(QStringLiteral("https://127.0.0.1:8443/v1"));
    EXPECT_TRUE(recognisers.hasToken());
    recognisers.setEndpoint(QStringLiteral("https://elsewhere.example/v1"));
    EXPECT_FALSE(savedOnce(recognisers).has_secret);
}

TEST_F(ProvidersEditor, TheEditorClosesBySaveRemoveAndAVanishedConfigurationButNotOnAnIncompleteDraft) {
    recognisers.setProviders({stored("a", ProviderKind::asr, "openai", "A"), stored("b", ProviderKind::asr, "deepgram", "B")},
                             true);
    recognisers.add();
    recognisers.setName(QStringLiteral("  "));
    recognisers.save();
    EXPECT_TRUE(hooks.saved.empty());
    EXPECT_TRUE(recognisers.editing());

    recognisers.setProviders({stored("a", ProviderKind::asr, "openai", "A")}, true);
    EXPECT_TRUE(recognisers.editing()) << "a new configuration being added stays open";

    recognisers.edit(QStringLiteral("a"));
    recognisers.setProviders({stored("b", ProviderKind::asr, "deepgram", "B")}, true);
    EXPECT_FALSE(recognisers.editing());

    recognisers.edit(QStringLiteral("b"));
    recognisers.remove(QStringLiteral("other"));
    EXPECT_TRUE(recognisers.editing());
    recognisers.remove(QStringLiteral("b"));
    EXPECT_FALSE(recognisers.editing());
    EXPECT_EQ(hooks.removed, (QStringList{QStringLiteral("other"), QStringLiteral("b")}));

    recognisers.edit(QStringLiteral("missing"));
    EXPECT_TRUE(recognisers.editing());
    EXPECT_TRUE(recognisers.editingId().isEmpty());
    EXPECT_TRUE(recognisers.name().isEmpty());
}

TEST_F(ProvidersEditor, MakingADefaultSavesAChangedCopyWithoutAKey) {
    ProviderConfig a = stored("a", ProviderKind::asr, "openai", "A");
    a.has_secret = true;
    recognisers.setProviders({a}, true);
    recognisers.makeDefault(QStringLiteral("a"), true, true);
    recognisers.makeDefault(QStringLiteral("a"), false, true);
    recognisers.makeDefault(QStringLiteral("nope"), false, true);
    ASSERT_EQ(hooks.saved.size(), 2U);
    EXPECT_TRUE(hooks.saved[0].first.is_realtime_default);
    EXPECT_FALSE(hooks.saved[0].first.is_default);
    EXPECT_TRUE(hooks.saved[1].first.is_default);
    EXPECT_TRUE(hooks.saved[1].first.has_secret);
    EXPECT_TRUE(hooks.saved[1].second.isEmpty());
    EXPECT_FALSE(recognisers.rows()[0].toMap()[QStringLiteral("isDefault")].toBool());
}

TEST_F(ProvidersEditor, WithoutHooksNothingLeavesAndRemoveStillCloses) {
    ProvidersViewModel bare;
    bare.setProviders({stored("a", ProviderKind::asr, "openai", "A")}, true);
    bare.edit(QStringLiteral("a"));
    bare.makeDefault(QStringLiteral("a"), false, true);
    bare.save();
    EXPECT_TRUE(bare.editing());
    bare.test();
    EXPECT_EQ(bare.testState(), QStringLiteral("idle"));
    bare.remove(QStringLiteral("a"));
    EXPECT_FALSE(bare.editing());
}

TEST_F(ProvidersEditor, TheSettersSayOnlyRealChangesAndTheAddressKeyAndLiveModelMakeATestStale) {
    recognisers.add();
    QSignalSpy draft(&recognisers, &ProvidersViewModel::draftChanged);
    recognisers.setName(recognisers.name());
    recognisers.setSwitchedOn(true);
    EXPECT_EQ(draft.count(), 0);
    recognisers.test();
    ASSERT_EQ(hooks.tests.size(), 1U);
    EXPECT_EQ(recognisers.testState(), QStringLiteral("trying"));
    recognisers.setName(bold);
    EXPECT_EQ(recognisers.testState(), QStringLiteral("trying"));
    recognisers.setToken(QStringLiteral("k"));
    EXPECT_EQ(recognisers.testState(), QStringLiteral("idle"));
    EXPECT_EQ(draft.count(), 2);
}


QStringList idsOf(const QVariantList& types) {
    QStringList ids;
    for (const QVariant& row : types) {
        ids.append(row.toMap()[QStringLiteral("id")].toString());
    }
    return ids;
}

TEST_F(ProvidersEditor, TheTypePickerHidesTypesMadeForOtherCountriesExceptTheOneOpen) {
    struct Case {
        const char* country;
        qsizetype recognisers;
        qsizetype models;
    };
    for (const Case& c : {Case{"RU", 11, 4}, Case{"DE", 10, 3}, Case{"", 10, 3}, Case{"ru", 10, 3}}) {
        recognisers.setCountry(QString::fromUtf8(c.country));
        models.setCountry(QString::fromUtf8(c.country));
        EXPECT_EQ(recognisers.types().size(), c.recognisers) << c.country;
        EXPECT_EQ(models.types().size(), c.models) << c.country;
    }
    QSignalSpy types(&recognisers, &ProvidersViewModel::typesChanged);
    recognisers.setCountry(QStringLiteral("RU"));
    recognisers.setCountry(QStringLiteral("RU"));
    EXPECT_EQ(types.count(), 1);
    EXPECT_EQ(idsOf(recognisers.types()).indexOf(QStringLiteral("yandex")), 5);
    const QVariantMap openai = recognisers.types()[0].toMap();
    EXPECT_EQ(openai[QStringLiteral("model")].toString(), QStringLiteral("gpt-4o-transcribe"));
    EXPECT_TRUE(openai[QStringLiteral("transcribes")].toBool());
    EXPECT_TRUE(openai[QStringLiteral("listens")].toBool());
    EXPECT_FALSE(models.types()[0].toMap()[QStringLiteral("listens")].toBool());

    recognisers.setCountry(QStringLiteral("DE"));
    recognisers.setProviders({stored("y", ProviderKind::asr, "yandex", "Y")}, true);
    recognisers.edit(QStringLiteral("y"));
    EXPECT_TRUE(idsOf(recognisers.types()).contains(QStringLiteral("yandex")));
    recognisers.cancel();
    EXPECT_FALSE(idsOf(recognisers.types()).contains(QStringLiteral("yandex")));
}

TEST_F(ProvidersEditor, TypeLabelsDependOnTheKindOnlyForYandexAndTheFallback) {
    EXPECT_EQ(recognisers.labelForType(QStringLiteral("yandex")), QStringLiteral("Yandex SpeechKit"));
    EXPECT_EQ(models.labelForType(QStringLiteral("yandex")), QStringLiteral("Yandex AI Studio (YandexGPT)"));
    EXPECT_EQ(recognisers.labelForType(QStringLiteral("nobody")), QStringLiteral("OpenAI-compatible (Whisper, OpenAI)"));
    EXPECT_EQ(models.labelForType(QStringLiteral("openai")), QStringLiteral("OpenAI-compatible (Ollama, vLLM, OpenAI)"));
    EXPECT_EQ(models.labelForType(QStringLiteral("xai")), recognisers.labelForType(QStringLiteral("xai")));
}

TEST_F(ProvidersEditor, KnobRowsCarryTheDialectAndSetKnobChangesOnlyKnobsOfTheDraft) {
    recognisers.add();
    for (const QVariant& row : recognisers.knobs()) {
        EXPECT_TRUE(row.toMap()[QStringLiteral("accepted")].toBool());
        EXPECT_DOUBLE_EQ(row.toMap()[QStringLiteral("ceiling")].toDouble(), 2.0);
    }
    const QVariantMap first = recognisers.knobs()[0].toMap();
    EXPECT_EQ(first[QStringLiteral("name")].toString(), QStringLiteral("word_timestamps"));
    EXPECT_EQ(first[QStringLiteral("kind")].toString(), QStringLiteral("flag"));
    EXPECT_EQ(first[QStringLiteral("value")].toString(), QStringLiteral("true"));
    EXPECT_TRUE(first[QStringLiteral("sent")].toBool());

    models.add();
    models.setModel(QStringLiteral("gpt-5-mini"));
    QVariantMap temperature;
    for (const QVariant& row : models.knobs()) {
        if (row.toMap()[QStringLiteral("name")].toString() == QLatin1String("temperature")) {
            temperature = row.toMap();
        }
    }
    EXPECT_FALSE(temperature[QStringLiteral("accepted")].toBool());
    EXPECT_TRUE(temperature[QStringLiteral("clearable")].toBool());
    EXPECT_EQ(temperature[QStringLiteral("kind")].toString(), QStringLiteral("decimal"));

    QSignalSpy draft(&models, &ProvidersViewModel::draftChanged);
    QSignalSpy knobs(&models, &ProvidersViewModel::knobsChanged);
    models.setKnob(QStringLiteral("not_a_knob"), QStringLiteral("1"));
    models.setKnob(QStringLiteral("max_output"), QStringLiteral("4096"));
    EXPECT_EQ(draft.count(), 0);
    models.setKnob(QStringLiteral("max_output"), QStringLiteral("100"));
    EXPECT_EQ(draft.count(), 1);
    EXPECT_EQ(knobs.count(), 0);
    EXPECT_EQ(models.knobValue(QStringLiteral("max_output")), QStringLiteral("100"));
    EXPECT_EQ(models.knobValue(QStringLiteral("not_a_knob")), QString());
}

TEST_F(ProvidersEditor, ExamplesAndCapabilitiesFollowTheTypeAndKind) {
    recognisers.add();
    recognisers.setType(QStringLiteral("vosk"));
    EXPECT_EQ(recognisers.addressExample(), QStringLiteral("http://127.0.0.1:8000/v1"));
    EXPECT_TRUE(recognisers.runsHere());
    recognisers.setType(QStringLiteral("soniox"));
    EXPECT_EQ(recognisers.addressExample(), QStringLiteral("https://api.soniox.com"));
    EXPECT_EQ(recognisers.liveModelExample(), QStringLiteral("stt-rt-v5"));
    EXPECT_FALSE(recognisers.liveAddressExample().isEmpty());
    EXPECT_TRUE(recognisers.canStream());
    EXPECT_TRUE(recognisers.canTranscribe());
    EXPECT_FALSE(recognisers.runsHere());
    models.add();
    EXPECT_EQ(models.addressExample(), QStringLiteral("http://127.0.0.1:11434/v1"));
    EXPECT_TRUE(models.liveAddressExample().isEmpty());
    EXPECT_TRUE(models.liveModelExample().isEmpty());
    EXPECT_FALSE(models.canStream());

    struct Case {
        const char* type;
        const char* model;
        bool wordsOnly;
    };
    recognisers.add();
    for (const Case& c : {Case{"openai", "gpt-4o-transcribe", true}, Case{"openai", " gpt-4o-transcribe ", true},
                          Case{"openai", "whisper-1", false}, Case{"openai", "gpt-4o-transcribe-diarize", false},
                          Case{"deepgram", "gpt-4o-transcribe", false}}) {
        recognisers.setType(QString::fromUtf8(c.type));
        recognisers.setModel(QString::fromUtf8(c.model));
        EXPECT_EQ(recognisers.modelAnswersWithoutTimes(), c.wordsOnly) << c.type << " " << c.model;
    }
    models.setModel(QStringLiteral("gpt-4o-transcribe"));
    EXPECT_FALSE(models.modelAnswersWithoutTimes());
}

TEST_F(ProvidersEditor, ATestShowsWhatTheServiceSaidAndItsModelsAreKeptByTheSave) {
    recognisers.add();
    recognisers.setName(QStringLiteral("R"));
    recognisers.setType(QStringLiteral("deepgram"));
    recognisers.setToken(QStringLiteral("key\n"));
    QSignalSpy test(&recognisers, &ProvidersViewModel::testChanged);
    recognisers.test();
    EXPECT_EQ(recognisers.testState(), QStringLiteral("trying"));
    EXPECT_EQ(recognisers.testDetail(), QStringLiteral("Asking…"));
    ASSERT_EQ(hooks.tested.size(), 1U);
    EXPECT_EQ(hooks.tested[0].first.type, "deepgram");
    recognisers.setTestResult(asr(true, {"nova-3", "nova-live", "base"}), hooks.tests[0]);
    EXPECT_EQ(test.count(), 2);
    EXPECT_EQ(recognisers.testState(), QStringLiteral("reached"));
    EXPECT_EQ(recognisers.testDetail(), QStringLiteral("Answered, and offers 3 model(s)."));
    EXPECT_EQ(recognisers.offeredModels(), (QStringList{QStringLiteral("nova-3"), QStringLiteral("base")}));
    EXPECT_EQ(recognisers.offeredRealtimeModels().first(), QStringLiteral("nova-live"));
    EXPECT_FALSE(recognisers.offeredRealtimeModels().contains(QStringLiteral("base")));
    EXPECT_TRUE(recognisers.offeredRealtimeModels().contains(QStringLiteral("nova-2")));
    EXPECT_EQ(savedOnce(recognisers).models_seen, (std::vector<std::string>{"nova-3", "nova-live", "base"}));

    struct Case {
        const char* type;
        core::AsrProbe probe;
        const char* state;
        QString detail;
    };
    const std::vector<Case> cases{
        {"xai", asr(true), "reached", QStringLiteral("Answered. This recogniser has no model to choose.")},
        {"deepgram", asr(true), "reached", QStringLiteral("Answered. It does not list its models — type the name.")},
        {"made-up", asr(true), "reached", QStringLiteral("Answered. It does not list its models — type the name.")},
        {"openai", asr(false), "refused", QStringLiteral("Nothing answered.")},
        {"openai", asr(false, {}, bold.toStdString()), "refused", QStringLiteral("Refused: ") + bold},
    };
    for (const Case& c : cases) {
        recognisers.add();
        recognisers.setType(QString::fromUtf8(c.type));
        recognisers.setEndpoint(QStringLiteral("https://127.0.0.1:1/v1"));
        recognisers.test();
        recognisers.setTestResult(c.probe, hooks.tests.back());
        EXPECT_EQ(recognisers.testState(), QString::fromUtf8(c.state)) << c.type;
        EXPECT_EQ(recognisers.testDetail(), c.detail) << c.type;
    }
    recognisers.setEndpoint(QStringLiteral(" "));
    const std::size_t asked = hooks.tested.size();
    recognisers.test();
    EXPECT_EQ(hooks.tested.size(), asked);
}

TEST_F(ProvidersEditor, ALateAnswerForOneDraftNeverLandsInAnother) {
    recognisers.setProviders({stored("a", ProviderKind::asr, "deepgram", "A"), stored("b", ProviderKind::asr, "deepgram", "B")},
                             true);
    recognisers.edit(QStringLiteral("a"));
    recognisers.test();
    const std::uint64_t forA = hooks.tests.back();
    recognisers.edit(QStringLiteral("b"));
    QSignalSpy test(&recognisers, &ProvidersViewModel::testChanged);
    recognisers.setTestResult(asr(true, {"stolen"}), forA);
    EXPECT_EQ(test.count(), 0);
    EXPECT_EQ(recognisers.testState(), QStringLiteral("idle"));
    EXPECT_TRUE(savedOnce(recognisers).models_seen.empty());

    recognisers.edit(QStringLiteral("a"));
    recognisers.test();
    const std::uint64_t stale = hooks.tests.back();
    recognisers.setEndpoint(QStringLiteral("https://127.0.0.1:2/v1"));
    recognisers.setTestResult(asr(true, {"old"}), stale);
    EXPECT_TRUE(recognisers.testModels().isEmpty());

    recognisers.test();
    recognisers.test();
    recognisers.setTestResult(asr(true, {"first"}), hooks.tests[hooks.tests.size() - 2]);
    EXPECT_EQ(recognisers.testModels(), QStringList{QStringLiteral("first")}) << "each answer of the same draft shows";
    recognisers.cancel();
    recognisers.setTestResult(asr(true, {"closed"}), hooks.tests.back());
    EXPECT_TRUE(recognisers.testModels().isEmpty());
}

TEST_F(ProvidersEditor, AModelTestTeachesTheDialectAndOffersTheKnownModels) {
    models.setCountry(QStringLiteral("RU"));
    models.add();
    models.setName(QStringLiteral("Y"));
    models.setType(QStringLiteral("yandex"));
    EXPECT_EQ(models.offeredModels().first(), QStringLiteral("yandexgpt-5.1"));
    models.test();
    QSignalSpy knobs(&models, &ProvidersViewModel::knobsChanged);
    core::LlmProbe probe;
    probe.ok = true;
    probe.learned = {{"dialect_temperature", "0"}};
    models.setTestResult(probe, hooks.tests.back());
    EXPECT_EQ(knobs.count(), 1);
    EXPECT_EQ(models.testDetail(), QStringLiteral("Answered. It does not list its models — type the name."));
    bool refused = false;
    for (const QVariant& row : models.knobs()) {
        if (row.toMap()[QStringLiteral("name")].toString() == QLatin1String("temperature")) {
            refused = !row.toMap()[QStringLiteral("accepted")].toBool();
        }
    }
    EXPECT_TRUE(refused);
    probe.learned = {{"dialect_temperature", "1"}, {"dialect_json", "prefill"}};
    probe.ok = false;
    probe.message = "this build does not know that kind of model";
    models.test();
    models.setTestResult(probe, hooks.tests.back());
    EXPECT_EQ(models.testDetail(), QStringLiteral("Refused: this build does not know that kind of model"));
    EXPECT_EQ(savedOnce(models).params, (Pairs{{"dialect_temperature", "1"}, {"dialect_json", "prefill"}}));
}

}  // namespace
}  // namespace tovalin::ui
