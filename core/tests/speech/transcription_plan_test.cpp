#include "tovalin/core/speech/transcription_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovalin::core {
namespace {

using Spans = std::vector<SpeechSpan>;

// Levels of `frames` equal frames, quiet but for the loud ones listed.
std::vector<std::uint8_t> levelsWithLoud(std::size_t frames, const std::vector<std::size_t>& loud,
                                         std::uint8_t quiet = 0, std::uint8_t level = 200) {
    std::vector<std::uint8_t> levels(frames, quiet);
    for (const std::size_t frame : loud) {
        levels[frame] = level;
    }
    return levels;
}

SpeechSpan spanOf(std::int64_t start, std::int64_t end, std::optional<std::uint32_t> channel = std::nullopt) {
    return {channel, start, end};
}

TEST(SpeechIn, FindsLoudStretchesAboveTheNoiseFloorJoinedAcrossShortGapsAndWidened) {
    struct Row {
        std::string name;
        std::vector<std::uint8_t> levels;
        std::int64_t length;
        Spans spans;
    };
    const std::vector<Row> rows = {
        {"no levels", {}, 10000, {}},
        {"no length", levelsWithLoud(100, {10}), 0, {}},
        {"loud throughout", std::vector<std::uint8_t>(100, 240), 10000, {}},
        {"floor at the limit still listens", levelsWithLoud(100, {50}, 230, 255), 10000, {spanOf(4800, 5300, 0)}},
        {"two frames 500 ms apart", levelsWithLoud(100, {10, 15}), 10000, {spanOf(800, 1800, 0)}},
        {"a gap of 599 ms joins", levelsWithLoud(10000, {1000, 1600}), 10000, {spanOf(800, 1801, 0)}},
        {"a gap of 600 ms parts",
         levelsWithLoud(10000, {1000, 1601}),
         10000,
         {spanOf(800, 1201, 0), spanOf(1401, 1802, 0)}},
        {"widening stops at both ends", levelsWithLoud(100, {1, 99}), 10000, {spanOf(0, 400, 0), spanOf(9700, 10000, 0)}},
        {"just under the threshold", levelsWithLoud(100, {40}, 100, 124), 10000, {}},
        {"at the threshold", levelsWithLoud(100, {40}, 100, 125), 10000, {spanOf(3800, 4300, 0)}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(speechIn(row.levels, row.length, 0u), row.spans) << row.name;
    }
    EXPECT_EQ(speechIn(levelsWithLoud(100, {10}), 10000, std::nullopt), (Spans{spanOf(800, 1300)}));
}

TEST(SpeechIn, SpreadsFramesThatDoNotDivideTheLengthEvenly) {
    // Three frames over 1000 ms: the loud middle one is 333..666.
    EXPECT_EQ(speechIn(std::vector<std::uint8_t>{0, 200, 0}, 1000, std::nullopt), (Spans{spanOf(133, 866)}));
}

TEST(PiecesOfSpeech, GroupsCutsAndLengthensSpansIntoPhrases) {
    struct Row {
        std::string name;
        Spans spans;
        std::int64_t longest;
        std::int64_t total;
        Spans pieces;
    };
    const std::vector<Row> rows = {
        {"nothing", {}, 20000, 10000, {}},
        {"no room", {spanOf(0, 5000)}, 0, 10000, {}},
        {"a long span is cut", {spanOf(0, 50000)}, 20000, 60000,
         {spanOf(0, 20000), spanOf(20000, 40000), spanOf(40000, 50000)}},
        {"close spans share a piece", {spanOf(0, 3000), spanOf(4000, 9000)}, 20000, 60000, {spanOf(0, 9000)}},
        {"a piece stops before it grows too long", {spanOf(0, 15000), spanOf(16000, 21000)}, 20000, 60000,
         {spanOf(0, 15000), spanOf(16000, 21000)}},
        {"the tail of a cut span gathers what follows", {spanOf(0, 50000), spanOf(50100, 55000)}, 20000, 60000,
         {spanOf(0, 20000), spanOf(20000, 40000), spanOf(40000, 55000)}},
        {"a short piece near the start", {spanOf(100, 400)}, 20000, 10000, {spanOf(0, 1200)}},
        {"a short piece near the end", {spanOf(9600, 9900)}, 20000, 10000, {spanOf(8800, 10000)}},
        {"a short piece in the middle", {spanOf(5000, 5300)}, 20000, 10000, {spanOf(4550, 5750)}},
        {"an unknown total grows both ways", {spanOf(5000, 5300)}, 20000, 0, {spanOf(4550, 5750)}},
        {"an unknown total near the start", {spanOf(100, 400)}, 20000, -1, {spanOf(0, 1200)}},
        {"a recording shorter than a phrase", {spanOf(100, 400)}, 20000, 700, {spanOf(0, 700)}},
        {"empty and reversed spans are skipped", {spanOf(500, 500), spanOf(900, 100), spanOf(2000, 4000)}, 20000,
         10000, {spanOf(2000, 4000)}},
        {"a span before the last piece's end starts anew", {spanOf(3000, 6000), spanOf(1000, 2000)}, 20000, 10000,
         {spanOf(3000, 6000), spanOf(900, 2100)}},
        {"the channel is kept", {spanOf(0, 25000, 1)}, 20000, 30000, {spanOf(0, 20000, 1), spanOf(20000, 25000, 1)}},
        // Lengthening never makes a piece longer than the recogniser takes at once.
        {"a limit below a phrase", {spanOf(1000, 1100), spanOf(3000, 4000)}, 500, 10000,
         {spanOf(800, 1300), spanOf(3000, 3500), spanOf(3500, 4000)}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(piecesOfSpeech(row.spans, row.longest, row.total), row.pieces) << row.name;
    }
}

// ---- planTranscription ----

constexpr std::int64_t kBytesPerMsOfAChannel = 4;  // 32 kbit/s per channel

struct Leg {
    std::int64_t offset;
    std::int64_t length;
    bool usable = true;
};

struct Recording {
    std::string name;
    std::int64_t length;
    std::uint32_t channels = 2;
    bool nearFar = true;
    std::uint32_t parties = 2;
    std::vector<Leg> legs = {};
    Spans spans = {};  // speech in the main file
};

AsrSubject subjectOf(const Recording& recording) {
    AsrSubject subject;
    subject.file = "/recordings/" + recording.name + ".mp3";
    subject.channels = recording.channels;
    subject.near_far = recording.nearFar;
    subject.duration_ms = recording.length;
    subject.bytes = static_cast<std::uint64_t>(recording.length * kBytesPerMsOfAChannel * recording.channels);
    subject.parties = recording.parties;
    subject.spans = recording.spans;
    for (std::size_t i = 0; i < recording.legs.size(); ++i) {
        const Leg& leg = recording.legs[i];
        AsrSubject::Stem stem;
        stem.name = "call-" + std::to_string(i + 1);
        stem.file = "/recordings/" + recording.name + "/" + stem.name + ".mp3";
        stem.offset_ms = leg.offset;
        stem.duration_ms = leg.length;
        stem.bytes = static_cast<std::uint64_t>(leg.length * kBytesPerMsOfAChannel);
        stem.usable = leg.usable;
        // The speech finder reports a mono file's speech per channel and mixed; only the mixed belongs
        // to a request that takes the whole stem.
        for (const std::optional<std::uint32_t> channel : {std::optional<std::uint32_t>{0},
                                                           std::optional<std::uint32_t>{1},
                                                           std::optional<std::uint32_t>{}}) {
            stem.spans.push_back({channel, 1000, std::min<std::int64_t>(3000, leg.length)});
        }
        subject.stems.push_back(std::move(stem));
    }
    return subject;
}

struct Provider {
    std::string name;
    AsrCapabilities capabilities;
};

AsrCapabilities capabilitiesWith(std::int64_t maxDuration, std::int64_t maxBytes, bool multichannel = false,
                                 bool timed = true) {
    AsrCapabilities capabilities;
    capabilities.max_duration = maxDuration;
    capabilities.max_bytes = maxBytes;
    capabilities.multichannel = multichannel;
    capabilities.diarisation = true;
    capabilities.word_timestamps = true;
    capabilities.timed = timed;
    return capabilities;
}

// One source of audio a plan sends, as the requests show it.
struct SourceKey {
    std::string voice;
    std::optional<std::uint32_t> channel;
    auto operator<=>(const SourceKey&) const = default;
};

struct ExpectedSource {
    std::int64_t offset = 0;
    std::int64_t length = 0;
    std::int64_t bytesPerMs = 0;
    Spans speech;  // what a phrased plan must send of it
};

// What each layout must send: every stem beside the near side, both sides in one request, each side
// alone, or the mixed file.
std::map<SourceKey, ExpectedSource> sourcesOf(const Recording& recording, const AsrCapabilities& capabilities) {
    const bool nearFar = recording.nearFar && recording.channels >= 2;
    const bool stems = !recording.legs.empty() &&
                       std::all_of(recording.legs.begin(), recording.legs.end(), [](const Leg& leg) {
                           return leg.usable && leg.length > 0;
                       });
    const auto speechOf = [&](std::optional<std::uint32_t> channel) {
        Spans spans;
        for (const SpeechSpan& span : recording.spans) {
            if (span.channel == channel) {
                spans.push_back(span);
            }
        }
        return spans;
    };
    const std::int64_t whole = kBytesPerMsOfAChannel * recording.channels;
    std::map<SourceKey, ExpectedSource> sources;
    if (nearFar && stems) {
        sources[{"near", 0}] = {0, recording.length, kBytesPerMsOfAChannel, speechOf(0)};
        for (std::size_t i = 0; i < recording.legs.size(); ++i) {
            const Leg& leg = recording.legs[i];
            sources[{"stem:call-" + std::to_string(i + 1), std::nullopt}] = {
                leg.offset, leg.length, kBytesPerMsOfAChannel, {spanOf(1000, std::min<std::int64_t>(3000, leg.length))}};
        }
    } else if (nearFar && capabilities.multichannel) {
        sources[{"mixed", std::nullopt}] = {0, recording.length, whole, speechOf(std::nullopt)};
    } else if (nearFar) {
        sources[{"near", 0}] = {0, recording.length, kBytesPerMsOfAChannel, speechOf(0)};
        sources[{"far", 1}] = {0, recording.length, kBytesPerMsOfAChannel, speechOf(1)};
    } else {
        sources[{"mixed", std::nullopt}] = {0, recording.length, whole, speechOf(std::nullopt)};
    }
    return sources;
}

// Checks that the plan sends every source whole (or every stretch of its speech when phrased), once,
// in requests that each fit the recogniser's limits.
void expectCoversEverySourceWithinTheLimits(const Recording& recording, const Provider& provider) {
    SCOPED_TRACE(recording.name + " to " + provider.name);
    const AsrCapabilities& capabilities = provider.capabilities;
    const AsrPlan plan = planTranscription(capabilities, subjectOf(recording), AsrOptions{});
    ASSERT_EQ(plan.error, "");
    ASSERT_FALSE(plan.steps.empty());

    const std::map<SourceKey, ExpectedSource> expected = sourcesOf(recording, capabilities);
    std::map<SourceKey, std::vector<AsrInput>> sent;
    for (const AsrStep& step : plan.steps) {
        sent[{voiceText(step.input.voice, step.input.stem), step.input.channel}].push_back(step.input);
    }
    ASSERT_EQ(sent.size(), expected.size());
    for (const auto& [key, inputs] : sent) {
        SCOPED_TRACE(key.voice);
        ASSERT_TRUE(expected.contains(key));
        const ExpectedSource& source = expected.at(key);
        const bool phrased = !capabilities.timed && !recording.spans.empty() && !source.speech.empty();
        if (phrased) {
            EXPECT_TRUE(plan.phrased);
        }
        for (const AsrInput& input : inputs) {
            EXPECT_GE(input.length_ms, 1);
            EXPECT_GE(input.from_ms, 0);
            EXPECT_LE(input.from_ms + input.length_ms, source.length);
            EXPECT_EQ(input.offset_ms, source.offset + input.from_ms);
            if (capabilities.max_duration > 0) {
                EXPECT_LE(input.length_ms, capabilities.max_duration * 1000);
            }
            if (capabilities.max_bytes > 0) {
                EXPECT_LE(input.length_ms * source.bytesPerMs, capabilities.max_bytes);
            }
            if (phrased) {
                EXPECT_LE(input.length_ms, 20000);
            }
            const bool whole = inputs.size() == 1 && input.from_ms == 0 && input.length_ms == source.length;
            EXPECT_EQ(input.rewrite, input.channel.has_value() || !whole);
            EXPECT_EQ(input.content_type, "audio/mpeg");
        }
        if (phrased) {
            // Every stretch of speech lies inside the requests sent for it.
            for (const SpeechSpan& speech : source.speech) {
                std::int64_t reached = speech.start_ms;
                for (bool grew = true; grew && reached < speech.end_ms;) {
                    grew = false;
                    for (const AsrInput& input : inputs) {
                        if (input.from_ms <= reached && input.from_ms + input.length_ms > reached) {
                            reached = input.from_ms + input.length_ms;
                            grew = true;
                        }
                    }
                }
                EXPECT_GE(reached, speech.end_ms) << "speech at " << speech.start_ms;
            }
        } else {
            // Back to back from the start to the end: no gap, no overlap.
            std::int64_t next = 0;
            for (const AsrInput& input : inputs) {
                EXPECT_EQ(input.from_ms, next);
                next = input.from_ms + input.length_ms;
            }
            EXPECT_EQ(next, source.length);
        }
    }
}

TEST(PlanTranscription, CoversEveryRecordingOnceWithinEveryProvidersLimits) {
    const Spans conversation = {spanOf(1000, 4000, 0),      spanOf(5000, 9000, 1),      spanOf(1000, 9000),
                                spanOf(30000, 95000, 0),    spanOf(96000, 140000, 1),   spanOf(30000, 140000),
                                spanOf(149500, 150000, 0),  spanOf(149000, 150000, 1), spanOf(149000, 150000)};
    const Spans talkingThroughout = {spanOf(0, 150000, 0), spanOf(0, 150000, 1), spanOf(0, 150000)};
    const std::vector<Recording> recordings = {
        {"a two-party call", 150000},
        {"a call with pauses and speech to the very end", 150000, 2, true, 2, {}, conversation},
        {"a call with no pause at all", 150000, 2, true, 2, {}, talkingThroughout},
        {"a call of one millisecond", 1},
        {"an odd length", 123457},
        {"a mono capture", 150000, 1, true},
        {"a mixed file", 150000, 2, false, 2, {}, conversation},
        {"a conference with stems", 150000, 2, true, 4, {{0, 150000}, {20000, 61000}, {90000, 1}}},
        {"a conference with stems and pauses", 150000, 2, true, 4, {{0, 150000}, {20000, 61000}}, conversation},
        {"a conference whose stem is gone", 150000, 2, true, 3, {{0, 150000}, {20000, 61000, false}}},
        {"a conference with a stem of no length", 150000, 2, true, 3, {{0, 150000}, {20000, 0}}},
        {"a mixed conference with stems", 150000, 2, false, 3, {{0, 150000}}},
    };
    const std::vector<Provider> providers = {
        {"no limits", capabilitiesWith(0, 0)},
        {"a minute at most", capabilitiesWith(60, 0)},
        {"a small byte limit", capabilitiesWith(0, 100000)},
        {"both limits", capabilitiesWith(45, 200000)},
        {"multichannel within a byte limit", capabilitiesWith(0, 500000, true)},
        {"without times", capabilitiesWith(0, 0, false, false)},
        {"without times, multichannel, 15 s at most", capabilitiesWith(15, 0, true, false)},
        {"without times and a byte limit below a phrase", capabilitiesWith(0, 3000, false, false)},
    };
    for (const Recording& recording : recordings) {
        for (const Provider& provider : providers) {
            expectCoversEverySourceWithinTheLimits(recording, provider);
        }
    }
}

AsrInput inputOf(std::string file, std::string contentType, Voice voice, std::int64_t offset, std::int64_t from,
                 std::int64_t length, std::optional<std::uint32_t> channel, std::uint32_t channels, bool rewrite,
                 std::vector<Voice> voices = {}, std::string stem = {}) {
    AsrInput input;
    input.file = std::move(file);
    input.content_type = std::move(contentType);
    input.voice = voice;
    input.stem = std::move(stem);
    input.offset_ms = offset;
    input.from_ms = from;
    input.length_ms = length;
    input.channel = channel;
    input.channels = channels;
    input.voices = std::move(voices);
    input.rewrite = rewrite;
    return input;
}

AsrOptions optionsWith(bool diarise, bool words = true, std::string language = "de") {
    AsrOptions options;
    options.language = std::move(language);
    options.diarise = diarise;
    options.words = words;
    return options;
}

TEST(PlanTranscription, ChoosesTheRequestsEachLayoutAndRecogniserCallFor) {
    AsrSubject call;
    call.file = "call.mp3";
    call.duration_ms = 150000;
    call.bytes = 1200000;

    AsrSubject mixedCall = call;
    mixedCall.near_far = false;
    mixedCall.channels = 1;

    AsrSubject conference = call;
    conference.parties = 3;

    AsrSubject withStems = conference;
    withStems.stems = {{"call-1", "call-1.mp3", 0, 150000, 600000, true, {}},
                       {"call-2", "call-2.mp3", 30000, 60000, 240000, true, {}}};

    AsrSubject wavCall = call;
    wavCall.file = "call.wav";
    wavCall.content_type = "audio/wav";

    AsrCapabilities plain;
    plain.word_timestamps = true;
    AsrCapabilities diarising = plain;
    diarising.diarisation = true;
    AsrCapabilities multichannel = diarising;
    multichannel.multichannel = true;
    AsrCapabilities aMinute = plain;
    aMinute.max_duration = 60;
    AsrCapabilities wavOnly = plain;
    wavOnly.formats = {"audio/flac", "audio/wav"};
    AsrCapabilities flacOnly = plain;
    flacOnly.formats = {"audio/flac"};
    AsrCapabilities wordless = diarising;
    wordless.word_timestamps = false;
    wordless.takes_language = false;
    AsrCapabilities tiny = plain;
    tiny.max_bytes = 3;  // under one millisecond of a channel
    // Exactly one side of the call, a size whose rate divided back gives a hair under its length.
    AsrSubject oddSize = call;
    oddSize.bytes = 1200018;
    AsrCapabilities exactFit = plain;
    exactFit.max_bytes = 600009;

    const AsrOptions base = optionsWith(false);
    const AsrOptions asked = optionsWith(true);

    struct Row {
        std::string name;
        AsrCapabilities capabilities;
        AsrSubject subject;
        AsrPlan plan;
    };
    const std::vector<Row> rows = {
        {"no file", plain, AsrSubject{}, {{}, false, "the recording has no audio to send"}},
        {"no length", plain, [&] {
             AsrSubject empty = call;
             empty.duration_ms = 0;
             return empty;
         }(),
         {{}, false, "the recording has no audio to send"}},
        {"each side alone",
         plain,
         call,
         {{{inputOf("call.mp3", "audio/mpeg", Voice::near, 0, 0, 150000, 0, 1, true), base},
           {inputOf("call.mp3", "audio/mpeg", Voice::far, 0, 0, 150000, 1, 1, true), base}},
          false,
          ""}},
        {"a conference's far side is diarised, its near side never",
         diarising,
         conference,
         {{{inputOf("call.mp3", "audio/mpeg", Voice::near, 0, 0, 150000, 0, 1, true), base},
           {inputOf("call.mp3", "audio/mpeg", Voice::far, 0, 0, 150000, 1, 1, true), asked}},
          false,
          ""}},
        {"both sides at once",
         multichannel,
         call,
         {{{inputOf("call.mp3", "audio/mpeg", Voice::mixed, 0, 0, 150000, std::nullopt, 2, false,
                    {Voice::near, Voice::far}),
            base}},
          false,
          ""}},
        {"both sides of a conference at once, diarised",
         multichannel,
         conference,
         {{{inputOf("call.mp3", "audio/mpeg", Voice::mixed, 0, 0, 150000, std::nullopt, 2, false,
                    {Voice::near, Voice::far}),
            asked}},
          false,
          ""}},
        {"a mixed file is diarised when the recogniser can",
         diarising,
         mixedCall,
         {{{inputOf("call.mp3", "audio/mpeg", Voice::mixed, 0, 0, 150000, std::nullopt, 1, false), asked}},
          false,
          ""}},
        {"a minute at a time",
         aMinute,
         mixedCall,
         {{{inputOf("call.mp3", "audio/mpeg", Voice::mixed, 0, 0, 60000, std::nullopt, 1, true), base},
           {inputOf("call.mp3", "audio/mpeg", Voice::mixed, 60000, 60000, 60000, std::nullopt, 1, true), base},
           {inputOf("call.mp3", "audio/mpeg", Voice::mixed, 120000, 120000, 30000, std::nullopt, 1, true), base}},
          false,
          ""}},
        {"stems beside the near side",
         multichannel,
         withStems,
         {{{inputOf("call.mp3", "audio/mpeg", Voice::near, 0, 0, 150000, 0, 1, true), base},
           {inputOf("call-1.mp3", "audio/mpeg", Voice::stem, 0, 0, 150000, std::nullopt, 1, false, {}, "call-1"), base},
           {inputOf("call-2.mp3", "audio/mpeg", Voice::stem, 30000, 0, 60000, std::nullopt, 1, false, {}, "call-2"),
            base}},
          false,
          ""}},
        {"an MP3 to a recogniser that takes WAV",
         wavOnly,
         [&] {
             AsrSubject mono = mixedCall;
             return mono;
         }(),
         {{{inputOf("call.mp3", "audio/wav", Voice::mixed, 0, 0, 150000, std::nullopt, 1, true), base}}, false, ""}},
        {"a WAV goes as it is to a recogniser that takes it",
         wavOnly,
         [&] {
             AsrSubject mono = wavCall;
             mono.near_far = false;
             return mono;
         }(),
         {{{inputOf("call.wav", "audio/wav", Voice::mixed, 0, 0, 150000, std::nullopt, 2, false), base}}, false, ""}},
        {"nothing this build writes",
         flacOnly,
         call,
         {{}, false, "no audio format this build writes is one the provider accepts"}},
        {"no language and no word times when the recogniser takes neither",
         wordless,
         mixedCall,
         {{{inputOf("call.mp3", "audio/mpeg", Voice::mixed, 0, 0, 150000, std::nullopt, 1, false),
            optionsWith(true, false, "")}},
          false,
          ""}},
        {"less than a millisecond at once",
         tiny,
         call,
         {{}, false, "the provider takes less audio than one piece of this recording"}},
        {"a side exactly at the byte limit goes whole",
         exactFit,
         oddSize,
         {{{inputOf("call.mp3", "audio/mpeg", Voice::near, 0, 0, 150000, 0, 1, true), base},
           {inputOf("call.mp3", "audio/mpeg", Voice::far, 0, 0, 150000, 1, 1, true), base}},
          false,
          ""}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(planTranscription(row.capabilities, row.subject, optionsWith(true)), row.plan) << row.name;
    }
}

TEST(PlanTranscription, MeasuresAByteLimitInTheWavPiecesItSends) {
    // An MP3 recording for a recogniser that takes only WAV: each piece is written as 16-bit WAV at
    // the recording's rate, eight times the MP3's bytes, and must still fit the limit.
    AsrCapabilities wavOnly = capabilitiesWith(0, 1'000'000);
    wavOnly.formats = {"audio/wav"};
    for (const std::uint32_t rate : {16000u, 0u}) {
        AsrSubject subject = subjectOf({"a minute's call", 60000});
        subject.sample_rate = rate;
        const double wavBytesPerMs = (rate != 0 ? rate : 48000) * 2.0 / 1000.0;  // one channel a side
        const AsrPlan plan = planTranscription(wavOnly, subject, optionsWith(false));
        ASSERT_TRUE(plan.error.empty()) << plan.error;
        std::map<Voice, std::int64_t> covered;
        for (const AsrStep& step : plan.steps) {
            EXPECT_EQ(step.input.content_type, "audio/wav");
            EXPECT_LE(44 + step.input.length_ms * wavBytesPerMs, 1'000'000.0) << "rate " << rate;
            covered[step.input.voice] += step.input.length_ms;
        }
        EXPECT_EQ(covered[Voice::near], 60000);
        EXPECT_EQ(covered[Voice::far], 60000);
        EXPECT_GT(plan.steps.size(), 2u);
    }
}

TEST(PlanTranscription, SendsPhrasesOfSpeechToAModelThatAnswersWithoutTimes) {
    AsrCapabilities textOnly;
    textOnly.timed = false;
    AsrSubject call;
    call.file = "call.mp3";
    call.duration_ms = 10000;
    call.bytes = 80000;
    // Out of order, of every channel, one empty: each side gets its own in order of start.
    call.spans = {spanOf(6000, 6300, 0), spanOf(500, 2000, 0), spanOf(4000, 4000, 0), spanOf(3000, 5000, 1),
                  spanOf(500, 6300)};
    const AsrPlan plan = planTranscription(textOnly, call, AsrOptions{});
    ASSERT_EQ(plan.error, "");
    EXPECT_TRUE(plan.phrased);
    std::vector<std::tuple<Voice, std::int64_t, std::int64_t, std::int64_t>> sent;
    for (const AsrStep& step : plan.steps) {
        EXPECT_TRUE(step.input.rewrite);
        sent.emplace_back(step.input.voice, step.input.offset_ms, step.input.from_ms, step.input.length_ms);
    }
    const std::vector<std::tuple<Voice, std::int64_t, std::int64_t, std::int64_t>> expected = {
        {Voice::near, 500, 500, 5800},
        {Voice::far, 3000, 3000, 2000},
    };
    EXPECT_EQ(sent, expected);

    // A side without speech of its own goes whole, unphrased.
    call.spans = {spanOf(500, 2000, 0)};
    const AsrPlan oneSided = planTranscription(textOnly, call, AsrOptions{});
    ASSERT_EQ(oneSided.steps.size(), 2u);
    EXPECT_TRUE(oneSided.phrased);
    EXPECT_EQ(oneSided.steps[0].input.length_ms, 1500);
    EXPECT_EQ(oneSided.steps[1].input.from_ms, 0);
    EXPECT_EQ(oneSided.steps[1].input.length_ms, 10000);

    // A model with times is sent the whole recording even when speech was found.
    AsrCapabilities timed;
    EXPECT_FALSE(planTranscription(timed, call, AsrOptions{}).phrased);
}

TEST(PlanTranscription, SendsEachStemItsOwnSpeechOnce) {
    AsrCapabilities textOnly;
    textOnly.timed = false;
    AsrSubject conference;
    conference.file = "call.mp3";
    conference.duration_ms = 60000;
    conference.spans = {spanOf(1000, 3000, 0)};
    AsrSubject::Stem stem{"call-2", "call-2.mp3", 20000, 30000, 0, true, {}};
    stem.spans = {spanOf(4000, 9000, 0), spanOf(4000, 9000, 1), spanOf(4000, 9000)};
    conference.stems = {stem};
    const AsrPlan plan = planTranscription(textOnly, conference, AsrOptions{});
    ASSERT_EQ(plan.steps.size(), 2u);
    EXPECT_EQ(plan.steps[1].input.voice, Voice::stem);
    EXPECT_EQ(plan.steps[1].input.stem, "call-2");
    EXPECT_EQ(plan.steps[1].input.from_ms, 4000);
    EXPECT_EQ(plan.steps[1].input.offset_ms, 24000);
    EXPECT_EQ(plan.steps[1].input.length_ms, 5000);
}

TEST(AnswerShapeFor, KnowsWhichVendorModelsAnswerWithoutTimes) {
    struct Row {
        std::string vendor;
        std::string model;
        int shape;
        std::int64_t longest;
    };
    const std::vector<Row> rows = {
        {"openai", "gpt-4o-transcribe-diarize", kAnswerDiarised, 1380},
        {"openai", "gpt-4o-transcribe", kAnswerTextOnly, 1380},
        {"openai", "gpt-", kAnswerTextOnly, 1380},
        {"openai", "whisper-1", kAnswerTimed, 0},
        {"openai", "diarize-gpt-", kAnswerTimed, 0},
        {"openai", "", kAnswerTimed, 0},
        {"OpenAI", "gpt-4o-transcribe", kAnswerTimed, 0},
        {"xai", "gpt-4o-transcribe-diarize", kAnswerTimed, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(answerShapeFor(row.vendor, row.model), row.shape) << row.vendor << " " << row.model;
        EXPECT_EQ(longestAtOnceFor(row.vendor, row.model), row.longest) << row.vendor << " " << row.model;
    }
}

}  // namespace
}  // namespace tovalin::core
