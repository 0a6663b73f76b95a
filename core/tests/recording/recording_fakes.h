// The controller's surroundings for its tests: taps that only hand out feeds and note the routing,
// a consent voice that notes what it was asked and lets the test tell the notice's progress, an
// encoder factory of capturing encoders, and a recording store in memory.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "recording/capturing_encoder.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/recording/conversation_recorder.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/recording/recording_taps.h"

namespace tovalin::core::testing {

class FakeTaps final : public IRecordingTaps {
public:
    struct Routing {
        std::string recordingId;
        std::vector<std::string> calls;
        bool stems = false;
        bool operator==(const Routing&) const = default;
    };

    RecordingFeed* openRecording(const std::string& recordingId) override {
        auto& feed = feeds[recordingId];
        if (!feed) {
            feed = std::make_unique<RecordingFeed>(16000, 320);
        }
        opened.push_back(recordingId);
        return feed.get();
    }
    void recordCalls(const std::string& recordingId, const std::vector<std::string>& callIds, bool keepStems) override {
        routings.push_back({recordingId, callIds, keepStems});
    }
    void closeRecording(const std::string& recordingId) override { closed.push_back(recordingId); }

    // The routing last asked for the recording.
    Routing last(const std::string& recordingId) const {
        for (auto it = routings.rbegin(); it != routings.rend(); ++it) {
            if (it->recordingId == recordingId) {
                return *it;
            }
        }
        return {};
    }

    std::map<std::string, std::unique_ptr<RecordingFeed>> feeds;
    std::vector<std::string> opened;
    std::vector<Routing> routings;
    std::vector<std::string> closed;
};

class FakeVoice final : public IConsentVoice {
public:
    struct Notice {
        std::string recordingId;
        std::vector<std::string> calls;
        std::vector<std::string> files;
        bool intoRecording = false;
        std::function<void(NoticeProgress)> progress;
    };
    struct Beep {
        std::string recordingId;
        std::vector<std::string> calls;
        std::string tone;
        std::int64_t period = 0;
        bool intoRecording = false;
    };

    void announceTo(const std::string& recordingId, const std::vector<std::string>& callIds,
                    const std::vector<std::string>& noticeFiles, bool intoRecording,
                    std::function<void(NoticeProgress)> progress) override {
        notices.push_back({recordingId, callIds, noticeFiles, intoRecording, progress});
        if (answerAtOnce) {
            progress(*answerAtOnce);
        }
    }
    void beepEvery(const std::string& recordingId, const std::vector<std::string>& callIds, const std::string& toneFile,
                   std::int64_t periodSeconds, bool intoRecording) override {
        beeps.push_back({recordingId, callIds, toneFile, periodSeconds, intoRecording});
    }
    void stopAnnouncing(const std::string& recordingId) override {
        stopped.push_back(recordingId);
        for (Notice& notice : notices) {
            if (notice.recordingId == recordingId) {
                notice.progress = nullptr;
            }
        }
    }

    // Tells the newest notice's progress, as the voice would on the engine loop.
    void tell(NoticeProgress progress) {
        for (auto it = notices.rbegin(); it != notices.rend(); ++it) {
            if (it->progress) {
                auto told = it->progress;
                told(progress);
                return;
            }
        }
    }

