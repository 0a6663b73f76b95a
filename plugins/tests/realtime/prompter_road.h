// The prompter's outside services on 127.0.0.1, wired as the shell wires them: a live recogniser
// speaking the Deepgram protocol over a real WebSocket, and a chat-completions model asked through
// the real provider and HTTP client.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "prompter_support.h"
#include "support/scripted_service.h"
#include "support/socket_peer.h"
#include "tovalin/http/beast_web_socket.h"
#include "tovalin/http/httplib_http_client.h"
#include "tovalin/http/openai_chat_provider.h"
#include "tovalin/http/streaming_protocol.h"
#include "tovalin/plugins/realtime/session.h"

namespace tovalin::plugins::realtime::testing {

// Per million tokens; the scripted answers report 12 tokens in and 5 out: 22 000 millionths each.
inline constexpr std::int64_t kInPrice = 1000000000;
inline constexpr std::int64_t kOutPrice = 2000000000;

// One result message of the live service, its times in seconds from the connection's first audio.
inline std::string heardSoFar(const std::string& transcript, double start, double duration, bool final) {
    return nlohmann::json{{"type", "Results"},
                          {"start", start},
                          {"duration", duration},
                          {"is_final", final},
                          {"speech_final", final},
                          {"channel", {{"alternatives", {{{"transcript", transcript}, {"confidence", 0.9}}}}}}}
        .dump();
}

// The service's answer to the closing messages, which ends its stream.
inline void endsWhenClosed(http::testing::PeerLink& link) {
    if (link.receiveTextWith("CloseStream")) {
        link.sendText(R"({"type":"Metadata","request_id":"r-1"})");
    }
}

// A sales helper on the far side alone, its turns cut where the service marks them; the caller
// gives the rings.
inline Session::Opening salesHelperOn(const http::testing::SocketPeer& recogniser) {
    Session::Opening opening;
    opening.prompt.name = "Sales helper";
    opening.prompt.body = "Suggest what to say to: {{reply}}\nEarlier: {{conversation}}";
    opening.recogniser.address = "http://127.0.0.1:" + std::to_string(recogniser.port());
    opening.recogniser.key = "dg-live-0123456789";
    opening.recogniser.model = "nova-3";
    opening.turnRules.policy = core::TurnPolicy::provider;
    opening.turnRules.provider_marks = true;
    opening.recogniser.params = {{"turn_join_ms", "0"}};
    opening.turnRules.min_words = 3;
    opening.language = "en";
    opening.interfaceLanguage = "en";
    return opening;
}

class PrompterServices {
public:
    bool start() { return model.start(); }

    // Asks the model service once, so that its workers are up before threads are counted.
    bool warm() const {
        const std::string address = model.address();
        return static_cast<bool>(httplib::Client(address.substr(0, address.rfind("/v1"))).Get("/warming"));
    }

    // A session on the Deepgram recogniser and the scripted model, told to the listener.
    std::unique_ptr<Session> open(Session::Opening opening, Session::Listener listener, TickClock& clock) {
        core::LlmEndpoint endpoint;
        endpoint.address = model.address();
        endpoint.model = "gpt-test";
        endpoint.key = "sk-model-0123456789";
        endpoint.timeoutSeconds = 10;
        return std::make_unique<Session>(std::move(opening), http::makeStreamingAsr("deepgram", sockets_),
                                         askThrough(provider_, endpoint, kInPrice, kOutPrice), std::move(listener),
                                         clock);
    }

    http::testing::ScriptedService model;

private:
    http::BeastWebSocketFactory sockets_;
    http::HttplibHttpClient client_;
    http::OpenAiChatProvider provider_{client_, "openai"};
};

}  // namespace tovalin::plugins::realtime::testing
