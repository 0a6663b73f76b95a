#include "viewmodels/providers_view_model.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

#include "tovalin/core/foundation/http_records.h"
#include "tovalin/core/processing/llm_dialect.h"
#include "tovalin/core/speech/recogniser_catalogue.h"

namespace tovalin::ui {
namespace {

std::string utf8(const QString& text) { return text.toStdString(); }
QString qt(const std::string& text) { return QString::fromStdString(text); }
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

const std::vector<ProvidersViewModel::Offered>& ProvidersViewModel::offeredTypes(core::ProviderKind kind) {
    static const std::vector<Offered> recognisers{
        {"openai", "https://api.openai.com/v1", "gpt-4o-transcribe", false, ""},
        {"deepgram", "https://api.deepgram.com/v1", "nova-3", false, ""},
        {"elevenlabs", "https://api.elevenlabs.io/v1", "scribe_v1", false, ""},
        {"speechmatics", "https://asr.api.speechmatics.com/v2", "enhanced", false, ""},
        {"xai", "https://api.x.ai/v1", "", true, ""},
        {"yandex", "https://stt.api.cloud.yandex.net", "general", false, "RU BY KZ UZ KG TJ TM AM AZ"},
        {"soniox", "https://api.soniox.com", "", false, ""},
        {"assemblyai", "https://api.assemblyai.com", "", false, ""},
        {"vosk", "", "", false, ""},
        {"whisper-live", "", "", false, ""},
        {"riva", "", "", false, ""},
    };
    static const std::vector<Offered> models{
        {"openai", "http://127.0.0.1:11434/v1", "qwen2.5:7b-instruct", false, ""},
        {"anthropic", "https://api.anthropic.com/v1", "claude-sonnet-4-20250514", false, ""},
        {"xai", "https://api.x.ai/v1", "grok-4.6", false, ""},
        {"yandex", "https://llm.api.cloud.yandex.net/v1", "yandexgpt/latest", false, "RU BY KZ UZ KG TJ TM AM AZ"},
    };
    return kind == core::ProviderKind::llm ? models : recognisers;
}

QString ProvidersViewModel::localModelAddress() { return QStringLiteral("http://127.0.0.1:11434/v1"); }
QString ProvidersViewModel::localRecogniserAddress() { return QStringLiteral("http://127.0.0.1:8000/v1"); }

QString ProvidersViewModel::priceText(std::int64_t micros) {
    if (micros <= 0) {
        return {};
    }
    QString text = QString::number(static_cast<double>(micros) / 1'000'000.0, 'f', 6);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

std::int64_t ProvidersViewModel::priceAmount(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return 0;
    }
    // Digits with at most one point: no thousands marks, no exponent, no sign, which the C locale's
    // reading would all take ("1,000" and "1e3" are not prices).
    static const QRegularExpression decimal(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!decimal.match(trimmed).hasMatch()) {
        return 0;
    }
    bool ok = false;
    const double number = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(number) || number <= 0.0) {
        return 0;
    }
    const double micros = std::round(number * 1'000'000.0);
    if (micros >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) {
        return 0;
    }
    return static_cast<std::int64_t>(micros);
}

ProvidersViewModel::Pairs ProvidersViewModel::readExtras(const QString& text) {
    Pairs pairs;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            continue;
        }
        const QString name = line.left(equals).trimmed();
        if (name.isEmpty()) {
            continue;
        }
        pairs.emplace_back(utf8(name), utf8(line.mid(equals + 1).trimmed()));
    }
    return pairs;
}

QString ProvidersViewModel::writeExtras(const Pairs& pairs) {
    QStringList lines;
    for (const auto& [name, value] : pairs) {
        lines.append(qt(name) + QStringLiteral(" = ") + qt(value));
    }
    return lines.join(QLatin1Char('\n'));
}

ProvidersViewModel::ProvidersViewModel(QObject* parent) : QObject(parent) {}

void ProvidersViewModel::setCountry(const QString& country) {
    if (country == country_) {
        return;
    }
    country_ = country;
    emit typesChanged();
}

QString ProvidersViewModel::kindText() const { return qt(core::toString(kind_)); }

void ProvidersViewModel::setProviders(std::vector<core::ProviderConfig> providers, bool answered) {
    providers_ = std::move(providers);
    answered_ = answered;
    emit rowsChanged();
    if (editing_ && !editingId_.isEmpty()) {
        const std::string id = utf8(editingId_);
        for (const core::ProviderConfig& configuration : providers_) {
            if (configuration.id == id) {
                return;
            }
        }
        cancel();
    }
}

