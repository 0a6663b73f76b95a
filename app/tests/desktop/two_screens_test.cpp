#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <sys/uio.h>

#include "desktop_files_fixture.h"
#include "window_memory.h"

namespace tovalin::ui {
namespace {

// Monitors on the X server's one wide screen, as RandR reports plugged-in monitors: kept while
// this client is connected.
class Monitors {
public:
    Monitors() : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        free(xcb_randr_query_version_reply(connection_, xcb_randr_query_version(connection_, 1, 6), nullptr));
    }
    ~Monitors() { xcb_disconnect(connection_); }

    bool add(const char* name, std::int16_t x, std::uint16_t width, std::uint16_t height, bool onTheOutput) {
        xcb_randr_monitor_info_t info{};
        info.name = atom(name);
        info.primary = onTheOutput ? 1 : 0;
        info.x = x;
        info.width = width;
        info.height = height;
        info.width_in_millimeters = static_cast<std::uint32_t>(width / 4);
        info.height_in_millimeters = static_cast<std::uint32_t>(height / 4);
        std::vector<std::uint8_t> request(sizeof info + sizeof(xcb_randr_output_t));
        if (onTheOutput) {
            auto* resources = xcb_randr_get_screen_resources_current_reply(
                connection_, xcb_randr_get_screen_resources_current(connection_, root_), nullptr);
            if (resources == nullptr || xcb_randr_get_screen_resources_current_outputs_length(resources) < 1) {
                free(resources);
                return false;
            }
            info.nOutput = 1;
            const xcb_randr_output_t output = xcb_randr_get_screen_resources_current_outputs(resources)[0];
            free(resources);
            std::memcpy(request.data(), &info, sizeof info);
            std::memcpy(request.data() + sizeof info, &output, sizeof output);
        } else {
            std::memcpy(request.data(), &info, sizeof info);
        }
        if (!onTheOutput) {
            request.resize(sizeof info);
        }
        // Sent by hand: libxcb 1.15 sizes a monitor with outputs wrongly and aborts.
        const std::uint32_t words = static_cast<std::uint32_t>((8 + request.size()) / 4);
        std::uint8_t header[8] = {};
        header[2] = static_cast<std::uint8_t>(words & 0xff);
        header[3] = static_cast<std::uint8_t>(words >> 8);
        std::memcpy(header + 4, &root_, sizeof root_);
        iovec parts[4] = {{}, {}, {header, sizeof header}, {request.data(), request.size()}};
        const xcb_protocol_request_t protocol{2, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1};
        const xcb_void_cookie_t cookie{xcb_send_request(connection_, XCB_REQUEST_CHECKED, parts + 2, &protocol)};
        xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
        free(error);
        return error == nullptr;
    }

    bool remove(const char* name) {
        xcb_generic_error_t* error =
            xcb_request_check(connection_, xcb_randr_delete_monitor_checked(connection_, root_, atom(name)));
        free(error);
        return error == nullptr;
    }

private:
    xcb_atom_t atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : 0;
        free(reply);
        return value;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

bool screensBecome(qsizetype count) {
    return QTest::qWaitFor([&] { return QGuiApplication::screens().size() == count; }, 20000);
}

using TwoScreens = TemporaryDesktop;

TEST_F(TwoScreens, AWindowLeftOnTheSecondComesBackCentredOnTheFirstOnceItGoes) {
    qputenv("TOVALIN_PROFILE", QByteArray::fromStdString((root / "profile").string()));
    Monitors monitors;
    ASSERT_TRUE(monitors.add("first", 0, 1280, 800, true));
    ASSERT_TRUE(monitors.add("second", 1280, 1024, 768, false));
    ASSERT_TRUE(screensBecome(2)) << QGuiApplication::screens().size();
    const QRect first = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(first, QRect(0, 0, 1280, 800));

    WindowMemory memory(QString(), nullptr);
    {
        QWindow window;
        window.setGeometry(1400, 200, 400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.screen()->geometry().x() == 1280; }, 20000));
        const QRect placed = window.geometry();
        memory.remember(QStringLiteral("main"), placed.x(), placed.y(), placed.width(), placed.height());
        // While the second screen is there, the window comes back where it was.
        EXPECT_EQ(memory.restore(QStringLiteral("main"), 300, 200), placed);
    }

    ASSERT_TRUE(monitors.remove("second"));
    ASSERT_TRUE(screensBecome(1));

    const QRect restored = memory.restore(QStringLiteral("main"), 300, 200);
    EXPECT_EQ(restored, QRect((1280 - 400) / 2, (800 - 300) / 2, 400, 300));
    QWindow window;
    window.setGeometry(restored);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    EXPECT_EQ(window.screen(), QGuiApplication::primaryScreen());
    EXPECT_EQ(window.geometry(), restored);
}

}  // namespace
}  // namespace tovalin::ui
