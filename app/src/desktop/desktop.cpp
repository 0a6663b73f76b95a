#include "desktop/desktop.h"

#include <cstdlib>

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "tovalin/core/foundation/logger.h"
#include "tray_notifications.h"
#include "window_placement.h"
#include "x11_windows.h"

namespace tovalin::ui {

// What tells the platform layer's tray watch apart from the desktop's own header.
class TrayWatch {
public:
    std::unique_ptr<platform::TrayWatch> watch;
};

namespace {

// A window manager that shifts a window further than this has not added a frame: it refused.
constexpr int kLargestCorrection = 64;
constexpr int kCheckAfterMs = 120;
constexpr int kFirstLookMs = 1200;
constexpr int kNextLookMs = 1500;

QWindow* asWindow(QObject* object) {
    return object != nullptr && object->isWindowType() ? static_cast<QWindow*>(object) : nullptr;
}

bool withScreens() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QRect phoneRect(const QWindow& phone, int x, int y) {
    return {x, y, phone.width(), phone.height()};
}

QRect availableFor(const QWindow& phone) {
    return phone.screen() != nullptr ? phone.screen()->availableGeometry() : QRect();
}

void say(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "ui", message);
}

}  // namespace

Desktop::Desktop(QObject* parent) : QObject(parent), tray_(std::make_unique<TrayWatch>()) {
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::focusWindowChanged, this, &Desktop::focusWindowChanged);
        connect(application, &QCoreApplication::aboutToQuit, this, &Desktop::releaseTheEdge);
        if (platform::onX11()) {
            tray_->watch = platform::watchTheTray([this] { Q_EMIT trayAvailableChanged(); });
        }
        // Qt settles this once, as its tray icon is made with the windows a moment from now: on X11
        // by this same question, elsewhere always the bus.
        trayMessagesOnTheBus_ =
            !platform::onX11() || platform::statusNotifierHostRegistered(QDBusConnection::sessionBus());
        if (trayMessagesOnTheBus_) {
            notifications_ = std::make_unique<TrayNotifications>(QDBusConnection::sessionBus());
            connect(notifications_.get(), &TrayNotifications::clicked, this, &Desktop::trayMessageClicked);
        }
    }
}

Desktop::~Desktop() {
    releaseTheEdge();
}

QWindow* Desktop::focusWindow() const {
    return withScreens() ? QGuiApplication::focusWindow() : nullptr;
}

// A session found to keep no room for the strip stops having the strip stand above other windows.
bool Desktop::edgesReservable() const {
    return platform::onX11() && stripAllowed_;
}

bool Desktop::controlsTaskbarEntry() const {
    return platform::onX11();
}

bool Desktop::trayAvailable() const {
    return tray_->watch != nullptr && tray_->watch->available();
}

void Desktop::postTrayMessage(const QString& heading, const QString& words) {
    if (notifications_ != nullptr) {
        notifications_->post(heading, words);
    }
}

void Desktop::withdrawTrayMessage(const QString& heading) {
    if (notifications_ != nullptr) {
        notifications_->withdraw(heading);
    }
}

bool Desktop::covered() const {
    return cover_ != nullptr && cover_->covered();
}

void Desktop::watchTheCover(QObject* window) {
    QWindow* watched = asWindow(window);
    if (watched == nullptr || !platform::onX11()) {
        return;
    }
    if (coverOf_ != watched) {
        if (!coverOf_.isNull()) {
            coverOf_->removeEventFilter(this);
        }
        coverOf_ = watched;
        watched->installEventFilter(this);
    }
    // Watched once it is made.
    if (watched->handle() == nullptr) {
        return;
    }
    const bool before = covered();
    cover_ = platform::watchTheCover(*watched, [this] { Q_EMIT coveredChanged(); });
    if (before != covered()) {
        Q_EMIT coveredChanged();
    }
}

QString Desktop::shortcutText(int standardKey) const {
    if (standardKey <= QKeySequence::UnknownKey) {
        return {};
    }
    return QKeySequence(static_cast<QKeySequence::StandardKey>(standardKey)).toString(QKeySequence::NativeText);
}

bool Desktop::openApiPage(const QString& address, int apiPort) const {
    const QUrl url(address, QUrl::StrictMode);
    const QString host = url.host();
    if (!url.isValid() || url.scheme() != QLatin1String("http") || !url.userInfo().isEmpty() ||
        (host != QLatin1String("127.0.0.1") && host != QLatin1String("localhost")) || apiPort <= 0 ||
        url.port() != apiPort) {
        say(core::LogLevel::warning, "a page that is not the local API's was not opened");
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool Desktop::openSite(const QString& address) const {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        say(core::LogLevel::warning, "a link that is not a secure web page was not opened");
        return false;
    }
    return QDesktopServices::openUrl(url);
}

QRect Desktop::noticePlace(int width, int height, const QRect& icon) const {
    const QScreen* screen = withScreens() ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr) {
        return {};
    }
    return placeNotice(screen->availableGeometry(), QSize(width, height),
                       QGuiApplication::layoutDirection() == Qt::RightToLeft, icon);
}

