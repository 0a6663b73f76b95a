#include "tovalin/http/httplib_http_client.h"

#include <fcntl.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "tovalin/core/foundation/paths.h"
#include "transport/http_bodies.h"
#include "transport/httplib_clients.h"

namespace tovalin::http {

namespace {

// An answer is read whole into memory; past this an endless or hostile answer is cut off.
constexpr std::size_t answerCap = 128u * 1024 * 1024;
constexpr auto pollInterval = std::chrono::milliseconds(100);

struct Outcome {
    bool answered = false;
    std::int32_t status = 0;
    core::HttpHeaders headers;
    std::string body;
    httplib::Error error = httplib::Error::Unknown;
    std::string failure;  // a failure of our own, told instead of the library's error
};

// One request in flight, shared by the caller's send and the worker; freed by whichever lets go last.
struct Flight {
    std::unique_ptr<httplib::ClientImpl> client;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    Outcome outcome;
    std::atomic<bool> cancelled{false};

    // A duplicate of the exchange's socket, ours alone. Shutting it down breaks a connect, a TLS
    // handshake, a read or a write at once; Client::stop waits for the library's socket mutex,
    // which it holds through the whole connect and handshake. Being ours, the descriptor cannot
    // have been closed and reused by someone else when we shut it down.
    std::mutex wireMutex;
    int wire = -1;

    ~Flight() {
        if (wire >= 0) {
            ::close(wire);
        }
    }

    void onSocket(int socket) {
        std::lock_guard lock(wireMutex);
        if (wire >= 0) {
            ::close(wire);
        }
        wire = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
        if (wire >= 0 && cancelled.load()) {
            ::shutdown(wire, SHUT_RDWR);
        }
    }

    void cut() {
        std::lock_guard lock(wireMutex);
        if (wire >= 0) {
            ::shutdown(wire, SHUT_RDWR);
        }
    }
};

// The flights still in the air. OpenSSL frees what every connection shares in an exit handler of
// its own, and a detached flight still in a handshake or reading the machine's certificates would
// go on in freed memory: before that handler runs, the flights are cut and given a while to land.
class Airspace {
public:
    static Airspace& instance() {
        // Never destroyed: a flight may land while the program's statics are being torn down.
        static Airspace* const airspace = new Airspace;
        return *airspace;
    }

    void takeOff(std::shared_ptr<Flight> flight) {
        std::call_once(handler_, [] {
            // OpenSSL registers its exit handler when it starts; ours, registered after, runs before it.
            OPENSSL_init_ssl(0, nullptr);
            std::atexit([] { Airspace::instance().landEveryFlight(); });
        });
        std::lock_guard lock(mutex_);
        flying_.insert(std::move(flight));
    }

    void landed(std::shared_ptr<Flight> flight) {
        std::lock_guard lock(mutex_);
        flying_.erase(flight);
        // Freed here when this was the last hold on it: its connection still speaks to OpenSSL, so
        // that is over before an exit waiting for this lock goes on to OpenSSL's own handler.
        flight.reset();
        empty_.notify_all();
    }

private:
    static constexpr auto landingTime = std::chrono::seconds(5);

    void landEveryFlight() {
        std::unique_lock lock(mutex_);
        for (const std::shared_ptr<Flight>& flight : flying_) {
            flight->cancelled = true;
            flight->cut();
        }
        empty_.wait_for(lock, landingTime, [this] { return flying_.empty(); });
    }

