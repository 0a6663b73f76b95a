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
    State(KeyringWorker& worker, plugins::tovalin::EngineHost& host,
          std::function<void(std::vector<std::string>)> tell)
        : keyring(worker), engine(host), waiting(std::move(tell)) {}

    struct Move {
        std::uint64_t serial = 0;
        std::string name;
        std::function<void()> move;
        bool refused = false;  // else still being asked, past its time
    };

    KeyringWorker& keyring;
    plugins::tovalin::EngineHost& engine;
    std::function<void(std::vector<std::string>)> waiting;
    std::mutex lock;
    std::vector<Move> moves;
    std::uint64_t serials = 0;
    bool retrying = false;
    bool clockSet = false;
};

namespace {

using State = MovedSecrets::State;

bool gone(secrets::SecretStatus status) {
    return status == secrets::SecretStatus::ok || status == secrets::SecretStatus::notFound;
}

// On the keyring's worker. A line that keeps this name has no password from now on.
secrets::SecretStatus erase(plugins::tovalin::EngineHost& engine, const std::string& name, bool offerPrompt) {
    if (engine.credentials == nullptr) {
        return secrets::SecretStatus::notFound;
    }
    if (!offerPrompt) {
        // Asked whether it is open first: a locked keyring's erase would put its prompt up.
        std::string dropped;
        const secrets::SecretStatus open = engine.credentials->peek(name, dropped);
        std::fill(dropped.begin(), dropped.end(), '\0');
        if (!gone(open)) {
            return open;
        }
    }
    const secrets::SecretStatus erased = engine.credentials->erase(name);
    if (gone(erased)) {
        engine.passwords.handUnder(name, std::nullopt);
    }
    return erased;
}

// With the lock held: the names that wait, once each.
std::vector<std::string> waitingNames(const State& state) {
    std::set<std::string> names;
    for (const State::Move& move : state.moves) {
        names.insert(move.name);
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
    (void)state->engine.loop.scheduleAfter(kKeyringRecheck.count(), [weak = std::weak_ptr<State>(state)] {
        if (const std::shared_ptr<State> alive = weak.lock()) {
            {
                const std::lock_guard guard(alive->lock);
                alive->clockSet = false;
            }
            retry(alive);
        }
    });
}

// The moves of the names now erased leave the list and are made on the telephone's loop, in order.
void makeTheMovesOf(const std::shared_ptr<State>& state, const std::set<std::string>& erased) {
    std::vector<std::function<void()>> due;
    std::vector<std::string> names;
    {
        const std::lock_guard guard(state->lock);
        for (auto move = state->moves.begin(); move != state->moves.end();) {
            if (erased.contains(move->name)) {
                due.push_back(std::move(move->move));
                move = state->moves.erase(move);
            } else {
                ++move;
            }
        }
        names = waitingNames(*state);
    }
    if (due.empty()) {
        return;
    }
    state->engine.post([due = std::move(due)] {
        for (const std::function<void()>& move : due) {
            move();
        }
    });
    tellWhatWaits(*state, std::move(names));
}

void retry(const std::shared_ptr<State>& state) {
    std::set<std::string> names;
    {
        const std::lock_guard guard(state->lock);
        for (const State::Move& move : state->moves) {
            if (move.refused) {
                names.insert(move.name);
            }
        }
        if (state->retrying || names.empty()) {
            return;
        }
        state->retrying = true;
    }
    state->keyring.post([state, names] {
        std::set<std::string> erased;
        for (const std::string& name : names) {
            if (gone(erase(state->engine, name, false))) {
                erased.insert(name);
            }
        }
        makeTheMovesOf(state, erased);
        const std::lock_guard guard(state->lock);
        state->retrying = false;
        if (std::any_of(state->moves.begin(), state->moves.end(),
                        [](const State::Move& move) { return move.refused; })) {
            armTheClock(state);
        }
    });
}

}  // namespace

MovedSecrets::MovedSecrets(KeyringWorker& keyring, plugins::tovalin::EngineHost& engine,
                           std::function<void(std::vector<std::string>)> waiting)
    : state_(std::make_shared<State>(keyring, engine, std::move(waiting))) {}

MovedSecrets::~MovedSecrets() = default;

void MovedSecrets::eraseThenMove(std::string name, std::function<void()> move,
                                 std::function<void(bool)> made) {
    const std::shared_ptr<State> state = state_;
    std::uint64_t serial = 0;
    {
        const std::lock_guard guard(state->lock);
        serial = ++state->serials;
    }
    // Kept once it waits: the move is made later by whoever sees the erase done.
    const auto keep = [state, serial, name, move](bool refused) {
        std::vector<std::string> names;
        {
            const std::lock_guard guard(state->lock);
            auto found = std::find_if(state->moves.begin(), state->moves.end(),
                                      [serial](const State::Move& kept) { return kept.serial == serial; });
            if (found == state->moves.end()) {
                state->moves.push_back(State::Move{serial, name, move, refused});
            } else {
                found->refused = refused;
            }
            if (refused) {
                armTheClock(state);
            }
            names = waitingNames(*state);
        }
        tellWhatWaits(*state, std::move(names));
    };
    state->keyring.askPatiently(
        [state, name] { return erase(state->engine, name, true); },
        [state, name, move, made, keep](secrets::SecretStatus status, bool inTime) {
            if (!gone(status)) {
                core::Logger::instance().log(
                    core::LogLevel::warning, "secrets",
                    "the keyring would not erase the secret of an address that moved; "
                    "the move waits until it does",
                    {{"status", std::string(secrets::toString(status))}});
                if (inTime) {
                    made(false);
                }
                keep(true);
                return;
            }
            if (inTime) {
                // Earlier moves of the same name that waited go first, in the order they were asked for.
                makeTheMovesOf(state, {name});
                state->engine.post([move, made] {
                    move();
                    made(true);
                });
                return;
            }
            // Kept when its time ran out: it goes with any other move of the same name.
            makeTheMovesOf(state, {name});
        },
        [made, keep] {
            made(false);
            keep(false);
        },
        state->engine.loop);
}

}  // namespace tovalin::shell
