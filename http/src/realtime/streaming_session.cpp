#include "realtime/streaming_session.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"

namespace tovalin::http {
namespace {

using core::AsrStatus;
using core::LogLevel;
using core::WebSocketStatus;

constexpr std::string_view kComponent = "realtime";
constexpr std::int64_t kLastTurnWaitMs = 3000;
constexpr std::int64_t kCloseWaitMs = 500;
constexpr std::size_t kLongestTrace = 4096;
// The shapes and remarks a session remembers having logged; a service that invents new ones
// without end cannot grow the session or flood the log.
constexpr std::size_t kMostRemembered = 64;

constexpr std::array<std::string_view, 5> kRemarkShapes{"warn", "info", "notice", "debug", "hint"};
constexpr std::array<std::string_view, 8> kRefusalShapes{"error", "invalid", "fail",       "refus",
                                                         "reject", "denied",  "unauthor", "forbidden"};
constexpr std::array<std::string_view, 4> kComplaintFields{"message", "error", "detail", "reason"};
constexpr std::array<std::string_view, 2> kRefusalFields{"error", "detail"};

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <std::size_t N>
bool shapeMentions(std::string_view text, const std::array<std::string_view, N>& words) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), lowerAscii);
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return lowered.find(word) != std::string::npos; });
}

// A service's text fit for one log line: line ends as spaces, no control bytes, at most 240 bytes.
std::string loggable(std::string_view text) {
    std::string flat(text);
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    std::replace(flat.begin(), flat.end(), '\r', ' ');
    return loggableComplaint(flat);
}

AsrStatus statusOfSocket(WebSocketStatus status) {
    switch (status) {
        case WebSocketStatus::ok: return AsrStatus::ok;
        case WebSocketStatus::unauthorised: return AsrStatus::unauthorised;
        case WebSocketStatus::unreachable: return AsrStatus::unavailable;
        case WebSocketStatus::refused: return AsrStatus::unsupported;
        case WebSocketStatus::timeout: return AsrStatus::timeout;
        case WebSocketStatus::cancelled: return AsrStatus::cancelled;
        case WebSocketStatus::dropped: return AsrStatus::unavailable;
        default: return AsrStatus::failed;
    }
}

// The complaint an unread message carries, and whether it counts as a refusal.
void searchComplaint(std::string_view text, StreamingHeard& heard) {
    const bool remarkShape = shapeMentions(heard.shape, kRemarkShapes);
    const bool refusalShape = !remarkShape && shapeMentions(heard.shape, kRefusalShapes);
    const nlohmann::json document = core::json_guard::parsed(text);
    std::string complaint;
    bool refusal = false;
    if (document.is_object()) {
        for (const std::string_view field : kComplaintFields) {
            const auto member = document.find(std::string(field));
            if (member == document.end()) {
                continue;
            }
            bool found = false;
            if (member->is_string()) {
                complaint = member->get<std::string>();
                found = true;
            } else if (member->is_object()) {
                for (const std::string_view inner : kComplaintFields) {
                    const auto nested = member->find(std::string(inner));
                    if (nested != member->end() && nested->is_string()) {
                        complaint = nested->get<std::string>();
                        found = true;
                        break;
                    }
                }
            }
            if (found) {
                refusal = !remarkShape &&
                          std::find(kRefusalFields.begin(), kRefusalFields.end(), field) != kRefusalFields.end();
                break;
            }
        }
    }
    if (!complaint.empty()) {
        heard.message = complaint;
    }
    if (refusalShape || refusal) {
        heard.status = AsrStatus::failed;
        heard.failed = true;
    }
}

// A time the service gave on its connection's timeline, moved onto the session's.
void shift(std::int64_t& ms, std::int64_t by) {
    if (ms != 0) {
        ms = streaming::saturatingSum(ms, by);
    }
}

// A partial or turn on the session's timeline: the service's own times moved by where its connection
// started, missing ones taken from the audio sent and the last end-of-turn mark.
template <typename Heard>
void place(Heard& heard, core::Voice voice, std::int64_t offset, std::int64_t lastAudioMs, std::int64_t turnStartMs) {
    heard.voice = voice;
    shift(heard.start_ms, offset);
    shift(heard.end_ms, offset);
    for (auto& word : heard.words) {
        shift(word.start_ms, offset);
        shift(word.end_ms, offset);
    }
    heard.end_ms = heard.end_ms == 0 ? lastAudioMs : heard.end_ms;
    heard.start_ms = heard.start_ms == 0 ? turnStartMs : heard.start_ms;
}

}  // namespace

