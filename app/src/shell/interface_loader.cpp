#include "interface_loader.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <utility>

#include "tovalin/shell/interface_entry.h"
#include "tovalin/shell/interface_registry.h"

namespace tovalin::shell {
namespace fs = std::filesystem;

std::string uiLibraryFileName(std::string_view id) {
    std::string name = container::libraryFileName(id);
    const std::size_t slash = name.rfind('/');
    const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.find('.', from);
    if (dot == std::string::npos) {
        return name + "_ui";
    }
    return name.insert(dot, "_ui");
}

container::BuildKey uiBuildKey() {
    container::BuildKey key = container::containerBuildKey();
    key.qt = QT_VERSION_STR;
    return key;
}

UiLoader::UiLoader(container::LogFunction log) : log_(std::move(log)) {}

UiLoader::~UiLoader() {
    unload();
}

void UiLoader::write(container::Severity severity, std::string_view text) const {
    if (log_) {
        log_(severity, "plugins", text);
    }
}

void UiLoader::offerBuiltIn(std::string id, Contribute contribute) {
    builtIns_.push_back(BuiltIn{std::move(id), std::move(contribute)});
}

const UiLoader::Opened* UiLoader::findOpen(std::string_view id) const {
    const auto found =
        std::find_if(opened_.begin(), opened_.end(), [&](const Opened& opened) { return opened.id == id; });
    return found != opened_.end() ? &*found : nullptr;
}

UiLoader::Opened* UiLoader::opened(std::string_view id) {
    return const_cast<Opened*>(findOpen(id));
}

const UiLoader::BuiltIn* UiLoader::builtIn(std::string_view id) const {
    const auto found =
        std::find_if(builtIns_.begin(), builtIns_.end(), [&](const BuiltIn& offered) { return offered.id == id; });
    return found != builtIns_.end() ? &*found : nullptr;
}

UiLoader::Outcome UiLoader::contribute(const fs::path& directory, std::string_view id, UiRegistry& registry) {
    registry_ = &registry;
    if (Opened* known = opened(id)) {
        return known->contributed ? Outcome{} : contributeAgain(*known, registry);
    }
    if (const BuiltIn* offered = builtIn(id)) {
        offered->contribute(registry);
        opened_.push_back(Opened{std::string(id), nullptr, true});
        return {};
    }
    return open(directory, id, registry);
}

UiLoader::Outcome UiLoader::contributeAgain(Opened& known, UiRegistry& registry) {
    if (known.library == nullptr) {
        builtIn(known.id)->contribute(registry);
        known.contributed = true;
        return {};
    }
    const auto entryPoint = reinterpret_cast<UiEntryFunction>(container::dynamic::symbol(known.library, kUiEntryName));
    const UiPluginEntry* record = entryPoint != nullptr ? entryPoint() : nullptr;
    if (record == nullptr || record->contribute == nullptr) {
        return {Refused::notAPlugin, "its interface would not answer a second time"};
    }
    record->contribute(registry);
    known.contributed = true;
    return {};
}

UiLoader::Outcome UiLoader::open(const fs::path& directory, std::string_view id, UiRegistry& registry) {
    const fs::path folder = directory / std::string(id);
    const fs::path path = folder / uiLibraryFileName(id);
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::none) {
        return {};
    }
    container::dynamic::Handle library = nullptr;
    const auto refuse = [&](Refused kind, std::string reason) {
        container::dynamic::close(library);
        return Outcome{kind, std::move(reason)};
    };

    // The same rule as for the back-end libraries: code that others may change is not run.
    if (std::string unsafe = container::unsafePlaceOf(directory, folder, path); !unsafe.empty()) {
        return refuse(Refused::unsafePlace, std::move(unsafe));
    }
    library = container::dynamic::open(path);
    if (library == nullptr) {
        return refuse(Refused::wouldNotOpen, container::dynamic::whyItWouldNotOpen());
    }
    const auto entryPoint = reinterpret_cast<UiEntryFunction>(container::dynamic::symbol(library, kUiEntryName));
    if (entryPoint == nullptr) {
        return refuse(Refused::notAPlugin,
                      std::string("it has no ") + kUiEntryName + ", so it is not this plugin's interface");
    }
    const UiPluginEntry* record = entryPoint();
    if (record == nullptr) {
        return refuse(Refused::notAPlugin, "its entry point answered with nothing");
    }
    if (record->contract != kUiContractVersion) {
        return refuse(Refused::otherInterface, "it was built against version " + std::to_string(record->contract) +
                                                   " of the interface contract and this phone is version " +
                                                   std::to_string(kUiContractVersion));
    }
    const std::string difference = container::mismatch(
        uiBuildKey(), container::parseBuildKey(record->buildSignature != nullptr ? record->buildSignature : ""));
    if (!difference.empty()) {
        return refuse(Refused::builtElsewhere, difference);
    }
    if (record->name == nullptr || std::string_view(record->name) != id) {
        return refuse(Refused::notTheSamePlugin, "it is another plugin's interface, standing under this one's name");
    }
    if (record->contribute == nullptr) {
        return refuse(Refused::noInstance, "it contributes nothing");
    }
    record->contribute(registry);
    opened_.push_back(Opened{std::string(id), library, true});
    return {};
}

void UiLoader::withdraw(std::string_view id, UiRegistry& registry) {
    Opened* known = opened(id);
    if (known == nullptr || !known->contributed) {
        return;
    }
    registry.removeContributionsOf(QString::fromStdString(known->id));
    known->contributed = false;
}

UiLoader::Report UiLoader::load(const fs::path& directory, const std::vector<std::string>& ids,
                                UiRegistry& registry) {
    Report report;
    for (const std::string& id : ids) {
        Outcome outcome = contribute(directory, id, registry);
        if (outcome.kind != Refused::none) {
            report.refused.push_back(
                Refusal{outcome.kind, id, directory / id / uiLibraryFileName(id), std::move(outcome.reason)});
        } else if (findOpen(id) != nullptr) {
            report.contributed.push_back(id);
        }
    }
    for (const Refusal& refusal : report.refused) {
        write(container::Severity::warning, refusal.id + " has an interface that will not load: " + refusal.reason);
    }
    return report;
}

void UiLoader::unload() {
    while (!opened_.empty()) {
        if (registry_ != nullptr && opened_.back().contributed) {
            registry_->removeContributionsOf(QString::fromStdString(opened_.back().id));
        }
        opened_.pop_back();
    }
    registry_ = nullptr;
}

}  // namespace tovalin::shell
