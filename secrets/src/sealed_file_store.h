#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "tovalin/secrets/credential_store.h"

namespace tovalin::secrets {

// The installation identifier, a line feed, and the machine identifier.
std::string sealedBinding(std::string_view installationId);

// The trimmed first line of the first candidate file that gives text; "" when none does.
std::string machineIdentifierFrom(std::span<const std::filesystem::path> candidates);

// The keeper of secrets sealed one by one into a file bound to the installation and the machine;
// loaded from the file when there is one. Always returns a store.
std::unique_ptr<ICredentialStore> makeSealedFileStore(std::filesystem::path path, std::string binding);

}  // namespace tovalin::secrets
