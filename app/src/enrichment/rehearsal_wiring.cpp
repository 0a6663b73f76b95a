#include "rehearsal_wiring.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaObject>
#include <QThreadPool>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "enrichment/library_wiring.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/media/asr_audio.h"
#include "tovalin/media/wav_files.h"
#include "tovalin/media/waveform.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "viewmodels/prompter_view_model.h"
#include "viewmodels/sound_view_model.h"

namespace tovalin::shell {

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kFeedRate = 16000;
constexpr std::int64_t kChoices = 100;
// An opening, a reading that waits on the playhead for as long as the rehearsal lasts, its waveform,
// and an earlier reading not yet told to end.
constexpr int kWorkers = 4;

// The waveform as the prompter draws it: each side lifted off the noise floor, the far side only when it
// is a side of its own.
struct Drawn {
    std::vector<float> near;
    std::vector<float> far;
    bool farShown = false;
};

std::vector<float> valuesOf(const std::vector<std::uint8_t>& peaks) {
    std::vector<float> values;
    values.reserve(peaks.size());
    for (const std::uint8_t peak : peaks) {
        values.push_back(static_cast<float>(peak) / 255.0F);
    }
    ui::raiseOffTheNoiseFloor(std::span<float>(values));
    return values;
}

Drawn drawn(const media::Waveform& wave, bool twoSides) {
    Drawn out{valuesOf(wave.near), valuesOf(wave.far), false};
    out.farShown = twoSides && !out.far.empty() && out.far != out.near;
    if (!out.farShown) {
        out.far.clear();
    }
    return out;
}

// Stable from run to run, unlike std::hash.
std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// A copy whose length is not the source's was cut short (or is another file): it is made again.
bool sameLength(std::int64_t copyMs, std::int64_t sourceMs) {
    return std::llabs(copyMs - sourceMs) <= 500 + sourceMs / 100;
}

// The MP3 the WAV file plays from: reused when one of the right length is in the cache, else
// converted under a name of its own and put in place whole.
std::optional<fs::path> mp3CopyOf(const fs::path& wav, std::int64_t lengthMs, const fs::path& cacheDirectory) {
    std::error_code error;
    const fs::path folder = cacheDirectory / "rehearsals";
    fs::create_directories(folder, error);
    const std::uint64_t size = fs::file_size(wav, error);
    if (error) {
        return std::nullopt;
    }
    const auto written = static_cast<std::uint64_t>(fs::last_write_time(wav, error).time_since_epoch().count());
    if (error) {
        return std::nullopt;
    }
    const std::string name = std::to_string(size ^ written ^ fnv1a(core::asUtf8(wav)));
    const fs::path copy = folder / (name + ".mp3");
    if (fs::is_regular_file(copy, error) && sameLength(media::inspectSoundFile(copy).lengthMs, lengthMs)) {
        return copy;
    }
    const fs::path fresh = folder / (name + "-" + core::makeUuid() + ".mp3");
    bool whole = media::convertToMp3(wav, fresh) && sameLength(media::inspectSoundFile(fresh).lengthMs, lengthMs);
    if (whole) {
        fs::rename(fresh, copy, error);
        whole = !error;
    }
    if (!whole) {
        fs::remove(fresh, error);
        core::Logger::instance().log(core::LogLevel::warning, "rehearsal", "a sound file could not be made playable");
        return std::nullopt;
    }
    return copy;
}

// What an opening found on the store thread, carried to its worker.
struct Opening {
    fs::path path;
    QString title;
    bool oneRoom = true;
    std::uint64_t generation = 0;
    std::uint64_t rehearsal = 0;
};

}  // namespace

struct RehearsalWiring::Inside {
    RehearsalParts parts;
    RehearsalState& state;
    // Held by an opening from its last look at the generation until its file is in the port, and by a
    // stop, so that a stop never comes between the two.
    std::mutex openingLock;
    // The workers; gone (null) once the wiring closes.
    QThreadPool* pool = nullptr;

    explicit Inside(RehearsalParts given) : parts(std::move(given)), state(*parts.state) {}

    bool current(std::uint64_t generation) const { return state.rehearsalGeneration.load() == generation; }

