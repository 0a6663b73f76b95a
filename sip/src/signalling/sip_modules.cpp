// The trace and switch modules. libre has no module chain: the trace is its trace hook, which sees
// every message as it leaves or arrives; the switch module is the first request listener, so it
// sees a request before any dialog layer; the identity module is libre's own Server header, which
// it writes into every response from the text the stack was made with.
#include <algorithm>
#include <cctype>
#include <chrono>

#include "signalling/backend_impl.h"
#include "signalling/sip_texts.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::sip {

std::atomic<SipBackend::Impl*> switchTarget{nullptr};
std::atomic<core::ISipTraceSink*> traceSink{nullptr};
std::atomic<const std::function<void(std::string)>*> switchNamed{nullptr};

namespace {

constexpr std::string_view component = "sip";
constexpr std::size_t maximumMarks = 64;
// What an OPTIONS request is told: the methods answered here, the one body an offer comes in, and
// the invitations that replace a call.
constexpr const char* kCapabilities =
    "Allow: INVITE, ACK, CANCEL, BYE, OPTIONS, NOTIFY, REFER\r\n"
    "Accept: application/sdp\r\n"
    "Supported: replaces\r\n"
    "Content-Length: 0\r\n"
    "\r\n";

std::string plText(const struct pl& text) {
    return text.p != nullptr ? std::string(text.p, text.l) : std::string();
}

std::string hostText(const struct sa* where) {
    if (where == nullptr || !sa_isset(where, SA_ADDR)) {
        return {};
    }
    char buffer[64] = {};
    if (sa_ntop(where, buffer, sizeof buffer) != 0) {
        return {};
    }
    return buffer;
}

std::string addressOf(const struct sa* where) {
    if (where == nullptr || !sa_isset(where, SA_ALL)) {
        return {};
    }
    return address(hostText(where), sa_port(where));
}

bool collectValue(const struct sip_hdr* header, const struct sip_msg* message, void* arg) {
    (void)message;
    auto* values = static_cast<std::vector<std::string>*>(arg);
    std::string value = plText(header->val);
    if (!value.empty()) {
        values->push_back(std::move(value));
    }
    return false;
}

std::vector<std::string> headerValues(const struct sip_msg* message, enum sip_hdrid id) {
    std::vector<std::string> values;
    sip_msg_hdr_apply(message, true, id, &collectValue, &values);
    return values;
}

std::string requestUser(const struct sip_msg* message) {
    if (!message->req) {
        return {};
    }
    const std::string scheme = plText(message->uri.scheme);
    if (scheme != "sip" && scheme != "sips") {
        return {};
    }
    // Compared with the line's user as the text it stands for, however the switch escaped it.
    return core::percentDecoded(plText(message->uri.user));
}

// The values of every header of that name (lower case, with its colon) in a message's head.
std::vector<std::string> valuesIn(std::string_view raw, std::string_view name) {
    std::vector<std::string> values;
    const std::string_view head = raw.substr(0, raw.find("\r\n\r\n"));
    for (std::size_t at = 0; at < head.size();) {
        std::size_t end = head.find("\r\n", at);
        if (end == std::string_view::npos) {
            end = head.size();
        }
        const std::string_view line = head.substr(at, end - at);
        if (line.size() > name.size() &&
            std::equal(name.begin(), name.end(), line.begin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
            const std::string_view value = line.substr(name.size());
            const std::size_t first = value.find_first_not_of(' ');
            values.emplace_back(first == std::string_view::npos ? std::string_view() : value.substr(first));
        }
        at = end + 2;
    }
    return values;
}

}  // namespace

void onSipTrace(bool sent, int transport, const struct sa* source, const struct sa* destination,
                const std::uint8_t* packet, std::size_t length) {
    const std::string_view raw(reinterpret_cast<const char*>(packet), packet != nullptr ? length : 0);
    const bool response = raw.starts_with("SIP/");
    if (!sent && raw.starts_with("CANCEL ")) {
        // A CANCEL of a ringing call is taken by its transaction before any listener sees it, so
        // its reason is read here, as it arrives.
        if (SipBackend::Impl* target = switchTarget.load();
            target != nullptr && core::saysCompletedElsewhere(valuesIn(raw, "reason:"))) {
            target->noteCompletedElsewhere(callIdIn(raw));
        }
    }
    if (!sent && response) {
        if (const auto* listener = switchNamed.load()) {
            if (std::string server = core::headerInMessage(raw, "server:"); !server.empty()) {
                (*listener)(std::move(server));
            }
        }
    }
    core::ISipTraceSink* sink = traceSink.load();
    // libre writes no message of its own into the log, so the most detailed log level gets each one
    // here, with its passwords and keys masked as the trace shows them.
    if (core::Logger::instance().level() == core::LogLevel::trace) {
        core::Logger::instance().log(core::LogLevel::trace, component,
                                     std::string(sent ? "sent to " : "received from ") + addressOf(sent ? destination : source) +
                                         " over " + sip_transp_name(static_cast<enum sip_transp>(transport)) + ":\n" +
                                         traceText(raw));
    }
    if (sink == nullptr) {
        return;
    }
    core::SipMessage message;
    message.at = std::chrono::time_point_cast<core::WallTime::duration>(std::chrono::system_clock::now());
    message.direction = sent ? core::SipDirection::out : core::SipDirection::in;
    message.transport = sip_transp_name(static_cast<enum sip_transp>(transport));
    // libre hands the sender's address first either way round.
    message.local = addressOf(sent ? source : destination);
    message.peer = addressOf(sent ? destination : source);
    message.summary = summarise(raw);
    message.callId = callIdIn(raw);
    message.text = traceText(raw);
    sink->onSipMessage(std::move(message));
}

bool SipBackend::Impl::onUnsolicitedRequest(const struct sip_msg* message) {
    if (message == nullptr || !message->req || sip == nullptr) {
        return false;
    }
    const std::string method = plText(message->met);
    if (method == "CANCEL") {
        if (core::saysCompletedElsewhere(headerValues(message, SIP_HDR_REASON))) {
            noteCompletedElsewhere(plText(message->callid));
        }
        return false;
    }
    if (method != "NOTIFY") {
        return false;
    }
    const std::vector<std::string> events = headerValues(message, SIP_HDR_EVENT);
    const std::optional<core::SwitchRequest> order =
        events.empty() ? std::nullopt : core::parseSwitchEvent(events.front());
    if (order) {
        const bool taken = switchAsks(hostText(&message->src), requestUser(message), plText(message->callid), *order);
        // Answered without a transaction: the switch sends these outside any dialog.
        sip_reply(sipFor(message), message, taken ? 200 : 403, taken ? "OK" : "Forbidden");
        return true;
    }
    if (message->to.tag.p != nullptr && message->to.tag.l > 0) {
        return false;
    }
    sip_reply(sipFor(message), message, 489, "Bad Event");
    return true;
}

bool SipBackend::Impl::answerOptions(const struct sip_msg* message) {
    if (message == nullptr || !message->req || sip == nullptr || pl_strcmp(&message->met, "OPTIONS") != 0) {
        return false;
    }
    // In a dialog or out of one, the phone says what it takes: switches ask so to see it is there.
    if (const int err = sip_treplyf(nullptr, nullptr, sipFor(message), message, false, 200, "OK", "%s", kCapabilities);
        err != 0) {
        core::Logger::instance().log(core::LogLevel::warning, component,
                                     "could not answer an OPTIONS request: " + describeError(err));
    }
    return true;
}

bool SipBackend::Impl::switchAsks(const std::string& sourceHost, const std::string& user,
                                  const std::string& callId, core::SwitchRequest order) {
    const std::string orderText(core::toString(order));
    for (const auto& [accountId, line] : lines) {
        if (!line || !core::fromTheSwitch(sourceHost, line->switchHosts)) {
            continue;
        }
        if (!user.empty() && user != line->config.username) {
            continue;
        }
        core::Logger::instance().log(core::LogLevel::info, component,
                                     "the switch asked account " + accountId + " to " + orderText);
        loop.post([this, id = accountId, order, call = callWithSipCallId(callId)] {
            if (core::ICallBackend::Observer* current = callObserver.load()) {
                current->onSwitchRequest(id, order, call);
            }
        });
        return true;
    }
    core::Logger::instance().log(core::LogLevel::info, component,
                                 "refused a " + orderText + " request from " + sourceHost +
                                     ": no registered account takes orders from there");
    return false;
}

void SipBackend::Impl::noteCompletedElsewhere(const std::string& callId) {
    if (callId.empty()) {
        return;
    }
    std::lock_guard guard(marksLock);
    if (completedElsewhere.size() >= maximumMarks && !completedElsewhere.contains(callId)) {
        completedElsewhere.erase(completedElsewhere.begin());
    }
    completedElsewhere.insert(callId);
}

bool SipBackend::Impl::wasCompletedElsewhere(const std::string& callId) {
    if (callId.empty()) {
        return false;
    }
    std::lock_guard guard(marksLock);
    return completedElsewhere.erase(callId) > 0;
}

}  // namespace tovalin::sip
