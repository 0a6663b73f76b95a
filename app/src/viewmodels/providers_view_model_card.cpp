// What the provider card computes from the editor's state: the type picker, the knob rows, the
// examples, the models on offer and the connection test.
#include <QLatin1String>

#include <algorithm>

#include "tovalin/core/foundation/http_records.h"
#include "tovalin/core/processing/llm_dialect.h"
#include "tovalin/core/speech/recogniser_catalogue.h"
#include "tovalin/core/speech/transcription_plan.h"
#include "viewmodels/providers_view_model.h"

namespace tovalin::ui {
namespace {

std::string utf8(const QString& text) { return text.toStdString(); }
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QStringList listOf(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) {
        list.append(qt(name));
    }
    return list;
}

}  // namespace

QString ProvidersViewModel::labelForType(const QString& type) const {
    const bool llm = kind_ == core::ProviderKind::llm;
    if (type == QLatin1String("xai")) {
        return tr("xAI (Grok)");
    }
    if (type == QLatin1String("vosk")) {
        return tr("Vosk (on your own machine)");
    }
    if (type == QLatin1String("riva")) {
        return tr("NVIDIA Riva (on your own machine)");
    }
    if (type == QLatin1String("whisper-live")) {
        return tr("WhisperLive (on your own machine)");
    }
    if (type == QLatin1String("yandex")) {
        return llm ? tr("Yandex AI Studio (YandexGPT)") : tr("Yandex SpeechKit");
    }
    if (type == QLatin1String("soniox")) {
        return tr("Soniox");
    }
    if (type == QLatin1String("deepgram")) {
        return tr("Deepgram");
    }
    if (type == QLatin1String("elevenlabs")) {
        return tr("ElevenLabs (Scribe)");
    }
    if (type == QLatin1String("assemblyai")) {
        return tr("AssemblyAI");
    }
    if (type == QLatin1String("speechmatics")) {
        return tr("Speechmatics");
    }
    if (type == QLatin1String("anthropic")) {
        return tr("Anthropic (Claude)");
    }
    return llm ? tr("OpenAI-compatible (Ollama, vLLM, OpenAI)") : tr("OpenAI-compatible (Whisper, OpenAI)");
}

QVariantList ProvidersViewModel::types() const {
    const bool asr = kind_ == core::ProviderKind::asr;
    QVariantList list;
    for (const Offered& row : offeredTypes(kind_)) {
        const QString id = QString::fromUtf8(row.type);
        const QStringList countries = QString::fromUtf8(row.countries).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool offered = countries.isEmpty() || (!country_.isEmpty() && countries.contains(country_)) ||
                             (editing_ && draft_.type == id);
        if (!offered) {
            continue;
        }
        list.append(QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("label"), labelForType(id)},
            {QStringLiteral("endpoint"), QString::fromUtf8(row.address)},
            {QStringLiteral("model"), QString::fromUtf8(row.model)},
            {QStringLiteral("transcribes"), asr && core::canTranscribeType(row.type)},
            {QStringLiteral("listens"), asr && core::canStreamType(row.type)},
        });
    }
    return list;
}

QVariantList ProvidersViewModel::knobs() const {
    const bool llm = kind_ == core::ProviderKind::llm;
    core::LlmDialect dialect;
    if (llm) {
        dialect = core::dialectFor(utf8(draft_.type), utf8(draft_.model.trimmed()), draft_.dialect);
    } else {
        dialect.temperature = true;
        dialect.temperatureCeiling = 2.0;
    }
    QVariantList rows;
    for (const core::ProviderKnob& knob : draftKnobs()) {
        const std::string_view kindName = core::toString(knob.kind);
        const bool known = kindName == "number" || kindName == "decimal" || kindName == "flag";
        rows.append(QVariantMap{
            {QStringLiteral("name"), qt(knob.name)},
            {QStringLiteral("kind"), known ? qt(kindName) : QStringLiteral("text")},
            {QStringLiteral("value"), knobValue(qt(knob.name))},
            {QStringLiteral("fallback"), qt(knob.fallback)},
            {QStringLiteral("clearable"), knob.clearable},
            {QStringLiteral("sent"), knob.sent},
            {QStringLiteral("ceiling"), dialect.temperatureCeiling},
            {QStringLiteral("accepted"), !(llm && knob.name == "temperature" && !dialect.temperature)},
        });
    }
    return rows;
}

QString ProvidersViewModel::knobValue(const QString& name) const {
    const std::string wanted = utf8(name);
    for (const auto& [knob, value] : draft_.knobValues) {
        if (knob == wanted) {
            return qt(value);
        }
    }
    return {};
}

void ProvidersViewModel::setKnob(const QString& name, const QString& value) {
    const std::string wanted = utf8(name);
    for (auto& [knob, held] : draft_.knobValues) {
        if (knob != wanted) {
            continue;
        }
        const std::string text = utf8(value);
        if (held == text) {
            return;
        }
        held = text;
        clearTest();
        emit draftChanged();
        return;
    }
}

QString ProvidersViewModel::addressExample() const {
    const Offered* row = offeredRow(draft_.type);
    if (row != nullptr && row->address[0] != '\0') {
        return QString::fromUtf8(row->address);
    }
    return kind_ == core::ProviderKind::llm ? localModelAddress() : localRecogniserAddress();
}

