#include "command_line.h"

#include <string_view>

#include "tovalin/core/foundation/version.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::shell {

const char* helpText() {
    return "A desktop SIP telephone. What it can be told is in its settings\n"
           "window, and what it keeps is under the directories the desktop\n"
           "gives it; the options here exist for the installer rather than\n"
           "for a person.\n"
           "\n"
           "usage: tovalin [options] [link]\n"
           "\n"
           "  link            a tel:, callto:, sip: or sips: link: its number is\n"
           "                  put in the dial field (of the copy already running,\n"
           "                  if there is one), never dialled by itself\n"
           "  --minimised     start without showing the window, as a login\n"
           "                  start does\n"
           "  --quit          tell the phone this user is running to close,\n"
           "                  and wait until it has\n"
           "  --log-level     error, warning, info, debug or trace\n"
           "  --version       print the version and exit\n"
           "  --help          print this and exit\n";
}

PreScan preScan(int argc, const char* const* argv, std::ostream& out) {
    PreScan scan;
    for (int index = 1; index < argc; ++index) {
        if (argv[index] == nullptr) {
            continue;
        }
        const std::string_view argument(argv[index]);
        if (core::dialLink(argument)) {
            if (scan.link.empty()) {
                scan.link = std::string(argument);
            }
            continue;
        }
        if (argument == "--version") {
            out << "tovalin " << core::versionString() << "\n";
            scan.endWith = 0;
            return scan;
        }
        if (argument == "--help") {
            out << "tovalin " << core::versionString() << "\n\n" << helpText();
            scan.endWith = 0;
            return scan;
        }
        if (argument == "--quit") {
            scan.quit = true;
        }
    }
    return scan;
}

std::optional<Options> readOptions(const QStringList& arguments, std::ostream& err) {
    Options options;
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        if (arguments[index] == QLatin1String("--minimised")) {
            options.minimised = true;
        } else if (arguments[index] == QLatin1String("--log-level")) {
            const QString word = index + 1 < arguments.size() ? arguments[index + 1] : QString();
            const std::optional<core::LogLevel> level = core::parseLogLevel(word.toStdString());
            if (!level) {
                err << "--log-level takes one of: error, warning, info, debug, trace\n";
                return std::nullopt;
            }
            options.logLevel = level;
        }
    }
    return options;
}

}  // namespace tovalin::shell
