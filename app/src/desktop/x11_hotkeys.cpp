// Global hotkeys over X11 key grabs on the root window.
#include <set>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include "global_hotkeys.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui {
namespace {

// Caps Lock, Num Lock and Mod5 change nothing about which chord was pressed.
constexpr std::uint16_t kIgnoredModifiers = 2 | 16 | 128;
constexpr std::uint8_t kBadAccess = 10;

void logInfo(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::info, "ui", message);
}

class X11GlobalHotkeys : public IGlobalHotkeys, public QAbstractNativeEventFilter {
public:
    X11GlobalHotkeys(xcb_connection_t* connection, HotkeyCallback callback)
        : connection_(connection), callback_(std::move(callback)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11GlobalHotkeys() override {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
        releaseAll();
        callback_ = nullptr;
    }

    std::vector<GrabOutcome> grab(const std::vector<core::Hotkey>& hotkeys) override {
        releaseAll();
        std::vector<GrabOutcome> outcomes;
        for (const core::Hotkey& hotkey : hotkeys) {
            if (!hotkey.global || hotkey.sequence.empty()) {
                continue;
            }
            const std::uint16_t mask = xModifiers(hotkey.sequence);
            const xcb_keycode_t keycode = keycodeOf(xKeysym(hotkey.sequence));
            if (mask == 0 || keycode == 0) {
                outcomes.push_back({hotkey.action, Grab::noSuchKey});
                continue;
            }
            if (!take(keycode, mask)) {
                logInfo("the desktop would not give up " + hotkey.sequence);
                outcomes.push_back({hotkey.action, Grab::taken});
                continue;
            }
            taken_.push_back({keycode, mask, hotkey.action});
            outcomes.push_back({hotkey.action, Grab::working});
        }
        xcb_flush(connection_);
        return outcomes;
    }

    bool supported() const override { return true; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t type = event->response_type & 0x7f;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
            return false;
        }
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        const std::uint16_t state = key->state & 0xff & ~kIgnoredModifiers;
        for (const Taken& chord : taken_) {
            if (chord.keycode != key->detail) {
                continue;
            }
            if (type == XCB_KEY_RELEASE) {
                held_.erase(key->detail);
                return false;
            }
            if (chord.mask != state) {
                continue;
            }
            // A held chord repeats its press; it must act once, or it would toggle hold and mute on and off.
            if (!held_.insert(key->detail).second) {
                return true;
            }
            if (callback_) {
                callback_(chord.action);
            }
            return true;
        }
        return false;
    }

private:
    struct Taken {
        xcb_keycode_t keycode;
        std::uint16_t mask;
        core::HotkeyAction action;
    };

    xcb_keycode_t keycodeOf(std::uint32_t keysym) const {
        if (keysym == 0) {
            return 0;
        }
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
            nullptr);
        if (mapping == nullptr) {
            return 0;
        }
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        const int perKeycode = mapping->keysyms_per_keycode;
        xcb_keycode_t found = 0;
        for (int code = 0; code < count && found == 0; ++code) {
            for (int column = 0; column < perKeycode; ++column) {
                if (keysyms[code * perKeycode + column] == keysym) {
                    found = static_cast<xcb_keycode_t>(setup->min_keycode + code);
                    break;
                }
            }
        }
        free(mapping);
        return found;
    }

    // Every lock-mask variant, or none of them: half a chord would work only with Num Lock off.
    bool take(xcb_keycode_t keycode, std::uint16_t mask) {
        const std::vector<std::uint16_t> masks = withIgnoredModifiers(mask);
        std::vector<xcb_void_cookie_t> cookies;
        for (const std::uint16_t variant : masks) {
            cookies.push_back(xcb_grab_key_checked(connection_, 1, root_, variant, keycode, XCB_GRAB_MODE_ASYNC,
                                                   XCB_GRAB_MODE_ASYNC));
        }
        bool all = true;
        for (const xcb_void_cookie_t cookie : cookies) {
            if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
                all = false;
                if (error->error_code != kBadAccess) {
                    logInfo("the X server refused a key grab with error " + std::to_string(error->error_code));
                }
                free(error);
            }
        }
        if (!all) {
            for (const std::uint16_t variant : masks) {
                xcb_ungrab_key(connection_, keycode, root_, variant);
            }
        }
        return all;
    }

    void releaseAll() {
        for (const Taken& chord : taken_) {
            for (const std::uint16_t variant : withIgnoredModifiers(chord.mask)) {
                xcb_ungrab_key(connection_, chord.keycode, root_, variant);
            }
        }
        taken_.clear();
        held_.clear();
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    HotkeyCallback callback_;
    std::vector<Taken> taken_;
    std::set<xcb_keycode_t> held_;
};

// Wayland gives no client a global key grab.
class NoGlobalHotkeys : public IGlobalHotkeys {
public:
    std::vector<GrabOutcome> grab(const std::vector<core::Hotkey>& hotkeys) override {
        std::vector<GrabOutcome> outcomes;
        for (const core::Hotkey& hotkey : hotkeys) {
            if (hotkey.global && !hotkey.sequence.empty()) {
                outcomes.push_back({hotkey.action, Grab::unsupported});
            }
        }
        return outcomes;
    }
    bool supported() const override { return false; }
};

}  // namespace

std::unique_ptr<IGlobalHotkeys> makeGlobalHotkeys(HotkeyCallback callback) {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = application != nullptr ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr) {
        logInfo("global hotkeys need an X11 session; this one runs on " +
                (application != nullptr ? QGuiApplication::platformName().toStdString() : std::string("no screen")) +
                ", so none are taken");
        return std::make_unique<NoGlobalHotkeys>();
    }
    return std::make_unique<X11GlobalHotkeys>(x11->connection(), std::move(callback));
}

}  // namespace tovalin::ui
