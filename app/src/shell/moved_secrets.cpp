#include "moved_secrets.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <set>

#include "account_wiring.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::shell {

struct MovedSecrets::State {
    State(Parts given, std::function<void(std::vector<std::string>)> tell)
        : parts(std::move(given)), waiting(std::move(tell)) {}

    enum class Standing {
        asking,   // its erase is under way, within the keyring's time
        late,     // its erase is still under way, past that time
        refused,  // the keyring would not erase: asked again now and then
    };

    // Kept from the moment it is asked for, so that an erase that comes back as its time runs out
    // finds it, whichever of the two is handled first.
    struct Move {
        std::uint64_t serial = 0;
        std::string name;
        std::function<void()> move;
        Standing standing = Standing::asking;
    };

    Parts parts;
    std::function<void(std::vector<std::string>)> waiting;
    std::mutex lock;
    std::vector<Move> moves;
    std::uint64_t serials = 0;
    bool retrying = false;
    bool clockSet = false;
};

namespace {

using State = MovedSecrets::State;
using Standing = State::Standing;

bool gone(secrets::SecretStatus status) {
    return status == secrets::SecretStatus::ok || status == secrets::SecretStatus::notFound;
}

// On the keyring's worker. A line that keeps this name has no password from now on.
secrets::SecretStatus erase(State& state, const std::string& name, bool offerPrompt) {
    secrets::ICredentialStore* store = state.parts.store;
    if (store == nullptr) {
        return secrets::SecretStatus::notFound;
    }
    if (!offerPrompt) {
        // Asked whether it is open first: a locked keyring's erase would put its prompt up.
        std::string dropped;
        const secrets::SecretStatus open = store->peek(name, dropped);
        std::fill(dropped.begin(), dropped.end(), '\0');
        if (!gone(open)) {
            return open;
        }
    }
    const secrets::SecretStatus erased = store->erase(name);
    if (gone(erased)) {
        state.parts.passwords.handUnder(name, std::nullopt);
    }
    return erased;
}

// With the lock held: the names that wait, once each. A move whose erase is still within its time
// does not wait yet.
std::vector<std::string> waitingNames(const State& state) {
    std::set<std::string> names;
    for (const State::Move& move : state.moves) {
        if (move.standing != Standing::asking) {
            names.insert(move.name);
        }
    }
    return {names.begin(), names.end()};
}

void tellWhatWaits(State& state, std::vector<std::string> names) {
    if (state.waiting) {
        state.waiting(std::move(names));
    }
}

void retry(const std::shared_ptr<State>& state);

// With the lock held: asked again after a while, once.
void armTheClock(const std::shared_ptr<State>& state) {
    if (state->clockSet) {
        return;
    }
    state->clockSet = true;
    (void)state->parts.timers.scheduleAfter(kKeyringRecheck.count(), [weak = std::weak_ptr<State>(state)] {
        if (const std::shared_ptr<State> alive = weak.lock()) {
            {
                const std::lock_guard guard(alive->lock);
                alive->clockSet = false;
            }
            retry(alive);
        }
    });
}

// The name's secret is erased: its moves asked for up to the serial leave the list and are made on the
// telephone's loop, in the order they were asked for, `then` after them.
void makeTheMovesOf(const std::shared_ptr<State>& state, const std::string& name, std::uint64_t upTo,
                    std::function<void()> then = nullptr) {
    std::vector<std::function<void()>> due;
    std::vector<std::string> names;
    bool waitedFor = false;
    {
        const std::lock_guard guard(state->lock);
        for (auto move = state->moves.begin(); move != state->moves.end();) {
            if (move->name == name && move->serial <= upTo) {
                waitedFor = waitedFor || move->standing != Standing::asking;
                due.push_back(std::move(move->move));
                move = state->moves.erase(move);
            } else {
                ++move;
            }
        }
        names = waitingNames(*state);
    }
    if (!due.empty() || then) {
        state->parts.post([due = std::move(due), then = std::move(then)] {
            for (const std::function<void()>& move : due) {
                move();
            }
            if (then) {
                then();
            }
        });
    }
    if (waitedFor) {
        tellWhatWaits(*state, std::move(names));
    }
}

// The move of that serial, if it is still kept, now stands so; a refused one is not taken back to late.
void standAs(const std::shared_ptr<State>& state, std::uint64_t serial, Standing standing) {
    std::vector<std::string> names;
    {
        const std::lock_guard guard(state->lock);
        auto found = std::find_if(state->moves.begin(), state->moves.end(),
                                  [serial](const State::Move& kept) { return kept.serial == serial; });
        if (found == state->moves.end() ||
            (standing == Standing::late && found->standing == Standing::refused)) {
            return;
        }
        found->standing = standing;
        if (standing == Standing::refused) {
            armTheClock(state);
        }
        names = waitingNames(*state);
    }
    tellWhatWaits(*state, std::move(names));
}

void retry(const std::shared_ptr<State>& state) {
    std::set<std::string> names;
    std::uint64_t upTo = 0;
    {
        const std::lock_guard guard(state->lock);
        for (const State::Move& move : state->moves) {
            if (move.standing == Standing::refused) {
                names.insert(move.name);
            }
        }
        if (state->retrying || names.empty()) {
            return;
        }
        state->retrying = true;
        upTo = state->serials;
    }
    state->parts.keyring.post([state, names, upTo] {
        for (const std::string& name : names) {
            if (gone(erase(*state, name, false))) {
                makeTheMovesOf(state, name, upTo);
            }
        }
        const std::lock_guard guard(state->lock);
        state->retrying = false;
        if (std::any_of(state->moves.begin(), state->moves.end(),
                        [](const State::Move& move) { return move.standing == Standing::refused; })) {
            armTheClock(state);
        }
    });
}

}  // namespace

