#include "media/sdes_keying.h"

#include <cerrno>

#include <openssl/rand.h>

#include "signalling/libre.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view kSecureProfile = "RTP/SAVP";
constexpr std::string_view kInline = "inline:";
// 30 bytes of key and salt are 40 characters of base64, without padding.
constexpr std::size_t kKeyTextLength = 40;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBase64(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '+' || c == '/';
}

bool allDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '\t') {
            ++at;
        }
        if (at > start) {
            found.push_back(text.substr(start, at - start));
        }
    }
    return found;
}

// A lifetime is a power of two ("2^31") or a number of packets.
bool isLifetime(std::string_view text) {
    if (text.size() > 2 && text.substr(0, 2) == "2^") {
        return allDigits(text.substr(2));
    }
    return allDigits(text);
}

bool collectValue(const char* name, const char* value, void* arg) {
    (void)name;
    static_cast<std::vector<std::string>*>(arg)->emplace_back(value != nullptr ? value : "");
    return false;
}

std::vector<std::string> cryptoValuesOf(struct sdp_media* media) {
    std::vector<std::string> values;
    sdp_media_rattr_apply(media, "crypto", &collectValue, &values);
    return values;
}

std::string_view trimmedLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

core::MediaEncryption srtpModeOf(const core::AccountConfig& account) {
    if (account.transport != core::SipTransport::tls) {
        return core::MediaEncryption::off;
    }
    switch (account.mediaEncryption) {
    case core::MediaEncryption::off:
    case core::MediaEncryption::offered:
    case core::MediaEncryption::required:
        return account.mediaEncryption;
    }
    return core::MediaEncryption::off;
}

std::optional<SrtpKey> freshSrtpKey() {
    SrtpKey key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        return std::nullopt;
    }
    return key;
}

std::string cryptoValue(std::uint32_t tag, const SrtpKey& key) {
    char text[kKeyTextLength + 4] = {};
    std::size_t length = sizeof text;
    if (base64_encode(key.data(), key.size(), text, &length) != 0) {
        return {};
    }
    return std::to_string(tag) + " " + std::string(kSrtpSuite) + " " + std::string(kInline) +
           std::string(text, length);
}

std::optional<CryptoLine> readCryptoLine(std::string_view value) {
    const std::vector<std::string_view> parts = words(value);
    // Session parameters (a fourth word and on) change how SRTP runs; none of them is spoken here.
    if (parts.size() != 3 || !allDigits(parts[0]) || parts[0].size() > 9 || parts[1] != kSrtpSuite ||
        parts[2].substr(0, kInline.size()) != kInline) {
        return std::nullopt;
    }
    std::string_view keyParameters = parts[2].substr(kInline.size());
    if (keyParameters.find(';') != std::string_view::npos) {
        return std::nullopt;  // several keys come with MKIs, which libre's SRTP does not take
    }
    const std::size_t bar = keyParameters.find('|');
    const std::string_view keyText = keyParameters.substr(0, bar);
    if (bar != std::string_view::npos) {
        const std::string_view rest = keyParameters.substr(bar + 1);
        if (!isLifetime(rest)) {
            return std::nullopt;  // an MKI, or more than a lifetime
        }
    }
    if (keyText.size() != kKeyTextLength) {
        return std::nullopt;
    }
    for (const char c : keyText) {
        if (!isBase64(c)) {
            return std::nullopt;
        }
    }
    CryptoLine line;
    std::size_t length = line.key.size();
    if (base64_decode(keyText.data(), keyText.size(), line.key.data(), &length) != 0 || length != line.key.size()) {
        return std::nullopt;
    }
    line.tag = static_cast<std::uint32_t>(std::stoul(std::string(parts[0])));
    return line;
}

SrtpChoice judgeOffer(core::MediaEncryption mode, std::string_view profile, const std::vector<std::string>& crypto) {
    const bool secureProfile = profile == kSecureProfile;
    if (mode == core::MediaEncryption::off) {
        return {secureProfile ? SrtpVerdict::refused : SrtpVerdict::plain, {}};
    }
    for (const std::string& value : crypto) {
        if (const std::optional<CryptoLine> line = readCryptoLine(value)) {
            return {SrtpVerdict::encrypted, *line};
        }
    }
    if (mode == core::MediaEncryption::required || secureProfile) {
        return {SrtpVerdict::refused, {}};
    }
    return {SrtpVerdict::plain, {}};
}

