// libFuzzer harness of SDP as a call reads it: any bytes offered to this side, or given as the
// answer to its own offer, are answered or refused, never a fault. What an exchange settles on is a
// codec this side offered (or one the far end chose that it lacks), at an address and a port, and
// an answer made from a far end's offer carries no byte that could end a line of its own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "media/audio_sdp.h"
#include "media/codecs.h"
#include "signalling/libre.h"

namespace {

using tovalin::sip::AudioSdp;
using tovalin::sip::CodecSpec;
using tovalin::sip::NegotiatedAudio;

void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

const std::vector<const CodecSpec*>& offered() {
    static const std::vector<const CodecSpec*> codecs = tovalin::sip::CodecTable().offered();
    return codecs;
}

void judge(const AudioSdp& sdp) {
    const std::optional<NegotiatedAudio> audio = sdp.negotiated();
    if (!audio) {
        return;
    }
    require(!audio->remoteHost.empty());
    require(audio->payloadType <= 127 && audio->localPayloadType <= 127);
    if (audio->spec != nullptr) {
        require(std::find(offered().begin(), offered().end(), audio->spec) != offered().end());
        require(audio->clockRate > 0);
    }
    if (audio->telephoneEventType) {
        require(*audio->telephoneEventType <= 127);
    }
}

void requireLines(const std::string& sdp) {
    for (std::size_t at = 0; at < sdp.size(); ++at) {
        const auto byte = static_cast<unsigned char>(sdp[at]);
        if (byte == '\r') {
            require(at + 1 < sdp.size() && sdp[at + 1] == '\n');
        } else if (byte == '\n') {
            require(at > 0 && sdp[at - 1] == '\r');
        } else {
            require(byte >= 0x20 && byte != 0x7F);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return libre_init();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Each line's mode of encryption in turn, as the input's length picks it.
    const auto mode = static_cast<tovalin::core::MediaEncryption>(size % 3);

    AudioSdp::Made callee = AudioSdp::create("127.0.0.1", 40000, offered(), mode);
    require(callee.error == 0 && callee.sdp != nullptr);
    std::string answer;
    if (callee.sdp->answerOffer(text, answer) == 0) {
        requireLines(answer);
        judge(*callee.sdp);
    }

    AudioSdp::Made caller = AudioSdp::create("127.0.0.1", 40002, offered(), mode);
    require(caller.error == 0 && caller.sdp != nullptr);
    std::string offer;
    require(caller.sdp->makeOffer(offer) == 0);
    if (caller.sdp->takeAnswer(text) == 0) {
        judge(*caller.sdp);
        // A re-offer after the answer still reads.
        std::string again;
        (void)caller.sdp->makeOffer(again);
    }
    return 0;
}
