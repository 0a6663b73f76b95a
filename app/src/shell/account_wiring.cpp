#include "account_wiring.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaObject>
#include <QNetworkInformation>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <future>
#include <typeinfo>

#include "settings_wiring.h"
#include "tovalin/container/host.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/plugins/recording/consent_policy.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "viewmodels/buttons_view_model.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/contacts_view_model.h"
#include "viewmodels/history_view_model.h"
#include "viewmodels/recordings_view_model.h"

namespace tovalin::shell {
namespace {

using Keyring = ui::AccountsViewModel::Keyring;

constexpr int kWakeUpTickMs = 20000;
constexpr std::int64_t kAwayMs = 59999;

void logAs(core::LogLevel level, std::string_view component, const std::string& message,
           std::span<const core::LogAttribute> attributes = {}) {
    core::Logger::instance().log(level, component, message, attributes);
}

// Hands the work to the accounts view model on its thread; dropped there when it has gone meanwhile,
// so a keyring's late answer reaches nothing that went.
void toTheAccounts(const QPointer<ui::AccountsViewModel>& accounts,
                   std::function<void(ui::AccountsViewModel&)> work) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [accounts, work = std::move(work)] {
            if (accounts) {
                work(*accounts);
            }
        },
        Qt::QueuedConnection);
}

// What the keyring answered for a line's password, on whichever thread it answered: the line
// connects, or is told why it cannot.
void passwordRead(const QPointer<ui::AccountsViewModel>& accounts, const std::string& id,
                  secrets::SecretStatus status) {
    if (status == secrets::SecretStatus::ok) {
        toTheAccounts(accounts, [id](ui::AccountsViewModel& shown) {
            shown.connectAccount(QString::fromStdString(id));
        });
        return;
    }
    const std::string word(secrets::toString(status));
    logAs(status == secrets::SecretStatus::notFound ? core::LogLevel::info : core::LogLevel::warning,
          "accounts", "no password for " + id + ": " + word);
    if (status != secrets::SecretStatus::notFound) {
        toTheAccounts(accounts,
                      [id, word](ui::AccountsViewModel& shown) { shown.couldNotReadThePassword(id, word); });
    }
}

}  // namespace

Keyring keyringFor(secrets::SecretStatus status, secrets::CredentialStoreKind kind) {
    const bool sealed = kind == secrets::CredentialStoreKind::sealedFile;
    switch (status) {
        case secrets::SecretStatus::ok:
        case secrets::SecretStatus::notFound:
            return sealed ? Keyring::Sealed : Keyring::Working;
        case secrets::SecretStatus::denied:
            return sealed ? Keyring::Unreadable : Keyring::Locked;
        case secrets::SecretStatus::serviceUnavailable:
        case secrets::SecretStatus::failed:
            break;
    }
    return Keyring::Unavailable;
}

KeyringWorker::KeyringWorker(std::chrono::milliseconds limit) : limit_(limit), thread_([this] { work(); }) {}

KeyringWorker::~KeyringWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void KeyringWorker::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !calls_.empty(); });
        if (calls_.empty()) {
            return;
        }
        std::function<void()> call = std::move(calls_.front());
        calls_.pop_front();
        lock.unlock();
        call();
        lock.lock();
    }
}

void KeyringWorker::post(std::function<void()> call) {
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    wake_.notify_one();
}

namespace {

void sayTheKeyringIsLate() {
    logAs(core::LogLevel::warning, "secrets",
          "the keyring did not answer in time; it may be waiting to be unlocked, so it counts as locked");
}

}  // namespace

secrets::SecretStatus KeyringWorker::run(std::function<secrets::SecretStatus()> call) {
    // Shared with the worker, so that an answer arriving after the wait has nowhere dangling to go.
    auto answer = std::make_shared<std::promise<secrets::SecretStatus>>();
    std::future<secrets::SecretStatus> answered = answer->get_future();
    post([answer, call = std::move(call)] { answer->set_value(call()); });
    if (answered.wait_for(limit_) == std::future_status::ready) {
        return answered.get();
    }
    sayTheKeyringIsLate();
    return secrets::SecretStatus::denied;
}

