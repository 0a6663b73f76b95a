#include "tovalin/core/foundation/http_records.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/foundation/store_status.h"

namespace tovalin::core {
namespace {

TEST(HttpRecords, VerbTextsFallBackToPost) {
    EXPECT_EQ(toString(HttpVerb::get), "GET");
    EXPECT_EQ(toString(HttpVerb::post), "POST");
    EXPECT_EQ(toString(HttpVerb::put), "PUT");
    EXPECT_EQ(toString(HttpVerb::del), "DELETE");
    EXPECT_EQ(toString(static_cast<HttpVerb>(9)), "POST");
    EXPECT_EQ(toString(static_cast<HttpVerb>(-1)), "POST");
}

TEST(HttpRecords, StoreStatusTextsFallBackToUnknown) {
    const std::vector<std::pair<StoreStatus, std::string>> table = {
        {StoreStatus::ok, "ok"},
        {StoreStatus::missing, "missing"},
        {StoreStatus::unavailable, "unavailable"},
        {StoreStatus::unwritable, "unwritable"},
        {StoreStatus::malformed, "malformed"},
        {StoreStatus::unsupportedSchema, "unsupported-schema"},
        {StoreStatus::busy, "busy"},
        {StoreStatus::failed, "failed"},
        {static_cast<StoreStatus>(8), "unknown"},
        {static_cast<StoreStatus>(-1), "unknown"},
    };
    for (const auto& [status, text] : table) {
        EXPECT_EQ(toString(status), text) << static_cast<int>(status);
    }
}

TEST(HttpRecords, DefaultRequestIsAJsonGetWithTheLongTimeout) {
    const HttpRequest request;
    EXPECT_EQ(request.verb, HttpVerb::get);
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_TRUE(request.body.empty());
    EXPECT_TRUE(request.bodyFile.empty());
    EXPECT_TRUE(request.parts.empty());
    EXPECT_TRUE(request.headers.empty());
    EXPECT_EQ(request.timeoutSeconds, 1200);
}

TEST(HttpRecords, DefaultResponseMeansNoAnswer) {
    const HttpResponse response;
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.error.empty());
}

TEST(HttpRecords, HeaderLookupIgnoresCaseAndTakesTheFirst) {
    HttpResponse response;
    response.headers = {{"Content-Type", "text/plain"}, {"content-type", "application/json"}, {"X-Empty", ""}};
    EXPECT_EQ(response.header("CONTENT-TYPE"), "text/plain");
    EXPECT_EQ(response.header("content-type"), "text/plain");
    EXPECT_EQ(response.header("Retry-After"), "");
    EXPECT_EQ(response.header("Content-Typ"), "");
    EXPECT_EQ(response.header(""), "");
}

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(HttpRecords, HeaderSafeValueBlanksControlCharacters) {
    const std::vector<TextCase> table = {
        {"a\r\nb", "a  b"},
        {"a\tb", "a\tb"},
        {"\xC3\xA9", "\xC3\xA9"},
        {std::string("a\0b", 3), "a b"},
        {"a\x7F" "b", "a b"},
        {"\x01\x08\x0B\x1F", "    "},
        {"", ""},
        {"plain value", "plain value"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(headerSafeValue(row.input), row.expected) << row.input;
    }
}

TEST(HttpRecords, HeaderSafeNameEscapesNonTokenBytes) {
    const std::vector<TextCase> table = {
        {"X Api Key", "X%20Api%20Key"},
        {"X-Api-Key", "X-Api-Key"},
        {"\xC3\xA9", "%C3%A9"},
        {"!#$%&'*+-.^_`|~", "!#$%&'*+-.^_`|~"},
        {"a:b", "a%3Ab"},
        {"a\r\n", "a%0D%0A"},
        {"(x)", "%28x%29"},
        {"", ""},
    };
    for (const auto& row : table) {
        EXPECT_EQ(headerSafeName(row.input), row.expected) << row.input;
    }
}

TEST(HttpRecords, AsOneLineDropsLineBreaksAndTrims) {
    const std::vector<TextCase> table = {
        {"  first\r\nsecond \t", "firstsecond"},
        {" \r\n \n\t ", ""},
        {"", ""},
        {"a\vb\fc", "abc"},
        {"a\xC2\x85" "b", "ab"},
        {"a\xE2\x80\xA8" "b\xE2\x80\xA9" "c", "abc"},
        {"keep  inner\tgaps", "keep  inner\tgaps"},
        {"a\x01" "b", "a\x01" "b"},
        // Other characters that share a lead byte stay whole.
        {"\xC2\xA0x", "\xC2\xA0x"},
        {"\xE2\x80\x94", "\xE2\x80\x94"},
        // Bytes that are no character read as U+FFFD, so removing a break never joins its neighbours.
        {"a\xE2\x80", "a\xEF\xBF\xBD"},
        {"a\xC2", "a\xEF\xBF\xBD"},
        {"\x61\xE2\x80\x0D\xA8\x7A", "a\xEF\xBF\xBD\xEF\xBF\xBDz"},
        {"\xC2\x0A\x85", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xE2\x0A\x80\x0D\xA9", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        // Overlong forms of a line feed and of NEXT LINE, and a surrogate, are no characters either.
        {"a\xC0\x8A" "b", "a\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
        {"a\xE0\x82\x85" "b", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a\x1C" "b\x1D" "c\x1E" "d", "abcd"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(asOneLine(row.input), row.expected) << row.input;
    }
}

// Whatever the bytes, no reading of the result finds a line break in it.
TEST(HttpRecords, AsOneLineNeverLeavesALineBreakInAnyInput) {
    const std::vector<std::string> pieces = {"a", "\r", "\n", "\v", "\f", "\xC2", "\x85", "\xE2", "\x80",
                                             "\xA8", "\xA9", "\xE0", "\xED", "\xF0", "\x9F", " ", "\t"};
    const std::vector<std::string> breaks = {"\n", "\v", "\f", "\r", "\x1C", "\x1D", "\x1E",
                                             "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
    // Every text of up to four pieces.
    std::vector<std::string> texts{""};
    for (int round = 0; round < 4; ++round) {
        const std::size_t count = texts.size();
        for (std::size_t i = 0; i < count; ++i) {
            for (const auto& piece : pieces) {
                texts.push_back(texts[i] + piece);
            }
        }
    }
    for (const auto& text : texts) {
        const std::string line = asOneLine(text);
        for (const auto& lineBreak : breaks) {
            ASSERT_EQ(line.find(lineBreak), std::string::npos) << ::testing::PrintToString(text);
        }
    }
}

static_assert(std::is_abstract_v<IHttpClient>);

}  // namespace
}  // namespace tovalin::core
