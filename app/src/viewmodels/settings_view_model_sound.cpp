// The sound part of the settings view model: device pickers, ring tones, volumes, tests and the
// microphone meter. Devices and the ring tone change here only when the sink's report comes back.
#include <algorithm>
#include <filesystem>

#include "desktop/shipped_sounds.h"
#include "settings_view_model.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui {
namespace {

using DeviceKey = std::pair<std::string, std::string>;

DeviceKey keyOf(const core::AudioDevice& device) {
    return {device.driver, device.name};
}

bool same(const core::AudioDevice& device, const core::AudioDeviceInfo& info) {
    return device.driver == info.driver && device.name == info.name;
}

core::DeviceRole roleOf(SettingsViewModel::Picker picker) {
    return picker == SettingsViewModel::Picker::Microphone ? core::DeviceRole::capture : core::DeviceRole::playback;
}

const std::string& descriptionFor(const core::AudioDeviceInfo& info, core::DeviceRole role) {
    return role == core::DeviceRole::capture ? info.description : info.detail;
}

SettingsViewModel::RingProblem problemOf(core::RingtoneProblem verdict) {
    const int number = static_cast<int>(verdict);
    return number >= 1 && number <= 6 ? static_cast<SettingsViewModel::RingProblem>(number)
                                      : SettingsViewModel::RingProblem::Playable;
}

QString fileNameOf(const std::filesystem::path& path) {
    return QString::fromStdString(path.filename().string());
}

bool isOwnFile(const core::RingtoneChoice& ringtone) {
    return ringtone.bundled.empty() && !ringtone.file.empty();
}

int clampedVolume(int value) {
    return std::clamp(value, 0, 100);
}

}  // namespace

QVariantMap entryFor(const core::AudioDevice& device, const QString& description, bool present) {
    return QVariantMap{{QStringLiteral("name"), QString::fromStdString(device.name)},
                       {QStringLiteral("driver"), QString::fromStdString(device.driver)},
                       {QStringLiteral("description"), description},
                       {QStringLiteral("present"), present}};
}

core::AudioDevice SettingsViewModel::chosenFor(Picker picker) const {
    switch (picker) {
        case Picker::Speakers:
            return audio_.speakers;
        case Picker::Ringer:
            return audio_.ringer;
        case Picker::Microphone:
            break;
    }
    return audio_.microphone;
}

const core::DeviceSelection& SettingsViewModel::selectionFor(Picker picker) const {
    switch (picker) {
        case Picker::Speakers:
            return audioResult_.speakers;
        case Picker::Ringer:
            return audioResult_.ringer;
        case Picker::Microphone:
            break;
    }
    return audioResult_.microphone;
}

std::vector<core::AudioDevice> SettingsViewModel::devicesFor(Picker picker) const {
    // The system default first; for the ringer it means ringing with the speakers.
    std::vector<core::AudioDevice> list{core::AudioDevice{}};
    for (const core::AudioDeviceInfo& info : devices_) {
        if (picker == Picker::Microphone ? info.inputs > 0 : info.outputs > 0) {
            list.push_back(core::AudioDevice{info.driver, info.name});
        }
    }
    const core::AudioDevice held = chosenFor(picker);
    if (!held.name.empty() && std::find(list.begin(), list.end(), held) == list.end()) {
        list.push_back(held);
    }
    return list;
}

QString SettingsViewModel::describe(const core::AudioDevice& device, core::DeviceRole role) const {
    const auto listed = std::find_if(devices_.begin(), devices_.end(),
                                     [&device](const core::AudioDeviceInfo& info) { return same(device, info); });
    if (listed != devices_.end()) {
        return QString::fromStdString(descriptionFor(*listed, role));
    }
    const auto seen = rememberedDevices_.find(keyOf(device));
    return seen == rememberedDevices_.end() ? QString() : QString::fromStdString(descriptionFor(seen->second, role));
}

