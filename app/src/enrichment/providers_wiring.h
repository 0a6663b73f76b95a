#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QObject;

namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::secrets {
class ICredentialStore;
}
namespace tovalin::ui {
class About;
class ArtifactsViewModel;
class AutomationsViewModel;
class ProvidersViewModel;
class TranscriptViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

class EnrichmentServices;
class KeyringWorker;

// What the providers' editors are wired to, each owned by the program for longer than the wiring.
struct ProvidersParts {
    QObject* application = nullptr;
    plugins::storage::IStorageAccess* storage = nullptr;
    // The makers of recognisers and models over the shell's HTTP client.
    EnrichmentServices* services = nullptr;
    // Null: no key is kept, read or erased.
    secrets::ICredentialStore* credentials = nullptr;
    KeyringWorker* keyring = nullptr;
    ui::ProvidersViewModel* recognisers = nullptr;
    ui::ProvidersViewModel* models = nullptr;
    // The rest may be missing.
    ui::About* about = nullptr;
    ui::AutomationsViewModel* automations = nullptr;
    ui::TranscriptViewModel* transcript = nullptr;
    ui::ArtifactsViewModel* artifacts = nullptr;
    // Whoever else offers the models reads again; store thread, after every read of the models.
    std::function<void()> modelsChanged;
    // The same after every read of the recognisers: the prompter learns whether one here listens live.
    std::function<void()> recognisersChanged;
};

// The editors of the recognisers and of the language models: saves, removals and reads on the store
// thread, each provider's key kept in the credential store under its id through the keyring worker,
// and connection tests on threads of their own that answer the draft they were asked for.
class ProvidersWiring {
public:
    explicit ProvidersWiring(ProvidersParts parts);
    // Reports nothing more and waits for the tests under way, which use the services and editors.
    ~ProvidersWiring();
    ProvidersWiring(const ProvidersWiring&) = delete;
    ProvidersWiring& operator=(const ProvidersWiring&) = delete;

    // Installs both editors' hooks, makes the second one the models' editor, tells both the country
    // and reads both lists. GUI thread, once, before the interface loads.
    void install();
    // From now on no test reports; called once the interface's loop has ended.
    void stopReporting();

    // Store thread: the lists read again and handed out on the GUI thread.
    void reloadRecognisers() const;
    void reloadModels() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

// An address as it may be logged: without user name, password, query and fragment.
std::string addressForTheLog(const std::string& address);

}  // namespace tovalin::shell
