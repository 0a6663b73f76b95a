#include "tovalin/http/deepgram_asr.h"

#include <limits>

#include "asr/batch_frame.h"
#include "llm/provider_answers.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrSegment;
using core::AsrStatus;
using Json = nlohmann::json;

const std::vector<std::string> kFormats{"audio/mpeg", "audio/wav", "audio/mp4", "audio/ogg", "audio/flac", "audio/webm"};

const batch::Knobs& knobs() {
    static const batch::Knobs list = core::knobsFor(core::ProviderKind::asr, "deepgram");
    return list;
}

std::string complaintIn(const std::string& body) {
    return batch::firstTextIn(body, {"err_msg", "message", "reason"});
}

// Deepgram counts 422 among the other refusals.
const batch::Vendor kDeepgram{"deepgram", false, complaintIn};

AsrResult malformed(std::string error) {
    return batch::failedWith(AsrStatus::malformed, std::move(error));
}

std::vector<core::AsrWord> wordsIn(const Json& holder) {
    std::vector<core::AsrWord> words;
    const auto list = holder.find("words");
    if (list == holder.end() || !list->is_array()) {
        return words;
    }
    for (const Json& item : *list) {
        if (!item.is_object()) {
            continue;
        }
        core::AsrWord word;
        word.text = streaming::readOr<std::string>(item, "punctuated_word",
                                                   streaming::readOr<std::string>(item, "word", ""));
        word.start_ms = batch::millisecondsAt(item, "start");
        word.end_ms = batch::millisecondsAt(item, "end");
        word.confidence = batch::confidenceAt(item, "confidence");
        words.push_back(std::move(word));
    }
    return words;
}

AsrSegment utteranceOf(const Json& utterance) {
    AsrSegment segment;
    segment.start_ms = batch::millisecondsAt(utterance, "start");
    segment.end_ms = batch::millisecondsAt(utterance, "end");
    segment.text = streaming::readOr<std::string>(utterance, "transcript", "");
    segment.confidence = batch::confidenceAt(utterance, "confidence");
    if (const auto speaker = utterance.find("speaker"); speaker != utterance.end()) {
        segment.speaker = batch::speakerLabel(*speaker);
    }
    // A channel number that cannot name a channel of the file says nothing.
    if (const auto channel = utterance.find("channel");
        channel != utterance.end() && channel->is_number_unsigned() &&
        channel->get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
        segment.channel = channel->get<std::uint32_t>();
    }
    segment.words = wordsIn(utterance);
    return segment;
}

std::string languageIn(const Json& channels) {
    if (!channels.is_array()) {
        return {};
    }
    for (const Json& channel : channels) {
        if (channel.is_object()) {
            if (const auto found = channel.find("detected_language"); found != channel.end() && found->is_string()) {
                return found->get<std::string>();
            }
        }
    }
    return {};
}

}  // namespace

DeepgramAsrProvider::DeepgramAsrProvider(core::IHttpClient& httpClient) : client(httpClient) {}

core::AsrCapabilities DeepgramAsrProvider::capabilities(const core::AsrEndpoint& endpoint) {
    core::AsrCapabilities capabilities =
        batch::capabilitiesOf(endpoint, knobs(), kFormats, {true, 2147483648ULL, 0, 2});
    capabilities.multichannel = batch::flagOf(endpoint, knobs(), "multichannel", true);
    return capabilities;
}

AsrResult DeepgramAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                          const core::AsrOptions& options, const std::function<bool()>& cancelled) {
    std::string query;
    if (!endpoint.model.empty()) {
        batch::addPair(query, "model", endpoint.model);
    }
    if (!options.language.empty()) {
        batch::addPair(query, "language", options.language);
    } else {
        batch::addPair(query, "detect_language", "true");
    }
    batch::addPair(query, "utterances", "true");
    batch::addPair(query, "smart_format", "true");
    // A file of two channels is transcribed per channel whatever the setting says: mixed together
    // the sides would be one voice.
    if (input.channels > 1) {
        batch::addPair(query, "multichannel", "true");
    }
    if (options.diarise) {
        batch::addPair(query, "diarize", "true");
    }
    for (const auto& [name, value] : endpoint.params) {
        if (!core::isKnob(knobs(), name)) {
            batch::addPair(query, name, value);
        }
    }

    core::HttpRequest request =
        batch::postTo(endpoint, "listen", batch::keyHeader("Authorization", "Token ", endpoint.key));
    request.url += query;
    request.bodyFile = input.file;
    request.contentType = input.content_type;
    AsrResult result = batch::exchange(client, request, endpoint, cancelled, kDeepgram,
                                       [](const std::string& body) { return readDeepgramTranscription(body); });
    if (batch::answered(result) && result.model.empty()) {
        result.model = endpoint.model;
    }
    return result;
}

core::AsrProbe DeepgramAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    return batch::probeAt(client, endpoint, "projects", batch::keyHeader("Authorization", "Token ", endpoint.key),
                          kDeepgram);
}

AsrResult readDeepgramTranscription(std::string_view text) {
    AsrResult result;
    const std::optional<Json> answer = batch::objectIn(text, result);
    if (!answer) {
        return result;
    }
    const Json& document = *answer;
    if (const auto metadata = document.find("metadata"); metadata != document.end() && metadata->is_object()) {
        result.audio_ms = batch::millisecondsAt(*metadata, "duration");
        // Members come in key order, so the first is the same whatever order the service wrote.
        if (const auto info = metadata->find("model_info");
            info != metadata->end() && info->is_object() && !info->empty() && info->begin()->is_object()) {
            result.model = streaming::readOr<std::string>(*info->begin(), "name", "");
        }
    }
    const auto results = document.find("results");
    if (results == document.end() || !results->is_object()) {
        return malformed("the answer carried no results");
    }
    const auto channels = results->find("channels");
    const Json noChannels;
    const Json& channelList = channels != results->end() ? *channels : noChannels;
    const auto utterances = results->find("utterances");
    if (utterances != results->end() && utterances->is_array() && !utterances->empty()) {
        for (const Json& utterance : *utterances) {
            if (utterance.is_object()) {
                result.segments.push_back(utteranceOf(utterance));
            }
        }
    } else {
        if (!channelList.is_array()) {
            return malformed("the answer carried no channels");
        }
        std::uint32_t position = 0;
        for (const Json& channel : channelList) {
            const std::uint32_t index = position++;
            if (!channel.is_object()) {
                continue;
            }
            const auto alternatives = channel.find("alternatives");
            if (alternatives == channel.end() || !alternatives->is_array() || alternatives->empty()) {
                continue;
            }
            const Json& best = alternatives->front();
            AsrSegment segment;
            segment.text = streaming::readOr<std::string>(best, "transcript", "");
            segment.confidence = batch::confidenceAt(best, "confidence");
            segment.channel = index;
            segment.words = best.is_object() ? wordsIn(best) : std::vector<core::AsrWord>{};
            if (!segment.words.empty()) {
                segment.start_ms = segment.words.front().start_ms;
                segment.end_ms = segment.words.back().end_ms;
            } else {
                segment.end_ms = result.audio_ms;
            }
            result.segments.push_back(std::move(segment));
        }
    }
    result.language = languageIn(channelList);
    batch::dropSilent(result.segments);
    return result;
}

}  // namespace tovalin::http
