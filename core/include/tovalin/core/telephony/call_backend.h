#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/invitation_headers.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::core {

// The call face of the SIP stack. Every outcome comes back as an event to the observer, posted to
// the engine loop; nothing is returned from the requests.
class ICallBackend {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void onIncomingCall(const IncomingCall& call) = 0;
        virtual void onCallProgress(const CallProgress& progress) = 0;
        virtual void onRemoteHoldChanged(const std::string& callId, bool held) = 0;
        virtual void onEarlyMediaChanged(const std::string& callId, bool on) = 0;
        virtual void onRemoteIdentityChanged(const std::string& callId, const SipAddress& address) = 0;
        virtual void onTransferProgress(const TransferProgress& progress) = 0;
        virtual void onTransferRequested(const std::string& callId, const std::string& newCallId,
                                         const std::string& target, const std::string& referredBy) = 0;
        virtual void onCallReplaced(const std::string& replacedCallId, const std::string& newCallId) = 0;
        virtual void onSwitchRequest(const std::string& accountId, SwitchRequest request,
                                     const std::string& callId) = 0;
    };

    virtual ~ICallBackend() = default;

    // Null stops the events.
    virtual void setCallObserver(Observer* observer) = 0;
    // A call that cannot start comes back as a disconnected stage with status 0.
    virtual void placeCall(const std::string& callId, const std::string& accountId,
                           const std::string& target) = 0;
    virtual void noteSeance(const std::string& callId, const std::string& seanceId) = 0;
    virtual void answerCall(const std::string& callId) = 0;
    virtual void rejectCall(const std::string& callId, std::int32_t sipCode) = 0;
    // While on, every new invitation is answered 486 and reported as refused for do not disturb.
    virtual void refuseIncomingCalls(bool refuse) = 0;
    // While on, new invitations that ask for no automatic answer are answered 486 and reported as
    // refused because call waiting is off.
    virtual void refuseSecondCalls(bool refuse) = 0;
    virtual void hangUpCall(const std::string& callId) = 0;
    virtual void setCallMuted(const std::string& callId, bool muted) = 0;
    virtual void holdCall(const std::string& callId) = 0;
    virtual void resumeCall(const std::string& callId) = 0;
    // Exactly the listed calls hear the sound device and each other.
    virtual void routeAudioTo(const std::vector<std::string>& callIds) = 0;
    virtual void reconnectAudio() = 0;
    virtual void transferCall(const std::string& callId, const std::string& target) = 0;
    virtual void transferCallToCall(const std::string& callId, const std::string& otherCallId) = 0;
    virtual void sendDtmf(const std::string& callId, char digit, DtmfTransport transport) = 0;
    // Empty when the call has no active audio stream.
    virtual std::optional<CallMediaStats> callMediaStats(const std::string& callId) const = 0;
};

}  // namespace tovalin::core
