#include "live_reports.h"

#include <algorithm>

#include "terminal_text.h"

namespace tovalin::cli {

void Reporter::onRegistrationStateChanged(const std::string& accountId, core::RegistrationState state,
                                          const core::RegistrationError& error) {
    lastState_ = state;
    lastCategory_ = error.category;
    if (state == core::RegistrationState::registered) {
        failures_.erase(accountId);
    } else if (state == core::RegistrationState::failed && error.category != core::RegistrationErrorCategory::none) {
        failures_[accountId] = error.category;
    }
    const auto seen = std::find_if(told_.begin(), told_.end(), [&](const auto& entry) { return entry.first == accountId; });
    const std::pair<core::RegistrationState, core::RegistrationError> now{state, error};
    if (seen != told_.end()) {
        if (seen->second == now) {
            return;
        }
        // A line without a network tries again now and then and fails the same way: it was said once.
        const bool stillWithoutNetwork =
            seen->second.second.category == core::RegistrationErrorCategory::noNetwork &&
            (state == core::RegistrationState::registering ||
             (state == core::RegistrationState::failed && error == seen->second.second));
        if (stillWithoutNetwork) {
            return;
        }
        seen->second = now;
    } else {
        told_.emplace_back(accountId, now);
    }
    std::string line = "[" + printable(accountId) + "] " + std::string(core::toString(state));
    if (error.category != core::RegistrationErrorCategory::none) {
        line += " (" + std::string(core::toString(error.category));
        if (error.code != 0) {
            line += ", SIP " + std::to_string(error.code);
        }
        if (!error.reason.empty()) {
            line += ": " + printable(error.reason);
        }
        line += ")";
    }
    out_ << line << '\n' << std::flush;
}

core::RegistrationErrorCategory Reporter::lastFailure(const std::string& accountId) const {
    const auto found = failures_.find(accountId);
    return found == failures_.end() ? core::RegistrationErrorCategory::none : found->second;
}

std::string callLine(const core::CallInfo& call) {
    // The caller writes its own name: in quotes it cannot pass for the address that follows it.
    const std::string who =
        call.remoteName.empty() ? printable(call.remoteLabel()) : inQuotes(call.remoteName);
    std::string line = "[" + printable(call.id) + "] " + std::string(core::toString(call.state)) + " " +
                       std::string(core::toString(call.direction)) + " " + who;
    if (const std::string detail = call.remoteDetail(); !detail.empty()) {
        line += " <" + printable(detail) + ">";
    }
    const core::TransferInfo& transfer = call.transfer;
    if (transfer.state != core::TransferState::none) {
        line += " [transfer " + std::string(core::toString(transfer.state));
        if (!transfer.target.empty()) {
            line += " to " + printable(transfer.target);
        }
        if (transfer.code != 0) {
            line += ", SIP " + std::to_string(transfer.code);
        }
        if (!transfer.referredBy.empty()) {
            line += ", asked by " + printable(transfer.referredBy);
        }
        line += "]";
    }
    if (call.state == core::CallState::ended) {
        line += " (" + std::string(core::toString(call.end.reason));
        if (call.end.sipCode != 0) {
            line += ", SIP " + std::to_string(call.end.sipCode);
        }
        if (!call.end.reasonText.empty()) {
            line += ": " + printable(call.end.reasonText);
        }
        line += ")";
        return line;
    }
    std::vector<std::string> flags;
    if (call.held) {
        flags.emplace_back("on hold");
    }
    if (call.remoteHeld) {
        flags.emplace_back("held by them");
    }
    if (call.muted) {
        flags.emplace_back("muted");
    }
    if (!flags.empty()) {
        line += " (";
        for (std::size_t at = 0; at < flags.size(); ++at) {
            line += (at == 0 ? "" : ", ") + flags[at];
        }
        line += ")";
    }
    return line;
}

std::string deviceName(const core::AudioDevice& device) {
    if (device.name.empty()) {
        return "(system default)";
    }
    return printable(device.name) + " [" + printable(device.driver) + "]";
}

std::string selectionText(const core::DeviceSelection& selection) {
    switch (selection.use) {
    case core::DeviceUse::chosen:
        return printable(selection.device.name) + " [" + printable(selection.device.driver) + "]";
    case core::DeviceUse::systemDefault:
        return "(system default)";
    case core::DeviceUse::missing:
        return "(system default; waiting for " + printable(selection.device.name) + ")";
    }
    return "?";
}

std::string offeredCodecs(std::span<const core::CodecChoice> choices) {
    if (choices.empty()) {
        return "(the stack's own order)";
    }
    std::string enabled;
    std::size_t off = 0;
    for (const core::CodecChoice& choice : choices) {
        if (!choice.enabled) {
            ++off;
            continue;
        }
        const std::string encoding = core::describeCodec(choice.id).encoding;
        enabled += (enabled.empty() ? "" : ", ") + printable(encoding);
    }
    std::string text = enabled.empty() ? "nothing" : enabled;
    if (off != 0) {
        text += " (" + std::to_string(off) + " off)";
    }
    return text;
}

void printDevices(std::ostream& out, std::span<const core::AudioDeviceInfo> devices) {
    const std::vector<core::AudioDeviceInfo> kept = core::devicesWorthOffering(devices);
    out << kept.size() << " sound device(s), " << devices.size() - kept.size()
        << " hidden as plumbing or as the sound server:\n";
    for (const core::AudioDeviceInfo& device : kept) {
        std::string label;
        if (!device.description.empty() && !device.detail.empty() && device.description != device.detail) {
            label = device.description + " / " + device.detail;
        } else if (!device.description.empty()) {
            label = device.description;
        } else if (!device.detail.empty()) {
            label = device.detail;
        } else {
            label = device.name;
        }
        out << "  " << printable(label) << "  (" << printable(device.name) << " [" << printable(device.driver) << "])";
        if (device.inputs != 0) {
            out << " in=" << device.inputs;
        }
        if (device.outputs != 0) {
            out << " out=" << device.outputs;
        }
        out << '\n';
    }
    out << std::flush;
}

void printChanges(std::ostream& out, std::span<const core::SettingChange> changes) {
    for (const core::SettingChange& change : changes) {
        out << "  " << core::toString(change.area) << ": " << core::toString(change.schedule);
        for (const std::string& call : change.calls) {
            out << ' ' << printable(call);
        }
        out << '\n';
    }
    out << std::flush;
}

}  // namespace tovalin::cli