QVariantMap Desktop::panelPlace(QObject* phone, int phoneX, int phoneY, int width, int takenRight,
                                int takenLeft) const {
    const QWindow* window = asWindow(phone);
    if (window == nullptr) {
        return {};
    }
    const QMargins frame = frameMargins();
    const int across = frame.left() + frame.right();
    const PanelPlace at = placePanel(phoneRect(*window, phoneX, phoneY).marginsAdded(frame), width + across,
                                     availableFor(*window), takenRight, takenLeft);
    return {{QStringLiteral("x"), at.x + frame.left()},
            {QStringLiteral("y"), at.y + frame.top()},
            {QStringLiteral("right"), at.right},
            {QStringLiteral("stuck"), at.stuck},
            {QStringLiteral("phoneX"), at.phoneX + frame.left()}};
}

int Desktop::panelStand(QObject* phone, int phoneX, int phoneY, int width, int taken, bool right) const {
    const QWindow* window = asWindow(phone);
    if (window == nullptr) {
        return phoneX;
    }
    const QMargins frame = frameMargins();
    return standAgainst(phoneRect(*window, phoneX, phoneY).marginsAdded(frame),
                        width + frame.left() + frame.right(), availableFor(*window), taken, right) +
           frame.left();
}

void Desktop::keepPlace(QObject* object, int x, int y) {
    QWindow* window = asWindow(object);
    if (window == nullptr) {
        return;
    }
    const bool shown = window->isVisible();
    window->setPosition(shown ? QPoint(x, y) : QPoint(x, y) + correction_);
    if (placeTimer_ == nullptr) {
        placeTimer_ = new QTimer(this);
        placeTimer_->setSingleShot(true);
    }
    placeTimer_->disconnect();
    connect(placeTimer_, &QTimer::timeout, this, [this, held = QPointer<QWindow>(window), asked = QPoint(x, y), shown] {
        if (held.isNull()) {
            return;
        }
        const std::optional<QPoint> actual = platform::whereOnScreen(*held);
        if (!actual || *actual == asked) {
            return;
        }
        // A window already shown may still stand where the window manager put it while taking it on,
        // the move not done yet: that is asked again, never learned as what the manager adds.
        if (shown) {
            held->setPosition(asked);
            return;
        }
        const QPoint off = asked - *actual;
        if (std::abs(off.x()) <= kLargestCorrection && std::abs(off.y()) <= kLargestCorrection) {
            correction_ += off;
        }
        say(core::LogLevel::debug, "the desktop placed a window " + std::to_string(off.y()) +
                                       " pixels from where it was asked; correcting, and remembering for next time");
        held->setPosition(asked + correction_);
    });
    placeTimer_->start(kCheckAfterMs);
}

void Desktop::placeNow(QObject* object, int x, int y) {
    QWindow* window = asWindow(object);
    if (window == nullptr) {
        return;
    }
    if (placeTimer_ != nullptr) {
        placeTimer_->stop();
    }
    window->setPosition(x, y);
}

void Desktop::holdHeight(QObject* object, int height) {
    QWindow* window = asWindow(object);
    if (window == nullptr || height <= 0) {
        return;
    }
    if (height >= window->height()) {
        window->setMaximumHeight(height);
        window->setHeight(height);
        window->setMinimumHeight(height);
    } else {
        window->setMinimumHeight(height);
        window->setHeight(height);
        window->setMaximumHeight(height);
    }
}

void Desktop::learnFrame(QObject* object) {
    if (QWindow* window = asWindow(object); window != nullptr && !framed_.contains(window)) {
        framed_.append(window);
    }
}

QPoint Desktop::frameOffset() const {
    const QMargins margins = frameMargins();
    return {margins.left(), margins.top()};
}

int Desktop::frameAcross() const {
    const QMargins margins = frameMargins();
    return margins.left() + margins.right();
}

QMargins Desktop::frameMargins() const {
    // A window of the program that the window manager has framed answers for every other one:
    // on X11 a window that was never mapped has no frame to measure.
    for (const QPointer<QWindow>& window : framed_) {
        if (!window.isNull() && window->isVisible()) {
            const QMargins margins = window->frameMargins();
            if (!margins.isNull()) {
                margins_ = margins;
                return margins_;
            }
        }
    }
    return margins_;
}

bool Desktop::pointerHeld() const {
    return platform::pointerHeld();
}

void Desktop::setTaskbarEntry(QObject* object, bool listed) {
    if (QWindow* window = asWindow(object)) {
        platform::setTaskbarEntry(*window, listed);
    }
}