StreamingSession::StreamingSession(core::IWebSocketFactory& factory, std::unique_ptr<IStreamingProtocol> protocol,
                                   const core::AsrEndpoint& endpoint, core::StreamingOptions options,
                                   core::IStreamingAsrSink& sink, std::function<bool()> cancelled)
    : protocol_(std::move(protocol)),
      endpoint_(endpoint),
      options_(std::move(options)),
      sink_(sink),
      cancelled_(std::move(cancelled)) {
    core::WebSocketEndpoint socketEndpoint;
    socketEndpoint.url = protocol_->url(endpoint_, options_);
    socketEndpoint.headers = protocol_->headers(endpoint_);
    socketEndpoint.secret = endpoint_.key;
    log(LogLevel::info, "opening " + socketEndpoint.redacted() + " at " + std::to_string(options_.wire.sample_rate) +
                            " Hz " + std::string(core::toString(options_.wire.encoding)) + ", " +
                            std::string(core::toString(options_.voice)));
    // A refused socket reports its end from inside connect, before this session holds it.
    std::unique_ptr<core::IWebSocket> made = factory.connect(socketEndpoint, *this);
    {
        std::lock_guard lock(mutex_);
        socket_ = std::move(made);
        socketAssigned_ = true;
    }
    socketMade_.notify_all();
}

StreamingSession::~StreamingSession() {
    std::unique_ptr<core::IWebSocket> dying;
    {
        std::lock_guard lock(mutex_);
        dying = std::move(socket_);
    }
    if (dying) {
        dying->close(kCloseWaitMs);
        dying.reset();
    }
    finish(AsrStatus::cancelled, "the session was closed");
}

core::IWebSocket* StreamingSession::socketNow() {
    std::unique_lock lock(mutex_);
    socketMade_.wait(lock, [this] { return socketAssigned_; });
    return socket_.get();
}

bool StreamingSession::send(std::int64_t at, std::span<const std::int16_t> samples) {
    if (samples.empty()) {
        return true;
    }
    if (cancelled_ && cancelled_()) {
        return false;
    }
    core::IWebSocket* socket = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (finished_ || !socketOpen_ || !socket_) {
            return false;
        }
        lastAudioMs_ = std::max(lastAudioMs_, at);
        if (protocol_->waitsToBeTold() && !toldReady_) {
            if (!heldBackLogged_) {
                heldBackLogged_ = true;
                log(LogLevel::debug, "holding audio back until the recogniser says it is ready");
            }
            return true;
        }
        if (!connectionHasAudio_) {
            connectionHasAudio_ = true;
            connectionStartMs_ = at;
        }
        socket = socket_.get();
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(samples.data()),
                                              samples.size_bytes());
    bool sent = false;
    if (protocol_->audioIsBinary()) {
        sent = socket->send(bytes);
    } else {
        wrappedFrame_ = protocol_->wrapAudio(bytes);
        sent = !wrappedFrame_.empty() && socket->sendText(wrappedFrame_);
    }
    if (sent) {
        std::lock_guard lock(mutex_);
        ++sentMessages_;
    }
    return sent;
}

void StreamingSession::turnEnded() {
    core::IWebSocket* socket = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (finished_) {
            return;
        }
        turnStartMs_ = lastAudioMs_;
        socket = socket_.get();
    }
    if (socket != nullptr && socket->open()) {
        sendTexts(*socket, protocol_->endOfTurn(), false, false);
    }
}