void KeyringWorker::ask(std::function<secrets::SecretStatus()> call,
                        std::function<void(secrets::SecretStatus)> answer, core::IScheduler& timers) {
    // Told by whichever comes first, the call or the limit.
    struct Asked {
        std::atomic<bool> told{false};
        std::function<void(secrets::SecretStatus)> answer;
        bool first() { return !told.exchange(true); }
    };
    auto asked = std::make_shared<Asked>();
    asked->answer = std::move(answer);
    // The timer is left to run out, so the worker never reaches for the timers after this call.
    (void)timers.scheduleAfter(limit_.count(), [asked] {
        if (asked->first()) {
            sayTheKeyringIsLate();
            asked->answer(secrets::SecretStatus::denied);
        }
    });
    post([asked, call = std::move(call)] {
        const secrets::SecretStatus status = call();
        if (asked->first()) {
            asked->answer(status);
        }
    });
}

AccountWiring::AccountWiring(AccountParts parts) : parts_(parts) {}

AccountWiring::~AccountWiring() {
    parts_.accounts->setSubmitter(nullptr);
    for (const QMetaObject::Connection& connection : connections_) {
        QObject::disconnect(connection);
    }
}

void AccountWiring::onTheGuiThread(std::function<void()> work) const {
    // Aimed at the view model, so that a report still queued when it goes is dropped with it.
    QMetaObject::invokeMethod(parts_.accounts, std::move(work), Qt::QueuedConnection);
}

void AccountWiring::handOutTheAccounts(const core::StoredConfiguration& configuration) {
    const std::string dialling = core::dialingAccount(configuration);
    const std::vector<core::AccountConfig>& all = configuration.accounts;
    parts_.accounts->applyAccounts(all, dialling);
    if (parts_.contacts != nullptr) {
        parts_.contacts->applyAccounts(all, dialling);
    }
    if (parts_.history != nullptr) {
        parts_.history->applyAccounts(all, dialling);
    }
    if (parts_.buttons != nullptr) {
        parts_.buttons->applyAccounts(all, dialling);
    }
    if (parts_.recordings != nullptr) {
        parts_.recordings->applyAccounts(all);
    }
    plugins::tovalin::EngineHost* engine = parts_.engine;
    container::Host* host = parts_.host;
    engine->post([engine, host, all] {
        engine->setKnownAccounts(all);
        auto* consent = host == nullptr ? nullptr
                                        : static_cast<plugins::recording::IConsentPolicy*>(host->services.lookUp(
                                              "recording.consent", typeid(plugins::recording::IConsentPolicy), {}));
        if (consent != nullptr) {
            consent->accountsChanged(all);
        }
    });
    if (calls_ != nullptr) {
        calls_->setLines(all);
    }
}

void AccountWiring::showTheKeyring() {
    plugins::tovalin::EngineHost* engine = parts_.engine;
    const secrets::CredentialStoreKind kind = engine->credentialKind;
    parts_.accounts->setKeyring(keyringFor(secrets::SecretStatus::ok, kind));
    if (engine->stored.accounts.empty()) {
        return;
    }
    // The keyring may sit on an unlock prompt: it is asked on its own thread, and nothing waits for it.
    parts_.keyring->ask(
        [engine] { return engine->storedPasswordStatus(); },
        [accounts = QPointer<ui::AccountsViewModel>(parts_.accounts), kind](secrets::SecretStatus status) {
            toTheAccounts(accounts, [status, kind](ui::AccountsViewModel& shown) {
                shown.setKeyring(keyringFor(status, kind));
            });
        },
        engine->loop);
}