    void toTheWindow(std::function<void()> work) const {
        QMetaObject::invokeMethod(parts.prompter, std::move(work), Qt::QueuedConnection);
    }

    void refuse(const char* code, std::uint64_t rehearsal) const {
        ui::PrompterViewModel* prompter = parts.prompter;
        toTheWindow([prompter, code = QString::fromLatin1(code), rehearsal] { prompter->rehearsalRefused(code, rehearsal); });
    }

    void onAWorker(const std::shared_ptr<Inside>& self, std::function<void()> work) {
        const std::lock_guard lock(openingLock);
        if (pool != nullptr) {
            pool->start([self, work = std::move(work)] { work(); });
        }
    }

    void open(const std::shared_ptr<Inside>& self, Opening opening);
    void follow(const std::shared_ptr<Inside>& self, const plugins::tovalin::EngineHost::Playback& playback);
    void read(const std::shared_ptr<Inside>& self, const Opening& opening, const fs::path& playable,
              std::int64_t lengthMs, const QString& kind, const Drawn& shown);
};

RehearsalWiring::RehearsalWiring(RehearsalParts parts) : inside_(std::make_shared<Inside>(std::move(parts))) {
    inside_->pool = new QThreadPool();
    inside_->pool->setMaxThreadCount(kWorkers);
}

RehearsalWiring::~RehearsalWiring() {
    QThreadPool* pool = nullptr;
    {
        const std::lock_guard lock(inside_->openingLock);
        ++inside_->state.rehearsalGeneration;
        inside_->state.rehearsalOpen = false;
        std::swap(pool, inside_->pool);
    }
    // A reading waiting on the playhead lets go.
    inside_->state.rehearsalFeed.rewind();
    pool->waitForDone();
    delete pool;
}

void RehearsalWiring::install() {
    inside_->parts.prompter->setRehearsalActions(
        [this](const QString& id, const QString& url, std::uint64_t rehearsal) { openRehearsal(id, url, rehearsal); },
        [this] { stopRehearsal(); }, [this](bool playing) { pauseOrResumeRehearsal(playing); },
        [this](std::int64_t ms) { moveRehearsalPlayhead(ms); }, [this] { listRehearsalChoices(); });
}

void RehearsalWiring::openRehearsal(const QString& recordingId, const QString& fileUrl, std::uint64_t rehearsal) {
    const std::string id = recordingId.toStdString();
    fs::path path;
    if (!fileUrl.isEmpty()) {
        // Only a file of this machine is played, whatever an address names.
        const QUrl url(fileUrl);
        if (url.isLocalFile()) {
            path = core::fromUtf8(url.toLocalFile().toStdString());
        }
    }
    const std::uint64_t generation = ++inside_->state.rehearsalGeneration;
    std::shared_ptr<Inside> inside = inside_;
    inside->parts.storage->withRecordings([inside, id, path, generation, rehearsal](core::IRecordingStore& store) {
        Opening opening;
        opening.generation = generation;
        opening.rehearsal = rehearsal;
        if (!id.empty()) {
            core::Recording row;
            const bool found = store.recording(id, row) == core::StoreStatus::ok && !row.file_path.empty();
            const std::optional<fs::path> file =
                found ? core::fileInsideRoot(inside->parts.recordingsRoot.now(), row.file_path)
                      : std::nullopt;
            if (!file) {
                inside->refuse("rehearsal-gone", rehearsal);
                return;
            }
            opening.path = *file;
            opening.title = QString::fromStdString(row.remote_name.empty() ? row.id : row.remote_name);
            opening.oneRoom = row.channel_layout != "near-far";
        } else {
            if (path.empty()) {
                inside->refuse("rehearsal-unreadable", rehearsal);
                return;
            }
            opening.path = path;
            opening.title = QString::fromStdString(core::asUtf8(path.stem()));
        }
        // Inspecting, converting and decoding are file work: off the store thread.
        inside->onAWorker(inside, [inside, opening = std::move(opening)]() mutable { inside->open(inside, std::move(opening)); });
    });
}

