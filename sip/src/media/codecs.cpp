#include "media/codecs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>

#include <gsm.h>
#include <opus/opus.h>
#include <rem_g711.h>
#include <speex/speex.h>

#include "media/g722_library.h"

namespace tovalin::sip {

namespace {

constexpr std::uint8_t kPayloadOpus = 96;
constexpr std::uint8_t kPayloadSpeexWide = 97;
constexpr std::uint8_t kPayloadSpeexNarrow = 98;

// G.711 by one of its two laws: one byte a sample.
template <std::uint8_t (*toByte)(std::int16_t), std::int16_t (*fromByte)(std::uint8_t)>
class G711 final : public AudioCodec {
public:
    std::size_t encode(std::span<const std::int16_t> frame, std::span<std::uint8_t> payload) override {
        const std::size_t n = std::min(frame.size(), payload.size());
        std::transform(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(n), payload.begin(), toByte);
        return n;
    }
    std::size_t decode(std::span<const std::uint8_t> payload, std::span<std::int16_t> frame) override {
        const std::size_t n = std::min(frame.size(), payload.size());
        std::transform(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n), frame.begin(), fromByte);
        return n;
    }
};

std::uint8_t toMuLaw(std::int16_t sample) {
    return g711_pcm2ulaw(sample);
}
std::int16_t fromMuLaw(std::uint8_t byte) {
    return g711_ulaw2pcm(byte);
}
std::uint8_t toALaw(std::int16_t sample) {
    return g711_pcm2alaw(sample);
}
std::int16_t fromALaw(std::uint8_t byte) {
    return g711_alaw2pcm(byte);
}

using MuLaw = G711<&toMuLaw, &fromMuLaw>;
using ALaw = G711<&toALaw, &fromALaw>;

// 64 kbit/s, 16 kHz samples; its RTP clock is 8000 all the same (RFC 3551 4.5.2).
class G722 final : public AudioCodec {
public:
    G722() : library_(loadG722Library()) {
        if (library_ != nullptr) {
            encoder_ = library_->g722_encode_init(nullptr, 64000, 0);
            decoder_ = library_->g722_decode_init(nullptr, 64000, 0);
        }
    }
    ~G722() override {
        if (encoder_ != nullptr) {
            library_->g722_encode_free(encoder_);
        }
        if (decoder_ != nullptr) {
            library_->g722_decode_free(decoder_);
        }
    }
    G722(const G722&) = delete;
    G722& operator=(const G722&) = delete;

    std::size_t encode(std::span<const std::int16_t> frame, std::span<std::uint8_t> payload) override {
        // Two samples make one byte.
        if (encoder_ == nullptr || payload.size() < frame.size() / 2) {
            return 0;
        }
        const int n = library_->g722_encode(encoder_, payload.data(), frame.data(), static_cast<int>(frame.size()));
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    std::size_t decode(std::span<const std::uint8_t> payload, std::span<std::int16_t> frame) override {
        if (decoder_ == nullptr || frame.size() < payload.size() * 2) {
            return 0;
        }
        const int n = library_->g722_decode(decoder_, frame.data(), payload.data(), static_cast<int>(payload.size()));
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }

private:
    const G722Library* library_;
    g722_encode_state_t* encoder_ = nullptr;
    g722_decode_state_t* decoder_ = nullptr;
};

// GSM 06.10 full rate: 160 samples into 33 bytes.
class Gsm final : public AudioCodec {
public:
    static constexpr std::size_t kSamples = 160;
    static constexpr std::size_t kBytes = 33;

    Gsm() : encoder_(gsm_create()), decoder_(gsm_create()) {}
    ~Gsm() override {
        if (encoder_ != nullptr) {
            gsm_destroy(encoder_);
        }
        if (decoder_ != nullptr) {
            gsm_destroy(decoder_);
        }
    }
    Gsm(const Gsm&) = delete;
    Gsm& operator=(const Gsm&) = delete;

