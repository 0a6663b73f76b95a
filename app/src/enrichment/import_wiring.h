// Sound files dropped onto the library or chosen for it: copied or converted into the recordings folder
// on a worker, written down on the store thread, sent down the automation rules and announced like a
// kept conversation.
#pragma once

#include <QList>
#include <QUrl>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

#include "tovalin/core/recording/recordings_root.h"

class QObject;

namespace tovalin::container {
class Host;
}
namespace tovalin::core {
class PipelineEngine;
}
namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::ui {
class RecordingsViewModel;
}

namespace tovalin::shell {

// What the importer works over, each owned by the program for the whole run.
struct ImportParts {
    QObject* application = nullptr;  // the context of the answers queued to the GUI thread
    plugins::storage::IStorageAccess* storage = nullptr;
    core::PipelineEngine* pipeline = nullptr;
    container::Host* host = nullptr;  // null: nothing is announced
    ui::RecordingsViewModel* library = nullptr;
    // The library's list read again, asked from the store thread.
    std::function<void()> reloadRecordings;
    // The folder the library reads its recordings from, where the files are brought, as it stands when
    // a file comes in.
    core::RecordingsFolder recordingsRoot;
    // Set once the program closes: a conversion under way is given up, leaving nothing behind, and no
    // further file is brought in. Null: imports run to their end.
    std::shared_ptr<const std::atomic<bool>> closing;
};

// The library's importer. Only local files are taken: any other address is counted as not imported.
// GUI thread.
std::function<void(const QList<QUrl>&)> soundFileImporter(ImportParts parts);

}  // namespace tovalin::shell
