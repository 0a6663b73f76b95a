#include "tovalin/container/plugin_registry.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace tovalin::container {
namespace {

enum class Colour { unvisited, visiting, visited };

// Requirements first, then suggestions, each in manifest order.
std::vector<const Dependency*> everythingNamed(const Manifest& manifest) {
    std::vector<const Dependency*> named;
    for (const Dependency& dependency : manifest.requires_) {
        named.push_back(&dependency);
    }
    for (const Dependency& dependency : manifest.suggests) {
        named.push_back(&dependency);
    }
    return named;
}

bool contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool requiresId(const Manifest& manifest, std::string_view id) {
    return std::any_of(manifest.requires_.begin(), manifest.requires_.end(),
                       [&](const Dependency& dependency) { return dependency.id == id; });
}

}  // namespace

std::string_view toString(LoadState state) {
    switch (state) {
        case LoadState::waiting:
            return "waiting";
        case LoadState::ready:
            return "ready";
        case LoadState::disabled:
            return "disabled";
        case LoadState::blocked:
            return "blocked";
        case LoadState::cycle:
            return "cycle";
        case LoadState::failed:
            return "failed";
    }
    return "unknown";
}

std::string_view toString(AddProblem problem) {
    switch (problem) {
        case AddProblem::none:
            return "none";
        case AddProblem::badManifest:
            return "bad manifest";
        case AddProblem::duplicateId:
            return "duplicate id";
        case AddProblem::alreadyStarted:
            return "the container has already started";
    }
    return "unknown";
}

AddProblem PluginRegistry::add(Manifest manifest, IPlugin* plugin) {
    if (!isValidPluginId(manifest.id)) {
        return AddProblem::badManifest;
    }
    if (find(manifest.id) != nullptr) {
        return AddProblem::duplicateId;
    }
    Entry entry;
    entry.manifest = std::move(manifest);
    entry.plugin = plugin;
    entries.push_back(std::move(entry));
    return AddProblem::none;
}