    std::size_t encode(std::span<const std::int16_t> frame, std::span<std::uint8_t> payload) override {
        if (encoder_ == nullptr || frame.size() != kSamples || payload.size() < kBytes) {
            return 0;
        }
        // libgsm takes its input by a pointer to mutable samples.
        std::array<gsm_signal, kSamples> samples{};
        std::copy(frame.begin(), frame.end(), samples.begin());
        gsm_encode(encoder_, samples.data(), payload.data());
        return kBytes;
    }
    std::size_t decode(std::span<const std::uint8_t> payload, std::span<std::int16_t> frame) override {
        if (decoder_ == nullptr || payload.size() < kBytes || frame.size() < kSamples) {
            return 0;
        }
        std::array<gsm_byte, kBytes> bytes{};
        std::copy_n(payload.begin(), kBytes, bytes.begin());
        std::array<gsm_signal, kSamples> samples{};
        if (gsm_decode(decoder_, bytes.data(), samples.data()) != 0) {
            return 0;
        }
        std::copy(samples.begin(), samples.end(), frame.begin());
        return kSamples;
    }

private:
    gsm encoder_;
    gsm decoder_;
};

// Speex in narrow band (8 kHz) or wide band (16 kHz), one 20 ms frame per packet.
class Speex final : public AudioCodec {
public:
    explicit Speex(const SpeexMode* mode)
        : encoder_(speex_encoder_init(mode)), decoder_(speex_decoder_init(mode)) {
        speex_bits_init(&bits_);
        if (encoder_ != nullptr) {
            int quality = 8;
            speex_encoder_ctl(encoder_, SPEEX_SET_QUALITY, &quality);
            speex_encoder_ctl(encoder_, SPEEX_GET_FRAME_SIZE, &frameSize_);
        }
        if (decoder_ != nullptr) {
            int enhance = 1;
            speex_decoder_ctl(decoder_, SPEEX_SET_ENH, &enhance);
        }
    }
    ~Speex() override {
        speex_bits_destroy(&bits_);
        if (encoder_ != nullptr) {
            speex_encoder_destroy(encoder_);
        }
        if (decoder_ != nullptr) {
            speex_decoder_destroy(decoder_);
        }
    }
    Speex(const Speex&) = delete;
    Speex& operator=(const Speex&) = delete;

    std::size_t encode(std::span<const std::int16_t> frame, std::span<std::uint8_t> payload) override {
        if (encoder_ == nullptr || frame.size() != static_cast<std::size_t>(frameSize_) ||
            frame.size() > samples_.size()) {
            return 0;
        }
        // Speex takes its input by a pointer to mutable samples.
        std::copy(frame.begin(), frame.end(), samples_.begin());
        speex_bits_reset(&bits_);
        speex_encode_int(encoder_, samples_.data(), &bits_);
        const int n = speex_bits_write(&bits_, reinterpret_cast<char*>(payload.data()), static_cast<int>(payload.size()));
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    std::size_t decode(std::span<const std::uint8_t> payload, std::span<std::int16_t> frame) override {
        if (decoder_ == nullptr || payload.empty() || frame.size() < static_cast<std::size_t>(frameSize_)) {
            return 0;
        }
        // speex_bits_read_from takes mutable bytes though it only reads them.
        std::array<char, kMostPayloadBytes> bytes{};
        const std::size_t n = std::min(payload.size(), bytes.size());
        std::copy_n(payload.begin(), n, reinterpret_cast<std::uint8_t*>(bytes.data()));
        speex_bits_read_from(&bits_, bytes.data(), static_cast<int>(n));
        if (speex_decode_int(decoder_, &bits_, frame.data()) != 0) {
            return 0;
        }
        return static_cast<std::size_t>(frameSize_);
    }

private:
    void* encoder_;
    void* decoder_;
    SpeexBits bits_{};
    int frameSize_ = 0;
    std::array<spx_int16_t, 320> samples_{};
};

// Opus at 16 kHz, the bridge's rate, mono; its RTP clock is always 48000 (RFC 7587).
class Opus final : public AudioCodec {
public:
    static constexpr int kRate = 16000;
    // As pjmedia sets it: the encoder's effort halves against libopus's own 9 (which spends about
    // 0.2 ms of a core on each 20 ms frame at this rate), for speech that sounds the same.
    static constexpr int kComplexity = 5;

    Opus() {
        int err = 0;
        encoder_ = opus_encoder_create(kRate, 1, OPUS_APPLICATION_VOIP, &err);
        if (encoder_ != nullptr) {
            opus_encoder_ctl(encoder_, OPUS_SET_COMPLEXITY(kComplexity));
        }
        decoder_ = opus_decoder_create(kRate, 1, &err);
    }
    ~Opus() override {
        if (encoder_ != nullptr) {
            opus_encoder_destroy(encoder_);
        }
        if (decoder_ != nullptr) {
            opus_decoder_destroy(decoder_);
        }
    }
    Opus(const Opus&) = delete;
    Opus& operator=(const Opus&) = delete;

