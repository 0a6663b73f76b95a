#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>

#include "asr/batch_frame.h"
#include "llm/provider_answers.h"
#include "realtime/streaming_session.h"
#include "tovalin/core/speech/recogniser_catalogue.h"
#include "tovalin/http/streaming_protocol.h"
#include "tovalin/http/yandex_streaming.h"

namespace tovalin::http {
namespace {

constexpr auto kProbeWait = std::chrono::seconds(8);

struct Known {
    std::string_view type;
    StreamingProtocolMaker make;
};

// The dialects this build speaks, in search order.
const std::vector<Known>& knownDialects() {
    static const std::vector<Known> table{
        {"xai", &makeXaiStreaming},
        {"elevenlabs", &makeElevenLabsStreaming},
        {"deepgram", &makeDeepgramStreaming},
        {"openai", &makeOpenAiStreaming},
        {"speechmatics", &makeSpeechmaticsStreaming},
        {"soniox", &makeSonioxStreaming},
        {"assemblyai", &makeAssemblyAiStreaming},
        {"vosk", &makeVoskStreaming},
        {"whisper-live", &makeWhisperStreaming},
        {"riva", &makeRivaStreaming},
    };
    return table;
}

class Probing final : public core::IStreamingAsrSink {
public:
    void listening() override {
        std::lock_guard lock(mutex);
        heardListening = true;
        changed.notify_all();
    }
    void partial(const core::AsrPartial&) override {}
    void turn(const core::AsrTurn&) override {}
    void gap(std::int64_t, std::int64_t) override {}
    void spent(std::int64_t) override {}
    void finished(const core::AsrResult& delivered) override {
        std::lock_guard lock(mutex);
        heardFinished = true;
        result = delivered;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool heardListening = false;
    bool heardFinished = false;
    core::AsrResult result;
};

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void appendBase64(std::string& out, std::span<const std::uint8_t> bytes) {
    out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kBase64Alphabet[(group >> 18) & 63];
        out += kBase64Alphabet[(group >> 12) & 63];
        out += kBase64Alphabet[(group >> 6) & 63];
        out += kBase64Alphabet[group & 63];
    }
    if (const std::size_t left = bytes.size() - i; left > 0) {
        const std::uint32_t group = (bytes[i] << 16) | (left == 2 ? bytes[i + 1] << 8 : 0);
        out += kBase64Alphabet[(group >> 18) & 63];
        out += kBase64Alphabet[(group >> 12) & 63];
        out += left == 2 ? kBase64Alphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> IStreamingProtocol::headers(const core::AsrEndpoint&) const {
    return {};
}
std::vector<std::string> IStreamingProtocol::opening(const core::AsrEndpoint&, const core::StreamingOptions&) const {
    return {};
}
bool IStreamingProtocol::closingIsBinary() const {
    return false;
}
bool IStreamingProtocol::endsByItself() const {
    return true;
}
std::vector<std::string> IStreamingProtocol::endOfTurn() {
    return {};
}
bool IStreamingProtocol::audioIsBinary() const {
    return true;
}
bool IStreamingProtocol::waitsToBeTold() const {
    return false;
}
std::string IStreamingProtocol::wrapAudio(std::span<const std::uint8_t>) const {
    return {};
}
void IStreamingProtocol::readBinary(std::span<const std::uint8_t>, StreamingHeard&) {}
void IStreamingProtocol::gathered(StreamingHeard&) {}

ProtocolRecogniser::ProtocolRecogniser(core::IWebSocketFactory& factory, StreamingProtocolMaker make)
    : factory_(factory), make_(make), dialect_(make()) {}

std::string_view ProtocolRecogniser::type() const {
    return dialect_->type();
}

core::StreamingCapabilities ProtocolRecogniser::capabilities(const core::AsrEndpoint& endpoint) const {
    return dialect_->capabilities(endpoint);
}

std::unique_ptr<core::IStreamingAsrSession> ProtocolRecogniser::open(const core::AsrEndpoint& endpoint,
                                                                     const core::StreamingOptions& options,
                                                                     core::IStreamingAsrSink& sink,
                                                                     const std::function<bool()>& cancelled) {
    return std::make_unique<StreamingSession>(factory_, make_(), endpoint, options, sink, cancelled);
}

core::AsrProbe ProtocolRecogniser::probe(const core::AsrEndpoint& endpoint) {
    core::StreamingOptions options;
    options.voice = core::Voice::far;
    options.interim = true;
    options.diarise = false;
    options.wire = core::wireFor(dialect_->capabilities(endpoint), 16000)
                       .value_or(core::AsrWireFormat{core::AsrEncoding::pcm16, 16000, 1});
    Probing probing;
    core::AsrProbe probe;
    {
        StreamingSession session(factory_, make_(), endpoint, options, probing, {});
        std::unique_lock lock(probing.mutex);
        probing.changed.wait_for(lock, kProbeWait, [&] { return probing.heardListening || probing.heardFinished; });
        probe.ok = probing.heardListening;
        probe.status = probe.ok ? core::AsrStatus::ok : probing.result.status;
        probe.message = probe.ok ? "the socket opened and the configuration was accepted" : probing.result.error;
    }
    if (probe.message.empty()) {
        probe.message = probe.ok ? "reachable" : "nothing answered";
    }
    return probe;
}

std::unique_ptr<core::IStreamingAsr> makeStreamingAsr(std::string_view type, core::IWebSocketFactory& factory) {
    for (const Known& known : knownDialects()) {
        if (known.type == type) {
            return std::make_unique<ProtocolRecogniser>(factory, known.make);
        }
    }
    return nullptr;
}

std::unique_ptr<core::IStreamingAsr> makeStreamingAsr(std::string_view type, core::IWebSocketFactory& factory,
                                                      core::IGrpcTransport& grpc) {
    if (type == "yandex") {
        return makeYandexStreaming(grpc);
    }
    return makeStreamingAsr(type, factory);
}

const std::vector<std::string>& streamingAsrTypes() {
    static const std::vector<std::string> types = [] {
        std::vector<std::string> names;
        for (const Known& known : knownDialects()) {
            names.emplace_back(known.type);
        }
        return names;
    }();
    return types;
}

bool canStream(std::string_view type) {
    return core::canStreamType(type);
}

namespace streaming {

std::string asSocket(std::string address, std::string_view path) {
    if (address.empty()) {
        return {};
    }
    if (address.rfind("http://", 0) == 0) {
        address.replace(0, 7, "ws://");
    } else if (address.rfind("https://", 0) == 0) {
        address.replace(0, 8, "wss://");
    }
    while (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    const std::size_t scheme = address.find("://");
    const std::size_t from = scheme == std::string::npos ? 0 : scheme + 3;
    if (address.find('/', from) != std::string::npos) {
        return address;
    }
    address += path;
    return address;
}

std::string firstString(const nlohmann::json& value, const char* first, const char* second, const char* third) {
    for (const char* name : {first, second, third}) {
        if (name == nullptr) {
            continue;
        }
        std::string text = readOr<std::string>(value, name, std::string());
        if (!text.empty()) {
            return text;
        }
    }
    return {};
}

std::string asBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    appendBase64(out, bytes);
    return out;
}

std::string base64Frame(std::string_view before, std::span<const std::uint8_t> bytes, std::string_view after) {
    std::string out(before);
    appendBase64(out, bytes);
    out += after;
    return out;
}

std::string appendAudio(std::span<const std::uint8_t> bytes) {
    return base64Frame(R"({"type":"input_audio_buffer.append","audio":")", bytes, R"("})");
}

std::int64_t secondsToMs(double seconds) {
    if (!std::isfinite(seconds)) {
        return 0;
    }
    const double ms = seconds * 1000.0;
    // 2^63 either way: past it the conversion has no result to give.
    if (ms >= 9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (ms <= -9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(ms);
}

std::int64_t saturatingSum(std::int64_t ms, std::int64_t by) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ms, by, &sum)) {
        return by > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

void addQuery(std::string& url, std::string_view name, std::string_view value) {
    url += url.find('?') == std::string::npos ? '?' : '&';
    url += name;
    url += '=';
    url += batch::escaped(value);
}

}  // namespace streaming

}  // namespace tovalin::http
