#include "tovalin/core/foundation/redaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::core {
namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

void PrintTo(const TextCase& row, std::ostream* out) {
    *out << "'" << row.input << "'";
}

class RedactTest : public testing::TestWithParam<TextCase> {};

TEST_P(RedactTest, GivesTheExpectedText) {
    EXPECT_EQ(redact(GetParam().input), GetParam().expected);
}

const std::vector<TextCase> redactionRows = {
    // Separators, blanks and case.
    TextCase{"Password : value more", "Password=<redacted> more"},
    TextCase{"login password=hunter2 ok", "login password=<redacted> ok"},
    TextCase{"secret:\t abc", "secret=<redacted>"},
    TextCase{"PWD=", "PWD=<redacted>"},
    TextCase{"pwd:", "pwd=<redacted>"},
    TextCase{"passwd = x", "passwd=<redacted>"},
    TextCase{"ReSpOnSe=abc", "ReSpOnSe=<redacted>"},
    // Quoted values.
    TextCase{"password=\"a b c\" after", "password=\"<redacted>\" after"},
    TextCase{"password=\"a b c", "password=\"<redacted>\""},
    TextCase{"password = \"x\"", "password=\"<redacted>\""},
    // Where a value ends.
    TextCase{"secret=a,b", "secret=<redacted>,b"},
    TextCase{"secret=a;b", "secret=<redacted>;b"},
    TextCase{"secret=a\nnext", "secret=<redacted>\nnext"},
    TextCase{"secret=a\rnext", "secret=<redacted>\rnext"},
    TextCase{"secret=a\tb&c d", "secret=<redacted> d"},
    TextCase{"a=1 pwd=x b=2 secret=y", "a=1 pwd=<redacted> b=2 secret=<redacted>"},
    // Words that do not stand alone, or lack a separator.
    TextCase{"old_password=x", "old_password=x"},
    TextCase{"x-secret=x", "x-secret=x"},
    TextCase{"mypassword=x", "mypassword=x"},
    TextCase{"2pwd=x", "2pwd=x"},
    TextCase{"passwords=x", "passwords=x"},
    TextCase{"password is x", "password is x"},
    TextCase{"secret", "secret"},
    TextCase{"", ""},
    TextCase{"(secret=x)", "(secret=<redacted>"},
    // JSON and quoted keys.
    TextCase{"{\"password\": \"x y\", \"user\": \"a\"}", "{\"password\"=\"<redacted>\", \"user\": \"a\"}"},
    TextCase{"{\"token\":\"abc\"}", "{\"token\"=\"<redacted>\"}"},
    TextCase{"'secret\" : plain, rest", "'secret\"=<redacted>, rest"},
    // Authorization covers its scheme and its credentials.
    TextCase{"Authorization: Bearer abc", "Authorization=<redacted>"},
    TextCase{"Authorization: Bearer abc\r\nVia: x", "Authorization=<redacted>\r\nVia: x"},
    TextCase{"Authorization: Digest username=\"bob\", response=\"d41d\"",
             "Authorization=<redacted>, response=\"<redacted>\""},
    TextCase{"Proxy-Authorization: Digest username=\"bob\", response=\"d41d\"",
             "Proxy-Authorization=<redacted>, response=\"<redacted>\""},
    TextCase{"Proxy-Authorization: Basic YWxhZGRpbjpvcGVu", "Proxy-Authorization=<redacted>"},
    TextCase{"x-token: abc", "x-token: abc"},
    TextCase{"authorization=Bearer a b c", "authorization=<redacted>"},
    // Token ends at a blank like the other words.
    TextCase{"token=abc def", "token=<redacted> def"},
    TextCase{"TOKEN: abc", "TOKEN=<redacted>"},
    TextCase{"access_token=abc", "access_token=abc"},
    TextCase{"tokens=abc", "tokens=abc"},
    // Bearer tokens wherever they stand; short words after "bearer" are prose.
    TextCase{"sent Bearer eyJhbGciOi.J9x_y-z~+/== to the host", "sent Bearer <redacted> to the host"},
    TextCase{"{\"auth\":\"bearer  abcdefgh\"}", "{\"auth\":\"bearer  <redacted>\"}"},
    TextCase{"the bearer token was refused", "the bearer token was refused"},
    TextCase{"Bearer", "Bearer"},
    TextCase{"xBearer abcdefghijk", "xBearer abcdefghijk"},
    // Keys of the model and speech services, bare or under their header names.
    TextCase{"key sk-proj-AbCdEfGh1234567890xyz failed", "key sk-<redacted> failed"},
    TextCase{"(sk-ant-api03-0123456789abcdef_XY)", "(sk-<redacted>)"},
    TextCase{"eleven sk_0123456789abcdef0123", "eleven sk_<redacted>"},
    TextCase{"xai-0123456789ABCDEFghij,next", "xai-<redacted>,next"},
    TextCase{"task-0123456789abcdef0123", "task-0123456789abcdef0123"},
    TextCase{"sk-short", "sk-short"},
    TextCase{"x-api-key: 0123456789abcdef", "x-api-key=<redacted>"},
    TextCase{"xi-api-key: abc def", "xi-api-key=<redacted> def"},
    TextCase{"{\"api_key\": \"v\"}", "{\"api_key\"=\"<redacted>\"}"},
    TextCase{"apikey=v", "apikey=<redacted>"},
    // The SRTP key of an SDES offer, up to its lifetime and index, and nothing after it.
    TextCase{"a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:WVNfX19zZW1jdGwgKCkgewkyMjA7fQp9CnVubGVz|2^20|1:32\r\nm=video",
             "a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline=<redacted>\r\nm=video"},
    TextCase{"a=crypto:2 AES_256_CM_HMAC_SHA1_32 INLINE:abc UNENCRYPTED_SRTP",
             "a=crypto:2 AES_256_CM_HMAC_SHA1_32 INLINE=<redacted> UNENCRYPTED_SRTP"},
    TextCase{"inlined=x", "inlined=x"},
    TextCase{"a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:<masked>\r\n", "a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:<masked>\r\n"},
    // Tokens and keys in addresses end at the next parameter.
    TextCase{"GET https://h/x?token=abc&number=100 done", "GET https://h/x?token=<redacted>&number=100 done"},
    TextCase{"https://h/v1?alt=json&key=AIzaSy0#frag", "https://h/v1?alt=json&key=<redacted>#frag"},
    TextCase{"wss://h/live?access_token=t1.abc&lang=en", "wss://h/live?access_token=<redacted>&lang=en"},
    TextCase{"https://h/?api-key=a&API_KEY=b&monkey=c&keys=d",
             "https://h/?api-key=<redacted>&API_KEY=<redacted>&monkey=c&keys=d"},
    TextCase{"https://h/?key=", "https://h/?key=<redacted>"},
};

