#include "import_wiring.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

#include <chrono>
#include <memory>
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

// What an import came to; counted on the store thread.
struct Tally {
    int imported = 0;
    int failed = 0;
};

// Store thread: the row of a file copied in under the root is written, sent down the rules and announced.
void keepImported(const ImportParts& parts, const std::filesystem::path& root, core::IRecordingStore& store,
                  core::BringOutcome copied, Tally& tally) {
    const core::BringOutcome kept = core::RecordingLibrary(&store, root).keep(std::move(copied));
    if (kept.result != core::BringOutcome::Result::imported) {
        ++tally.failed;
        return;
    }
    ++tally.imported;
    const std::string& id = kept.recording.id;
    if (parts.pipeline != nullptr) {
        parts.pipeline->advance(id);
    }
    if (parts.host != nullptr) {
        const ui::events::RecordingFinished finished{id};
        parts.host->bus.dispatch(container::Trace{ui::events::RecordingFinished::kName, 1, "application", 0, 0},
                                 typeid(ui::events::RecordingFinished), &finished);
    }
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
        // Converting an hour of sound takes a while: the files are copied in on a worker, so that the
        // store thread keeps answering, and each row is then written there in the order given.
        QThreadPool::globalInstance()->start([parts, files = std::move(files), refused] {
            auto tally = std::make_shared<Tally>(Tally{0, refused});
            // One folder for the whole batch, should the setting move meanwhile.
            const std::filesystem::path root = parts.recordingsRoot.now();
            core::RecordingLibrary copier(nullptr, root);
            copier.facts = media::inspectSoundFile;
            const auto closing = [flag = parts.closing] { return flag != nullptr && flag->load(); };
            copier.convert = [closing](const std::filesystem::path& source,
                                       const std::filesystem::path& target) {
                return media::convertToMp3Until(source, target, closing);
            };
            for (const std::filesystem::path& file : files) {
                if (closing()) {
                    break;
                }
                parts.storage->withRecordings([parts, root, tally, copied = copier.copyIn(file, now())](
                                                  core::IRecordingStore& store) mutable {
                    keepImported(parts, root, store, std::move(copied), *tally);
                });
            }
            parts.storage->withRecordings([parts, tally](core::IRecordingStore&) {
                if (parts.reloadRecordings) {
                    QMetaObject::invokeMethod(parts.application, parts.reloadRecordings, Qt::QueuedConnection);
                }
                ui::RecordingsViewModel* view = parts.library;
                QMetaObject::invokeMethod(
                    parts.application,
                    [view, imported = tally->imported, failed = tally->failed] {
                        view->sayWhatWasImported(imported, failed);
                    },
                    Qt::QueuedConnection);
            });
        });
    };
}

}  // namespace tovalin::shell
