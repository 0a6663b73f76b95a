// Yandex SpeechKit's asynchronous recognition against a scripted service on 127.0.0.1: the inline
// request and its headers, the size limit, where operations are asked after, results streamed one
// object per line (and split across reads), finals kept by the index the service gives, and the
// probe. Also the terms both Yandex recognisers share: language codes and IAM tokens.
#include "tovalin/http/yandex_asr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/loopback.h"
#include "support/speech_fixture.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrSegment;
using core::AsrStatus;
using core::AsrWord;
using SpeechJson = nlohmann::json;

class YandexTest : public testing::SpeechFixture {
protected:
    core::AsrEndpoint yandexEndpoint(const std::string& model = "general", testing::Params params = {}) const {
        params.emplace_back("operations_url", service_.address());
        return endpoint(model, std::move(params));
    }

    // Accepted, polled once and found done, then the results.
    AsrResult recognised(const std::string& results, const core::AsrEndpoint& at, const core::AsrOptions& options = {}) {
        service_.reply(200, R"({"id":"op-1","done":false})").reply(200, R"({"id":"op-1","done":true})").reply(200, results);
        return provider_.transcribe(at, audio(), options, {});
    }

    std::vector<std::int64_t> waits_;
    YandexAsrProvider provider_{client_, [this](std::int64_t waitMs) { waits_.push_back(waitMs); }};
};

// One final of the results, as a line of its own; the index is left out when negative.
std::string yxFinal(const std::string& text, std::int64_t start, std::int64_t end, std::int64_t index = -1,
                    const SpeechJson& extra = SpeechJson::object()) {
    SpeechJson alternative = {{"text", text}, {"startTimeMs", std::to_string(start)}, {"endTimeMs", std::to_string(end)}};
    alternative.update(extra);
    SpeechJson result = {{"final", {{"alternatives", SpeechJson::array({alternative})}, {"channelTag", "0"}}}};
    if (index >= 0) {
        result["audioCursors"] = {{"finalIndex", std::to_string(index)}};
    }
    return SpeechJson{{"result", result}}.dump() + "\n";
}

std::string yxRefinement(std::int64_t index, const std::string& text) {
    return SpeechJson{{"result",
                 {{"finalRefinement",
                   {{"finalIndex", std::to_string(index)},
                    {"normalizedText", {{"alternatives", SpeechJson::array({{{"text", text}}})}}}}}}}}
               .dump() +
           "\n";
}

std::vector<std::string> yxTexts(const AsrResult& result) {
    std::vector<std::string> texts;
    for (const AsrSegment& segment : result.segments) {
        texts.push_back(segment.text);
    }
    return texts;
}

