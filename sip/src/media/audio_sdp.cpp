#include "media/audio_sdp.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "signalling/libre.h"
#include "media/telephone_events.h"
#include "tovalin/core/foundation/version.h"

namespace tovalin::sip {

namespace {

enum sdp_dir toLibre(MediaDirection direction) {
    switch (direction) {
    case MediaDirection::Inactive:
        return SDP_INACTIVE;
    case MediaDirection::ReceiveOnly:
        return SDP_RECVONLY;
    case MediaDirection::SendOnly:
        return SDP_SENDONLY;
    case MediaDirection::SendReceive:
        break;
    }
    return SDP_SENDRECV;
}

MediaDirection fromLibre(enum sdp_dir direction) {
    switch (direction) {
    case SDP_INACTIVE:
        return MediaDirection::Inactive;
    case SDP_RECVONLY:
        return MediaDirection::ReceiveOnly;
    case SDP_SENDONLY:
        return MediaDirection::SendOnly;
    case SDP_SENDRECV:
        break;
    }
    return MediaDirection::SendReceive;
}

// libre keeps the far end's direction from this side's point of view; turn it back.
MediaDirection mirrored(MediaDirection direction) {
    switch (direction) {
    case MediaDirection::ReceiveOnly:
        return MediaDirection::SendOnly;
    case MediaDirection::SendOnly:
        return MediaDirection::ReceiveOnly;
    default:
        return direction;
    }
}

int toText(struct mbuf* buffer, std::string& text) {
    if (buffer == nullptr) {
        return ENOMEM;
    }
    text.assign(reinterpret_cast<const char*>(buffer->buf), buffer->end);
    mem_deref(buffer);
    markSdpAsOurs(text);
    return 0;
}

// The first remote format both sides share that carries sound (not telephone events). A static
// payload type offered without its rtpmap (RFC 3551 assigns it) is shared by its number and has no
// name of its own; telephone events are always dynamic, and so named.
bool isSharedSound(struct sdp_format* format, void* arg) {
    (void)arg;
    return format->sup && (format->name == nullptr || std::strcmp(format->name, "telephone-event") != 0);
}

// SDP is text of lines: no control byte but the line ends. The stack copies a far end's unknown
// transport into the answer of a stream it refuses, control bytes and all.
bool isSdpText(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool lineEnd = byte == '\n' || (byte == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
        if ((byte < 0x20 && !lineEnd) || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

// The lines of an SDP text, each with its own line end.
std::vector<std::string_view> linesOf(std::string_view sdp) {
    std::vector<std::string_view> lines;
    while (!sdp.empty()) {
        const std::size_t end = sdp.find('\n');
        const std::size_t length = end == std::string_view::npos ? sdp.size() : end + 1;
        lines.push_back(sdp.substr(0, length));
        sdp.remove_prefix(length);
    }
    return lines;
}

std::string_view withoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(text.find(' ', start), text.size());
        found.push_back(text.substr(start, end - start));
        at = end;
    }
    return found;
}

// A payload type an RTP header can carry: a number of at most 127.
bool sendablePayloadType(std::string_view format) {
    if (format.empty() || format.size() > 3 ||
        !std::all_of(format.begin(), format.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    return std::stoi(std::string(format)) <= 127;
}

// The payload type an a=rtpmap, a=fmtp or a=rtcp-fb line is about; empty for any other line.
std::string_view payloadTypeAttribute(std::string_view line) {
    for (const std::string_view name : {"a=rtpmap:", "a=fmtp:", "a=rtcp-fb:"}) {
        if (line.starts_with(name)) {
            line.remove_prefix(name.size());
            return line.substr(0, line.find(' '));
        }
    }
    return {};
}

struct mbuf* fromText(const std::string& text) {
    struct mbuf* buffer = mbuf_alloc(text.size() + 1);
    if (buffer == nullptr) {
        return nullptr;
    }
    if (mbuf_write_mem(buffer, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) != 0) {
        mem_deref(buffer);
        return nullptr;
    }
    buffer->pos = 0;
    return buffer;
}

}  // namespace

void markSdpAsOurs(std::string& sdp) {
    // libre always writes "s=-"; the session name is ours to give.
    const std::size_t line = sdp.find("\ns=");
    if (line == std::string::npos) {
        return;
    }
    const std::size_t start = line + 3;
    const std::size_t end = sdp.find_first_of("\r\n", start);
    sdp.replace(start, end == std::string::npos ? std::string::npos : end - start, core::productName());
}

std::string withoutUnsendablePayloadTypes(std::string_view sdp) {
    std::string kept;
    kept.reserve(sdp.size());
    std::vector<std::string_view> dropped;  // of the media section being read
    for (const std::string_view line : linesOf(sdp)) {
        const std::string_view text = withoutLineEnd(line);
        if (text.starts_with("m=")) {
            dropped.clear();
            const std::vector<std::string_view> parts = wordsOf(text.substr(2));
            // Only the audio stream is this phone's; libre refuses the others whatever they hold.
            if (parts.size() < 3 || parts[0] != "audio" || !parts[2].starts_with("RTP/")) {
                kept += line;
                continue;
            }
            std::string rebuilt =
                "m=" + std::string(parts[0]) + " " + std::string(parts[1]) + " " + std::string(parts[2]);
            for (std::size_t at = 3; at < parts.size(); ++at) {
                if (sendablePayloadType(parts[at])) {
                    rebuilt += " " + std::string(parts[at]);
                } else {
                    dropped.push_back(parts[at]);
                }
            }
            kept += rebuilt;
            kept += line.substr(text.size());
            continue;
        }
        const std::string_view about = payloadTypeAttribute(text);
        if (!about.empty() && std::find(dropped.begin(), dropped.end(), about) != dropped.end()) {
            continue;
        }
        kept += line;
    }
    return kept;
}

bool audioWithoutPayloadTypes(std::string_view sdp) {
    const std::string kept = withoutUnsendablePayloadTypes(sdp);
    for (const std::string_view line : linesOf(kept)) {
        const std::string_view text = withoutLineEnd(line);
        if (!text.starts_with("m=audio ")) {
            continue;
        }
        const std::vector<std::string_view> parts = wordsOf(text.substr(2));
        if (parts.size() == 3 && parts[1] != "0" && parts[2].starts_with("RTP/")) {
            return true;
        }
    }
    return false;
}

std::string unplayableOffer(const std::string& offer, const std::string& localAddress,
                            const std::vector<const CodecSpec*>& codecs, core::MediaEncryption srtp) {
    if (!isSdpText(offer)) {
        return "its SDP holds a control byte";
    }
    bool audio = false;
    for (const std::string_view line : linesOf(offer)) {
        const std::string_view text = withoutLineEnd(line);
        if (!text.starts_with("m=audio ")) {
            continue;
        }
        audio = true;
        const std::vector<std::string_view> parts = wordsOf(text.substr(2));
        // "<port>" or "<port>/<number of ports>" (RFC 4566 5.14).
        const std::string_view port = parts.size() > 1 ? parts[1].substr(0, parts[1].find('/')) : std::string_view{};
        if (!port.empty() && port.size() <= 9 &&
            std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            std::stoul(std::string(port)) > 65535) {
            return "its audio names port " + std::string(port) + ", past the last port 65535";
        }
    }
    if (!audio) {
        return "it offers no audio stream";
    }
    if (audioWithoutPayloadTypes(offer)) {
        return "its audio offers no payload type of 127 or less";
    }
    // A trial answer on a session of its own; port 9 (discard) is never bound nor sent.
    AudioSdp::Made trial = AudioSdp::create(localAddress, 9, codecs, srtp);
    if (trial.error != 0) {
        return {};
    }
    std::string answer;
    if (trial.sdp->answerOffer(offer, answer) != 0) {
        return "the stack cannot read its SDP";
    }
    if (sdp_media_rport(trial.sdp->media_) == 0) {
        return "its audio stream is declined (port 0)";
    }
    if (sdp_media_format_apply(trial.sdp->media_, false, nullptr, -1, nullptr, -1, -1, &isSharedSound, nullptr) ==
        nullptr) {
        return "its audio offers no codec this phone plays";
    }
    return {};
}

MediaDirection holdDirection(MediaDirection flowing) {
    return sends(flowing) ? MediaDirection::SendOnly : MediaDirection::Inactive;
}

bool heldByFarEnd(MediaDirection remoteDirection) {
    return !receives(remoteDirection);
}

AudioSdp::Made AudioSdp::create(const std::string& localAddress, std::uint16_t rtpPort,
                                const std::vector<const CodecSpec*>& codecs, core::MediaEncryption srtp) {
    std::unique_ptr<AudioSdp> sdp(new AudioSdp());
    sdp->sdes_ = SdesKeying::make(srtp);
    if (!sdp->sdes_) {
        return {nullptr, EIO};
    }
    struct sa local;
    int err = sa_set_str(&local, localAddress.c_str(), 0);
    if (err == 0 && (rtpPort == 0 || codecs.empty())) {
        err = EINVAL;
    }
    if (err == 0) {
        err = sdp_session_alloc(&sdp->session_, &local);
    }
    if (err == 0) {
        // Names the program in every SDP this side sends.
        err = sdp_session_set_lattr(sdp->session_, true, "tool", "%s", std::string(core::userAgent()).c_str());
    }
    if (err == 0) {
        err = sdp_media_add(&sdp->media_, sdp->session_, sdp_media_audio, rtpPort, sdp->sdes_->profile());
    }
    if (err == 0) {
        err = sdp->sdes_->prepare(sdp->media_);
    }
    for (const CodecSpec* codec : codecs) {
        if (err != 0) {
            break;
        }
        if (codec == nullptr) {
            err = EINVAL;
            break;
        }
        const std::string id = std::to_string(codec->payloadType);
        const std::string name(codec->encoding);
        const std::string fmtp(codec->fmtp);
        err = sdp_format_add(nullptr, sdp->media_, false, id.c_str(), name.c_str(), codec->clockRate,
                             static_cast<std::uint8_t>(codec->channels), nullptr, nullptr, nullptr, false,
                             fmtp.empty() ? nullptr : "%s", fmtp.c_str());
    }
    std::vector<std::uint32_t> eventRates;
    for (const CodecSpec* codec : codecs) {
        if (err == 0 && std::find(eventRates.begin(), eventRates.end(), codec->clockRate) == eventRates.end()) {
            eventRates.push_back(codec->clockRate);
        }
    }
    for (const std::uint32_t rate : eventRates) {
        const std::optional<std::uint8_t> type = telephoneEventTypeFor(rate);
        if (err != 0 || !type) {
            continue;
        }
        const std::string events = std::to_string(*type);
        err = sdp_format_add(nullptr, sdp->media_, false, events.c_str(), "telephone-event", rate, 1, nullptr, nullptr,
                             nullptr, false, "0-15");
    }
    if (err == 0) {
        err = sdp_media_set_lattr(sdp->media_, true, sdp_attr_ptime, "%u", 20U);
    }
    if (err != 0) {
        return {nullptr, err};
    }
    sdp_media_set_ldir(sdp->media_, SDP_SENDRECV);
    return {std::move(sdp), 0};
}

AudioSdp::~AudioSdp() {
    // The session owns its media.
    mem_deref(session_);
}

void AudioSdp::setLocalDirection(MediaDirection direction) {
    sdp_media_set_ldir(media_, toLibre(direction));
}

MediaDirection AudioSdp::localDirection() const {
    return fromLibre(sdp_media_ldir(media_));
}

int AudioSdp::makeOffer(std::string& offer) {
    struct mbuf* buffer = nullptr;
    int err = sdes_->beforeOffer(media_);
    if (err == 0) {
        err = sdp_encode(&buffer, session_, true);
    }
    if (err != 0) {
        mem_deref(buffer);
        return err;
    }
    return toText(buffer, offer);
}

int AudioSdp::takeAnswer(const std::string& answer) {
    if (!isSdpText(answer)) {
        return EBADMSG;
    }
    struct mbuf* buffer = fromText(withoutUnsendablePayloadTypes(answer));
    if (buffer == nullptr) {
        return ENOMEM;
    }
    const int err = sdp_decode(session_, buffer, false);
    mem_deref(buffer);
    if (err == 0) {
        (void)sdes_->takeAnswer(media_);
    }
    return err;
}

int AudioSdp::answerOffer(const std::string& offer, std::string& answer) {
    if (!isSdpText(offer)) {
        return EBADMSG;
    }
    if (audioWithoutPayloadTypes(offer)) {
        return EPROTO;
    }
    struct mbuf* buffer = fromText(withoutUnsendablePayloadTypes(offer));
    if (buffer == nullptr) {
        return ENOMEM;
    }
    int err = sdp_decode(session_, buffer, true);
    mem_deref(buffer);
    if (err != 0) {
        return err;
    }
    if (sdes_->takeOffer(media_) == SrtpVerdict::refused) {
        return EPROTO;
    }
    struct mbuf* encoded = nullptr;
    err = sdp_encode(&encoded, session_, false);
    if (err != 0) {
        mem_deref(encoded);
        return err;
    }
    return toText(encoded, answer);
}

std::optional<NegotiatedAudio> AudioSdp::negotiated() const {
    const struct sdp_format* format =
        sdp_media_format_apply(media_, false, nullptr, -1, nullptr, -1, -1, &isSharedSound, nullptr);
    const struct sa* remote = sdp_media_raddr(media_);
    if (format == nullptr || remote == nullptr || sdp_media_rport(media_) == 0 || !sa_isset(remote, SA_ADDR)) {
        return std::nullopt;
    }
    NegotiatedAudio result;
    char host[64] = {};
    if (sa_ntop(remote, host, sizeof host) != 0) {
        return std::nullopt;
    }
    // The name and clock of a static type offered without its rtpmap are this side's format's.
    const struct sdp_format* named = format->name != nullptr ? format : sdp_media_lformat(media_, format->pt);
    if (named == nullptr || named->name == nullptr) {
        return std::nullopt;
    }
    result.remoteHost = host;
    result.remoteRtpPort = sa_port(remote);
    struct sa rtcp;
    sa_init(&rtcp, AF_UNSPEC);
    sdp_media_raddr_rtcp(media_, &rtcp);
    result.remoteRtcpPort = sa_isset(&rtcp, SA_PORT) ? sa_port(&rtcp) : static_cast<std::uint16_t>(result.remoteRtpPort + 1);
    result.payloadType = static_cast<std::uint8_t>(format->pt);
    result.codec = named->name;
    result.clockRate = named->srate;
    result.channels = named->ch == 0 ? 1U : named->ch;
    result.spec = findCodec(result.codec, result.clockRate, result.channels);
    const struct sdp_format* local =
        sdp_media_format(media_, true, nullptr, -1, named->name, static_cast<std::int32_t>(named->srate),
                         static_cast<std::int8_t>(named->ch));
    result.localPayloadType = static_cast<std::uint8_t>(local != nullptr ? local->pt : format->pt);
    result.direction = fromLibre(sdp_media_dir(media_));
    result.remoteDirection = mirrored(fromLibre(sdp_media_rdir(media_)));
    // Events at the sound's own clock; else whatever events the far end takes, at their own clock.
    const struct sdp_format* events =
        sdp_media_format(media_, false, nullptr, -1, "telephone-event", static_cast<std::int32_t>(named->srate), -1);
    if (events == nullptr) {
        events = sdp_media_rformat(media_, "telephone-event");
    }
    if (events != nullptr) {
        result.telephoneEventType = static_cast<std::uint8_t>(events->pt);
        result.telephoneEventRate = events->srate;
    }
    result.srtp = sdes_->verdict();
    result.srtpKeys = sdes_->keys();
    return result;
}

}  // namespace tovalin::sip
