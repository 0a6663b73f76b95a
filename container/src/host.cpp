#include "tovalin/container/host.h"

#include <algorithm>

namespace tovalin::container {
namespace {

constexpr std::string_view kComponent = "container";

std::string orDefault(std::string reason, std::string_view fallback) {
    return reason.empty() ? std::string(fallback) : std::move(reason);
}

// A plug-in's refusal stands in its own words; without any, the host's sentence has a code.
ProblemCode codeOfRefusal(const std::string& reason) {
    return reason.empty() ? ProblemCode::wouldNotStart : ProblemCode::none;
}

Host::LiveChange noPluginCalled(std::string_view id) {
    Host::LiveChange change;
    change.problem = "there is no plugin called " + std::string(id);
    change.problemCode = ProblemCode::noSuchPlugin;
    change.problemArguments = {std::string(id)};
    return change;
}

// What a plug-in that would not start tells through a live change.
void refused(Host::LiveChange& change, std::string reason, std::string_view fallback) {
    change.problemCode = codeOfRefusal(reason);
    change.problem = orDefault(std::move(reason), fallback);
}

}  // namespace

Host::Host(LogFunction log) : log_(std::move(log)) {}

Host::Host(LogFunction log, std::filesystem::path settingsFile, Protection protect, std::string olderOwner)
    : log_(std::move(log)),
      settings(std::make_unique<Settings>(std::move(settingsFile), std::move(protect))) {
    if (!olderOwner.empty()) {
        settings->adoptOlderDocumentsAs(std::move(olderOwner));
    }
    settingsStatus = settings->loadWhatReads();
}

Host::~Host() {
    leave();
}

void Host::write(Severity severity, std::string_view component, std::string_view message) const {
    if (log_) {
        log_(severity, component, message);
    }
}

AddProblem Host::add(Manifest manifest, IPlugin* plugin) {
    return registry.add(std::move(manifest), plugin);
}

bool Host::attach(std::string_view id, IPlugin* plugin) {
    return registry.attach(id, plugin);
}

bool Host::disable(std::string_view id) {
    if (hasStarted_) {
        return false;
    }
    return registry.disable(id);
}

std::unique_ptr<PluginContext> Host::makeContext(const Entry& entry) {
    return std::unique_ptr<PluginContext>(new PluginContext{entry.manifest, bus, services, settings.get()});
}

Host::Tally Host::start() {
    // A second start would initialise running plug-ins again.
    if (hasStarted_) {
        return count();
    }
    hasStarted_ = true;
    if (settings) {
        for (const std::string& id : settings->disabledPlugins()) {
            registry.disable(id);
        }
    }
    registry.resolve();
    busWatch_ = bus.watch([this](const Trace& trace) {
        write(Severity::trace, "bus",
              std::string(trace.topic) + " v" + std::to_string(trace.version) + " from " +
                  std::string(trace.publisher) + " to " + std::to_string(trace.subscribers) +
                  " subscriber(s), #" + std::to_string(trace.sequence));
    });
    initializeInStartOrder();
    makeStartedReady();

    const Tally tally = count();
    const Severity severity =
        tally.blocked + tally.failed + tally.cycle > 0 ? Severity::warning : Severity::info;
    for (const std::string& line : describe()) {
        write(severity, kComponent, line);
    }
    return tally;
}

void Host::initializeInStartOrder() {
    const std::vector<std::string> order = registry.order;
    for (const std::string& id : order) {
        Entry* entry = registry.find(id);
        if (entry == nullptr || entry->state != LoadState::ready) {
            continue;
        }
        if (entry->plugin == nullptr) {
            registry.markFailed(id, "no code behind the manifest", ProblemCode::wouldNotStart);
            continue;
        }
        IPlugin* plugin = entry->plugin;
        auto context = makeContext(*entry);
        std::string reason;
        if (plugin->initialize(*context, reason)) {
            contexts_.push_back(std::move(context));
            started_.push_back(id);
        } else {
            services.withdraw(id);
            const ProblemCode code = codeOfRefusal(reason);
            registry.markFailed(id, orDefault(std::move(reason), "would not initialise"), code);
        }
    }
}

void Host::makeStartedReady() {
    std::size_t position = 0;
    while (position < started_.size()) {
        const std::string id = started_[position];
        const Entry* entry = registry.find(id);
        if (entry == nullptr || entry->plugin == nullptr || entry->state != LoadState::ready) {
            ++position;
            continue;
        }
        IPlugin* plugin = entry->plugin;
        std::string reason;
        if (plugin->ready(*contexts_[position], reason)) {
            ++position;
            continue;
        }
        // Its offers go before its objects, so nothing finds one of them half gone.
        services.withdraw(id);
        plugin->leaving();
        const ProblemCode code = codeOfRefusal(reason);
        registry.markFailed(id, orDefault(std::move(reason), "would not become ready"), code);
        dropStarted(position);
    }
}

Host::Tally Host::count() const {
    Tally tally;
    for (const Entry& entry : registry.entries) {
        switch (entry.state) {
            case LoadState::ready:
                ++tally.ready;
                break;
            case LoadState::disabled:
                ++tally.disabled;
                break;
            case LoadState::blocked:
                ++tally.blocked;
                break;
            case LoadState::failed:
                ++tally.failed;
                break;
            case LoadState::cycle:
                ++tally.cycle;
                break;
            case LoadState::waiting:
                break;
        }
    }
    return tally;
}

std::vector<std::string> Host::describe() const {
    const auto line = [](const Entry& entry) {
        std::string text = entry.manifest.id + " " + toString(entry.manifest.version) + " — " +
                           std::string(toString(entry.state));
        if (!entry.problem.empty()) {
            text += ": " + entry.problem;
        }
        return text;
    };
    std::vector<std::string> lines;
    for (const std::string& id : registry.order) {
        if (const Entry* entry = registry.find(id)) {
            lines.push_back(line(*entry));
        }
    }
    for (const Entry& entry : registry.entries) {
        if (entry.state != LoadState::ready) {
            lines.push_back(line(entry));
        }
    }
    return lines;
}

std::size_t Host::positionOf(std::string_view id) const {
    return static_cast<std::size_t>(std::find(started_.begin(), started_.end(), id) - started_.begin());
}

void Host::dropStarted(std::size_t position) {
    contexts_.erase(contexts_.begin() + static_cast<std::ptrdiff_t>(position));
    started_.erase(started_.begin() + static_cast<std::ptrdiff_t>(position));
}

Host::LiveChange Host::activate(std::string_view id) {
    LiveChange change;
    Entry* entry = registry.find(id);
    if (entry == nullptr) {
        return noPluginCalled(id);
    }
    if (entry->state == LoadState::ready) {
        return change;
    }
    if (entry->plugin == nullptr) {
        change.problem = "there is no code behind its manifest";
        change.problemCode = ProblemCode::wouldNotStart;
        return change;
    }
    if (entry->state == LoadState::cycle || entry->state == LoadState::failed) {
        if (entry->problem.empty()) {
            change.problem = "it did not start";
            change.problemCode = ProblemCode::wouldNotStart;
        } else {
            change.problem = entry->problem;
            change.problemCode = entry->problemCode;
            change.problemArguments = entry->problemArguments;
        }
        return change;
    }
    if (!registry.requirementsReady(id)) {
        change.problem = "something it needs is not running";
        // Named for an interface where one requirement is not running; a version out of range is not.
        for (const Dependency& need : entry->manifest.requires_) {
            const Entry* named = registry.find(need.id);
            if (named == nullptr || named->state != LoadState::ready) {
                change.problemCode = codeOfRequirement(named);
                change.problemArguments = {need.id};
                break;
            }
        }
        return change;
    }

    const std::string name(id);
    registry.enable(name);
    IPlugin* plugin = entry->plugin;
    auto context = makeContext(*entry);
    std::string reason;
    if (!plugin->initialize(*context, reason)) {
        services.withdraw(name);
        registry.markFailed(name, orDefault(reason, "would not initialise"), codeOfRefusal(reason));
        refused(change, std::move(reason), "it would not initialise");
        return change;
    }
    if (!plugin->ready(*context, reason)) {
        services.withdraw(name);
        plugin->leaving();
        registry.markFailed(name, orDefault(reason, "would not become ready"), codeOfRefusal(reason));
        refused(change, std::move(reason), "it would not become ready");
        return change;
    }

    entry = registry.find(name);
    entry->state = LoadState::ready;
    entry->setProblem();
    entry->heldBackBy.clear();
    contexts_.push_back(std::move(context));
    started_.push_back(name);
    change.changed.push_back(name);

    // Suggesters take up the newcomer's services; the registry is not changed in this walk.
    for (const Entry& other : registry.entries) {
        const auto& suggests = other.manifest.suggests;
        const bool suggestsIt =
            std::any_of(suggests.begin(), suggests.end(),
                        [&](const Dependency& dependency) { return dependency.id == name; });
        const std::size_t position = positionOf(other.manifest.id);
        if (other.manifest.id == name || other.state != LoadState::ready || other.plugin == nullptr ||
            position == started_.size() || !suggestsIt) {
            continue;
        }
        std::string refusal;
        if (!other.plugin->ready(*contexts_[position], refusal)) {
            write(Severity::warning, kComponent,
                  other.manifest.id + " could not take up " + name + ": " + refusal);
        }
    }
    write(Severity::info, kComponent, name + " is on");
    return change;
}

Host::LiveChange Host::deactivate(std::string_view id) {
    LiveChange change;
    const Entry* target = registry.find(id);
    if (target == nullptr) {
        return noPluginCalled(id);
    }
    if (target->manifest.required) {
        change.problem = "it cannot be turned off";
        return change;
    }
    std::vector<std::string> targets = registry.dependentsOf(id);
    targets.emplace_back(id);

    for (std::size_t position = started_.size(); position-- > 0;) {
        const std::string started = started_[position];
        if (std::find(targets.begin(), targets.end(), started) == targets.end()) {
            continue;
        }
        Entry* entry = registry.find(started);
        if (entry == nullptr || entry->state != LoadState::ready) {
            continue;
        }
        // Its offers go before its objects, so nothing finds one of them half gone.
        services.withdraw(started);
        if (entry->plugin != nullptr) {
            entry->plugin->leaving();
        }
        dropStarted(position);
        entry = registry.find(started);
        entry->state = LoadState::disabled;
        entry->setProblem();
        entry->heldBackBy.clear();
        change.changed.push_back(started);
    }
    if (!change.changed.empty()) {
        std::string text = "off:";
        for (const std::string& changed : change.changed) {
            text += " " + changed;
        }
        write(Severity::info, kComponent, text);
    }
    return change;
}

void Host::leave() {
    if (hasLeft_) {
        return;
    }
    hasLeft_ = true;
    for (std::size_t position = started_.size(); position-- > 0;) {
        const std::string& id = started_[position];
        services.withdraw(id);
        if (const Entry* entry = registry.find(id); entry != nullptr && entry->plugin != nullptr) {
            entry->plugin->leaving();
        }
    }
    started_.clear();
    while (!contexts_.empty()) {
        contexts_.pop_back();
    }
    if (busWatch_ != 0) {
        bus.unwatch(busWatch_);
        busWatch_ = 0;
    }
}

}  // namespace tovalin::container
