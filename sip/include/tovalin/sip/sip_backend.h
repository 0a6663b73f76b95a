#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/busy_lamps.h"
#include "tovalin/core/telephony/call_backend.h"
#include "tovalin/core/telephony/call_tones.h"
#include "tovalin/core/telephony/codec_plan.h"
#include "tovalin/core/foundation/event_loop.h"
#include "tovalin/core/recording/playback_device.h"
#include "tovalin/core/recording/recording_taps.h"
#include "tovalin/core/telephony/signal_meters.h"
#include "tovalin/core/telephony/sip_backend.h"
#include "tovalin/core/telephony/sip_trace.h"
#include "tovalin/core/telephony/sound_devices.h"
#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::sip {

struct SipOptions {
    // The port UDP binds (TCP takes the same one when it can); 0 means any free port.
    std::uint16_t localPort = 0;
    // The stack's own verbosity (0 to 5), as core::stackLogLevelFor gives it.
    std::int32_t stackLogLevel = 3;
    // Run without sound hardware.
    bool noSound = false;
    bool noVoiceActivityDetection = false;
    // A file of trusted certificate authorities; empty means the system's anchors.
    std::string caListFile;
    // The address every socket binds and every message announces; empty means the default interface.
    std::string localAddress;
    // The address then follows the one this machine reaches the first line's switch from (by its
    // default route while no line's switch is known), heard from the kernel as routes and addresses
    // change: when that route moves, the listeners move with it, every registered line registers
    // again and the binding left at the old address is removed. A line whose switch is reached from
    // another address speaks through listeners of its own there (a stack on that address), so each
    // line registers from, and announces, its own route's address. With no route at all the stack
    // starts on 127.0.0.1 and moves once a route comes.
    bool followRoute = false;
    // The instance every line registers as (RFC 5626's "+sip.instance", "urn:uuid:..."), so that a
    // registrar replaces the binding of an earlier run; empty sends none.
    std::string instance;
    // Seconds between the CRLF keep-alives a registered UDP line sends to its registrar, and between
    // two looks at the route; 0 sends none and looks only when a line registers.
    std::uint32_t keepAliveSeconds = 15;
    // Refused invitations are logged once per caller in this window, the rest summed up at its end.
    std::chrono::milliseconds refusalWindow{60000};
    // How long a stop waits for the registrars' and far ends' answers to its goodbyes.
    std::chrono::milliseconds leavingLimit{2000};
};

// Readies the stack's base library in the calling process; 0 on success, harmless when repeated.
int makeStackReady();

// The machine's sound devices as a running backend lists them (the sound server's, else ALSA's;
// none without either), read without starting the stack.
std::vector<core::AudioDeviceInfo> machineSoundDevices();

// The SIP backend over libre: one stack thread of its own runs the stack, every libre call is made
// there, and every event reaches the core as a task posted to the engine's loop.
class ConferenceBridge;

