#include "enrichment/providers_wiring.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "account_wiring.h"
#include "enrichment_services.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/speech/recogniser_catalogue.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "tovalin/secrets/credential_store.h"
#include "viewmodels/about_view_model.h"
#include "viewmodels/artifacts_view_model.h"
#include "viewmodels/automations_view_model.h"
#include "viewmodels/providers_view_model.h"
#include "viewmodels/transcript_view_model.h"

namespace tovalin::shell {

using core::ProviderConfig;
using core::ProviderKind;
using core::StoreStatus;
using secrets::SecretStatus;

namespace {

constexpr std::int64_t kRecogniserTestSeconds = 20;
constexpr std::int64_t kModelTestSeconds = 30;

std::vector<std::pair<QString, QString>> namesOf(const std::vector<ProviderConfig>& list) {
    std::vector<std::pair<QString, QString>> names;
    names.reserve(list.size());
    for (const ProviderConfig& configuration : list) {
        names.emplace_back(QString::fromStdString(configuration.id), QString::fromStdString(configuration.name));
    }
    return names;
}

}  // namespace

std::string addressForTheLog(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    if (!url.isValid()) {
        return "(an address that is not one)";
    }
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString().toStdString();
}

// What the hooks and the test threads share; the threads are joined before it goes.
struct ProvidersWiring::Shared {
    explicit Shared(ProvidersParts made) : parts(std::move(made)) {}

    ProvidersParts parts;
    std::atomic<bool> interfaceAlive{true};
    std::mutex testsMutex;
    // Each test's thread and whether it has finished.
    std::vector<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> tests;
    bool closed = false;

    void onTheStoreThread(std::function<void()> work) const {
        parts.storage->withRecordings([work = std::move(work)](core::IRecordingStore&) { work(); });
    }

    void onTheGuiThread(std::function<void()> work) const {
        QMetaObject::invokeMethod(parts.application, std::move(work), Qt::QueuedConnection);
    }

    ui::ProvidersViewModel* editorOf(ProviderKind kind) const {
        return kind == ProviderKind::llm ? parts.models : parts.recognisers;
    }

    // Bounded by the worker; a keyring that does not answer counts as a refusal.
    SecretStatus keep(const std::string& id, const std::string& key) const {
        if (parts.credentials == nullptr || parts.keyring == nullptr) {
            return SecretStatus::serviceUnavailable;
        }
        secrets::ICredentialStore* store = parts.credentials;
        return parts.keyring->run([store, name = providerSecretName(id), key] { return store->store(name, key); });
    }

    void forget(const std::string& id) const {
        if (parts.credentials == nullptr || parts.keyring == nullptr) {
            return;
        }
        secrets::ICredentialStore* store = parts.credentials;
        const SecretStatus status =
            parts.keyring->run([store, name = providerSecretName(id)] { return store->erase(name); });
        if (status != SecretStatus::ok && status != SecretStatus::notFound) {
            core::Logger::instance().log(core::LogLevel::warning, "ui",
                                         "a provider's key could not be erased from the keyring",
                                         {{"status", toString(status)}});
        }
    }

    std::string fetch(const std::string& id) const {
        if (parts.credentials == nullptr || parts.keyring == nullptr || id.empty()) {
            return {};
        }
        // A fetch that overstays the wait runs on to its end on the worker: it hands the key over under
        // the lock, and only while this side has not taken it yet, so no string is written as it is read.
        struct Handover {
            std::mutex lock;
            std::string key;
            bool taken = false;
        };
        auto handover = std::make_shared<Handover>();
        secrets::ICredentialStore* store = parts.credentials;
        (void)parts.keyring->run([store, name = providerSecretName(id), handover] {
            std::string fetched;
            const secrets::SecretStatus status = store->fetch(name, fetched);
            const std::lock_guard held(handover->lock);
            if (!handover->taken) {
                handover->key = std::move(fetched);
            }
            return status;
        });
        const std::lock_guard held(handover->lock);
        handover->taken = true;
        return std::move(handover->key);
    }

    void reload(ProviderKind kind) const {
        if (kind == ProviderKind::llm) {
            reloadModels();
        } else {
            reloadRecognisers();
        }
    }

    // Store thread.
    void reloadRecognisers() const {
        std::vector<ProviderConfig> list;
        const bool ok = parts.storage->providers()->providers(ProviderKind::asr, list) == StoreStatus::ok;
        onTheGuiThread([parts = parts, list = std::move(list), ok] {
            if (parts.automations != nullptr) {
                parts.automations->setRecognisers(list);
            }
            parts.recognisers->setProviders(list, ok);
            if (parts.transcript != nullptr) {
                parts.transcript->setProviderNames(namesOf(list));
            }
        });
        if (parts.recognisersChanged) {
            parts.recognisersChanged();
        }
    }

