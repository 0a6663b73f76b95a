#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QDBusConnection>
#include <QPoint>
#include <QWindow>

// What differs between window systems when a window asks the desktop for something: here X11 (the
// xcb platform); on any other platform every request is declined and every question unanswered.
namespace tovalin::ui::platform {

enum class ScreenEdge { top, bottom };

// True on X11, where a dock window with a strut keeps its band and the task bar can be asked.
bool onX11();
// Makes the window a dock that keeps `thickness` pixels along the edge of its screen clear; 0 gives
// the band back. Whether the request could be made.
bool reserveEdge(QWindow& window, ScreenEdge edge, int thickness);
// Gives the band back and makes the window an ordinary one again, for a desktop that keeps no band.
void releaseEdge(QWindow& window);
void setTaskbarEntry(QWindow& window, bool listed);
bool pointerHeld();
void bringToFront(QWindow& window);
// Hands the keyboard to the window, also a dock, which a window manager never focuses by itself;
// whether the window was mapped for it.
bool takeTheKeyboard(QWindow& window);
// Where the window's contents stand on the screen, as the X server says; nothing off X11.
std::optional<QPoint> whereOnScreen(const QWindow& window);

// Follows whether a notification area is on the desktop: the owner of the system tray selection
// (XEmbed hosts such as trayer) and, on the session bus, a StatusNotifierWatcher with a host.
class TrayWatch {
public:
    virtual ~TrayWatch() = default;
    virtual bool available() const = 0;
};

std::unique_ptr<TrayWatch> watchTheTray(std::function<void()> changed);

// Whether a StatusNotifierWatcher on the bus (the session's) has a host now, answered at once: the
// question Qt asks, once, to choose between its D-Bus tray and its own XEmbed icon on X11.
bool statusNotifierHostRegistered(const QDBusConnection& bus);

// Follows whether a window stands wholly under other windows. A desktop that composites keeps every
// window's picture and tells each that it is in view, as does every platform but X11 (no watch).
class CoverWatch {
public:
    virtual ~CoverWatch() = default;
    virtual bool covered() const = 0;
    // The native window watched.
    virtual std::uintptr_t window() const = 0;
};

std::unique_ptr<CoverWatch> watchTheCover(QWindow& window, std::function<void()> changed);

}  // namespace tovalin::ui::platform