void ProvidersViewModel::setActions(Save save, Remove remove, Test test, Reload reload) {
    save_ = std::move(save);
    remove_ = std::move(remove);
    test_ = std::move(test);
    reload_ = std::move(reload);
}

void ProvidersViewModel::setKeyKept(bool kept, const QString& providerName) {
    if (kept == keyKept_ && (kept || providerName == keyNotKeptFor_)) {
        return;
    }
    keyKept_ = kept;
    keyNotKeptFor_ = kept ? QString() : providerName;
    emit keyTroubleChanged();
}

QString ProvidersViewModel::keyTrouble() const {
    return keyKept_ ? QString()
                    : tr("The key for %1 could not be kept in the keyring, so the service has no key.")
                          .arg(keyNotKeptFor_);
}

QVariantList ProvidersViewModel::rowsNow() const {
    const bool asr = kind_ == core::ProviderKind::asr;
    QVariantList rows;
    for (const core::ProviderConfig& configuration : providers_) {
        rows.append(QVariantMap{
            {QStringLiteral("id"), qt(configuration.id)},
            {QStringLiteral("name"), qt(configuration.name)},
            {QStringLiteral("type"), qt(configuration.type)},
            {QStringLiteral("endpoint"), qt(configuration.endpoint)},
            {QStringLiteral("model"), qt(configuration.model)},
            {QStringLiteral("isDefault"), configuration.is_default},
            {QStringLiteral("isRealtimeDefault"), configuration.is_realtime_default},
            {QStringLiteral("enabled"), configuration.enabled},
            {QStringLiteral("hasSecret"), configuration.has_secret},
            {QStringLiteral("transcribes"), asr && core::canTranscribeType(configuration.type)},
            {QStringLiteral("listens"), asr && core::canStreamType(configuration.type)},
        });
    }
    return rows;
}

QVariantList ProvidersViewModel::usable() const {
    QVariantList list;
    for (const core::ProviderConfig& configuration : providers_) {
        if (!configuration.enabled) {
            continue;
        }
        const QVariantMap row{{QStringLiteral("id"), qt(configuration.id)},
                              {QStringLiteral("name"), qt(configuration.name)},
                              {QStringLiteral("isDefault"), configuration.is_default}};
        if (configuration.is_default) {
            list.prepend(row);
        } else {
            list.append(row);
        }
    }
    return list;
}

bool ProvidersViewModel::hasToken() const {
    return draft_.hasToken && draft_.endpoint.trimmed() == draft_.savedEndpoint &&
           draft_.realtimeEndpoint.trimmed() == draft_.savedRealtimeEndpoint;
}

bool ProvidersViewModel::complete() const {
    return !draft_.name.trimmed().isEmpty() && !draft_.endpoint.trimmed().isEmpty();
}

const ProvidersViewModel::Offered* ProvidersViewModel::offeredRow(const QString& type) const {
    for (const Offered& row : offeredTypes(kind_)) {
        if (type == QLatin1String(row.type)) {
            return &row;
        }
    }
    return nullptr;
}

bool ProvidersViewModel::needsModel() const {
    const Offered* row = offeredRow(draft_.type);
    return row == nullptr || !row->modelOptional;
}

std::vector<core::ProviderKnob> ProvidersViewModel::draftKnobs() const {
    return core::knobsFor(kind_, utf8(draft_.type));
}

QString ProvidersViewModel::liveAddress(const QString& type) const {
    if (kind_ == core::ProviderKind::llm) {
        return {};
    }
    const std::string name = utf8(type);
    const std::string_view address = core::liveAddressFor(name);
    if (!address.empty()) {
        return qt(address);
    }
    const QString territory = QLocale::territoryToCode(QLocale::system().territory());
    return qt(core::liveAddressHere(name, utf8(territory)));
}

void ProvidersViewModel::seedKnobs(const Pairs& pairs) {
    draft_.knobValues.clear();
    for (const core::ProviderKnob& knob : draftKnobs()) {
        draft_.knobValues.emplace_back(knob.name, core::knobValue(pairs, {knob}, knob.name));
    }
    emit knobsChanged();
}

