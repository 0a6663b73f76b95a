// The conversation library's hooks and feeds: pages of recordings and the facets read on the store
// thread, the open conversation played through the telephone's playback port, and the actions on
// recordings carried out in the store and on the disk.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/plugins/tovalin/engine_host.h"

class QObject;

namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::ui {
class ContactsViewModel;
class DashboardViewModel;
class RecordingsViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

// What the library's wiring works over, each owned by the program for the whole run.
struct LibraryParts {
    QObject* application = nullptr;  // the context of every answer queued to the GUI thread
    plugins::storage::IStorageAccess* storage = nullptr;
    ui::RecordingsViewModel* library = nullptr;
    plugins::tovalin::EngineHost* engine = nullptr;  // null: nothing plays
    ui::DashboardViewModel* deeds = nullptr;         // may be missing
    ui::ContactsViewModel* contacts = nullptr;       // may be missing: parties are named by the recordings alone
    // The folder the recordings' paths are relative to, as it stands at each use; no file outside it is
    // read, copied or played.
    core::RecordingsFolder recordingsRoot;
};

// The playback port's name for a recording played from the library.
std::string libraryPlaybackOwner(const std::string& recordingId);

class LibraryWiring {
public:
    explicit LibraryWiring(LibraryParts parts);
    LibraryWiring(const LibraryWiring&) = delete;
    LibraryWiring& operator=(const LibraryWiring&) = delete;

    // At start-up, GUI thread: the first page, the facets, the pages asked for later, the hooks, the
    // contacts and the playback reports.
    void install();

    // GUI thread.
    void reloadRecordings();
    void loadMoreRecordings(int offset);
    // Any thread.
    void refreshRecording(const std::string& id);
    void reloadFacets();

    // The hooks, GUI thread.
    void openLibraryRecording(const QString& id, bool play);
    void stopLibraryPlayback(const QString& id);
    void pauseLibraryPlayback();
    void resumeLibraryPlayback();
    void seekLibraryPlayback(long long ms);
    void setLibraryPlaybackSpeed(double rate);
    void setLibraryPlaybackSides(bool near, bool far);
    void deleteFromTheLibrary(const QString& id);
    void togglePinnedRecording(const QString& id);
    void exportRecording(const QString& id, const QString& destination);
    void renameRecording(const QString& id, const QString& name);

    // A report of the playback port, on the telephone's loop: what of it concerns the library goes to
    // the view model on the GUI thread. A listener that also follows other playback hands the rest here.
    void followPlayback(const plugins::tovalin::EngineHost::Playback& playback);
    // A file the playback port could not read, on the telephone's loop.
    void playbackFailed(const std::filesystem::path& file);
    // Every playback report is handed to the follower too, on the telephone's loop (the port has one
    // listener, and the rehearsal plays through it). GUI thread, after install.
    void followAlongside(std::function<void(const plugins::tovalin::EngineHost::Playback&)> follower);

private:
    void onTheGuiThread(std::function<void()> work) const;
    std::string openOwner() const;
    // Reads the page on the store thread and hands it to the view model.
    void readPage(int offset, bool first);
    void feedContacts();

    struct Handed;

    LibraryParts parts_;
    std::shared_ptr<Handed> handed_;
    std::vector<core::Contact> contactsFed_;
    // The conversation whose listening of this opening is logged already; GUI thread.
    std::string playedOpening_;
    // The telephone's loop only.
    std::function<void(const plugins::tovalin::EngineHost::Playback&)> alongside_;
};

// Builds the library's wiring and installs it (GUI thread, at start-up); it lives for the whole run.
std::unique_ptr<LibraryWiring> wireTheLibrary(LibraryParts parts);

}  // namespace tovalin::shell
