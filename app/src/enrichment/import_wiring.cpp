#include "import_wiring.h"

#include <QMetaObject>
#include <QObject>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "recording_finished.h"
#include "tovalin/container/host.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/processing/pipeline_engine.h"
#include "tovalin/core/recording/recording_library.h"
#include "tovalin/media/wav_files.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "viewmodels/recordings_view_model.h"

namespace tovalin::shell {

namespace {

core::WallTime now() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

}  // namespace

std::function<void(const QList<QUrl>&)> soundFileImporter(ImportParts parts) {
    return [parts](const QList<QUrl>& urls) {
        std::vector<std::filesystem::path> files;
        int refused = 0;
        for (const QUrl& url : urls) {
            if (url.isEmpty()) {
                continue;
            }
            // A remote address is no file of this machine, whatever its text says.
            const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
            if (path.isEmpty()) {
                ++refused;
                continue;
            }
            files.push_back(core::fromUtf8(path.toStdString()));
        }
        if (files.empty() && refused == 0) {
            return;
        }
        parts.storage->withRecordings([parts, files = std::move(files), refused](core::IRecordingStore& store) {
            core::RecordingLibrary library(&store, parts.recordingsRoot);
            library.facts = media::inspectSoundFile;
            library.convert = media::convertToMp3;
            int imported = 0;
            int failed = refused;
            for (const std::filesystem::path& file : files) {
                const core::BringOutcome brought = library.bring(file, now());
                if (brought.result != core::BringOutcome::Result::imported) {
                    ++failed;
                    continue;
                }
                ++imported;
                const std::string& id = brought.recording.id;
                if (parts.pipeline != nullptr) {
                    parts.pipeline->advance(id);
                }
                if (parts.host != nullptr) {
                    const ui::events::RecordingFinished finished{id};
                    parts.host->bus.dispatch(
                        container::Trace{ui::events::RecordingFinished::kName, 1, "application", 0, 0},
                        typeid(ui::events::RecordingFinished), &finished);
                }
            }
            if (parts.reloadRecordings) {
                QMetaObject::invokeMethod(parts.application, parts.reloadRecordings, Qt::QueuedConnection);
            }
            ui::RecordingsViewModel* view = parts.library;
            QMetaObject::invokeMethod(
                parts.application, [view, imported, failed] { view->sayWhatWasImported(imported, failed); },
                Qt::QueuedConnection);
        });
    };
}

}  // namespace tovalin::shell
