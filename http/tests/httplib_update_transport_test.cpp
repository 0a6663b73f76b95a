// Update manifests and packages from servers on 127.0.0.1: the manifest cap, statuses, progress,
// abandonment, short and unwritable downloads, and the certificate file or the system's trust.
#include "tovalin/http/httplib_update_transport.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/resource.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "support/loopback.h"
#include "support/trusted_fixture.h"

namespace tovalin::http {
namespace {

using core::Fetched;
using testing::TestServer;

constexpr std::size_t cap = HttplibUpdateTransport::fetchCap;

class UpdateTransportTest : public testing::TrustedFixture {
protected:
    static bool always(std::uint64_t, std::uint64_t) { return true; }

    std::filesystem::path target() const { return folder_.path() / "tovalin.deb"; }

    HttplibUpdateTransport transport_{std::chrono::seconds(10), {}};
    TestServer server_;
};

TEST_F(UpdateTransportTest, ManifestUpToTheCapIsReadWholeAndOneByteMoreIsRefused) {
    server_.routes().Get(R"(/manifest/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(std::string(std::stoul(request.matches[1]), 'm'), "application/json");
    });
    server_.routes().Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
        // No length announced: the cap must hold while the pieces arrive.
        response.set_chunked_content_provider("application/json", [](std::size_t offset, httplib::DataSink& sink) {
            static const std::string block(65536, 'c');
            return offset < 10 * block.size() && sink.write(block.data(), block.size());
        });
    });
    ASSERT_TRUE(server_.start());

    const Fetched whole = transport_.fetch(server_.url("/manifest/" + std::to_string(cap)));
    EXPECT_TRUE(whole.ok) << whole.error;
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.body, std::string(cap, 'm'));

    for (const std::string& path : {"/manifest/" + std::to_string(cap + 1), std::string("/chunked")}) {
        EXPECT_EQ(transport_.fetch(server_.url(path)),
                  (Fetched{false, 0, "", "the update server answered with more than a manifest can be"}))
            << path;
    }
}

TEST_F(UpdateTransportTest, ErrorPageComesBackWithItsStatusAndRedirectsAreNotFollowed) {
    server_.routes().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("<h1>not here</h1>", "text/html");
    });
    server_.routes().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/missing", 302);
    });
    ASSERT_TRUE(server_.start());
    EXPECT_EQ(transport_.fetch(server_.url("/missing")),
              (Fetched{false, 404, "<h1>not here</h1>", "the update server answered 404"}));
    const Fetched moved = transport_.fetch(server_.url("/moved"));
    EXPECT_FALSE(moved.ok);
    EXPECT_EQ(moved.status, 302);
    EXPECT_EQ(moved.error, "the update server answered 302");
    EXPECT_EQ(server_.requests(), 2);
}

TEST_F(UpdateTransportTest, UnusableAddressesAndSilentServersAreToldApart) {
    EXPECT_EQ(transport_.fetch("file:///etc/passwd"),
              (Fetched{false, 0, "", "the update address is not a URL this can open: file:///etc/passwd"}));
    const std::string nobody = "http://127.0.0.1:" + std::to_string(testing::closedPort()) + "/manifest.json";
    EXPECT_EQ(transport_.fetch(nobody),
              (Fetched{false, 0, "", "no answer from the update server: Could not establish connection"}));

    std::string error;
    EXPECT_FALSE(transport_.download("file:///etc/passwd", target(), always, error));
    EXPECT_EQ(error, "the download address is not a URL this can open");
    EXPECT_FALSE(transport_.download(nobody, target(), always, error));
    EXPECT_EQ(error, "the download did not complete: Could not establish connection");
    EXPECT_FALSE(std::filesystem::exists(target()));
}

// Ports beyond 65535 would wrap to another port, and those past 2^31 made the library throw.
TEST_F(UpdateTransportTest, PortsOutsideOneTo65535AreRefusedWithoutWrappingOrThrowing) {
    ASSERT_TRUE(server_.serving("/manifest.json", "{}", "application/json").start());
    const std::uint64_t port = server_.port();
    for (const std::uint64_t written : std::vector<std::uint64_t>{port + 65536, port + (1ULL << 31), 0}) {
        const std::string url = "http://127.0.0.1:" + std::to_string(written) + "/manifest.json";
        Fetched fetched;
        EXPECT_NO_THROW(fetched = transport_.fetch(url)) << url;
        EXPECT_EQ(fetched, (Fetched{false, 0, "", "the update address is not a URL this can open: " + url}));
        std::string error;
        bool done = true;
        EXPECT_NO_THROW(done = transport_.download(url, target(), always, error)) << url;
        EXPECT_FALSE(done);
        EXPECT_EQ(error, "the download address is not a URL this can open");
        EXPECT_FALSE(std::filesystem::exists(target()));
    }
    EXPECT_EQ(server_.requests(), 0);
}

