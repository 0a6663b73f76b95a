#include "tovalin/core/speech/transcriber.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "support/captured_log.h"
#include "support/scripted_asr_provider.h"
#include "support/temporary_folder.h"

namespace tovalin::core {
namespace {

using testing::CapturedLog;
using testing::ScriptedAsrProvider;
using testing::TemporaryFolder;

const WallTime kStarted = WallTime(std::chrono::seconds(1'700'000'000));

class TranscriberTest : public ::testing::Test {
protected:
    TranscriberTest() {
        request.recording_id = "rec-1";
        request.provider_id = "prov-1";
        request.endpoint.model = "model-asked";
        request.subject.file = folder.path() / "call.mp3";
        request.subject.duration_ms = 10'000;
        request.subject.bytes = 80'000;
        request.subject.sample_rate = 16000;
    }

    // Writes a small work file for each request and says it is temporary, as the media library does.
    AsrPreparer preparer() {
        return [this](const AsrInput& input) {
            prepared.push_back(input);
            const auto file = folder.path() / ("asr-" + std::to_string(prepared.size()) + ".mp3");
            testing::writeFile(file, "audio");
            return PreparedAudio{file, true, {}};
        };
    }

    Transcriber transcriber(SpeechFinder finder = {}) {
        return Transcriber(provider, preparer(), [this] { return now; }, std::move(finder));
    }

    TemporaryFolder folder{"tovalin-transcriber"};
    ScriptedAsrProvider provider;
    Transcriber::Request request;
    std::vector<AsrInput> prepared;
    WallTime now = kStarted;
};

TEST_F(TranscriberTest, SendsEachSideMergesTheAnswersAndKeepsTheRawOnes) {
    provider.script([](const AsrInput& input, const std::function<bool()>&) {
        AsrResult result = ScriptedAsrProvider::lineFor(input);
        result.language = "de";
        result.model = "model-answered";
        result.asked_again = {{"response_format", "json"}};
        result.segments[0].start_ms = 4000;
        result.segments[0].end_ms = 5000;
        return result;
    });
    CapturedLog log;
    const Transcriber::Outcome outcome = transcriber().run(request, {});

    ASSERT_EQ(outcome.status, AsrStatus::ok) << outcome.error;
    EXPECT_EQ(outcome.error, "");
    EXPECT_FALSE(outcome.retry);
    const auto requests = provider.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].input.voice, Voice::near);
    EXPECT_EQ(requests[0].input.channel, 0u);
    EXPECT_EQ(requests[1].input.voice, Voice::far);
    EXPECT_EQ(requests[1].input.channel, 1u);
    EXPECT_EQ(requests[1].options.language, "de") << "the first answer's language is asked for afterwards";
    EXPECT_EQ(requests[0].options.language, "");
    for (const auto& sent : requests) {
        EXPECT_TRUE(sent.fileExisted) << "the prepared file is there while it is sent";
        EXPECT_FALSE(std::filesystem::exists(sent.input.file)) << "and gone afterwards";
        EXPECT_EQ(sent.input.file.parent_path(), folder.path());
    }
    EXPECT_EQ(prepared.size(), 2U);

    const Transcript& transcript = outcome.transcript;
    EXPECT_EQ(transcript.recording_id, "rec-1");
    EXPECT_EQ(transcript.provider_id, "prov-1");
    EXPECT_EQ(transcript.provider_type, "scripted");
    EXPECT_EQ(transcript.model, "model-answered");
    EXPECT_EQ(transcript.detected_language, "de");
    EXPECT_EQ(transcript.requested_language, "");
    EXPECT_EQ(transcript.status, TranscriptStatus::done);
    EXPECT_EQ(transcript.source, "batch");
    EXPECT_EQ(transcript.requested_at, kStarted);
    EXPECT_EQ(transcript.completed_at, kStarted);
    EXPECT_EQ(transcript.audio_ms, 20'000);
    EXPECT_EQ(transcript.cost_micros, 20);
    ASSERT_EQ(transcript.segments.size(), 2U);
    EXPECT_EQ(transcript.segments[0].voice, "far");
    EXPECT_EQ(transcript.segments[0].start_ms, 0);
    EXPECT_EQ(transcript.segments[1].voice, "near");
    EXPECT_EQ(transcript.segments[1].start_ms, 4000);
    EXPECT_EQ(transcript.word_count, 8);

    ASSERT_EQ(outcome.kept.size(), 2U);
    EXPECT_EQ(outcome.kept[0].voice, "near");
    EXPECT_EQ(outcome.kept[1].voice, "far");
    EXPECT_EQ(outcome.kept[1].answer, R"({"text":"heard far from 0"})");

    const auto lines = log.lines();
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[0].message, "transcribing");
    EXPECT_EQ(lines[0].attributes.at("requests"), "2");
    EXPECT_EQ(lines[1].message, "the recogniser would not answer in that shape, so it was asked for another");
    EXPECT_EQ(lines[1].attributes.at("name"), "response_format");
    EXPECT_EQ(lines[1].attributes.at("value"), "json");
    EXPECT_EQ(lines[1].attributes.at("provider"), "prov-1");
    EXPECT_EQ(lines[1].attributes.at("model"), "model-asked");
}

TEST_F(TranscriberTest, AFailureStopsTheRunWithAVerdictOnRetrying) {
    AsrCapabilities limited;
    limited.max_duration = 4;  // three pieces of a mixed ten-second recording
    provider.setCapabilities(limited);
    request.subject.near_far = false;
    provider.script(ScriptedAsrProvider::lineFor([] {
        AsrInput first;
        first.length_ms = 4000;
        return first;
    }()));
    provider.script(ScriptedAsrProvider::failure(AsrStatus::timeout, "the recogniser took too long", R"({"error":"slow"})"));
    now = kStarted + std::chrono::seconds(3);
    const Transcriber::Outcome outcome = transcriber().run(request, {});

    EXPECT_EQ(outcome.status, AsrStatus::timeout);
    EXPECT_EQ(outcome.error, "the recogniser took too long");
    EXPECT_TRUE(outcome.retry);
    EXPECT_EQ(provider.requests().size(), 2U) << "the third piece is never sent";
    ASSERT_EQ(outcome.kept.size(), 2U);
    EXPECT_EQ(outcome.kept[1].answer, R"({"error":"slow"})");
    EXPECT_EQ(outcome.kept[1].offset_ms, 4000);
    EXPECT_EQ(outcome.transcript.status, TranscriptStatus::failed);
    EXPECT_EQ(outcome.transcript.error, "the recogniser took too long");
    EXPECT_TRUE(outcome.transcript.segments.empty());
    EXPECT_EQ(outcome.transcript.audio_ms, 4000);
    EXPECT_EQ(outcome.transcript.completed_at, now);
    for (const auto& sent : provider.requests()) {
        EXPECT_FALSE(std::filesystem::exists(sent.input.file)) << "deleted whether the answer was good or not";
    }

    const struct {
        AsrStatus status;
        bool retry;
        TranscriptStatus transcript;
    } rows[] = {
        {AsrStatus::unavailable, true, TranscriptStatus::failed},
        {AsrStatus::tooLarge, false, TranscriptStatus::failed},
        {AsrStatus::unauthorised, false, TranscriptStatus::failed},
        {AsrStatus::cancelled, false, TranscriptStatus::cancelled},
    };
    for (const auto& row : rows) {
        provider.script(ScriptedAsrProvider::failure(row.status, "no"));
        const Transcriber::Outcome failed = transcriber().run(request, {});
        EXPECT_EQ(failed.status, row.status);
        EXPECT_EQ(failed.retry, row.retry) << toString(row.status);
        EXPECT_EQ(failed.transcript.status, row.transcript) << toString(row.status);
    }
}

TEST_F(TranscriberTest, NothingIsSentWhenThePlanOrThePreparerFails) {
    AsrCapabilities flacOnly;
    flacOnly.formats = {"audio/flac"};
    provider.setCapabilities(flacOnly);
    Transcriber::Outcome outcome = transcriber().run(request, {});
    EXPECT_EQ(outcome.status, AsrStatus::unsupported);
    EXPECT_EQ(outcome.error, "no audio format this build writes is one the provider accepts");
    EXPECT_FALSE(outcome.retry);
    EXPECT_EQ(outcome.transcript.status, TranscriptStatus::failed);

    provider.setCapabilities({});
    Transcriber::Request empty = request;
    empty.subject.file.clear();
    EXPECT_EQ(transcriber().run(empty, {}).error, "the recording has no audio to send");

    std::atomic<int> asked{0};
    outcome = transcriber().run(request, [&asked] { return ++asked > 0; });
    EXPECT_EQ(outcome.status, AsrStatus::cancelled);
    EXPECT_EQ(outcome.error, "cancelled");
    EXPECT_EQ(outcome.transcript.status, TranscriptStatus::cancelled);
    EXPECT_TRUE(prepared.empty()) << "cancelled before anything was prepared";

    Transcriber refusing(provider, [](const AsrInput&) { return PreparedAudio{{}, false, "the recording would not open: missing"}; },
                         {}, {});
    outcome = refusing.run(request, {});
    EXPECT_EQ(outcome.status, AsrStatus::failed);
    EXPECT_EQ(outcome.error, "the recording would not open: missing");
    EXPECT_FALSE(outcome.retry);
    Transcriber unprepared(provider, {}, {}, {});
    EXPECT_EQ(unprepared.run(request, {}).error, "the audio could not be prepared");
    EXPECT_TRUE(provider.requests().empty());
}

TEST_F(TranscriberTest, AModelWithoutTimesHearsThePhrasesAndLinesStartWhereTheyWereSent) {
    AsrCapabilities untimed;
    untimed.timed = false;
    untimed.multichannel = true;
    provider.setCapabilities(untimed);
    std::vector<std::pair<std::filesystem::path, std::int64_t>> searched;
    const SpeechFinder finder = [&searched](const std::filesystem::path& file, std::int64_t length) {
        searched.emplace_back(file, length);
        return std::vector<SpeechSpan>{{std::nullopt, 1000, 3000}, {std::nullopt, 40'000, 41'500}};
    };
    // A model without times answers each phrase from its own start.
    for (int phrase = 0; phrase < 2; ++phrase) {
        provider.script([](const AsrInput& input, const std::function<bool()>&) {
            AsrResult result = ScriptedAsrProvider::lineFor(input);
            result.timed = false;
            return result;
        });
    }
    // Phrases more than 20 s apart go as requests of their own.
    request.subject.duration_ms = 60'000;
    CapturedLog log;
    const Transcriber::Outcome outcome = transcriber(finder).run(request, {});
    ASSERT_EQ(outcome.status, AsrStatus::ok) << outcome.error;
    ASSERT_EQ(searched.size(), 1U);
    EXPECT_EQ(searched[0], std::make_pair(request.subject.file, std::int64_t{60'000}));
    const auto requests = provider.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].input.from_ms, 1000);
    EXPECT_EQ(requests[1].input.from_ms, 40'000);
    ASSERT_EQ(outcome.transcript.segments.size(), 2U);
    EXPECT_EQ(outcome.transcript.segments[0].start_ms, 1000);
    EXPECT_EQ(outcome.transcript.segments[1].start_ms, 40'000);
    const auto messages = log.messages("asr");
    EXPECT_EQ(messages.back(),
              "this model answers without times, so the recording was cut into phrases here and the lines are stamped "
              "where they were sent from");
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "this recogniser answered with words and no times, so the transcript has no turns and nothing "
                         "to follow the sound with"),
              0);

    // Without spans nothing is phrased, and an answer without times is warned of.
    CapturedLog second;
    provider.script([](const AsrInput& input, const std::function<bool()>&) {
        AsrResult result = ScriptedAsrProvider::lineFor(input);
        result.timed = false;
        return result;
    });
    ASSERT_EQ(transcriber().run(request, {}).status, AsrStatus::ok);
    EXPECT_EQ(second.messages("asr").back(),
              "this recogniser answered with words and no times, so the transcript has no turns and nothing to follow "
              "the sound with");
}

}  // namespace
}  // namespace tovalin::core
