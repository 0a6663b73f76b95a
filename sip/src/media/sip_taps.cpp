// Recording and signal taps: bridge ports that copy the near side (slot 0, the microphone as the
// calls hear it) and the far side (the calls' own slots) into the core's rings.
#include <algorithm>
#include <string>
#include <vector>

#include "signalling/backend_impl.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";
constexpr std::uint32_t kFeedSeconds = 30;

// The level that undoes a volume applied before the tap; a volume near silence is left alone.
float reciprocalOf(std::int32_t volume) {
    const float gain = core::volumeGain(volume);
    return gain <= 0.01F ? 1.0F : 1.0F / gain;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

core::CallSignals& SipBackend::Impl::signals() {
    std::lock_guard lock(signalsLock);
    if (!callSignals) {
        callSignals = std::make_unique<core::CallSignals>(bridge.clockRate());
    }
    return *callSignals;
}

void SipBackend::Impl::onStackOrHere(std::function<void()> task) {
    // While the stack is down nothing else touches its state, so the change is made at once and
    // the next start finds it.
    if (!stack.post(task)) {
        task();
    }
}

std::vector<int> SipBackend::Impl::farSlotsOf(const std::vector<std::string>& callIds) {
    std::vector<int> slots;
    for (const std::string& id : callIds) {
        if (const Call* call = findCall(id); call != nullptr && call->conferenceSlot() >= 0) {
            slots.push_back(call->conferenceSlot());
        }
    }
    return slots;
}

void SipBackend::Impl::openTap(BridgeTap& tap, const std::vector<int>& wanted, core::SignalRing* signal,
                               core::RecordingRing* recording, core::RealtimeRing* realtime,
                               const std::atomic<bool>* listening) {
    if (!started || wanted.empty()) {
        return;
    }
    const auto connected = [this, &tap](int source) { return bridge.isConnected(source, tap.slot); };
    if (tap.port) {
        tap.port->setRealtimeRing(realtime);
        if (tap.sources == wanted && std::all_of(wanted.begin(), wanted.end(), connected)) {
            return;
        }
        for (const int source : tap.sources) {
            if (std::find(wanted.begin(), wanted.end(), source) == wanted.end()) {
                bridge.disconnect(source, tap.slot);
                if (signal != nullptr) {
                    signal->dropWaiting();
                }
            }
        }
    }
    const std::string prefix =
        recording != nullptr ? "the recording has no audio: " : "the call card's drawing has no audio: ";
    if (!tap.port) {
        auto made = std::make_shared<TapPort>(bridge, signal, recording, listening);
        made->setRealtimeRing(realtime);
        const int slot = bridge.addPort(made);
        if (slot < 0) {
            core::Logger::instance().log(core::LogLevel::warning, component,
                                         prefix + "addPort " + std::to_string(-slot));
            return;
        }
        tap.port = std::move(made);
        tap.slot = slot;
        tap.sources.clear();
    }
    std::vector<int> kept;
    for (const int source : wanted) {
        if (connected(source)) {
            kept.push_back(source);
        } else if (const int err = bridge.connect(source, tap.slot); err == 0) {
            kept.push_back(source);
        } else {
            core::Logger::instance().log(core::LogLevel::warning, component,
                                         prefix + "connect " + std::to_string(-err));
        }
    }
    tap.sources = std::move(kept);
}

void SipBackend::Impl::closeTap(BridgeTap& tap) {
    if (!tap.port) {
        return;
    }
    // Removing the slot also ends every connection into it.
    bridge.removePort(tap.slot);
    // The rings it wrote may be freed once this returns.
    bridge.settle();
    tap.port.reset();
    tap.slot = -1;
    tap.sources.clear();
}

bool SipBackend::Impl::anyMuted(const std::vector<std::string>& callIds) {
    return std::any_of(callIds.begin(), callIds.end(), [this](const std::string& id) {
        const Call* call = findCall(id);
        return call != nullptr && call->muted;
    });
}

void SipBackend::Impl::closeSessionTaps(RecordingSession& session) {
    closeTap(session.nearTap);
    closeTap(session.farTap);
    for (auto& [call, stem] : session.stemTaps) {
        closeTap(stem);
    }
}

core::RecordingFeed* SipBackend::Impl::recordingRingsOf(const std::string& recordingId) const {
    std::lock_guard lock(feedsLock);
    const auto open = openFeeds.find(recordingId);
    return open != openFeeds.end() ? open->second : nullptr;
}

void SipBackend::Impl::refreshSignalTaps() {
    std::string watched;
    {
        std::lock_guard lock(signalsLock);
        watched = watchedCallId;
    }
    const std::vector<int> farSlots =
        watched.empty() || !contains(routed, watched) ? std::vector<int>{} : farSlotsOf(routed);
    if (farSlots.empty()) {
        closeTap(nearSignalTap);
        closeTap(farSignalTap);
        std::lock_guard lock(signalsLock);
        if (callSignals) {
            callSignals->near.ring.dropWaiting();
            callSignals->far.ring.dropWaiting();
        }
        return;
    }
    core::CallSignals& drawn = signals();
    if (anyMuted(routed)) {
        closeTap(nearSignalTap);
        drawn.near.ring.dropWaiting();
    } else {
        openTap(nearSignalTap, {ConferenceBridge::kSoundDeviceSlot}, &drawn.near.ring, nullptr, nullptr, nullptr);
        if (nearSignalTap.slot >= 0) {
            bridge.adjustTxLevel(nearSignalTap.slot, reciprocalOf(currentVolumes().microphone));
        }
    }
    openTap(farSignalTap, farSlots, &drawn.far.ring, nullptr, nullptr, nullptr);
    if (farSignalTap.slot >= 0) {
        bridge.adjustTxLevel(farSignalTap.slot, reciprocalOf(currentVolumes().speakers));
    }
}

void SipBackend::Impl::refreshRecordingTaps() {
    for (auto& [id, session] : recordings) {
        refreshRecordingTaps(id, session);
    }
}

void SipBackend::Impl::refreshRecordingTaps(const std::string& recordingId, RecordingSession& session) {
    const std::vector<int> farSlots = farSlotsOf(session.calls);
    for (auto stem = session.stemTaps.begin(); stem != session.stemTaps.end();) {
        if (session.keepStems && contains(session.calls, stem->first)) {
            ++stem;
        } else {
            closeTap(stem->second);
            stem = session.stemTaps.erase(stem);
        }
    }
    if (session.calls.empty()) {
        closeTap(session.nearTap);
        closeTap(session.farTap);
        return;
    }
    if (farSlots.empty()) {
        closeTap(session.farTap);
    }
    std::vector<int> nearSources{ConferenceBridge::kSoundDeviceSlot};
    if (const auto notice = noticeSlots.find(recordingId); notice != noticeSlots.end() && notice->second >= 0) {
        nearSources.push_back(notice->second);
    }
    core::RecordingFeed& feed = *session.feed;
    core::RealtimeRing* listeningNear = nullptr;
    core::RealtimeRing* listeningFar = nullptr;
    {
        std::lock_guard lock(feed.stemsLock);
        if (feed.listening.load()) {
            listeningNear = feed.listeningNear.get();
            listeningFar = feed.listeningFar.get();
        }
    }
    // A muted call keeps this side out of the live copy; the recording itself still has it.
    openTap(session.nearTap, nearSources, nullptr, &feed.near, anyMuted(session.calls) ? nullptr : listeningNear,
            &feed.listening);
    if (farSlots.empty()) {
        return;
    }
    const float farLevel = reciprocalOf(currentVolumes().speakers);
    openTap(session.farTap, farSlots, nullptr, &feed.far, listeningFar, &feed.listening);
    if (session.farTap.slot >= 0) {
        bridge.adjustTxLevel(session.farTap.slot, farLevel);
    }
    if (!session.keepStems) {
        return;
    }
    for (const std::string& id : session.calls) {
        const Call* call = findCall(id);
        if (call == nullptr || call->conferenceSlot() < 0) {
            continue;
        }
        BridgeTap& stem = session.stemTaps[id];
        openTap(stem, {call->conferenceSlot()}, nullptr, feed.openStem(id), nullptr, nullptr);
        if (stem.slot >= 0) {
            bridge.adjustTxLevel(stem.slot, farLevel);
        }
    }
}

void SipBackend::Impl::closeEveryTap() {
    closeTap(nearSignalTap);
    closeTap(farSignalTap);
    for (auto& [id, session] : recordings) {
        closeSessionTaps(session);
    }
    std::lock_guard lock(signalsLock);
    watchedCallId.clear();
}

void SipBackend::watchSignals(const std::string& callId) {
    Impl* impl = impl_.get();
    {
        std::lock_guard lock(impl->signalsLock);
        if (callId != impl->watchedCallId) {
            impl->watchedCallId = callId;
            // The old call's sound is not to be drawn as the new one's; the drawing's thread zeroes
            // its own measures.
            if (impl->callSignals) {
                impl->callSignals->near.startAfresh();
                impl->callSignals->far.startAfresh();
            }
        }
    }
    impl->onStackOrHere([impl] { impl->refreshSignalTaps(); });
}

core::CallSignals& SipBackend::feed() {
    return impl_->signals();
}

core::RecordingFeed* SipBackend::openRecording(const std::string& recordingId) {
    Impl* impl = impl_.get();
    std::lock_guard lock(impl->feedsLock);
    if (const auto open = impl->openFeeds.find(recordingId); open != impl->openFeeds.end()) {
        return open->second;
    }
    core::RecordingFeed* feed = nullptr;
    const auto spare = std::find_if(impl->spareFeeds.begin(), impl->spareFeeds.end(), [impl](const auto* kept) {
        return kept->sampleRate == impl->bridge.clockRate() && kept->frameSize == impl->bridge.samplesPerFrame();
    });
    if (spare != impl->spareFeeds.end()) {
        feed = *spare;
        impl->spareFeeds.erase(spare);
    } else {
        impl->feedStore.push_back(
            std::make_unique<core::RecordingFeed>(impl->bridge.clockRate(), impl->bridge.samplesPerFrame(), kFeedSeconds));
        feed = impl->feedStore.back().get();
    }
    impl->openFeeds[recordingId] = feed;
    return feed;
}

void SipBackend::recordCalls(const std::string& recordingId, const std::vector<std::string>& callIds,
                             bool keepStems) {
    Impl* impl = impl_.get();
    impl->onStackOrHere([impl, recordingId, callIds, keepStems] {
        core::RecordingFeed* feed = impl->recordingRingsOf(recordingId);
        if (feed == nullptr) {
            return;
        }
        Impl::RecordingSession& session = impl->recordings[recordingId];
        session.feed = feed;
        if (session.calls != callIds || session.keepStems != keepStems) {
            session.calls = callIds;
            session.keepStems = keepStems;
        }
        impl->refreshRecordingTaps(recordingId, session);
    });
}

void SipBackend::closeRecording(const std::string& recordingId) {
    Impl* impl = impl_.get();
    core::RecordingFeed* feed = nullptr;
    {
        std::lock_guard lock(impl->feedsLock);
        const auto open = impl->openFeeds.find(recordingId);
        if (open == impl->openFeeds.end()) {
            return;
        }
        feed = open->second;
        impl->openFeeds.erase(open);
    }
    impl->onStackOrHere([impl, recordingId, feed] {
        if (const auto found = impl->recordings.find(recordingId); found != impl->recordings.end()) {
            impl->closeSessionTaps(found->second);
            impl->recordings.erase(found);
        }
        // Only now that no tap writes it may another recording take the feed.
        std::lock_guard lock(impl->feedsLock);
        impl->spareFeeds.push_back(feed);
    });
}

core::RecordingFeed* SipBackend::recordingRings(const std::string& recordingId) const {
    return impl_->recordingRingsOf(recordingId);
}

}  // namespace tovalin::sip
