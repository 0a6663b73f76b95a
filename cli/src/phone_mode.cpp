#include "phone_mode.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "keyring_on_demand.h"
#include "live_reports.h"
#include "phone_options.h"
#include "phone_run.h"
#include "plugin_collections.h"
#include "stored_settings.h"
#include "terminal_text.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/secrets/credential_store.h"
#include "tovalin/sip/sip_backend.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::cli {
namespace {

using core::ConfigStoreStatus;
using secrets::SecretStatus;

std::string settingsFileText(StoredSettings& settings) {
    return inQuotes(core::asUtf8(settings.file()));
}

// Removes the stored account and its password. A keyring that refused the erase ends with 1: the
// password is still there, and a script must not take the account for gone.
int forgetAccount(const Arguments& arguments, StoredSettings& settings, core::StoredConfiguration& loaded,
                  secrets::ICredentialStore* credentials) {
    const core::AccountConfig* stored = core::find(loaded, arguments.accountName);
    const std::string credential = stored == nullptr ? std::string() : core::credentialName(*stored);
    const bool removed = core::remove(loaded, arguments.accountName);
    if (removed) {
        if (const ConfigStoreStatus saved = settings.store().save(loaded); saved != ConfigStoreStatus::ok) {
            std::cerr << "Could not update " << settingsFileText(settings) << ": " << core::toString(saved) << '\n';
            return 1;
        }
    }
    SecretStatus erased = SecretStatus::notFound;
    if (!credential.empty()) {
        erased = credentials == nullptr ? SecretStatus::serviceUnavailable : credentials->erase(credential);
    }
    std::cout << "account " << printable(arguments.accountName) << ": "
              << (removed ? "configuration removed" : "no stored configuration") << ", keyring "
              << secrets::toString(erased) << '\n';
    return erased == SecretStatus::ok || erased == SecretStatus::notFound ? 0 : 1;
}

// The call of a history row, on the enabled stored account that made it when there is one.
std::optional<int> takeTheRedial(Arguments& arguments, const core::StoredConfiguration& loaded) {
    storage::SqliteStore store;
    if (const core::StoreStatus opened = store.open(storage::defaultDatabaseFile()); opened != core::StoreStatus::ok) {
        std::cerr << "Cannot read the call history: " << core::toString(opened) << '\n';
        return 1;
    }
    declarePluginCollections(store);
    std::vector<core::CallRecord> calls;
    core::CallLogQuery newest;
    newest.limit = 1000;
    if (store.calls(newest, calls) != core::StoreStatus::ok) {
        std::cerr << "Cannot read the call history.\n";
        return 1;
    }
    const auto row = std::find_if(calls.begin(), calls.end(),
                                  [&](const core::CallRecord& call) { return call.id == arguments.redialId; });
    if (row == calls.end()) {
        std::cerr << "No call " << printable(arguments.redialId) << " in the history.\n";
        return 1;
    }
    arguments.callTarget = core::redialTarget(*row);
    if (!row->accountAddress.empty()) {
        for (const core::AccountConfig& account : loaded.accounts) {
            if (account.enabled && core::accountAddress(account) == row->accountAddress) {
                arguments.account = account;
                arguments.accountName = account.id;
                break;
            }
        }
    }
    return std::nullopt;
}

// The account from the options when they name user and domain, else the stored one of that name.
std::optional<int> resolveAccount(Arguments& arguments, const core::StoredConfiguration& loaded) {
    if (arguments.account.username.empty() || arguments.account.domain.empty()) {
        const core::AccountConfig* stored = core::find(loaded, arguments.accountName);
        if (stored == nullptr) {
            std::cerr << "No account " << inQuotes(arguments.accountName)
                      << " is stored, and --user or --domain is missing.\n\n";
            printUsage(std::cout);
            return 1;
        }
        arguments.account = *stored;
    }
    if (const core::AccountFault fault = core::findFault(arguments.account);
        fault.problem != core::ConfigProblem::none) {
        std::cerr << "Invalid account configuration: " << core::describe(fault) << "\n\n";
        printUsage(std::cout);
        return 1;
    }
    return std::nullopt;
}

// Where a password stored now is kept: the keyring, or the sealed file of a session without one.
std::string keeperText(const KeyringOnDemand& credentials) {
    return credentials.kind() == secrets::CredentialStoreKind::sealedFile
               ? "the sealed file " + inQuotes(core::asUtf8(secrets::sealedCredentialFile()))
               : std::string("the keyring");
}

std::optional<int> saveAccount(Arguments& arguments, StoredSettings& settings, core::StoredConfiguration& loaded,
                               KeyringOnDemand& credentials) {
    if (arguments.password.empty()) {
        std::cerr << "--save needs the password in TOVALIN_SIP_PASSWORD\n";
        return 1;
    }
    core::AccountConfig& account = arguments.account;
    if (account.uuid.empty()) {
        const core::AccountConfig* stored = core::find(loaded, account.id);
        account.uuid = stored != nullptr && !stored->uuid.empty() ? stored->uuid : core::makeUuid();
    }
    core::upsert(loaded, account);
    if (const ConfigStoreStatus saved = settings.store().save(loaded); saved != ConfigStoreStatus::ok) {
        std::cerr << "Could not write " << settingsFileText(settings) << ": " << core::toString(saved) << '\n';
        return 1;
    }
    const SecretStatus stored = credentials.store(core::credentialName(account), arguments.password);
    if (stored != SecretStatus::ok) {
        std::cerr << "Saved the account, but " << keeperText(credentials)
                  << " refused the password: " << secrets::toString(stored) << '\n';
        return 1;
    }
    std::cout << "saved account " << printable(account.id) << " to " << settingsFileText(settings)
              << ", password in " << keeperText(credentials) << '\n';
    return std::nullopt;
}

}  // namespace

