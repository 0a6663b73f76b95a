// The switch's addresses, looked up in both families at a name server of the test's own on
// 127.0.0.1 that answers from a table and notes what it was asked.
#include "signalling/address_lookup.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "signalling/stack_thread.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;

constexpr std::uint16_t kTypeA = 1;
constexpr std::uint16_t kTypeAaaa = 28;

// Answers each query from its table: the addresses of a name for a type; a name it does not know
// does not exist (NXDOMAIN).
class NameServer {
public:
    NameServer() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof where;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&where), &length) == 0) {
            port_ = ntohs(where.sin_port);
        }
        thread_ = std::thread([this] { serve(); });
    }
    ~NameServer() {
        running_ = false;
        thread_.join();
        ::close(fd_);
    }
    NameServer(const NameServer&) = delete;
    NameServer& operator=(const NameServer&) = delete;

    std::uint16_t port() const { return port_; }
    // The name's records of one type, as raw address bytes (4 or 16 each).
    void add(const std::string& name, std::uint16_t type, std::vector<std::vector<std::uint8_t>> records) {
        std::lock_guard lock(mutex_);
        table_[{name, type}] = std::move(records);
    }
    // The name's records of one type are answered as no such name, whatever the other type says.
    void denyType(const std::string& name, std::uint16_t type) {
        std::lock_guard lock(mutex_);
        denied_.insert({name, type});
    }
    std::set<std::pair<std::string, std::uint16_t>> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    void serve() {
        while (running_) {
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0) {
                continue;
            }
            std::uint8_t query[512];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t size =
                ::recvfrom(fd_, query, sizeof query, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (size < 17) {
                continue;
            }
            // The question: its labels from byte 12, then its type and class.
            std::string name;
            std::size_t at = 12;
            while (at < static_cast<std::size_t>(size) && query[at] != 0) {
                name += (name.empty() ? "" : ".") + std::string(reinterpret_cast<char*>(query + at + 1), query[at]);
                at += query[at] + 1U;
            }
            const std::size_t questionEnd = at + 5;
            if (questionEnd > static_cast<std::size_t>(size)) {
                continue;
            }
            const auto type = static_cast<std::uint16_t>(query[at + 1] << 8 | query[at + 2]);
            std::vector<std::uint8_t> answer(query, query + questionEnd);
            answer[2] = 0x81;  // a response, recursion desired
            answer[3] = 0x80;  // recursion available, no error
            answer[6] = answer[7] = 0;
            answer[8] = answer[9] = answer[10] = answer[11] = 0;
            {
                std::lock_guard lock(mutex_);
                asked_.insert({name, type});
                const bool known = std::any_of(table_.begin(), table_.end(),
                                               [&](const auto& entry) { return entry.first.first == name; });
                const bool denied = !known || denied_.contains({name, type});
                if (denied) {
                    answer[3] |= 3;  // no such name
                }
                const auto records = table_.find({name, type});
                if (records != table_.end() && !denied) {
                    answer[7] = static_cast<std::uint8_t>(records->second.size());
                    for (const auto& address : records->second) {
                        const std::uint8_t head[] = {0xC0, 12, static_cast<std::uint8_t>(type >> 8),
                                                     static_cast<std::uint8_t>(type), 0, 1, 0, 0, 0, 60, 0,
                                                     static_cast<std::uint8_t>(address.size())};
                        answer.insert(answer.end(), std::begin(head), std::end(head));
                        answer.insert(answer.end(), address.begin(), address.end());
                    }
                }
            }
            ::sendto(fd_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> running_{true};
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::uint16_t>, std::vector<std::vector<std::uint8_t>>> table_;
    std::set<std::pair<std::string, std::uint16_t>> asked_;
    std::set<std::pair<std::string, std::uint16_t>> denied_;
    std::thread thread_;
};

std::vector<std::uint8_t> v6(const char* text) {
    std::vector<std::uint8_t> bytes(16);
    inet_pton(AF_INET6, text, bytes.data());
    return bytes;
}

class AddressLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(server.port(), 0);
        ASSERT_EQ(stack.start(
                      [this] {
                          struct sa where;
                          sa_set_str(&where, "127.0.0.1", server.port());
                          return dnsc_alloc(&dns, nullptr, &where, 1);
                      },
                      [this] {
                          lookup.reset();
                          dns = static_cast<struct dnsc*>(mem_deref(dns));
                      },
                      5s),
                  0);
    }
    void TearDown() override { stack.stop([] {}); }

    // The lookup's answer, once it came.
    std::optional<AddressLookup::Answer> lookUp(const std::string& host) {
        std::mutex mutex;
        std::optional<AddressLookup::Answer> answer;
        int err = -1;
        EXPECT_TRUE(stack.run(
            [&] {
                err = AddressLookup::start(lookup, dns, host, [&](const AddressLookup::Answer& found) {
                    std::lock_guard lock(mutex);
                    answer = found;
                });
            },
            5s));
        EXPECT_EQ(err, 0);
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline) {
            {
                std::lock_guard lock(mutex);
                if (answer) {
                    break;
                }
            }
            std::this_thread::sleep_for(10ms);
        }
        // Let go of the lookup on the stack, where it lives.
        EXPECT_TRUE(stack.run([this] { lookup.reset(); }, 5s));
        std::lock_guard lock(mutex);
        return answer;
    }

    NameServer server;
    StackThread stack;
    struct dnsc* dns = nullptr;
    std::unique_ptr<AddressLookup> lookup;
};