TEST_F(YandexTest, TheFileTravelsInlineWithTheRecognitionModel) {
    service_.reply(400, R"({"message":"stop here"})");
    core::AsrInput input = audio(1, "hello");
    const AsrResult stopped = provider_.transcribe(yandexEndpoint(), input, {"ru", false, true}, {});
    EXPECT_EQ(stopped.status, AsrStatus::unsupported);
    EXPECT_EQ(stopped.error, "stop here");
    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/v1/stt/v3/recognizeFileAsync");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    EXPECT_EQ(sent.body,
              R"({"content":"aGVsbG8=","recognitionModel":{"audioFormat":{"containerAudio":{"containerAudioType":"MP3"}},)"
              R"("audioProcessingType":"FULL_DATA","languageRestriction":{"languageCode":["ru-RU"],)"
              R"("restrictionType":"WHITELIST"},"model":"general","textNormalization":{"literatureText":false,)"
              R"("profanityFilter":false,"textNormalization":"TEXT_NORMALIZATION_ENABLED"}}})");

    struct Row {
        std::string contentType;
        std::string language;
        testing::Params params;
        std::string container;
        SpeechJson languages;  // null for no restriction
        std::string normalization;
    };
    const std::vector<Row> rows{
        {"audio/wav", "en", {}, "WAV", SpeechJson::array({"en-US"}), "TEXT_NORMALIZATION_ENABLED"},
        {"audio/ogg", "", {{"text_normalization", "false"}}, "OGG_OPUS", nullptr, "TEXT_NORMALIZATION_DISABLED"},
        {"audio/opus", "RU", {{"text_normalization", "0"}}, "OGG_OPUS", nullptr, "TEXT_NORMALIZATION_DISABLED"},
        {"audio/mpeg", "ru-RU", {{"text_normalization", "yes"}}, "MP3", nullptr, "TEXT_NORMALIZATION_ENABLED"},
        {"a", "xx", {}, "MP3", nullptr, "TEXT_NORMALIZATION_ENABLED"},
    };
    for (const Row& row : rows) {
        input.content_type = row.contentType;
        provider_.transcribe(yandexEndpoint("", row.params), input, {row.language, true, true}, {});
        const SpeechJson body = SpeechJson::parse(service_.arrived().back().body);
        const SpeechJson& model = body["recognitionModel"];
        EXPECT_EQ(model["audioFormat"]["containerAudio"]["containerAudioType"], row.container) << row.contentType;
        EXPECT_EQ(model["textNormalization"]["textNormalization"], row.normalization) << row.contentType;
        EXPECT_FALSE(model.contains("model"));
        if (row.languages.is_null()) {
            EXPECT_FALSE(model.contains("languageRestriction")) << row.language;
        } else {
            EXPECT_EQ(model["languageRestriction"]["languageCode"], row.languages) << row.language;
        }
    }

    // Parameters that are no settings go along at the top as the JSON they spell; settings never.
    provider_.transcribe(yandexEndpoint("general", {{"hints", "5"}, {"note", "plain words"}, {"auth", "iam"},
                                                    {"folder_id", "b1gfolder"}, {"max_bytes", "100"},
                                                    {"speakerLabeling", R"({"speakerLabeling":"SPEAKER_LABELING_ENABLED"})"}}),
                         input, {}, {});
    const SpeechJson extras = SpeechJson::parse(service_.arrived().back().body);
    EXPECT_EQ(extras["hints"], 5);
    EXPECT_EQ(extras["note"], "plain words");
    EXPECT_EQ(extras["speakerLabeling"]["speakerLabeling"], "SPEAKER_LABELING_ENABLED");
    for (const std::string setting : {"auth", "folder_id", "max_bytes", "operations_url", "text_normalization"}) {
        EXPECT_FALSE(extras.contains(setting)) << setting;
    }
}

TEST_F(YandexTest, TheKeyIsAnApiKeyOrAnIamTokenAndTheDataIsNeverLogged) {
    struct Row {
        std::string key;
        testing::Params params;
        std::string authorization;  // empty for no header
        std::string folder;
    };
    const std::vector<Row> rows{
        {"AQVNexampleapikey0123456789", {}, "Api-Key AQVNexampleapikey0123456789", ""},
        {"t1.9euelZqexampletoken0123456789", {{"folder_id", "b1gfolder"}}, "Bearer t1.9euelZqexampletoken0123456789",
         "b1gfolder"},
        {"t1.9euelZqexampletoken0123456789", {{"auth", "api-key"}}, "Api-Key t1.9euelZqexampletoken0123456789", ""},
        {"AQVNexampleapikey0123456789", {{"auth", "iam"}}, "Bearer AQVNexampleapikey0123456789", ""},
        {"", {{"folder_id", ""}}, "", ""},
    };
    for (const Row& row : rows) {
        service_.reply(400, "");
        core::AsrEndpoint at = yandexEndpoint("general", row.params);
        at.key = row.key;
        provider_.transcribe(at, audio(), {}, {});
        const testing::ArrivedRequest sent = service_.arrived().back();
        EXPECT_EQ(sent.hasHeader("Authorization"), !row.authorization.empty()) << row.key;
        EXPECT_EQ(sent.header("Authorization"), row.authorization) << row.key;
        EXPECT_EQ(sent.hasHeader("x-folder-id"), !row.folder.empty()) << row.key;
        EXPECT_EQ(sent.header("x-folder-id"), row.folder);
        EXPECT_EQ(sent.header("x-data-logging-enabled"), "false") << row.key;
    }
}

