#pragma once

namespace tovalin::shell {

struct DesktopProgram;

// The telephone's own phases of the start, over the container and the hosted plug-ins.

// Ended calls written to the call log and sent as webhooks.
void recordTheCalls(DesktopProgram& program);
// The view model of the lines, the engine's listener from now on.
void makeTheAccountsViewModel(DesktopProgram& program);
// The history and the address book filled from the store, and told of the calls written.
void feedTheLists(DesktopProgram& program);
// The accounts: handed out, the keyring's state, the enabled lines connected, the telephone's switch,
// the requests of the accounts view model, the network and the machine waking.
void wireTheAccounts(DesktopProgram& program);

}  // namespace tovalin::shell
