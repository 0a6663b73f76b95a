// A service whose answers are the fuzzer's input, for the harnesses that drive a provider through a
// whole exchange: the first byte chooses what is asked, and the rest is the answers in turn, each
// ended by a record separator (0x1e), its first byte choosing the status and the rest its body.
// Past the last answer nothing answers. A key that a provider let into a kept or logged text ends
// the program. Included by one source of a harness only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/outward/http_client.h"

namespace tovalin::http::fuzzing {

// Unlike any text a service or the fuzzer's first guesses hold.
inline constexpr std::string_view kServiceKey = "sk-fuzz-7f3a9c1e";

inline void abortWhenTheKeyShows(std::string_view text) {
    if (text.find(kServiceKey) != std::string_view::npos) {
        std::abort();
    }
}

class ScriptedService final : public core::IHttpClient {
public:
    explicit ScriptedService(std::string_view answers) : answers_(answers) {}

    core::HttpResponse send(const core::HttpRequest&, const std::function<bool()>&) override {
        // A provider that asks without end is a fault as well.
        if (++asked_ > 1000) {
            std::abort();
        }
        core::HttpResponse response;
        if (answers_.empty()) {
            response.error = "nothing answers";
            return response;
        }
        const std::size_t end = answers_.find('\x1e');
        std::string_view answer = answers_.substr(0, end);
        answers_ = end == std::string_view::npos ? std::string_view() : answers_.substr(end + 1);
        static constexpr std::int32_t kStatuses[] = {200, 200, 200, 201, 202, 204, 301, 400,
                                                     401, 402, 403, 404, 408, 409, 413, 415,
                                                     422, 429, 500, 502, 503, 529, 0};
        const auto pick = answer.empty() ? 0 : static_cast<unsigned char>(answer.front());
        response.status = kStatuses[pick % (sizeof kStatuses / sizeof kStatuses[0])];
        if (response.status == 0) {
            response.error = "the connection was reset";
            return response;
        }
        response.body = std::string(answer.empty() ? answer : answer.substr(1));
        if (pick & 0x80) {
            response.headers.emplace_back("Retry-After", std::to_string(pick & 0x7f));
        }
        return response;
    }

private:
    std::string_view answers_;
    int asked_ = 0;
};

// Every log line and its attributes are looked through for the key.
class KeyWatch final : public core::ILogSink {
public:
    void write(const core::LogRecord& record) override {
        abortWhenTheKeyShows(record.message);
        for (const core::LogAttribute& attribute : record.attributes) {
            abortWhenTheKeyShows(attribute.value);
        }
    }

    static void install() {
        core::Logger::instance().setSink(std::make_shared<KeyWatch>());
        core::Logger::instance().setLevel(core::LogLevel::debug);
    }
};

}  // namespace tovalin::http::fuzzing

// Every harness that speaks to the scripted service watches the log from its first run on.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tovalin::http::fuzzing::KeyWatch::install();
    return 0;
}
