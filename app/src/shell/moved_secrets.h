#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovalin::core {
class IScheduler;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
class HandedPasswords;
}  // namespace tovalin::plugins::tovalin
namespace tovalin::secrets {
class ICredentialStore;
}

namespace tovalin::shell {

class KeyringWorker;

// What an address leaves behind when it moves: a line's password when its server moves, the webhook
// header's secret when its origin does. The move is made only once the keyring has erased the old
// secret, so that no secret reaches an address it was not given for. An erase the keyring refuses
// (locked) or has not done within its time stays pending: it is asked again now and then, without the
// unlock prompt, and the move is made once it is done. Meanwhile the names whose moves wait are told.
class MovedSecrets {
public:
    // What the moves go through, each outliving them: the keyring's worker, the store it erases from
    // (null: nothing is kept anywhere) and the passwords handed to the lines, the timers of the keyring's
    // limit and of the asking again, and the telephone's loop, where the moves are made.
    struct Parts {
        KeyringWorker& keyring;
        secrets::ICredentialStore* store = nullptr;
        plugins::tovalin::HandedPasswords& passwords;
        core::IScheduler& timers;
        std::function<void(std::function<void()>)> post;
    };

    // `waiting` is told, on any thread, the names whose moves wait, whenever they change.
    MovedSecrets(Parts parts, std::function<void(std::vector<std::string>)> waiting);
    // The telephone's own: its credential store, handed passwords and loop.
    MovedSecrets(KeyringWorker& keyring, plugins::tovalin::EngineHost& engine,
                 std::function<void(std::vector<std::string>)> waiting);
    ~MovedSecrets();
    MovedSecrets(const MovedSecrets&) = delete;
    MovedSecrets& operator=(const MovedSecrets&) = delete;

    // Any thread: erases what the keyring keeps under the name, then makes the move on the telephone's
    // loop. `made` is told once, on any thread: true when the move was made within the keyring's time,
    // false when it waits.
    void eraseThenMove(std::string name, std::function<void()> move, std::function<void(bool)> made);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace tovalin::shell
