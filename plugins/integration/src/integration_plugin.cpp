#include "tovalin/plugins/integration/integration_plugin.h"

#include <algorithm>

#include "tovalin/plugins/roster.h"

namespace tovalin::plugins::integration {

namespace {

core::WebhookPolicy outboundPolicy() {
    return core::WebhookPolicy{64, 3, core::BackoffPolicy{500, 10000, 2.0, 0.2}};
}

}  // namespace

container::Manifest integrationManifest() {
    return rosterManifest("integration", "Integration", "The local API, and telling another system about calls", {},
                          {}, false, true);
}

IntegrationPlugin::Outbound::Outbound(core::IWebhookTransport& transport) : transport_(transport) {
    start();
}

void IntegrationPlugin::Outbound::declare(std::string event) {
    if (event.empty() || std::find(events_.begin(), events_.end(), event) != events_.end()) {
        return;
    }
    events_.push_back(std::move(event));
}

std::vector<std::string> IntegrationPlugin::Outbound::declared() const {
    return events_;
}

bool IntegrationPlugin::Outbound::wanted(std::string_view event) const {
    if (!settings_.enabled || settings_.url.empty()) {
        return false;
    }
    return std::find(settings_.silenced.begin(), settings_.silenced.end(), event) == settings_.silenced.end();
}

void IntegrationPlugin::Outbound::post(core::WebhookRequest request) {
    const std::lock_guard lock(dispatcherLock_);
    if (dispatcher_) {
        dispatcher_->post(std::move(request));
    }
}

void IntegrationPlugin::Outbound::setSettings(core::WebhookSettings settings) {
    settings_ = std::move(settings);
}

void IntegrationPlugin::Outbound::start() {
    const std::lock_guard lock(dispatcherLock_);
    if (!dispatcher_) {
        dispatcher_ = std::make_unique<core::WebhookDispatcher>(transport_, outboundPolicy(), nullptr);
    }
}

void IntegrationPlugin::Outbound::stop() {
    std::unique_ptr<core::WebhookDispatcher> going;
    {
        const std::lock_guard lock(dispatcherLock_);
        going = std::move(dispatcher_);
    }
    // Let go outside the lock: it waits for the webhook under way, and a post meanwhile is dropped.
}

IntegrationPlugin::IntegrationPlugin(ApiHost::TokenFunction token)
    : api_(std::move(token)), transport_(std::chrono::seconds(5)), outbound_(transport_) {
    transport_.refusePort(core::ApiSettings{}.port);
}

IntegrationPlugin::~IntegrationPlugin() = default;

bool IntegrationPlugin::initialize(container::PluginContext& context, std::string& why) {
    outbound_.start();
    return offerOrSay<core::ApiRouter>(context, "integration.routes", &api_.router(), why) &&
           offerOrSay<IOutboundEvents>(context, "integration.events", &outbound_, why);
}

void IntegrationPlugin::leaving() {
    api_.apply(core::ApiSettings{});
    outbound_.stop();
}

void IntegrationPlugin::applyApi(core::ApiSettings settings) {
    // A webhook aimed at the API's own port would let a settings change drive the phone.
    transport_.refusePort(settings.port);
    api_.apply(std::move(settings));
}

void IntegrationPlugin::applyWebhooks(core::WebhookSettings settings) {
    outbound_.setSettings(std::move(settings));
}

}  // namespace tovalin::plugins::integration
