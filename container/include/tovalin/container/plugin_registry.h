#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/container/manifest.h"

namespace tovalin::container {

class IPlugin;

enum class LoadState : std::int32_t {
    waiting = 0,   // registered and not judged yet, or taken up at run time and not turned on
    ready = 1,     // may start, or running
    disabled = 2,  // turned off by the user
    blocked = 3,   // a requirement is missing, out of range, not running or failed
    cycle = 4,     // part of a cycle of requirements or suggestions
    failed = 5,    // no code, or initialize or ready refused
};

enum class AddProblem : std::int32_t {
    none = 0,
    badManifest = 1,
    duplicateId = 2,
    alreadyStarted = 3,
};

// What keeps a plug-in from running, for an interface to word in its own language with the arguments
// beside it. `none` leaves the English sentence to stand as it is: a plug-in's own words, or a case
// no interface words.
enum class ProblemCode : std::int32_t {
    none = 0,
    requirementFailed = 1,      // the requirement's id
    requirementMissing = 2,     // the requirement's id
    requirementNotRunning = 3,  // the requirement's id
    wouldNotStart = 4,          // no code, or initialise or ready refused without a word
    noSuchPlugin = 5,           // the id asked for
};

std::string_view toString(LoadState state);
std::string_view toString(AddProblem problem);

// One registered plug-in.
struct Entry {
    Manifest manifest;
    // Not owned; null while no code is attached.
    IPlugin* plugin = nullptr;
    LoadState state = LoadState::waiting;
    // Why it is not running, in English for the log and the command line; empty when there is
    // nothing to tell.
    std::string problem;
    ProblemCode problemCode = ProblemCode::none;
    std::vector<std::string> problemArguments;
    // One id for each time a requirement held it back since its texts were last cleared.
    std::vector<std::string> heldBackBy;

    // The sentence, its code and arguments together; called without any, it clears them.
    void setProblem(std::string text = {}, ProblemCode code = ProblemCode::none,
                    std::vector<std::string> arguments = {}) {
        problem = std::move(text);
        problemCode = code;
        problemArguments = std::move(arguments);
    }
};

// The code for a requirement that keeps a plug-in back: not installed (null), failed, or not running.
ProblemCode codeOfRequirement(const Entry* requirement);

// The known plug-ins and the order they start in. It never calls a plug-in and has no lock:
// its owner uses it from one thread.
class PluginRegistry {
public:
    // Only the id is tested.
    AddProblem add(Manifest manifest, IPlugin* plugin);
    // A pointer stays valid until the next add.
    Entry* find(std::string_view id);
    const Entry* find(std::string_view id) const;
    // Gives code to an entry that has none; the state is not touched.
    bool attach(std::string_view id, IPlugin* plugin);
    // Refused for a required plug-in.
    bool disable(std::string_view id);
    // Only a disabled entry is enabled; it waits again with its texts cleared.
    bool enable(std::string_view id);
    void markFailed(std::string_view id, std::string reason, ProblemCode code = ProblemCode::none);
    // Blocks, at every depth, the waiting and ready plug-ins that require the id.
    void blockDependentsOf(std::string_view id);

    // Every requirement is installed, ready and in its range; suggestions do not count.
    bool requirementsReady(std::string_view id) const;
    // Installed requirements, direct or not, each once, every id after those it requires.
    std::vector<std::string> requirementsOf(std::string_view id) const;
    // Everything that requires the id, directly or not, in any state; sorted.
    std::vector<std::string> dependentsOf(std::string_view id) const;
    // The ready plug-ins that suggest the id; sorted.
    std::vector<std::string> suggestersOf(std::string_view id) const;

    // Judges every entry that is not disabled and puts the ready ones in start order.
    void resolve();

    // In registration order; never removed or reordered.
    std::vector<Entry> entries;
    // The start order of the last resolve.
    std::vector<std::string> order;

private:
    void findCycles();
    bool blockOnePass();
    void fillStartOrder();
};

}  // namespace tovalin::container