    // Store thread.
    void reloadModels() const {
        std::vector<ProviderConfig> list;
        const bool ok = parts.storage->providers()->providers(ProviderKind::llm, list) == StoreStatus::ok;
        onTheGuiThread([parts = parts, list = std::move(list), ok] {
            if (parts.automations != nullptr) {
                parts.automations->setModels(list);
            }
            if (parts.artifacts != nullptr) {
                parts.artifacts->setProviderNames(namesOf(list));
            }
            parts.models->setProviders(list, ok);
        });
        if (parts.modelsChanged) {
            parts.modelsChanged();
        }
    }

    // Where a live session would send the key: an empty address stands for the service's own.
    static std::string liveAddressOf(const ProviderConfig& configuration) {
        return configuration.realtime_endpoint.empty() ? std::string(core::liveAddressFor(configuration.type))
                                                       : configuration.realtime_endpoint;
    }

    // Store thread. A key follows only the addresses it was typed for: a configuration moved to another
    // address loses the one it had, and a key the keyring would not keep is reported, never shown as
    // kept.
    void save(ProviderKind kind, ProviderConfig configuration, const std::string& key) const {
        core::IProviderStore& store = *parts.storage->providers();
        ProviderConfig before;
        const bool stored = !configuration.id.empty() && store.provider(configuration.id, before) == StoreStatus::ok;
        const bool moved = stored && (before.endpoint != configuration.endpoint ||
                                      liveAddressOf(before) != liveAddressOf(configuration));
        if (key.empty()) {
            if (moved) {
                configuration.has_secret = false;
            }
            if (store.save(configuration) != StoreStatus::ok) {
                return;
            }
            if (moved) {
                forget(configuration.id);
            }
            reload(kind);
            return;
        }
        // The key needs the id the store gives a new configuration.
        if (configuration.id.empty()) {
            ProviderConfig first = configuration;
            first.has_secret = false;
            if (store.save(first) != StoreStatus::ok) {
                return;
            }
            configuration.id = first.id;
        }
        const bool kept = keep(configuration.id, key) == SecretStatus::ok;
        if (!kept && moved) {
            forget(configuration.id);
        }
        configuration.has_secret = kept || (stored && !moved && before.has_secret);
        const StoreStatus saved = store.save(configuration);
        if (!kept) {
            core::Logger::instance().log(core::LogLevel::warning, "ui", "a provider's key was not kept by the keyring",
                                         {{"provider", configuration.id}});
        }
        onTheGuiThread([editor = editorOf(kind), kept, name = QString::fromStdString(configuration.name)] {
            editor->setKeyKept(kept, name);
        });
        if (saved == StoreStatus::ok) {
            reload(kind);
        }
    }

    // Store thread.
    void remove(ProviderKind kind, const std::string& id) const {
        (void)parts.storage->providers()->removeProvider(id);
        forget(id);
        reload(kind);
    }

    // Store thread: whether the stored key may go with this configuration, then the probe on a thread
    // of its own.
    void test(const std::shared_ptr<Shared>& self, ProviderKind kind, const ProviderConfig& configuration,
              std::string typed, std::uint64_t number) {
        ProviderConfig before;
        const bool storedKey = typed.empty() && !configuration.id.empty() &&
                               parts.storage->providers()->provider(configuration.id, before) == StoreStatus::ok &&
                               before.kind == kind && before.endpoint == configuration.endpoint && before.has_secret;
        auto done = std::make_shared<std::atomic<bool>>(false);
        const std::lock_guard lock(testsMutex);
        if (closed) {
            return;
        }
        std::erase_if(tests, [](auto& test) {
            if (!test.second->load()) {
                return false;
            }
            test.first.join();
            return true;
        });
        tests.emplace_back(std::thread([self, kind, configuration, typed = std::move(typed), storedKey, number, done] {
                               self->probe(kind, configuration, typed, storedKey, number);
                               done->store(true);
                           }),
                           done);
    }

