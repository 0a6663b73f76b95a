#include "tovalin/http/yandex_streaming.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "realtime/yandex_messages.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/speech/provider_params.h"
#include "tovalin/core/speech/recogniser_catalogue.h"
#include "tovalin/http/yandex_terms.h"

namespace tovalin::http {

namespace {

using core::AsrStatus;
using core::Logger;
using core::LogLevel;

constexpr std::string_view kType = "yandex";
constexpr std::string_view kMethodPath = "/speechkit.stt.v3.Recognizer/RecognizeStreaming";
constexpr auto kProbeWait = std::chrono::seconds(8);

core::IGrpcTransport::Call callFor(const core::AsrEndpoint& endpoint) {
    core::IGrpcTransport::Call call;
    call.address = endpoint.address.empty() ? std::string(core::liveAddressFor(kType)) : endpoint.address;
    call.path = std::string(kMethodPath);
    if (std::string authorization = yandexAuthorization(endpoint.key, endpoint.params);
        !authorization.empty()) {
        call.metadata.emplace_back("authorization", std::move(authorization));
    }
    if (const std::string folder = core::knobValue(endpoint.params, {}, "folder_id"); !folder.empty()) {
        call.metadata.emplace_back("x-folder-id", folder);
    }
    return call;
}

AsrStatus statusOfGrpc(int code) {
    switch (code) {
        case 0:
            return AsrStatus::ok;
        case 1:
            return AsrStatus::cancelled;
        case 3:
        case 12:
            return AsrStatus::unsupported;
        case 4:
            return AsrStatus::timeout;
        case 7:
        case 16:
            return AsrStatus::unauthorised;
        case 8:
        case 14:
            return AsrStatus::unavailable;
        default:
            return AsrStatus::failed;
    }
}

class YandexSession final : public core::IStreamingAsrSession, public core::IGrpcStreamSink {
public:
    YandexSession(core::IStreamingAsrSink& sink, core::StreamingOptions options,
                  std::function<bool()> cancelled, const core::AsrEndpoint& endpoint)
        : sink_(sink),
          options_(std::move(options)),
          cancelled_(std::move(cancelled)),
          model_(endpoint.model),
          openingRequest_(yandex::sessionOptions(endpoint, options_)) {}

    ~YandexSession() override {
        std::unique_ptr<core::IGrpcStream> stream;
        {
            std::lock_guard lock(mutex_);
            stream = std::move(stream_);
        }
        // Joins the call's thread: no stream event comes after this.
        stream.reset();
        tell(AsrStatus::cancelled, "closed from here");
    }

    YandexSession(const YandexSession&) = delete;
    YandexSession& operator=(const YandexSession&) = delete;

    // The opening request is queued at once rather than when the answer's headers come: many gRPC
    // servers send their headers only with their first response, which would never come.
    void start(core::IGrpcTransport& transport, const core::AsrEndpoint& endpoint) {
        auto stream = transport.open(callFor(endpoint), *this);
        std::lock_guard lock(mutex_);
        stream_ = std::move(stream);
        ready_ = !finishedTold_ && stream_->send(openingRequest_);
    }

    bool send(std::int64_t at, std::span<const std::int16_t> samples) override {
        if (cancelled_ && cancelled_()) {
            return false;
        }
        std::lock_guard lock(mutex_);
        if (!stream_ || !ready_) {
            return false;
        }
        if (samples.empty()) {
            return true;
        }
        latestMs_ = std::max(latestMs_, at);
        std::string audio(samples.size_bytes(), '\0');
        std::memcpy(audio.data(), samples.data(), samples.size_bytes());
        return stream_->send(yandex::audioChunk(audio));
    }

    // Does not wait: the session finishes when the service ends the call.
    void drain() override {
        core::IGrpcStream* stream = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (!stream_ || draining_) {
                return;
            }
            draining_ = true;
            stream = stream_.get();
        }
        stream->finishSending();
    }

    void turnEnded() override {}

    bool listening() const override {
        std::lock_guard lock(mutex_);
        return stream_ && ready_ && !finishedTold_;
    }

