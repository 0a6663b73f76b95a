#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

enum class SipDirection : std::int32_t {
    in = 0,   // received
    out = 1,  // sent
};

std::string_view toString(SipDirection direction);
std::optional<SipDirection> parseSipDirection(std::string_view text);

// One SIP message as the diagnostics window shows it.
struct SipMessage {
    std::uint64_t sequence = 0;  // numbered by the trace, from 1
    WallTime at;
    SipDirection direction = SipDirection::in;
    std::string transport;
    std::string local;
    std::string peer;  // host:port
    std::string summary;
    std::string callId;
    std::string text;

    friend bool operator==(const SipMessage&, const SipMessage&) = default;
};

// Called on the SIP stack's threads for every message sent or received.
class ISipTraceSink {
public:
    virtual ~ISipTraceSink() = default;
    virtual void onSipMessage(SipMessage message) = 0;
};

// Keeps the most recent messages within a count and a byte bound, oldest dropped first. Safe from
// any thread: every operation holds the one mutex for its whole length.
class SipTrace final : public ISipTraceSink {
public:
    SipTrace(std::uint64_t messageBound, std::uint64_t byteBound);

    SipTrace(const SipTrace&) = delete;
    SipTrace& operator=(const SipTrace&) = delete;

    void onSipMessage(SipMessage message) override;

    std::vector<SipMessage> messages() const;
    // Every message but its text: what a list of the messages needs, copied without the megabytes.
    std::vector<SipMessage> summaries() const;
    // The whole text of the message with that sequence; empty when it is no longer held.
    std::string textOf(std::uint64_t sequence) const;
    std::size_t size() const;
    std::uint64_t dropped() const;
    // Sequence numbers go on after a clear.
    void clear();

private:
    // Caller holds mutex_.
    void trim();

    mutable std::mutex mutex_;
    std::uint64_t nextSequence_ = 1;
    std::vector<SipMessage> messages_;
    std::uint64_t messageBound_ = 0;
    std::uint64_t byteBound_ = 0;
    std::uint64_t bytesKept_ = 0;
    std::uint64_t dropped_ = 0;
};

// The value of the first header whose lower-case name (with its colon, as "server:") starts a
// line of the header block, trimmed; empty when there is none. An empty name gives the first line.
std::string headerInMessage(std::string_view message, std::string_view name);

}  // namespace tovalin::core
