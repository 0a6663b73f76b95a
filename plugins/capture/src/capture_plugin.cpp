#include "tovalin/plugins/capture/capture_plugin.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "tovalin/capture/known_applications.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/media/mp3_encoder.h"
#include "tovalin/plugins/recordings_folder.h"
#include "tovalin/plugins/roster.h"

namespace tovalin::plugins::capture {

namespace {

// The user's own table of known applications, when there is one that reads.
void useTheUsersApplications() {
    const std::filesystem::path file = core::configDirectory() / "applications.txt";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ::tovalin::capture::Applications table = ::tovalin::capture::readApplications(text.str());
    core::Logger& logger = core::Logger::instance();
    if (table.applications.empty() && table.never.empty()) {
        logger.log(core::LogLevel::warning, "capture",
                   "there is a table of applications in " + core::asUtf8(file) +
                       " and nothing in it could be read; keeping the one this build ships");
        return;
    }
    logger.log(core::LogLevel::info, "capture",
               "using the table of applications in " + core::asUtf8(file) + ": " +
                   std::to_string(table.applications.size()) + " named, " + std::to_string(table.never.size()) +
                   " never a conversation");
    ::tovalin::capture::useApplications(std::move(table));
}

std::unique_ptr<core::IAudioEncoder> mp3File(const std::filesystem::path& path, const core::EncoderSettings& settings) {
    auto encoder = std::make_unique<media::Mp3Encoder>();
    if (encoder->open(path, settings) != core::EncoderStatus::ok) {
        return nullptr;
    }
    return encoder;
}

}  // namespace

container::Manifest captureManifest() {
    return rosterManifest("capture", "Capture", "Recording a conversation happening in another application",
                          {"mediastorage"}, {}, false, true);
}

CapturePlugin::~CapturePlugin() {
    letGo();
}

bool CapturePlugin::initialize(container::PluginContext& context, std::string& why) {
    auto* store = static_cast<core::IRecordingStore*>(
        context.services.lookUp("mediastorage.recordings", typeid(core::IRecordingStore), {}));
    if (store == nullptr) {
        why = "the recordings library is not there";
        return false;
    }
    // The controller uses the capture, so it goes first.
    controller_.reset();
    system_ = ::tovalin::capture::makeSystemCapture();
    useTheUsersApplications();
    controller_ = std::make_unique<CaptureController>(
        system_.get(), &mp3File, [settings = context.settings] { return currentRecordingsRoot(settings); }, store,
        nullptr);
    return offerOrSay<ICaptureControl>(context, "capture.controller", controller_.get(), why);
}

void CapturePlugin::leaving() {
    letGo();
}

void CapturePlugin::letGo() {
    // Finishing the controller ends any recording and tells the written callback; the capture it
    // read from goes after it.
    controller_.reset();
    system_.reset();
}

}  // namespace tovalin::plugins::capture

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::capture::CapturePlugin;
    return &tovalin::plugins::LoadedPlugin<CapturePlugin, &tovalin::plugins::capture::captureManifest>::entry;
}