QVariantList SettingsViewModel::entriesFor(Picker picker, bool markMissing) const {
    const core::AudioDevice held = chosenFor(picker);
    const bool missing = markMissing && selectionFor(picker).use == core::DeviceUse::missing;
    QVariantList entries;
    for (const core::AudioDevice& device : devicesFor(picker)) {
        entries.append(entryFor(device, describe(device, roleOf(picker)), !(missing && device == held)));
    }
    return entries;
}

int SettingsViewModel::indexIn(Picker picker) const {
    const std::vector<core::AudioDevice> list = devicesFor(picker);
    const auto found = std::find(list.begin(), list.end(), chosenFor(picker));
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

QVariantList SettingsViewModel::microphones() const {
    return entriesFor(Picker::Microphone, true);
}

QVariantList SettingsViewModel::speakers() const {
    return entriesFor(Picker::Speakers, true);
}

QVariantList SettingsViewModel::ringers() const {
    return entriesFor(Picker::Ringer, true);
}

int SettingsViewModel::microphoneIndex() const {
    return indexIn(Picker::Microphone);
}

int SettingsViewModel::speakerIndex() const {
    return indexIn(Picker::Speakers);
}

int SettingsViewModel::ringerIndex() const {
    return indexIn(Picker::Ringer);
}

bool SettingsViewModel::microphoneMissing() const {
    return audioResult_.microphone.use == core::DeviceUse::missing;
}

bool SettingsViewModel::speakersMissing() const {
    return audioResult_.speakers.use == core::DeviceUse::missing;
}

bool SettingsViewModel::ringerMissing() const {
    return audioResult_.ringer.use == core::DeviceUse::missing;
}

void SettingsViewModel::choose(Picker picker, int index) {
    if (!post_ || !storeAudio_) {
        return;
    }
    const std::vector<core::AudioDevice> list = devicesFor(picker);
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return;
    }
    core::AudioSettings wanted = audio_;
    switch (picker) {
        case Picker::Microphone:
            wanted.microphone = list[static_cast<std::size_t>(index)];
            break;
        case Picker::Speakers:
            wanted.speakers = list[static_cast<std::size_t>(index)];
            break;
        case Picker::Ringer:
            wanted.ringer = list[static_cast<std::size_t>(index)];
            break;
    }
    if (wanted != audio_) {
        leave(storeAudio_, std::move(wanted));
    }
}

void SettingsViewModel::chooseMicrophone(int index) {
    choose(Picker::Microphone, index);
}

void SettingsViewModel::chooseSpeakers(int index) {
    choose(Picker::Speakers, index);
}

void SettingsViewModel::chooseRinger(int index) {
    choose(Picker::Ringer, index);
}

QVariantList SettingsViewModel::ringtones() const {
    QVariantList entries;
    for (const core::BuiltInRingtone& ring : core::bundledRingtones()) {
        entries.append(QVariantMap{{QStringLiteral("id"), QString::fromUtf8(ring.name.data(), ring.name.size())},
                                   {QStringLiteral("own"), false},
                                   {QStringLiteral("name"), QString()}});
    }
    if (isOwnFile(audio_.ringtone)) {
        entries.append(QVariantMap{{QStringLiteral("id"), QString()},
                                   {QStringLiteral("own"), true},
                                   {QStringLiteral("name"), fileNameOf(audio_.ringtone.file)}});
    }
    return entries;
}

int SettingsViewModel::ringtoneIndex() const {
    const auto shipped = core::bundledRingtones();
    if (isOwnFile(audio_.ringtone)) {
        return static_cast<int>(shipped.size());
    }
    const auto found = std::find_if(shipped.begin(), shipped.end(), [this](const core::BuiltInRingtone& ring) {
        return ring.name == audio_.ringtone.bundled;
    });
    return found == shipped.end() ? 0 : static_cast<int>(found - shipped.begin());
}

