#include <string>
#include <utility>

#include "tovalin/core/foundation/paths.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::plugins::tovalin {
namespace {

constexpr std::int64_t kPlayheadEveryMs = 50;

void uiLog(core::LogLevel level, const std::string& text) {
    core::Logger::instance().log(level, "ui", text);
}

std::string orNobody(const std::string& id) {
    return id.empty() ? std::string("nobody") : id;
}

}  // namespace

void EngineHost::setPlaybackListener(std::function<void(const Playback&)> listener) {
    playbackListener = std::move(listener);
}

void EngineHost::setPlaybackFailureListener(std::function<void(const std::filesystem::path&)> listener) {
    playbackFailureListener = std::move(listener);
}

void EngineHost::playRecording(std::filesystem::path path, bool play, std::string id) {
    post([this, path = std::move(path), play, id = std::move(id)] { openHere(path, play, id, 0); });
}

void EngineHost::resumePlaying(std::string id) {
    post([this, id = std::move(id)] {
        if (player && playingId == id) {
            backend->playFrom(player.get());
            playing = true;
            armThePlayhead();
            publishPlayback(false);
            return;
        }
        if (const auto found = standings.find(id); found != standings.end()) {
            uiLog(core::LogLevel::info, "the player goes to " + id + ", from " + orNobody(playingId));
            const Standing standing = found->second;
            openHere(standing.path, true, id, standing.positionMs);
            return;
        }
        uiLog(core::LogLevel::debug, "nothing is open to play yet for " + orNobody(id));
    });
}

void EngineHost::pausePlaying(std::string id) {
    post([this, id = std::move(id)] {
        if (!player || playingId != id) {
            uiLog(core::LogLevel::debug, "nothing is open to pause for " + orNobody(id));
            return;
        }
        if (playheadTimer != 0) {
            loop.cancel(playheadTimer);
            playheadTimer = 0;
        }
        backend->playFrom(nullptr);
        playing = false;
        publishPlayback(false);
    });
}

void EngineHost::stopPlaying(std::string id) {
    post([this, id = std::move(id)] {
        standings.erase(id);
        if (player && playingId == id) {
            stopPlayingHere();
            publishPlayback(false);
        }
    });
}

void EngineHost::seekPlayback(std::uint64_t ms, std::string id) {
    post([this, ms, id = std::move(id)] {
        if (player && playingId == id) {
            const bool wasPlaying = playing;
            backend->playFrom(nullptr);
            player->seek(ms);
            if (wasPlaying) {
                backend->playFrom(player.get());
            }
            publishPlayback(false);
            return;
        }
        if (const auto found = standings.find(id); found != standings.end()) {
            found->second.positionMs = ms;
        }
    });
}

void EngineHost::setPlaybackSpeed(double speed, std::string id) {
    post([this, speed, id = std::move(id)] {
        standings[id].speed = speed;
        if (player && playingId == id) {
            player->setSpeed(speed);
        }
    });
}

void EngineHost::setPlaybackChannels(bool near, bool far, std::string id) {
    post([this, near, far, id = std::move(id)] {
        Standing& standing = standings[id];
        standing.near = near;
        standing.far = far;
        if (player && playingId == id) {
            player->setChannels(near, far);
        }
    });
}

void EngineHost::publishPlayback(bool ended) {
    if (!playbackListener) {
        return;
    }
    Playback report;
    report.playing = playing;
    report.ended = ended;
    if (player) {
        report.positionMs = player->positionMs();
        report.durationMs = player->lengthMs();
        report.id = playingId;
    }
    playbackListener(report);
}

void EngineHost::stopPlayingHere() {
    if (playheadTimer != 0) {
        loop.cancel(playheadTimer);
        playheadTimer = 0;
    }
    backend->playFrom(nullptr);
    player.reset();
    playing = false;
    playingFile.clear();
    playingId.clear();
}

void EngineHost::rememberWhereItWas() {
    if (!player || playingId.empty() || playingFile.empty()) {
        return;
    }
    Standing standing;
    standing.path = playingFile;
    standing.positionMs = player->positionMs();
    standings[playingId] = standing;
}

void EngineHost::armThePlayhead() {
    if (playheadTimer != 0) {
        loop.cancel(playheadTimer);
    }
    playheadTimer = loop.scheduleAfter(kPlayheadEveryMs, [this] { playheadTick(); });
}

void EngineHost::playheadTick() {
    playheadTimer = 0;
    if (!player) {
        return;
    }
    if (player->finished()) {
        backend->playFrom(nullptr);
        playing = false;
        player->seek(0);
        if (const auto found = standings.find(playingId); found != standings.end()) {
            found->second.positionMs = 0;
        }
        publishPlayback(true);
        return;
    }
    publishPlayback(false);
    armThePlayhead();
}

void EngineHost::openHere(const std::filesystem::path& path, bool play, const std::string& id,
                          std::uint64_t fromMs) {
    rememberWhereItWas();
    stopPlayingHere();
    playingFile = path;
    playingId = id;
    Standing& standing = standings[id];
    standing.path = path;
    standing.positionMs = fromMs;

    const std::uint32_t rate = backend->playbackRate();
    player = std::make_unique<media::Mp3Stream>(path, rate == 0 ? 16000 : rate);
    if (!player->start()) {
        uiLog(core::LogLevel::warning, "the recording would not open: " + core::asUtf8(path));
        player.reset();
        playingFile.clear();
        playingId.clear();
        standings.erase(id);
        publishPlayback(false);
        if (playbackFailureListener) {
            playbackFailureListener(path);
        }
        return;
    }
    player->setSpeed(standing.speed);
    player->setChannels(standing.near, standing.far);
    // The stream began decoding at start, before the standing's speed and sides were set: seeking
    // (to the beginning too) drops what it queued, so they hold from the first sample heard.
    player->seek(fromMs);

    std::string line = "opened for playback: " + core::asUtf8(path.filename()) + ", " +
                       std::to_string(player->lengthMs()) + " ms, for " + orNobody(playingId);
    if (fromMs != 0) {
        line += ", from " + std::to_string(fromMs) + " ms";
    }
    line += play ? ", playing" : ", standing at the beginning";
    uiLog(core::LogLevel::info, line);

    if (!play) {
        playing = false;
        publishPlayback(false);
        return;
    }
    backend->playFrom(player.get());
    playing = true;
    publishPlayback(false);
    armThePlayhead();
}

}  // namespace tovalin::plugins::tovalin
