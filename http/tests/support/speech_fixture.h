// The speech providers' side of the tests: a scripted service on 127.0.0.1, the real outward
// client, an endpoint pointing at the service and an audio file to send.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/scripted_service.h"
#include "support/trusted_fixture.h"
#include "tovalin/core/speech/speech_records.h"
#include "tovalin/http/httplib_http_client.h"

namespace tovalin::http::testing {

using Params = std::vector<std::pair<std::string, std::string>>;

// Long enough to tell apart from any other text of a request or an answer.
inline const std::string kSpeechKey = "sk-speech-0123456789abcdef";

class SpeechFixture : public TrustedFixture {
protected:
    void SetUp() override { ASSERT_TRUE(service_.start()); }

    core::AsrEndpoint endpointAt(const std::string& address, const std::string& model = "model-1",
                                 Params params = {}) const {
        core::AsrEndpoint endpoint;
        endpoint.address = address;
        endpoint.key = kSpeechKey;
        endpoint.model = model;
        endpoint.params = std::move(params);
        endpoint.timeout_seconds = 10;
        return endpoint;
    }

    core::AsrEndpoint endpoint(const std::string& model = "model-1", Params params = {}) const {
        return endpointAt(service_.address(), model, std::move(params));
    }

    // A file of the bytes, as the preparer would hand it over.
    core::AsrInput audio(std::uint32_t channels = 1, const std::string& bytes = "ID3\x04 not really audio",
                         const std::string& name = "call 1.mp3") {
        const std::filesystem::path file = folder_.path() / name;
        core::testing::writeFile(file, bytes);
        core::AsrInput input;
        input.file = file;
        input.content_type = "audio/mpeg";
        input.channels = channels;
        input.length_ms = 7000;
        return input;
    }

    // The only request the service took; empty when it took none or more.
    ArrivedRequest onlyRequest() const {
        const auto arrived = service_.arrived();
        EXPECT_EQ(arrived.size(), 1u);
        return arrived.size() == 1 ? arrived.front() : ArrivedRequest{};
    }

    ScriptedService service_;
    HttplibHttpClient client_;
};

}  // namespace tovalin::http::testing
