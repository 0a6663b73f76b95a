// The live prompter joined to the telephone, the stores and the services: a start chooses the prompt,
// the recogniser and the model, listens to the call, the capture or the rehearsal and runs a realtime
// session whose reports reach the prompter window; a stop files what was heard with the conversation.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tovalin/core/recording/consent_posture.h"
#include "tovalin/core/telephony/call_info.h"

namespace tovalin::container {
class Host;
}
namespace tovalin::core {
class IGrpcTransport;
}
namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}
namespace tovalin::ui {
class CallViewModel;
class PrompterViewModel;
class SettingsViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

class EnrichmentServices;
class UiRegistry;
struct RehearsalState;

// What the prompter is wired to, each owned by the program for the whole run.
struct PrompterParts {
    plugins::storage::IStorageAccess* storage = nullptr;
    plugins::tovalin::EngineHost* engine = nullptr;
    container::Host* host = nullptr;  // where the capture controller is looked up; null: no capture
    ui::PrompterViewModel* prompter = nullptr;
    // The prompting switch of the realtime settings; null: never switched on.
    ui::SettingsViewModel* settings = nullptr;
    // The calls as the windows hold them, read for the readiness; null: no call.
    ui::CallViewModel* calls = nullptr;
    UiRegistry* registry = nullptr;  // null: the window is offered nowhere
    // The rehearsal the prompter may listen to instead of a call.
    std::shared_ptr<RehearsalState> rehearsal;
    // The HTTP client, the WebSocket factory, the model makers and the keys.
    EnrichmentServices* services = nullptr;
    // For recognisers that speak gRPC; null: those cannot listen live here.
    core::IGrpcTransport* grpc = nullptr;
    // The recording settings' consent posture, for a call that nothing records.
    std::function<core::ConsentPosture()> defaultConsent;
    // Reads the recordings list again; called on the store thread. May be empty.
    std::function<void()> reloadRecordings;
};

// The prompter's running state, owned by a thread of its own: sessions are made and stopped there, so
// neither the telephone's loop nor the store thread waits for a recogniser to open or close.
class PrompterWiring {
public:
    explicit PrompterWiring(PrompterParts parts);
    // Stops a running session (filing what it heard) and ends the prompter's thread.
    ~PrompterWiring();
    PrompterWiring(const PrompterWiring&) = delete;
    PrompterWiring& operator=(const PrompterWiring&) = delete;

    // GUI thread, once: hands the prompter window its dispatch and its five hooks, and follows the
    // prompting switch.
    void install();

    // The hooks, each run where the window's dispatch puts it (the store thread).
    void startThePrompter(const QString& templateId, std::uint64_t session);
    void askThePrompterToStop();
    void askThePrompterNow();
    void forgetWhatThePrompterHeard();

    // Any thread: stops a running prompter, as a capture's end does.
    void stopThePrompterOnTheEngine();
    // The telephone's loop, after every change of the calls: a conversation that begins starts afresh,
    // one whose last call went stops the prompter, and a prompter waiting for an answer starts once a
    // call is answered (or stops waiting when the calls are gone).
    void followTheCalls(const std::vector<core::CallInfo>& calls, bool conversationBegins);
    // GUI thread: tells the window whether the prompter can be offered and what it would listen to.
    void refreshPrompterReadiness();
    // The templates reload's word on whether a recogniser here can listen live; any thread.
    void setLiveRecogniserHere(bool here);
    // The language the turns' texts and the prompts are in ("en", ...); a start takes it as it is then.
    void setContentLanguage(std::string language);

    // Stops a running session and files what it heard, and waits for it; before the telephone stops.
    void close();
    // Waits (bounded) until the prompter's thread has done what it was given; tests.
    bool settled(int limitMs);

    struct Inside;

private:
    std::shared_ptr<Inside> inside_;
};

// Writes the text to the target (a local file URL or a path) byte for byte, replacing the file; false
// when the file could not be written. Any thread.
bool writePrompterFile(const QString& target, const QString& text);

}  // namespace tovalin::shell
