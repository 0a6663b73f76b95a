// What a window asks of an X11 desktop through EWMH: a dock type and a strut for the strip, the
// task bar, the pointer, activation and where a window really landed; whether a notification area is
// there, from the tray selection's owner and the StatusNotifierWatcher on the session bus; and
// whether a window stands wholly under others.
#include "x11_windows.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace tovalin::ui::platform {
namespace {

// Qt reads this property of a window when it maps it and announces these window types.
constexpr const char* kQtWindowType = "_q_xcb_wm_window_type";
constexpr int kQtNormalType = 0x1;
constexpr int kQtDockType = 0x4;
constexpr std::uint32_t kButtonsHeld = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 |
                                       XCB_KEY_BUT_MASK_BUTTON_3 | XCB_KEY_BUT_MASK_BUTTON_4 |
                                       XCB_KEY_BUT_MASK_BUTTON_5;

xcb_connection_t* qtConnection() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = application != nullptr ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atomOf(xcb_connection_t* connection, const char* name) {
    static std::map<std::string, xcb_atom_t> known;
    if (const auto found = known.find(name); found != known.end()) {
        return found->second;
    }
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    known[name] = atom;
    return atom;
}

xcb_screen_t* firstScreen(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

// A request to the window manager about one of our windows, as EWMH sends it: to the root window.
void tellTheWindowManager(xcb_connection_t* connection, xcb_window_t window, const char* message,
                          const std::array<std::uint32_t, 5>& data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atomOf(connection, message);
    std::memcpy(event.data.data32, data.data(), sizeof(event.data.data32));
    xcb_send_event(connection, 0, firstScreen(connection)->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// The type for the window's next map, where the window manager reads it, and for one already mapped.
void announceType(xcb_connection_t* connection, QWindow& window, int qtType, const char* type) {
    window.setProperty(kQtWindowType, qtType);
    if (window.isVisible()) {
        const xcb_atom_t atom = atomOf(connection, type);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                            atomOf(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &atom);
    }
}

void dropTheStrut(xcb_connection_t* connection, const QWindow& window) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_delete_property(connection, id, atomOf(connection, "_NET_WM_STRUT_PARTIAL"));
    xcb_delete_property(connection, id, atomOf(connection, "_NET_WM_STRUT"));
    xcb_flush(connection);
}

}  // namespace

bool onX11() {
    return qtConnection() != nullptr;
}

bool reserveEdge(QWindow& window, ScreenEdge edge, int thickness) {
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr) {
        return false;
    }
    // A dock from its first map on, also while it hides with its band given back: the window manager
    // reads the type only at a map.
    announceType(connection, window, kQtDockType, "_NET_WM_WINDOW_TYPE_DOCK");
    if (thickness <= 0) {
        dropTheStrut(connection, window);
        return true;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t partial = atomOf(connection, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t whole = atomOf(connection, "_NET_WM_STRUT");
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return false;
    }
    // Struts are measured from the edges of the whole X screen, across every monitor.
    const QRect area = screen->geometry();
    const int rootHeight = firstScreen(connection)->height_in_pixels;
    const auto left = static_cast<std::uint32_t>(area.left());
    const auto right = static_cast<std::uint32_t>(area.right());
    std::array<std::uint32_t, 12> strut{};
    if (edge == ScreenEdge::top) {
        strut[2] = static_cast<std::uint32_t>(area.top() + thickness);
        strut[8] = left;
        strut[9] = right;
    } else {
        strut[3] = static_cast<std::uint32_t>(rootHeight - (area.bottom() + 1) + thickness);
        strut[10] = left;
        strut[11] = right;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, partial, XCB_ATOM_CARDINAL, 32, 12, strut.data());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, whole, XCB_ATOM_CARDINAL, 32, 4, strut.data());
    xcb_flush(connection);
    return true;
}

void releaseEdge(QWindow& window) {
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr) {
        return;
    }
    // A dock stands above other windows in most window managers, band or none.
    announceType(connection, window, kQtNormalType, "_NET_WM_WINDOW_TYPE_NORMAL");
    dropTheStrut(connection, window);
}