TEST_F(YandexTest, AFileOfExactlyTheLimitIsSentAndOneByteMoreIsNot) {
    service_.reply(400, "");
    const AsrResult exact = provider_.transcribe(yandexEndpoint("general", {{"max_bytes", "10"}}),
                                                 audio(1, std::string(10, 'a')), {}, {});
    EXPECT_EQ(exact.status, AsrStatus::unsupported);
    EXPECT_EQ(service_.arrived().size(), 1u);

    const AsrResult over = provider_.transcribe(yandexEndpoint("general", {{"max_bytes", "10"}}),
                                                audio(1, std::string(11, 'a')), {}, {});
    EXPECT_EQ(over.status, AsrStatus::tooLarge);
    EXPECT_EQ(over.error, "the recording is larger than this provider takes in one request");

    core::AsrInput missing = audio();
    missing.file = folder_.path() / "gone.mp3";
    const AsrResult unread = provider_.transcribe(yandexEndpoint(), missing, {}, {});
    EXPECT_EQ(unread.status, AsrStatus::failed);
    EXPECT_EQ(unread.error, "the audio could not be read");
    EXPECT_EQ(service_.arrived().size(), 1u);
}

TEST_F(YandexTest, OperationsAreAskedAfterBelowTheOperationsAddressAndResultsFetchedBelowTheService) {
    for (const std::string& base : {service_.address(), service_.address() + "/operations",
                                   service_.address() + "/operations//"}) {
        const std::size_t before = service_.arrived().size();
        const AsrResult result = recognised(yxFinal("hello", 0, 500), endpoint("", {{"operations_url", base}}));
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
        EXPECT_EQ(result.model, "general");
        const auto arrived = service_.arrived();
        ASSERT_EQ(arrived.size(), before + 3) << base;
        EXPECT_EQ(arrived[before + 1].method, "GET");
        EXPECT_EQ(arrived[before + 1].target, "/v1/operations/op-1") << base;
        EXPECT_EQ(arrived[before + 1].header("x-data-logging-enabled"), "false");
        EXPECT_EQ(arrived[before + 2].target, "/v1/stt/v3/getRecognition?operationId=op-1");
    }
    EXPECT_TRUE(waits_.empty());

    // The key never goes to an operations address over plain http, even before any request.
    const std::size_t before = service_.arrived().size();
    const AsrResult refused = provider_.transcribe(endpoint("", {{"operations_url", "http://192.0.2.1/operations"}}),
                                                   audio(), {}, {});
    EXPECT_EQ(refused.status, AsrStatus::unsupported);
    EXPECT_EQ(refused.error,
              "the key is sent only over https or to this computer; the address http://192.0.2.1 uses plain http");
    EXPECT_EQ(service_.arrived().size(), before);
}

TEST_F(YandexTest, AnOperationWithoutIdOrAboutNothingOrRefusedEndsTheCall) {
    service_.reply(200, R"({"done":false})");
    const AsrResult unnamed = provider_.transcribe(yandexEndpoint(), audio(), {}, {});
    EXPECT_EQ(unnamed.status, AsrStatus::malformed);
    EXPECT_EQ(unnamed.error, "the recognition was accepted without an operation");

    struct Row {
        std::string poll;
        AsrStatus status;
        std::string error;
    };
    const std::vector<Row> rows{
        {"[]", AsrStatus::malformed, "the operation said nothing about itself"},
        {R"({"done":true,"error":{}})", AsrStatus::ok, ""},
        {R"({"done":false,"error":{"code":3}})", AsrStatus::unsupported, "the provider could not recognise it"},
        {R"({"done":true,"error":{"message":"bad audio"}})", AsrStatus::unsupported, "bad audio"},
        {R"({"done":"true"})", AsrStatus::timeout, "the recognition was still running when the deadline passed"},
    };
    for (const Row& row : rows) {
        // The last reply answers every request after it, the fetch among them.
        service_.reply(200, R"({"id":"op-1"})").reply(200, row.poll);
        core::AsrEndpoint quick = yandexEndpoint();
        quick.timeout_seconds = 1;
        const AsrResult result = provider_.transcribe(quick, audio(), {}, {});
        EXPECT_EQ(result.status, row.status) << row.poll;
        EXPECT_EQ(result.error, row.error) << row.poll;
    }
}

