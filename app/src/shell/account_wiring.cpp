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
#include <optional>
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

// The line registers, as it stands in force then, if it is still there and switched on.
void connectLine(plugins::tovalin::EngineHost* engine, const SettingsWiring* settings,
                 const std::string& id) {
    engine->post([engine, settings, id] {
        const core::StoredConfiguration inForce = settings->configuration();
        const core::AccountConfig* account = core::find(inForce, id);
        if (account != nullptr && account->enabled &&
            engine->engine->addAccount(*account) == core::ConfigProblem::none) {
            engine->engine->startRegistration(id);
        }
    });
}

// What a keeper's answer for a line's password means for the line.
enum class PasswordReading {
    registers,            // with the password given, or with none where the keyring holds none
    registersWithoutOne,  // the sealed file holds none: a line with no password registers, and one whose
                          // password a keyring of another session keeps is told it could not be read
    waits,                // the keyring has not given it yet: locked, refusing, or not answering
    unreadable,           // the sealed file cannot open it, and no keyring runs to give it later
};

PasswordReading readingOf(secrets::SecretStatus status, secrets::CredentialStoreKind kind) {
    if (status == secrets::SecretStatus::ok) {
        return PasswordReading::registers;
    }
    if (kind == secrets::CredentialStoreKind::keyring) {
        return status == secrets::SecretStatus::notFound ? PasswordReading::registers
                                                         : PasswordReading::waits;
    }
    return status == secrets::SecretStatus::notFound ? PasswordReading::registersWithoutOne
                                                     : PasswordReading::unreadable;
}

void sayThePasswordIsUnreadable(const QPointer<ui::AccountsViewModel>& accounts, const std::string& id,
                                secrets::SecretStatus status) {
    const std::string word(secrets::toString(status));
    logAs(core::LogLevel::warning, "accounts",
          "no keyring runs on this session and the sealed file gives no password for " + id + ": " + word);
    toTheAccounts(accounts,
                  [id, word](ui::AccountsViewModel& shown) { shown.couldNotReadThePassword(id, word); });
}

// What the keeper answered for a line's password, on whichever thread it answered. The line connects
// with the password the keeper gave, with none when it holds none, or to say that it waits for the
// keyring (the backend sends nothing without a password handed to it). A sealed file that cannot be read
// is not waited for: the line is told it cannot read its password.
void passwordRead(plugins::tovalin::EngineHost* engine, const SettingsWiring* settings,
                  const QPointer<ui::AccountsViewModel>& accounts, const std::string& id,
                  secrets::SecretStatus status) {
    const PasswordReading reading = readingOf(status, engine->credentialKind);
    // Told before the line registers, so that the registrar's answer finds it.
    toTheAccounts(accounts, [id, without = reading == PasswordReading::registersWithoutOne](
                                ui::AccountsViewModel& shown) { shown.setWithoutItsPassword(id, without); });
    switch (reading) {
        case PasswordReading::waits:
            logAs(core::LogLevel::warning, "accounts",
                  "the keyring did not give up the password of " + id + ": " +
                      std::string(secrets::toString(status)));
            break;
        case PasswordReading::unreadable:
            sayThePasswordIsUnreadable(accounts, id, status);
            return;
        case PasswordReading::registers:
        case PasswordReading::registersWithoutOne:
            break;
    }
    connectLine(engine, settings, id);
}

void sayTheKeyringIsLate() {
    logAs(core::LogLevel::warning, "secrets",
          "the keyring did not answer in time; it may be waiting to be unlocked, so it counts as locked");
}

