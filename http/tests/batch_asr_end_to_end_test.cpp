// A recording made by our own encoder, transcribed as the desktop program wires it: the job runner
// and the transcription service over a real SQLite store, the media library's preparer, the real
// outward client and a file provider talking to a scripted service of its protocol on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "plugin_store.h"
#include "support/speech_fixture.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/speech/transcription_service.h"
#include "tovalin/http/deepgram_asr.h"
#include "tovalin/http/elevenlabs_asr.h"
#include "tovalin/media/asr_audio.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::http {
namespace {

namespace fs = std::filesystem;
using core::Recording;
using core::StoreStatus;
using core::Transcript;
using core::TranscriptStatus;
using core::WallTime;
using namespace std::chrono_literals;

constexpr std::uint32_t kRecordedRate = 16000;
const WallTime kRecordedAt = WallTime(std::chrono::seconds(1'750'000'000));

class BatchAsrEndToEndTest : public testing::SpeechFixture {
protected:
    void SetUp() override {
        SpeechFixture::SetUp();
        ASSERT_EQ(media::testing::openPluginStore(store_, folder_.path() / "tovalin.db"), StoreStatus::ok)
            << store_.lastError();
        core::JobPolicy policy;
        policy.workers = 1;
        policy.attempts = 1;
        runner_ = std::make_unique<core::JobRunner>(store_, policy);
        service_e2e_ = std::make_unique<core::TranscriptionService>(store_, store_, store_, *runner_, root_,
                                                                    core::WallClock{});
        service_e2e_->setProviderMaker([this](const core::ProviderConfig& configuration)
                                           -> std::shared_ptr<core::IAsrProvider> {
            if (configuration.type == "deepgram") {
                return std::make_shared<DeepgramAsrProvider>(client_);
            }
            if (configuration.type == "elevenlabs") {
                return std::make_shared<ElevenLabsAsrProvider>(client_);
            }
            return nullptr;
        });
        service_e2e_->setSecretLookup([](const std::string&) { return testing::kSpeechKey; });
        service_e2e_->setPreparer(media::makeAsrPreparer(root_ / "scratch"));
        service_e2e_->setSpeechFinder(media::makeSpeechFinder());
        service_e2e_->watch([this](const Transcript& transcript) {
            {
                std::lock_guard lock(toldMutex_);
                told_.push_back(transcript);
            }
            toldChanged_.notify_all();
        });
        service_e2e_->attach();
        service_e2e_->arm(true);
    }

    void TearDown() override {
        if (runner_) {
            runner_->stop();
        }
        SpeechFixture::TearDown();
    }

    core::ProviderConfig configured(const std::string& type, const std::string& model) {
        core::ProviderConfig recogniser;
        recogniser.type = type;
        recogniser.name = type;
        recogniser.endpoint = service_.address();
        recogniser.model = model;
        recogniser.has_secret = true;
        recogniser.is_default = true;
        EXPECT_EQ(store_.save(recogniser), StoreStatus::ok);
        return recogniser;
    }

    // Seconds of a tone per side (near 440 Hz, far 1000 Hz), or one mixed channel, in the dated layout.
    Recording recorded(double seconds, std::uint32_t channels) {
        Recording row;
        row.id = core::makeUuid();
        row.started_at = kRecordedAt;
        row.file_path = core::RecordingController::relativePath(row.id, kRecordedAt, "");
        const auto count = static_cast<std::size_t>(seconds * kRecordedRate);
        media::testing::writeMp3(root_ / row.file_path, kRecordedRate,
                                 media::testing::toneOf(440.0, 0.3, kRecordedRate, count),
                                 channels == 2 ? media::testing::toneOf(1000.0, 0.3, kRecordedRate, count)
                                               : std::vector<std::int16_t>{});
        row.duration_ms = static_cast<std::int64_t>(seconds * 1000);
        row.bytes = static_cast<std::int64_t>(fs::file_size(root_ / row.file_path));
        row.sample_rate = kRecordedRate;
        row.channels = static_cast<std::int32_t>(channels);
        row.channel_layout = channels == 2 ? "near-far" : "mixed";
        row.party_count = 2;
        EXPECT_EQ(store_.save(row), StoreStatus::ok);
        return row;
    }

    // Queues the recording, runs the job and gives back the transcript the store kept.
    Transcript transcribed(const Recording& recording, const core::ProviderConfig& recogniser) {
        EXPECT_EQ(service_e2e_->transcribe(recording.id, recogniser.id, "", 0, ""), StoreStatus::ok);
        runner_->start();
        std::unique_lock lock(toldMutex_);
        EXPECT_TRUE(toldChanged_.wait_for(lock, 60s, [&] { return !told_.empty(); }));
        if (told_.empty()) {
            return {};
        }
        Transcript stored;
        EXPECT_EQ(store_.transcript(told_.front().id, stored), StoreStatus::ok);
        return stored;
    }

    fs::path root_ = folder_.path() / "recordings";
    storage::SqliteStore store_;
    std::unique_ptr<core::JobRunner> runner_;
    std::unique_ptr<core::TranscriptionService> service_e2e_;
    std::mutex toldMutex_;
    std::condition_variable toldChanged_;
    std::vector<Transcript> told_;
};

TEST_F(BatchAsrEndToEndTest, ATwoSidedRecordingIsTranscribedByDeepgramPerChannelAndStored) {
    const core::ProviderConfig recogniser = configured("deepgram", "nova-3");
    const Recording recording = recorded(3.0, 2);
    const std::string answer = R"({"metadata":{"duration":3.0,"model_info":{"m1":{"name":"nova-3-general"}}},
      "results":{"channels":[{"detected_language":"en","alternatives":[{"transcript":"hello","confidence":0.9}]},
                             {"alternatives":[{"transcript":"hi there","confidence":0.8}]}],
        "utterances":[
          {"start":0.25,"end":1.0,"transcript":"Hello.","confidence":0.9,"speaker":0,"channel":0,
           "words":[{"word":"hello","punctuated_word":"Hello.","start":0.25,"end":1.0,"confidence":0.9}]},
          {"start":1.5,"end":2.5,"transcript":"Hi there.","confidence":0.8,"speaker":0,"channel":1,
           "words":[{"word":"hi","punctuated_word":"Hi","start":1.5,"end":1.8,"confidence":0.85},
                    {"word":"there","punctuated_word":"there.","start":1.9,"end":2.5,"confidence":0.75}]}]}})";
    service_.reply(200, answer);

    const Transcript transcript = transcribed(recording, recogniser);
    EXPECT_EQ(transcript.status, TranscriptStatus::done) << transcript.error;
    EXPECT_EQ(transcript.provider_type, "deepgram");
    EXPECT_EQ(transcript.model, "nova-3-general");
    EXPECT_EQ(transcript.detected_language, "en");
    ASSERT_EQ(transcript.segments.size(), 2u);
    EXPECT_EQ(transcript.segments[0].voice, "near");
    EXPECT_EQ(transcript.segments[0].text, "Hello.");
    EXPECT_EQ(transcript.segments[0].start_ms, 250);
    EXPECT_EQ(transcript.segments[0].end_ms, 1000);
    EXPECT_EQ(transcript.segments[1].voice, "far");
    EXPECT_EQ(transcript.segments[1].text, "Hi there.");
    ASSERT_EQ(transcript.segments[1].words.size(), 2u);
    EXPECT_EQ(transcript.segments[1].words[1].text, "there.");
    EXPECT_EQ(transcript.segments[1].words[1].start_ms, 1900);
    EXPECT_DOUBLE_EQ(transcript.segments[1].words[1].confidence, 0.75);

    // One request carried the whole file, both channels, as MP3 with its length announced.
    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_TRUE(sent.target.starts_with("/v1/listen?model=nova-3&detect_language=true&utterances=true&smart_format=true"
                                        "&multichannel=true"))
        << sent.target;
    EXPECT_EQ(sent.header("Authorization"), "Token " + testing::kSpeechKey);
    EXPECT_EQ(sent.header("Content-Type"), "audio/mpeg");
    EXPECT_EQ(sent.header("Content-Length"), std::to_string(sent.body.size()));
    ASSERT_GT(sent.body.size(), 1000u);
    const auto first = static_cast<unsigned char>(sent.body[0]);
    const auto second = static_cast<unsigned char>(sent.body[1]);
    EXPECT_TRUE(sent.body.starts_with("ID3") || (first == 0xFF && (second & 0xE0) == 0xE0)) << "not an MP3 file";

    // The service's answer is kept beside the recording.
    ASSERT_FALSE(transcript.raw_path.empty());
    const auto kept = nlohmann::json::parse(core::testing::readFile(root_ / transcript.raw_path));
    ASSERT_TRUE(kept.is_array());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["answer"], nlohmann::json::parse(answer));
}

