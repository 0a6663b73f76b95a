#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/processing/llm_provider.h"
#include "tovalin/core/speech/provider_params.h"
#include "tovalin/core/speech/speech_records.h"

namespace tovalin::ui {

// The configured services of one kind, recognisers or language models: the list and one open card.
// It keeps what the shell feeds it and reaches no store and no service: changes and tests leave
// through the hooks and come back through `setProviders` and `setTestResult`. GUI thread.
class ProvidersViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `providers`.")

    Q_PROPERTY(QString kind READ kindText CONSTANT)
    Q_PROPERTY(bool priced READ priced CONSTANT)
    Q_PROPERTY(bool listens READ listens CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList types READ types NOTIFY typesChanged)
    Q_PROPERTY(QVariantList usable READ usable NOTIFY rowsChanged)
    Q_PROPERTY(QString editingId READ editingId NOTIFY editingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY draftChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY draftChanged)
    Q_PROPERTY(QString endpoint READ endpoint WRITE setEndpoint NOTIFY draftChanged)
    Q_PROPERTY(QString realtimeEndpoint READ realtimeEndpoint WRITE setRealtimeEndpoint NOTIFY draftChanged)
    Q_PROPERTY(bool canStream READ canStream NOTIFY draftChanged)
    Q_PROPERTY(bool canTranscribe READ canTranscribe NOTIFY draftChanged)
    Q_PROPERTY(bool modelAnswersWithoutTimes READ modelAnswersWithoutTimes NOTIFY draftChanged)
    Q_PROPERTY(QString realtimeModel READ realtimeModel WRITE setRealtimeModel NOTIFY draftChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY draftChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY draftChanged)
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY draftChanged)
    Q_PROPERTY(QVariantList knobs READ knobs NOTIFY knobsChanged)
    Q_PROPERTY(QString params READ params WRITE setParams NOTIFY draftChanged)
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY draftChanged)
    Q_PROPERTY(bool hasToken READ hasToken NOTIFY draftChanged)
    Q_PROPERTY(QString inPrice READ inPrice WRITE setInPrice NOTIFY draftChanged)
    Q_PROPERTY(QString realtimePrice READ realtimePrice WRITE setRealtimePrice NOTIFY draftChanged)
    Q_PROPERTY(QString outPrice READ outPrice WRITE setOutPrice NOTIFY draftChanged)
    Q_PROPERTY(QString waitMinutes READ waitMinutes WRITE setWaitMinutes NOTIFY draftChanged)
    Q_PROPERTY(bool isDefault READ isDefault WRITE setIsDefault NOTIFY draftChanged)
    Q_PROPERTY(bool isRealtimeDefault READ isRealtimeDefault WRITE setIsRealtimeDefault NOTIFY draftChanged)
    Q_PROPERTY(bool switchedOn READ switchedOn WRITE setSwitchedOn NOTIFY draftChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY draftChanged)
    Q_PROPERTY(bool needsModel READ needsModel NOTIFY draftChanged)
    Q_PROPERTY(QString testState READ testState NOTIFY testChanged)
    Q_PROPERTY(QString testDetail READ testDetail NOTIFY testChanged)
    Q_PROPERTY(QStringList testModels READ testModels NOTIFY testChanged)
    Q_PROPERTY(QStringList offeredModels READ offeredModels NOTIFY testChanged)
    Q_PROPERTY(QStringList offeredRealtimeModels READ offeredRealtimeModels NOTIFY testChanged)
    Q_PROPERTY(bool runsHere READ runsHere NOTIFY draftChanged)
    Q_PROPERTY(QString keyTrouble READ keyTrouble NOTIFY keyTroubleChanged)