    std::optional<NoticeProgress> answerAtOnce;  // told from inside announceTo
    std::vector<Notice> notices;
    std::vector<Beep> beeps;
    std::vector<std::string> stopped;
};

// Hands its writes on to a capturing encoder the shop keeps, so that the test can read them after
// the recorder has dropped the encoder.
class RelayEncoder final : public IAudioEncoder {
public:
    explicit RelayEncoder(std::shared_ptr<CapturingEncoder> kept) : kept_(std::move(kept)) {}
    EncoderStatus write(std::span<const std::int16_t> near, std::span<const std::int16_t> far) override {
        return kept_->write(near, far);
    }
    EncoderStatus finish() override { return kept_->finish(); }
    std::uint64_t bytes() const override { return kept_->bytes(); }

private:
    std::shared_ptr<CapturingEncoder> kept_;
};

// Makes capturing encoders by path, or none when told to refuse; called on recorder threads too.
class EncoderShop {
public:
    RecordingController::EncoderFactory factory() {
        return [this](const std::filesystem::path& path, const EncoderSettings& settings) -> std::unique_ptr<IAudioEncoder> {
            std::lock_guard lock(mutex_);
            asked_.emplace_back(path, settings);
            if (refuseEverything) {
                return nullptr;
            }
            auto kept = std::make_shared<CapturingEncoder>();
            made_[path] = kept;
            return std::make_unique<RelayEncoder>(kept);
        };
    }
    std::vector<std::pair<std::filesystem::path, EncoderSettings>> asked() {
        std::lock_guard lock(mutex_);
        return asked_;
    }
    // Read only once the recorder writing it has stopped.
    std::shared_ptr<CapturingEncoder> made(const std::filesystem::path& path) {
        std::lock_guard lock(mutex_);
        const auto found = made_.find(path);
        return found == made_.end() ? nullptr : found->second;
    }
    bool refuseEverything = false;

private:
    std::mutex mutex_;
    std::vector<std::pair<std::filesystem::path, EncoderSettings>> asked_;
    std::map<std::filesystem::path, std::shared_ptr<CapturingEncoder>> made_;
};

// Rows in memory, as the store keeps them: ids given, times stamped, deletion kept as a record.
class MemoryRecordingStore final : public IRecordingStore {
public:
    StoreStatus save(Recording& recording) override {
        if (failSaves) {
            return StoreStatus::unwritable;
        }
        if (recording.id.empty()) {
            recording.id = makeUuid();
        }
        const WallTime now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
        if (recording.created_at == WallTime{}) {
            recording.created_at = now;
        }
        recording.updated_at = now;
        rows[recording.id] = recording;
        ++saves;
        return StoreStatus::ok;
    }
    StoreStatus recordings(const RecordingQuery& query, std::vector<Recording>& out) override {
        out.clear();
        for (const auto& [id, row] : rows) {
            if (query.include_deleted || row.deleted_at == WallTime{}) {
                out.push_back(row);
            }
        }
        return StoreStatus::ok;
    }
    StoreStatus recording(const std::string& id, Recording& out) override {
        const auto found = rows.find(id);
        if (found == rows.end()) {
            return StoreStatus::missing;
        }
        out = found->second;
        return StoreStatus::ok;
    }
    StoreStatus removeRecording(const std::string& id, std::vector<std::string>& files) override {
        const auto found = rows.find(id);
        if (found == rows.end()) {
            return StoreStatus::missing;
        }
        Recording& row = found->second;
        if (row.deleted_at != WallTime{}) {
            return StoreStatus::ok;
        }
        if (!row.file_path.empty()) {
            files.push_back(row.file_path);
        }
        row.file_path.clear();
        row.deleted_at = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
        return StoreStatus::ok;
    }
    StoreStatus dropAudio(const std::string&, std::vector<std::string>&) override { return StoreStatus::failed; }
    StoreStatus dropStems(const std::string&, std::vector<std::string>&) override { return StoreStatus::failed; }
    StoreStatus noteAccess(const std::string& id, RecordingAccess what, const std::string& detail) override {
        access.push_back({{}, id, what, detail, {}});
        return StoreStatus::ok;
    }
    StoreStatus accessLog(const std::string& id, std::vector<AccessEntry>& out) override {
        out.clear();
        for (const AccessEntry& entry : access) {
            if (entry.recording_id == id) {
                out.push_back(entry);
            }
        }
        return StoreStatus::ok;
    }

    std::map<std::string, Recording> rows;
    std::vector<AccessEntry> access;
    int saves = 0;
    bool failSaves = false;
};

// Waits, bounded, for the condition that another thread makes true.
inline bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace tovalin::core::testing