SrtpChoice judgeAnswer(core::MediaEncryption mode, std::uint32_t offeredTag, const std::vector<std::string>& crypto) {
    if (mode == core::MediaEncryption::off) {
        return {SrtpVerdict::plain, {}};
    }
    if (crypto.empty()) {
        return {mode == core::MediaEncryption::required ? SrtpVerdict::refused : SrtpVerdict::plain, {}};
    }
    for (const std::string& value : crypto) {
        if (const std::optional<CryptoLine> line = readCryptoLine(value); line && line->tag == offeredTag) {
            return {SrtpVerdict::encrypted, *line};
        }
    }
    return {SrtpVerdict::refused, {}};
}

std::optional<OfferedMedia> audioMediaIn(std::string_view sdp) {
    std::optional<OfferedMedia> found;
    std::size_t at = 0;
    while (at < sdp.size()) {
        std::size_t end = sdp.find('\n', at);
        if (end == std::string_view::npos) {
            end = sdp.size();
        }
        const std::string_view line = trimmedLine(sdp.substr(at, end - at));
        at = end + 1;
        if (line.substr(0, 2) == "m=") {
            if (found) {
                break;  // the audio stream's attributes end where the next stream starts
            }
            const std::vector<std::string_view> parts = words(line.substr(2));
            if (parts.size() >= 3 && parts[0] == "audio") {
                found = OfferedMedia{std::string(parts[2]), {}};
            }
        } else if (found && line.substr(0, 9) == "a=crypto:") {
            found->crypto.emplace_back(line.substr(9));
        }
    }
    return found;
}

std::optional<SdesKeying> SdesKeying::make(core::MediaEncryption mode) {
    SdesKeying keying;
    keying.mode_ = mode;
    if (mode != core::MediaEncryption::off) {
        const std::optional<SrtpKey> key = freshSrtpKey();
        if (!key) {
            return std::nullopt;
        }
        keying.key_ = *key;
    }
    return keying;
}

const char* SdesKeying::profile() const {
    return mode_ == core::MediaEncryption::required ? sdp_proto_rtpsavp : sdp_proto_rtpavp;
}

int SdesKeying::prepare(struct sdp_media* media) {
    // An offer in either profile finds this stream, to be judged; the answer keeps its profile.
    return sdp_media_set_alt_protos(media, 2, profile(),
                                    mode_ == core::MediaEncryption::required ? sdp_proto_rtpavp : sdp_proto_rtpsavp);
}

int SdesKeying::beforeOffer(struct sdp_media* media) {
    if (mode_ == core::MediaEncryption::off) {
        return 0;
    }
    return sdp_media_set_lattr(media, true, "crypto", "%s", cryptoValue(tag_, key_).c_str());
}

SrtpVerdict SdesKeying::takeOffer(struct sdp_media* media) {
    const char* offered = sdp_media_proto(media);
    const SrtpChoice choice = judgeOffer(mode_, offered != nullptr ? offered : "", cryptoValuesOf(media));
    if (choice.verdict == SrtpVerdict::refused) {
        return choice.verdict;  // what was settled before stays
    }
    verdict_ = choice.verdict;
    if (choice.verdict == SrtpVerdict::encrypted) {
        // RFC 4568 5.1.2: the answer names the offer's tag, with this side's own key.
        tag_ = choice.line.tag;
        remoteKey_ = choice.line.key;
        (void)sdp_media_set_lattr(media, true, "crypto", "%s", cryptoValue(tag_, key_).c_str());
    } else {
        sdp_media_del_lattr(media, "crypto");
    }
    return verdict_;
}

SrtpVerdict SdesKeying::takeAnswer(struct sdp_media* media) {
    const SrtpChoice choice = judgeAnswer(mode_, tag_, cryptoValuesOf(media));
    verdict_ = choice.verdict;
    if (choice.verdict == SrtpVerdict::encrypted) {
        remoteKey_ = choice.line.key;
    }
    return verdict_;
}

std::optional<SrtpKeys> SdesKeying::keys() const {
    if (verdict_ != SrtpVerdict::encrypted) {
        return std::nullopt;
    }
    return SrtpKeys{key_, remoteKey_};
}

}  // namespace tovalin::sip