TEST_F(AddressLookupTest, AsksForBothFamiliesAndGivesEveryAddress) {
    server.add("switch.tovalin.test", kTypeA, {{127, 0, 0, 7}, {127, 0, 0, 5}});
    server.add("switch.tovalin.test", kTypeAaaa, {v6("::1"), v6("fd00::5")});
    const auto answer = lookUp("switch.tovalin.test");
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->nameMissing);
    const std::set<std::string> addresses(answer->addresses.begin(), answer->addresses.end());
    EXPECT_EQ(addresses, (std::set<std::string>{"127.0.0.7", "127.0.0.5", "::1", "fd00::5"}));
    EXPECT_EQ(server.asked(), (std::set<std::pair<std::string, std::uint16_t>>{
                                  {"switch.tovalin.test", kTypeA}, {"switch.tovalin.test", kTypeAaaa}}));
    EXPECT_EQ(switchHostsOf("switch.tovalin.test", answer->addresses),
              (std::vector<std::string>{"127.0.0.5", "127.0.0.7", "::1", "fd00::5", "switch.tovalin.test"}));
}

TEST_F(AddressLookupTest, ANameWithAddressesOfOneFamilyOnlyGivesThose) {
    server.add("v6.tovalin.test", kTypeAaaa, {v6("::1")});
    const auto answer = lookUp("v6.tovalin.test");
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->nameMissing);
    EXPECT_EQ(answer->addresses, std::vector<std::string>{"::1"});
}

// A server that says one family's name does not exist while the other family has addresses: the
// addresses count, and the name is not missing.
TEST_F(AddressLookupTest, OneFamilySayingNoSuchNameDoesNotUndoTheOthersAddresses) {
    struct Row {
        std::uint16_t denied;
        std::string address;
    };
    for (const Row& row : {Row{kTypeAaaa, "127.0.0.9"}, Row{kTypeA, "fd00::9"}}) {
        const std::string name = "half" + std::to_string(row.denied) + ".tovalin.test";
        server.add(name, kTypeA, {{127, 0, 0, 9}});
        server.add(name, kTypeAaaa, {v6("fd00::9")});
        server.denyType(name, row.denied);
        const auto answer = lookUp(name);
        ASSERT_TRUE(answer.has_value()) << name;
        EXPECT_FALSE(answer->nameMissing) << name;
        EXPECT_EQ(answer->addresses, std::vector<std::string>{row.address}) << name;
    }
}

TEST_F(AddressLookupTest, ANameThatDoesNotExistIsSaidSo) {
    const auto answer = lookUp("nobody.tovalin.test");
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->nameMissing);
    EXPECT_TRUE(answer->addresses.empty());
}

TEST_F(AddressLookupTest, AtMostEightAddressesAreKept) {
    std::vector<std::vector<std::uint8_t>> many;
    for (std::uint8_t n = 1; n <= 10; ++n) {
        many.push_back({127, 0, 1, n});
    }
    server.add("many.tovalin.test", kTypeA, many);
    const auto answer = lookUp("many.tovalin.test");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->addresses.size(), AddressLookup::kMostAddresses);
}

TEST(SwitchHosts, AreTheHostAndItsAddressesSortedWithoutRepeats) {
    EXPECT_EQ(switchHostsOf("", {"127.0.0.1"}), std::vector<std::string>{});
    EXPECT_EQ(switchHostsOf("127.0.0.1", {"127.0.0.1"}), std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(switchHostsOf("pbx", {"127.0.0.2", "127.0.0.1", "127.0.0.2"}),
              (std::vector<std::string>{"127.0.0.1", "127.0.0.2", "pbx"}));
}

}  // namespace
}  // namespace tovalin::sip
