#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tovalin/core/recording/recording_rings.h"

namespace tovalin::core {

// The taps that feed a recording from whatever carries the calls' sound.
class IRecordingTaps {
public:
    virtual ~IRecordingTaps() = default;
    // The same feed for the same id until it is closed; never null. The taps keep it.
    virtual RecordingFeed* openRecording(const std::string& recordingId) = 0;
    // From now on the feed hears this side and exactly these calls, and with keepStems each call
    // alone in a stem of its id. An empty list stops the routing.
    virtual void recordCalls(const std::string& recordingId, const std::vector<std::string>& callIds,
                             bool keepStems) = 0;
    // After the recorder has stopped: removes the taps and keeps the feed for reuse.
    virtual void closeRecording(const std::string& recordingId) = 0;
};

// How a recording notice goes, told on the engine loop.
enum class NoticeProgress : std::int32_t {
    started = 0,   // it began to play to at least one call
    finished = 1,  // it played to its end
    failed = 2,    // no usable file, or it could not start
};

// The recording notice and the periodic tone played into the calls of a recording.
class IConsentVoice {
public:
    virtual ~IConsentVoice() = default;
    // Plays the first notice file that opens (empty entries are skipped) once into the calls, and
    // into the recording when asked. Replaces whatever played for the id.
    virtual void announceTo(const std::string& recordingId, const std::vector<std::string>& callIds,
                            const std::vector<std::string>& noticeFiles, bool intoRecording,
                            std::function<void(NoticeProgress)> progress) = 0;
    // Plays the tone now and after every period. The same file, period and flag again only take
    // the new calls; anything else starts again.
    virtual void beepEvery(const std::string& recordingId, const std::vector<std::string>& callIds,
                           const std::string& toneFile, std::int64_t periodSeconds, bool intoRecording) = 0;
    // Stops and forgets the notice or tone of the id; a waiting progress function is never called.
    virtual void stopAnnouncing(const std::string& recordingId) = 0;
};

}  // namespace tovalin::core