void setTaskbarEntry(QWindow& window, bool listed) {
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = atomOf(connection, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> skips{atomOf(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                          atomOf(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (window.isVisible()) {
        tellTheWindowManager(connection, id, "_NET_WM_STATE", {listed ? 0U : 1U, skips[0], skips[1], 1, 0});
        return;
    }
    // Before the map the state is ours to write; Qt adds its own to it when it maps the window.
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (reply != nullptr && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int index = 0; index < xcb_get_property_value_length(reply) / 4; ++index) {
            if (values[index] != skips[0] && values[index] != skips[1]) {
                atoms.push_back(values[index]);
            }
        }
    }
    std::free(reply);
    if (!listed) {
        atoms.insert(atoms.end(), skips.begin(), skips.end());
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    xcb_flush(connection);
}

bool pointerHeld() {
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr) {
        return false;
    }
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, firstScreen(connection)->root), nullptr);
    const bool held = reply != nullptr && (reply->mask & kButtonsHeld) != 0;
    std::free(reply);
    return held;
}

void bringToFront(QWindow& window) {
    if (xcb_connection_t* connection = qtConnection(); connection != nullptr && window.isVisible()) {
        // Source 2, a pager: a request the window manager does not weigh against focus stealing.
        tellTheWindowManager(connection, static_cast<xcb_window_t>(window.winId()), "_NET_ACTIVE_WINDOW",
                             {2, XCB_CURRENT_TIME, 0, 0, 0});
    }
}

bool takeTheKeyboard(QWindow& window) {
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr || !window.isVisible()) {
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Focus given to a window that is not viewable yet is an error of the X server's.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    const bool viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable) {
        return false;
    }
    tellTheWindowManager(connection, id, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0, 0, 0});
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(connection);
    return true;
}

std::optional<QPoint> whereOnScreen(const QWindow& window) {
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr || !window.isVisible()) {
        return std::nullopt;
    }
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()),
                                  firstScreen(connection)->root, 0, 0),
        nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    const QPoint where(reply->dst_x, reply->dst_y);
    std::free(reply);
    return where;
}

namespace {

// A connection to the X server of our own: the events it selects on a window are its own, so what it
// asks for never changes what Qt selects there. Its events are read as they come.
class OwnConnection : public QObject {
public:
    OwnConnection() {
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty()) {
            return;
        }
        connection_ = xcb_connect(display.constData(), &screenNumber_);
        if (xcb_connection_has_error(connection_) != 0) {
            xcb_disconnect(connection_);
            connection_ = nullptr;
            return;
        }
        notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { readEvents(); });
    }

    ~OwnConnection() override {
        if (connection_ != nullptr) {
            delete notifier_;
            xcb_disconnect(connection_);
        }
    }

    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;

protected:
    xcb_connection_t* connection() const { return connection_; }
    int screenNumber() const { return screenNumber_; }
    // One event; `allRead` follows once every event waiting has been read.
    virtual void take(const xcb_generic_event_t& event) = 0;
    virtual void allRead() {}

private:
    void readEvents() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            take(*event);
            std::free(event);
        }
        allRead();
    }

    xcb_connection_t* connection_ = nullptr;
    int screenNumber_ = 0;
    QSocketNotifier* notifier_ = nullptr;
};

// The tray selection's owner, watched on a connection of its own: a host announces itself to the root
// window as it takes the selection, and its window is destroyed as it goes.
class SelectionWatch : public OwnConnection {
public:
    explicit SelectionWatch(std::function<void()> changed) : changed_(std::move(changed)) {
        if (connection() == nullptr) {
            return;
        }
        selection_ = atomOf(connection(), ("_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber())).c_str());
        manager_ = atomOf(connection(), "MANAGER");
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection(), firstScreen(connection())->root, XCB_CW_EVENT_MASK, &mask);
        lookForTheOwner();
    }

    bool owned() const { return owner_ != XCB_WINDOW_NONE; }

private:
    void lookForTheOwner() {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            connection(), xcb_get_selection_owner(connection(), selection_), nullptr);
        const xcb_window_t owner = reply != nullptr ? reply->owner : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
        std::free(reply);
        if (owner != XCB_WINDOW_NONE) {
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection(), owner, XCB_CW_EVENT_MASK, &mask);
        }
        xcb_flush(connection());
        owner_ = owner;
    }

    void take(const xcb_generic_event_t& event) override {
        const std::uint8_t type = event.response_type & 0x7f;
        if (type == XCB_CLIENT_MESSAGE) {
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
            lookAgain_ = lookAgain_ || (message.type == manager_ && message.data.data32[1] == selection_);
        } else if (type == XCB_DESTROY_NOTIFY) {
            lookAgain_ = lookAgain_ || reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == owner_;
        }
    }

    void allRead() override {
        if (!lookAgain_) {
            return;
        }
        lookAgain_ = false;
        const bool before = owned();
        lookForTheOwner();
        if (before != owned()) {
            changed_();
        }
    }

    std::function<void()> changed_;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    xcb_atom_t manager_ = XCB_ATOM_NONE;
    xcb_window_t owner_ = XCB_WINDOW_NONE;
    bool lookAgain_ = false;
};

