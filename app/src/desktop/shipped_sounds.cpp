#include "shipped_sounds.h"

#include <QFile>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/telephony/shipped_sounds.h"

namespace tovalin::ui {
namespace {

std::string copyOf(std::string_view name) {
    return cachedSoundFile(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

std::string defaultRing() {
    return copyOf(core::bundledRingtoneFile(core::defaultRingtone()));
}

}  // namespace

std::string cachedSoundFile(const QString& name) {
    const std::filesystem::path folder = core::cacheDirectory();
    if (folder.empty()) {
        return {};
    }
    QFile resource(QStringLiteral(":/sounds/") + name);
    if (!resource.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = resource.readAll();
    const std::filesystem::path copy =
        core::keptCopy(folder, name.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return copy.empty() ? std::string() : core::asUtf8(copy);
}

std::string toneFile(core::CallTone tone, const core::RingtoneChoice& choice) {
    switch (tone) {
    case core::CallTone::ringing:
        return ringtoneFile(choice);
    case core::CallTone::ringback:
        return copyOf("ringback.wav");
    case core::CallTone::disconnect:
        return copyOf("disconnect.wav");
    case core::CallTone::autoAnswer:
        return copyOf("auto-answer.wav");
    case core::CallTone::busy:
        return copyOf("busy.wav");
    default:
        return {};
    }
}

bool toneLoops(core::CallTone tone) {
    return tone == core::CallTone::ringing || tone == core::CallTone::ringback;
}

std::string ringtoneFile(const core::RingtoneChoice& choice) {
    if (!choice.bundled.empty() || choice.file.empty()) {
        const std::string_view file = core::bundledRingtoneFile(choice.bundled);
        if (!file.empty()) {
            if (std::string copy = copyOf(file); !copy.empty()) {
                return copy;
            }
        }
        return defaultRing();
    }
    if (core::inspectRingtoneFile(choice.file) == core::RingtoneProblem::playable) {
        return core::asUtf8(choice.file);
    }
    core::Logger::instance().log(core::LogLevel::warning, "ui",
                                 "the chosen ring cannot be played, so the phone rings with its own: " +
                                     core::asUtf8(choice.file));
    return defaultRing();
}

std::string testSoundFile() {
    return copyOf("test.wav");
}

std::string noticeFile(const std::string& chosen) {
    if (chosen.empty()) {
        return shippedNoticeFile();
    }
    if (core::inspectRingtoneFile(core::fromUtf8(chosen)) == core::RingtoneProblem::playable) {
        return chosen;
    }
    core::Logger::instance().log(
        core::LogLevel::warning, "ui",
        "the chosen recording notice cannot be played, so the shipped one is used instead: " + chosen);
    return shippedNoticeFile();
}

std::string shippedNoticeFile() {
    return copyOf(core::kShippedNotice);
}

std::string recordingToneFile() {
    return copyOf(core::kShippedBeep);
}

std::string dtmfFile(char key) {
    if (key >= '0' && key <= '9') {
        return cachedSoundFile(QStringLiteral("dtmf-%1.wav").arg(QChar(key)));
    }
    if (key == '*') {
        return copyOf("dtmf-star.wav");
    }
    if (key == '#') {
        return copyOf("dtmf-hash.wav");
    }
    return {};
}

}  // namespace tovalin::ui
