#include "tovalin/core/telephony/busy_lamps.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::core {

namespace {

constexpr std::string_view kComponent = "buttons";
constexpr std::string_view kButtonPrefix = "button-";

void logLine(LogLevel level, const std::string& accountId, const std::string& message) {
    if (accountId.empty()) {
        Logger::instance().log(level, kComponent, message);
        return;
    }
    const std::array<LogAttribute, 1> attributes{{{"line", accountId}}};
    Logger::instance().log(level, kComponent, message, attributes);
}

// The number after "button-", when the rest of the id is nothing but decimal digits that fit.
std::optional<std::uint64_t> buttonNumber(std::string_view id) {
    if (!id.starts_with(kButtonPrefix) || id.size() == kButtonPrefix.size()) {
        return std::nullopt;
    }
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max() - 1;
    std::uint64_t number = 0;
    for (const char c : id.substr(kButtonPrefix.size())) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (number > (kLargest - digit) / 10) {
            return std::nullopt;  // too large to number a key after it
        }
        number = number * 10 + digit;
    }
    return number;
}

}  // namespace

std::string_view toString(LineState state) {
    switch (state) {
        case LineState::idle:
            return "idle";
        case LineState::ringing:
            return "ringing";
        case LineState::busy:
            return "busy";
        case LineState::none:
            break;
    }
    return "unknown";
}

LineState lineStateFrom(std::string_view text) {
    if (text == "idle") {
        return LineState::idle;
    }
    if (text == "ringing") {
        return LineState::ringing;
    }
    if (text == "busy") {
        return LineState::busy;
    }
    return LineState::none;
}

std::string_view toString(WatchTrouble trouble) {
    switch (trouble) {
        case WatchTrouble::none:
            return "none";
        case WatchTrouble::noLine:
            return "no-line";
        case WatchTrouble::asking:
            return "asking";
        case WatchTrouble::noSuchLine:
            return "no-such-line";
        case WatchTrouble::refused:
            return "refused";
        case WatchTrouble::silent:
            break;
    }
    return "silent";
}

std::optional<WatchTrouble> parseWatchTrouble(std::string_view text) {
    for (const WatchTrouble trouble : {WatchTrouble::none, WatchTrouble::noLine, WatchTrouble::asking,
                                       WatchTrouble::noSuchLine, WatchTrouble::refused, WatchTrouble::silent}) {
        if (text == toString(trouble)) {
            return trouble;
        }
    }
    return std::nullopt;
}

WatchTrouble troubleFrom(std::int32_t statusCode) {
    switch (statusCode) {
        case 401:
        case 403:
        case 405:
        case 407:
        case 415:
        case 489:
        case 501:
            return WatchTrouble::refused;
        case 404:
        case 410:
        case 604:
            return WatchTrouble::noSuchLine;
        default:
            return WatchTrouble::silent;
    }
}

LineState WatchedLine::heard(const DialogInfoNotice& notice) {
    if (notice.full) {
        dialogs_.clear();
    }
    for (const WatchedDialog& dialog : notice.dialogs) {
        const auto known = std::find_if(dialogs_.begin(), dialogs_.end(),
                                        [&dialog](const WatchedDialog& kept) { return kept.id == dialog.id; });
        if (dialog.state == LineState::ringing || dialog.state == LineState::busy) {
            if (known != dialogs_.end()) {
                known->state = dialog.state;
            } else {
                dialogs_.push_back(dialog);
            }
        } else if (known != dialogs_.end()) {
            dialogs_.erase(known);
        }
    }
    return showing();
}

LineState WatchedLine::showing() const {
    const auto any = [this](LineState state) {
        return std::any_of(dialogs_.begin(), dialogs_.end(),
                           [state](const WatchedDialog& dialog) { return dialog.state == state; });
    };
    if (any(LineState::busy)) {
        return LineState::busy;
    }
    if (any(LineState::ringing)) {
        return LineState::ringing;
    }
    return LineState::idle;
}

BusyLampController::BusyLampController(ILineWatchBackend& backend, LampCallback onLamp, UriFunction uriFor)
    : backend_(backend), onLamp_(std::move(onLamp)), uriFor_(std::move(uriFor)) {
    if (!uriFor_) {
        uriFor_ = [](const std::string& number, const std::string&) { return number; };
    }
    backend_.setLineWatchObserver(this);
}

BusyLampController::~BusyLampController() {
    backend_.setLineWatchObserver(nullptr);
    for (const auto& [key, watch] : watches_) {
        backend_.stopWatching(key);
    }
}