// An error body or an operation nested sixty thousand levels deep is refused whole before anything
// walks it; copying it would overflow the stack.
TEST_F(YandexTest, AnswersNestedSixtyThousandLevelsDeepAreRefusedWhole) {
    std::string nested;
    for (int level = 0; level < 60000; ++level) {
        nested += R"({"a":)";
    }
    nested += "1" + std::string(60000, '}');
    service_.reply(400, R"({"error":)" + nested + "}");
    const AsrResult refused = provider_.transcribe(yandexEndpoint(), audio(), {}, {});
    EXPECT_EQ(refused.status, AsrStatus::unsupported);
    EXPECT_EQ(refused.error, "the provider answered 400");

    service_.reply(200, R"({"id":"op-1"})").reply(200, R"({"done":true,"error":)" + nested + "}");
    const AsrResult polled = provider_.transcribe(yandexEndpoint(), audio(), {}, {});
    EXPECT_EQ(polled.status, AsrStatus::malformed);
    EXPECT_EQ(polled.error, "the operation said nothing about itself");

    EXPECT_TRUE(readYandexTranscription(R"({"result":)" + nested + "}").segments.empty());
}

TEST_F(YandexTest, FinalsAreKeptByTheirIndexAndRefinementsReplaceTheirText) {
    const std::string results = yxFinal("second final", 2000, 2600, 1) + yxFinal("first final", 100, 900, 0) +
                                yxRefinement(0, "First final.") + "not json at all\n" + "   \r\n";
    const AsrResult result = readYandexTranscription(results);
    ASSERT_EQ(result.status, AsrStatus::ok);
    EXPECT_EQ(result.raw, results);
    EXPECT_EQ(yxTexts(result), (std::vector<std::string>{"First final.", "second final"}));
    EXPECT_EQ(result.segments[0].start_ms, 100);
    EXPECT_EQ(result.segments[0].end_ms, 900);
    EXPECT_EQ(result.segments[1].speaker, "");
    EXPECT_FALSE(result.segments[1].channel.has_value());
    EXPECT_EQ(result.audio_ms, 2600);

    // Without cursors the count of finals read is the index, an empty one counted too.
    const AsrResult counted =
        readYandexTranscription(yxFinal("", 0, 100) + yxFinal("b", 100, 200) + yxRefinement(1, "B") + yxRefinement(0, "A"));
    EXPECT_EQ(yxTexts(counted), std::vector<std::string>{"B"});
    // A later final of the same index replaces the earlier one.
    EXPECT_EQ(yxTexts(readYandexTranscription(yxFinal("draft", 0, 100, 3) + yxFinal("kept", 0, 100, 3))),
              std::vector<std::string>{"kept"});

    // One JSON value, or an array of them, reads as the lines would.
    EXPECT_EQ(yxTexts(readYandexTranscription(R"([{"final":{"alternatives":[{"text":"a"}]}},7,
        {"result":{"final":{"alternatives":[{"text":"b"}]}}}])")),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(yxTexts(readYandexTranscription(R"({"result":{"final":{"alternatives":[{"text":"alone"}]}}})")),
              std::vector<std::string>{"alone"});

    const AsrResult empty = readYandexTranscription("");
    EXPECT_EQ(empty.status, AsrStatus::ok);
    EXPECT_TRUE(empty.segments.empty());
    EXPECT_EQ(empty.audio_ms, 0);
}

TEST_F(YandexTest, AnIndexOfTwoToTheFortiethTakesNoRoomForTheIndexesBelowIt) {
    const std::int64_t far = std::int64_t{1} << 40;
    const AsrResult result = readYandexTranscription(yxFinal("late", 5000, 5400, far) + yxFinal("early", 0, 400, 0) +
                                                     yxRefinement(far, "Late."));
    EXPECT_EQ(yxTexts(result), (std::vector<std::string>{"early", "Late."}));
    EXPECT_EQ(result.audio_ms, 5400);
    const AsrResult largest = readYandexTranscription(
        yxFinal("last", 0, 1, std::numeric_limits<std::int64_t>::max()) + yxFinal("first", 0, 1, 0));
    EXPECT_EQ(yxTexts(largest), (std::vector<std::string>{"first", "last"}));
}

