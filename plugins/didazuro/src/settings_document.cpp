#include "tovalin/plugins/didazuro/settings_document.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovalin::plugins::didazuro {

core::ConfigDocument settingsDocument(container::Settings& settings) {
    core::ConfigDocument document;
    document.readSection = [&settings](std::string_view owner) { return settings.section(owner); };
    document.listOwners = [&settings] { return settings.owners(); };
    document.writeSection = [&settings](std::string_view owner, std::string text) {
        settings.setSection(owner, std::move(text));
    };
    document.dropSection = [&settings](std::string_view owner) { settings.removeSection(owner); };
    document.saveDocument = [&settings] {
        switch (settings.save()) {
            case container::SettingsStatus::ok:
                return core::ConfigStoreStatus::ok;
            case container::SettingsStatus::noRoom:
                return core::ConfigStoreStatus::noRoom;
            default:
                return core::ConfigStoreStatus::notWritable;
        }
    };
    document.documentPath = settings.file();
    return document;
}

}  // namespace tovalin::plugins::didazuro
