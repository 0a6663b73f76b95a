// A file recogniser whose answers a test scripts: limits through its capabilities, errors, answers
// that take their time and answers that wait for a cancellation. Every request is recorded with
// what its audio file held when it arrived. Safe to call from job workers.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "tovalin/core/speech/asr_provider.h"

namespace tovalin::core::testing {

class ScriptedAsrProvider final : public IAsrProvider {
public:
    // One request as it reached the recogniser.
    struct Request {
        AsrEndpoint endpoint;
        AsrInput input;
        AsrOptions options;
        bool fileExisted = false;
        std::uintmax_t fileBytes = 0;
    };

    // Makes the answer to one request; may block until `cancelled` says so.
    using Answer = std::function<AsrResult(const AsrInput& input, const std::function<bool()>& cancelled)>;

    explicit ScriptedAsrProvider(std::string type = "scripted") : type_(std::move(type)) {}

    std::string_view type() const override { return type_; }

    AsrCapabilities capabilities(const AsrEndpoint&) override {
        std::lock_guard lock(mutex_);
        return capabilities_;
    }

    AsrResult transcribe(const AsrEndpoint& endpoint, const AsrInput& input, const AsrOptions& options,
                         const std::function<bool()>& cancelled) override {
        Answer answer;
        {
            std::lock_guard lock(mutex_);
            std::error_code error;
            const bool exists = std::filesystem::exists(input.file, error);
            requests_.push_back({endpoint, input, options, exists, exists ? std::filesystem::file_size(input.file, error) : 0});
            if (!answers_.empty()) {
                answer = std::move(answers_.front());
                answers_.pop_front();
            }
        }
        changed_.notify_all();
        return answer ? answer(input, cancelled) : lineFor(input);
    }

    AsrProbe probe(const AsrEndpoint&) override { return {true, AsrStatus::ok, "ok", {}}; }

    void setCapabilities(AsrCapabilities capabilities) {
        std::lock_guard lock(mutex_);
        capabilities_ = std::move(capabilities);
    }

    // Answers taken in order; when they run out, every request gets `lineFor` its input.
    void script(Answer answer) {
        std::lock_guard lock(mutex_);
        answers_.push_back(std::move(answer));
    }
    void script(AsrResult result) {
        script([result](const AsrInput&, const std::function<bool()>&) { return result; });
    }

    std::vector<Request> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // Waits (bounded) until that many requests have arrived.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
    }

    // The default answer: one line across the piece that names where it was sent from, with a raw
    // answer in JSON.
    static AsrResult lineFor(const AsrInput& input) {
        AsrResult result;
        const std::string text = "heard " + std::string(toString(input.voice)) + " from " + std::to_string(input.offset_ms);
        AsrSegment segment;
        segment.start_ms = 0;
        segment.end_ms = input.length_ms;
        segment.text = text;
        segment.words = {{0, input.length_ms / 2, "heard", 0.9}};
        result.segments.push_back(segment);
        result.raw = R"({"text":")" + text + R"("})";
        result.audio_ms = input.length_ms;
        result.cost_micros = 10;
        result.language = "en";
        return result;
    }

    // An answer that holds the request until the caller cancels it, then says cancelled.
    static Answer untilCancelled() {
        return [](const AsrInput&, const std::function<bool()>& cancelled) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!(cancelled && cancelled()) && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            AsrResult result;
            result.status = AsrStatus::cancelled;
            result.error = "cancelled";
            return result;
        };
    }

    static AsrResult failure(AsrStatus status, std::string error, std::string raw = {}) {
        AsrResult result;
        result.status = status;
        result.error = std::move(error);
        result.raw = std::move(raw);
        return result;
    }

private:
    const std::string type_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    AsrCapabilities capabilities_;
    std::deque<Answer> answers_;
    std::vector<Request> requests_;
};

}  // namespace tovalin::core::testing
