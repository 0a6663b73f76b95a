#include "tovalin/core/speech/transcription_plan.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace tovalin::core {
namespace {

constexpr std::int64_t kShortestPhraseMs = 1200;
constexpr std::int64_t kLongestPhraseMs = 20000;
constexpr std::int64_t kSpeechGapMs = 600;
constexpr std::int64_t kSpeechMarginMs = 200;
constexpr int kQuietestLoudLevel = 230;
constexpr int kSpeechAboveFloor = 25;

constexpr std::string_view kNoAudio = "the recording has no audio to send";
constexpr std::string_view kTooLittleAtOnce = "the provider takes less audio than one piece of this recording";
constexpr std::string_view kNoFormat = "no audio format this build writes is one the provider accepts";

// Frame i of n spans [length × i / n, length × (i + 1) / n), worked out so that the product cannot
// pass 64 bits for any length.
std::int64_t frameEdge(std::int64_t length, std::size_t index, std::size_t count) {
    const auto whole = static_cast<std::uint64_t>(length);
    const std::uint64_t perFrame = whole / count;
    const std::uint64_t rest = whole % count;
    return static_cast<std::int64_t>(perFrame * index + rest * index / count);
}

// The spans of one channel (none for the mixed signal) that hold any time, in order of start.
std::vector<SpeechSpan> spansOfChannel(const std::vector<SpeechSpan>& spans, std::optional<std::uint32_t> channel) {
    std::vector<SpeechSpan> chosen;
    for (const SpeechSpan& span : spans) {
        if (span.channel == channel && span.start_ms < span.end_ms) {
            chosen.push_back(span);
        }
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const SpeechSpan& a, const SpeechSpan& b) { return a.start_ms < b.start_ms; });
    return chosen;
}

std::vector<SpeechSpan> phrasesFor(const AsrSubject& subject, std::optional<std::uint32_t> channel) {
    return spansOfChannel(subject.spans, channel);
}

// One source of audio as `offer` sends it.
struct Source {
    const std::filesystem::path* file = nullptr;
    std::string_view content_type;
    Voice voice = Voice::mixed;
    std::string_view stem;
    std::optional<std::uint32_t> channel;
    std::int64_t offset_ms = 0;
    std::int64_t length_ms = 0;
    double bytes_per_ms = 0.0;
    std::uint32_t channels = 1;
    std::vector<Voice> voices;
    std::uint32_t sample_rate = 0;
};

// The highest rate a recording is kept at, assumed when a recording's own rate is unknown.
constexpr std::uint32_t kHighestRecordingRate = 48000;
constexpr std::int64_t kWavHeaderBytes = 44;

// Bytes per millisecond of a piece written as 16-bit WAV at the source's rate: one channel when a
// channel is picked, else all of them.
double wavBytesPerMs(const Source& source) {
    const std::uint32_t rate = source.sample_rate != 0 ? source.sample_rate : kHighestRecordingRate;
    const std::uint32_t channels = source.channel ? 1 : std::max<std::uint32_t>(source.channels, 1);
    return static_cast<double>(rate) * channels * 2.0 / 1000.0;
}

// The longest piece of the source one request may carry.
std::int64_t requestLimit(const AsrCapabilities& capabilities, const Source& source) {
    std::int64_t limit = source.length_ms;
    constexpr std::int64_t kLongestSeconds = std::numeric_limits<std::int64_t>::max() / 1000;
    if (capabilities.max_duration > 0 && capabilities.max_duration <= kLongestSeconds) {
        limit = std::min(limit, capabilities.max_duration * 1000);
    }
    if (source.bytes_per_ms > 0.0 && capabilities.max_bytes != 0) {
        // A file exactly at the limit must still fit: the quotient of a size by its own rate can come
        // out a hair below the length, which would leave a last request of one millisecond.
        const double fits = static_cast<double>(capabilities.max_bytes) / source.bytes_per_ms * (1.0 + 1e-12);
        if (fits < static_cast<double>(limit)) {
            limit = std::max<std::int64_t>(0, static_cast<std::int64_t>(fits));
        }
    }
    return limit;
}

// The media type a piece goes in, or none when the recogniser takes nothing this build writes.
std::optional<std::string> mediaTypeFor(const AsrCapabilities& capabilities, const Source& source, bool cut) {
    const auto& formats = capabilities.formats;
    if (!source.channel && !cut &&
        std::find(formats.begin(), formats.end(), source.content_type) != formats.end()) {
        return std::string{source.content_type};
    }
    for (const std::string& format : formats) {
        if (format == "audio/mpeg" || format == "audio/wav") {
            return format;
        }
    }
    return std::nullopt;
}