void AccountWiring::connectTheEnabledAccounts() {
    plugins::tovalin::EngineHost* engine = parts_.engine;
    engine->post([this, engine] {
        // With the stack down there is nothing to register with; its next start connects them.
        if (!engine->backend->running()) {
            return;
        }
        const core::StoredConfiguration configuration = parts_.settings->configuration();
        for (const core::AccountConfig& account : core::enabledAccounts(configuration)) {
            const std::string name = core::credentialName(account);
            if (name.empty()) {
                continue;
            }
            if (core::validate(account) != core::ConfigProblem::none) {
                // Never registered, so its password is not asked for; the line says what is wrong.
                toTheAccounts(QPointer<ui::AccountsViewModel>(parts_.accounts),
                              [id = account.id](ui::AccountsViewModel& shown) {
                                  shown.connectAccount(QString::fromStdString(id));
                              });
                continue;
            }
            // The keyring may sit on an unlock prompt: the loop, carrying calls, does not wait for it.
            parts_.keyring->ask(
                [engine, name] {
                    std::string dropped;
                    const secrets::SecretStatus status = engine->credentials->fetch(name, dropped);
                    std::fill(dropped.begin(), dropped.end(), '\0');
                    return status;
                },
                [accounts = QPointer<ui::AccountsViewModel>(parts_.accounts),
                 id = account.id](secrets::SecretStatus status) { passwordRead(accounts, id, status); },
                engine->loop);
        }
    });
}

void AccountWiring::listen() {
    ui::AccountsViewModel* accounts = parts_.accounts;
    plugins::tovalin::EngineHost* engine = parts_.engine;
    accounts->setSubmitter([this, engine](core::AccountConfig account, QString typed) {
        std::string password = typed.toStdString();
        engine->post([this, account = std::move(account), password = std::move(password)]() mutable {
            submitted(std::move(account), password);
            // Overwritten before the task's copy is let go.
            std::fill(password.begin(), password.end(), '\0');
        });
    });
    QObject* context = parts_.application;
    connections_.push_back(QObject::connect(accounts, &ui::AccountsViewModel::accountSwitched, context,
                     [this, engine](const QString& id, bool enabled) {
                         engine->post([this, id = id.toStdString(), enabled] { switched(id, enabled); });
                     }));
    connections_.push_back(
        QObject::connect(accounts, &ui::AccountsViewModel::accountDropped, context, [this, engine](const QString& id) {
            engine->post([this, id = id.toStdString()] { dropped(id); });
        }));
    connections_.push_back(QObject::connect(accounts, &ui::AccountsViewModel::accountOrderChanged, context,
                     [this, engine](const QStringList& ids) {
                         std::vector<std::string> order;
                         for (const QString& id : ids) {
                             order.push_back(id.toStdString());
                         }
                         engine->post([this, order = std::move(order)] { reordered(order); });
                     }));
    connections_.push_back(
        QObject::connect(accounts, &ui::AccountsViewModel::dialAccountChosen, context, [this, engine](const QString& id) {
            engine->post([this, id = id.toStdString()] { dialFrom(id); });
        }));
}

void AccountWiring::submitted(core::AccountConfig account, const std::string& password) {
    SettingsControl& control = parts_.settings->control;
    if (!control.exists()) {
        return;
    }
    plugins::tovalin::EngineHost* engine = parts_.engine;
    core::StoredConfiguration wanted = control.now().wanted();
    const bool isNew = account.id.empty();
    if (isNew) {
        account.id = core::mintAccountId(wanted);
    }
    if (account.uuid.empty()) {
        account.uuid = core::makeUuid();
    }
    if (const core::AccountConfig* stored = core::find(wanted, account.id)) {
        const std::string from = core::credentialName(*stored);
        const std::string to = core::credentialName(account);
        if (!from.empty() && !to.empty() && from != to) {
            (void)parts_.keyring->run([engine, refiling = plugins::tovalin::Refiling{from, to}] {
                return engine->refilePassword(refiling);
            });
        }
    }
    secrets::SecretStatus status = secrets::SecretStatus::ok;
    if (!password.empty()) {
        status = parts_.keyring->run([engine, account, password = std::string(password)]() mutable {
            const secrets::SecretStatus kept = engine->rememberPassword(account, password);
            std::fill(password.begin(), password.end(), '\0');
            return kept;
        });
    }
    core::upsert(wanted, account);
    const std::vector<core::SettingChange> changes = control.request(std::move(wanted), engine->calls->calls());
    const bool accountChanged = std::any_of(changes.begin(), changes.end(), [&](const core::SettingChange& change) {
        return change.area == core::SettingArea::account && change.subject == account.id;
    });
    // Only the password is new: the account is applied again, so it registers with it at once.
    if (!accountChanged && !password.empty() && parts_.settings->sink) {
        parts_.settings->sink->applyAccount(account);
    }
    refresh();
    const secrets::CredentialStoreKind kind = engine->credentialKind;
    onTheGuiThread([this, id = account.id, isNew, status, kind] {
        if (isNew) {
            parts_.accounts->select(QString::fromStdString(id));
        }
        parts_.accounts->setKeyring(keyringFor(status, kind));
        if (parts_.settings->viewModel) {
            parts_.settings->viewModel->setFirstRun(false);
        }
    });
}