class SipBackend : public core::ISipBackend,
                   public core::ICallBackend,
                   public core::IAudioDeviceBackend,
                   public core::ICodecBackend,
                   public core::ISignalTaps,
                   public core::IRecordingTaps,
                   public core::IConsentVoice,
                   public core::IPlaybackDevice,
                   public core::ILineWatchBackend {
public:
    // The loop and the provider are not owned and must outlive the backend.
    SipBackend(core::EventLoop& loop, const core::ICredentialProvider& credentials, SipOptions options);
    ~SipBackend() override;

    SipBackend(const SipBackend&) = delete;
    SipBackend& operator=(const SipBackend&) = delete;

    // Brings the stack up; nothing when it runs already. The failure's sentence when it cannot start.
    std::optional<std::string> start();
    // Takes the stack down; safe before start, after a failed start and twice.
    void stop();
    bool running() const;
    // The UDP port while running; 0 otherwise.
    std::uint16_t boundPort() const;
    // Whether some route led off this machine at the stack's last look (its start, or the kernel's
    // last news of the routes); false while stopped.
    bool hasNetwork() const;

    void setObserver(core::ISipBackend::Observer* observer) override;
    void requestRegistration(const core::AccountConfig& account) override;
    void requestUnregistration(const std::string& accountId) override;
    void forgetAccount(const std::string& accountId) override;
    void addressesChanged() override;

    // Told, on the stack thread, what the switch calls itself (its Server header).
    void setSwitchListener(std::function<void(std::string)> listener);
    // Sets the stack's verbosity (0 to 5) on the stack thread; a stack that is not running takes it
    // when it starts. Any thread.
    void setStackLogLevel(int stackLevel);
    // Every SIP message in and out, redacted; null stops the trace. Called on the stack thread.
    void setTraceSink(core::ISipTraceSink* sink);
    // Where call events and the switch's talk and hold orders go; null drops them.
    void setCallObserver(core::ICallBackend::Observer* observer) override;
    core::ICallBackend::Observer* callObserver() const;
    // The callers the phone already knows (the address book's numbers and addresses, the far ends
    // of its stored calls), in place of those given before: the last call slots are kept for them
    // and for the callers answered or called since. Any thread.
    void setKnownCallers(std::vector<std::string> addresses);

    void placeCall(const std::string& callId, const std::string& accountId, const std::string& target) override;
    void noteSeance(const std::string& callId, const std::string& seanceId) override;
    void answerCall(const std::string& callId) override;
    void rejectCall(const std::string& callId, std::int32_t sipCode) override;
    void refuseIncomingCalls(bool refuse) override;
    void refuseSecondCalls(bool refuse) override;
    void hangUpCall(const std::string& callId) override;
    void setCallMuted(const std::string& callId, bool muted) override;
    void holdCall(const std::string& callId) override;
    void resumeCall(const std::string& callId) override;
    void routeAudioTo(const std::vector<std::string>& callIds) override;
    void reconnectAudio() override;
    void transferCall(const std::string& callId, const std::string& target) override;
    void transferCallToCall(const std::string& callId, const std::string& otherCallId) override;
    void sendDtmf(const std::string& callId, char digit, core::DtmfTransport transport) override;
    std::optional<core::CallMediaStats> callMediaStats(const std::string& callId) const override;

    // Playback through the sound device (engine loop), never into a call.
    void playFrom(core::IPlaybackSource* source) override;
    std::uint32_t playbackRate() const override;

    // Codecs (sip_codecs.cpp): the enabled ones are offered in priority order.
    std::vector<core::CodecInfo> codecs() override;
    void applyCodecs(std::span<const core::CodecChoice> plan) override;

    // The bridge every call's audio goes through; slot 0 is the sound device.
    ConferenceBridge& conferenceBridge();

    // Line watching: a dialog-event subscription per watched key.
    void setLineWatchObserver(core::ILineWatchBackend::Observer* observer) override;
    void watchLine(const std::string& key, const std::string& accountId, const std::string& uri) override;
    void stopWatching(const std::string& key) override;

    // Recording and signal taps (sip_taps.cpp): engine loop. The taps follow the calls' audio on
    // the stack thread; the feeds are handed out at once.
    void watchSignals(const std::string& callId) override;
    core::CallSignals& feed() override;
    core::RecordingFeed* openRecording(const std::string& recordingId) override;
    void recordCalls(const std::string& recordingId, const std::vector<std::string>& callIds,
                     bool keepStems) override;
    void closeRecording(const std::string& recordingId) override;
    // The feed of the open recording with that id; null when none is open.
    core::RecordingFeed* recordingRings(const std::string& recordingId) const;

    // Consent notices and beeps (sip_notices.cpp): engine loop, where progress is told too.
    void announceTo(const std::string& recordingId, const std::vector<std::string>& callIds,
                    const std::vector<std::string>& noticeFiles, bool intoRecording,
                    std::function<void(core::NoticeProgress)> progress) override;
    void beepEvery(const std::string& recordingId, const std::vector<std::string>& callIds,
                   const std::string& toneFile, std::int64_t periodSeconds, bool intoRecording) override;
    void stopAnnouncing(const std::string& recordingId) override;

    // Sound devices (sip_sound.cpp): engine loop. A device held by a call, tone, ringer or playback
    // is not re-read; the last list read answers meanwhile.
    std::vector<core::AudioDeviceInfo> devices() override;
    core::AudioApplyResult applyAudio(const core::AudioSettings& settings) override;
    void setDeviceLostCallback(std::function<void(core::DeviceRole)> callback) override;
    void setDevicesChangedCallback(std::function<void()> callback) override;
    std::string systemDefaultDevice(core::DeviceRole role) override;
    // Told true when the backend first wants the sound device, false when the last reason goes.
    void setSoundDeviceWantedCallback(std::function<void(bool)> callback);
    // Whether the null device stands in for sound hardware (asked for, or none usable at start).
    bool onNullDevice() const;

    // Tones and the ringer (sip_tones.cpp): engine loop. One tone at a time, from a WAV file.
    void startTone(const std::string& file, bool loop, core::ToneOutput output, core::ToneLevel level);
    void stopTone();
    // Starts the last tone again when it loops (after the devices changed).
    void replayTone();
    // Called after a tone played once has ended and stopped; empty clears it.
    void setToneEndedCallback(std::function<void()> callback);
    bool ringerOpen() const;

    // Volumes and the level meter (sip_volumes.cpp).
    void applyVolumes(const core::Volumes& volumes) override;
    void startMetering() override;
    void stopMetering() override;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> audioLevels() override;
    bool metering() const;
    // The microphone gain in force on the sound device's signal into the bridge.
    std::optional<float> microphoneLevelOnThePort() const;

    struct Impl;
    struct WatchedLine;

private:
    std::function<void(std::string)> switchListener_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tovalin::sip
