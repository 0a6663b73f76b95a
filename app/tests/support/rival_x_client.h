// Another client of the test's X server, which takes keys from the root window as a desktop would.
#pragma once

#include <cstdint>
#include <cstdlib>

#include <xcb/xcb.h>

class RivalXClient {
public:
    RivalXClient() : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~RivalXClient() { xcb_disconnect(connection_); }
    RivalXClient(const RivalXClient&) = delete;
    RivalXClient& operator=(const RivalXClient&) = delete;

    // Takes the key of this keysym with exactly these modifiers; false when another client holds it.
    bool grab(std::uint16_t mask, std::uint32_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* mapping = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
            nullptr);
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        xcb_keycode_t keycode = 0;
        for (int i = 0; i < count * mapping->keysyms_per_keycode && keycode == 0; ++i) {
            if (keysyms[i] == keysym) {
                keycode = static_cast<xcb_keycode_t>(setup->min_keycode + i / mapping->keysyms_per_keycode);
            }
        }
        free(mapping);
        xcb_generic_error_t* error = xcb_request_check(
            connection_, xcb_grab_key_checked(connection_, 1, root_, mask, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        free(error);
        return keycode != 0 && error == nullptr;
    }

    // Gives back every key this client took.
    void letGo() {
        xcb_ungrab_key(connection_, XCB_GRAB_ANY, root_, XCB_MOD_MASK_ANY);
        xcb_flush(connection_);
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};
