// libFuzzer harness of the single-instance messages and the links handed over: any bytes read as a
// message give one request, and a link gives a number to dial that passes the dial rules again
// (and holds no control byte), a reason it is not dialled, or nothing; never a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include <QByteArray>
#include <QString>

#include "shell/instance_messages.h"
#include "tovalin/core/telephony/dial_rules.h"

namespace {

using namespace tovalin::ui;

void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

void judgeLink(const QString& link) {
    const LinkDial dial = dialOfLink(link);
    require(dial.target.empty() || dial.refusal.empty());
    if (!dial.target.empty()) {
        require(!tovalin::core::dialRefusal(dial.target).has_value());
        for (const char c : dial.target) {
            const auto byte = static_cast<unsigned char>(c);
            require(byte >= 0x20 && byte != 0x7F);
        }
    }
    const std::string refusal = handOverRefusal(link);
    require(refusal.empty() == dial.refusal.empty() || link.toUtf8().size() + 5 > kLargestInstanceMessage);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray message(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const InstanceMessage read = readInstanceMessage(message);
    require(read.request == InstanceRequest::dial || read.link.isEmpty());
    if (read.request == InstanceRequest::dial) {
        judgeLink(read.link);
    }
    judgeLink(QString::fromUtf8(message));
    return 0;
}
