#include "hotkey_grabs.h"

#include <QObject>

#include "tovalin/core/foundation/logger.h"
#include "viewmodels/settings_view_model.h"

namespace tovalin::shell {

HotkeyGrabs::HotkeyGrabs(ui::SettingsViewModel& settings, std::unique_ptr<ui::IGlobalHotkeys> service)
    : settings_(settings), service_(std::move(service)) {
    if (!service_) {
        service_ = ui::makeGlobalHotkeys([&settings](core::HotkeyAction action) {
            core::Logger::instance().log(core::LogLevel::debug, "ui",
                                         "hotkey pressed: " + std::string(core::toString(action)));
            settings.announceHotkey(static_cast<ui::SettingsViewModel::Action>(action));
        });
    }
    following_ = QObject::connect(&settings_, &ui::SettingsViewModel::hotkeysChanged, &settings_,
                                  [this] { takeThem(); });
    takeThem();
}

HotkeyGrabs::~HotkeyGrabs() {
    QObject::disconnect(following_);
    if (service_) {
        (void)service_->grab({});
    }
}

void HotkeyGrabs::takeThem() {
    if (grabbing_ || !service_) {
        return;
    }
    grabbing_ = true;
    if (settings_.capturingKeys()) {
        (void)service_->grab({});
    } else {
        const std::vector<ui::GrabOutcome> outcomes = service_->grab(settings_.hotkeyList());
        settings_.applyHotkeyGrabs(outcomes, service_->supported());
    }
    grabbing_ = false;
}

}  // namespace tovalin::shell