void SettingsViewModel::clearRingtoneProblem() {
    if (ringtoneProblem_ == RingProblem::Playable) {
        return;
    }
    ringtoneProblem_ = RingProblem::Playable;
    ringtoneProblemFile_.clear();
    emit ringtoneProblemChanged();
}

void SettingsViewModel::chooseRingtone(int index) {
    const auto shipped = core::bundledRingtones();
    if (!post_ || !storeAudio_ || index < 0 || index >= static_cast<int>(shipped.size())) {
        return;
    }
    // A ring chosen from the list answers a file refused before it, also when it is the one stored.
    clearRingtoneProblem();
    core::AudioSettings wanted = audio_;
    wanted.ringtone = core::RingtoneChoice{std::string(shipped[static_cast<std::size_t>(index)].name), {}};
    if (wanted == audio_) {
        return;
    }
    leave(storeAudio_, std::move(wanted));
}

void SettingsViewModel::chooseRingtoneFile(const QUrl& url) {
    if (!post_ || !storeAudio_) {
        return;
    }
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (path.isEmpty()) {
        return;
    }
    const std::filesystem::path file(path.toStdString());
    ringtoneProblem_ = problemOf(core::inspectRingtoneFile(file));
    ringtoneProblemFile_ = fileNameOf(file);
    emit ringtoneProblemChanged();
    if (ringtoneProblem_ != RingProblem::Playable) {
        core::Logger::instance().log(core::LogLevel::info, "ui", "refused a ring file: " + path.toStdString());
        return;
    }
    core::AudioSettings wanted = audio_;
    wanted.ringtone = core::RingtoneChoice{{}, file};
    if (wanted != audio_) {
        leave(storeAudio_, std::move(wanted));
    }
}

void SettingsViewModel::inspectChosenRingtone() {
    RingProblem problem = RingProblem::Playable;
    QString name;
    if (isOwnFile(audio_.ringtone) &&
        core::inspectRingtoneFile(audio_.ringtone.file) != core::RingtoneProblem::playable) {
        // Whatever is wrong with it now, the phone rings with its own sound instead.
        problem = RingProblem::NoSuchFile;
        name = fileNameOf(audio_.ringtone.file);
    }
    if (problem == ringtoneProblem_ && name == ringtoneProblemFile_) {
        return;
    }
    ringtoneProblem_ = problem;
    ringtoneProblemFile_ = name;
    emit ringtoneProblemChanged();
}

bool SettingsViewModel::audioIsDefault() const {
    return audio_ == core::AudioSettings{} && shownVolumes_ == audio_.volumes;
}

void SettingsViewModel::setVolume(std::int32_t core::Volumes::*volume, int value) {
    const int clamped = clampedVolume(value);
    if (shownVolumes_.*volume == clamped) {
        return;
    }
    shownVolumes_.*volume = clamped;
    emit volumesChanged();
    // A dragged slider is stored once, after it stops.
    volumeCommitTimer_.start();
}

void SettingsViewModel::setMicrophoneVolume(int volume) {
    setVolume(&core::Volumes::microphone, volume);
}

void SettingsViewModel::setSpeakerVolume(int volume) {
    setVolume(&core::Volumes::speakers, volume);
}

void SettingsViewModel::setRingVolume(int volume) {
    setVolume(&core::Volumes::ring, volume);
}

void SettingsViewModel::setNoticeVolume(int volume) {
    setVolume(&core::Volumes::notifications, volume);
}

void SettingsViewModel::commitVolumes() {
    if (!post_ || !storeAudio_) {
        return;
    }
    core::AudioSettings wanted = audio_;
    wanted.volumes = shownVolumes_;
    if (wanted == audio_) {
        return;
    }
    leave(storeAudio_, wanted);
    if (!canTest_) {
        return;
    }
    // A sample at the new level, the ring before the other sounds.
    if (wanted.volumes.ring != audio_.volumes.ring) {
        playTest(core::ToneOutput::ringer, ringtoneFile(audio_.ringtone), core::ToneLevel::ring);
    } else if (wanted.volumes.notifications != audio_.volumes.notifications) {
        playTest(core::ToneOutput::speakers, toneFile(core::CallTone::busy, audio_.ringtone), core::ToneLevel::notice);
    }
}