    void opened() override {
        {
            std::lock_guard lock(mutex_);
            if (finishedTold_) {
                return;
            }
        }
        sink_.listening();
    }

    void message(std::string_view bytes) override {
        const yandex::Heard heard = yandex::readResponse(bytes);
        traceLine(heard);
        if (!heard.understood) {
            std::lock_guard lock(mutex_);
            if (std::find(shapesWarned_.begin(), shapesWarned_.end(), heard.kind) == shapesWarned_.end()) {
                shapesWarned_.push_back(heard.kind);
                Logger::instance().log(LogLevel::warning, "realtime",
                                       "yandex: nothing in this adapter reads a message of shape '" +
                                           heard.kind + "' — the protocol may have moved");
            }
            return;
        }
        if (!heard.statusMessage.empty()) {
            std::lock_guard lock(mutex_);
            if (std::find(remarksLogged_.begin(), remarksLogged_.end(), heard.statusMessage) ==
                remarksLogged_.end()) {
                remarksLogged_.push_back(heard.statusMessage);
                Logger::instance().log(LogLevel::info, "realtime",
                                       "yandex remarked, and went on: " + core::loggableComplaint(heard.statusMessage));
            }
        }
        std::uint32_t number = 0;
        if (heard.isFinal) {
            std::lock_guard lock(mutex_);
            number = heard.hasFinalIndex ? heard.finalIndex : nextFinal_++;
        }
        if (heard.text.empty()) {
            return;
        }
        if (heard.isPartial && !heard.isFinal) {
            sink_.partial({options_.voice, heard.startMs, heard.endMs, heard.text, heard.words});
            return;
        }
        if (!heard.isFinal) {
            return;
        }
        core::AsrTurn turn;
        turn.voice = options_.voice;
        turn.start_ms = heard.startMs;
        turn.end_ms = heard.endMs;
        turn.text = heard.text;
        turn.words = heard.words;
        turn.confidence = heard.confidence;
        turn.language = heard.language;
        turn.turn_id = static_cast<std::int32_t>(number);
        turn.revisable = true;
        {
            std::lock_guard lock(mutex_);
            const auto same = std::find_if(turns_.begin(), turns_.end(), [&](const core::AsrTurn& earlier) {
                return earlier.revisable && earlier.turn_id == turn.turn_id;
            });
            if (same != turns_.end()) {
                *same = turn;
            } else {
                turns_.push_back(turn);
            }
        }
        sink_.turn(turn);
    }

    void closed(int code, std::string_view text) override { tell(statusOfGrpc(code), std::string(text)); }

private:
    void traceLine(const yandex::Heard& heard) const {
        if (Logger::instance().level() < LogLevel::trace) {
            return;
        }
        std::string line = std::string(core::toString(options_.voice)) + " yandex ← " + heard.kind;
        if (!heard.text.empty()) {
            line += ": " + heard.text;
        }
        if (heard.hasFinalIndex) {
            line += " (refines " + std::to_string(heard.finalIndex) + ")";
        }
        Logger::instance().log(LogLevel::trace, "realtime", line);
    }

    void tell(AsrStatus status, std::string text) {
        core::AsrResult result;
        {
            std::lock_guard lock(mutex_);
            if (finishedTold_) {
                return;
            }
            finishedTold_ = true;
            ready_ = false;
            result.status = status;
            result.error = std::move(text);
            result.language = options_.language;
            for (const auto& turn : turns_) {
                result.segments.push_back(
                    {turn.start_ms, turn.end_ms, {}, std::nullopt, turn.text, turn.confidence, turn.words});
            }
            result.audio_ms = latestMs_;
            result.model = model_;
            result.timed = true;
        }
        sink_.finished(result);
    }

    core::IStreamingAsrSink& sink_;
    const core::StreamingOptions options_;
    const std::function<bool()> cancelled_;
    const std::string model_;
    const std::string openingRequest_;