void RehearsalWiring::Inside::open(const std::shared_ptr<Inside>& self, Opening opening) {
    if (!current(opening.generation)) {
        return;
    }
    const core::RecordingLibrary::FileFacts facts = media::inspectSoundFile(opening.path);
    if (!facts.isSound || facts.lengthMs <= 0) {
        refuse("rehearsal-unreadable", opening.rehearsal);
        return;
    }
    if (facts.channels < 2) {
        opening.oneRoom = true;
    }
    const QString kind = opening.oneRoom ? QStringLiteral("one-room") : QStringLiteral("two-sides");
    const bool wav = media::needsConvertingToMp3(opening.path);
    media::Waveform wave;
    if (wav || !media::cachedWaveform(opening.path, wave)) {
        wave = {};
    }
    const Drawn shown = drawn(wave, !opening.oneRoom);
    ui::PrompterViewModel* prompter = parts.prompter;
    toTheWindow([prompter, title = opening.title, kind, length = facts.lengthMs, shown, rehearsal = opening.rehearsal] {
        prompter->rehearsalOpening(title, kind, length, shown.near, shown.far, shown.farShown, rehearsal);
    });
    fs::path playable = opening.path;
    if (wav) {
        const std::optional<fs::path> copy = mp3CopyOf(opening.path, facts.lengthMs, parts.cacheDirectory);
        if (!copy) {
            refuse("rehearsal-unreadable", opening.rehearsal);
            return;
        }
        playable = *copy;
    }
    {
        const std::lock_guard lock(this->openingLock);
        // A stop or another opening since: this one is over before it was shown.
        if (!current(opening.generation)) {
            return;
        }
        state.rehearsalOpen = true;
        parts.engine->playRecording(playable, false, kRehearsalPlayback);
    }
    read(self, opening, playable, facts.lengthMs, kind, shown);
}

void RehearsalWiring::Inside::read(const std::shared_ptr<Inside>& self, const Opening& opening, const fs::path& playable,
                                   std::int64_t lengthMs, const QString& kind, const Drawn& shown) {
    const std::uint64_t ticket = state.rehearsalFeed.expect(lengthMs, opening.oneRoom);
    if (!current(opening.generation)) {
        return;
    }
    ui::PrompterViewModel* prompter = parts.prompter;
    const std::uint64_t generation = opening.generation;
    const std::uint64_t rehearsal = opening.rehearsal;
    if (shown.near.empty()) {
        // Drawn beside the reading, which keeps pace with the playhead.
        onAWorker(self, [self, playable, generation, rehearsal, twoSides = !opening.oneRoom, prompter] {
            media::Waveform wave;
            if (!self->current(generation) || !media::waveformFor(playable, wave) || !self->current(generation)) {
                return;
            }
            self->toTheWindow([self, prompter, generation, rehearsal, shown = drawn(wave, twoSides)]() mutable {
                if (self->current(generation)) {
                    prompter->rehearsalDrawn(std::move(shown.near), std::move(shown.far), shown.farShown, rehearsal);
                }
            });
        });
    }
    bool fed = false;
    media::readSidesForRehearsal(playable, kFeedRate,
                                 [&](std::span<const std::int16_t> near, std::span<const std::int16_t> far) {
                                     if (!current(generation) || !state.rehearsalFeed.feedSides(ticket, near, far)) {
                                         return false;
                                     }
                                     if (!fed) {
                                         fed = true;
                                         toTheWindow([self, prompter, title = opening.title, kind, lengthMs, shown,
                                                      generation, rehearsal] {
                                             if (self->current(generation)) {
                                                 prompter->rehearsalChosen(title, kind, lengthMs, shown.near, shown.far,
                                                                           shown.farShown, rehearsal);
                                             }
                                         });
                                     }
                                     return true;
                                 });
    if (!fed) {
        const std::lock_guard lock(this->openingLock);
        if (current(generation)) {
            state.rehearsalOpen = false;
            refuse("rehearsal-unreadable", rehearsal);
        }
    }
}

void RehearsalWiring::stopRehearsal() {
    {
        const std::lock_guard lock(inside_->openingLock);
        ++inside_->state.rehearsalGeneration;
        inside_->state.rehearsalOpen = false;
        inside_->state.rehearsalFeed.rewind();
        inside_->parts.engine->stopPlaying(kRehearsalPlayback);
    }
}

