// Consent notices and beeps: a file player added to the bridge and connected into the slots of a
// recording's calls (and to the sound device, so this side hears it too).
#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "signalling/backend_impl.h"
#include "signalling/sip_texts.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";
constexpr std::int64_t kRetryMs = 500;

// A period under a second would beep back to back and keep the engine loop busy; a huge one must
// not overflow in milliseconds.
std::int64_t beepDelay(std::int64_t periodSeconds) {
    constexpr std::int64_t kLongest = std::numeric_limits<std::int64_t>::max() / 1000;
    return std::clamp<std::int64_t>(periodSeconds, 1, kLongest) * 1000;
}
constexpr auto kSlotQueryLimit = std::chrono::seconds(2);

enum : int { kPlaying = 0, kNowhereYet = 1, kFailed = 2 };

void log(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, component, message);
}

std::string legs(std::size_t count) {
    return std::to_string(count) + " leg(s)";
}

}  // namespace

int SipBackend::Impl::playNotice(const std::string& recordingId, const std::vector<std::string>& callIds,
                                 const std::vector<std::string>& files) {
    closeNotice(recordingId);
    Notice& notice = notices[recordingId];
    if (!started) {
        return kFailed;
    }
    std::vector<std::string> usable;
    for (const std::string& file : files) {
        if (!file.empty()) {
            usable.push_back(file);
        }
    }
    if (usable.empty()) {
        return kFailed;
    }
    // The calls' slots are the stack thread's to read.
    std::vector<std::pair<std::string, int>> destinations;
    const bool asked = stack.run(
        [&] {
            for (const std::string& id : callIds) {
                if (const Call* call = findCall(id); call != nullptr && call->conferenceSlot() >= 0) {
                    destinations.emplace_back(id, call->conferenceSlot());
                }
            }
        },
        kSlotQueryLimit);
    if (!asked || destinations.empty()) {
        return kNowhereYet;
    }
    const std::uint64_t serial = ++noticeSerial;
    // The end is seen on the bridge's clock thread, which only hands it to the engine loop.
    auto player = std::make_shared<TonePlayer>([this, recordingId, serial] {
        loop.post([this, recordingId, serial] { noticeFinished(recordingId, serial); });
    });
    bool opened = false;
    for (const std::string& file : usable) {
        if (const auto failure = player->open(core::fromUtf8(file), false, bridge.clockRate())) {
            log(core::LogLevel::warning, "the recording notice " + file + " would not open: " + *failure);
            continue;
        }
        opened = true;
        break;
    }
    if (!opened) {
        closeNotice(recordingId);
        return kFailed;
    }
    const int slot = bridge.addPort(player);
    if (slot < 0) {
        log(core::LogLevel::warning, "the recording notice would not play: " + describeError(-slot));
        closeNotice(recordingId);
        return kFailed;
    }
    // The notice volume in force now; a later change of volumes leaves a playing notice alone.
    bridge.adjustRxLevel(slot, core::volumeGain(currentVolumes().notifications));
    for (const auto& [id, callSlot] : destinations) {
        bridge.connect(slot, callSlot);
        notice.connectedCalls.push_back(id);
    }
    if (!nullDevice) {
        bridge.connect(slot, ConferenceBridge::kSoundDeviceSlot);
        notice.playsLocally = true;
    }
    notice.player = std::move(player);
    notice.playerSlot = slot;
    notice.playerSerial = serial;
    if (notice.intoRecording) {
        hearNoticeInRecording(recordingId, slot);
    }
    return kPlaying;
}

void SipBackend::Impl::closeNotice(const std::string& recordingId) {
    const auto found = notices.find(recordingId);
    if (found == notices.end() || !found->second.player) {
        return;
    }
    Notice& notice = found->second;
    // Removing the player's slot ends its connections into the calls and the sound device.
    bridge.removePort(notice.playerSlot);
    notice.connectedCalls.clear();
    notice.playsLocally = false;
    notice.player.reset();
    notice.playerSlot = -1;
    if (notice.intoRecording) {
        hearNoticeInRecording(recordingId, -1);
    }
}

void SipBackend::Impl::hearNoticeInRecording(const std::string& recordingId, int slot) {
    onStackOrHere([this, recordingId, slot] {
        if (slot >= 0) {
            noticeSlots[recordingId] = slot;
        } else {
            noticeSlots.erase(recordingId);
        }
        if (const auto session = recordings.find(recordingId); session != recordings.end()) {
            refreshRecordingTaps(recordingId, session->second);
        }
    });
}

void SipBackend::Impl::forgetNotice(const std::string& recordingId) {
    const auto found = notices.find(recordingId);
    if (found == notices.end()) {
        return;
    }
    Notice& notice = found->second;
    notice.beeping = false;
    notice.waiting = false;
    if (notice.timer != 0) {
        loop.cancel(notice.timer);
        notice.timer = 0;
    }
    notice.progress = nullptr;
    closeNotice(recordingId);
    notices.erase(recordingId);
}

void SipBackend::Impl::forgetEveryNotice() {
    std::vector<std::string> ids;
    for (const auto& [id, notice] : notices) {
        ids.push_back(id);
    }
    for (const std::string& id : ids) {
        forgetNotice(id);
    }
}