void BusyLampController::setButtons(std::vector<PhoneButton> buttons, std::string dialAccount) {
    buttons_ = std::move(buttons);
    dialAccount_ = std::move(dialAccount);
    reconcile();
    std::erase_if(lamps_, [this](const auto& entry) { return find(entry.first) == nullptr; });
}

void BusyLampController::setAccountRegistered(const std::string& accountId, bool registered) {
    const bool changed = registered ? registered_.insert(accountId).second : registered_.erase(accountId) > 0;
    if (changed) {
        reconcile();
    }
}

const PhoneButton* BusyLampController::find(const std::string& key) const {
    const auto found = std::find_if(buttons_.begin(), buttons_.end(),
                                    [&key](const PhoneButton& button) { return button.id == key; });
    return found == buttons_.end() ? nullptr : &*found;
}

LampState BusyLampController::stateOf(const std::string& key) const {
    const auto found = lamps_.find(key);
    return found == lamps_.end() ? LampState{} : found->second;
}

void BusyLampController::report(const std::string& key, const LampState& lamp) {
    const auto found = lamps_.find(key);
    if (found != lamps_.end() && found->second == lamp) {
        return;
    }
    lamps_[key] = lamp;
    if (onLamp_) {
        onLamp_(key, lamp);
    }
}

void BusyLampController::onLineState(const std::string& key, LineState state) {
    // A notification that crossed the stopping of its watch says nothing about the key now.
    if (!watches_.contains(key)) {
        return;
    }
    report(key, {state, WatchTrouble::none});
}

void BusyLampController::onWatchFailed(const std::string& key, std::int32_t statusCode) {
    // A key that is gone must not get its lamp back.
    if (find(key) == nullptr) {
        return;
    }
    const WatchTrouble trouble = troubleFrom(statusCode);
    const auto watch = watches_.find(key);
    logLine(LogLevel::warning, watch != watches_.end() ? watch->second.account : std::string(),
            "the switch will not report " + key + ": " + std::to_string(statusCode) + " (" +
                std::string(toString(trouble)) + ")");
    report(key, {LineState::none, trouble});
    // Asking again at once would only be refused again; the next reconcile asks.
    if ((trouble == WatchTrouble::noSuchLine || trouble == WatchTrouble::refused) && watch != watches_.end()) {
        watches_.erase(watch);
        backend_.stopWatching(key);
    }
}

void BusyLampController::reconcile() {
    std::map<std::string, Watch> wanted;
    std::map<std::string, WatchTrouble> troubles;
    std::set<std::string> seen;
    for (const PhoneButton& button : buttons_) {
        // A repeated id belongs to its first key, as find has it.
        if (!seen.insert(button.id).second || !button.watched || !isUsable(button)) {
            continue;
        }
        const std::string& account = button.account.empty() ? dialAccount_ : button.account;
        if (!account.empty() && registered_.contains(account)) {
            wanted[button.id] = {account, uriFor_(button.number, account)};
            continue;
        }
        troubles[button.id] = WatchTrouble::noLine;
        logLine(LogLevel::info, account,
                "not watching " + button.number + " yet: " +
                    (account.empty() ? std::string("the key names no line and there is no dialling account to fall back on")
                                     : "line " + account + " is not registered"));
    }

    for (auto current = watches_.begin(); current != watches_.end();) {
        const auto want = wanted.find(current->first);
        if (want != wanted.end() && want->second == current->second) {
            ++current;
            continue;
        }
        const std::string key = current->first;
        current = watches_.erase(current);
        backend_.stopWatching(key);
    }

    for (const auto& [key, watch] : wanted) {
        if (watches_.contains(key)) {
            continue;
        }
        watches_.emplace(key, watch);
        report(key, {LineState::none, WatchTrouble::asking});
        backend_.watchLine(key, watch.account, watch.uri);
    }

    for (const PhoneButton& button : buttons_) {
        if (watches_.contains(button.id)) {
            continue;
        }
        const auto trouble = troubles.find(button.id);
        report(button.id, {LineState::none, trouble == troubles.end() ? WatchTrouble::none : trouble->second});
    }
}

bool isUsable(const PhoneButton& button) {
    return !button.number.empty();
}

std::string buttonLabel(const PhoneButton& button) {
    return button.title.empty() ? button.number : button.title;
}

std::string nextButtonId(std::span<const PhoneButton> buttons) {
    std::uint64_t highest = 0;
    for (const PhoneButton& button : buttons) {
        if (const auto number = buttonNumber(button.id)) {
            highest = std::max(highest, *number);
        }
    }
    return std::string(kButtonPrefix) + std::to_string(highest + 1);
}

}  // namespace tovalin::core
