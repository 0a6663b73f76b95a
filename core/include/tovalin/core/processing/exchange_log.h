#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What was sent to a language model and what came back while an artifact was made, held in memory
// only: an hour after its last step, or sooner when the log outgrows 16 MiB, an entry is gone.
// One log for the process; every function may be called from any thread.
namespace tovalin::core::exchange {

// One request of an artifact, as part `part` of `of`; an empty artifact id keeps nothing.
void keep(std::string_view artifactId, std::int32_t part, std::int32_t of, std::string_view request,
          std::string_view response);
bool kept(std::string_view artifactId);
// {"artifact", "steps", "at"} indented by two blanks; empty when nothing is kept.
std::string readBack(std::string_view artifactId);
void sweep();
void forgetAll();
// An empty function goes back to the steady clock.
void setClock(std::function<std::chrono::steady_clock::time_point()> clock);

}  // namespace tovalin::core::exchange