TEST_F(BatchAsrEndToEndTest, AMixedRecordingIsUploadedToElevenLabsAsAFormAndStoredBySpeaker) {
    const core::ProviderConfig recogniser = configured("elevenlabs", "scribe_v1");
    const Recording recording = recorded(2.0, 1);
    service_.reply(200, R"({"language_code":"deu","text":"Guten Tag. Hallo.","words":[
        {"text":"Guten","start":0.1,"end":0.4,"type":"word","speaker_id":"speaker_0","logprob":-0.05},
        {"text":" ","start":0.4,"end":0.45,"type":"spacing","speaker_id":"speaker_0"},
        {"text":"Tag.","start":0.45,"end":0.8,"type":"word","speaker_id":"speaker_0","logprob":-0.1},
        {"text":"Hallo.","start":1.2,"end":1.6,"type":"word","speaker_id":"speaker_1","logprob":-0.2}]})");

    const Transcript transcript = transcribed(recording, recogniser);
    EXPECT_EQ(transcript.status, TranscriptStatus::done) << transcript.error;
    EXPECT_EQ(transcript.detected_language, "de");
    EXPECT_EQ(transcript.model, "scribe_v1");
    ASSERT_EQ(transcript.segments.size(), 2u);
    EXPECT_EQ(transcript.segments[0].text, "Guten Tag.");
    EXPECT_EQ(transcript.segments[0].speaker, "speaker 1");
    EXPECT_EQ(transcript.segments[0].words.size(), 2u);
    EXPECT_EQ(transcript.segments[1].text, "Hallo.");
    EXPECT_EQ(transcript.segments[1].speaker, "speaker 2");
    EXPECT_EQ(transcript.segments[1].start_ms, 1200);

    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_EQ(sent.path, "/v1/speech-to-text");
    ASSERT_FALSE(sent.parts.empty());
    const testing::ArrivedPart& file = sent.parts.back();
    EXPECT_EQ(file.name, "file");
    EXPECT_EQ(file.contentType, "audio/mpeg");
    EXPECT_TRUE(file.filename.ends_with(".mp3")) << file.filename;
    EXPECT_GT(file.content.size(), 1000u);
    EXPECT_EQ(sent.part("model_id"), "scribe_v1");
}

}  // namespace
}  // namespace tovalin::http
