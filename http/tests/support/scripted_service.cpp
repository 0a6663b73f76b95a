#include "support/scripted_service.h"

#include <algorithm>
#include <memory>

namespace tovalin::http::testing {

namespace {

// Held replies wait at most this long, so a test that forgets to release cannot hang.
constexpr auto kLongestHold = std::chrono::seconds(20);

}  // namespace

nlohmann::ordered_json ArrivedRequest::json() const {
    return nlohmann::ordered_json::parse(body, nullptr, false);
}

std::vector<std::string> ArrivedRequest::members() const {
    std::vector<std::string> names;
    const nlohmann::ordered_json document = json();
    if (document.is_object()) {
        for (const auto& member : document.items()) {
            names.push_back(member.key());
        }
    }
    return names;
}

std::string ArrivedRequest::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string{} : found->second;
}

std::vector<std::string> ArrivedRequest::partNames() const {
    std::vector<std::string> names;
    for (const ArrivedPart& arrived : parts) {
        names.push_back(arrived.name);
    }
    return names;
}

std::string ArrivedRequest::part(const std::string& name) const {
    for (const ArrivedPart& arrived : parts) {
        if (arrived.name == name) {
            return arrived.content;
        }
    }
    return {};
}

bool ArrivedRequest::hasPart(const std::string& name) const {
    const std::vector<std::string> names = partNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

ScriptedService::ScriptedService() = default;

ScriptedService::ScriptedService(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : server_(certificate, key) {}

ScriptedService::~ScriptedService() {
    // The server waits for its handlers when it stops; none may still be holding a reply then.
    release();
}

bool ScriptedService::start() {
    server_.routes()
        .Post("/v1/.*",
              [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
                  answer(request, response, reader);
              })
        .Get("/v1/.*", [this](const httplib::Request& request, httplib::Response& response) {
            // A GET has no body to read.
            answer(request, response, httplib::ContentReader(
                                          [](httplib::ContentReceiver) { return true; },
                                          [](httplib::MultipartContentHeader, httplib::ContentReceiver) { return true; }));
        });
    return server_.start();
}

std::string ScriptedService::address(const std::string& host) const {
    return server_.url("/v1", host);
}

ScriptedService& ScriptedService::reply(ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    if (frontPlayed_) {
        replies_.clear();
        frontPlayed_ = false;
    }
    replies_.push_back(std::move(reply));
    return *this;
}

ScriptedService& ScriptedService::reply(int status, std::string body) {
    return reply(ScriptedReply{status, std::move(body), {}, false, false});
}

ScriptedService& ScriptedService::routeBy(Router router) {
    std::lock_guard lock(mutex_);
    router_ = std::move(router);
    return *this;
}

std::vector<ArrivedRequest> ScriptedService::arrived() const {
    std::lock_guard lock(mutex_);
    return arrived_;
}

bool ScriptedService::waitForArrivals(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return arrived_.size() >= count; });
}

void ScriptedService::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

bool ScriptedService::readBody(const httplib::Request& request, const httplib::ContentReader& reader,
                               const ScriptedReply& reply, ArrivedRequest& arrival) {
    bool stalled = false;
    // The first bytes are taken, then nothing more until the test lets go: the client's upload
    // stops mid-way, with the rest of the file still to be written.
    auto take = [&](std::size_t length) {
        arrival.bodyBytes += length;
        if (!reply.stallUpload) {
            return true;
        }
        std::unique_lock lock(mutex_);
        arrived_.push_back(arrival);
        changed_.notify_all();
        changed_.wait_for(lock, kLongestHold, [&] { return released_; });
        stalled = true;
        return false;
    };
    if (request.is_multipart_form_data()) {
        reader(
            [&](const httplib::MultipartFormData& header) {
                arrival.parts.push_back({header.name, header.filename, header.content_type, {}});
                return true;
            },
            [&](const char* data, std::size_t length) {
                arrival.parts.back().content.append(data, length);
                return take(length);
            });
    } else {
        reader([&](const char* data, std::size_t length) {
            arrival.body.append(data, length);
            return take(length);
        });
    }
    return !stalled;
}

void ScriptedService::answer(const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) {
    ScriptedReply reply{500, R"({"error":{"message":"nothing is scripted for this request"}})", {}, false, false};
    bool routed = false;
    {
        std::lock_guard lock(mutex_);
        routed = static_cast<bool>(router_);
        if (!routed && !replies_.empty()) {
            reply = replies_.front();
            if (replies_.size() > 1) {
                replies_.pop_front();
            } else {
                frontPlayed_ = true;
            }
        }
    }
    ArrivedRequest arrival{request.method, request.path, request.target, request.headers, {}, {}, 0};
    if (!readBody(request, reader, reply, arrival)) {
        response.status = 400;
        return;
    }
    {
        std::unique_lock lock(mutex_);
        if (routed) {
            reply = router_(arrival);
        }
        arrived_.push_back(std::move(arrival));
        changed_.notify_all();
        if (reply.held) {
            changed_.wait_for(lock, kLongestHold, [&] { return released_; });
        }
    }
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        response.set_header(name, value);
    }
    if (reply.endless) {
        response.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
            static const std::string block(1024 * 1024, ' ');
            return sink.write(block.data(), block.size());
        });
        return;
    }
    if (reply.trickle > 0) {
        auto body = std::make_shared<const std::string>(std::move(reply.body));
        response.set_chunked_content_provider(
            "application/json", [body, piece = reply.trickle](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                return sink.write(body->data() + offset, std::min(piece, body->size() - offset));
            });
        return;
    }
    response.set_content(reply.body, "application/json");
}

std::string messagesReply(const std::string& text, const std::string& stopReason) {
    const nlohmann::json body = {
        {"id", "msg_1"},
        {"type", "message"},
        {"role", "assistant"},
        {"model", "claude-served"},
        {"content", {{{"type", "text"}, {"text", text}}}},
        {"stop_reason", stopReason},
        {"usage", {{"input_tokens", 12}, {"output_tokens", 5}}},
    };
    return body.dump();
}

std::string completionsReply(const std::string& text, const std::string& finishReason) {
    const nlohmann::json body = {
        {"id", "chatcmpl-1"},
        {"object", "chat.completion"},
        {"model", "gpt-served"},
        {"choices", {{{"index", 0}, {"message", {{"role", "assistant"}, {"content", text}}}, {"finish_reason", finishReason}}}},
        {"usage", {{"prompt_tokens", 12}, {"completion_tokens", 5}, {"total_tokens", 17}}},
    };
    return body.dump();
}

}  // namespace tovalin::http::testing
