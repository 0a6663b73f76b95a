// A live recogniser whose sessions a test scripts: each records every chunk it is sent (when, at what
// session time, which samples) and, when drained, finishes from its own thread with one turn per
// second of audio heard, as a streaming service would.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tovalin/core/speech/streaming_asr.h"

namespace tovalin::core::testing {

// What the sessions of one recogniser heard and were asked for; shared with the test.
struct LiveScript {
    struct Chunk {
        std::int64_t at = 0;
        std::vector<std::int16_t> samples;
        std::chrono::steady_clock::time_point sentAt;
    };

    StreamingCapabilities capabilities;
    // Sends the session refuses to hear before it listens (a connection still being made).
    int deafLooks = 0;
    // Reported lost on the way, in ms; 0 for none.
    std::int64_t gapMs = 0;
    std::int64_t spentMicros = 0;
    std::string model;          // the model the result names; empty for none
    bool finishOnDrain = true;  // false: the session never reports its result
    bool opens = true;

    std::mutex mutex;
    std::vector<StreamingOptions> opened;
    std::vector<Chunk> chunks;
    int drains = 0;
    int sessionsAlive = 0;

    std::vector<std::int16_t> heard() {
        std::lock_guard lock(mutex);
        std::vector<std::int16_t> all;
        for (const Chunk& chunk : chunks) {
            all.insert(all.end(), chunk.samples.begin(), chunk.samples.end());
        }
        return all;
    }
};

class ScriptedLiveSession final : public IStreamingAsrSession {
public:
    ScriptedLiveSession(std::shared_ptr<LiveScript> script, IStreamingAsrSink& sink, StreamingOptions options)
        : script_(std::move(script)), sink_(sink), options_(std::move(options)), deafLooks_(script_->deafLooks) {
        std::lock_guard lock(script_->mutex);
        ++script_->sessionsAlive;
    }
    ~ScriptedLiveSession() override {
        if (finisher_.joinable()) {
            finisher_.join();
        }
        std::lock_guard lock(script_->mutex);
        --script_->sessionsAlive;
    }

    bool send(std::int64_t at, std::span<const std::int16_t> samples) override {
        std::lock_guard lock(script_->mutex);
        script_->chunks.push_back({at, {samples.begin(), samples.end()}, std::chrono::steady_clock::now()});
        heardSamples_ += samples.size();
        return true;
    }

    void drain() override {
        {
            std::lock_guard lock(script_->mutex);
            ++script_->drains;
        }
        if (!script_->finishOnDrain) {
            return;
        }
        // The service answers on its own thread, after the stream has closed.
        finisher_ = std::thread([this] {
            if (script_->gapMs > 0) {
                sink_.gap(0, script_->gapMs);
            }
            if (script_->spentMicros > 0) {
                sink_.spent(script_->spentMicros);
            }
            AsrResult result;
            const std::int64_t heardMs =
                static_cast<std::int64_t>(heardSamples_ * 1000 / options_.wire.sample_rate / options_.wire.channels);
            for (std::int64_t start = 0; start < heardMs; start += 1000) {
                AsrSegment segment;
                segment.start_ms = start;
                segment.end_ms = std::min(start + 1000, heardMs);
                segment.text = "second " + std::to_string(start / 1000);
                result.segments.push_back(segment);
            }
            result.audio_ms = heardMs;
            result.model = script_->model;
            result.language = options_.language;
            sink_.finished(result);
        });
    }

    void turnEnded() override {}

    bool listening() const override {
        if (deafLooks_ > 0) {
            --deafLooks_;
            return false;
        }
        return true;
    }

private:
    std::shared_ptr<LiveScript> script_;
    IStreamingAsrSink& sink_;
    StreamingOptions options_;
    mutable std::atomic<int> deafLooks_;
    std::uint64_t heardSamples_ = 0;
    std::thread finisher_;
};

class ScriptedLiveRecogniser final : public IStreamingAsr {
public:
    explicit ScriptedLiveRecogniser(std::shared_ptr<LiveScript> script) : script_(std::move(script)) {}

    std::string_view type() const override { return "vosk"; }
    StreamingCapabilities capabilities(const AsrEndpoint&) const override { return script_->capabilities; }

    std::unique_ptr<IStreamingAsrSession> open(const AsrEndpoint&, const StreamingOptions& options, IStreamingAsrSink& sink,
                                               const std::function<bool()>&) override {
        {
            std::lock_guard lock(script_->mutex);
            script_->opened.push_back(options);
        }
        if (!script_->opens) {
            return nullptr;
        }
        return std::make_unique<ScriptedLiveSession>(script_, sink, options);
    }

    AsrProbe probe(const AsrEndpoint&) override { return {true, AsrStatus::ok, "listening", {"small"}}; }

private:
    std::shared_ptr<LiveScript> script_;
};

}  // namespace tovalin::core::testing
