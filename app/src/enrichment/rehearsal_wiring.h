// A kept conversation or a sound file rehearsed with the prompter: opened in the playback port, its two
// sides read into the rehearsal feed as the playhead moves, with its choices, its waveform and its
// playback reports on the way to the prompter window.
#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/speech/rehearsal_feed.h"
#include "tovalin/plugins/tovalin/engine_host.h"

class QObject;

namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::ui {
class PrompterViewModel;
}

namespace tovalin::shell {

// The rehearsal's state, made once and shared with the live prompter's start and stop, which only read
// it: the feed the prompter listens to, whether a rehearsal stands in the playback port, and a number
// raised by every opening and stop so that work begun before it throws its results away.
struct RehearsalState {
    core::RehearsalFeed rehearsalFeed{16000};
    std::atomic<bool> rehearsalOpen{false};
    std::atomic<std::uint64_t> rehearsalGeneration{0};
};

// The playback port's name for the rehearsal.
inline constexpr const char* kRehearsalPlayback = "a rehearsal";

// What the rehearsal works over, each owned by the program for the whole run.
struct RehearsalParts {
    plugins::storage::IStorageAccess* storage = nullptr;
    plugins::tovalin::EngineHost* engine = nullptr;
    ui::PrompterViewModel* prompter = nullptr;  // every answer is queued to its thread
    // The feed, the open flag and the generation, shared with the prompter's start and stop.
    std::shared_ptr<RehearsalState> state;
    // The folder the recordings' paths are relative to, as it stands at each use; no stored file
    // outside it is played.
    core::RecordingsFolder recordingsRoot;
    // Where MP3 copies of rehearsed WAV files are kept, in "rehearsals".
    std::filesystem::path cacheDirectory;
};

class RehearsalWiring {
public:
    explicit RehearsalWiring(RehearsalParts parts);
    // Closes the rehearsal and waits for its reading to end.
    ~RehearsalWiring();
    RehearsalWiring(const RehearsalWiring&) = delete;
    RehearsalWiring& operator=(const RehearsalWiring&) = delete;

    // GUI thread: hands the prompter window its rehearsal actions.
    void install();

    // The actions, GUI thread.
    void openRehearsal(const QString& recordingId, const QString& fileUrl, std::uint64_t rehearsal);
    void stopRehearsal();
    void pauseOrResumeRehearsal(bool playing);
    void moveRehearsalPlayhead(std::int64_t ms);
    void listRehearsalChoices();

    // A report of the playback port, on the telephone's loop: the rehearsal's clock, or another
    // playback taking the port from it.
    void followPlayback(const plugins::tovalin::EngineHost::Playback& playback);
    // The same as a function that may outlive the wiring (the telephone may report after it is gone).
    std::function<void(const plugins::tovalin::EngineHost::Playback&)> playbackFollower() const;

    // Waits (bounded) until no opening or reading is under way; tests.
    bool settled(int limitMs);

    struct Inside;

private:
    std::shared_ptr<Inside> inside_;
};

class LibraryWiring;

// Builds the rehearsal's wiring, hands the prompter window its actions and has the library's playback
// listener pass the port's reports on (GUI thread, at start-up); it lives for the whole run.
std::unique_ptr<RehearsalWiring> wireTheRehearsal(RehearsalParts parts, LibraryWiring& library);

}  // namespace tovalin::shell