// A package served in pieces, each sent only once the client has told its progress for the last
// one, so progress is seen to arrive while the download runs.
class LockstepPackage {
public:
    static constexpr std::size_t piece = 65536;
    static constexpr std::size_t pieces = 8;

    // The server's worker may still be inside the content provider when the test ends, so what it
    // waits on is shared with it rather than owned by this object.
    explicit LockstepPackage(TestServer& server) : state_(std::make_shared<State>()) {
        server.routes().Get("/package", [state = state_](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(piece * pieces, "application/octet-stream",
                                          [state](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (!state->waitForClient(offset)) {
                                                  return false;
                                              }
                                              const std::string block(piece, static_cast<char>('a' + offset / piece));
                                              return sink.write(block.data(), block.size());
                                          });
        });
    }
    ~LockstepPackage() { abandon(); }

    // The client's progress: what it has received so far.
    void received(std::uint64_t bytes) {
        std::lock_guard lock(state_->mutex);
        state_->received = bytes;
        state_->changed.notify_all();
    }
    void abandon() {
        std::lock_guard lock(state_->mutex);
        state_->abandoned = true;
        state_->changed.notify_all();
    }
    static std::string whole() {
        std::string text;
        for (std::size_t i = 0; i < pieces; ++i) {
            text += std::string(piece, static_cast<char>('a' + i));
        }
        return text;
    }

private:
    struct State {
        bool waitForClient(std::size_t offset) {
            std::unique_lock lock(mutex);
            return changed.wait_for(lock, std::chrono::seconds(10), [&] { return received >= offset || abandoned; }) &&
                   !abandoned;
        }

        std::mutex mutex;
        std::condition_variable changed;
        std::uint64_t received = 0;
        bool abandoned = false;
    };

    std::shared_ptr<State> state_;
};

TEST_F(UpdateTransportTest, SlowDownloadReportsProgressAndLandsInTheFile) {
    LockstepPackage package(server_);
    ASSERT_TRUE(server_.start());
    std::vector<std::uint64_t> reported;
    std::string error = "left over";
    const bool done = transport_.download(
        server_.url("/package"), target(),
        [&](std::uint64_t bytes, std::uint64_t total) {
            EXPECT_EQ(total, LockstepPackage::piece * LockstepPackage::pieces);
            reported.push_back(bytes);
            package.received(bytes);
            return true;
        },
        error);
    EXPECT_TRUE(done) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(core::testing::readFile(target()), LockstepPackage::whole());
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), LockstepPackage::piece * LockstepPackage::pieces);
}

TEST_F(UpdateTransportTest, AbandonedDownloadLeavesNoFile) {
    LockstepPackage package(server_);
    ASSERT_TRUE(server_.start());
    std::string error;
    const bool done = transport_.download(
        server_.url("/package"), target(),
        [&](std::uint64_t bytes, std::uint64_t) {
            package.received(bytes);
            return bytes < 3 * LockstepPackage::piece;
        },
        error);
    EXPECT_FALSE(done);
    EXPECT_EQ(error, "the download was abandoned");
    EXPECT_FALSE(std::filesystem::exists(target()));
}

TEST_F(UpdateTransportTest, ChunkedDownloadReportsProgressWithoutALengthAndCanBeAbandoned) {
    server_.routes().Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
            static const std::string block(16384, 'k');
            if (offset >= 4 * block.size()) {
                sink.done();
                return true;
            }
            return sink.write(block.data(), block.size());
        });
    });
    ASSERT_TRUE(server_.start());
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reported;
    std::string error;
    const auto noted = [&](std::uint64_t bytes, std::uint64_t total) {
        reported.emplace_back(bytes, total);
        return true;
    };
    EXPECT_TRUE(transport_.download(server_.url("/chunked"), target(), noted, error)) << error;
    EXPECT_EQ(core::testing::readFile(target()), std::string(4 * 16384, 'k'));
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), (std::pair<std::uint64_t, std::uint64_t>{4 * 16384, 0}));

    EXPECT_FALSE(transport_.download(
        server_.url("/chunked"), target(), [](std::uint64_t bytes, std::uint64_t) { return bytes < 16384; }, error));
    EXPECT_EQ(error, "the download was abandoned");
    EXPECT_FALSE(std::filesystem::exists(target()));
}

TEST_F(UpdateTransportTest, TruncatedOrRefusedDownloadLeavesNoFile) {
    server_.routes().Get("/short", [](const httplib::Request&, httplib::Response& response) {
        // Promises a megabyte and ends the connection after half of it.
        response.set_content_provider(1 << 20, "application/octet-stream",
                                      [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          static const std::string block(65536, 's');
                                          return offset < (1 << 19) && sink.write(block.data(), block.size());
                                      });
    });
    server_.routes().Get("/gone", [](const httplib::Request&, httplib::Response& response) {
        response.status = 410;
        response.set_content("gone", "text/plain");
    });
    ASSERT_TRUE(server_.start());
    std::string error;
    EXPECT_FALSE(transport_.download(server_.url("/short"), target(), always, error));
    EXPECT_EQ(error, "the download did not complete: Failed to read connection");
    EXPECT_FALSE(std::filesystem::exists(target()));
    EXPECT_FALSE(transport_.download(server_.url("/gone"), target(), always, error));
    EXPECT_EQ(error, "the server answered 410 for the package");
    EXPECT_FALSE(std::filesystem::exists(target()));
}

