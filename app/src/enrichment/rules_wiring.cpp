#include "enrichment/rules_wiring.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "tovalin/container/event_bus.h"
#include "tovalin/container/host.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "tovalin/plugins/taxonomy/taxonomy_plugin.h"
#include "tovalin/storage/sqlite_store.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/automations_view_model.h"
#include "viewmodels/taxonomy_view_model.h"

namespace tovalin::shell {
namespace {

using core::StoreStatus;
using core::TaxonomyEntry;
using core::TaxonomyKind;

QList<QString> codesOf(const std::vector<std::string>& codes) {
    QList<QString> list;
    list.reserve(static_cast<qsizetype>(codes.size()));
    for (const std::string& code : codes) {
        list.append(QString::fromStdString(code));
    }
    return list;
}

// What every hook reaches; shared by the hooks for the run.
class Rules : public std::enable_shared_from_this<Rules> {
public:
    explicit Rules(RulesParts parts) : parts_(std::move(parts)) {}

    void onTheStoreThread(std::function<void()> work) const {
        parts_.storage->withRecordings([work = std::move(work)](core::IRecordingStore&) { work(); });
    }

    void onTheGuiThread(std::function<void()> work) const {
        QMetaObject::invokeMethod(parts_.application, std::move(work), Qt::QueuedConnection);
    }

    core::ITaxonomyStore* dictionaries() const {
        return parts_.dictionaries != nullptr ? parts_.dictionaries : parts_.storage->taxonomy();
    }

    // Store thread: whoever shows a dictionary reads it again, this program's lists included. The
    // dictionaries' plug-in is switched on the GUI thread, so it is told under the registry's guard.
    void announce() const {
        if (parts_.host == nullptr) {
            return;
        }
        (void)parts_.host->services.use<plugins::taxonomy::IDictionaryAnnouncer>(
            plugins::taxonomy::kAnnouncer,
            [](plugins::taxonomy::IDictionaryAnnouncer& announcer) { announcer.announceChange(); });
    }

    // Store thread.
    void reloadTaxonomy() const {
        core::ITaxonomyStore* store = dictionaries();
        std::vector<TaxonomyEntry> all;
        std::vector<std::string> categoriesInUse;
        std::vector<std::string> tagsInUse;
        std::vector<std::string> redFlagsInUse;
        if (store != nullptr) {
            for (TaxonomyKind kind : {TaxonomyKind::category, TaxonomyKind::tag, TaxonomyKind::redFlag,
                                      TaxonomyKind::instruction}) {
                store->entries(kind, true, all);
            }
            store->usedCodes(TaxonomyKind::category, categoriesInUse);
            store->usedCodes(TaxonomyKind::tag, tagsInUse);
            store->usedCodes(TaxonomyKind::redFlag, redFlagsInUse);
        }
        std::vector<TaxonomyEntry> byKind[4];
        for (const TaxonomyEntry& entry : all) {
            const auto at = static_cast<std::size_t>(entry.kind);
            if (at < 4) {
                byKind[at].push_back(entry);
            }
        }
        onTheGuiThread([self = shared_from_this(), all = std::move(all), categories = codesOf(categoriesInUse),
                        tags = codesOf(tagsInUse), redFlags = codesOf(redFlagsInUse),
                        c = std::move(byKind[0]), t = std::move(byKind[1]), r = std::move(byKind[2]),
                        i = std::move(byKind[3])]() mutable {
            if (self->parts_.instructions) {
                self->parts_.instructions(std::move(i));
            }
            self->parts_.taxonomy->setEntries(std::move(all), std::move(categories), std::move(tags),
                                              std::move(redFlags));
            self->parts_.automations->setVocabulary(std::move(c), std::move(t), std::move(r));
        });
    }

    // Store thread: the templates reach the rules' editor before the rules that name them.
    void reloadAutomations() const {
        std::vector<core::Automation> rules;
        std::vector<core::PromptTemplate> prompts;
        if (core::IAutomationStore* store = parts_.storage->automations()) {
            store->automations(rules);
        }
        if (core::ITemplateStore* store = parts_.storage->templates()) {
            store->templates(prompts);
        }
        onTheGuiThread([self = shared_from_this(), rules = std::move(rules), prompts = std::move(prompts)]() mutable {
            self->parts_.automations->setPrompts(std::move(prompts));
            self->parts_.automations->setAutomations(std::move(rules));
        });
    }