    std::once_flag handler_;
    std::mutex mutex_;
    std::condition_variable empty_;
    std::set<std::shared_ptr<Flight>> flying_;
};

core::HttpResponse failed(std::int32_t status, std::string error) {
    core::HttpResponse response;
    response.status = status;
    response.error = std::move(error);
    return response;
}

// The file to send is checked before anything goes out: a body promised from a file that cannot
// be read would otherwise go out empty and be answered as if it were the upload.
std::optional<std::string> unreadableFileIn(const core::HttpRequest& request) {
    auto check = [](const std::filesystem::path& file) -> std::optional<std::string> {
        if (!readableSize(file).has_value()) {
            return "the file to send could not be read: " + core::asUtf8(file);
        }
        return std::nullopt;
    };
    if (!request.parts.empty()) {
        for (const core::HttpPart& part : request.parts) {
            if (!part.file.empty()) {
                if (auto failure = check(part.file)) {
                    return failure;
                }
            }
        }
        return std::nullopt;
    }
    if (!request.bodyFile.empty()) {
        return check(request.bodyFile);
    }
    return std::nullopt;
}

Outcome exchange(const std::shared_ptr<Flight>& flight, const core::HttpRequest& request, const std::string& path) {
    Outcome outcome;
    if (auto failure = unreadableFileIn(request)) {
        outcome.failure = std::move(*failure);
        return outcome;
    }
    auto cancelled = [flight] { return flight->cancelled.load(); };
    httplib::Request out;
    out.path = path;
    out.headers = headerSetOf(request.headers);
    bool tooLong = false;
    out.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        if (flight->cancelled.load()) {
            return false;
        }
        if (outcome.body.size() + length > answerCap) {
            tooLong = true;
            return false;
        }
        outcome.body.append(data, length);
        return true;
    };
    if (!request.parts.empty()) {
        Multipart multipart = multipartOf(request.parts);
        out.method = "POST";
        setContentType(out, multipart.contentType);
        out.content_length_ = static_cast<std::size_t>(multipart.length);
        out.content_provider_ = providerFor(std::move(multipart), cancelled);
    } else if (!request.bodyFile.empty()) {
        out.method = "POST";
        setContentType(out, request.contentType);
        out.content_length_ = static_cast<std::size_t>(readableSize(request.bodyFile).value_or(0));
        out.content_provider_ = readerFor(request.bodyFile, cancelled);
    } else {
        switch (request.verb) {
            case core::HttpVerb::get:
                out.method = "GET";
                break;
            case core::HttpVerb::post:
            case core::HttpVerb::put:
            case core::HttpVerb::del:
                out.method = std::string(core::toString(request.verb));
                out.body = request.body;
                setContentType(out, request.contentType);
                break;
            default:
                return outcome;
        }
    }
    httplib::Result result = flight->client->send(out);
    outcome.error = result.error();
    if (tooLong) {
        outcome.body.clear();
        outcome.failure = "the answer was longer than this phone reads (128 MiB)";
    } else if (result) {
        outcome.answered = true;
        outcome.status = result->status;
        outcome.headers = headersOf(result->headers);
    }
    return outcome;
}

void fly(std::shared_ptr<Flight> flight, core::HttpRequest request, std::string path) {
    Outcome outcome;
    try {
        outcome = exchange(flight, request, path);
    } catch (...) {
        // Nothing may leave a detached thread; the caller hears of it as an unknown failure.
        outcome = Outcome{};
    }
    {
        std::lock_guard lock(flight->mutex);
        flight->outcome = std::move(outcome);
        flight->done = true;
    }
    flight->finished.notify_all();
    Airspace::instance().landed(std::move(flight));
}

}  // namespace

core::HttpResponse HttplibHttpClient::send(const core::HttpRequest& request, const std::function<bool()>& cancelled) {
    if (cancelled && cancelled()) {
        return failed(0, "cancelled before it was sent");
    }
    const std::optional<core::WebAddress> address = httpAddressOf(request.url);
    if (!address) {
        return failed(400, "not an address this phone can send to: " + request.url);
    }
    auto flight = std::make_shared<Flight>();
    flight->client = clientFor(*address, {30, request.timeoutSeconds, request.timeoutSeconds});
    flight->client->set_socket_options([raw = flight.get()](int socket) { raw->onSocket(socket); });
    // The worker holds only the flight, never the caller's predicate, which may be gone by then.
    Airspace::instance().takeOff(flight);
    std::thread(fly, flight, request, address->target()).detach();

    std::unique_lock lock(flight->mutex);
    while (!flight->done) {
        lock.unlock();
        const bool givenUp = cancelled && cancelled();
        lock.lock();
        if (givenUp) {
            flight->cancelled = true;
            lock.unlock();
            flight->cut();
            return failed(0, "cancelled while it was in flight");
        }
        flight->finished.wait_for(lock, pollInterval, [&] { return flight->done; });
    }
    Outcome outcome = std::move(flight->outcome);
    lock.unlock();
    if (cancelled && cancelled()) {
        return failed(0, "cancelled while it was in flight");
    }
    if (!outcome.failure.empty()) {
        return failed(0, std::move(outcome.failure));
    }
    if (!outcome.answered) {
        return failed(0, describe(outcome.error));
    }
    core::HttpResponse response;
    response.status = outcome.status;
    response.headers = std::move(outcome.headers);
    response.body = std::move(outcome.body);
    return response;
}

}  // namespace tovalin::http
