// The enrichment services over a fresh profile with a speech service on 127.0.0.1 over TLS (a test
// authority the process trusts), and the conversations and recognisers the tests store there.
#pragma once

#include <memory>
#include <string>

#include "enrichment_fixture.h"
#include "support/scripted_service.h"
#include "support/test_authority.h"

namespace tovalin::shell::testing {

// A Deepgram answer of one utterance of the text with one timed word per blank-separated piece.
std::string deepgramAnswer(const std::string& text);

class TranscribingOverThePlugins : public EnrichmentOverThePlugins {
protected:
    // Times are shown in UTC and in British English; the services are built over an empty
    // configuration.
    void SetUp() override;
    void TearDown() override;

    // A Deepgram recogniser at the speech service, stored.
    core::ProviderConfig recogniser(bool isDefault);
    // A finished conversation with the party of three seconds of tone, its MP3 in the dated layout of
    // the recordings folder, stored.
    core::Recording conversation(const std::string& party);

    static const core::WallTime kStarted;
    std::unique_ptr<http::testing::TestAuthority> authority;
    std::unique_ptr<http::testing::ScriptedService> speech;
};

}  // namespace tovalin::shell::testing
