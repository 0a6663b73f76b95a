#include "window_placement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace tovalin::ui {
namespace {

// Room kept above a returning window, so that its title bar is never under a top panel.
constexpr int kTopMargin = 48;

long long areaOf(const QRect& rect) {
    return rect.isValid() ? static_cast<long long>(rect.width()) * rect.height() : 0;
}

bool fits(int x, int width, const QRect& available) {
    return x >= available.left() && x + width <= available.right() + 1;
}

}  // namespace

QRect placeWindow(const QRect& remembered, const QList<QRect>& screens, const QSize& minimum) {
    if (screens.isEmpty()) {
        return remembered;
    }
    qsizetype best = 0;
    long long bestArea = -1;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const long long area = areaOf(screens[i].intersected(remembered));
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    const QRect shared = screens[best].intersected(remembered);
    const bool visible =
        shared.isValid() && (static_cast<double>(areaOf(shared)) >=
                                 0.25 * static_cast<double>(remembered.width()) * remembered.height() ||
                             (shared.width() >= 120 && shared.height() >= 60));
    const QRect target = visible ? screens[best] : screens.first();

    const int width = std::max(std::min(remembered.width(), target.width()), minimum.width());
    const int height = std::max(std::min(remembered.height(), target.height() - kTopMargin), minimum.height());
    if (!visible) {
        return {target.left() + (target.width() - width) / 2, target.top() + (target.height() - height) / 2, width,
                height};
    }
    QRect placed(remembered.topLeft(), QSize(width, height));
    if (placed.right() > target.right()) {
        placed.moveLeft(placed.left() - (placed.right() - target.right()));
    }
    if (placed.left() < target.left()) {
        placed.moveLeft(target.left());
    }
    if (placed.bottom() > target.bottom()) {
        placed.moveTop(placed.top() - (placed.bottom() - target.bottom()));
    }
    if (placed.top() < target.top() + kTopMargin) {
        placed.moveTop(target.top() + kTopMargin);
    }
    return placed;
}

QRect placeNotice(const QRect& available, const QSize& size, bool rightToLeft, const QRect& icon) {
    const int width = std::min(size.width(), available.width());
    const int height = std::min(size.height(), available.height());
    const int top = std::max(available.bottom() + 1 - height, available.top());
    const int left = std::max(rightToLeft ? available.left() : available.right() + 1 - width, available.left());
    const QRect corner(left, top, width, height);
    // A panel that reserves no room leaves its icon inside the area, where the notice would hide the
    // one way left to reach the program.
    if (!icon.isValid() || !corner.intersects(icon)) {
        return corner;
    }
    if (icon.top() - height >= available.top()) {
        return {left, icon.top() - height, width, height};
    }
    const int beside = rightToLeft ? icon.right() + 1 : icon.left() - width;
    return {std::clamp(beside, available.left(), std::max(available.left(), available.right() + 1 - width)), top,
            width, height};
}

int standAgainst(const QRect& phone, int width, const QRect& available, int taken, bool right) {
    const int beyond = right ? phone.right() + 1 + taken : phone.left() - taken - width;
    if (!available.isValid() || fits(beyond, width, available)) {
        return beyond;
    }
    const int flush = right ? phone.right() + 1 : phone.left() - width;
    if (fits(flush, width, available)) {
        return flush;
    }
    return right ? std::max(available.right() + 1 - width, available.left()) : available.left();
}

PanelPlace placePanel(const QRect& phone, int width, const QRect& available, int takenRight, int takenLeft) {
    if (!available.isValid()) {
        return {phone.right() + 1 + takenRight, phone.top(), true, true, phone.left()};
    }
    const int first = available.left();
    const int end = available.right() + 1;
    // Where the phone may stand for the panel to stand on one side outside `taken` pixels, the panels
    // stuck to the other side staying on the screen with it; empty where nowhere.
    struct Span {
        int from;
        int to;
    };
    const auto forTheRight = [&](int taken) {
        return Span{first + takenLeft, end - taken - width - phone.width()};
    };
    const auto forTheLeft = [&](int taken) {
        return Span{first + taken + width, end - takenRight - phone.width()};
    };
    const auto standing = [&](bool right, int taken, int phoneX) {
        return PanelPlace{right ? phoneX + phone.width() + taken : phoneX - taken - width, phone.top(), right,
                          true, phoneX};
    };
    const auto holds = [&](const Span& span) { return span.from <= phone.left() && phone.left() <= span.to; };
    // The phone moved by as little as makes room on one side; the right where both ways are as short.
    const auto moved = [&](int takenOnTheRight, int takenOnTheLeft) -> std::optional<PanelPlace> {
        const Span right = forTheRight(takenOnTheRight);
        const Span left = forTheLeft(takenOnTheLeft);
        const auto distance = [&](const Span& span) {
            return span.from > span.to
                       ? -1
                       : std::abs(std::clamp(phone.left(), span.from, span.to) - phone.left());
        };
        const int toTheRight = distance(right);
        const int toTheLeft = distance(left);
        if (toTheRight < 0 && toTheLeft < 0) {
            return std::nullopt;
        }
        if (toTheRight >= 0 && (toTheLeft < 0 || toTheRight <= toTheLeft)) {
            return standing(true, takenOnTheRight, std::clamp(phone.left(), right.from, right.to));
        }
        return standing(false, takenOnTheLeft, std::clamp(phone.left(), left.from, left.to));
    };
    // Outside the panels already there, where the phone stands, else with the phone moved over; then
    // flush against the phone over those panels, so that the phone itself stays clear where the screen
    // has room for it and this panel.
    for (const int beyond : {1, 0}) {
        const int right = beyond * takenRight;
        const int left = beyond * takenLeft;
        if (holds(forTheRight(right))) {
            return standing(true, right, phone.left());
        }
        if (holds(forTheLeft(left))) {
            return standing(false, left, phone.left());
        }
        if (const std::optional<PanelPlace> place = moved(right, left)) {
            return *place;
        }
    }
    // The screen lacks the width even for the phone and this panel: over the phone, against the
    // screen's edge on its roomier side.
    const bool right = phone.left() + phone.width() / 2 < first + available.width() / 2;
    const int x = right ? std::max(end - width, first) : first;
    return {x, phone.top(), right, false, phone.left()};
}

}  // namespace tovalin::ui