MovedSecrets::MovedSecrets(Parts parts, std::function<void(std::vector<std::string>)> waiting)
    : state_(std::make_shared<State>(std::move(parts), std::move(waiting))) {}

MovedSecrets::MovedSecrets(KeyringWorker& keyring, plugins::tovalin::EngineHost& engine,
                           std::function<void(std::vector<std::string>)> waiting)
    : MovedSecrets(Parts{keyring, engine.credentials.get(), engine.passwords, engine.loop,
                         [&engine](std::function<void()> task) { engine.post(std::move(task)); }},
                   std::move(waiting)) {}

MovedSecrets::~MovedSecrets() = default;

void MovedSecrets::eraseThenMove(std::string name, std::function<void()> move,
                                 std::function<void(bool)> made) {
    const std::shared_ptr<State> state = state_;
    std::uint64_t serial = 0;
    {
        const std::lock_guard guard(state->lock);
        serial = ++state->serials;
        state->moves.push_back(State::Move{serial, name, std::move(move), Standing::asking});
    }
    state->parts.keyring.askPatiently(
        [state, name] { return erase(*state, name, true); },
        [state, name, serial, made](secrets::SecretStatus status, bool inTime) {
            if (!gone(status)) {
                core::Logger::instance().log(
                    core::LogLevel::warning, "secrets",
                    "the keyring would not erase the secret of an address that moved; "
                    "the move waits until it does",
                    {{"status", std::string(secrets::toString(status))}});
                if (inTime) {
                    made(false);
                }
                standAs(state, serial, Standing::refused);
                return;
            }
            // Earlier moves of the same name that waited go first, in the order they were asked for.
            makeTheMovesOf(state, name, serial,
                           inTime ? std::function<void()>([made] { made(true); }) : nullptr);
        },
        [state, serial, made] {
            made(false);
            standAs(state, serial, Standing::late);
        },
        state->parts.timers);
}

}  // namespace tovalin::shell
