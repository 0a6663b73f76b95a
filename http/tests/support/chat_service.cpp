#include "support/chat_service.h"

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

ChatService::ChatService() = default;

ChatService::ChatService(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : server_(certificate, key) {}

ChatService::~ChatService() {
    // The server waits for its handlers when it stops; none may still be holding a reply then.
    release();
}

bool ChatService::start() {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); };
    server_.routes().Post("/v1/.*", handler).Get("/v1/.*", handler);
    return server_.start();
}

std::string ChatService::address(const std::string& host) const {
    return server_.url("/v1", host);
}

ChatService& ChatService::reply(ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    if (frontPlayed_) {
        replies_.clear();
        frontPlayed_ = false;
    }
    replies_.push_back(std::move(reply));
    return *this;
}

ChatService& ChatService::reply(int status, std::string body) {
    return reply(ScriptedReply{status, std::move(body), {}, false, false});
}

std::vector<ArrivedRequest> ChatService::arrived() const {
    std::lock_guard lock(mutex_);
    return arrived_;
}

bool ChatService::waitForArrivals(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return arrived_.size() >= count; });
}

void ChatService::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

void ChatService::answer(const httplib::Request& request, httplib::Response& response) {
    ScriptedReply reply{500, R"({"error":{"message":"nothing is scripted for this request"}})", {}, false, false};
    {
        std::unique_lock lock(mutex_);
        arrived_.push_back({request.method, request.path, request.headers, request.body});
        if (!replies_.empty()) {
            reply = replies_.front();
            if (replies_.size() > 1) {
                replies_.pop_front();
            } else {
                frontPlayed_ = true;
            }
        }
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