TEST_F(YandexTest, NumbersComeAsTextOrNumbersAndWordsAndLanguagesAreRead) {
    struct Row {
        SpeechJson value;
        std::int64_t ms;
    };
    const std::vector<Row> rows{
        {"1520", 1520},  {1520.9, 1520}, {true, 0},       {" 42 ms", 42}, {"-7", -7}, {"+8", 8},
        {"ms", 0},       {"99999999999999999999", 0},     {nullptr, 0},   {1e300, std::numeric_limits<std::int64_t>::max()},
        {SpeechJson::array(), 0},
    };
    for (const Row& row : rows) {
        const SpeechJson line = {{"final", {{"alternatives", {{{"text", "x"}, {"startTimeMs", row.value}}}}}}};
        EXPECT_EQ(readYandexTranscription(line.dump()).segments.at(0).start_ms, row.ms) << row.value.dump();
    }

    const AsrResult worded = readYandexTranscription(yxFinal(
        "hi there", 0, 900, 0,
        {{"confidence", 1.4},
         {"languages", {{{"languageCode", "pt_BR"}}}},
         {"words", {{{"text", "hi"}, {"startTimeMs", "0"}, {"endTimeMs", "300"}}, {{"text", ""}}, "x",
                    {{"text", "there"}, {"startTimeMs", 400}, {"endTimeMs", 900.5}}}}}));
    ASSERT_EQ(worded.segments.size(), 1u);
    EXPECT_DOUBLE_EQ(worded.segments[0].confidence, 1.0);
    EXPECT_EQ(worded.segments[0].words, (std::vector<AsrWord>{{0, 300, "hi", 0.0}, {400, 900, "there", 0.0}}));
    EXPECT_EQ(worded.language, "pt");
    EXPECT_DOUBLE_EQ(readYandexTranscription(yxFinal("x", 0, 1, 0, {{"confidence", "0.9"}})).segments[0].confidence, 0.0);

    // The service's "auto" says nothing, so the language asked for stands.
    const AsrResult automatic =
        recognised(yxFinal("privet", 0, 500, 0, {{"languages", {{{"languageCode", "auto"}}}}}), yandexEndpoint(""),
                   {"ru", false, true});
    EXPECT_EQ(automatic.language, "ru");
    EXPECT_EQ(automatic.model, "general");
    const AsrResult told = recognised(yxFinal("privet", 0, 500, 0, {{"languages", {{{"languageCode", "RU-ru"}}}}}),
                                      yandexEndpoint("deferred-general"), {"de", false, true});
    EXPECT_EQ(told.language, "ru");
    EXPECT_EQ(told.model, "deferred-general");
}

TEST_F(YandexTest, ResultsSplitAcrossReadsAreReadWhole) {
    std::string results;
    for (int index = 0; index < 40; ++index) {
        results += yxFinal("words of final " + std::to_string(index), index * 1000, index * 1000 + 800, index);
    }
    testing::ScriptedReply trickled = testing::replyOf(200, results);
    trickled.trickle = 7;
    service_.reply(200, R"({"id":"op-1"})").reply(200, R"({"done":true})").reply(trickled);
    const AsrResult result = provider_.transcribe(yandexEndpoint(), audio(), {}, {});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.segments, readYandexTranscription(results).segments);
    ASSERT_EQ(result.segments.size(), 40u);
    EXPECT_EQ(result.segments[39].text, "words of final 39");
    EXPECT_EQ(result.raw, results);
}

