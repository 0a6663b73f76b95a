// libFuzzer harness of the answers and texts every SIP message is read for: any bytes, as the stack
// decodes them, give an answer to a registration (its code, reason and server, its challenge taken
// up) or nothing, and the trace's summary, Call-ID and CSeq of the raw text; never a fault. What
// the trace shows of a message keeps no SRTP key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "signalling/libre.h"
#include "signalling/sip_texts.h"
#include "tovalin/core/telephony/registration.h"
#include "tovalin/core/telephony/sip_trace.h"

namespace {

void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

std::string plText(const struct pl& text) {
    return text.p != nullptr ? std::string(text.p, text.l) : std::string();
}

int credentials(char** user, char** password, const char* realm, void* arg) {
    (void)realm;
    (void)arg;
    int err = str_dup(user, "alice");
    if (err == 0) {
        err = str_dup(password, "alice-secret");
    }
    return err;
}

// What the registration reads of its answer, as the backend takes it apart.
void readAsARegistrationAnswer(const struct sip_msg* message) {
    if (message->req) {
        return;
    }
    tovalin::core::RegistrationOutcome outcome;
    outcome.code = message->scode;
    outcome.reason = plText(message->reason);
    outcome.succeeded = message->scode >= 200 && message->scode < 300;
    if (!outcome.succeeded) {
        outcome.failure = tovalin::sip::transportFailureFor(outcome.code, 0, false);
    }
    if (const struct sip_hdr* server = sip_msg_hdr(message, SIP_HDR_SERVER)) {
        outcome.server = plText(server->val);
    }
    if (const struct sip_hdr* agent = sip_msg_hdr(message, SIP_HDR_USER_AGENT);
        outcome.server.empty() && agent) {
        outcome.server = plText(agent->val);
    }
    (void)tovalin::core::classify(outcome);
    if (message->scode == 401 || message->scode == 407) {
        struct sip_auth* auth = nullptr;
        if (sip_auth_alloc(&auth, &credentials, nullptr, false) == 0) {
            (void)sip_auth_authenticate(auth, message);
            mem_deref(auth);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return libre_init();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    struct mbuf* buffer = mbuf_alloc(size + 1);
    require(buffer != nullptr);
    if (size > 0) {
        (void)mbuf_write_mem(buffer, data, size);
    }
    buffer->pos = 0;
    struct sip_msg* message = nullptr;
    if (sip_msg_decode(&message, buffer) == 0) {
        readAsARegistrationAnswer(message);
        mem_deref(message);
    }
    mem_deref(buffer);

    (void)tovalin::sip::summarise(text);
    (void)tovalin::sip::statusOf(text);
    (void)tovalin::sip::callIdIn(text);
    (void)tovalin::sip::cseqIn(text);
    (void)tovalin::core::headerInMessage(text, "server:");
    (void)tovalin::sip::traceText(text);
    // A key as an SDES attribute line carries it never reaches the trace.
    const std::string masked = tovalin::sip::maskSrtpKeys(text);
    for (std::size_t start = 0; start < masked.size();) {
        const std::size_t end = std::min(masked.find('\n', start), masked.size());
        const std::string_view line = std::string_view(masked).substr(start, end - start);
        const std::size_t content = line.find_first_not_of(" \t");
        if (content != std::string_view::npos && line.size() - content >= 9 &&
            equalIgnoringCase(line.substr(content, 9), "a=crypto:")) {
            for (std::size_t at = line.find("inline:"); at != std::string_view::npos;
                 at = line.find("inline:", at + 1)) {
                require(line.substr(at + 7).starts_with("<masked>"));
            }
        }
        start = end + 1;
    }
    return 0;
}
