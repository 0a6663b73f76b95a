#include "tovalin/secrets/credential_store.h"

#include <array>

#include "sealed_file_store.h"
#include "secret_service_store.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/outward/telemetry_store.h"

namespace tovalin::secrets {

std::string_view toString(SecretStatus status) {
    static constexpr std::array<std::string_view, 5> texts = {"ok", "not-found", "service-unavailable",
                                                              "denied", "failed"};
    const auto index = static_cast<std::int32_t>(status);
    if (index < 0 || index >= static_cast<std::int32_t>(texts.size())) {
        return "unknown";
    }
    return texts[static_cast<std::size_t>(index)];
}

std::string keychainServiceName() {
    return "Tovalin";
}

std::unique_ptr<ICredentialStore> makePlatformCredentialStore() {
    return std::make_unique<SecretServiceStore>();
}

std::filesystem::path sealedCredentialFile() {
    return core::stateDirectory() / "credentials.sealed";
}

MadeCredentialStore makeCredentialStore() {
    MadeCredentialStore made;
    made.store = makePlatformCredentialStore();
    if (made.store != nullptr && made.store->available()) {
        made.kind = CredentialStoreKind::keyring;
        return made;
    }
    core::Logger::instance().log(core::LogLevel::info, "secrets",
                                 "no system keyring answered; keeping passwords in a sealed file of our own");
    auto sealed = makeSealedFileStore(sealedCredentialFile(), sealedBinding(core::installationId()));
    if (sealed != nullptr) {
        made.store = std::move(sealed);
        made.kind = CredentialStoreKind::sealedFile;
    } else {
        made.kind = CredentialStoreKind::none;
    }
    return made;
}

}  // namespace tovalin::secrets
