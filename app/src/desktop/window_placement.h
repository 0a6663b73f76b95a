#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace tovalin::ui {

// Where a side panel opens beside the phone.
struct PanelPlace {
    int x = 0;
    int y = 0;
    bool right = true;
    bool stuck = true;  // false: no side had room and the panel overlaps the phone
    // Where the phone's left edge goes: a phone with room on neither side but a screen wide enough
    // for both moves over by as little as makes room on one side.
    int phoneX = 0;

    friend bool operator==(const PanelPlace&, const PanelPlace&) = default;
};

// A remembered window comes back on a screen that is there now; `screens` are available areas,
// the primary screen first.
QRect placeWindow(const QRect& remembered, const QList<QRect>& screens, const QSize& minimum);
// A notice window flush with the bottom corner of the available area, clear of the notification
// area's icon where one is given: above it, or beside it where there is no room above.
QRect placeNotice(const QRect& available, const QSize& size, bool rightToLeft, const QRect& icon = {});
// The left edge of a panel that stands against the phone on one side.
int standAgainst(const QRect& phone, int width, const QRect& available, int taken, bool right);
PanelPlace placePanel(const QRect& phone, int width, const QRect& available, int takenRight, int takenLeft);

}  // namespace tovalin::ui
