// The one reading of an outward address: scheme, host, port, path and query, or nothing.
#include "tovalin/core/foundation/web_address.h"

#include <gtest/gtest.h>

namespace tovalin::core {
namespace {

WebAddress made(std::string scheme, std::string host, std::uint16_t port, std::string path, std::string query = {},
                std::string userinfo = {}) {
    return WebAddress{std::move(scheme), std::move(userinfo), std::move(host), port, std::move(path),
                      std::move(query)};
}

TEST(WebAddressTest, ReadsTheFivePartsOfAnAddress) {
    struct Row {
        std::string text;
        WebAddress expected;
    };
    const std::vector<Row> rows{
        {"https://api.example.com/v1/chat?x=1", made("https", "api.example.com", 443, "/v1/chat", "x=1")},
        {"http://127.0.0.1:8080", made("http", "127.0.0.1", 8080, "/")},
        {"http://host:81/", made("http", "host", 81, "/")},
        {"https://[::1]:8443/path", made("https", "[::1]", 8443, "/path")},
        {"https://[::1]/", made("https", "[::1]", 443, "/")},
        {"https://[2001:DB8::a]:8443", made("https", "[2001:db8::a]", 8443, "/")},
        {"https://[::ffff:127.0.0.1]/", made("https", "[::ffff:127.0.0.1]", 443, "/")},
        {"http://127.0.0.1:9000?event=call-started&n=1",
         made("http", "127.0.0.1", 9000, "/", "event=call-started&n=1")},
        {"http://h.test?x=1#frag", made("http", "h.test", 80, "/", "x=1")},
        {"http://h.test#frag?x=1", made("http", "h.test", 80, "/")},
        {"http://h.test/a/b#frag", made("http", "h.test", 80, "/a/b")},
        {"http://h.test/a?b?c", made("http", "h.test", 80, "/a", "b?c")},
        {"http://h.test/a b/%C3%A9?q=a b", made("http", "h.test", 80, "/a b/%C3%A9", "q=a b")},
        {"ws://Host.Example:65535/socket", made("ws", "host.example", 65535, "/socket")},
        {"wss://h.test", made("wss", "h.test", 443, "/")},
        {"http://h.test:1", made("http", "h.test", 1, "/")},
        {"http://h.test:00080/", made("http", "h.test", 80, "/")},
        {"https://user:pw@crm.example.test:8443/hook", made("https", "crm.example.test", 8443, "/hook", {}, "user:pw")},
        {"http://127.0.0.1@crm.example.test/hook", made("http", "crm.example.test", 80, "/hook", {}, "127.0.0.1")},
        {"http://my_host.local/", made("http", "my_host.local", 80, "/")},
        {"HTTP://host/", made("http", "host", 80, "/")},
        {"Https://Host:8443/Path", made("https", "host", 8443, "/Path")},
    };
    for (const Row& row : rows) {
        const std::optional<WebAddress> read = readWebAddress(row.text);
        ASSERT_TRUE(read) << row.text;
        EXPECT_EQ(*read, row.expected) << row.text;
    }
}

TEST(WebAddressTest, RefusesWhatIsNotAnAddressAndNeverThrows) {
    for (const std::string& text : std::vector<std::string>{
             "",
             "http://",
             "https:///path",
             "https://?x=1",
             "ftp://host/",
             "file:///etc/passwd",
             "host.test/path",
             "https:/[name]/attacker.example/calls",
             "https:attacker.example/calls",
             "//host.test/",
             "http://h.test:0/",
             "http://h.test:65536/",
             "http://h.test:" + std::to_string(8080 + 65536) + "/",
             "http://h.test:2147483648/",
             "http://h.test:" + std::to_string(2147483648ULL + 8080) + "/",
             "http://h.test:99999999999999999999999/",
             "http://h.test:/",
             "http://h.test:-1/",
             "http://h.test:+80/",
             "http://h.test:8080:8081/",
             "http://h.test: 80/",
             "http://[::1/",
             "http://[::1]x/",
             "http://[::1]:/",
             "http://[name]/",
             "http://[fe80::1%25eth0]/",
             "http://[v1.x]/",
             "http://[1]/",
             "http://::1/",
             "http://[name].example.test/",
             "http://h.test[name]/",
             "http://a@b@c.test/",
             "http://[name]@c.test/",
             "http://evil.test\\@good.test/",
             "http://h\\.test/",
             "http://h%2etest/",
             "http://h test/",
             "http://h.test/a\r\nHost: evil.test",
             "http://h.test/\x7f",
             std::string("http://h.test/\0", 15),
         }) {
        std::optional<WebAddress> read;
        EXPECT_NO_THROW(read = readWebAddress(text)) << text;
        EXPECT_FALSE(read) << text << " read as " << (read ? read->origin() + read->target() : "");
    }
}

TEST(WebAddressTest, NamesItsHostOriginAndTargetAsTheyGoOut) {
    struct Row {
        std::string text;
        std::string hostName;
        std::string origin;
        std::string target;
        bool secure;
    };
    const std::vector<Row> rows{
        {"https://[::1]:8443/a?b=c", "::1", "https://[::1]:8443", "/a?b=c", true},
        {"https://h.test:443/a", "h.test", "https://h.test", "/a", true},
        {"http://h.test:443/a?", "h.test", "http://h.test:443", "/a", false},
        {"ws://h.test:80", "h.test", "ws://h.test", "/", false},
        {"wss://user@h.test:8443?x", "h.test", "wss://h.test:8443", "/?x", true},
    };
    for (const Row& row : rows) {
        const std::optional<WebAddress> read = readWebAddress(row.text);
        ASSERT_TRUE(read) << row.text;
        EXPECT_EQ(read->hostName(), row.hostName) << row.text;
        EXPECT_EQ(read->origin(), row.origin) << row.text;
        EXPECT_EQ(read->target(), row.target) << row.text;
        EXPECT_EQ(read->secure(), row.secure) << row.text;
    }
    EXPECT_EQ(usualPort("https"), 443);
    EXPECT_EQ(usualPort("ws"), 80);
    EXPECT_EQ(usualPort("ftp"), 0);
}

}  // namespace
}  // namespace tovalin::core
