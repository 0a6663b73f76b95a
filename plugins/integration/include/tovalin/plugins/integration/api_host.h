#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tovalin/core/foundation/event_loop.h"
#include "tovalin/core/outward/api_router.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/http/httplib_server.h"
#include "tovalin/plugins/integration/browser_passes.h"
#include "tovalin/plugins/integration/token_guesses.h"

namespace tovalin::plugins::integration {

// The local web API: the route table, the loopback server that answers through it, the token check
// and the areas' switches.
class ApiHost {
public:
    // Asks for the configured token and tells it once read: empty when none is set, nothing when it
    // cannot be read now. It may tell at once, or later from another thread (a keyring may wait for its
    // unlock prompt), and nothing waits for it. Asked once and again after tokenChanged, never per
    // request: each asking may be a keyring round trip.
    using TokenFunction = std::function<void(std::function<void(std::optional<std::string>)> told)>;
    // How long after a token that could not be read it is asked for again; also the Retry-After of
    // what needs it meanwhile.
    static constexpr std::chrono::seconds unreadablePause{5};

    explicit ApiHost(TokenFunction token, std::chrono::milliseconds unreadableFor = unreadablePause,
                     TokenGuesses::Pace guessing = {});
    ~ApiHost();

    ApiHost(const ApiHost&) = delete;
    ApiHost& operator=(const ApiHost&) = delete;

    // Starts, moves or stops the server; a new list of areas counts from the next request on.
    void apply(core::ApiSettings settings);
    core::ApiPermissions permissionsFor(const core::ApiRequest& request) const;
    // A request whose "pass" is a live browser code, or whose cookie carries the session such a code
    // was traded for, reads as if open reads were on; a traded code's answer sets that cookie.
    core::ApiResponse answer(const core::ApiRequest& request) const;
    // A one-time code for the address the system's browser is sent to (see BrowserPasses).
    std::string issueBrowserCode();
    // Any thread: the token was stored or erased; it is asked for again now.
    void tokenChanged();
    // Any thread: asks for the token now unless it is held or being read; a start does so itself.
    void readTheToken() const { (void)tokenDigest(); }

    core::ApiRouter& router() { return router_; }
    const http::HttplibServer& server() const { return *server_; }

private:
    // The caller's permissions, with open reads for a code just traded or a session's cookie.
    core::ApiPermissions admitted(const core::ApiRequest& request, bool traded) const;
    // A request with a body refused on its head: a caller without the token never has it read.
    std::optional<core::ApiResponse> refusalBeforeBody(const core::ApiRequest& head) const;
    static void counted(const core::ApiResponse& response);
    // A request carrying a credential while its client may not try one now is answered 429 here;
    // otherwise its credential is looked at and counted against the client's pace.
    std::optional<core::ApiResponse> paced(const core::ApiRequest& request) const;
    // The guesses' windows are told as they end, on a thread of their own.
    void tellGuessesLater() const;
    // What the token's reading has come to, shared with an answer that may come after the host went.
    struct TokenState {
        std::mutex lock;  // the server's threads read the digest while a change drops it
        std::optional<core::SecretDigest> digest;
        bool asking = false;
        std::chrono::steady_clock::time_point askAgainAt{};
        std::uint64_t generation = 0;
    };

    core::ApiResponse helpPage(const core::ApiRequest& request) const;
    // The token's digest; nothing while it is being read, or could not be read.
    std::optional<core::SecretDigest> tokenDigest() const;

    TokenFunction token_;
    std::chrono::milliseconds unreadableFor_;
    std::shared_ptr<TokenState> tokenState_ = std::make_shared<TokenState>();
    core::ApiRouter router_;
    mutable std::mutex settingsLock_;  // the server's threads read the settings while apply replaces them
    core::ApiSettings settings_;
    mutable BrowserPasses passes_;
    mutable TokenGuesses guesses_;
    mutable core::EventLoop tellingLoop_;
    mutable std::mutex tellingLock_;  // held while the next telling is scheduled
    mutable bool tellingScheduled_ = false;
    std::thread telling_;
    std::unique_ptr<http::HttplibServer> server_;
};

}  // namespace tovalin::plugins::integration
