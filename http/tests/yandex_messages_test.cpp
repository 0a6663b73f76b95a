#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "realtime/yandex_messages.h"
#include "support/protobuf_writing.h"

namespace tovalin::http {
namespace {

using testing::pbBytes;
using testing::pbDouble;
using testing::pbNumber;
using testing::pbRefinement;
using testing::pbStatus;
using testing::pbUpdate;
using testing::pbVarint;
using testing::pbWord;

yandex::Heard heardOf(std::string kind, bool understood) {
    yandex::Heard heard;
    heard.kind = std::move(kind);
    heard.understood = understood;
    return heard;
}

TEST(YandexMessagesTest, ReadsEachShapeOfResponse) {
    struct Row {
        std::string name;
        std::string bytes;
        yandex::Heard expected;
    };
    yandex::Heard partial = heardOf("partial", true);
    partial.isPartial = true;
    partial.text = "hel";
    partial.startMs = 120;
    partial.hasStart = true;
    partial.endMs = 480;

    yandex::Heard twoAlternatives = heardOf("final", true);
    twoAlternatives.isFinal = true;
    twoAlternatives.text = "one two";
    twoAlternatives.startMs = 10;
    twoAlternatives.hasStart = true;
    twoAlternatives.endMs = 900;
    twoAlternatives.confidence = 0.5;
    twoAlternatives.words = {{10, 300, "one", 0.0}, {400, 900, "two", 0.0}};

    yandex::Heard languages = heardOf("final", true);
    languages.isFinal = true;
    languages.text = "privet";
    languages.startMs = 0;
    languages.hasStart = true;
    languages.confidence = 0.5;
    languages.language = "kk-KZ";

    yandex::Heard refined = heardOf("final_refinement", true);
    refined.isFinal = true;
    refined.hasFinalIndex = true;
    refined.finalIndex = 3;
    refined.text = "Hello.";
    refined.hasStart = true;

    yandex::Heard refinedBare = heardOf("final_refinement", true);
    refinedBare.hasFinalIndex = true;

    yandex::Heard status = heardOf("status_code", true);
    status.statusMessage = "a remark";

    yandex::Heard fieldThenFinal = heardOf("final", true);
    fieldThenFinal.isFinal = true;
    fieldThenFinal.text = "x";
    fieldThenFinal.hasStart = true;

    yandex::Heard partialBeforeBreak = partial;
    partialBeforeBreak.understood = false;
    partialBeforeBreak.kind = "(not protobuf)";

    const std::string partialBytes = pbBytes(4, pbUpdate("hel", 120, 480));
    const std::vector<Row> rows{
        {"identifiers and timing", pbBytes(1, "id") + pbBytes(3, pbNumber(1, 5)), heardOf("progress", true)},
        {"a result after progress", pbBytes(1, "id") + partialBytes, partial},
        {"progress after a result keeps the result's kind", partialBytes + pbBytes(9, ""), partial},
        {"an unknown field", pbNumber(12, 1), heardOf("field 12", false)},
        {"an unknown field, then a final", pbNumber(12, 1) + pbBytes(5, pbUpdate("x", 0, 0)), fieldThenFinal},
        {"alternatives add up",
         pbBytes(
             5, pbBytes(1, pbWord("one", 10, 300) + pbBytes(2, "one ") + pbNumber(3, 10) + pbNumber(4, 300)) +
                    pbBytes(1, pbWord("two", 400, 900) + pbBytes(2, "two") + pbNumber(3, 400) +
                                   pbNumber(4, 900) + pbDouble(5, 0.5))),
         twoAlternatives},
        {"a later language only when surer than the result",
         pbBytes(5, pbBytes(1, pbBytes(2, "privet") + pbNumber(3, 0) + pbDouble(5, 0.5) +
                                   pbBytes(6, pbBytes(1, "ru-RU") + pbDouble(2, 0.9)) +
                                   pbBytes(6, pbBytes(1, "en-US") + pbNumber(2, 99)) +
                                   pbBytes(6, pbBytes(1, "kk-KZ") + pbDouble(2, 0.7)))),
         languages},
        {"a refinement", pbRefinement(3, "Hello."), refined},
        {"a refinement without index or text", pbBytes(7, ""), refinedBare},
        {"an end of utterance", pbBytes(6, pbNumber(1, 7)), heardOf("eou_update", true)},
        {"a status report", pbStatus("a remark"), status},
        {"nothing", "", heardOf("", false)},
        {"a length past the end", partialBytes + pbVarint((5 << 3) | 2) + pbVarint(40) + "short",
         partialBeforeBreak},
        {"a group", pbVarint((2 << 3) | 3), heardOf("(not protobuf)", false)},
        {"an eleven-byte varint", pbVarint(1 << 3) + std::string(10, '\xff') + "\x01",
         heardOf("(not protobuf)", false)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const yandex::Heard heard = yandex::readResponse(row.bytes);
        EXPECT_EQ(heard.kind, row.expected.kind);
        EXPECT_EQ(heard.understood, row.expected.understood);
        EXPECT_EQ(heard.text, row.expected.text);
        EXPECT_EQ(heard.language, row.expected.language);
        EXPECT_EQ(heard.words, row.expected.words);
        EXPECT_TRUE(heard == row.expected);
    }
}

TEST(YandexMessagesTest, WritesTheOpeningAndAudioRequests) {
    core::AsrEndpoint bare;
    core::StreamingOptions options;
    options.wire = {core::AsrEncoding::pcm16, 16000, 1};
    const std::string raw("\x08\x01\x10\x80\x7d\x18\x01", 7);
    const std::string model = pbBytes(2, pbBytes(1, raw)) + pbBytes(3, pbNumber(1, 1)) + pbNumber(5, 1);
    EXPECT_EQ(yandex::sessionOptions(bare, options), pbBytes(1, pbBytes(1, model)));
    EXPECT_TRUE(yandex::sessionOptions(bare, options).starts_with(std::string("\x0a\x13\x0a\x11", 4)));

    core::AsrEndpoint named;
    named.model = "general";
    options.language = "ru-RU";
    options.wire.sample_rate = 8000;
    const std::string full =
        pbBytes(1, "general") + pbBytes(2, pbBytes(1, pbNumber(1, 1) + pbNumber(2, 8000) + pbNumber(3, 1))) +
        pbBytes(3, pbNumber(1, 1)) + pbBytes(4, pbNumber(1, 1) + pbBytes(2, "ru-RU")) + pbNumber(5, 1);
    EXPECT_EQ(yandex::sessionOptions(named, options), pbBytes(1, pbBytes(1, full)));

    options.language = "kk";
    EXPECT_NE(yandex::sessionOptions(named, options).find(pbBytes(2, "kk-KZ")), std::string::npos)
        << "a two-letter code goes as the service's locale";

    EXPECT_EQ(yandex::audioChunk(std::string("\x01\x00\xff\x7f", 4)),
              std::string("\x12\x06\x0a\x04\x01\x00\xff\x7f", 8));
}

}  // namespace
}  // namespace tovalin::http
