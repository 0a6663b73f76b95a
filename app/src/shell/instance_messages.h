// What one copy of the phone says to another over the single-instance channel, read and checked
// apart from the channel itself.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace tovalin::ui {

// How long a message may be; anything longer is dropped unread.
inline constexpr qint64 kLargestInstanceMessage = 1024;
inline constexpr std::string_view kDialWord = "dial ";

enum class InstanceRequest {
    show = 0,
    dial = 1,
    quit = 2,
};

// The words a quitting copy keeps asking with once it has asked: heard as a quit, and told apart
// from the first ask so that a wait of many asks is logged once.
inline constexpr std::string_view kQuitAgain = "quit again";

// A whole message read: "dial " and a link, "quit", or anything else (also nothing) for "show".
struct InstanceMessage {
    InstanceRequest request = InstanceRequest::show;
    QString link;  // for dial only
    bool again = false;  // for quit only: the same copy asking once more
};
InstanceMessage readInstanceMessage(const QByteArray& message);

// What a link asks to dial, or why it is not dialled: a link handed over passes the same rules as a
// number dialled through the local API. Both empty for a link that names nothing to dial.
struct LinkDial {
    std::string target;
    std::string refusal;
};
LinkDial dialOfLink(const QString& link);
// Why the link cannot be handed to a running copy (too long for the channel, or not dialled by
// it); empty when it can.
std::string handOverRefusal(const QString& link);

}  // namespace tovalin::ui