void StreamingSession::drain() {
    core::IWebSocket* socket = nullptr;
    std::size_t baseline = 0;
    std::uint64_t sent = 0;
    {
        std::unique_lock lock(mutex_);
        if (finished_) {
            lock.unlock();
            return awaitResult();
        }
        socket = socket_.get();
        baseline = turns_.size();
        sent = sentMessages_;
    }
    const bool open = socket != nullptr && socket->open();
    if (open) {
        sendTexts(*socket, protocol_->closing(sent), protocol_->closingIsBinary(), false);
    }
    // The last turns can take the service a few seconds after the final audio; a service that ends
    // by itself may send several before its end.
    const bool endsByItself = protocol_->endsByItself();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(open ? kLastTurnWaitMs : 0);
    while (std::chrono::steady_clock::now() < until) {
        {
            std::lock_guard lock(mutex_);
            if (finished_) {
                break;
            }
            if (!endsByItself && turns_.size() > baseline) {
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    {
        std::unique_lock lock(mutex_);
        if (finished_) {
            lock.unlock();
            return awaitResult();
        }
    }
    StreamingHeard held;
    held.understood = true;
    protocol_->gathered(held);
    if (!held.turns.empty() || !held.partials.empty()) {
        deliver(held);
    }
    // Finished before the socket closes: a service that sends no end of its own has still ended well.
    finish(AsrStatus::ok, {});
    if (socket != nullptr) {
        socket->close(kCloseWaitMs);
    }
}

bool StreamingSession::listening() const {
    std::lock_guard lock(mutex_);
    return socketOpen_ && !finished_;
}

void StreamingSession::opened() {
    core::IWebSocket* socket = socketNow();
    {
        std::lock_guard lock(mutex_);
        if (finished_ || socket == nullptr) {
            return;
        }
        // Everything the service said of the last connection belongs to it.
        toldReady_ = false;
        sentMessages_ = 0;
        connectionHasAudio_ = false;
        connectionStartMs_ = lastAudioMs_;
    }
    // Queued before audio is taken, so that no audio reaches the service ahead of its configuration.
    sendTexts(*socket, protocol_->opening(endpoint_, options_), false, true);
    {
        std::lock_guard lock(mutex_);
        if (finished_) {
            return;
        }
        socketOpen_ = true;
    }
    sink_.listening();
}

void StreamingSession::text(std::string_view message) {
    trace("\xE2\x86\x90", message);
    StreamingHeard heard;
    protocol_->read(message, heard);
    if (!heard.understood) {
        searchComplaint(message, heard);
    }
    deliver(heard);
}

void StreamingSession::binary(std::span<const std::uint8_t> message) {
    trace("\xE2\x86\x90", "(binary, " + std::to_string(message.size()) + " bytes)");
    StreamingHeard heard;
    protocol_->readBinary(message, heard);
    deliver(heard);
}

void StreamingSession::reconnecting(std::uint32_t attempt, std::int64_t waitMs) {
    {
        std::lock_guard lock(mutex_);
        socketOpen_ = false;
    }
    log(LogLevel::warning, "the socket went away, trying again in " + std::to_string(waitMs) + " ms (attempt " +
                               std::to_string(attempt) + ")");
}

void StreamingSession::closed(WebSocketStatus status, std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        socketOpen_ = false;
    }
    std::string line = "the session ended \xE2\x80\x94 " + std::string(core::toString(status));
    if (!text.empty()) {
        line += ": " + loggable(text);
    }
    log(status == WebSocketStatus::ok ? LogLevel::info : LogLevel::warning, line);
    finish(statusOfSocket(status), std::string(text));
}

void StreamingSession::deliver(StreamingHeard& heard) {
    const std::string shape = heard.shape.empty() ? "(unnamed)" : heard.shape;
    bool logRemark = false;
    bool logUnread = false;
    std::int64_t offset = 0;
    {
        std::lock_guard lock(mutex_);
        auto counted = std::find_if(shapeCounts_.begin(), shapeCounts_.end(),
                                    [&](const auto& pair) { return pair.first == shape; });
        if (counted != shapeCounts_.end()) {
            ++counted->second;
        } else if (shapeCounts_.size() < kMostRemembered) {
            shapeCounts_.emplace_back(shape, 1);
        }
        if (heard.remark && !heard.message.empty() && remarks_.size() < kMostRemembered &&
            std::find(remarks_.begin(), remarks_.end(), heard.message) == remarks_.end()) {
            remarks_.push_back(heard.message);
            logRemark = true;
        }
        if (!heard.understood && unreadShapes_.size() < kMostRemembered &&
            std::find(unreadShapes_.begin(), unreadShapes_.end(), heard.shape) == unreadShapes_.end()) {
            unreadShapes_.push_back(heard.shape);
            logUnread = true;
        }
        offset = connectionStartMs_;
    }
    if (logRemark) {
        core::Logger::instance().log(LogLevel::info, kComponent,
                                     std::string(protocol_->type()) + " remarked, and went on: " +
                                         loggable(heard.message));
    }
    if (logUnread) {
        std::string line = "nothing in this adapter reads a message of shape '" + loggable(shape) + "'";
        line += heard.message.empty() ? std::string(" \xE2\x80\x94 the protocol may have moved")
                                      : ". It said: " + loggable(heard.message);
        log(LogLevel::warning, line);
    }
    {
        std::lock_guard lock(mutex_);
        if (finished_) {
            return;
        }
        if (heard.ready && !toldReady_) {
            toldReady_ = true;
            log(LogLevel::debug, "the recogniser says it is ready for audio");
        }
        if (heard.spent) {
            spent_ = *heard.spent;
        }
        for (auto& partial : heard.partials) {
            place(partial, options_.voice, offset, lastAudioMs_, turnStartMs_);
        }
        for (auto& turn : heard.turns) {
            place(turn, options_.voice, offset, lastAudioMs_, turnStartMs_);
            turnStartMs_ = turn.end_ms;
            auto revised = turn.revisable ? std::find_if(turns_.begin(), turns_.end(),
                                                         [&](const core::AsrTurn& kept) {
                                                             return kept.revisable && kept.turn_id == turn.turn_id;
                                                         })
                                          : turns_.end();
            if (revised != turns_.end()) {
                *revised = turn;
            } else {
                turns_.push_back(turn);
            }
            if (heardLanguage_.empty() && !turn.language.empty()) {
                heardLanguage_ = turn.language;
            }
        }
    }
    for (const auto& turn : heard.turns) {
        sink_.turn(turn);
    }
    for (const auto& partial : heard.partials) {
        sink_.partial(partial);
    }
    if (heard.spent) {
        sink_.spent(*heard.spent);
    }
    if (heard.failed) {
        finish(heard.status, heard.message);
        std::unique_lock lock(mutex_);
        if (core::IWebSocket* socket = socket_.get(); socket != nullptr) {
            lock.unlock();
            socket->close(0);
        }
    } else if (heard.ended) {
        finish(AsrStatus::ok, {});
    }
}

void StreamingSession::finish(AsrStatus status, std::string text) {
    core::AsrResult result;
    std::string summary;
    {
        std::lock_guard lock(mutex_);
        if (finished_) {
            return;
        }
        finished_ = true;
        socketOpen_ = false;
        result.status = status;
        result.error = std::move(text);
        result.language = heardLanguage_.empty() ? options_.language : heardLanguage_;
        result.model = endpoint_.model;
        result.audio_ms = lastAudioMs_;
        result.cost_micros = spent_;
        for (const auto& turn : turns_) {
            core::AsrSegment segment;
            segment.start_ms = turn.start_ms;
            segment.end_ms = turn.end_ms;
            segment.text = turn.text;
            segment.confidence = turn.confidence;
            segment.words = turn.words;
            result.segments.push_back(std::move(segment));
        }
        for (const auto& [shape, count] : shapeCounts_) {
            summary += summary.empty() ? "" : ", ";
            summary += loggable(shape) + "\xC3\x97" + std::to_string(count);
        }
    }
    if (!summary.empty()) {
        log(LogLevel::debug, "what the far end sent \xE2\x80\x94 " + summary);
    }
    sink_.finished(result);
    {
        std::lock_guard lock(mutex_);
        resultGiven_ = true;
    }
    resultGone_.notify_all();
}

void StreamingSession::awaitResult() {
    std::unique_lock lock(mutex_);
    resultGone_.wait_for(lock, std::chrono::seconds(2), [this] { return resultGiven_; });
}

void StreamingSession::sendTexts(core::IWebSocket& socket, const std::vector<std::string>& texts, bool binary,
                                 bool stopAtFailure) {
    for (const auto& text : texts) {
        bool sent = false;
        if (binary) {
            sent = socket.send(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                             text.size()));
        } else {
            trace("\xE2\x86\x92", text);
            sent = socket.sendText(text);
        }
        if (!sent && stopAtFailure) {
            return;
        }
    }
}

void StreamingSession::log(LogLevel level, const std::string& text) const {
    core::Logger::instance().log(level, kComponent, std::string(protocol_->type()) + ": " + text);
}

void StreamingSession::trace(std::string_view arrow, std::string_view message) const {
    if (core::Logger::instance().level() < LogLevel::trace) {
        return;
    }
    std::string shown(message.substr(0, kLongestTrace));
    if (message.size() > kLongestTrace) {
        shown += "\xE2\x80\xA6 (" + std::to_string(message.size()) + " bytes)";
    }
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    std::replace(shown.begin(), shown.end(), '\r', ' ');
    core::Logger::instance().log(LogLevel::trace, kComponent,
                                 std::string(protocol_->type()) + " " + std::string(arrow) + " " + shown);
}

}  // namespace tovalin::http
