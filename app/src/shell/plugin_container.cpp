#include "plugin_container.h"

#include <QGuiApplication>

#include "desktop/desktop.h"
#include "languages.h"
#include "later_links.h"
#include "plugin_hosting.h"
#include "single_instance.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/plugins/didazuro/settings_document.h"

namespace tovalin::shell {
namespace {

void logAs(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "ui", message);
}

// A settings file that did not read whole is told once the log is open, with where the file as it
// was now stands. What the telephone could read of its part is stored at once, so that the next
// start reads it whole; when only that part was broken, its copy is made now and can be named.
void sayWhatWasSetAside(PluginContainer& container) {
    std::filesystem::path aside =
        container.host->settings ? container.host->settings->keptAside() : std::filesystem::path();
    const core::ConfigStore& config = container.engine->config;
    const core::ConfigStoreStatus read = config.lastLoad();
    const bool partlyRead = read != core::ConfigStoreStatus::ok && read != core::ConfigStoreStatus::notFound;
    if (partlyRead) {
        if (!aside.empty()) {
            config.keptElsewhere();
        }
        if (config.save(container.engine->stored) == core::ConfigStoreStatus::ok && aside.empty()) {
            aside = config.keptAside();
        }
    }
    if (aside.empty()) {
        return;
    }
    container.settingsSetAside = aside;
    core::Logger::instance().log(
        core::LogLevel::warning, "settings",
        "the settings file " + core::asUtf8(config.filePath()) +
            " could not be read whole: what could be read is in use, and the file as it was is kept as " +
            core::asUtf8(aside) + "; to go back to it, quit the phone and put that file back in its place");
}

}  // namespace

void buildTheContainer(PluginContainer& container) {
    container.host =
        std::make_unique<container::Host>(plugins::didazuro::logThroughTheCore(), core::defaultSettingsFile(),
                                          core::restrictToOwner, "didazuro");
    container.loader = std::make_unique<container::Loader>(plugins::didazuro::logThroughTheCore());
    container.applicationPlugin = std::make_unique<plugins::didazuro::DidazuroPlugin>();
}

void buildTheEngineHost(PluginContainer& container, std::optional<core::LogLevel> level,
                        ui::SingleInstance* instance, ui::TrayGuard trayGuard) {
    core::ConfigDocument document;
    if (container.host->settings) {
        document = plugins::didazuro::settingsDocument(*container.host->settings);
    }
    container.engine = std::make_unique<plugins::tovalin::EngineHost>(
        false, level, std::filesystem::path(), std::filesystem::path(),
        startingContentLanguage(std::string()), std::move(document));
    logAs(core::LogLevel::info, ui::windowSystemSaid(QGuiApplication::platformName()).toStdString());
    // Said once the log is open.
    const ui::DockHook dock = ui::whenTheDockIconIsClicked([instance] { instance->askedForTheWindow(); });
    const bool qtMoved = trayGuard == ui::TrayGuard::qtHasMoved || dock == ui::DockHook::qtHasMoved;
    logAs(
        qtMoved ? core::LogLevel::warning : core::LogLevel::info,
        "what this system's two hooks found tray=" + ui::toString(trayGuard) + " dock=" + ui::toString(dock));
    sayWhatWasSetAside(container);
}

void makeTheTelephonePlugin(PluginContainer& container, const LaterLinks& later) {
    container.telephone =
        std::make_unique<plugins::tovalin::TovalinPlugin>(container.engine.get(), [&later](bool on) {
            if (later.switchTheTelephone) {
                later.switchTheTelephone(on);
            }
        });
}

}  // namespace tovalin::shell