void AccountWiring::request(const std::function<void(core::StoredConfiguration&)>& change) {
    if (!parts_.settings->control.exists()) {
        return;
    }
    parts_.settings->requestWith(change);
    refresh();
}

void AccountWiring::switched(const std::string& id, bool enabled) {
    // The switch alone: the rest of the account stays as the controller last wanted it.
    request([&](core::StoredConfiguration& wanted) {
        if (core::AccountConfig* account = core::find(wanted, id)) {
            account->enabled = enabled;
        }
    });
}

void AccountWiring::dropped(const std::string& id) {
    request([&](core::StoredConfiguration& wanted) { (void)core::remove(wanted, id); });
}

void AccountWiring::reordered(const std::vector<std::string>& ids) {
    request([&](core::StoredConfiguration& wanted) {
        std::vector<core::AccountConfig> ordered;
        for (const std::string& id : ids) {
            if (const core::AccountConfig* account = core::find(wanted, id)) {
                if (std::none_of(ordered.begin(), ordered.end(),
                                 [&](const core::AccountConfig& taken) { return taken.id == id; })) {
                    ordered.push_back(*account);
                }
            }
        }
        for (const core::AccountConfig& account : wanted.accounts) {
            if (std::find(ids.begin(), ids.end(), account.id) == ids.end()) {
                ordered.push_back(account);
            }
        }
        wanted.accounts = std::move(ordered);
    });
}

void AccountWiring::dialFrom(const std::string& id) {
    request([&](core::StoredConfiguration& wanted) { wanted.settings.calls.dialAccount = id; });
}

void AccountWiring::refresh() {
    const core::SettingsController& controller = parts_.settings->control.now();
    onTheGuiThread([this, inForce = controller.inForce(), pending = controller.pending()] {
        handOutTheAccounts(inForce);
        parts_.accounts->applyPending(pending);
    });
}

void AccountWiring::followTheNetwork() {
    ui::AccountsViewModel* accounts = parts_.accounts;
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        connections_.push_back(QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged,
                         accounts, [accounts](QNetworkInformation::Reachability reachability) {
                             if (reachability == QNetworkInformation::Reachability::Online) {
                                 (void)accounts->theAddressesMoved();
                             }
                         }));
    } else {
        logAs(core::LogLevel::debug, "registration",
              "this system offers no way to hear about the network coming back; the lines will come back on the "
              "retry clock alone");
    }
    lastTickMs_ = QDateTime::currentMSecsSinceEpoch();
    wakeUp_ = std::make_unique<QTimer>();
    QObject::connect(wakeUp_.get(), &QTimer::timeout, [this] { wakeUpTick(QDateTime::currentMSecsSinceEpoch()); });
    wakeUp_->start(kWakeUpTickMs);
}

void AccountWiring::wakeUpTick(std::int64_t nowMs) {
    const std::int64_t gap = nowMs - lastTickMs_;
    lastTickMs_ = nowMs;
    if (gap <= kAwayMs) {
        return;
    }
    const std::string seconds = std::to_string(gap / 1000);
    const core::LogAttribute attributes[] = {{"seconds", seconds}};
    logAs(core::LogLevel::info, "registration",
          "this machine was away for longer than a tick of ours; telling the stack its addresses may have moved",
          attributes);
    (void)parts_.accounts->theAddressesMoved();
}

}  // namespace tovalin::shell
