#include "plugin_hosting.h"

#include <QCoreApplication>

#include <algorithm>
#include <system_error>
#include <utility>

#include "account_wiring.h"
#include "interface_loader.h"
#include "languages.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::ui {

std::filesystem::path pluginDirectoryBeside(const std::filesystem::path& programDirectory) {
    const std::filesystem::path resources = programDirectory / ".." / "Resources" / "tovalin";
    std::error_code error;
    if (std::filesystem::is_directory(resources, error)) {
        return resources;
    }
    return programDirectory / ".." / "lib" / "tovalin" / "plugins";
}

std::filesystem::path pluginDirectory() {
    return pluginDirectoryBeside(core::fromUtf8(QCoreApplication::applicationDirPath().toStdString()));
}

}  // namespace tovalin::ui

namespace tovalin::shell {
namespace {

void logContainer(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "container", message);
}

}  // namespace

void addBuiltInPlugin(container::Host& host, container::Manifest manifest, container::IPlugin* plugin,
                      std::string_view refusal) {
    if (const container::AddProblem problem = host.add(std::move(manifest), plugin);
        problem != container::AddProblem::none) {
        logContainer(core::LogLevel::error, std::string(refusal) + ": " + std::string(container::toString(problem)));
    }
}

std::vector<std::string> disabledPlugins(const container::Host& host) {
    return host.settings ? host.settings->disabledPlugins() : std::vector<std::string>{};
}

bool telephoneEnabled(const container::Host& host) {
    const std::vector<std::string> disabled = disabledPlugins(host);
    return std::find(disabled.begin(), disabled.end(), "tovalin") == disabled.end();
}

bool pluginRunning(const container::Host& host, std::string_view id) {
    const std::vector<std::string>& running = host.started();
    return std::find(running.begin(), running.end(), id) != running.end();
}

void warnUnlessEveryPluginStarted(const container::Host::Tally& tally) {
    if (tally.blocked + tally.failed + tally.cycle > 0) {
        logContainer(core::LogLevel::warning, "not every plugin started");
    }
}

std::function<void(std::function<void(std::optional<std::string>)>)> localApiToken(
    plugins::tovalin::EngineHost& engine, KeyringWorker& keyring) {
    return [&engine, &keyring](std::function<void(std::optional<std::string>)> told) {
        auto read = [&engine, told = std::move(told)] {
            std::string token;
            const secrets::SecretStatus status = engine.credentials == nullptr
                                                     ? secrets::SecretStatus::notFound
                                                     : engine.credentials->fetch("integration:api", token);
            if (status == secrets::SecretStatus::ok || status == secrets::SecretStatus::notFound) {
                told(token);
            } else {
                told(std::nullopt);
            }
            std::fill(token.begin(), token.end(), '\0');
        };
        // Asked from a keyring call (the token was just kept): read there, before the call's answer.
        if (keyring.onItsThread()) {
            read();
        } else {
            keyring.post(std::move(read));
        }
    };
}

std::string startingContentLanguage(const std::string& preference) {
    return ui::contentLanguage(QString::fromStdString(preference));
}

PluginHooks pluginHooks(container::Loader& loader, container::Host& host, UiLoader& uiLoader, UiRegistry& registry,
                        const std::function<void()>& reapplyStoredSettings, const std::function<void()>& rearm) {
    PluginHooks hooks;
    hooks.open = [&loader, &host](const QString& id) {
        return QString::fromStdString(loader.open(ui::pluginDirectory(), id.toStdString(), host));
    };
    hooks.contribute = [&uiLoader, &registry](const QString& id) {
        return QString::fromStdString(uiLoader.contribute(ui::pluginDirectory(), id.toStdString(), registry).reason);
    };
    hooks.withdraw = [&uiLoader, &registry, &rearm](const QString& id) {
        uiLoader.withdraw(id.toStdString(), registry);
        if (rearm) {
            rearm();
        }
    };
    hooks.turnedOn = [&reapplyStoredSettings, &rearm](const QString& id) {
        logContainer(core::LogLevel::info, id.toStdString() + " is on: applying what is stored");
        if (reapplyStoredSettings) {
            reapplyStoredSettings();
        }
        if (rearm) {
            rearm();
        }
    };
    return hooks;
}

}  // namespace tovalin::shell
