#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/telephony/call_backend.h"

namespace tovalin::core::testing {

// Records every request in order as one line of text; answers nothing by itself.
class ScriptedCallBackend final : public ICallBackend {
public:
    void setCallObserver(Observer* next) override { observer = next; }
    void placeCall(const std::string& callId, const std::string& accountId,
                   const std::string& target) override {
        add("placeCall " + callId + " " + accountId + " " + target);
    }
    void noteSeance(const std::string& callId, const std::string& seanceId) override {
        seances.emplace_back(callId, seanceId);
        add("noteSeance " + callId);
    }
    void answerCall(const std::string& callId) override { add("answerCall " + callId); }
    void rejectCall(const std::string& callId, std::int32_t sipCode) override {
        add("rejectCall " + callId + " " + std::to_string(sipCode));
    }
    void refuseIncomingCalls(bool refuse) override { refusingIncoming.push_back(refuse); }
    void refuseSecondCalls(bool refuse) override { refusingSecond.push_back(refuse); }
    void hangUpCall(const std::string& callId) override { add("hangUpCall " + callId); }
    void setCallMuted(const std::string& callId, bool muted) override {
        add("setCallMuted " + callId + (muted ? " on" : " off"));
    }
    void holdCall(const std::string& callId) override { add("holdCall " + callId); }
    void resumeCall(const std::string& callId) override { add("resumeCall " + callId); }
    void routeAudioTo(const std::vector<std::string>& callIds) override {
        std::string line = "routeAudioTo";
        for (const std::string& id : callIds) {
            line += " " + id;
        }
        add(line);
    }
    void reconnectAudio() override { add("reconnectAudio"); }
    void transferCall(const std::string& callId, const std::string& target) override {
        add("transferCall " + callId + " " + target);
    }
    void transferCallToCall(const std::string& callId, const std::string& otherCallId) override {
        add("transferCallToCall " + callId + " " + otherCallId);
    }
    void sendDtmf(const std::string& callId, char digit, DtmfTransport transport) override {
        add("sendDtmf " + callId + " " + std::string(1, digit) + " " + std::string(toString(transport)));
    }
    std::optional<CallMediaStats> callMediaStats(const std::string&) const override { return std::nullopt; }

    // The requests that begin with the text, in order.
    std::vector<std::string> named(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& request : requests) {
            if (request.starts_with(prefix)) {
                found.push_back(request);
            }
        }
        return found;
    }

    std::vector<std::string> requests;
    std::vector<std::pair<std::string, std::string>> seances;
    std::vector<bool> refusingIncoming;
    std::vector<bool> refusingSecond;
    Observer* observer = nullptr;

private:
    void add(std::string request) { requests.push_back(std::move(request)); }
};

}  // namespace tovalin::core::testing