public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    using Save = std::function<void(core::ProviderConfig, const QString&)>;
    using Remove = std::function<void(const QString&)>;
    // The configuration, the key typed and the number of the test, which its answer carries back.
    using Test = std::function<void(core::ProviderConfig, const QString&, std::uint64_t)>;
    using Reload = std::function<void()>;

    // One row of a kind's offered types.
    struct Offered {
        const char* type;
        const char* address;  // empty: none
        const char* model;    // empty: none
        bool modelOptional;
        const char* countries;  // blank-separated codes; empty: every country
    };
    static const std::vector<Offered>& offeredTypes(core::ProviderKind kind);
    // The address of a model server on this machine, and of a recogniser.
    static QString localModelAddress();
    static QString localRecogniserAddress();
    // Millionths as the price text, and back.
    static QString priceText(std::int64_t micros);
    static std::int64_t priceAmount(const QString& text);
    // The extras text as (name, value) pairs, and back.
    static Pairs readExtras(const QString& text);
    static QString writeExtras(const Pairs& pairs);

    explicit ProvidersViewModel(QObject* parent = nullptr);

    // The wiring's face. Before the interface loads; no signal.
    void setKind(core::ProviderKind kind) { kind_ = kind; }
    core::ProviderKind providerKind() const { return kind_; }
    void setCountry(const QString& country);
    QString kindText() const;
    // The stored configurations of this kind, in the store's order, and whether the read succeeded.
    void setProviders(std::vector<core::ProviderConfig> providers, bool answered);
    // Replaced whole; reload is held and never called here.
    void setActions(Save save, Remove remove, Test test, Reload reload);
    // A test's answer: dropped unless `test` is the number of the test the open draft is waiting for,
    // so a late answer for one draft never lands in another.
    void setTestResult(const core::AsrProbe& probe, std::uint64_t test);
    void setTestResult(const core::LlmProbe& probe, std::uint64_t test);
    // Whether the key handed to the save hook was kept; a refusal is shown, naming the configuration.
    void setKeyKept(bool kept, const QString& providerName);
    // The number the next answer must carry; a new one whenever the draft's answer goes stale.
    std::uint64_t currentTest() const { return testNumber_; }

    void openOn(const core::ProviderConfig* configuration);
    core::ProviderConfig asRow() const;
    void seedKnobs(const Pairs& pairs);
    void clearTest();
    QString liveAddress(const QString& type) const;
    QString labelForType(const QString& type) const;

    bool priced() const { return kind_ == core::ProviderKind::llm; }
    bool listens() const { return kind_ == core::ProviderKind::asr; }
    QVariantList rows() const { return rowsNow(); }
    int count() const { return static_cast<int>(providers_.size()); }
    QVariantList types() const;
    QVariantList usable() const;
    QString editingId() const { return editingId_; }
    bool editing() const { return editing_; }
    QString name() const { return draft_.name; }
    QString type() const { return draft_.type; }
    QString endpoint() const { return draft_.endpoint; }
    QString realtimeEndpoint() const { return draft_.realtimeEndpoint; }
    QString realtimeModel() const { return draft_.realtimeModel; }
    QString language() const { return draft_.language; }
    QString model() const { return draft_.model; }
    QString region() const { return draft_.region; }
    QString params() const { return draft_.params; }
    QString token() const { return draft_.token; }
    // A stored key counts only while the address is the one it was saved for.
    bool hasToken() const;
    QString inPrice() const { return draft_.inPrice; }
    QString realtimePrice() const { return draft_.realtimePrice; }
    QString outPrice() const { return draft_.outPrice; }
    QString waitMinutes() const { return draft_.waitMinutes; }
    bool isDefault() const { return draft_.isDefault; }
    bool isRealtimeDefault() const { return draft_.isRealtimeDefault; }
    bool switchedOn() const { return draft_.switchedOn; }
    bool complete() const;
    bool needsModel() const;
    QString testState() const { return testState_; }
    QString testDetail() const;
    QStringList testModels() const { return testModels_; }
    QString keyTrouble() const;

    QVariantList knobs() const;
    QStringList offeredModels() const;
    QStringList offeredRealtimeModels() const;
    bool runsHere() const;
    bool canStream() const;
    bool canTranscribe() const;
    bool modelAnswersWithoutTimes() const;

    Q_INVOKABLE QVariantList rowsNow() const;
    Q_INVOKABLE void add();
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void makeDefault(const QString& id, bool live, bool wanted);
    Q_INVOKABLE QString knobValue(const QString& name) const;
    Q_INVOKABLE void setKnob(const QString& name, const QString& value);
    Q_INVOKABLE QString addressExample() const;
    Q_INVOKABLE QString liveAddressExample() const;
    Q_INVOKABLE QString liveModelExample() const;
    Q_INVOKABLE void test();
    // The interface language changed: every text made here is read again.
    Q_INVOKABLE void retranslated();

public Q_SLOTS:
    void setName(const QString& value);
    void setType(const QString& value);
    void setEndpoint(const QString& value);
    void setRealtimeEndpoint(const QString& value);
    void setRealtimeModel(const QString& value);
    void setLanguage(const QString& value);
    void setModel(const QString& value);
    void setRegion(const QString& value);
    void setParams(const QString& value);
    void setToken(const QString& value);
    void setWaitMinutes(const QString& value);
    void setInPrice(const QString& value);
    void setRealtimePrice(const QString& value);
    void setOutPrice(const QString& value);
    void setIsDefault(bool value);
    void setIsRealtimeDefault(bool value);
    void setSwitchedOn(bool value);

Q_SIGNALS:
    void rowsChanged();
    void editingChanged();
    void draftChanged();
    void typesChanged();
    void testChanged();
    void knobsChanged();
    void keyTroubleChanged();

private:
    struct Draft {
        QString name;
        QString type = QStringLiteral("openai");
        QString endpoint;
        QString realtimeEndpoint;
        QString realtimeModel;
        QString language;
        QString model;
        QString region;
        QString params;
        Pairs knobValues;
        Pairs dialect;
        std::vector<std::string> modelsSeen;
        QString token;
        QString waitMinutes;
        QString inPrice;
        QString realtimePrice;
        QString outPrice;
        bool hasToken = false;
        bool isDefault = false;
        bool isRealtimeDefault = false;
        bool switchedOn = true;
        // The addresses the stored key was saved for.
        QString savedEndpoint;
        QString savedRealtimeEndpoint;
    };

    const Offered* offeredRow(const QString& type) const;
    std::vector<core::ProviderKnob> draftKnobs() const;
    void setDraftText(QString Draft::*field, const QString& value, bool staleTest);
    void setDraftFlag(bool Draft::*field, bool value);
    // What a probe's answer, models and message show; both kinds.
    void showProbe(bool answered, const std::string& message, const std::vector<std::string>& models);

    core::ProviderKind kind_ = core::ProviderKind::asr;
    QString country_;
    std::vector<core::ProviderConfig> providers_;
    bool answered_ = false;
    QString editingId_;
    bool editing_ = false;
    Draft draft_;
    QString testState_ = QStringLiteral("idle");
    // What the last test said, worded when read so that it follows the interface language.
    enum class TestSaid {
        nothing,
        asking,
        offersModels,
        hasNoModelToChoose,
        listsNoModels,
        nothingAnswered,
        refused
    };
    TestSaid testSaid_ = TestSaid::nothing;
    int testModelCount_ = 0;
    QString testMessage_;
    QStringList testModels_;
    std::uint64_t testNumber_ = 1;
    // Whether the keyring kept the last key handed to it, and else for which configuration.
    bool keyKept_ = true;
    QString keyNotKeptFor_;
    Save save_;
    Remove remove_;
    Test test_;
    Reload reload_;
};

}  // namespace tovalin::ui