void ProvidersViewModel::openOn(const core::ProviderConfig* configuration) {
    draft_ = Draft{};
    clearTest();
    keyKept_ = true;
    keyNotKeptFor_.clear();
    if (configuration != nullptr) {
        editingId_ = qt(configuration->id);
        draft_.name = qt(configuration->name);
        draft_.type = qt(configuration->type);
        draft_.endpoint = qt(configuration->endpoint);
        draft_.savedEndpoint = draft_.endpoint.trimmed();
        draft_.realtimeModel = qt(configuration->realtime_model);
        draft_.language = qt(configuration->language);
        draft_.model = qt(configuration->model);
        draft_.region = qt(configuration->region);
        draft_.realtimeEndpoint = configuration->realtime_endpoint.empty() ? liveAddress(draft_.type)
                                                                           : qt(configuration->realtime_endpoint);
        draft_.savedRealtimeEndpoint = draft_.realtimeEndpoint.trimmed();
        seedKnobs(configuration->params);
        const std::vector<core::ProviderKnob> knobs = draftKnobs();
        Pairs extras;
        for (const auto& pair : configuration->params) {
            if (core::isDialectName(pair.first)) {
                draft_.dialect.push_back(pair);
            } else if (!core::isKnob(knobs, pair.first)) {
                extras.push_back(pair);
            }
        }
        draft_.params = writeExtras(extras);
        draft_.modelsSeen = configuration->models_seen;
        draft_.hasToken = configuration->has_secret;
        draft_.isDefault = configuration->is_default;
        draft_.isRealtimeDefault = configuration->is_realtime_default;
        draft_.switchedOn = configuration->enabled;
        // Less than a minute would open as a wait of 0, which saves as "not set": shown empty.
        if (configuration->read_timeout_seconds >= 60) {
            draft_.waitMinutes = QString::number(configuration->read_timeout_seconds / 60);
        }
        draft_.inPrice = priceText(configuration->in_price_micros);
        draft_.realtimePrice = priceText(configuration->realtime_price_micros);
        draft_.outPrice = priceText(configuration->out_price_micros);
    } else {
        editingId_.clear();
        const Offered* openai = offeredRow(QStringLiteral("openai"));
        draft_.endpoint = openai != nullptr ? QString::fromUtf8(openai->address) : QString();
        draft_.realtimeEndpoint = liveAddress(draft_.type);
        draft_.isDefault = providers_.empty();
        draft_.isRealtimeDefault = providers_.empty() && core::canStreamType("openai");
        seedKnobs({});
    }
    editing_ = true;
    emit editingChanged();
    emit typesChanged();
    emit draftChanged();
    emit keyTroubleChanged();
}

void ProvidersViewModel::add() { openOn(nullptr); }

void ProvidersViewModel::edit(const QString& id) {
    const std::string wanted = utf8(id);
    for (const core::ProviderConfig& configuration : providers_) {
        if (configuration.id == wanted) {
            openOn(&configuration);
            return;
        }
    }
    openOn(nullptr);
}

void ProvidersViewModel::cancel() {
    if (!editing_) {
        return;
    }
    editing_ = false;
    editingId_.clear();
    draft_ = Draft{};
    draft_.knobValues.clear();
    clearTest();
    emit editingChanged();
    emit typesChanged();
    emit draftChanged();
    emit knobsChanged();
}

void ProvidersViewModel::setDraftText(QString Draft::*field, const QString& value, bool staleTest) {
    if (draft_.*field == value) {
        return;
    }
    draft_.*field = value;
    if (staleTest) {
        clearTest();
    }
    emit draftChanged();
}

void ProvidersViewModel::setDraftFlag(bool Draft::*field, bool value) {
    if (draft_.*field == value) {
        return;
    }
    draft_.*field = value;
    emit draftChanged();
}

void ProvidersViewModel::setName(const QString& value) { setDraftText(&Draft::name, value, false); }
void ProvidersViewModel::setEndpoint(const QString& value) { setDraftText(&Draft::endpoint, value, true); }
void ProvidersViewModel::setRealtimeEndpoint(const QString& value) {
    setDraftText(&Draft::realtimeEndpoint, value, true);
}
void ProvidersViewModel::setRealtimeModel(const QString& value) { setDraftText(&Draft::realtimeModel, value, true); }
void ProvidersViewModel::setLanguage(const QString& value) { setDraftText(&Draft::language, value, false); }
void ProvidersViewModel::setModel(const QString& value) { setDraftText(&Draft::model, value, false); }
void ProvidersViewModel::setRegion(const QString& value) { setDraftText(&Draft::region, value, false); }
void ProvidersViewModel::setParams(const QString& value) { setDraftText(&Draft::params, value, false); }
void ProvidersViewModel::setToken(const QString& value) { setDraftText(&Draft::token, value, true); }
void ProvidersViewModel::setWaitMinutes(const QString& value) { setDraftText(&Draft::waitMinutes, value, false); }
void ProvidersViewModel::setInPrice(const QString& value) { setDraftText(&Draft::inPrice, value, false); }
void ProvidersViewModel::setRealtimePrice(const QString& value) { setDraftText(&Draft::realtimePrice, value, false); }
void ProvidersViewModel::setOutPrice(const QString& value) { setDraftText(&Draft::outPrice, value, false); }
void ProvidersViewModel::setIsDefault(bool value) { setDraftFlag(&Draft::isDefault, value); }
void ProvidersViewModel::setIsRealtimeDefault(bool value) { setDraftFlag(&Draft::isRealtimeDefault, value); }
void ProvidersViewModel::setSwitchedOn(bool value) { setDraftFlag(&Draft::switchedOn, value); }

