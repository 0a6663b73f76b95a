#include "tovalin/plugins/webui/webui_plugin.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <system_error>

#include "tovalin/core/foundation/paths.h"
#include "tovalin/plugins/recordings_folder.h"
#include "tovalin/plugins/roster.h"

namespace tovalin::plugins::webui {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOwner = "webui";
constexpr std::uint64_t kPieceBytes = 64 * 1024;

core::ApiResponse htmlAnswer(std::int32_t status, std::string page) {
    core::ApiResponse response;
    response.status = status;
    response.contentType = "text/html; charset=utf-8";
    response.body = std::move(page);
    return response;
}

std::string soundTypeOf(std::string_view format) {
    if (format == "mp3") {
        return "audio/mpeg";
    }
    if (format == "wav") {
        return "audio/wav";
    }
    if (format == "ogg" || format == "opus") {
        return "audio/ogg";
    }
    if (format == "flac") {
        return "audio/flac";
    }
    if (format == "m4a" || format == "aac") {
        return "audio/mp4";
    }
    return "application/octet-stream";
}

// The file a row's sound path names, when it lies inside the root once every link is followed.
// A row is outside input to this server: an absolute path, a ".." step or a link leading out of
// the root would let a request read any file of the user. Empty with `gone` set when the file is
// not there.
fs::path soundFileIn(const fs::path& root, const std::string& rowPath, bool& gone) {
    gone = false;
    const fs::path relative = core::fromUtf8(rowPath);
    if (relative.empty() || relative.has_root_path()) {
        return {};
    }
    for (const fs::path& step : relative) {
        if (step == "..") {
            return {};
        }
    }
    std::error_code error;
    const fs::path base = fs::canonical(root, error);
    if (error) {
        gone = true;
        return {};
    }
    const fs::path file = fs::canonical(base / relative, error);
    if (error) {
        gone = true;
        return {};
    }
    const auto [rootEnd, fileAt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (rootEnd != base.end() || fileAt == file.end()) {
        return {};
    }
    return file;
}

}  // namespace

container::Manifest webUiManifest() {
    return rosterManifest("webui", "Browser interface", "The recordings and their transcripts, opened in a browser",
                          {"integration"}, {"mediastorage", "transcription"}, false, true);
}

bool WebUiPlugin::initialize(container::PluginContext& context, std::string& why) {
    registry_ = &context.services;
    settings_ = context.settings;
    if (!context.offer<IPageLanguage>("webui.language", container::Version{1, 0, 0}, this)) {
        why = "the page language is already offered by something else";
        return false;
    }
    return true;
}

bool WebUiPlugin::ready(container::PluginContext& context, std::string&) {
    auto* router = static_cast<core::ApiRouter*>(context.services.lookUp("integration.routes", typeid(core::ApiRouter), {}));
    if (router == nullptr) {
        return true;
    }
    router_ = router;
    const std::string owner(kOwner);
    router_->add({"GET", "/ui", core::ApiAccess::read, owner, "The recordings, as a page a browser can open"},
                 [this](const core::ApiRequest& request) { return list(request); });
    router_->add({"GET", "/ui/recordings/{id}", core::ApiAccess::read, owner,
                  "One recording and its transcript, as a page"},
                 [this](const core::ApiRequest& request) { return page(request); });
    router_->add({"GET", "/ui/recordings/{id}/audio", core::ApiAccess::read, owner,
                  "The sound of one recording, for the page above"},
                 [this](const core::ApiRequest& request) { return audio(request); });
    return true;
}

void WebUiPlugin::leaving() {
    if (router_ != nullptr) {
        router_->removeRoutesOf(std::string(kOwner));
        router_ = nullptr;
    }
}

void WebUiPlugin::speak(std::string_view language) {
    spoken_.store(wordsIn(language));
}

core::IRecordingStore* WebUiPlugin::recordings() const {
    if (registry_ == nullptr) {
        return nullptr;
    }
    return static_cast<core::IRecordingStore*>(
        registry_->lookUp("mediastorage.recordings", typeid(core::IRecordingStore), {}));
}

core::ITranscriptStore* WebUiPlugin::readings() const {
    if (registry_ == nullptr) {
        return nullptr;
    }
    return static_cast<core::ITranscriptStore*>(
        registry_->lookUp("transcription.transcripts", typeid(core::ITranscriptStore), {}));
}

std::filesystem::path WebUiPlugin::soundRoot() const {
    return currentRecordingsRoot(settings_);
}

const Words& WebUiPlugin::wordsOf(const core::ApiRequest& request) const {
    return wordsFor(request.header("Accept-Language"), spoken_.load());
}

core::ApiResponse WebUiPlugin::list(const core::ApiRequest& request) const {
    const Words& words = wordsOf(request);
    core::IRecordingStore* store = recordings();
    if (store == nullptr) {
        return htmlAnswer(503, unavailablePage(words, words.noLibrary));
    }
    core::RecordingQuery query;
    query.limit = 500;
    std::vector<core::Recording> rows;
    if (store->recordings(query, rows) != core::StoreStatus::ok) {
        return htmlAnswer(503, unavailablePage(words, words.unreadable));
    }
    return htmlAnswer(200, listPage(rows, words, currentConfiguration(settings_).accounts));
}

core::ApiResponse WebUiPlugin::page(const core::ApiRequest& request) const {
    const Words& words = wordsOf(request);
    core::IRecordingStore* store = recordings();
    if (store == nullptr) {
        return htmlAnswer(503, unavailablePage(words, words.noLibrary));
    }
    core::Recording recording;
    if (store->recording(request.id, recording) != core::StoreStatus::ok) {
        return htmlAnswer(404, missingPage(words));
    }
    std::optional<core::Transcript> transcript;
    if (core::ITranscriptStore* transcripts = readings()) {
        core::Transcript primary;
        if (transcripts->primaryTranscript(recording.id, primary) == core::StoreStatus::ok) {
            transcript = std::move(primary);
        }
    }
    return htmlAnswer(200,
                      recordingPage(words, recording, transcript, currentConfiguration(settings_).accounts));
}

core::ApiResponse WebUiPlugin::audio(const core::ApiRequest& request) const {
    const Words& words = wordsOf(request);
    core::IRecordingStore* store = recordings();
    if (store == nullptr) {
        return htmlAnswer(503, unavailablePage(words, words.noLibrary));
    }
    core::Recording recording;
    if (store->recording(request.id, recording) != core::StoreStatus::ok || recording.file_path.empty()) {
        return htmlAnswer(404, missingPage(words));
    }
    bool gone = false;
    const fs::path file = soundFileIn(soundRoot(), recording.file_path, gone);
    if (file.empty()) {
        return htmlAnswer(404, gone ? unavailablePage(words, words.soundGone) : missingPage(words));
    }
    std::error_code error;
    const bool regular = fs::is_regular_file(file, error);
    std::ifstream opened(file, std::ios::binary);
    if (!regular || !opened) {
        return htmlAnswer(404, unavailablePage(words, words.soundGone));
    }
    opened.seekg(0, std::ios::end);
    const std::streamoff size = opened.tellg();
    opened.close();

    core::ApiResponse response;
    response.contentType = soundTypeOf(recording.format);
    response.headers.emplace_back("Accept-Ranges", "bytes");
    response.streamLength = size < 0 ? 0 : static_cast<std::uint64_t>(size);
    // A fresh handle per piece: several pieces of one answer may be asked for on different threads.
    response.stream = [file](std::uint64_t offset, std::uint64_t length, std::string& chunk) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            return false;
        }
        in.seekg(static_cast<std::streamoff>(offset));
        // The server asks for all that remains and comes back for the rest, so a long recording is
        // never held whole.
        chunk.resize(static_cast<std::size_t>(std::min<std::uint64_t>(length, kPieceBytes)));
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        chunk.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        return !chunk.empty();
    };
    return response;
}

}  // namespace tovalin::plugins::webui

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::webui::WebUiPlugin;
    return &tovalin::plugins::LoadedPlugin<WebUiPlugin, &tovalin::plugins::webui::webUiManifest>::entry;
}