void SettingsViewModel::resetAudio() {
    if (!post_ || !storeAudio_) {
        return;
    }
    if (audioIsDefault()) {
        return;
    }
    volumeCommitTimer_.stop();
    const core::AudioSettings defaults;
    if (shownVolumes_ != defaults.volumes) {
        shownVolumes_ = defaults.volumes;
        emit volumesChanged();
    }
    clearRingtoneProblem();
    leave(storeAudio_, defaults);
}

void SettingsViewModel::refreshDevices() {
    if (post_ && refresh_) {
        post_([refresh = refresh_] { refresh(); });
    }
}

void SettingsViewModel::applyAudio(std::vector<core::AudioDeviceInfo> devices, core::AudioSettings settings,
                                   core::AudioApplyResult result) {
    if (devices == devices_ && settings == audio_ && result == audioResult_) {
        return;
    }
    for (const core::AudioDeviceInfo& info : devices) {
        rememberedDevices_[{info.driver, info.name}] = info;
    }
    devices_ = std::move(devices);
    audio_ = std::move(settings);
    audioResult_ = result;
    // An answer that arrives during a drag does not move the slider back.
    if (!volumeCommitTimer_.isActive() && shownVolumes_ != audio_.volumes) {
        shownVolumes_ = audio_.volumes;
        emit volumesChanged();
    }
    inspectChosenRingtone();
    emit audioChanged();
}

void SettingsViewModel::setRingPlaying(bool playing) {
    if (playing == ringPlaying_) {
        return;
    }
    ringPlaying_ = playing;
    emit ringPlayingChanged();
}

void SettingsViewModel::playTest(core::ToneOutput output, const std::string& file, core::ToneLevel level) {
    if (!post_ || !probe_.play || file.empty()) {
        return;
    }
    setRingPlaying(level == core::ToneLevel::ring);
    post_([play = probe_.play, output, file, level] { play(output, file, level); });
}

void SettingsViewModel::testSpeakers() {
    if (canTest_) {
        playTest(core::ToneOutput::speakers, testSoundFile(), core::ToneLevel::speaker);
    }
}

void SettingsViewModel::testRinger() {
    if (canTest_) {
        playTest(core::ToneOutput::ringer, ringtoneFile(audio_.ringtone), core::ToneLevel::ring);
    }
}

void SettingsViewModel::stopTest() {
    if (post_ && probe_.stop) {
        post_([stop = probe_.stop] { stop(); });
    }
    setRingPlaying(false);
}

void SettingsViewModel::setCanTest(bool allowed) {
    if (allowed == canTest_) {
        return;
    }
    canTest_ = allowed;
    emit canTestChanged();
}

void SettingsViewModel::reportToneEnded() {
    setRingPlaying(false);
}

void SettingsViewModel::watchMicrophone(bool watching) {
    if (!post_ || !probe_.watch || watching == microphoneLevelTimer_.isActive()) {
        return;
    }
    if (watching) {
        microphoneLevelTimer_.start();
        post_([watch = probe_.watch] { watch(true); });
        return;
    }
    microphoneLevelTimer_.stop();
    post_([watch = probe_.watch] { watch(false); });
    microphoneMeter_.shown = 0.0;
    emit levelChanged();
}

void SettingsViewModel::reportLevel(std::uint32_t level) {
    // A sample still in flight when watching stopped does not move the meter again.
    if (!microphoneLevelTimer_.isActive()) {
        return;
    }
    const double before = microphoneMeter_.shown;
    microphoneMeter_.observe(level);
    if (microphoneMeter_.shown != before) {
        emit levelChanged();
    }
}

}  // namespace tovalin::ui
