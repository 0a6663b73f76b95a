// What the prompter window saves, written where the person chose.
#include <QUrl>

#include <fstream>

#include "prompter_wiring.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::shell {

bool writePrompterFile(const QString& target, const QString& text) {
    const QUrl url(target, QUrl::TolerantMode);
    const QString path = url.isLocalFile() ? url.toLocalFile() : target;
    const std::filesystem::path file = core::fromUtf8(path.toStdString());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        core::Logger::instance().log(core::LogLevel::warning, "realtime",
                                     "the prompter could not be written to " + core::asUtf8(file));
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    out.write(bytes.constData(), bytes.size());
    out.close();
    if (!out) {
        core::Logger::instance().log(core::LogLevel::warning, "realtime",
                                     "the prompter could not be written to " + core::asUtf8(file));
        return false;
    }
    return true;
}

}  // namespace tovalin::shell