// Whether a window stands wholly under others, as the X server tells a client that asks for its
// visibility. A window newly mapped is told at once; until then it counts as in view.
class VisibilityWatch : public OwnConnection, public CoverWatch {
public:
    VisibilityWatch(xcb_window_t window, std::function<void()> changed)
        : window_(window), changed_(std::move(changed)) {
        if (connection() == nullptr) {
            return;
        }
        const std::uint32_t mask = XCB_EVENT_MASK_VISIBILITY_CHANGE;
        xcb_change_window_attributes(connection(), window_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection());
    }

    bool covered() const override { return covered_; }
    std::uintptr_t window() const override { return window_; }

private:
    void take(const xcb_generic_event_t& event) override {
        if ((event.response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) {
            return;
        }
        const auto& told = reinterpret_cast<const xcb_visibility_notify_event_t&>(event);
        const bool covered = told.state == XCB_VISIBILITY_FULLY_OBSCURED;
        if (told.window == window_ && covered != covered_) {
            covered_ = covered;
            changed_();
        }
    }

    xcb_window_t window_;
    std::function<void()> changed_;
    bool covered_ = false;
};

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

QDBusMessage askTheWatcherForAHost() {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        kWatcher, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << kWatcher << QStringLiteral("IsStatusNotifierHostRegistered");
    return ask;
}

constexpr int kWatcherAnswersWithinMs = 2000;

// A StatusNotifierWatcher with a host registered: the notification area of the D-Bus desktops.
class WatcherOnTheBus : public QObject {
    Q_OBJECT

public:
    explicit WatcherOnTheBus(std::function<void()> changed) : changed_(std::move(changed)) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            return;
        }
        auto* service = new QDBusServiceWatcher(kWatcher, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(service, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { askForAHost(); });
        for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
            bus.connect(kWatcher, kWatcherPath, kWatcher, QString::fromLatin1(signal), this, SLOT(hostsMoved()));
        }
        askForAHost();
    }

    bool hostThere() const { return host_; }

private Q_SLOTS:
    void hostsMoved() { askForAHost(); }

private:
    void askForAHost() {
        auto* pending = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(askTheWatcherForAHost(), kWatcherAnswersWithinMs), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            const QDBusPendingReply<QDBusVariant> reply = *call;
            call->deleteLater();
            const bool host = !reply.isError() && reply.value().variant().toBool();
            if (host != host_) {
                host_ = host;
                changed_();
            }
        });
    }

    std::function<void()> changed_;
    bool host_ = false;
};

class BothWatches : public TrayWatch {
public:
    explicit BothWatches(const std::function<void()>& changed) : selection_(changed), bus_(changed) {}
    bool available() const override { return selection_.owned() || bus_.hostThere(); }

private:
    SelectionWatch selection_;
    WatcherOnTheBus bus_;
};

}  // namespace

std::unique_ptr<TrayWatch> watchTheTray(std::function<void()> changed) {
    return std::make_unique<BothWatches>(changed);
}

bool statusNotifierHostRegistered(const QDBusConnection& bus) {
    if (!bus.isConnected()) {
        return false;
    }
    const QDBusReply<QDBusVariant> reply =
        bus.call(askTheWatcherForAHost(), QDBus::Block, kWatcherAnswersWithinMs);
    return reply.isValid() && reply.value().variant().toBool();
}

std::unique_ptr<CoverWatch> watchTheCover(QWindow& window, std::function<void()> changed) {
    if (!onX11()) {
        return nullptr;
    }
    return std::make_unique<VisibilityWatch>(static_cast<xcb_window_t>(window.winId()), std::move(changed));
}

}  // namespace tovalin::ui::platform

#include "x11_windows.moc"
