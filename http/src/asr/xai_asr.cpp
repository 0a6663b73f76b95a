#include "tovalin/http/xai_asr.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "asr/batch_frame.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrSegment;
using core::AsrStatus;
using Json = nlohmann::json;
using Channel = std::optional<std::uint32_t>;

const std::vector<std::string> kFormats{"audio/mpeg", "audio/wav", "audio/ogg", "audio/flac", "audio/mp4", "audio/aac"};

const batch::Knobs& knobs() {
    static const batch::Knobs list = core::knobsFor(core::ProviderKind::asr, "xai");
    return list;
}

std::string textIn(const Json& value, std::string_view name) {
    if (!value.is_object()) {
        return {};
    }
    const auto member = value.find(name);
    return member != value.end() && member->is_string() ? member->get<std::string>() : std::string{};
}

double numberIn(const Json& value, std::string_view name) {
    if (!value.is_object()) {
        return 0.0;
    }
    const auto member = value.find(name);
    return member != value.end() && member->is_number() ? member->get<double>() : 0.0;
}

// The part before any region ("en-US", "pt_BR"), lower-cased; names stay names.
std::string twoLetters(std::string_view language) {
    return batch::asciiLowered(language.substr(0, language.find_first_of("-_")));
}

std::string complaintIn(const std::string& body) {
    const Json document = core::json_guard::parsed(body);
    if (!document.is_object()) {
        return {};
    }
    const auto error = document.find("error");
    if (error != document.end() && error->is_string()) {
        return error->get<std::string>();
    }
    if (error != document.end() && error->is_object()) {
        return textIn(*error, "message");
    }
    return textIn(document, "detail");
}

const batch::Vendor kXai{"xai", true, complaintIn};

// The turn being gathered from the words of one speaker.
struct OpenTurn {
    AsrSegment segment;
    double sum = 0.0;
    int count = 0;
    bool open = false;

    void closeInto(std::vector<AsrSegment>& segments) {
        if (open) {
            if (count != 0) {
                segment.confidence = batch::confidenceOf(sum / count);
            }
            if (!segment.text.empty()) {
                segments.push_back(std::move(segment));
            }
        }
        *this = OpenTurn{};
    }
};

void turnsOf(const Json& words, std::int64_t gapMs, Channel channel, std::vector<AsrSegment>& segments) {
    OpenTurn turn;
    std::int64_t lastEnd = 0;
    for (const Json& item : words) {
        const std::string text = textIn(item, "text");
        if (text.empty()) {
            continue;
        }
        const std::int64_t start = batch::millisecondsOf(numberIn(item, "start"));
        const std::int64_t end = batch::millisecondsOf(numberIn(item, "end"));
        const auto speakerMember = item.find("speaker");
        std::string speaker = speakerMember != item.end() ? batch::speakerLabel(*speakerMember) : std::string{};
        const bool joins = turn.open && turn.segment.speaker == speaker && start - lastEnd <= gapMs;
        if (!joins) {
            turn.closeInto(segments);
            turn.open = true;
            turn.segment.start_ms = start;
            turn.segment.speaker = std::move(speaker);
            turn.segment.channel = channel;
        }
        if (!turn.segment.text.empty()) {
            turn.segment.text += ' ';
        }
        turn.segment.text += text;
        turn.segment.end_ms = end;
        lastEnd = end;
        core::AsrWord word{start, end, text, 0.0};
        if (const auto confidence = item.find("confidence"); confidence != item.end() && confidence->is_number()) {
            word.confidence = batch::confidenceOf(confidence->get<double>());
            turn.sum += word.confidence;
            ++turn.count;
        }
        turn.segment.words.push_back(std::move(word));
    }
    turn.closeInto(segments);
}

void wholeOf(const Json& holder, Channel channel, std::vector<AsrSegment>& segments) {
    std::string text = textIn(holder, "text");
    if (batch::isBlank(text)) {
        return;
    }
    AsrSegment segment;
    segment.channel = channel;
    segment.text = std::move(text);
    segments.push_back(std::move(segment));
}