void RehearsalWiring::pauseOrResumeRehearsal(bool playing) {
    if (playing) {
        inside_->parts.engine->resumePlaying(kRehearsalPlayback);
    } else {
        inside_->parts.engine->pausePlaying(kRehearsalPlayback);
    }
}

void RehearsalWiring::moveRehearsalPlayhead(std::int64_t ms) {
    inside_->parts.engine->seekPlayback(ms < 1 ? 0 : static_cast<std::uint64_t>(ms), kRehearsalPlayback);
}

void RehearsalWiring::listRehearsalChoices() {
    std::shared_ptr<Inside> inside = inside_;
    inside->parts.storage->withRecordings([inside](core::IRecordingStore& store) {
        core::RecordingQuery query;
        query.limit = kChoices;
        std::vector<core::Recording> rows;
        if (store.recordings(query, rows) != core::StoreStatus::ok) {
            rows.clear();
        }
        std::erase_if(rows, [](const core::Recording& row) { return row.file_path.empty() || row.duration_ms == 0; });
        ui::PrompterViewModel* prompter = inside->parts.prompter;
        inside->toTheWindow([prompter, rows = std::move(rows)] {
            QVariantList choices;
            const QLocale locale;
            for (const core::Recording& row : rows) {
                QVariantMap choice;
                choice.insert(QStringLiteral("id"), QString::fromStdString(row.id));
                choice.insert(QStringLiteral("who"), row.remote_name.empty()
                                                         ? ui::PrompterViewModel::tr("Unknown")
                                                         : QString::fromStdString(row.remote_name));
                const QDateTime when =
                    QDateTime::fromMSecsSinceEpoch(row.started_at.time_since_epoch().count() / 1000).toLocalTime();
                choice.insert(QStringLiteral("when"), locale.toString(when, QLocale::ShortFormat));
                choice.insert(QStringLiteral("durationMs"), static_cast<qint64>(row.duration_ms));
                choice.insert(QStringLiteral("incoming"), row.direction == core::CallDirection::incoming);
                choice.insert(QStringLiteral("external"), row.source == core::RecordingSource::external);
                choice.insert(QStringLiteral("imported"), row.source == core::RecordingSource::imported);
                choices.append(choice);
            }
            prompter->setRehearsalChoices(std::move(choices));
        });
    });
}

void RehearsalWiring::followPlayback(const plugins::tovalin::EngineHost::Playback& playback) {
    inside_->follow(inside_, playback);
}

std::function<void(const plugins::tovalin::EngineHost::Playback&)> RehearsalWiring::playbackFollower() const {
    return [inside = inside_](const plugins::tovalin::EngineHost::Playback& playback) {
        inside->follow(inside, playback);
    };
}

void RehearsalWiring::Inside::follow(const std::shared_ptr<Inside>& inside,
                                     const plugins::tovalin::EngineHost::Playback& playback) {
    ui::PrompterViewModel* prompter = parts.prompter;
    inside->toTheWindow([inside, prompter, playback] {
        if (playback.id == kRehearsalPlayback) {
            const auto at = static_cast<std::int64_t>(playback.positionMs);
            if (inside->state.rehearsalOpen.load()) {
                inside->state.rehearsalFeed.upTo(at);
            }
            prompter->rehearsalAt(at, playback.playing);
            if (playback.ended && prompter->running()) {
                prompter->stop();
            }
        } else if (prompter->rehearsalPlaying()) {
            // The port plays something else now.
            prompter->rehearsalAt(prompter->rehearsalAtMs(), false);
        }
    });
}

bool RehearsalWiring::settled(int limitMs) {
    QThreadPool* pool = nullptr;
    {
        const std::lock_guard lock(inside_->openingLock);
        pool = inside_->pool;
    }
    return pool == nullptr || pool->waitForDone(limitMs);
}

std::unique_ptr<RehearsalWiring> wireTheRehearsal(RehearsalParts parts, LibraryWiring& library) {
    auto wiring = std::make_unique<RehearsalWiring>(std::move(parts));
    wiring->install();
    library.followAlongside(wiring->playbackFollower());
    return wiring;
}

}  // namespace tovalin::shell