QString ProvidersViewModel::liveAddressExample() const {
    return kind_ == core::ProviderKind::llm ? QString() : qt(core::liveAddressFor(utf8(draft_.type)));
}

QString ProvidersViewModel::liveModelExample() const {
    return kind_ == core::ProviderKind::llm ? QString() : qt(core::liveModelFor(utf8(draft_.type)));
}

bool ProvidersViewModel::runsHere() const {
    return kind_ == core::ProviderKind::asr && core::runsOnThisMachine(utf8(draft_.type));
}

bool ProvidersViewModel::canStream() const {
    return kind_ == core::ProviderKind::asr && core::canStreamType(utf8(draft_.type));
}

bool ProvidersViewModel::canTranscribe() const {
    return kind_ == core::ProviderKind::asr && core::canTranscribeType(utf8(draft_.type));
}

bool ProvidersViewModel::modelAnswersWithoutTimes() const {
    return kind_ == core::ProviderKind::asr &&
           core::answerShapeFor(utf8(draft_.type), utf8(draft_.model.trimmed())) == core::kAnswerTextOnly;
}

QStringList ProvidersViewModel::offeredModels() const {
    const QStringList source = !testModels_.isEmpty() ? testModels_ : listOf(draft_.modelsSeen);
    const std::string type = utf8(draft_.type);
    if (kind_ == core::ProviderKind::llm) {
        return !source.isEmpty() ? source : listOf(core::knownChatModels(type));
    }
    QStringList files;
    for (const QString& name : source) {
        if (!core::listensLive(utf8(name))) {
            files.append(name);
        }
    }
    return !files.isEmpty() ? files : listOf(core::knownModels(type, false));
}

QStringList ProvidersViewModel::offeredRealtimeModels() const {
    if (kind_ == core::ProviderKind::llm) {
        return {};
    }
    const QStringList source = !testModels_.isEmpty() ? testModels_ : listOf(draft_.modelsSeen);
    QStringList live;
    for (const QString& name : source) {
        if (core::listensLive(utf8(name))) {
            live.append(name);
        }
    }
    for (const std::string& known : core::knownModels(utf8(draft_.type), true)) {
        const QString name = qt(known);
        if (!live.contains(name)) {
            live.append(name);
        }
    }
    return live;
}

void ProvidersViewModel::test() {
    if (!test_ || draft_.endpoint.trimmed().isEmpty()) {
        return;
    }
    testState_ = QStringLiteral("trying");
    testSaid_ = TestSaid::asking;
    testModels_.clear();
    emit testChanged();
    test_(asRow(), qt(core::asOneLine(utf8(draft_.token.trimmed()))), testNumber_);
}

void ProvidersViewModel::showProbe(bool answered, const std::string& message, const std::vector<std::string>& models) {
    testModels_ = listOf(models);
    if (answered) {
        if (!models.empty()) {
            draft_.modelsSeen = models;
            emit draftChanged();
            testSaid_ = TestSaid::offersModels;
            testModelCount_ = static_cast<int>(models.size());
        } else {
            const Offered* row = offeredRow(draft_.type);
            testSaid_ =
                row != nullptr && row->modelOptional ? TestSaid::hasNoModelToChoose : TestSaid::listsNoModels;
        }
        testState_ = QStringLiteral("reached");
    } else {
        testState_ = QStringLiteral("refused");
        testSaid_ = message.empty() ? TestSaid::nothingAnswered : TestSaid::refused;
        testMessage_ = qt(message);
    }
    emit testChanged();
}

QString ProvidersViewModel::testDetail() const {
    switch (testSaid_) {
        case TestSaid::nothing:
            return {};
        case TestSaid::asking:
            return tr("Asking…");
        case TestSaid::offersModels:
            return tr("Answered, and offers %n model(s).", nullptr, testModelCount_);
        case TestSaid::hasNoModelToChoose:
            return tr("Answered. This recogniser has no model to choose.");
        case TestSaid::listsNoModels:
            return tr("Answered. It does not list its models — type the name.");
        case TestSaid::nothingAnswered:
            return tr("Nothing answered.");
        case TestSaid::refused:
            return tr("Refused: %1").arg(testMessage_);
    }
    return {};
}

void ProvidersViewModel::retranslated() {
    emit typesChanged();
    emit rowsChanged();
    emit testChanged();
    emit keyTroubleChanged();
}

void ProvidersViewModel::setTestResult(const core::AsrProbe& probe, std::uint64_t test) {
    if (!editing_ || test != testNumber_) {
        return;
    }
    showProbe(probe.ok, probe.message, probe.models);
}

void ProvidersViewModel::setTestResult(const core::LlmProbe& probe, std::uint64_t test) {
    if (!editing_ || test != testNumber_) {
        return;
    }
    for (const auto& [name, value] : probe.learned) {
        auto held = std::find_if(draft_.dialect.begin(), draft_.dialect.end(),
                                 [&name](const auto& entry) { return entry.first == name; });
        if (held != draft_.dialect.end()) {
            held->second = value;
        } else {
            draft_.dialect.emplace_back(name, value);
        }
    }
    if (!probe.learned.empty()) {
        emit draftChanged();
        emit knobsChanged();
    }
    showProbe(probe.ok, probe.message, probe.models);
}

}  // namespace tovalin::ui
