#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tovalin/core/recording/audio_encoder.h"
#include "tovalin/core/recording/recording_rings.h"
#include "tovalin/core/recording/timeline_writer.h"

namespace tovalin::core {

// How one per-leg file ended.
struct StemOutcome {
    std::string name;
    std::int64_t offsetMs = 0;
    std::int64_t lengthMs = 0;
    std::int64_t bytes = 0;
    EncoderStatus status = EncoderStatus::ok;
};

// How a recording ended: the conversation file's status, length and size, the samples the rings
// had to drop, and one outcome per stem in the order the stems were opened.
struct RecordingOutcome {
    EncoderStatus status = EncoderStatus::ok;
    std::int64_t lengthMs = 0;
    std::int64_t bytes = 0;
    std::int64_t missingSamples = 0;
    std::vector<StemOutcome> stems;
};

// Turns one feed into files: the conversation file (near side left, far side right) and one mono
// file per leg. Its own thread wakes every 200 ms, drains the rings into timeline writers and hands
// audio to the encoders 100 ms behind the newest audio heard, so that a side arriving a little late
// still lands in place.
class ConversationRecorder {
public:
    // From a stem name to its file's encoder, or none when the file would not open; the empty name
    // asks for the conversation file.
    using EncoderFactory = std::function<std::unique_ptr<IAudioEncoder>(const std::string& stemName)>;

    struct Switch {
        std::uint64_t at = 0;  // the near ring's last end when asked
        bool keep = true;
        std::int32_t which = 0;  // 0 near, 1 far (with every stem), 2 both
    };

    struct Stem {
        std::string name;
        RecordingRing* ring = nullptr;
        std::unique_ptr<IAudioEncoder> encoder;  // none when the file would not open
        std::unique_ptr<TimelineWriter> writer;  // none without an encoder
        std::uint64_t offset = 0;                // where the stem starts on the recording's timeline
    };

    // How far behind the newest audio heard the encoders are handed audio, unless told otherwise.
    static constexpr std::chrono::milliseconds kLag{100};

    // The feed must outlive the recorder.
    ConversationRecorder(RecordingFeed& feed, EncoderFactory encoders, std::chrono::milliseconds lag = kLag);
    ~ConversationRecorder();

    ConversationRecorder(const ConversationRecorder&) = delete;
    ConversationRecorder& operator=(const ConversationRecorder&) = delete;

    // 0 when running (or already running); 1 when the conversation file has no encoder. Restarts
    // the feed, so it comes before the taps are routed into it.
    std::int32_t start();
    // Drains what the rings still hold, finishes every file and reports; later calls report again.
    RecordingOutcome stop();
    // Keep or silence both sides, the near or the far side, from now on; safe from any thread.
    void keepAudio(bool keep);
    void keepNearSide(bool keep);
    void keepFarSide(bool keep);
    // Milliseconds handed to the conversation file.
    std::int64_t elapsed() const;
    // Told once, on the recorder's own thread, when the conversation file stops taking audio (a
    // full disk); set before start.
    void whenCutShort(std::function<void(EncoderStatus)> told);

private:
    void findTheStart();
    void openStems();
    void drain();
    void advanceTo(std::uint64_t position);
    std::uint64_t upTo(std::uint64_t position) const;
    void run();
    void ask(std::int32_t which, bool keep);
    void applySwitch(const Switch& change);
    // Offers every block waiting in the ring to the writer's channel, also past a block too large to take.
    void readInto(RecordingRing& ring, TimelineWriter& writer, std::size_t channel);
    std::int64_t millisecondsOf(std::uint64_t samples) const;

    RecordingFeed& feed_;
    EncoderFactory encoders_;
    std::chrono::milliseconds lag_;
    std::unique_ptr<IAudioEncoder> encoder_;
    std::unique_ptr<TimelineWriter> writer_;
    std::vector<Stem> stems_;
    std::mutex switchesLock_;
    std::vector<Switch> switches_;
    bool keepingNear_ = true;
    bool keepingFar_ = true;
    std::uint64_t start_ = 0;
    bool started_ = false;
    std::atomic<std::uint64_t> elapsed_{0};
    std::thread thread_;
    bool running_ = false;
    std::mutex wakeLock_;
    std::condition_variable wake_;
    bool stopAsked_ = false;
    std::vector<std::int16_t> scratch_;
    RecordingOutcome outcome_;
    bool stopped_ = false;
    std::function<void(EncoderStatus)> cutShort_;
    bool cutShortTold_ = false;
};

}  // namespace tovalin::core
