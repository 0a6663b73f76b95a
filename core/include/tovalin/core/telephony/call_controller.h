#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/call_backend.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/invitation_headers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/scheduler.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

struct CallPolicy {
    std::int64_t ringTimeout = 60000;             // ms a call may stay unanswered; 0 or less: none
    std::uint64_t callLimit = 16;                 // calls kept at once, every state counted
    std::int64_t transferTimeout = 300000;        // ms a transfer may wait for news; 0 or less: none
    DtmfTransport dtmf = DtmfTransport::rfc2833;  // for accounts without a policy of their own
    CallWaiting callWaiting = CallWaiting::allowed;

    friend bool operator==(const CallPolicy&, const CallPolicy&) = default;
};

struct AccountCallPolicy {
    DtmfTransport dtmf = DtmfTransport::rfc2833;
    AutoAnswerPolicy autoAnswer;
    std::vector<std::string> ownHosts;  // a far end of any other host is told with its host

    friend bool operator==(const AccountCallPolicy&, const AccountCallPolicy&) = default;
};

enum class AnswerMode : std::int32_t {
    holdOthers = 0,
    endOthers = 1,
};

AccountCallPolicy callPolicyFor(const AccountConfig& account);
// Call waiting is busy, another call is up, and the invitation does not ask to answer itself.
bool busyBecauseCallWaitingIsOff(CallWaiting callWaiting, const AutoAnswerRequest& request,
                                 const OtherCalls& others);

// Owns every call of the telephone. Runs on the engine loop: the backend posts its events there and
// every caller posts its requests there. Only lastDialled may be read from another thread.
class CallController final : public ICallBackend::Observer {
public:
    using ChangeCallback = std::function<void(const CallInfo&)>;
    using Clock = std::function<WallTime()>;

    // An empty clock reads the system clock. Nothing is asked of the backend here: the owner sets
    // the controller as its call observer.
    CallController(ICallBackend& backend, IScheduler& scheduler, CallPolicy policy, ChangeCallback onChange,
                   Clock clock);
    // Cancels every timer still held; calls are not hung up, the owner ends them first.
    ~CallController() override;

    CallController(const CallController&) = delete;
    CallController& operator=(const CallController&) = delete;
    CallController(CallController&&) = delete;
    CallController& operator=(CallController&&) = delete;

    // The call-waiting part reaches the backend with the next notification.
    void setPolicy(CallPolicy policy);
    void setCallWaiting(CallWaiting callWaiting);
    void tellTheBackendWhatASecondCallerMeets();
    // Sets the flag and has the backend refuse or take invitations to match.
    void setDoNotDisturb(bool on);

    void setAccountPolicy(const std::string& accountId, AccountCallPolicy policy);
    void forgetAccountPolicy(const std::string& accountId);
    AccountCallPolicy accountPolicy(const std::string& accountId) const;

    // The new call's id, or empty when the call limit is reached. The target is a SIP URI already.
    std::string place(const std::string& accountId, const std::string& target, std::string dialed,
                      std::int32_t attempt, std::string redialOf, std::string seanceId);
    void answer(const std::string& callId, AnswerMode mode);
    void reject(const std::string& callId);
    void hangUp(const std::string& callId);
    void setMuted(const std::string& callId, bool mute);
    void sendDtmf(const std::string& callId, char digit);
    // Safe from any thread.
    std::string lastDialled() const;

    // Hold and the local conference: every active call not held here talks, all of them mixed.
    void hold(const std::string& callId);
    // Makes the call the one talking: the others are held, it is taken off hold.
    void activate(const std::string& callId);
    // Brings the listed held calls into the talk with the call that is talking.
    void merge(const std::vector<std::string>& callIds);
    // Keeps the call talking and holds every other one.
    void split(const std::string& callId);
    void endConference();
    void muteConference(bool mute);
    // The sound devices changed: the backend rebuilds the audio paths.
    void audioDeviceChanged();

    // Every kept call, by id text.
    std::vector<CallInfo> calls() const;
    // The first call that is active and not held.
    std::optional<CallInfo> active() const;
    // The call the interface treats as the current one.
    std::optional<CallInfo> current() const;
    std::vector<CallInfo> conferenceCandidates() const;

