#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QMetaObject>
#include <QStringList>
#include <QTimer>

#include "tovalin/core/foundation/scheduler.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/secrets/credential_store.h"
#include "viewmodels/accounts_view_model.h"

class QObject;

namespace tovalin::container {
class Host;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}
namespace tovalin::ui {
class ButtonsViewModel;
class CallViewModel;
class ContactsViewModel;
class HistoryViewModel;
class RecordingsViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

struct SettingsWiring;

// The keyring state shown beside the accounts, from a store's answer and the kind of store.
ui::AccountsViewModel::Keyring keyringFor(secrets::SecretStatus status, secrets::CredentialStoreKind kind);

// How long the telephone's loop waits for the keyring.
inline constexpr std::chrono::milliseconds kKeyringLimit{3000};
// How often a keyring that keeps a waiting line's password is asked again whether it has been unlocked.
inline constexpr std::chrono::milliseconds kKeyringRecheck{3000};

// Runs keyring calls one after the other on a thread of its own and waits for each only so long: a
// keyring that sits on an unlock prompt (or a service that hangs) answers denied when the time is up,
// and the caller goes on. A call that overstays still runs to its end; later calls queue behind it.
class KeyringWorker {
public:
    explicit KeyringWorker(std::chrono::milliseconds limit);
    // Stops without giving up: every call queued runs to its end first (the calls use the credential
    // store, which outlives the worker).
    ~KeyringWorker();
    KeyringWorker(const KeyringWorker&) = delete;
    KeyringWorker& operator=(const KeyringWorker&) = delete;

    // Any thread. The call owns copies of what it uses. Denied at once once the worker has stopped.
    secrets::SecretStatus run(std::function<secrets::SecretStatus()> call);
    // Any thread; waits for nothing. The call runs on the worker and owns copies of what it uses; once
    // the worker has stopped it is let go without running.
    void post(std::function<void()> call);
    // Any thread; waits for nothing. The answer is told once: the call's status on the worker when it
    // returns within the limit, else denied on the timers' thread once the limit is up (a late status
    // is dropped). Both own copies of what they use.
    void ask(std::function<secrets::SecretStatus()> call, std::function<void(secrets::SecretStatus)> answer,
             core::IScheduler& timers);
    // As ask, but the call's status is always told, on the worker, however late it comes, with whether
    // it came within the limit; when the limit is up first, `late` is told before it, on the timers'
    // thread.
    void askPatiently(std::function<secrets::SecretStatus()> call,
                      std::function<void(secrets::SecretStatus, bool inTime)> answer,
                      std::function<void()> late, core::IScheduler& timers);
    // Any thread but the worker's, for a program that is ending: waits at most the limit for the calls
    // queued to be done, then has the store give up (see giveUp), so that what is still under way ends at
    // once, here or on another thread, and waits at most the limit again for the worker's thread to end.
    // A thread still inside a call then (libsecret's prompt may never come back from its cancellation)
    // is left to the program's exit. Calls posted later are let go without running; a second stop does
    // nothing.
    void stop(secrets::ICredentialStore& store);
    // Whether stop left the worker's thread inside a call: whatever that call holds (the store, the
    // objects its answer reaches) must then stay until the process ends.
    bool leftBehind() const { return leftBehind_; }
    std::chrono::milliseconds limit() const { return limit_; }
    // Whether the caller is the worker's own thread, where a call may run at once, in its turn.
    bool onItsThread() const { return std::this_thread::get_id() == id_; }

private:
    // The calls and their state, shared with the worker's thread: one left behind keeps them.
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable done;  // no call left to run, or the thread ended
        std::deque<std::function<void()>> calls;
        bool busy = false;
        bool stopping = false;
        bool ended = false;
    };

    static void work(Queue& queue);
    // Stops taking calls and waits for the thread, for at most `within` when given.
    void end(std::optional<std::chrono::milliseconds> within);

    std::chrono::milliseconds limit_;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    std::thread thread_;
    std::thread::id id_;
    std::atomic<bool> leftBehind_{false};
};