    // A test's thread.
    void probe(ProviderKind kind, const ProviderConfig& configuration, const std::string& typed, bool storedKey,
               std::uint64_t number) {
        if (!interfaceAlive.load()) {
            return;
        }
        const std::string key = storedKey ? fetch(configuration.id) : typed;
        if (kind == ProviderKind::asr) {
            core::AsrEndpoint endpoint{.address = configuration.endpoint,
                                       .key = key,
                                       .model = configuration.model,
                                       .region = configuration.region,
                                       .params = configuration.params,
                                       .timeout_seconds = kRecogniserTestSeconds};
            core::AsrProbe result;
            if (auto recogniser = parts.services->makeRecogniser(configuration)) {
                result = recogniser->probe(endpoint);
            } else {
                result.status = core::AsrStatus::unsupported;
                result.message = "this build does not know that kind of recogniser";
            }
            core::Logger::instance().log(core::LogLevel::info, "ui",
                                         "a recogniser was tested: " + configuration.type + " at " +
                                             addressForTheLog(configuration.endpoint) +
                                             (result.ok ? " answered" : " refused") + ", offering " +
                                             std::to_string(result.models.size()) + " model(s)");
            if (interfaceAlive.load()) {
                onTheGuiThread([editor = parts.recognisers, result, number] { editor->setTestResult(result, number); });
            }
            return;
        }
        core::LlmEndpoint endpoint{.address = configuration.endpoint,
                                   .model = configuration.model,
                                   .region = configuration.region,
                                   .params = configuration.params,
                                   .key = key,
                                   .timeoutSeconds = kModelTestSeconds};
        core::LlmProbe result;
        if (auto model = parts.services->makeModel(configuration)) {
            result = model->probe(endpoint);
        } else {
            result.status = core::LlmStatus::unsupported;
            result.message = "this build does not know that kind of model";
        }
        if (interfaceAlive.load()) {
            onTheGuiThread([editor = parts.models, result, number] { editor->setTestResult(result, number); });
        }
    }
};

ProvidersWiring::ProvidersWiring(ProvidersParts parts) : shared_(std::make_shared<Shared>(std::move(parts))) {}

ProvidersWiring::~ProvidersWiring() {
    stopReporting();
    std::vector<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> tests;
    {
        const std::lock_guard lock(shared_->testsMutex);
        shared_->closed = true;
        tests.swap(shared_->tests);
    }
    for (auto& test : tests) {
        test.first.join();
    }
}

void ProvidersWiring::stopReporting() { shared_->interfaceAlive.store(false); }

void ProvidersWiring::reloadRecognisers() const { shared_->reloadRecognisers(); }
void ProvidersWiring::reloadModels() const { shared_->reloadModels(); }

void ProvidersWiring::install() {
    const ProvidersParts& parts = shared_->parts;
    // The hooks hold the shared part weakly: a hook called after the wiring went does nothing.
    std::weak_ptr<Shared> weak = shared_;
    auto hooksFor = [weak](ProviderKind kind) {
        auto onStore = [weak](std::function<void(const std::shared_ptr<Shared>&)> work) {
            if (auto self = weak.lock()) {
                self->onTheStoreThread([weak, work = std::move(work)] {
                    if (auto alive = weak.lock()) {
                        work(alive);
                    }
                });
            }
        };
        return std::make_tuple(
            [onStore, kind](ProviderConfig configuration, const QString& key) {
                onStore([kind, configuration = std::move(configuration), key = key.toStdString()](
                            const std::shared_ptr<Shared>& self) { self->save(kind, configuration, key); });
            },
            [onStore, kind](const QString& id) {
                onStore([kind, id = id.toStdString()](const std::shared_ptr<Shared>& self) { self->remove(kind, id); });
            },
            [onStore, kind](ProviderConfig configuration, const QString& key, std::uint64_t number) {
                onStore([kind, configuration = std::move(configuration), key = key.toStdString(),
                         number](const std::shared_ptr<Shared>& self) { self->test(self, kind, configuration, key, number); });
            },
            [onStore, kind] { onStore([kind](const std::shared_ptr<Shared>& self) { self->reload(kind); }); });
    };
    {
        auto [save, remove, test, reload] = hooksFor(ProviderKind::asr);
        parts.recognisers->setActions(save, remove, test, reload);
    }
    shared_->onTheStoreThread([weak] {
        if (auto self = weak.lock()) {
            self->reloadRecognisers();
        }
    });
    parts.models->setKind(ProviderKind::llm);
    if (parts.about != nullptr) {
        auto tell = [recognisers = parts.recognisers, models = parts.models, about = parts.about] {
            recognisers->setCountry(about->country());
            models->setCountry(about->country());
        };
        QObject::connect(parts.about, &ui::About::countryChanged, parts.recognisers, tell);
        tell();
    }
    {
        auto [save, remove, test, reload] = hooksFor(ProviderKind::llm);
        parts.models->setActions(save, remove, test, reload);
    }
    shared_->onTheStoreThread([weak] {
        if (auto self = weak.lock()) {
            self->reloadModels();
        }
    });
}

}  // namespace tovalin::shell
