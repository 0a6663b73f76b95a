#include "window_placement.h"

#include <algorithm>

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

QRect placeNotice(const QRect& available, const QSize& size, bool rightToLeft) {
    const int width = std::min(size.width(), available.width());
    const int height = std::min(size.height(), available.height());
    const int top = std::max(available.bottom() + 1 - height, available.top());
    const int left = std::max(rightToLeft ? available.left() : available.right() + 1 - width, available.left());
    return {left, top, width, height};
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
        return {phone.right() + 1 + takenRight, phone.top(), true, true};
    }
    const struct {
        int x;
        bool right;
    } candidates[] = {
        {phone.right() + 1 + takenRight, true},
        {phone.left() - takenLeft - width, false},
        {phone.right() + 1, true},
        {phone.left() - width, false},
    };
    for (const auto& candidate : candidates) {
        if (fits(candidate.x, width, available)) {
            return {candidate.x, phone.top(), candidate.right, true};
        }
    }
    const bool right = phone.left() + phone.width() / 2 < available.left() + available.width() / 2;
    const int x = right ? std::max(available.right() + 1 - width, available.left()) : available.left();
    return {x, phone.top(), right, false};
}

}  // namespace tovalin::ui