    // Holds the call so that the user can consult the target in a second call.
    void beginTransfer(const std::string& callId);
    // Gives up a begun transfer, or a blind one still waiting to hear how it went, and takes the
    // call back.
    void cancelTransfer(const std::string& callId);
    void transferBlind(const std::string& callId, const std::string& target);
    // Hands the held one of the two calls over to the other.
    void transferAttended(const std::string& callId, const std::string& otherCallId);
    std::vector<CallInfo> transferCandidates(const std::string& callId) const;

    void onIncomingCall(const IncomingCall& call) override;
    void onCallProgress(const CallProgress& progress) override;
    void onRemoteHoldChanged(const std::string& callId, bool held) override;
    void onEarlyMediaChanged(const std::string& callId, bool on) override;
    void onRemoteIdentityChanged(const std::string& callId, const SipAddress& address) override;
    void onTransferProgress(const TransferProgress& progress) override;
    void onTransferRequested(const std::string& callId, const std::string& newCallId,
                             const std::string& target, const std::string& referredBy) override;
    void onCallReplaced(const std::string& replacedCallId, const std::string& newCallId) override;
    void onSwitchRequest(const std::string& accountId, SwitchRequest request,
                         const std::string& callId) override;

    // Not owned; the owner of the do-not-disturb switch calls the backend through it.
    ICallBackend& backend;

private:
    IScheduler& scheduler_;
    CallPolicy policy_;
    Clock clock_;

public:
    // Belongs to the loop thread like everything else; change it with setDoNotDisturb.
    bool doNotDisturb = false;

private:
    void notify(const CallInfo& info);
    void note(LogLevel level, std::string_view callId, std::string_view accountId,
              std::string_view message) const;
    void note(LogLevel level, const CallInfo& call, std::string_view message) const;
    void finish(const std::string& callId, const CallEndInfo& end);
    void refused(const IncomingCall& call, CallEndReason reason);
    OtherCalls otherCalls(const std::string& callId, const std::string& accountId) const;
    std::uint64_t keptCount() const;
    CallInfo* kept(const std::string& callId);

    void scheduleRingTimeout(const std::string& callId);
    void cancelRingTimeout(const std::string& callId);
    void ringTimeoutFired(const std::string& callId);
    void scheduleAutoAnswer(const std::string& callId, std::int64_t seconds);
    void cancelAutoAnswer(const std::string& callId);
    void autoAnswerFired(const std::string& callId);
    void answerAutomatically(const std::string& callId);
    void actOnSwitchRequest(const CallInfo& call, SwitchRequest request);

    void holdOthers(const std::string& callId);
    void routeAudio();
    void refreshConference();

    void scheduleTransferTimeout(const std::string& callId);
    void cancelTransferTimeout(const std::string& callId);
    void transferTimeoutFired(const std::string& callId);
    // Sends the answer and marks the call as waiting for the caller's confirmation.
    void answerHere(const std::string& callId);
    void failTransfer(const std::string& callId, std::int32_t sipCode);
    void finishTransferred(const std::string& callId);

    mutable std::mutex lastDialledMutex_;  // guards lastDialled_ only
    std::string lastDialled_;
    std::map<std::string, AccountCallPolicy, std::less<>> accountPolicies_;
    ChangeCallback onChange_;
    std::map<std::string, CallInfo, std::less<>> calls_;
    std::map<std::string, std::uint64_t, std::less<>> ringTimers_;
    std::map<std::string, std::uint64_t, std::less<>> autoAnswerTimers_;
    std::map<std::string, std::uint64_t, std::less<>> transferTimers_;
    std::set<std::string, std::less<>> transfersBegun_;
    std::map<std::string, CallInfo, std::less<>> lastNotified_;
    // The caller of each ringing incoming call (who the backend says it is, else its host), by call id.
    std::map<std::string, std::string, std::less<>> ringingSources_;
    struct RefusalCount {
        std::chrono::steady_clock::time_point since;
        int told = 0;
    };
    // The refused calls told in the current minute, by caller (else the host they came from), and
    // those of unknown callers by the host they came from.
    std::map<std::string, RefusalCount, std::less<>> refusalsFrom_;
    std::map<std::string, RefusalCount, std::less<>> refusalsThrough_;
    std::int32_t callCount_ = 0;
};

}  // namespace tovalin::core
