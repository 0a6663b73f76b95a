#pragma once

#include <functional>
#include <vector>

#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/processing/processing_stores.h"

class QObject;

namespace tovalin::container {
class Host;
}
namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::ui {
class AccountsViewModel;
class AutomationsViewModel;
class TaxonomyViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

// What the dictionaries' and the automation rules' editors are wired to, each owned by the program
// for the whole run.
struct RulesParts {
    QObject* application = nullptr;
    plugins::storage::IStorageAccess* storage = nullptr;
    // The dictionaries as the taxonomy plug-in offers them at the moment.
    core::ITaxonomyStore* dictionaries = nullptr;
    // Null: no change is announced, and the lists show an edit at their next reload.
    container::Host* host = nullptr;
    ui::TaxonomyViewModel* taxonomy = nullptr;
    ui::AutomationsViewModel* automations = nullptr;
    // Null: the rules offer no accounts.
    ui::AccountsViewModel* accounts = nullptr;
    // The instruction entries for the template editor, on the GUI thread after every dictionary read;
    // may be empty.
    std::function<void(std::vector<core::TaxonomyEntry>)> instructions;
    // Reads the library's dictionary facets again once the shipped dictionaries are back; called on the
    // store thread; may be empty.
    std::function<void()> reloadFacets;
};

// Installs the editors' hooks (each loads its lists at once), reloads the dictionaries whenever some
// dictionary changes, and feeds the rules the accounts as they change. GUI thread, once. Returns what
// reads the rules and the templates they name again, for whoever changes them elsewhere; any thread.
std::function<void()> wireRules(RulesParts parts);

// Stores every rule or none of them: a failure half way puts back what was written before it, and all
// of it is one transaction, so a crash half way leaves the rules as they were. Store thread.
core::StoreStatus saveRulesTogether(core::IAutomationStore& store, std::vector<core::Automation>& rules);

}  // namespace tovalin::shell
