#include "stored_settings.h"

#include "tovalin/core/foundation/paths.h"
#include "tovalin/plugins/didazuro/settings_document.h"

namespace tovalin::cli {

StoredSettings::StoredSettings()
    : document_(core::defaultSettingsFile(), core::restrictToOwner),
      store_(plugins::didazuro::settingsDocument(document_), core::defaultConfigLayout()) {
    document_.adoptOlderDocumentsAs("didazuro");
    // A document that cannot be read shows when the configuration is loaded from it.
    document_.load();
}

}  // namespace tovalin::cli
