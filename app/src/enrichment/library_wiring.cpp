#include "enrichment/library_wiring.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/processing/processing_stores.h"
#include "tovalin/core/recording/recording_library.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/media/waveform.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "viewmodels/contacts_view_model.h"
#include "viewmodels/dashboard_view_model.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/sound_view_model.h"

namespace tovalin::shell {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kPage = ui::RecordingsViewModel::kPageSize;

void uiLog(core::LogLevel level, const std::string& text) {
    core::Logger::instance().log(level, "ui", text);
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void queueOn(QObject* application, std::function<void()> work) {
    QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}

std::vector<double> levelsOf(const std::vector<std::uint8_t>& bytes) {
    std::vector<double> levels;
    levels.reserve(bytes.size());
    for (const std::uint8_t value : bytes) {
        levels.push_back(value / 255.0);
    }
    ui::raiseOffTheNoiseFloor(levels);
    return levels;
}

// The file the row names inside the recordings folder; nothing for a row naming none, or one whose
// path leads out of the folder (rows are outside input).
std::optional<fs::path> audioOf(const fs::path& root, const core::Recording& row) {
    if (row.file_path.empty()) {
        return std::nullopt;
    }
    std::optional<fs::path> file = core::fileInsideRoot(root, row.file_path);
    if (!file) {
        uiLog(core::LogLevel::warning, "a recording naming a file outside the library was left alone: " + row.id);
    }
    return file;
}

}  // namespace

// The file last handed to the playback port for the library, so that a failure to read it can be
// told to the window that asked. Written on the store thread, read on the telephone's loop.
struct LibraryWiring::Handed {
    std::mutex mutex;
    fs::path file;
    std::string id;
};

std::string libraryPlaybackOwner(const std::string& recordingId) {
    return "the library: " + recordingId;
}

LibraryWiring::LibraryWiring(LibraryParts parts)
    : parts_(std::move(parts)), handed_(std::make_shared<Handed>()) {}

void LibraryWiring::onTheGuiThread(std::function<void()> work) const {
    queueOn(parts_.application, std::move(work));
}

void LibraryWiring::install() {
    ui::RecordingsViewModel* library = parts_.library;
    reloadRecordings();
    reloadFacets();
    QObject::connect(library, &ui::RecordingsViewModel::moreWanted, library,
                     [this](int offset) { loadMoreRecordings(offset); });
    library->setActions([this] { reloadRecordings(); },
                        [this](const QString& id, bool play) { openLibraryRecording(id, play); },
                        [this](const QString& id) { stopLibraryPlayback(id); }, [this] { pauseLibraryPlayback(); },
                        [this] { resumeLibraryPlayback(); }, [this](qint64 ms) { seekLibraryPlayback(ms); },
                        [this](double rate) { setLibraryPlaybackSpeed(rate); },
                        [this](bool near, bool far) { setLibraryPlaybackSides(near, far); },
                        [this](const QString& id) { deleteFromTheLibrary(id); },
                        [this](const QString& id) { togglePinnedRecording(id); },
                        [this](const QString& id, const QString& path) { exportRecording(id, path); },
                        [this](const QString& id, const QString& name) { renameRecording(id, name); });
    if (parts_.contacts != nullptr) {
        QObject::connect(parts_.contacts, &ui::ContactsViewModel::contactsChanged, library, [this] { feedContacts(); });
        feedContacts();
    }
    if (plugins::tovalin::EngineHost* engine = parts_.engine) {
        // Set on the telephone's loop, where the listeners are called, so it never races a report.
        engine->post([this, engine] {
            engine->setPlaybackListener([this](const plugins::tovalin::EngineHost::Playback& playback) {
                followPlayback(playback);
            });
            engine->setPlaybackFailureListener([this](const fs::path& file) { playbackFailed(file); });
            engine->addRecordingCutShortListener(
                [this](const std::vector<std::string>&, const core::Recording& row) {
                    QMetaObject::invokeMethod(
                        parts_.library,
                        [this, lengthMs = row.duration_ms] {
                            parts_.library->tellCutShort(lengthMs);
                            reloadRecordings();
                        },
                        Qt::QueuedConnection);
                });
        });
    }
}

void LibraryWiring::feedContacts() {
    std::vector<core::Contact> contacts;
    for (const ui::ContactEntry& entry : parts_.contacts->book()) {
        contacts.push_back(entry.contact);
    }
    if (contacts == contactsFed_) {
        return;
    }
    contactsFed_ = contacts;
    parts_.library->setContacts(std::move(contacts));
}

void LibraryWiring::readPage(int offset, bool first) {
    ui::RecordingsViewModel* library = parts_.library;
    core::RecordingQuery query = library->query();
    query.limit = kPage;
    query.offset = std::max(offset, 0);
    const quint64 asked = library->queryNumber();
    QObject* application = parts_.application;
    parts_.storage->withRecordings([query, asked, first, library, application](core::IRecordingStore& store) {
        std::vector<core::Recording> rows;
        const bool answered = store.recordings(query, rows) == core::StoreStatus::ok;
        queueOn(application, [library, rows = std::move(rows), answered, asked, first]() mutable {
            if (first) {
                library->setRecordings(std::move(rows), answered, asked);
            } else {
                library->appendRecordings(std::move(rows), answered, asked);
            }
        });
    });
}

void LibraryWiring::reloadRecordings() {
    readPage(0, true);
}

void LibraryWiring::loadMoreRecordings(int offset) {
    readPage(offset < 1 ? 0 : offset, false);
}

void LibraryWiring::refreshRecording(const std::string& id) {
    if (id.empty()) {
        return;
    }
    ui::RecordingsViewModel* library = parts_.library;
    QObject* application = parts_.application;
    parts_.storage->withRecordings([id, library, application](core::IRecordingStore& store) {
        core::Recording row;
        if (store.recording(id, row) != core::StoreStatus::ok) {
            return;
        }
        queueOn(application, [library, row = std::move(row)]() mutable { library->updateRecording(std::move(row)); });
    });
}

void LibraryWiring::reloadFacets() {
    plugins::storage::IStorageAccess* storage = parts_.storage;
    ui::RecordingsViewModel* library = parts_.library;
    QObject* application = parts_.application;
    storage->withRecordings([storage, library, application](core::IRecordingStore&) {
        core::ITaxonomyStore* dictionaries = storage->taxonomy();
        const auto codesOf = [dictionaries](core::TaxonomyKind kind) {
            QStringList codes;
            std::vector<core::TaxonomyEntry> entries;
            if (dictionaries->entries(kind, false, entries) == core::StoreStatus::ok) {
                for (const core::TaxonomyEntry& entry : entries) {
                    if (!entry.code.empty()) {
                        codes.append(fromUtf8(entry.code));
                    }
                }
            }
            std::vector<std::string> used;
            (void)dictionaries->usedCodes(kind, used);
            for (const std::string& code : used) {
                if (!code.empty() && !codes.contains(fromUtf8(code), Qt::CaseSensitive)) {
                    codes.append(fromUtf8(code));
                }
            }
            return codes;
        };
        QStringList categories = codesOf(core::TaxonomyKind::category);
        QStringList tags = codesOf(core::TaxonomyKind::tag);
        QStringList redFlags = codesOf(core::TaxonomyKind::redFlag);
        queueOn(application, [library, categories, tags, redFlags] { library->setFacets(categories, tags, redFlags); });
    });
}

void LibraryWiring::openLibraryRecording(const QString& id, bool play) {
    const std::string recording = id.toStdString();
    playedOpening_ = play ? recording : std::string();
    plugins::tovalin::EngineHost* engine = parts_.engine;
    ui::RecordingsViewModel* library = parts_.library;
    QObject* application = parts_.application;
    const fs::path root = parts_.recordingsRoot.now();
    const std::shared_ptr<Handed> handed = handed_;
    parts_.storage->withRecordings([=](core::IRecordingStore& store) {
        core::Recording row;
        if (store.recording(recording, row) != core::StoreStatus::ok) {
            return;
        }
        const std::optional<fs::path> file = audioOf(root, row);
        if (!file) {
            queueOn(application, [library, id] { library->reportUnreadable(id); });
            return;
        }
        if (engine != nullptr) {
            {
                const std::lock_guard lock(handed->mutex);
                handed->file = *file;
                handed->id = recording;
            }
            engine->playRecording(*file, play, libraryPlaybackOwner(recording));
        }
        if (play) {
            (void)store.noteAccess(recording, core::RecordingAccess::played, row.file_path);
        }
        QThreadPool::globalInstance()->start([file = *file, id, library, application] {
            media::Waveform waveform;
            if (!media::waveformFor(file, waveform)) {
                return;
            }
            std::vector<double> near = levelsOf(waveform.near);
            std::vector<double> far = levelsOf(waveform.far);
            queueOn(application, [library, id, near = std::move(near), far = std::move(far)]() mutable {
                library->setWaveform(id, std::move(near), std::move(far));
            });
        });
    });
}

std::string LibraryWiring::openOwner() const {
    return libraryPlaybackOwner(parts_.library->openId().toStdString());
}

void LibraryWiring::stopLibraryPlayback(const QString& id) {
    if (parts_.engine != nullptr) {
        parts_.engine->stopPlaying(libraryPlaybackOwner(id.toStdString()));
    }
}

void LibraryWiring::pauseLibraryPlayback() {
    if (parts_.engine != nullptr) {
        parts_.engine->pausePlaying(openOwner());
    }
}

void LibraryWiring::resumeLibraryPlayback() {
    if (parts_.engine != nullptr) {
        parts_.engine->resumePlaying(openOwner());
    }
    // A conversation opened without playing is played once it starts; a resumption after a pause is
    // the same listening.
    const std::string open = parts_.library->openId().toStdString();
    if (open.empty() || open == playedOpening_) {
        return;
    }
    playedOpening_ = open;
    parts_.storage->withRecordings([open](core::IRecordingStore& store) {
        core::Recording row;
        if (store.recording(open, row) == core::StoreStatus::ok) {
            (void)store.noteAccess(open, core::RecordingAccess::played, row.file_path);
        }
    });
}

void LibraryWiring::seekLibraryPlayback(long long ms) {
    if (parts_.engine != nullptr) {
        parts_.engine->seekPlayback(ms < 1 ? 0U : static_cast<std::uint64_t>(ms), openOwner());
    }
}

void LibraryWiring::setLibraryPlaybackSpeed(double rate) {
    if (parts_.engine != nullptr) {
        parts_.engine->setPlaybackSpeed(rate, openOwner());
    }
}

void LibraryWiring::setLibraryPlaybackSides(bool near, bool far) {
    if (parts_.engine != nullptr) {
        parts_.engine->setPlaybackChannels(near, far, openOwner());
    }
}

void LibraryWiring::deleteFromTheLibrary(const QString& id) {
    const std::string recording = id.toStdString();
    const fs::path root = parts_.recordingsRoot.now();
    parts_.storage->withRecordings([this, recording, root](core::IRecordingStore& store) {
        // The library removes only files inside its folder, whatever the row names.
        core::RecordingLibrary library(&store, root);
        (void)library.remove(recording);
        onTheGuiThread([this] { reloadRecordings(); });
    });
}

void LibraryWiring::togglePinnedRecording(const QString& id) {
    const std::string recording = id.toStdString();
    parts_.storage->withRecordings([this, recording](core::IRecordingStore& store) {
        core::Recording row;
        if (store.recording(recording, row) != core::StoreStatus::ok) {
            return;
        }
        (void)store.amend(recording, [](core::Recording& stored) { stored.pinned = !stored.pinned; });
        onTheGuiThread([this] { reloadRecordings(); });
    });
}

void LibraryWiring::renameRecording(const QString& id, const QString& name) {
    const std::string recording = id.toStdString();
    const std::string title = name.toStdString();
    ui::DashboardViewModel* deeds = parts_.deeds;
    parts_.storage->withRecordings([this, recording, title, deeds](core::IRecordingStore& store) {
        core::Recording row;
        if (store.recording(recording, row) != core::StoreStatus::ok) {
            return;
        }
        // A recorded call keeps the far end's own name and gets a title; a conversation from
        // elsewhere has no far end but the one the user names.
        (void)store.amend(recording, [&title](core::Recording& stored) {
            if (stored.source == core::RecordingSource::native) {
                stored.title = title;
            } else {
                stored.remote_name = title;
            }
        });
        onTheGuiThread([this] { reloadRecordings(); });
        if (row.source == core::RecordingSource::external && deeds != nullptr) {
            onTheGuiThread([deeds] { deeds->note(QStringLiteral("capture.named")); });
        }
    });
}

void LibraryWiring::exportRecording(const QString& id, const QString& destination) {
    const std::string recording = id.toStdString();
    const std::string target = destination.toStdString();
    const fs::path root = parts_.recordingsRoot.now();
    ui::RecordingsViewModel* library = parts_.library;
    ui::DashboardViewModel* deeds = parts_.deeds;
    QObject* application = parts_.application;
    plugins::storage::IStorageAccess* storage = parts_.storage;
    const auto report = [library, destination, application](bool saved) {
        queueOn(application,
                [library, destination, saved] { library->sayWhatWasExported(destination, saved); });
    };
    storage->withRecordings([=](core::IRecordingStore& store) {
        core::Recording row;
        if (store.recording(recording, row) != core::StoreStatus::ok) {
            report(false);
            return;
        }
        const std::optional<fs::path> file = audioOf(root, row);
        if (!file) {
            report(false);
            return;
        }
        // An hour of sound to a slow disk takes a while: it is copied on a worker, so that the store
        // thread keeps answering the library, the history and the jobs, and the access is noted there
        // once the copy stands.
        QThreadPool::globalInstance()->start([=, file = *file] {
            std::error_code error;
            fs::copy_file(file, core::fromUtf8(target), fs::copy_options::overwrite_existing, error);
            if (error) {
                uiLog(core::LogLevel::warning,
                      "the recording was not saved to " + target + ": " + error.message());
                report(false);
                return;
            }
            storage->withRecordings([=](core::IRecordingStore& kept) {
                (void)kept.noteAccess(recording, core::RecordingAccess::exported, target);
                if (deeds != nullptr) {
                    queueOn(application,
                            [deeds] { deeds->note(QStringLiteral("library.export.recording")); });
                }
                report(true);
            });
        });
    });
}

void LibraryWiring::followAlongside(std::function<void(const plugins::tovalin::EngineHost::Playback&)> follower) {
    if (parts_.engine == nullptr) {
        alongside_ = std::move(follower);
        return;
    }
    parts_.engine->post([this, follower = std::move(follower)]() mutable { alongside_ = std::move(follower); });
}

void LibraryWiring::followPlayback(const plugins::tovalin::EngineHost::Playback& playback) {
    if (alongside_) {
        alongside_(playback);
    }
    ui::RecordingsViewModel* library = parts_.library;
    onTheGuiThread([library, playback] {
        if (playback.id == libraryPlaybackOwner(library->openId().toStdString())) {
            library->setPlayback(playback.playing, static_cast<qint64>(playback.positionMs),
                                 static_cast<qint64>(playback.durationMs), playback.ended, true);
        } else {
            library->setPlayback(false, 0, 0, false, false);
        }
    });
}

void LibraryWiring::playbackFailed(const fs::path& file) {
    std::string recording;
    {
        const std::lock_guard lock(handed_->mutex);
        if (handed_->file != file) {
            return;
        }
        recording = handed_->id;
    }
    ui::RecordingsViewModel* library = parts_.library;
    onTheGuiThread([library, id = fromUtf8(recording)] { library->reportUnreadable(id); });
}

std::unique_ptr<LibraryWiring> wireTheLibrary(LibraryParts parts) {
    auto wiring = std::make_unique<LibraryWiring>(std::move(parts));
    wiring->install();
    return wiring;
}

}  // namespace tovalin::shell
