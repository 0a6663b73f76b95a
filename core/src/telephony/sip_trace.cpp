#include "tovalin/core/telephony/sip_trace.h"

#include <algorithm>
#include <utility>

#include "tovalin/core/foundation/redaction.h"

namespace tovalin::core {

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view trimmedBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool startsWithLowered(std::string_view line, std::string_view name) {
    if (line.size() <= name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (asciiLower(line[i]) != name[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view toString(SipDirection direction) {
    switch (direction) {
        case SipDirection::in:
            return "in";
        case SipDirection::out:
            return "out";
    }
    return "unknown";
}

std::optional<SipDirection> parseSipDirection(std::string_view text) {
    if (text == "in") {
        return SipDirection::in;
    }
    if (text == "out") {
        return SipDirection::out;
    }
    return std::nullopt;
}

SipTrace::SipTrace(std::uint64_t messageBound, std::uint64_t byteBound)
    : messageBound_(messageBound), byteBound_(byteBound) {}

void SipTrace::onSipMessage(SipMessage message) {
    // Redacting is the costly part; the stack's threads do it before they queue for the lock.
    message.text = redact(message.text);
    std::lock_guard lock(mutex_);
    message.sequence = nextSequence_++;
    bytesKept_ += message.text.size();
    messages_.push_back(std::move(message));
    trim();
}

std::vector<SipMessage> SipTrace::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<SipMessage> SipTrace::summaries() const {
    std::vector<SipMessage> list;
    std::lock_guard lock(mutex_);
    list.reserve(messages_.size());
    for (const SipMessage& message : messages_) {
        SipMessage summary;
        summary.sequence = message.sequence;
        summary.at = message.at;
        summary.direction = message.direction;
        summary.transport = message.transport;
        summary.local = message.local;
        summary.peer = message.peer;
        summary.summary = message.summary;
        summary.callId = message.callId;
        list.push_back(std::move(summary));
    }
    return list;
}

std::string SipTrace::textOf(std::uint64_t sequence) const {
    std::lock_guard lock(mutex_);
    // Sequences rise along the list, so the one asked for is found by halving.
    const auto found = std::lower_bound(messages_.begin(), messages_.end(), sequence,
                                        [](const SipMessage& message, std::uint64_t wanted) { return message.sequence < wanted; });
    return found != messages_.end() && found->sequence == sequence ? found->text : std::string();
}

std::size_t SipTrace::size() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

std::uint64_t SipTrace::dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void SipTrace::clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
    bytesKept_ = 0;
    dropped_ = 0;
}

void SipTrace::trim() {
    std::size_t excess = 0;
    std::uint64_t bytes = bytesKept_;
    while (excess < messages_.size() &&
           (messages_.size() - excess > messageBound_ || bytes > byteBound_)) {
        bytes -= messages_[excess].text.size();
        ++excess;
    }
    if (excess == 0) {
        return;
    }
    // One erase for the whole run, so a burst of large messages does not shift the vector per message.
    messages_.erase(messages_.begin(), messages_.begin() + static_cast<std::ptrdiff_t>(excess));
    bytesKept_ = bytes;
    dropped_ += excess;
}

std::string headerInMessage(std::string_view message, std::string_view name) {
    std::size_t start = 0;
    while (start < message.size()) {
        const auto end = message.find('\n', start);
        std::string_view line = message.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (name.empty()) {
            return std::string(trimmedBlanks(line));
        }
        if (line.empty()) {
            break;  // the headers end here; what follows is the body
        }
        if (startsWithLowered(line, name)) {
            return std::string(trimmedBlanks(line.substr(name.size())));
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return {};
}

}  // namespace tovalin::core
