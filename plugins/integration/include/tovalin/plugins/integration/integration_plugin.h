#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/core/outward/webhook_dispatcher.h"
#include "tovalin/http/httplib_transport.h"
#include "tovalin/plugins/integration/api_host.h"

namespace tovalin::plugins::integration {

container::Manifest integrationManifest();

// Where the program's call events go out as webhooks.
class IOutboundEvents {
public:
    virtual ~IOutboundEvents() = default;
    virtual void declare(std::string event) = 0;
    virtual std::vector<std::string> declared() const = 0;
    // Whether a webhook for the event would be sent now.
    virtual bool wanted(std::string_view event) const = 0;
    virtual void post(core::WebhookRequest request) = 0;
};

// Offers the API's router as "integration.routes" and the outbound events as "integration.events".
class IntegrationPlugin : public container::IPlugin {
public:
    // Sends every webhook from a queue of 64, tried three times with pauses from half a second on.
    class Outbound final : public IOutboundEvents {
    public:
        explicit Outbound(core::IWebhookTransport& transport);

        void declare(std::string event) override;
        std::vector<std::string> declared() const override;
        bool wanted(std::string_view event) const override;
        // Dropped without a word while stopped. Any thread: the calls' webhooks are posted while the
        // plug-in is switched elsewhere.
        void post(core::WebhookRequest request) override;

        void setSettings(core::WebhookSettings settings);
        void start();
        void stop();
        // Null while stopped.
        const core::WebhookDispatcher* dispatcher() const {
            const std::lock_guard lock(dispatcherLock_);
            return dispatcher_.get();
        }

    private:
        core::IWebhookTransport& transport_;
        // Held while the dispatcher is made, used or let go.
        mutable std::mutex dispatcherLock_;
        std::unique_ptr<core::WebhookDispatcher> dispatcher_;
        core::WebhookSettings settings_;
        std::vector<std::string> events_;
    };

    explicit IntegrationPlugin(ApiHost::TokenFunction token);
    ~IntegrationPlugin() override;

    bool initialize(container::PluginContext& context, std::string& why) override;
    void leaving() override;

    void applyApi(core::ApiSettings settings);
    void applyWebhooks(core::WebhookSettings settings);

    ApiHost& apiHost() { return api_; }
    Outbound& outbound() { return outbound_; }

private:
    ApiHost api_;
    http::HttplibTransport transport_;
    Outbound outbound_;
};

}  // namespace tovalin::plugins::integration