int runPhoneMode(std::span<const std::string> words) {
    Arguments arguments;
    if (const auto ended = readOptions(words, arguments, std::cout, std::cerr)) {
        return *ended;
    }
    if (char* password = std::getenv("TOVALIN_SIP_PASSWORD"); password != nullptr) {
        arguments.password = password;
        arguments.passwordSet = true;
        // unsetenv only drops the pointer: the bytes stay where /proc/<pid>/environ shows them to
        // anyone who may read it, so they are overwritten first.
        ::explicit_bzero(password, std::strlen(password));
        // Nothing this process starts, and nothing reading its environment later, gets it.
        ::unsetenv("TOVALIN_SIP_PASSWORD");
    }
    arguments.account.id = arguments.accountName;
    // Listing the sound devices needs no account, and no SIP stack: only a run that also names an
    // account (to save it, or to check it resolves) goes through the account steps first.
    const bool accountAsked = arguments.save || arguments.forget || arguments.accountNamed ||
                              !arguments.redialId.empty() || !arguments.account.username.empty() ||
                              !arguments.account.domain.empty();
    if (arguments.listAudio && !accountAsked) {
        printDevices(std::cout, sip::machineSoundDevices());
        return 0;
    }

    StoredSettings settings;
    KeyringOnDemand credentials;
    core::StoredConfiguration loaded;
    if (const ConfigStoreStatus status = settings.store().load(loaded);
        status != ConfigStoreStatus::ok && status != ConfigStoreStatus::notFound) {
        std::cerr << "Cannot read " << settingsFileText(settings) << ": " << core::toString(status) << '\n';
        return 1;
    }
    if (arguments.forget) {
        return forgetAccount(arguments, settings, loaded, &credentials);
    }
    if (!arguments.redialId.empty()) {
        if (const auto ended = takeTheRedial(arguments, loaded)) {
            return *ended;
        }
    }
    if (const auto ended = resolveAccount(arguments, loaded)) {
        return *ended;
    }
    if (arguments.save) {
        if (const auto ended = saveAccount(arguments, settings, loaded, credentials)) {
            return *ended;
        }
    }
    if (arguments.listAudio) {
        printDevices(std::cout, sip::machineSoundDevices());
        return 0;
    }
    return runThePhone(arguments, settings, std::move(loaded), credentials);
}

}  // namespace tovalin::cli