void Desktop::bringToFront(QObject* object) {
    if (QWindow* window = asWindow(object)) {
        platform::bringToFront(*window);
    }
}

void Desktop::takeTheKeyboard(QObject* object) {
    QWindow* window = asWindow(object);
    if (window == nullptr) {
        return;
    }
    // A window just shown is mapped a moment later, and only a mapped one can be given the keyboard.
    keyboardFor_ = window;
    keyboardTries_ = kKeyboardTries;
    if (keyboardTimer_ == nullptr) {
        keyboardTimer_ = new QTimer(this);
        keyboardTimer_->setInterval(kKeyboardTryMs);
        connect(keyboardTimer_, &QTimer::timeout, this, [this] {
            if (keyboardFor_.isNull() || !keyboardFor_->isVisible() ||
                platform::takeTheKeyboard(*keyboardFor_) || --keyboardTries_ <= 0) {
                keyboardTimer_->stop();
            }
        });
    }
    if (!window->isVisible() || platform::takeTheKeyboard(*window)) {
        keyboardTimer_->stop();
        return;
    }
    keyboardTimer_->start();
}

bool Desktop::reserveEdge(QObject* object, const QString& edge, int thickness) {
    QWindow* window = asWindow(object);
    if (window == nullptr) {
        return false;
    }
    if (!stripAllowed_) {
        platform::releaseEdge(*window);
        return false;
    }
    if (thickness >= 1) {
        if (!strip_.isNull() && strip_ != window) {
            strip_->removeEventFilter(this);
        }
        window->installEventFilter(this);
        strip_ = window;
        stripEdge_ = edge;
    } else {
        if (!strip_.isNull()) {
            strip_->removeEventFilter(this);
        }
        strip_.clear();
    }
    stripThickness_ = thickness >= 1 ? thickness : 0;
    const bool ok = platform::reserveEdge(*window, edge == QStringLiteral("bottom") ? platform::ScreenEdge::bottom
                                                                                   : platform::ScreenEdge::top,
                                          stripThickness_);
    if (stripThickness_ > 0 && ok && !roomSettled_ && !looking_) {
        looking_ = true;
        QTimer::singleShot(kFirstLookMs, this, [this] { lookForTheRoom(1); });
    }
    return ok;
}

// The platform agreeing to keep the room is no proof: the screen's free area shows whether it did.
void Desktop::lookForTheRoom(int attempt) {
    if (roomSettled_ || strip_.isNull()) {
        looking_ = false;
        return;
    }
    if (stripThickness_ > 0 && strip_->screen() != nullptr) {
        const QRect free = strip_->screen()->availableGeometry();
        const QRect taken = strip_->geometry();
        const bool kept = stripEdge_ == QStringLiteral("bottom")
                              ? taken.top() + 2 >= free.y() + free.height()
                              : free.top() + 2 >= taken.top() + stripThickness_;
        if (kept) {
            roomSettled_ = true;
            looking_ = false;
            return;
        }
    }
    if (attempt > 2) {
        stripAllowed_ = false;
        roomSettled_ = true;
        looking_ = false;
        platform::releaseEdge(*strip_);
        say(core::LogLevel::info,
            "this session keeps no room for a strip along an edge, so the phone stops standing above other windows");
        Q_EMIT edgesReservableChanged();
        return;
    }
    QTimer::singleShot(kNextLookMs, this, [this, attempt] { lookForTheRoom(attempt + 1); });
}

void Desktop::releaseTheEdge() {
    if (stripThickness_ <= 0) {
        return;
    }
    stripThickness_ = 0;
    say(core::LogLevel::info, "giving the desktop back the room the strip reserved");
    if (!strip_.isNull()) {
        strip_->removeEventFilter(this);
        platform::reserveEdge(*strip_, platform::ScreenEdge::top, 0);
    }
    strip_.clear();
}

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::PlatformSurface) {
        return false;
    }
    const auto surface = static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType();
    if (watched == strip_ && surface == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
        releaseTheEdge();
    }
    // A native window made anew is watched anew; the one going tells nothing more.
    if (watched == coverOf_ && surface == QPlatformSurfaceEvent::SurfaceCreated) {
        watchTheCover(coverOf_);
    } else if (watched == coverOf_ && surface == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed && covered()) {
        cover_.reset();
        Q_EMIT coveredChanged();
    }
    return false;
}

QString windowSystemSaid(const QString& platform) {
    QString said = QStringLiteral("the window system: ") + platform;
    if (platform.startsWith(QLatin1String("wayland"))) {
        said += QStringLiteral("; here windows are not placed or kept on top, the task-bar entry stays, and "
                               "there are no global shortcuts");
    }
    return said;
}

}  // namespace tovalin::ui
