// What the file-transcription providers share: settings and capabilities, query escaping, how an
// exchange is classified and worded, credit, the ISO 639 table, times, confidences and speakers.
#include "asr/batch_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "llm/provider_answers.h"
#include "tovalin/http/batch_asr.h"
#include "tovalin/http/deepgram_asr.h"
#include "tovalin/http/elevenlabs_asr.h"
#include "tovalin/http/httplib_http_client.h"
#include "tovalin/http/openai_asr.h"
#include "tovalin/http/xai_asr.h"

namespace tovalin::http {
namespace {

using core::AsrCapabilities;
using core::AsrStatus;

core::AsrEndpoint withParams(std::vector<std::pair<std::string, std::string>> params, std::string model = {}) {
    core::AsrEndpoint endpoint;
    endpoint.address = "https://speech.example.test/v1";
    endpoint.model = std::move(model);
    endpoint.params = std::move(params);
    return endpoint;
}

TEST(BatchFrame, SettingsReadFlagsAndNumbersAsTheCatalogueWritesThem) {
    const batch::Knobs knobs = core::knobsFor(core::ProviderKind::asr, "deepgram");
    struct FlagRow {
        std::string value;
        bool expected;
    };
    for (const FlagRow& row : std::vector<FlagRow>{{"true", true}, {"yes", true}, {"1", true}, {"True", false},
                                                   {"0", false}, {"false", false}, {"", false}}) {
        // The fallback (false here) decides only for an empty text.
        EXPECT_EQ(batch::flagOf(withParams({{"diarisation", row.value}}), knobs, "diarisation", false), row.expected)
            << row.value;
    }
    // Without a parameter the knob's default holds, without either the fallback.
    EXPECT_TRUE(batch::flagOf(withParams({}), knobs, "diarisation", false));
    EXPECT_TRUE(batch::flagOf(withParams({}), {}, "diarisation", true));

    struct NumberRow {
        std::string value;
        std::uint64_t expected;
    };
    const std::vector<NumberRow> numbers{
        {"3 workers", 3}, {"  12", 12}, {"10MB", 10}, {"", 77}, {"lots", 77},
        // A sign would turn -1 into the largest number an unsigned conversion holds.
        {"-1", 77}, {"+5", 77}, {"18446744073709551615", 18446744073709551615ULL}, {"18446744073709551616", 77},
    };
    for (const NumberRow& row : numbers) {
        EXPECT_EQ(batch::numberOf(withParams({{"max_bytes", row.value}}), {}, "max_bytes", 77), row.expected) << row.value;
    }
}

TEST(BatchFrame, EachProviderReportsItsCapabilitiesFromSettingsKnobsAndFallbacks) {
    HttplibHttpClient client;
    DeepgramAsrProvider deepgram(client);
    ElevenLabsAsrProvider elevenlabs(client);
    XaiAsrProvider xai(client);
    OpenAiAsrProvider openai(client);

    AsrCapabilities expected;
    expected.multichannel = true;
    expected.diarisation = true;
    expected.word_timestamps = true;
    expected.formats = {"audio/mpeg", "audio/wav", "audio/mp4", "audio/ogg", "audio/flac", "audio/webm"};
    expected.max_bytes = 2147483648;
    expected.max_concurrent = 2;
    EXPECT_EQ(deepgram.capabilities(withParams({})), expected);
    EXPECT_EQ(deepgram.type(), "deepgram");

    expected.multichannel = false;
    expected.max_bytes = 1073741824;
    EXPECT_EQ(elevenlabs.capabilities(withParams({})), expected);
    EXPECT_EQ(elevenlabs.type(), "elevenlabs");

    expected.multichannel = true;
    expected.max_bytes = 500000000;
    expected.formats = {"audio/mpeg", "audio/wav", "audio/ogg", "audio/flac", "audio/mp4", "audio/aac"};
    EXPECT_EQ(xai.capabilities(withParams({})), expected);
    EXPECT_EQ(xai.type(), "xai");
    // A saved "false" keeps channels apart no more.
    EXPECT_FALSE(xai.capabilities(withParams({{"multichannel", "false"}})).multichannel);

    // Settings saved with empty text fall back to the provider's own values.
    const AsrCapabilities emptied = deepgram.capabilities(
        withParams({{"max_bytes", ""}, {"max_concurrent", ""}, {"multichannel", ""}, {"diarisation", ""}}));
    EXPECT_EQ(emptied.max_bytes, 2147483648);
    EXPECT_EQ(emptied.max_concurrent, 2u);
    EXPECT_TRUE(emptied.multichannel);
    EXPECT_TRUE(emptied.diarisation);

    struct ConcurrentRow {
        std::string value;
        std::uint32_t expected;
    };
    for (const ConcurrentRow& row : std::vector<ConcurrentRow>{
             {"0", 1}, {"3 at once", 3}, {"letters", 2}, {"-1", 2}, {"1000", 64}, {"18446744073709551615", 64}}) {
        EXPECT_EQ(deepgram.capabilities(withParams({{"max_concurrent", row.value}})).max_concurrent, row.expected)
            << row.value;
    }
    EXPECT_EQ(deepgram.capabilities(withParams({{"max_bytes", "18446744073709551615"}})).max_bytes,
              std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(deepgram.capabilities(withParams({{"diarisation", "True"}})).diarisation);

    // OpenAI: the model's answer shape decides word times, times and the longest request.
    const AsrCapabilities whisper = openai.capabilities(withParams({}, "whisper-1"));
    EXPECT_FALSE(whisper.multichannel);
    EXPECT_FALSE(whisper.diarisation);
    EXPECT_TRUE(whisper.word_timestamps);
    EXPECT_TRUE(whisper.timed);
    EXPECT_EQ(whisper.max_bytes, 26214400);
    EXPECT_EQ(whisper.max_duration, 0);
    EXPECT_EQ(whisper.max_concurrent, 1u);
    EXPECT_FALSE(openai.capabilities(withParams({{"word_timestamps", "false"}}, "whisper-1")).word_timestamps);
    const AsrCapabilities textOnly = openai.capabilities(withParams({}, "gpt-4o-transcribe"));
    EXPECT_FALSE(textOnly.timed);
    EXPECT_FALSE(textOnly.word_timestamps);
    EXPECT_EQ(textOnly.max_duration, 1380);
    EXPECT_EQ(openai.capabilities(withParams({{"max_duration", "600"}}, "gpt-4o-transcribe")).max_duration, 600);
    const AsrCapabilities diarised = openai.capabilities(withParams({}, "gpt-4o-transcribe-diarize"));
    EXPECT_TRUE(diarised.timed);
    EXPECT_FALSE(diarised.word_timestamps);
}

TEST(BatchFrame, QueryTextIsEscapedByteByByte) {
    EXPECT_EQ(batch::escaped("a b/c\xC3\xBC-._~AZaz09?&=+"), "a%20b%2Fc%C3%BC-._~AZaz09%3F%26%3D%2B");
    std::string query;
    batch::addPair(query, "language", "en US");
    batch::addPair(query, "k&y", "v=1");
    EXPECT_EQ(query, "?language=en%20US&k%26y=v%3D1");
    EXPECT_EQ(join("https://api.example.test/v1/", "listen"), join("https://api.example.test/v1", "listen"));
    EXPECT_EQ(join("https://api.example.test/v1///", "listen"), "https://api.example.test/v1/listen");
}

TEST(BatchFrame, ExchangesAreClassifiedByStatusBodyAndTransportText) {
    struct Row {
        std::int32_t status;
        std::string body;
        std::string error;
        AsrStatus expected;
        AsrStatus deepgram;  // 422 is no refusal of the request's shape there
    };
    const std::vector<Row> rows{
        {0, "", "Failed to read connection", AsrStatus::timeout, AsrStatus::timeout},
        {0, "", "Connection timed out", AsrStatus::timeout, AsrStatus::timeout},
        {0, "", "Failed to write connection", AsrStatus::timeout, AsrStatus::timeout},
        {0, "", "Could not establish connection", AsrStatus::unavailable, AsrStatus::unavailable},
        {0, "", "SSL server verification failed", AsrStatus::unavailable, AsrStatus::unavailable},
        {200, "", "", AsrStatus::ok, AsrStatus::ok},
        {204, "", "", AsrStatus::ok, AsrStatus::ok},
        {400, "", "", AsrStatus::unsupported, AsrStatus::unsupported},
        {404, "", "", AsrStatus::unsupported, AsrStatus::unsupported},
        {422, "", "", AsrStatus::unsupported, AsrStatus::failed},
        {401, "", "", AsrStatus::unauthorised, AsrStatus::unauthorised},
        {403, "", "", AsrStatus::unauthorised, AsrStatus::unauthorised},
        {408, "", "", AsrStatus::timeout, AsrStatus::timeout},
        {413, "", "", AsrStatus::tooLarge, AsrStatus::tooLarge},
        {429, R"({"error":"You EXCEEDED your current Quota"})", "", AsrStatus::unauthorised, AsrStatus::unauthorised},
        {429, "slow down", "", AsrStatus::unavailable, AsrStatus::unavailable},
        {302, "", "", AsrStatus::failed, AsrStatus::failed},
        {402, "", "", AsrStatus::failed, AsrStatus::failed},
        {100, "", "", AsrStatus::failed, AsrStatus::failed},
        {500, "", "", AsrStatus::unavailable, AsrStatus::unavailable},
        {503, "", "", AsrStatus::unavailable, AsrStatus::unavailable},
    };
    for (const Row& row : rows) {
        core::HttpResponse response;
        response.status = row.status;
        response.body = row.body;
        response.error = row.error;
        EXPECT_EQ(batch::statusOf(response, true), row.expected) << row.status << " " << row.error;
        EXPECT_EQ(batch::statusOf(response, false), row.deepgram) << row.status << " " << row.error;
    }

    for (const std::string_view text :
         {"insufficient_quota", "Insufficient Quota", "no credits", "OUT OF CREDITS", "quota exceeded", "Billing",
          "payment required", "please add funds", "top up your balance"}) {
        EXPECT_TRUE(streaming::outOfCredit(text)) << text;
    }
    for (const std::string_view text : {"", "rate limit reached", "quota", "credit"}) {
        EXPECT_FALSE(streaming::outOfCredit(text)) << text;
    }
}

TEST(BatchFrame, AFailureIsWordedByTheComplaintTheStatusOrTheTransport) {
    core::HttpResponse response;
    response.status = 500;
    EXPECT_EQ(batch::failureMessage(response, "model busy"), "model busy");
    EXPECT_EQ(batch::failureMessage(response, ""), "the provider answered 500");
    response.status = 0;
    response.error = "Could not establish connection";
    EXPECT_EQ(batch::failureMessage(response, ""), "Could not establish connection");
    // The client refuses an address it cannot send to with a status of its own; its reason is the
    // one that tells the user what to mend.
    response.status = 400;
    response.error = "not an address this phone can send to: api.example.test";
    EXPECT_EQ(batch::failureMessage(response, ""), "not an address this phone can send to: api.example.test");
}

TEST(BatchFrame, LanguageNamesAndCodesBecomeTwoLetterCodes) {
    struct Row {
        std::string in;
        std::string out;
    };
    const std::vector<Row> rows{
        {"ger", "de"}, {"GER", "de"}, {"deu", "de"}, {"English", "en"}, {"ENGLISH", "en"}, {"fre", "fr"},
        {"fra", "fr"}, {"castilian", "es"}, {"bokm\xC3\xA5l, norwegian", "nb"}, {"greek, modern (1453-)", "el"},
        {"ewe", "ee"},
        // Not in the table: back as given, letter case and all.
        {"de", "de"}, {"Klingon", "Klingon"}, {"", ""}, {"EN", "EN"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(iso639Alpha2(row.in), row.out) << row.in;
    }
    EXPECT_EQ(asTwoLetterCode("ENG"), "en");
    EXPECT_EQ(asTwoLetterCode("eng"), "en");
    EXPECT_EQ(asTwoLetterCode("EN"), "en");
    EXPECT_EQ(asTwoLetterCode("xyz"), "xyz");
    EXPECT_EQ(asTwoLetterCode("English"), "en");
}

TEST(BatchFrame, TimesConfidencesAndSpeakersAreReadSafely) {
    EXPECT_EQ(batch::millisecondsOf(2.25), 2250);
    EXPECT_EQ(batch::millisecondsOf(0.0005), 1);
    EXPECT_EQ(batch::millisecondsOf(-0.5), 0);
    EXPECT_EQ(batch::millisecondsOf(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(batch::millisecondsOf(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(batch::millisecondsOf(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(batch::millisecondsAt(nlohmann::json::parse(R"({"end":"3"})"), "end"), 0);
    EXPECT_EQ(batch::millisecondsAt(nlohmann::json::parse(R"({"end":3})"), "end"), 3000);
    // Seconds whose milliseconds no 64-bit count holds saturate.
    EXPECT_EQ(batch::millisecondsAt(nlohmann::json::parse(R"({"end":1e308})"), "end"),
              std::numeric_limits<std::int64_t>::max());

    EXPECT_EQ(batch::confidenceOf(-0.2), 0.0);
    EXPECT_EQ(batch::confidenceOf(1.7), 1.0);
    EXPECT_EQ(batch::confidenceOf(0.25), 0.25);
    EXPECT_EQ(batch::confidenceOf(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(batch::confidenceOf(std::numeric_limits<double>::quiet_NaN()), 0.0);

    EXPECT_EQ(batch::speakerLabel(nlohmann::json(0)), "speaker 1");
    EXPECT_EQ(batch::speakerLabel(nlohmann::json(2)), "speaker 3");
    EXPECT_EQ(batch::speakerLabel(nlohmann::json(-1)), "speaker 0");
    EXPECT_EQ(batch::speakerLabel(nlohmann::json(std::numeric_limits<std::uint64_t>::max())), "speaker 18446744073709551616");
    EXPECT_EQ(batch::speakerLabel(nlohmann::json(std::numeric_limits<std::int64_t>::max())), "speaker 9223372036854775808");
    EXPECT_EQ(batch::speakerLabel(nlohmann::json("A")), "A");
    EXPECT_EQ(batch::speakerLabel(nlohmann::json(1.0)), "");
    EXPECT_EQ(batch::speakerLabel(nlohmann::json()), "");
}

}  // namespace
}  // namespace tovalin::http