Entry* PluginRegistry::find(std::string_view id) {
    for (Entry& entry : entries) {
        if (entry.manifest.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

const Entry* PluginRegistry::find(std::string_view id) const {
    return const_cast<PluginRegistry*>(this)->find(id);
}

bool PluginRegistry::attach(std::string_view id, IPlugin* plugin) {
    Entry* entry = find(id);
    if (plugin == nullptr || entry == nullptr || entry->plugin != nullptr) {
        return false;
    }
    entry->plugin = plugin;
    return true;
}

ProblemCode codeOfRequirement(const Entry* requirement) {
    if (requirement == nullptr) {
        return ProblemCode::requirementMissing;
    }
    return requirement->state == LoadState::failed ? ProblemCode::requirementFailed
                                                   : ProblemCode::requirementNotRunning;
}

bool PluginRegistry::disable(std::string_view id) {
    Entry* entry = find(id);
    if (entry == nullptr || entry->manifest.required) {
        return false;
    }
    entry->state = LoadState::disabled;
    return true;
}

bool PluginRegistry::enable(std::string_view id) {
    Entry* entry = find(id);
    if (entry == nullptr || entry->state != LoadState::disabled) {
        return false;
    }
    entry->state = LoadState::waiting;
    entry->setProblem();
    entry->heldBackBy.clear();
    return true;
}

void PluginRegistry::markFailed(std::string_view id, std::string reason, ProblemCode code) {
    Entry* entry = find(id);
    if (entry == nullptr) {
        return;
    }
    entry->state = LoadState::failed;
    entry->setProblem(std::move(reason), code);
    blockDependentsOf(entry->manifest.id);
}

void PluginRegistry::blockDependentsOf(std::string_view id) {
    // The caller's view may point into a text that this walk changes; keep a copy.
    const std::string failed(id);
    for (Entry& entry : entries) {
        if ((entry.state != LoadState::waiting && entry.state != LoadState::ready) ||
            !requiresId(entry.manifest, failed)) {
            continue;
        }
        entry.state = LoadState::blocked;
        entry.heldBackBy.push_back(failed);
        entry.setProblem("requires " + failed + ", which failed", ProblemCode::requirementFailed, {failed});
        blockDependentsOf(entry.manifest.id);
    }
}

bool PluginRegistry::requirementsReady(std::string_view id) const {
    const Entry* entry = find(id);
    if (entry == nullptr) {
        return false;
    }
    return std::all_of(entry->manifest.requires_.begin(), entry->manifest.requires_.end(),
                       [&](const Dependency& dependency) {
                           const Entry* named = find(dependency.id);
                           return named != nullptr && named->state == LoadState::ready &&
                                  dependency.version.allows(named->manifest.version);
                       });
}

std::vector<std::string> PluginRegistry::requirementsOf(std::string_view id) const {
    std::vector<std::string> result;
    std::vector<std::string> inProgress;
    std::function<void(const std::string&)> walk = [&](const std::string& walked) {
        const Entry* entry = find(walked);
        if (entry == nullptr) {
            return;
        }
        inProgress.push_back(walked);
        for (const Dependency& dependency : entry->manifest.requires_) {
            if (contains(result, dependency.id) || contains(inProgress, dependency.id)) {
                continue;
            }
            walk(dependency.id);
            if (find(dependency.id) != nullptr && !contains(result, dependency.id)) {
                result.push_back(dependency.id);
            }
        }
        inProgress.pop_back();
    };
    walk(std::string(id));
    return result;
}

std::vector<std::string> PluginRegistry::dependentsOf(std::string_view id) const {
    std::vector<std::string> result;
    std::vector<std::string> work{std::string(id)};
    while (!work.empty()) {
        const std::string taken = std::move(work.back());
        work.pop_back();
        for (const Entry& entry : entries) {
            if (entry.manifest.id == id || contains(result, entry.manifest.id) ||
                !requiresId(entry.manifest, taken)) {
                continue;
            }
            result.push_back(entry.manifest.id);
            work.push_back(entry.manifest.id);
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::vector<std::string> PluginRegistry::suggestersOf(std::string_view id) const {
    std::vector<std::string> result;
    for (const Entry& entry : entries) {
        if (entry.state != LoadState::ready || entry.manifest.id == id) {
            continue;
        }
        const auto& suggests = entry.manifest.suggests;
        if (std::any_of(suggests.begin(), suggests.end(),
                        [&](const Dependency& dependency) { return dependency.id == id; })) {
            result.push_back(entry.manifest.id);
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

void PluginRegistry::resolve() {
    order.clear();
    for (Entry& entry : entries) {
        if (entry.state != LoadState::disabled) {
            entry.state = LoadState::waiting;
            entry.setProblem();
            entry.heldBackBy.clear();
        }
    }
    findCycles();
    while (blockOnePass()) {
    }
    for (Entry& entry : entries) {
        if (entry.state == LoadState::waiting) {
            entry.state = LoadState::ready;
        }
    }
    fillStartOrder();
}

void PluginRegistry::findCycles() {
    std::unordered_map<std::string, Colour> colours;
    for (const Entry& entry : entries) {
        colours[entry.manifest.id] = Colour::unvisited;
    }
    std::vector<std::string> path;
    std::function<void(const Entry&)> visit = [&](const Entry& visited) {
        colours[visited.manifest.id] = Colour::visiting;
        path.push_back(visited.manifest.id);
        for (const Dependency* dependency : everythingNamed(visited.manifest)) {
            const Entry* named = find(dependency->id);
            if (named == nullptr || named->state == LoadState::disabled) {
                continue;
            }
            const Colour colour = colours[named->manifest.id];
            if (colour == Colour::unvisited) {
                visit(*named);
            } else if (colour == Colour::visiting) {
                const auto first = std::find(path.begin(), path.end(), named->manifest.id);
                std::string text;
                for (auto member = first; member != path.end(); ++member) {
                    text += *member + " → ";
                }
                text += *first;
                for (auto member = first; member != path.end(); ++member) {
                    Entry* inCycle = find(*member);
                    if (inCycle != nullptr && inCycle->state != LoadState::disabled) {
                        inCycle->state = LoadState::cycle;
                        inCycle->setProblem("part of a dependency cycle: " + text);
                    }
                }
            }
        }
        path.pop_back();
        colours[visited.manifest.id] = Colour::visited;
    };
    for (const Entry& entry : entries) {
        if (entry.state != LoadState::disabled && colours[entry.manifest.id] == Colour::unvisited) {
            visit(entry);
        }
    }
}

bool PluginRegistry::blockOnePass() {
    bool blockedAny = false;
    for (Entry& entry : entries) {
        if (entry.state != LoadState::waiting) {
            continue;
        }
        for (const Dependency& dependency : entry.manifest.requires_) {
            const Entry* named = find(dependency.id);
            std::string problem;
            ProblemCode code = ProblemCode::none;
            if (named == nullptr) {
                problem = "requires " + dependency.id + ", which is not installed";
                code = codeOfRequirement(named);
            } else if (!dependency.version.allows(named->manifest.version)) {
                problem = "requires " + dependency.id + " " + toString(dependency.version) +
                          ", and this is " + toString(named->manifest.version);
            } else if (named->state != LoadState::waiting && named->state != LoadState::ready) {
                problem = "requires " + dependency.id + ", which is " + std::string(toString(named->state));
                code = codeOfRequirement(named);
            } else {
                continue;
            }
            entry.state = LoadState::blocked;
            entry.heldBackBy.push_back(dependency.id);
            entry.setProblem(std::move(problem), code, {dependency.id});
            blockedAny = true;
            break;
        }
    }
    return blockedAny;
}

void PluginRegistry::fillStartOrder() {
    bool appended = true;
    while (appended) {
        appended = false;
        for (const Entry& entry : entries) {
            if (entry.state != LoadState::ready || contains(order, entry.manifest.id)) {
                continue;
            }
            const auto named = everythingNamed(entry.manifest);
            const bool free = std::all_of(named.begin(), named.end(), [&](const Dependency* dependency) {
                const Entry* other = find(dependency->id);
                return other == nullptr || other->state != LoadState::ready ||
                       contains(order, other->manifest.id);
            });
            if (free) {
                order.push_back(entry.manifest.id);
                appended = true;
            }
        }
    }
}

}  // namespace tovalin::container