void sayTheKeyringIsLateAtTheEnd() {
    logAs(core::LogLevel::warning, "secrets",
          "the keyring is still busy as the program ends; what it was asked is given up");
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

KeyringWorker::KeyringWorker(std::chrono::milliseconds limit)
    : limit_(limit), thread_([queue = queue_] { work(*queue); }), id_(thread_.get_id()) {}

KeyringWorker::~KeyringWorker() {
    end(std::nullopt);
}

void KeyringWorker::end(std::optional<std::chrono::milliseconds> within) {
    bool ended = true;
    {
        std::unique_lock lock(queue_->mutex);
        queue_->stopping = true;
        queue_->wake.notify_all();
        if (within) {
            ended = queue_->done.wait_for(lock, *within, [this] { return queue_->ended; });
        }
    }
    if (!thread_.joinable()) {
        return;
    }
    if (ended) {
        thread_.join();
        return;
    }
    // The thread keeps the queue; the program that asked for the stop keeps the rest until it exits.
    thread_.detach();
    leftBehind_ = true;
    logAs(core::LogLevel::warning, "secrets",
          "a call into the keyring has not come back since it was given up; its thread is left to the "
          "program's exit");
}

void KeyringWorker::stop(secrets::ICredentialStore& store) {
    bool drained = false;
    {
        std::unique_lock lock(queue_->mutex);
        if (queue_->stopping) {
            return;
        }
        drained =
            queue_->done.wait_for(lock, limit_, [this] { return queue_->calls.empty() && !queue_->busy; });
    }
    if (!drained) {
        sayTheKeyringIsLateAtTheEnd();
    }
    // Also for those who ask the store themselves (the jobs for their keys): nobody waits for it now.
    store.giveUp();
    end(limit_);
}

void KeyringWorker::work(Queue& queue) {
    std::unique_lock lock(queue.mutex);
    for (;;) {
        queue.wake.wait(lock, [&queue] { return queue.stopping || !queue.calls.empty(); });
        if (queue.calls.empty()) {
            break;
        }
        std::function<void()> call = std::move(queue.calls.front());
        queue.calls.pop_front();
        queue.busy = true;
        lock.unlock();
        call();
        // Let go before the lock is taken again: what it held may post here once more.
        call = nullptr;
        lock.lock();
        queue.busy = false;
        if (queue.calls.empty()) {
            queue.done.notify_all();
        }
    }
    queue.ended = true;
    queue.done.notify_all();
}

void KeyringWorker::post(std::function<void()> call) {
    {
        const std::lock_guard lock(queue_->mutex);
        if (queue_->stopping) {
            return;
        }
        queue_->calls.push_back(std::move(call));
    }
    queue_->wake.notify_one();
}

secrets::SecretStatus KeyringWorker::run(std::function<secrets::SecretStatus()> call) {
    {
        const std::lock_guard lock(queue_->mutex);
        if (queue_->stopping) {
            return secrets::SecretStatus::denied;
        }
    }
    // Shared with the worker, so that an answer arriving after the wait has nowhere dangling to go.
    auto answer = std::make_shared<std::promise<secrets::SecretStatus>>();
    std::future<secrets::SecretStatus> answered = answer->get_future();
    post([answer, call = std::move(call)] { answer->set_value(call()); });
    if (answered.wait_for(limit_) == std::future_status::ready) {
        try {
            return answered.get();
        } catch (const std::future_error&) {
            // Let go unrun: the worker stopped meanwhile.
            return secrets::SecretStatus::denied;
        }
    }
    sayTheKeyringIsLate();
    return secrets::SecretStatus::denied;
}

namespace {

// Told by whichever comes first, the call or the limit.
struct Asked {
    std::atomic<bool> told{false};
    std::function<void(secrets::SecretStatus)> answer;
    bool first() { return !told.exchange(true); }
};

}  // namespace

void KeyringWorker::ask(std::function<secrets::SecretStatus()> call,
                        std::function<void(secrets::SecretStatus)> answer, core::IScheduler& timers) {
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

void KeyringWorker::askPatiently(std::function<secrets::SecretStatus()> call,
                                 std::function<void(secrets::SecretStatus, bool)> answer,
                                 std::function<void()> late, core::IScheduler& timers) {
    auto asked = std::make_shared<Asked>();
    (void)timers.scheduleAfter(limit_.count(), [asked, late = std::move(late)] {
        if (asked->first()) {
            sayTheKeyringIsLate();
            late();
        }
    });
    post([asked, call = std::move(call), answer = std::move(answer)] {
        const secrets::SecretStatus status = call();
        answer(status, asked->first());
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
            if (core::credentialName(account).empty()) {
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
            readThePassword(account);
        }
    });
}

void AccountWiring::readThePassword(const core::AccountConfig& account) {
    plugins::tovalin::EngineHost* engine = parts_.engine;
    const SettingsWiring* settings = parts_.settings;
    const QPointer<ui::AccountsViewModel> accounts(parts_.accounts);
    // The keyring may sit on an unlock prompt: the loop, carrying calls, does not wait for it. Once its
    // time is up the line says it waits; it registers when the keyring answers, however late.
    parts_.keyring->askPatiently(
        [engine, account] { return engine->readPassword(account, true); },
        [engine, settings, accounts, id = account.id](secrets::SecretStatus status, bool) {
            passwordRead(engine, settings, accounts, id, status);
        },
        [engine, settings, id = account.id] { connectLine(engine, settings, id); }, engine->loop);
}

void AccountWiring::waitForTheKeyring(const std::string& id) {
    const bool fresh = waiting_.insert(id).second;
    if (!recheck_) {
        recheck_ = std::make_unique<QTimer>();
        QObject::connect(recheck_.get(), &QTimer::timeout, [this] { recheckTheKeyring(); });
    }
    if (!recheck_->isActive()) {
        recheck_->start(static_cast<int>(kKeyringRecheck.count()));
    }
    // A line switched on from elsewhere than the window was never read: an open keyring gives it at once.
    if (fresh) {
        recheckTheKeyring();
    }
}

void AccountWiring::recheckTheKeyring() {
    const core::StoredConfiguration inForce = parts_.settings->configuration();
    std::vector<core::AccountConfig> lines;
    for (auto id = waiting_.begin(); id != waiting_.end();) {
        const core::AccountConfig* account = core::find(inForce, *id);
        if (account == nullptr || !account->enabled ||
            parts_.accounts->registrationOf(*id).problem != ui::AccountsViewModel::Problem::KeyringLocked) {
            id = waiting_.erase(id);
            continue;
        }
        lines.push_back(*account);
        ++id;
    }
    if (lines.empty()) {
        recheck_->stop();
        return;
    }
    // One asking at a time: a keyring that hangs is not asked again and again behind itself.
    if (rechecking_->exchange(true)) {
        return;
    }
    plugins::tovalin::EngineHost* engine = parts_.engine;
    parts_.keyring->post([engine, settings = parts_.settings, lines = std::move(lines),
                          accounts = QPointer<ui::AccountsViewModel>(parts_.accounts),
                          rechecking = rechecking_] {
        for (const core::AccountConfig& line : lines) {
            // Without the prompt: one that was refused is not put up again every few seconds.
            const secrets::SecretStatus status = engine->readPassword(line, false);
            switch (readingOf(status, engine->credentialKind)) {
                // Only a keyring's lines wait, and a keyring never answers without one: told alike.
                case PasswordReading::registers:
                case PasswordReading::registersWithoutOne:
                    toTheAccounts(accounts,
                                  [status, kind = engine->credentialKind](ui::AccountsViewModel& shown) {
                                      shown.setKeyring(keyringFor(status, kind));
                                  });
                    connectLine(engine, settings, line.id);
                    break;
                case PasswordReading::unreadable:
                    sayThePasswordIsUnreadable(accounts, line.id, status);
                    break;
                case PasswordReading::waits:
                    break;
            }
        }
        rechecking->store(false);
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
    connections_.push_back(
        QObject::connect(accounts, &ui::AccountsViewModel::lineWaitsForTheKeyring, context,
                         [this](const QString& id) { waitForTheKeyring(id.toStdString()); }));
}

void AccountWiring::submitted(core::AccountConfig account, const std::string& password) {
    SettingsControl& control = parts_.settings->control;
    if (!control.exists()) {
        return;
    }
    plugins::tovalin::EngineHost* engine = parts_.engine;
    std::optional<plugins::tovalin::Refiling> refiling;
    if (const core::AccountConfig* stored =
            account.id.empty() ? nullptr : core::find(control.now().wanted(), account.id)) {
        const std::string from = core::credentialName(*stored);
        const std::string to = core::credentialName(account);
        if (!from.empty() && !to.empty() && from != to) {
            refiling = plugins::tovalin::Refiling{from, to};
        }
    }
    const bool typed = !password.empty();
    // A new line gets its id once it is asked for, on this loop; the late word of the keyring finds it here.
    auto id = std::make_shared<std::string>(account.id);
    const QPointer<ui::AccountsViewModel> accounts(parts_.accounts);
    // The keyring is asked on its own thread, and the account is asked for once it has answered (or its
    // time is up), so that the line registers with what the keyring then holds.
    parts_.keyring->askPatiently(
        [engine, account, refiling, password = std::string(password)]() mutable {
            if (refiling) {
                (void)engine->refilePassword(*refiling);
            }
            secrets::SecretStatus kept = secrets::SecretStatus::ok;
            if (!password.empty()) {
                kept = engine->rememberPassword(account, password);
                std::fill(password.begin(), password.end(), '\0');
            } else if (!engine->passwords.handed(account)) {
                kept = engine->readPassword(account, true);
            }
            return kept;
        },
        [this, engine, account, typed, id, accounts](secrets::SecretStatus status, bool inTime) {
            if (inTime) {
                engine->post(
                    [this, account, typed, status, id] { keepSubmitted(account, typed, status, *id); });
                return;
            }
            // Asked for without the keyring's word when its time ran out: the word is shown now, and the line
            // registers with what the keyring holds by now.
            engine->post([engine, settings = parts_.settings, status, id, accounts] {
                toTheAccounts(accounts,
                              [status, kind = engine->credentialKind](ui::AccountsViewModel& shown) {
                                  shown.setKeyring(keyringFor(status, kind));
                              });
                connectLine(engine, settings, *id);
            });
        },
        [this, account, typed, id] { keepSubmitted(account, typed, secrets::SecretStatus::denied, *id); },
        engine->loop);
}

void AccountWiring::keepSubmitted(core::AccountConfig account, bool typed, secrets::SecretStatus status,
                                  std::string& id) {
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
    id = account.id;
    core::upsert(wanted, account);
    const std::vector<core::SettingChange> changes = control.request(std::move(wanted), engine->calls->calls());
    const bool accountChanged = std::any_of(changes.begin(), changes.end(), [&](const core::SettingChange& change) {
        return change.area == core::SettingArea::account && change.subject == account.id;
    });
    // Only the password is new: the account is applied again, so it registers with it at once.
    if (!accountChanged && typed && parts_.settings->sink) {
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

void AccountWiring::afterThePassword(const core::AccountConfig& account, std::function<void()> then) {
    plugins::tovalin::EngineHost* engine = parts_.engine;
    if (engine->passwords.handed(account)) {
        then();
        return;
    }
    parts_.keyring->askPatiently([engine, account] { return engine->readPassword(account, true); },
                                 [engine, then](secrets::SecretStatus, bool inTime) {
                                     if (inTime) {
                                         engine->post(then);
                                     }
                                 },
                                 then, engine->loop);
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
    const auto flip = [this, id, enabled] {
        request([&](core::StoredConfiguration& wanted) {
            if (core::AccountConfig* account = core::find(wanted, id)) {
                account->enabled = enabled;
            }
        });
    };
    const core::AccountConfig* account =
        parts_.settings->control.exists() ? core::find(parts_.settings->control.now().wanted(), id) : nullptr;
    // A line switched on registers with its password: read first, unless the keyring gave it already.
    if (enabled && account != nullptr && !core::credentialName(*account).empty()) {
        afterThePassword(*account, flip);
        return;
    }
    flip();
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