    std::size_t encode(std::span<const std::int16_t> frame, std::span<std::uint8_t> payload) override {
        if (encoder_ == nullptr) {
            return 0;
        }
        const opus_int32 n = opus_encode(encoder_, frame.data(), static_cast<int>(frame.size()), payload.data(),
                                         static_cast<opus_int32>(payload.size()));
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    std::size_t decode(std::span<const std::uint8_t> payload, std::span<std::int16_t> frame) override {
        if (decoder_ == nullptr || payload.empty()) {
            return 0;
        }
        const int n = opus_decode(decoder_, payload.data(), static_cast<opus_int32>(payload.size()), frame.data(),
                                  static_cast<int>(frame.size()), 0);
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }

private:
    OpusEncoder* encoder_ = nullptr;
    OpusDecoder* decoder_ = nullptr;
};

template <typename Codec>
std::unique_ptr<AudioCodec> make() {
    return std::make_unique<Codec>();
}

std::unique_ptr<AudioCodec> makeSpeexWide() {
    return std::make_unique<Speex>(&speex_wb_mode);
}

std::unique_ptr<AudioCodec> makeSpeexNarrow() {
    return std::make_unique<Speex>(&speex_nb_mode);
}

// Wide band before narrow band; among the narrow ones the two G.711 laws, which every switch
// speaks, before the others.
const std::array<CodecSpec, 7> kCodecs{{
    {"opus/48000/2", "opus", 48000, 2, 16000, kPayloadOpus, "maxplaybackrate=16000;sprop-maxcapturerate=16000",
     &make<Opus>},
    {"G722/16000", "G722", 8000, 1, 16000, 9, "", &make<G722>},
    {"speex/16000", "speex", 16000, 1, 16000, kPayloadSpeexWide, "", &makeSpeexWide},
    {"PCMU/8000", "PCMU", 8000, 1, 8000, 0, "", &make<MuLaw>},
    {"PCMA/8000", "PCMA", 8000, 1, 8000, 8, "", &make<ALaw>},
    {"speex/8000", "speex", 8000, 1, 8000, kPayloadSpeexNarrow, "", &makeSpeexNarrow},
    {"GSM/8000", "GSM", 8000, 1, 8000, 3, "", &make<Gsm>},
}};

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::span<const CodecSpec> knownCodecs() {
    return kCodecs;
}

const CodecSpec* findCodec(std::string_view encoding, unsigned clockRate, unsigned channels) {
    for (const CodecSpec& codec : kCodecs) {
        if (sameName(codec.encoding, encoding) && codec.clockRate == clockRate &&
            codec.channels == std::max(channels, 1U)) {
            return &codec;
        }
    }
    return nullptr;
}

const CodecSpec* codecWithId(std::string_view id) {
    for (const CodecSpec& codec : kCodecs) {
        if (codec.id == id) {
            return &codec;
        }
    }
    return nullptr;
}

const CodecSpec* codecWithPayloadType(std::uint8_t payloadType) {
    for (const CodecSpec& codec : kCodecs) {
        if (codec.payloadType == payloadType) {
            return &codec;
        }
    }
    return nullptr;
}

CodecTable::CodecTable() : priorities_(kCodecs.size()) {
    // Every codec starts enabled, in the stack's own order.
    for (std::size_t i = 0; i < kCodecs.size(); ++i) {
        priorities_[i] = static_cast<std::uint8_t>(134 - i);
    }
}

bool CodecTable::setPriority(std::string_view id, std::uint8_t priority) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < kCodecs.size(); ++i) {
        if (kCodecs[i].id == id) {
            priorities_[i] = priority;
            return true;
        }
    }
    return false;
}

std::optional<std::uint8_t> CodecTable::priority(std::string_view id) const {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < kCodecs.size(); ++i) {
        if (kCodecs[i].id == id) {
            return priorities_[i];
        }
    }
    return std::nullopt;
}

std::vector<const CodecSpec*> CodecTable::listed() const {
    return inOrder(false);
}

std::vector<const CodecSpec*> CodecTable::offered() const {
    return inOrder(true);
}

std::vector<const CodecSpec*> CodecTable::inOrder(bool enabledOnly) const {
    std::vector<std::size_t> order(kCodecs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<std::uint8_t> priorities;
    {
        std::lock_guard lock(mutex_);
        priorities = priorities_;
    }
    // Priority 0 is the lowest there is, so the disabled ones end up last by the same sort.
    std::stable_sort(order.begin(), order.end(),
                     [&priorities](std::size_t a, std::size_t b) { return priorities[a] > priorities[b]; });
    std::vector<const CodecSpec*> result;
    for (const std::size_t i : order) {
        if (!enabledOnly || priorities[i] > 0) {
            result.push_back(&kCodecs[i]);
        }
    }
    return result;
}

}  // namespace tovalin::sip
