#pragma once

#include <functional>
#include <string_view>

namespace tovalin::core {

// Runs work that came from outside a loop (a task, a queued call): what it throws is logged as one
// sentence, "<where> failed and was dropped: <what it said>", under the component, and goes no
// further, so the loop that runs it goes on with its next task.
void runCaught(const std::function<void()>& work, std::string_view component, std::string_view where);

}  // namespace tovalin::core