    mutable std::mutex mutex_;
    std::unique_ptr<core::IGrpcStream> stream_;
    std::vector<core::AsrTurn> turns_;
    std::vector<std::string> shapesWarned_;
    std::vector<std::string> remarksLogged_;
    std::int64_t latestMs_ = 0;
    bool ready_ = false;
    bool draining_ = false;
    bool finishedTold_ = false;
    std::uint32_t nextFinal_ = 0;
};

// What a probe listens for.
class Quiet final : public core::IStreamingAsrSink {
public:
    void listening() override {
        {
            std::lock_guard lock(mutex_);
            heardListening_ = true;
        }
        changed_.notify_all();
    }
    void partial(const core::AsrPartial&) override {}
    void turn(const core::AsrTurn&) override {}
    void gap(std::int64_t, std::int64_t) override {}
    void spent(std::int64_t) override {}
    void finished(const core::AsrResult& result) override {
        {
            std::lock_guard lock(mutex_);
            result_ = result;
        }
        changed_.notify_all();
    }

    void waitForAWord(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        changed_.wait_until(lock, deadline, [&] { return heardListening_ || result_.has_value(); });
    }
    void waitForTheEnd(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        changed_.wait_until(lock, deadline, [&] { return result_.has_value(); });
    }
    bool heardListening() const {
        std::lock_guard lock(mutex_);
        return heardListening_;
    }
    std::optional<core::AsrResult> result() const {
        std::lock_guard lock(mutex_);
        return result_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool heardListening_ = false;
    std::optional<core::AsrResult> result_;
};

class YandexStreaming final : public core::IStreamingAsr {
public:
    explicit YandexStreaming(core::IGrpcTransport& transport) : transport_(transport) {}

    std::string_view type() const override { return kType; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        core::StreamingCapabilities capabilities;
        capabilities.marks_turns = true;
        capabilities.takes_turn_ends = false;
        capabilities.takes_prompt = false;
        capabilities.takes_language = true;
        capabilities.extra_flag = true;
        capabilities.languages = {"ru", "en", "kk", "uz", "de", "fr", "it", "es", "pt", "nl",
                                  "pl", "tr", "fi", "sv", "da", "nb", "he", "ar", "hy", "ka"};
        capabilities.formats.clear();
        for (const std::uint32_t rate : {16000u, 8000u, 48000u}) {
            capabilities.formats.push_back({core::AsrEncoding::pcm16, rate, 1});
        }
        capabilities.diarises = false;
        capabilities.min_frame_ms = 0;
        return capabilities;
    }

    std::unique_ptr<core::IStreamingAsrSession> open(const core::AsrEndpoint& endpoint,
                                                     const core::StreamingOptions& options,
                                                     core::IStreamingAsrSink& sink,
                                                     const std::function<bool()>& cancelled) override {
        auto session = std::make_unique<YandexSession>(sink, options, cancelled, endpoint);
        session->start(transport_, endpoint);
        return session;
    }

    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override {
        core::StreamingOptions options;
        options.voice = core::Voice::far;
        options.wire = {core::AsrEncoding::pcm16, 16000, 1};
        options.diarise = false;
        Quiet quiet;
        {
            const auto deadline = std::chrono::steady_clock::now() + kProbeWait;
            auto session = open(endpoint, options, quiet, {});
            quiet.waitForAWord(deadline);
            session->drain();
            // A refusal comes as headers that end the stream at once: the headers alone would read
            // as acceptance, so the end the drain asks for is awaited too, within the same time.
            quiet.waitForTheEnd(deadline);
        }
        core::AsrProbe probe;
        if (const auto result = quiet.result();
            result && result->status != AsrStatus::ok && result->status != AsrStatus::cancelled) {
            probe.ok = false;
            probe.status = result->status;
            probe.message = result->error.empty() ? "the recogniser would not open a stream" : result->error;
            return probe;
        }
        probe.ok = quiet.heardListening();
        probe.status = probe.ok ? AsrStatus::ok : AsrStatus::unavailable;
        probe.message =
            probe.ok ? "SpeechKit accepted the stream" : "nothing accepted a stream at that address";
        return probe;
    }

private:
    core::IGrpcTransport& transport_;
};

}  // namespace

std::unique_ptr<core::IStreamingAsr> makeYandexStreaming(core::IGrpcTransport& transport) {
    return std::make_unique<YandexStreaming>(transport);
}

}  // namespace tovalin::http