INSTANTIATE_TEST_SUITE_P(SecretWords, RedactTest, testing::ValuesIn(redactionRows));

TEST(RedactTest, LeavesNoSecretOfAMixedTextBehind) {
    const std::string text =
        "REGISTER password=p1 {\"secret\": \"p2 p3\"} Authorization: Bearer p4 p5\nresponse = p6; pwd:p7";
    const std::string redacted = redact(text);
    for (const char* secret : {"p1", "p2", "p3", "p4", "p5", "p6", "p7"}) {
        EXPECT_EQ(redacted.find(secret), std::string::npos) << secret << " in " << redacted;
    }
    EXPECT_EQ(redacted,
              "REGISTER password=<redacted> {\"secret\"=\"<redacted>\"} Authorization=<redacted>\n"
              "response=<redacted>; pwd=<redacted>");
}

class ShortenBuildPathsTest : public testing::TestWithParam<TextCase> {};

TEST_P(ShortenBuildPathsTest, GivesTheExpectedText) {
    EXPECT_EQ(shortenBuildPaths(GetParam().input), GetParam().expected);
}

const std::vector<TextCase> pathRows = {
    TextCase{"at /home/build/src/pjproject/pjsip/src/pjsua-lib/pjsua_core.c:512 done",
             "at pjproject/pjsip/src/pjsua-lib/pjsua_core.c:512 done"},
    TextCase{"(/opt/work/app/main.cpp:40)", "(/opt/work/app/main.cpp:40)"},
    TextCase{"[/opt/work/app/main.cpp:40]", "[main.cpp:40]"},
    TextCase{"see /opt/work/notes.txt now", "see /opt/work/notes.txt now"},
    TextCase{"/src/app/x.cc", "x.cc"},
    TextCase{"\"/src/app/x.hpp:7\" and '/src/y.cxx'", "\"x.hpp:7\" and 'y.cxx'"},
    TextCase{"x>/a/b.h>", "x>b.h>"},
    TextCase{"</a/b.h>", "</a/b.h>"},
    TextCase{"/a/.c", ".c"},
    TextCase{"/a/b.c:12:5", "/a/b.c:12:5"},
    TextCase{"x/a/b.c", "x/a/b.c"},
    TextCase{"/a/pj/b.c", "pj/b.c"},
    TextCase{"C:\\work\\pjlib\\src\\os.c(12)", "pjlib\\src\\os.c(12)"},
    TextCase{"in D:/build/app/readme", "in readme"},
    TextCase{"E:\\out\\", "\xE2\x80\xA6"},
    TextCase{"xC:\\work\\a.c", "xC:\\work\\a.c"},
    TextCase{"no paths at all", "no paths at all"},
    TextCase{"", ""},
};

INSTANTIATE_TEST_SUITE_P(Paths, ShortenBuildPathsTest, testing::ValuesIn(pathRows));

TEST(PartOfAPathTest, IsFalseExactlyForTheNineEndingCharacters) {
    const std::string ending = "\t\n\r \"')>]";
    for (int value = 0; value < 256; ++value) {
        const char c = static_cast<char>(value);
        EXPECT_EQ(partOfAPath(c), ending.find(c) == std::string::npos) << "character " << value;
    }
}

}  // namespace
}  // namespace tovalin::core