    void installTaxonomy() {
        const auto self = shared_from_this();
        parts_.taxonomy->setFollow([self](ui::TaxonomyViewModel::Entries entries) {
            self->onTheStoreThread([self, entries = std::move(entries)]() mutable {
                if (core::ITaxonomyStore* store = self->dictionaries()) {
                    for (TaxonomyEntry& entry : entries) {
                        store->save(entry);
                    }
                }
                self->announce();
                if (self->parts_.reloadFacets) {
                    self->parts_.reloadFacets();
                }
            });
        });
        parts_.taxonomy->setActions(
            [self](TaxonomyEntry entry) {
                self->onTheStoreThread([self, entry = std::move(entry)]() mutable {
                    if (core::ITaxonomyStore* store = self->dictionaries()) {
                        store->save(entry);
                    }
                    self->announce();
                });
            },
            [self](const QString& id) {
                self->onTheStoreThread([self, id = id.toStdString()] {
                    bool retiredInstead = false;
                    if (core::ITaxonomyStore* store = self->dictionaries()) {
                        store->removeEntry(id, retiredInstead);
                    }
                    self->announce();
                });
            },
            [self] { self->onTheStoreThread([self] { self->reloadTaxonomy(); }); },
            [self] {
                self->onTheStoreThread([self] {
                    if (core::ITaxonomyStore* store = self->dictionaries()) {
                        store->restoreShippedTaxonomy();
                    }
                    self->announce();
                    if (self->parts_.reloadFacets) {
                        self->parts_.reloadFacets();
                    }
                });
            });
    }

    // The reload is posted behind the change under way rather than run inside the announcement.
    void listenForChanges() {
        if (parts_.host == nullptr) {
            return;
        }
        container::subscribe<plugins::taxonomy::events::DictionariesChanged>(
            parts_.host->bus, container::inlineExecutor(),
            [self = shared_from_this()](plugins::taxonomy::events::DictionariesChanged&) {
                self->onTheStoreThread([self] { self->reloadTaxonomy(); });
            });
    }

    void installAutomations() {
        const auto self = shared_from_this();
        parts_.automations->setActions(
            [self](core::Automation rule) {
                self->onTheStoreThread([self, rule = std::move(rule)]() mutable {
                    if (core::IAutomationStore* store = self->parts_.storage->automations()) {
                        store->save(rule);
                    }
                    self->reloadAutomations();
                });
            },
            [self](const QString& id) {
                self->onTheStoreThread([self, id = id.toStdString()] {
                    if (core::IAutomationStore* store = self->parts_.storage->automations()) {
                        store->removeAutomation(id);
                    }
                    self->reloadAutomations();
                });
            },
            [self] { self->onTheStoreThread([self] { self->reloadAutomations(); }); },
            [self](std::vector<core::Automation> rules) {
                self->onTheStoreThread([self, rules = std::move(rules)]() mutable {
                    if (core::IAutomationStore* store = self->parts_.storage->automations()) {
                        saveRulesTogether(*store, rules);
                    }
                    self->reloadAutomations();
                });
            });
    }

    // GUI thread: the rules choose among the accounts as the accounts list shows them.
    void feedAccounts() {
        ui::AccountsViewModel* accounts = parts_.accounts;
        if (accounts == nullptr) {
            return;
        }
        const auto feed = [accounts, rules = parts_.automations] {
            ui::AutomationsViewModel::Accounts pairs;
            for (const QVariant& row : accounts->accounts()) {
                const QVariantMap account = row.toMap();
                pairs.emplace_back(account.value(QStringLiteral("id")).toString(),
                                   account.value(QStringLiteral("label")).toString());
            }
            rules->setAccounts(std::move(pairs));
        };
        QObject::connect(accounts, &ui::AccountsViewModel::accountsChanged, parts_.automations, feed);
        feed();
    }

private:
    RulesParts parts_;
};

}  // namespace

StoreStatus saveRulesTogether(core::IAutomationStore& store, std::vector<core::Automation>& rules) {
    StoreStatus outcome = StoreStatus::ok;
    const auto work = [&] {
        // Each rule written so far as it was before, or only its id when it is new.
        std::vector<std::pair<std::optional<core::Automation>, std::string>> written;
        for (core::Automation& rule : rules) {
            core::Automation before;
            const bool stored = !rule.id.empty() && store.automation(rule.id, before) == StoreStatus::ok;
            outcome = store.save(rule);
            if (outcome != StoreStatus::ok) {
                for (auto back = written.rbegin(); back != written.rend(); ++back) {
                    if (back->first) {
                        store.save(*back->first);
                    } else {
                        store.removeAutomation(back->second);
                    }
                }
                return;
            }
            written.emplace_back(stored ? std::optional(std::move(before)) : std::nullopt, rule.id);
        }
    };
    if (auto* database = dynamic_cast<storage::SqliteStore*>(&store)) {
        database->inOneTransaction(work);
    } else {
        work();
    }
    return outcome;
}

std::function<void()> wireRules(RulesParts parts) {
    const auto rules = std::make_shared<Rules>(std::move(parts));
    rules->installTaxonomy();
    rules->listenForChanges();
    rules->installAutomations();
    rules->feedAccounts();
    return [rules] { rules->onTheStoreThread([rules] { rules->reloadAutomations(); }); };
}

}  // namespace tovalin::shell
