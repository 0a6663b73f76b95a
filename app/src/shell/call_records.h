#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tovalin/core/outward/webhook_notifier.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tokens.h"

namespace tovalin::container {
class ServiceRegistry;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}

namespace tovalin::shell {

class KeyringWorker;

// The ended calls written to the call log and the calls' changes sent as webhooks. Both services
// work on the telephone's loop, where the call listener hands them every snapshot; the look-ups
// they are given run there too, but for the webhook header's secret, which the keyring's worker reads.
class CallRecords {
public:
    // The accounts as they are in force now (so a line changed while the program runs is named
    // by what it is now); any thread.
    using Configuration = std::function<core::StoredConfiguration()>;

    // The webhooks go to the outbound events the integration plug-in offers when each is sent, so
    // nothing leaves while it is off and they go again once it is back; the services may be missing.
    CallRecords(plugins::tovalin::EngineHost& engine, core::ICallLog& log,
                const container::ServiceRegistry* services, KeyringWorker& keyring,
                Configuration configuration);
    ~CallRecords();
    CallRecords(const CallRecords&) = delete;
    CallRecords& operator=(const CallRecords&) = delete;

    // Puts both services into the engine's call listener, after whoever listened before; the
    // telephone's loop may already run.
    void listen();
    // Told every record written, on the telephone's loop.
    void setOnRecorded(core::CallHistorian::RecordedCallback recorded);
    // The contacts the names are taken from; any thread (the book is replaced on the loop).
    void contactsRead(std::vector<core::Contact> contacts);
    // The stored webhook settings; the telephone's loop.
    void applyWebhooks(const core::WebhookSettings& settings);
    // One made-up event, as the settings window's test button asks; any thread.
    // What became of it is told to `answered`.
    void sendTestEvent(core::WebhookAnswer answered = {});
    // Tells the outbound events offered now which events the calls raise; on the thread that switches
    // the plug-ins, at the start and whenever one was switched.
    void declareTheEvents() const;

private:
    plugins::tovalin::EngineHost& engine_;
    const container::ServiceRegistry* services_;
    // Shared by every name look-up; read and written on the telephone's loop only.
    std::shared_ptr<core::ContactBook> book_ = std::make_shared<core::ContactBook>();
    std::unique_ptr<core::CallHistorian> historian_;
    // The header that carries the keyring's secret, as the webhook settings last named it; the loop's.
    std::string headerName_;
    std::unique_ptr<core::WebhookNotifier> notifier_;
};

}  // namespace tovalin::shell