void offer(AsrPlan& plan, const AsrCapabilities& capabilities, const AsrOptions& options, const Source& given,
           const std::vector<SpeechSpan>& phrases) {
    // A piece rewritten as WAV is several times the size of the same stretch of MP3, so the byte limit
    // is measured in the bytes actually sent.
    Source source = given;
    std::int64_t limit = requestLimit(capabilities, source);
    const std::optional<std::string> rewrittenAs = mediaTypeFor(capabilities, source, true);
    if (capabilities.max_bytes != 0 && rewrittenAs == "audio/wav" && source.content_type != "audio/wav" &&
        mediaTypeFor(capabilities, source, limit < source.length_ms) != source.content_type) {
        source.bytes_per_ms = wavBytesPerMs(source);
        AsrCapabilities withoutHeader = capabilities;
        withoutHeader.max_bytes = capabilities.max_bytes > kWavHeaderBytes ? capabilities.max_bytes - kWavHeaderBytes : 1;
        limit = requestLimit(withoutHeader, source);
    }
    if (limit < 1) {
        plan.error = kTooLittleAtOnce;
        return;
    }
    const std::vector<SpeechSpan> pieces =
        piecesOfSpeech(phrases, std::min(limit, kLongestPhraseMs), source.length_ms);
    const bool cut = !pieces.empty() || limit < source.length_ms;
    const std::optional<std::string> mediaType = mediaTypeFor(capabilities, source, cut);
    if (!mediaType) {
        plan.error = kNoFormat;
        return;
    }
    const auto addStep = [&](std::int64_t from, std::int64_t length) {
        AsrStep step;
        AsrInput& input = step.input;
        input.file = *source.file;
        input.content_type = *mediaType;
        input.voice = source.voice;
        input.stem = source.stem;
        input.offset_ms = source.offset_ms + from;
        input.from_ms = from;
        input.length_ms = length;
        input.channel = source.channel;
        input.channels = source.channels;
        input.voices = source.voices;
        input.rewrite = source.channel.has_value() || cut || *mediaType != source.content_type;
        step.options = options;
        plan.steps.push_back(std::move(step));
    };
    if (!pieces.empty()) {
        plan.phrased = true;
        for (const SpeechSpan& piece : pieces) {
            addStep(piece.start_ms, std::max<std::int64_t>(0, piece.end_ms - piece.start_ms));
        }
        return;
    }
    for (std::int64_t from = 0; from < source.length_ms; from += limit) {
        addStep(from, std::min(limit, source.length_ms - from));
    }
}

bool everyStemUsable(const AsrSubject& subject) {
    return !subject.stems.empty() && std::all_of(subject.stems.begin(), subject.stems.end(), [](const auto& stem) {
        return stem.usable && !stem.file.empty() && stem.duration_ms > 0;
    });
}

double bytesPerMs(std::uint64_t bytes, std::int64_t duration_ms) {
    if (bytes == 0 || duration_ms <= 0) {
        return 0.0;
    }
    return static_cast<double>(bytes) / static_cast<double>(duration_ms);
}

}  // namespace

std::vector<SpeechSpan> speechIn(std::span<const std::uint8_t> levels, std::int64_t length_ms,
                                 std::optional<std::uint32_t> channel) {
    std::vector<SpeechSpan> spans;
    if (levels.empty() || length_ms <= 0) {
        return spans;
    }
    const std::size_t count = levels.size();
    std::vector<std::uint8_t> ranked(levels.begin(), levels.end());
    const auto rank = ranked.begin() + static_cast<std::ptrdiff_t>(count / 10);
    std::nth_element(ranked.begin(), rank, ranked.end());
    const int noiseFloor = *rank;
    if (noiseFloor > kQuietestLoudLevel) {
        return spans;
    }
    const int threshold = noiseFloor + kSpeechAboveFloor;
    for (std::size_t i = 0; i < count; ++i) {
        if (levels[i] < threshold) {
            continue;
        }
        const std::int64_t start = frameEdge(length_ms, i, count);
        const std::int64_t end = frameEdge(length_ms, i + 1, count);
        if (spans.empty() || start - spans.back().end_ms >= kSpeechGapMs) {
            spans.push_back({channel, start, end});
        } else {
            spans.back().end_ms = end;
        }
    }
    for (SpeechSpan& span : spans) {
        span.start_ms = span.start_ms <= kSpeechMarginMs ? 0 : span.start_ms - kSpeechMarginMs;
        span.end_ms = std::min(span.end_ms + kSpeechMarginMs, length_ms);
    }
    return spans;
}

