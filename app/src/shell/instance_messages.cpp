#include "instance_messages.h"

#include <optional>

#include "tovalin/core/telephony/dial_rules.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::ui {

InstanceMessage readInstanceMessage(const QByteArray& message) {
    if (message.startsWith(kDialWord.data())) {
        return {InstanceRequest::dial,
                QString::fromUtf8(message.mid(static_cast<qsizetype>(kDialWord.size())))};
    }
    if (message.startsWith("quit")) {
        return {InstanceRequest::quit, {}, message == QByteArray(kQuitAgain.data(), kQuitAgain.size())};
    }
    return {};
}

LinkDial dialOfLink(const QString& link) {
    const QByteArray text = link.toUtf8();
    const std::optional<std::string> target =
        core::dialLink(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!target) {
        return {{}, "it is not a tel:, callto:, sip: or sips: link"};
    }
    if (target->empty()) {
        return {};
    }
    // A link keeps URI parameters (maddr, transport) and bytes that no dial may carry.
    if (const std::optional<std::string> refusal = core::dialRefusal(*target)) {
        return {{}, *refusal};
    }
    return {*target, {}};
}

std::string handOverRefusal(const QString& link) {
    if (static_cast<qint64>(kDialWord.size()) + link.toUtf8().size() > kLargestInstanceMessage) {
        return "it is longer than the " + std::to_string(kLargestInstanceMessage) +
               " bytes the running phone takes";
    }
    return dialOfLink(link).refusal;
}

}  // namespace tovalin::ui