TEST_F(YandexTest, TheProbeCountsOnlySuccessAndAnUnknownOperationAsReachingTheService) {
    struct Row {
        int status;
        std::string body;
        bool ok;
        AsrStatus expected;
        std::string message;
    };
    const std::vector<Row> rows{
        {404, R"({"message":"operation probe not found"})", true, AsrStatus::ok, ""},
        {200, "{}", true, AsrStatus::ok, ""},
        {401, R"({"message":"bad key"})", false, AsrStatus::unauthorised, "bad key"},
        {403, R"({"error":{"message":"no access to the folder"}})", false, AsrStatus::unauthorised,
         "no access to the folder"},
        {500, "", false, AsrStatus::unavailable, "the provider answered 500"},
        {429, "", false, AsrStatus::unavailable, "the provider answered 429"},
        {400, "", false, AsrStatus::unsupported, "the provider answered 400"},
    };
    for (const Row& row : rows) {
        service_.reply(row.status, row.body);
        const core::AsrProbe probe = provider_.probe(yandexEndpoint());
        EXPECT_EQ(probe.ok, row.ok) << row.status;
        EXPECT_EQ(probe.status, row.expected) << row.status;
        EXPECT_EQ(probe.message, row.message) << row.status;
        EXPECT_TRUE(probe.models.empty());
        const testing::ArrivedRequest sent = service_.arrived().back();
        EXPECT_EQ(sent.method, "GET");
        EXPECT_EQ(sent.target, "/v1/stt/v3/getRecognition?operationId=probe");
        EXPECT_EQ(sent.header("Authorization"), "Api-Key " + testing::kSpeechKey);
        EXPECT_EQ(sent.header("x-data-logging-enabled"), "false");
    }

    const core::AsrProbe unreachable =
        provider_.probe(endpointAt("http://127.0.0.1:" + std::to_string(testing::closedPort()) + "/v1"));
    EXPECT_FALSE(unreachable.ok);
    EXPECT_EQ(unreachable.status, AsrStatus::unavailable);
    EXPECT_FALSE(unreachable.message.empty());
}

TEST(YandexTerms, LanguageCodesAndIamTokensAreToldOneWayForBothRecognisers) {
    struct Row {
        std::string code;
        std::string vendor;
    };
    for (const Row& row : std::vector<Row>{{"ru", "ru-RU"}, {"en", "en-US"}, {"kk", "kk-KZ"}, {"uz", "uz-UZ"},
                                           {"tr", "tr-TR"}, {"de", "de-DE"}, {"es", "es-ES"}, {"fi", "fi-FI"},
                                           {"fr", "fr-FR"}, {"he", "he-IL"}, {"it", "it-IT"}, {"nl", "nl-NL"},
                                           {"pl", "pl-PL"}, {"pt", "pt-PT"}, {"sv", "sv-SE"}, {"RU", ""},
                                           {"ru-RU", ""}, {"r", ""}, {"", ""}, {"ja", ""}}) {
        EXPECT_EQ(yandexLanguageFor(row.code), row.vendor) << row.code;
    }

    EXPECT_TRUE(isYandexIamToken("t1.9euelZq", {}));
    EXPECT_FALSE(isYandexIamToken("AQVN1234", {}));
    EXPECT_FALSE(isYandexIamToken("T1.upper", {}));
    EXPECT_TRUE(isYandexIamToken("AQVN1234", {{"auth", "iam"}}));
    EXPECT_FALSE(isYandexIamToken("t1.9euelZq", {{"auth", "api-key"}}));
    EXPECT_FALSE(isYandexIamToken("t1.9euelZq", {{"auth", ""}}));
    EXPECT_EQ(yandexAuthorization("t1.abc", {}), "Bearer t1.abc");
    EXPECT_EQ(yandexAuthorization("AQVN", {}), "Api-Key AQVN");
    EXPECT_EQ(yandexAuthorization("", {{"auth", "iam"}}), "");
}

TEST(YandexTerms, Base64FollowsTheStandardAlphabetWithPadding) {
    struct Row {
        std::string bytes;
        std::string text;
    };
    for (const Row& row : std::vector<Row>{{"", ""},
                                           {"f", "Zg=="},
                                           {"fo", "Zm8="},
                                           {"foo", "Zm9v"},
                                           {"foob", "Zm9vYg=="},
                                           {"fooba", "Zm9vYmE="},
                                           {"foobar", "Zm9vYmFy"},
                                           {std::string("\xFF\xFE\x00", 3), "//4A"},
                                           {"\xFB\xEF", "++8="}}) {
        EXPECT_EQ(base64Of(row.bytes), row.text) << row.text;
    }
}

}  // namespace
}  // namespace tovalin::http
