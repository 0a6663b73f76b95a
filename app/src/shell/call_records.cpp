#include "call_records.h"

#include <algorithm>
#include <memory>

#include "account_wiring.h"
#include "tovalin/container/service_registry.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::shell {

namespace {

using plugins::integration::IOutboundEvents;

constexpr std::string_view kOutboundEvents = "integration.events";

// Hands the request to the outbound events offered now; dropped while the integration plug-in is off.
void post(const container::ServiceRegistry* services, core::WebhookRequest request) {
    if (services != nullptr) {
        (void)services->use<IOutboundEvents>(
            kOutboundEvents, [&request](IOutboundEvents& events) { events.post(std::move(request)); });
    }
}

}  // namespace

CallRecords::CallRecords(plugins::tovalin::EngineHost& engine, core::ICallLog& log,
                         const container::ServiceRegistry* services, KeyringWorker& keyring,
                         Configuration configuration)
    : engine_(engine), services_(services) {
    auto accountLookup = [configuration = std::move(configuration)](const std::string& id) {
        const core::StoredConfiguration now = configuration();
        const core::AccountConfig* account = core::find(now, id);
        return account == nullptr ? core::CallHistorian::AccountIdentity{}
                                  : core::CallHistorian::AccountIdentity{account->uuid, core::accountAddress(*account)};
    };
    auto nameLookup = [book = book_](const std::string& address, bool ofOwnDomain) {
        return book->nameFor(address, ofOwnDomain);
    };

    historian_ = std::make_unique<core::CallHistorian>(log, engine.loop, core::defaultWallClock());
    historian_->setAddressLookup(accountLookup);
    historian_->setNameLookup(nameLookup);

    declareTheEvents();
    notifier_ = std::make_unique<core::WebhookNotifier>(
        engine.loop,
        [this, services, &engine, &keyring](core::WebhookRequest request) {
            if (headerName_.empty()) {
                post(services, std::move(request));
                return;
            }
            // The header's secret is read on the keyring's thread, so a keyring waiting to be unlocked
            // never holds up the calls; whatever it answers short of the secret (missing, locked, out
            // of time) sends no header. Only the answer its ok brings reads it, on that same thread, and
            // whoever lets it go last wipes it.
            struct Secret {
                std::string value;
                ~Secret() { std::fill(value.begin(), value.end(), '\0'); }
            };
            auto secret = std::make_shared<Secret>();
            keyring.ask(
                [&engine, secret] { return engine.credentials->fetch(kWebhookSecretName, secret->value); },
                [services, secret, header = headerName_,
                 request = std::move(request)](secrets::SecretStatus status) mutable {
                    if (status == secrets::SecretStatus::ok && !secret->value.empty()) {
                        request.headers.emplace_back(header, secret->value);
                    }
                    post(services, std::move(request));
                },
                engine.loop);
        },
        core::defaultWallClock());
    notifier_->setAddressLookup(std::move(accountLookup));
    notifier_->setNameLookup(std::move(nameLookup));
}

CallRecords::~CallRecords() = default;

void CallRecords::listen() {
    core::CallHistorian* historian = historian_.get();
    core::WebhookNotifier* notifier = notifier_.get();
    plugins::tovalin::EngineHost& engine = engine_;
    engine.post([&engine, historian, notifier] {
        std::function<void(const core::CallInfo&)> earlier = engine.callListener;
        engine.setCallListener([historian, notifier, earlier = std::move(earlier)](const core::CallInfo& call) {
            historian->observe(call);
            notifier->observe(call);
            if (earlier) {
                earlier(call);
            }
        });
    });
}

void CallRecords::setOnRecorded(core::CallHistorian::RecordedCallback recorded) {
    engine_.post([historian = historian_.get(), recorded = std::move(recorded)] { historian->setOnRecorded(recorded); });
}

void CallRecords::contactsRead(std::vector<core::Contact> contacts) {
    engine_.post([&engine = engine_, book = book_, contacts = std::move(contacts)]() mutable {
        // The caller gate keeps its last slots for the callers these and the recent calls name.
        std::vector<core::CallRecord> recent;
        if (engine.store) {
            core::CallLogQuery newest;
            newest.limit = core::kRecentCallsKnown;
            (void)engine.store->calls(newest, recent);
        }
        engine.backend->setKnownCallers(core::knownCallerAddresses(contacts, recent));
        book->reset(std::move(contacts));
    });
}

void CallRecords::applyWebhooks(const core::WebhookSettings& settings) {
    headerName_ = settings.headerName;
    notifier_->setSettings(settings);
}

void CallRecords::sendTestEvent(core::WebhookAnswer answered) {
    engine_.post(
        [notifier = notifier_.get(), answered = std::move(answered)] { notifier->sendTestEvent(answered); });
}

void CallRecords::declareTheEvents() const {
    if (services_ == nullptr) {
        return;
    }
    (void)services_->use<IOutboundEvents>(kOutboundEvents, [](IOutboundEvents& events) {
        for (const char* event : {"call-started", "call-ended", "call-state-changed"}) {
            events.declare(event);
        }
    });
}

}  // namespace tovalin::shell