bool hasWords(const Json& holder, Json::const_iterator& words) {
    words = holder.find("words");
    return words != holder.end() && words->is_array() && !words->empty();
}

}  // namespace

AsrResult readXaiTranscription(std::string_view text, std::int64_t gapMs) {
    AsrResult result;
    const std::optional<Json> answer = batch::objectIn(text, result);
    if (!answer) {
        return result;
    }
    const Json& document = *answer;
    result.language = twoLetters(textIn(document, "language"));

    Json::const_iterator words;
    const auto channels = document.find("channels");
    if (channels != document.end() && channels->is_array() && !channels->empty()) {
        std::uint32_t position = 0;
        for (const Json& channel : *channels) {
            std::uint32_t number = position++;
            if (!channel.is_object()) {
                continue;
            }
            if (const auto index = channel.find("index");
                index != channel.end() && index->is_number_unsigned() &&
                index->get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
                number = index->get<std::uint32_t>();
            }
            if (hasWords(channel, words)) {
                turnsOf(*words, gapMs, number, result.segments);
            } else {
                wholeOf(channel, number, result.segments);
            }
            if (result.language.empty()) {
                result.language = twoLetters(textIn(channel, "language"));
            }
        }
        std::stable_sort(result.segments.begin(), result.segments.end(),
                         [](const AsrSegment& a, const AsrSegment& b) { return a.start_ms < b.start_ms; });
    } else if (hasWords(document, words)) {
        turnsOf(*words, gapMs, std::nullopt, result.segments);
    } else {
        wholeOf(document, std::nullopt, result.segments);
    }

    if (const double duration = numberIn(document, "duration"); duration > 0) {
        result.audio_ms = batch::millisecondsOf(duration);
    } else {
        for (const AsrSegment& segment : result.segments) {
            result.audio_ms = std::max(result.audio_ms, segment.end_ms);
        }
    }
    return result;
}

XaiAsrProvider::XaiAsrProvider(core::IHttpClient& httpClient) : client(httpClient) {}

core::AsrCapabilities XaiAsrProvider::capabilities(const core::AsrEndpoint& endpoint) {
    core::AsrCapabilities capabilities = batch::capabilitiesOf(endpoint, knobs(), kFormats, {true, 500000000ULL, 0, 2});
    capabilities.multichannel = batch::flagOf(endpoint, knobs(), "multichannel", true);
    return capabilities;
}

AsrResult XaiAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                     const core::AsrOptions& options, const std::function<bool()>& cancelled) {
    core::HttpRequest request =
        batch::postTo(endpoint, "stt", batch::keyHeader("Authorization", "Bearer ", endpoint.key));
    if (!options.language.empty()) {
        request.parts.push_back(batch::field("language", options.language));
    }
    request.parts.push_back(batch::field("diarize", options.diarise ? "true" : "false"));
    if (input.channels >= 2 && batch::flagOf(endpoint, knobs(), "multichannel", true)) {
        request.parts.push_back(batch::field("multichannel", "true"));
    }
    // Formatting needs a language to format in.
    if (const std::string format = core::knobValue(endpoint.params, knobs(), "format");
        !format.empty() && !options.language.empty()) {
        request.parts.push_back(batch::field("format", format));
    }
    for (const auto& [name, value] : endpoint.params) {
        if (!core::isKnob(knobs(), name)) {
            request.parts.push_back(batch::field(name, value));
        }
    }
    request.parts.push_back(batch::audioPart(input));
    const auto gap = batch::gapOf(endpoint, knobs());
    AsrResult result = batch::exchange(client, request, endpoint, cancelled, kXai,
                                       [gap](const std::string& body) { return readXaiTranscription(body, gap); });
    if (batch::answered(result)) {
        result.model = endpoint.model;
    }
    return result;
}

core::AsrProbe XaiAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    return batch::probeAt(client, endpoint, "models", batch::keyHeader("Authorization", "Bearer ", endpoint.key), kXai);
}

}  // namespace tovalin::http