void ProvidersViewModel::setType(const QString& value) {
    if (draft_.type == value) {
        return;
    }
    draft_.type = value;
    const Offered* row = offeredRow(value);
    if (row != nullptr && editingId_.isEmpty()) {
        draft_.endpoint = QString::fromUtf8(row->address);
        draft_.realtimeEndpoint = liveAddress(value);
        if (kind_ == core::ProviderKind::asr) {
            draft_.realtimeModel = qt(core::preferredModelFor(utf8(value), true));
        }
    }
    if (kind_ == core::ProviderKind::asr && row != nullptr && row->modelOptional && !draft_.model.isEmpty()) {
        draft_.model.clear();
    }
    seedKnobs(readExtras(draft_.params));
    clearTest();
    emit draftChanged();
}

core::ProviderConfig ProvidersViewModel::asRow() const {
    core::ProviderConfig row;
    row.id = utf8(editingId_);
    row.kind = kind_;
    row.type = utf8(draft_.type.trimmed());
    row.name = utf8(draft_.name.trimmed());
    row.endpoint = utf8(draft_.endpoint.trimmed());
    row.realtime_endpoint = utf8(draft_.realtimeEndpoint.trimmed());
    row.realtime_model = utf8(draft_.realtimeModel.trimmed());
    row.language = utf8(draft_.language.trimmed());
    row.model = utf8(draft_.model.trimmed());
    row.region = utf8(draft_.region.trimmed());
    for (const core::ProviderKnob& knob : core::knobsFor(kind_, row.type)) {
        std::string value;
        for (const auto& [name, held] : draft_.knobValues) {
            if (name == knob.name) {
                value = held;
                break;
            }
        }
        if (value != knob.fallback) {
            row.params.emplace_back(knob.name, value);
        }
    }
    row.params.insert(row.params.end(), draft_.dialect.begin(), draft_.dialect.end());
    const Pairs extras = readExtras(draft_.params);
    row.params.insert(row.params.end(), extras.begin(), extras.end());
    row.models_seen = draft_.modelsSeen;
    row.has_secret = hasToken() || !draft_.token.isEmpty();
    row.enabled = draft_.switchedOn;
    row.is_default = draft_.isDefault;
    row.is_realtime_default = draft_.isRealtimeDefault;
    row.realtime_price_micros = canStream() ? priceAmount(draft_.realtimePrice) : 0;
    bool ok = false;
    const int minutes = draft_.waitMinutes.trimmed().toInt(&ok, 10);
    row.read_timeout_seconds = ok && minutes > 0 ? std::int64_t{60} * minutes : 0;
    if (kind_ == core::ProviderKind::llm) {
        row.in_price_micros = priceAmount(draft_.inPrice);
        row.out_price_micros = priceAmount(draft_.outPrice);
    }
    return row;
}

void ProvidersViewModel::save() {
    if (!editing_ || !complete() || !save_) {
        return;
    }
    const core::ProviderConfig row = asRow();
    const QString key = qt(core::asOneLine(utf8(draft_.token.trimmed())));
    save_(row, key);
    cancel();
}

void ProvidersViewModel::remove(const QString& id) {
    if (remove_) {
        remove_(id);
    }
    if (id == editingId_) {
        cancel();
    }
}

void ProvidersViewModel::makeDefault(const QString& id, bool live, bool wanted) {
    const std::string wantedId = utf8(id);
    for (const core::ProviderConfig& configuration : providers_) {
        if (configuration.id != wantedId) {
            continue;
        }
        if (save_) {
            core::ProviderConfig changed = configuration;
            (live ? changed.is_realtime_default : changed.is_default) = wanted;
            save_(changed, QString());
        }
        return;
    }
}

void ProvidersViewModel::clearTest() {
    // Whatever test is under way now answers for a draft that is gone.
    ++testNumber_;
    if (testState_ == QLatin1String("idle") && testSaid_ == TestSaid::nothing && testModels_.isEmpty()) {
        return;
    }
    testState_ = QStringLiteral("idle");
    testSaid_ = TestSaid::nothing;
    testMessage_.clear();
    testModels_.clear();
    emit testChanged();
}

}  // namespace tovalin::ui
