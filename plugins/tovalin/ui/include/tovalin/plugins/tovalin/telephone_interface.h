#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::tovalin {

// What the telephone adds to the desktop interface: its settings sections, the dialler page, the
// call bar, the history tab with its act, and its catalogue, all owned by "tovalin". It only adds;
// the shell calls it again after the telephone was switched off and on.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::tovalin
