#include "tovalin/core/speech/streamed_transcription.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace tovalin::core {

namespace {

using Steady = std::chrono::steady_clock;

constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr auto kLongestDeafness = std::chrono::seconds(30);
constexpr std::uint32_t kPreferredRate = 16000;
// The file goes out this many times faster than it was spoken.
constexpr std::int64_t kSpeedUp = 8;

AsrResult failure(AsrStatus status, std::string error) {
    AsrResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// What one session reports, kept for the thread that feeds it. The session calls in on its own threads.
class Collected final : public IStreamingAsrSink {
public:
    void listening() override {}
    void partial(const AsrPartial&) override {}
    void turn(const AsrTurn&) override {}

    void gap(std::int64_t, std::int64_t length) override {
        std::lock_guard lock(mutex_);
        lostMs_ += length;
    }

    void spent(std::int64_t micros) override {
        std::lock_guard lock(mutex_);
        spent_ = micros;
    }

    void finished(const AsrResult& result) override {
        {
            std::lock_guard lock(mutex_);
            result_ = result;
            if (spent_ != 0 && result_->cost_micros == 0) {
                result_->cost_micros = spent_;
            }
        }
        arrived_.notify_all();
    }

    // The final result, once it has come within the time; none when the time ran out or `cancelled`
    // said so first.
    std::optional<AsrResult> waitFor(std::int64_t seconds, const std::function<bool()>& cancelled) {
        const auto deadline = Steady::now() + std::chrono::seconds(std::max<std::int64_t>(seconds, 0));
        std::unique_lock lock(mutex_);
        while (!result_) {
            if (Steady::now() >= deadline || (cancelled && cancelled())) {
                return std::nullopt;
            }
            arrived_.wait_for(lock, std::min<Steady::duration>(kPoll, deadline - Steady::now()));
        }
        return result_;
    }

    std::int64_t lostMs() const {
        std::lock_guard lock(mutex_);
        return lostMs_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::optional<AsrResult> result_;
    std::int64_t lostMs_ = 0;
    std::int64_t spent_ = 0;
};

}  // namespace

StreamedTranscription::StreamedTranscription(std::string type, StreamingAsrFactory factory, PcmReader reader)
    : type_(std::move(type)), factory_(std::move(factory)), reader_(std::move(reader)) {}

std::string_view StreamedTranscription::type() const {
    return type_;
}

AsrCapabilities StreamedTranscription::capabilities(const AsrEndpoint& endpoint) {
    AsrCapabilities capabilities;
    capabilities.multichannel = false;
    capabilities.diarisation = false;
    capabilities.word_timestamps = false;
    capabilities.takes_language = true;
    capabilities.extra_flag = true;
    capabilities.timed = true;
    if (const std::unique_ptr<IStreamingAsr> recogniser = factory_ ? factory_() : nullptr) {
        const StreamingCapabilities live = recogniser->capabilities(endpoint);
        capabilities.diarisation = live.diarises;
        capabilities.takes_language = live.takes_language;
        capabilities.extra_flag = live.extra_flag;
        capabilities.word_timestamps = true;
    }
    // One whole file in one request, whatever the recogniser: it is fed as a stream.
    capabilities.formats = {"audio/mpeg"};
    capabilities.max_bytes = 0;
    capabilities.max_duration = 0;
    capabilities.max_concurrent = 1;
    return capabilities;
}

AsrResult StreamedTranscription::transcribe(const AsrEndpoint& endpoint, const AsrInput& input, const AsrOptions& options,
                                            const std::function<bool()>& cancelled) {
    if (endpoint.address.empty()) {
        return failure(AsrStatus::unsupported, "this provider has no address");
    }
    if (!factory_ || !reader_) {
        return failure(AsrStatus::unsupported, "this build cannot stream a recording");
    }
    // Destroyed last: the session and the sink go before the recogniser that made them.
    const std::unique_ptr<IStreamingAsr> recogniser = factory_();
    if (!recogniser) {
        return failure(AsrStatus::unsupported, "this build has no adapter for " + type_);
    }
    const StreamingCapabilities live = recogniser->capabilities(endpoint);
    const std::optional<AsrWireFormat> wire = wireFor(live, kPreferredRate);
    if (!wire) {
        return failure(AsrStatus::unsupported, "this recogniser takes no format this build makes");
    }
    std::vector<std::int16_t> samples;
    if (!reader_(input.file, wire->sample_rate, samples)) {
        return failure(AsrStatus::failed, "this recording could not be decoded");
    }
    if (samples.empty()) {
        return failure(AsrStatus::failed, "this recording held no audio");
    }

    StreamingOptions streaming;
    streaming.language = options.language;
    streaming.voice = input.voice;
    streaming.wire = *wire;
    streaming.interim = options.words;
    streaming.diarise = options.diarise && live.diarises;
    streaming.params = endpoint.params;
    streaming.prompt.clear();
    streaming.silence_ms = 0;

    const auto cancelledNow = [&cancelled] { return cancelled && cancelled(); };
    Collected sink;
    std::unique_ptr<IStreamingAsrSession> session = recogniser->open(endpoint, streaming, sink, cancelled);
    if (!session) {
        return failure(AsrStatus::unavailable, "this recogniser would not open a session");
    }
    const std::uint64_t rate = std::max<std::uint32_t>(wire->sample_rate, 1);
    const std::uint64_t channels = std::max<std::uint32_t>(wire->channels, 1);
    const std::size_t chunk = std::max<std::size_t>(static_cast<std::size_t>(rate / 5 * channels), 1);
    const auto began = Steady::now();
    for (std::size_t position = 0; position < samples.size(); position += chunk) {
        if (cancelledNow()) {
            return failure(AsrStatus::cancelled, "cancelled");
        }
        const auto at = static_cast<std::int64_t>(position * 1000 / rate / channels);
        // Eight times faster than real time: ahead of the recogniser without flooding the connection.
        while (Steady::now() - began < std::chrono::milliseconds(at / kSpeedUp)) {
            if (cancelledNow()) {
                return failure(AsrStatus::cancelled, "cancelled");
            }
            std::this_thread::sleep_for(kPoll);
        }
        // Also waits out a connection still being made before the first chunk.
        const auto deafSince = Steady::now();
        while (!session->listening()) {
            if (cancelledNow()) {
                return failure(AsrStatus::cancelled, "cancelled");
            }
            if (Steady::now() - deafSince >= kLongestDeafness) {
                return failure(AsrStatus::unavailable, "this recogniser stopped taking audio part way through");
            }
            std::this_thread::sleep_for(kPoll);
        }
        session->send(at, std::span<const std::int16_t>(samples).subspan(position, std::min(chunk, samples.size() - position)));
    }
    session->drain();
    std::optional<AsrResult> result = sink.waitFor(endpoint.timeout_seconds, cancelled);
    if (!result) {
        return cancelledNow() ? failure(AsrStatus::cancelled, "cancelled")
                              : failure(AsrStatus::unavailable, "this recogniser did not finish inside its deadline");
    }
    if (sink.lostMs() > 0) {
        result->error = "audio was lost while streaming this recording to the recogniser";
    }
    if (result->model.empty()) {
        result->model = endpoint.model;
    }
    return std::move(*result);
}

AsrProbe StreamedTranscription::probe(const AsrEndpoint& endpoint) {
    const std::unique_ptr<IStreamingAsr> recogniser = factory_ ? factory_() : nullptr;
    if (!recogniser) {
        AsrProbe probe;
        probe.ok = false;
        probe.status = AsrStatus::unsupported;
        probe.message = "this build has no adapter for " + type_;
        return probe;
    }
    return recogniser->probe(endpoint);
}

}  // namespace tovalin::core