// An error answer is not the package: its body never reaches the target, and only a little of it
// is read, however long it is and whether or not progress is asked for.
TEST_F(UpdateTransportTest, AnErrorAnswersBodyIsNeverWrittenAndIsReadOnlyALittle) {
    constexpr std::size_t announced = std::size_t{256} << 20;
    auto served = std::make_shared<std::atomic<std::size_t>>(0);
    auto largestTarget = std::make_shared<std::atomic<std::uintmax_t>>(0);
    server_.routes().Get("/package", [served, largestTarget, file = target()](const httplib::Request&,
                                                                             httplib::Response& response) {
        response.status = 503;
        response.set_content_provider(announced, "text/html",
                                      [served, largestTarget, file](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          std::error_code ignored;
                                          const std::uintmax_t size = std::filesystem::file_size(file, ignored);
                                          if (!ignored && size > largestTarget->load()) {
                                              largestTarget->store(size);
                                          }
                                          static const std::string block(65536, 'e');
                                          if (!sink.write(block.data(), block.size())) {
                                              return false;
                                          }
                                          *served += block.size();
                                          return true;
                                      });
    });
    ASSERT_TRUE(server_.start());
    int progressCalls = 0;
    std::string error;
    EXPECT_FALSE(transport_.download(
        server_.url("/package"), target(),
        [&](std::uint64_t, std::uint64_t) {
            ++progressCalls;
            return false;
        },
        error));
    EXPECT_EQ(error, "the server answered 503 for the package");
    EXPECT_FALSE(std::filesystem::exists(target()));
    EXPECT_EQ(progressCalls, 0);
    EXPECT_EQ(largestTarget->load(), 0u);
    // What the kernel's buffers took before the client went is all the server could hand over.
    EXPECT_LT(served->load(), std::size_t{32} << 20);
}

TEST_F(UpdateTransportTest, TargetInAMissingFolderFailsBeforeAnyNetworkActivity) {
    ASSERT_TRUE(server_.start());
    const auto nowhere = folder_.path() / "no-such-folder" / "tovalin.deb";
    std::string error;
    EXPECT_FALSE(transport_.download(server_.url("/package"), nowhere, always, error));
    EXPECT_EQ(error, "could not open " + nowhere.string() + " to write");
    EXPECT_EQ(server_.requests(), 0);
}

TEST_F(UpdateTransportTest, FullDiskRemovesThePartialFile) {
    server_.routes().Get("/package", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(1 << 20, 'p'), "application/octet-stream");
    });
    ASSERT_TRUE(server_.start());
    // A file size limit stands in for a full disk: writes past it fail (and raise SIGXFSZ).
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 256 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    const bool done = transport_.download(server_.url("/package"), target(), always, error);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(done);
    EXPECT_EQ(error, "the download could not be written to disk");
    EXPECT_FALSE(std::filesystem::exists(target()));
}

TEST_F(UpdateTransportTest, TlsIsJudgedByTheSystemOrByTheGivenCertificateFile) {
    TestServer good(authority().good.certificate, authority().good.key);
    TestServer wrongName(authority().wrongName.certificate, authority().wrongName.key);
    ASSERT_TRUE(good.serving("/manifest.json", "{}", "application/json").start());
    ASSERT_TRUE(wrongName.serving("/manifest.json", "{}", "application/json").start());
    EXPECT_TRUE(transport_.fetch(good.url("/manifest.json", "localhost")).ok);
    EXPECT_EQ(transport_.fetch(wrongName.url("/manifest.json", "localhost")).error,
              "no answer from the update server: SSL server verification failed");

    // With a file of its own the transport trusts that file, not the system's anchors.
    ::setenv("SSL_CERT_FILE", (folder_.path() / "no-anchors.pem").c_str(), 1);
    EXPECT_EQ(transport_.fetch(good.url("/manifest.json", "localhost")).error,
              "no answer from the update server: SSL server verification failed");
    HttplibUpdateTransport pinned(std::chrono::seconds(10), authority().authority);
    EXPECT_TRUE(pinned.fetch(good.url("/manifest.json", "localhost")).ok);
    EXPECT_EQ(pinned.fetch(wrongName.url("/manifest.json", "localhost")).error,
              "no answer from the update server: SSL server verification failed");
    HttplibUpdateTransport unreadable(std::chrono::seconds(10), folder_.path() / "missing.pem");
    EXPECT_EQ(unreadable.fetch(good.url("/manifest.json", "localhost")).error,
              "no answer from the update server: SSL certificate loading failed");
}

}  // namespace
}  // namespace tovalin::http