void SipBackend::Impl::waitForAPort(const std::string& recordingId) {
    const auto found = notices.find(recordingId);
    if (found == notices.end()) {
        return;
    }
    found->second.waiting = true;
    found->second.timer = loop.scheduleAfter(kRetryMs, [this, recordingId] { tryTheNoticeAgain(recordingId); });
}

void SipBackend::Impl::tryTheNoticeAgain(const std::string& recordingId) {
    const auto found = notices.find(recordingId);
    if (found == notices.end() || !found->second.waiting) {
        return;
    }
    Notice& notice = found->second;
    notice.timer = 0;
    const std::vector<std::string> callIds = notice.calls;
    const std::vector<std::string> files = notice.files;
    switch (playNotice(recordingId, callIds, files)) {
    case kPlaying:
        notice.waiting = false;
        log(core::LogLevel::info, "the conversation is back: playing the recording notice to " + legs(callIds.size()));
        if (notice.progress) {
            // A copy: the function may forget this very notice.
            auto progress = notice.progress;
            progress(core::NoticeProgress::started);
        }
        break;
    case kNowhereYet:
        waitForAPort(recordingId);
        break;
    default: {
        notice.waiting = false;
        auto progress = std::move(notice.progress);
        notice.progress = nullptr;
        if (progress) {
            progress(core::NoticeProgress::failed);
        }
    }
    }
}

void SipBackend::Impl::noticeFinished(const std::string& recordingId, std::uint64_t serial) {
    const auto found = notices.find(recordingId);
    // An earlier player's end, posted before it was replaced, is not this one's.
    if (found == notices.end() || found->second.playerSerial != serial || !found->second.player) {
        return;
    }
    auto progress = std::move(found->second.progress);
    found->second.progress = nullptr;
    closeNotice(recordingId);
    if (progress) {
        progress(core::NoticeProgress::finished);
    }
}

void SipBackend::Impl::rearmBeep(const std::string& recordingId) {
    auto found = notices.find(recordingId);
    if (found == notices.end() || !found->second.beeping) {
        return;
    }
    found->second.timer = 0;
    playNotice(recordingId, std::vector<std::string>(found->second.calls), {found->second.beepFile});
    found = notices.find(recordingId);
    if (found != notices.end() && found->second.beeping) {
        found->second.timer = loop.scheduleAfter(beepDelay(found->second.beepPeriod),
                                                 [this, recordingId] { rearmBeep(recordingId); });
    }
}

void SipBackend::announceTo(const std::string& recordingId, const std::vector<std::string>& callIds,
                            const std::vector<std::string>& noticeFiles, bool intoRecording,
                            std::function<void(core::NoticeProgress)> progress) {
    Impl* impl = impl_.get();
    impl->forgetNotice(recordingId);
    Impl::Notice& notice = impl->notices[recordingId];
    notice.progress = std::move(progress);
    notice.intoRecording = intoRecording;
    notice.calls = callIds;
    notice.files = noticeFiles;
    switch (impl->playNotice(recordingId, callIds, noticeFiles)) {
    case kPlaying:
        log(core::LogLevel::info, "playing the recording notice to " + legs(callIds.size()) +
                                      (intoRecording ? ", and into the recording" : ""));
        if (notice.progress) {
            auto told = notice.progress;
            told(core::NoticeProgress::started);
        }
        break;
    case kNowhereYet:
        log(core::LogLevel::info, "the recording notice has nowhere to play yet: waiting for the conversation to come back");
        impl->waitForAPort(recordingId);
        break;
    default: {
        auto told = std::move(notice.progress);
        notice.progress = nullptr;
        if (told) {
            told(core::NoticeProgress::failed);
        }
    }
    }
}

void SipBackend::beepEvery(const std::string& recordingId, const std::vector<std::string>& callIds,
                           const std::string& toneFile, std::int64_t periodSeconds, bool intoRecording) {
    Impl* impl = impl_.get();
    if (const auto found = impl->notices.find(recordingId); found != impl->notices.end()) {
        Impl::Notice& running = found->second;
        if (running.beeping && running.beepFile == toneFile && running.beepPeriod == periodSeconds &&
            running.intoRecording == intoRecording) {
            // The next beep goes to these calls; the timing runs on.
            running.calls = callIds;
            return;
        }
    }
    impl->forgetNotice(recordingId);
    Impl::Notice& notice = impl->notices[recordingId];
    notice.calls = callIds;
    notice.beepFile = toneFile;
    notice.beepPeriod = periodSeconds;
    notice.beeping = true;
    notice.intoRecording = intoRecording;
    if (impl->playNotice(recordingId, callIds, {toneFile}) == kPlaying) {
        log(core::LogLevel::info, "beeping " + legs(callIds.size()) + " every " + std::to_string(periodSeconds) + "s" +
                                      (intoRecording ? ", and into the recording" : ""));
    } else {
        log(core::LogLevel::warning, "the recording tone would not play: " + (toneFile.empty() ? "no file" : toneFile));
    }
    notice.timer = impl->loop.scheduleAfter(beepDelay(periodSeconds), [impl, recordingId] { impl->rearmBeep(recordingId); });
}

void SipBackend::stopAnnouncing(const std::string& recordingId) {
    impl_->forgetNotice(recordingId);
}

}  // namespace tovalin::sip