// What the account wiring reaches, each owned by the program for the whole run.
struct AccountParts {
    QObject* application = nullptr;
    plugins::tovalin::EngineHost* engine = nullptr;
    container::Host* host = nullptr;  // null: no consent policy is told
    SettingsWiring* settings = nullptr;
    ui::AccountsViewModel* accounts = nullptr;
    ui::ContactsViewModel* contacts = nullptr;  // the four may be missing
    ui::HistoryViewModel* history = nullptr;
    ui::ButtonsViewModel* buttons = nullptr;
    ui::RecordingsViewModel* recordings = nullptr;
    KeyringWorker* keyring = nullptr;
};

// The desktop program's accounts: what the accounts view model asks for becomes a wanted
// configuration for the settings controller and entries of the credential store, the keyring's part
// on its own thread and the rest on the telephone's loop; the stored result is handed to every view
// model that shows accounts, to the engine and to the consent policy; the enabled accounts are
// connected once the keyring has answered for their passwords (or its time is up: they then wait for
// it and register once it gives them up), and again when the network comes back or the machine wakes.
class AccountWiring {
public:
    explicit AccountWiring(AccountParts parts);
    ~AccountWiring();
    AccountWiring(const AccountWiring&) = delete;
    AccountWiring& operator=(const AccountWiring&) = delete;

    // GUI thread: every consumer gets the accounts and the dialling account of the configuration.
    void handOutTheAccounts(const core::StoredConfiguration& configuration);
    // GUI thread, once at start: the store's kind at once, then what it answers.
    void showTheKeyring();
    // The enabled accounts whose passwords can be read register, once the stack runs; at start and
    // after every restart.
    void connectTheEnabledAccounts();
    // GUI thread: from now on the accounts view model's requests are carried out.
    void listen();
    // GUI thread: the network coming back and the machine waking make the lines register again.
    void followTheNetwork();
    // The call view model joins the hand-out once it is wired.
    void setCalls(ui::CallViewModel* calls) { calls_ = calls; }

    // The telephone's loop: the work behind each request (public for the tests of their order).
    void submitted(core::AccountConfig account, const std::string& password);
    // Asked for once the keyring has answered for the password: the account stored and applied; `id`
    // is given the id of a new one.
    void keepSubmitted(core::AccountConfig account, bool typed, secrets::SecretStatus status,
                       std::string& id);
    void switched(const std::string& id, bool enabled);
    void dropped(const std::string& id);
    void reordered(const std::vector<std::string>& ids);
    void dialFrom(const std::string& id);

    // The wake-up check's step: the wall-clock gap since its last tick, in milliseconds.
    void wakeUpTick(std::int64_t nowMs);

    // The telephone's loop: the stored result back to the GUI thread, with the waiting changes.
    void refresh();

    // Any thread: the account's password read on the keyring's worker, then the line connected.
    void readThePassword(const core::AccountConfig& account);
    // GUI thread: a line that waits for the keyring, asked for at once and then every few seconds, without
    // the prompt, until it no longer waits.
    void waitForTheKeyring(const std::string& id);
    void recheckTheKeyring();

private:
    // The telephone's loop: runs the work there once the keyring has answered for the account's
    // password, at once when it has already.
    void afterThePassword(const core::AccountConfig& account, std::function<void()> then);
    // The telephone's loop: one change of the wanted configuration, then the refresh.
    void request(const std::function<void(core::StoredConfiguration&)>& change);
    void onTheGuiThread(std::function<void()> work) const;

    AccountParts parts_;
    ui::CallViewModel* calls_ = nullptr;
    std::unique_ptr<QTimer> wakeUp_;
    // GUI thread: the lines waiting for the keyring and the clock that asks for them again.
    std::set<std::string> waiting_;
    std::unique_ptr<QTimer> recheck_;
    std::shared_ptr<std::atomic<bool>> rechecking_ = std::make_shared<std::atomic<bool>>(false);
    std::vector<QMetaObject::Connection> connections_;
    std::int64_t lastTickMs_ = 0;
};

}  // namespace tovalin::shell