std::vector<SpeechSpan> piecesOfSpeech(std::span<const SpeechSpan> spans, std::int64_t longest_ms,
                                       std::int64_t total_ms) {
    std::vector<SpeechSpan> pieces;
    if (spans.empty() || longest_ms <= 0) {
        return pieces;
    }
    for (const SpeechSpan& span : spans) {
        if (span.start_ms >= span.end_ms) {
            continue;
        }
        const bool startsAnew = pieces.empty() || span.end_ms - pieces.back().start_ms > longest_ms ||
                                span.start_ms < pieces.back().end_ms;
        if (!startsAnew) {
            pieces.back().end_ms = span.end_ms;
            continue;
        }
        pieces.push_back(span);
        while (pieces.back().end_ms - pieces.back().start_ms > longest_ms) {
            SpeechSpan rest = pieces.back();
            rest.start_ms += longest_ms;
            pieces.back().end_ms = rest.start_ms;
            pieces.push_back(rest);
        }
    }
    // A request shorter than a phrase is hard to hear, but lengthening must not make a piece longer
    // than the recogniser takes at once.
    const std::int64_t shortest = std::min(kShortestPhraseMs, longest_ms);
    for (SpeechSpan& piece : pieces) {
        const std::int64_t length = piece.end_ms - piece.start_ms;
        if (length >= shortest) {
            continue;
        }
        const std::int64_t deficit = shortest - length;
        const std::int64_t before = std::min(deficit / 2, piece.start_ms);
        if (total_ms <= 0) {
            piece.start_ms -= before;
            piece.end_ms += deficit - before;
        } else {
            piece.end_ms += std::min(std::max<std::int64_t>(total_ms - piece.end_ms, 0), deficit - before);
            piece.start_ms = std::max<std::int64_t>(piece.end_ms - shortest, 0);
        }
    }
    return pieces;
}

AsrPlan planTranscription(const AsrCapabilities& capabilities, const AsrSubject& subject,
                          const AsrOptions& options) {
    AsrPlan plan;
    if (subject.file.empty() || subject.duration_ms <= 0) {
        plan.error = kNoAudio;
        return plan;
    }
    AsrOptions base = options;
    base.diarise = false;
    base.words = options.words && capabilities.word_timestamps;
    if (!capabilities.takes_language) {
        base.language.clear();
    }
    const bool manyParties = capabilities.diarisation && subject.parties >= 3;
    const double mainBytesPerMs = bytesPerMs(subject.bytes, subject.duration_ms);
    const double channelBytesPerMs = mainBytesPerMs / std::max<std::uint32_t>(subject.channels, 1);
    const bool nearFar = subject.near_far && subject.channels >= 2;

    // A model that answers without times is sent phrases of speech, so each line can be stamped with
    // the time it was sent from.
    const bool phrased = !capabilities.timed && !subject.spans.empty();
    const std::vector<SpeechSpan> none;
    const auto phrases = [&](std::optional<std::uint32_t> channel) {
        return phrased ? phrasesFor(subject, channel) : none;
    };

    Source main;
    main.file = &subject.file;
    main.content_type = subject.content_type;
    main.length_ms = subject.duration_ms;
    main.sample_rate = subject.sample_rate;

    if (nearFar && everyStemUsable(subject)) {
        Source nearSide = main;
        nearSide.voice = Voice::near;
        nearSide.channel = 0;
        nearSide.bytes_per_ms = channelBytesPerMs;
        offer(plan, capabilities, base, nearSide, phrases(0));
        for (const AsrSubject::Stem& stem : subject.stems) {
            if (!plan.error.empty()) {
                break;
            }
            Source leg;
            leg.file = &stem.file;
            leg.content_type = subject.content_type;
            leg.voice = Voice::stem;
            leg.stem = stem.name;
            leg.offset_ms = stem.offset_ms;
            leg.length_ms = stem.duration_ms;
            leg.sample_rate = subject.sample_rate;
            leg.bytes_per_ms = bytesPerMs(stem.bytes, stem.duration_ms);
            // A stem request takes no channel, so it gets the spans found in the stem's whole signal.
            offer(plan, capabilities, base, leg, phrased ? spansOfChannel(stem.spans, std::nullopt) : none);
        }
    } else if (nearFar && capabilities.multichannel) {
        Source both = main;
        both.channels = subject.channels;
        both.voices = {Voice::near, Voice::far};
        both.bytes_per_ms = mainBytesPerMs;
        AsrOptions asked = base;
        asked.diarise = manyParties;
        offer(plan, capabilities, asked, both, phrases(std::nullopt));
    } else if (nearFar) {
        Source side = main;
        side.bytes_per_ms = channelBytesPerMs;
        side.voice = Voice::near;
        side.channel = 0;
        offer(plan, capabilities, base, side, phrases(0));
        if (plan.error.empty()) {
            side.voice = Voice::far;
            side.channel = 1;
            AsrOptions asked = base;
            asked.diarise = manyParties;
            offer(plan, capabilities, asked, side, phrases(1));
        }
    } else {
        Source mixed = main;
        mixed.channels = subject.channels;
        mixed.bytes_per_ms = mainBytesPerMs;
        AsrOptions asked = base;
        asked.diarise = capabilities.diarisation;
        offer(plan, capabilities, asked, mixed, phrases(std::nullopt));
    }
    return plan;
}

int answerShapeFor(std::string_view vendor, std::string_view model) {
    if (vendor != "openai" || !model.starts_with("gpt-")) {
        return kAnswerTimed;
    }
    return model.find("diarize") != std::string_view::npos ? kAnswerDiarised : kAnswerTextOnly;
}

std::int64_t longestAtOnceFor(std::string_view vendor, std::string_view model) {
    return vendor == "openai" && model.starts_with("gpt-") ? 1380 : 0;
}

}  // namespace tovalin::core
