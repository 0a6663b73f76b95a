#pragma once

#include <memory>

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QWindow>

namespace tovalin::ui {

namespace platform {
class CoverWatch;
}

class TrayWatch;
class TrayNotifications;

// What the windows ask of the desktop that a window cannot answer by itself: which of the program's
// windows has the keyboard, the platform's text of a standard shortcut, where a notice and a side
// panel stand, a place the window manager is not allowed to shift, a band of the screen kept for the
// strip, the task bar, a held pointer, and whether there is a notification area at all. Made once by
// the shell and exposed as `desktop`.
class Desktop : public QObject {
    Q_OBJECT
    Q_PROPERTY(QWindow* focusWindow READ focusWindow NOTIFY focusWindowChanged)
    Q_PROPERTY(bool edgesReservable READ edgesReservable NOTIFY edgesReservableChanged)
    Q_PROPERTY(bool controlsTaskbarEntry READ controlsTaskbarEntry CONSTANT)
    Q_PROPERTY(bool trayAvailable READ trayAvailable NOTIFY trayAvailableChanged)
    Q_PROPERTY(bool trayMessagesOnTheBus READ trayMessagesOnTheBus CONSTANT)
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)

public:
    explicit Desktop(QObject* parent = nullptr);
    ~Desktop() override;

    QWindow* focusWindow() const;
    bool edgesReservable() const;
    bool controlsTaskbarEntry() const;
    // Whether a notification area stands on the desktop now; followed as hosts come and go.
    bool trayAvailable() const;
    // Whether the tray's messages go out as D-Bus notifications rather than Qt's own balloon beside
    // an XEmbed icon: a notification cannot be withdrawn by an empty message, which would post one.
    bool trayMessagesOnTheBus() const { return trayMessagesOnTheBus_; }
    // Where they do, the program sends them itself, so that one can be taken back: the messages posted
    // under that heading are closed, also before the desktop has answered their post. Nothing elsewhere.
    Q_INVOKABLE void postTrayMessage(const QString& heading, const QString& words);
    Q_INVOKABLE void withdrawTrayMessage(const QString& heading);
    // Whether the window handed to watchTheCover stands wholly under other windows now, so that
    // nobody sees what it draws; false where the desktop does not tell.
    bool covered() const;
    // Follows whether the window is covered, also once its native window is made anew.
    Q_INVOKABLE void watchTheCover(QObject* window);

    // The key sequence of a QKeySequence::StandardKey in the platform's own words ("Ctrl+C");
    // empty where the platform binds no key to it.
    Q_INVOKABLE QString shortcutText(int standardKey) const;

    // Opens a page of the local API in the browser: only plain http to this machine
    // (127.0.0.1 or localhost) on the API's own port, so a page of settings cannot send the browser
    // elsewhere; whether it was handed to the browser.
    Q_INVOKABLE bool openApiPage(const QString& address, int apiPort) const;
    // Opens a page of the program's own sites (About, the documentation): only https.
    Q_INVOKABLE bool openSite(const QString& address) const;

    // Where a notice window of that size stands: flush with the bottom corner of the primary screen's
    // available area, the right one unless the layout runs right to left, clear of the notification
    // area's icon where it stands (`icon`, empty where the tray does not tell); empty without a screen.
    Q_INVOKABLE QRect noticePlace(int width, int height, const QRect& icon = {}) const;

    // Where a side panel of that width first stands beside the phone, the phone being where the
    // shell asked for it: "x", "y", "right", "stuck" and "phoneX", where the phone moves to make room
    // (its own x when it stays); empty for anything but a window. The frames the window manager
    // draws are counted, so that neither window's frame lies over the other.
    Q_INVOKABLE QVariantMap panelPlace(QObject* phone, int phoneX, int phoneY, int width, int takenRight,
                                       int takenLeft) const;
    // The x of a stuck panel on one side of the phone, outside `taken` pixels.
    Q_INVOKABLE int panelStand(QObject* phone, int phoneX, int phoneY, int width, int taken, bool right) const;

    // Moves the window and checks shortly after that it stands there, correcting what the window
    // manager added (learned for the next window put there while hidden).
    Q_INVOKABLE void keepPlace(QObject* window, int x, int y);
    // Moves the window at once and drops a pending check.
    Q_INVOKABLE void placeNow(QObject* window, int x, int y);
    // Makes the window exactly `height` tall, its least and greatest height with it, in an order that
    // never clamps: the window manager holds a resize to the limits it last heard.
    Q_INVOKABLE void holdHeight(QObject* window, int height);
    // Learns the size of a window frame from the first of the windows given that is framed.
    Q_INVOKABLE void learnFrame(QObject* window);
    // The left and top frame margins learned: the left edge's width and the title bar's height;
    // (0, 0) until a window given has been framed.
    Q_INVOKABLE QPoint frameOffset() const;
    // How much wider than its contents a framed window stands: its left and right frame edges.
    Q_INVOKABLE int frameAcross() const;
    // All four frame margins learned; none until a window given has been framed.
    QMargins frameMargins() const;
    Q_INVOKABLE bool pointerHeld() const;
    Q_INVOKABLE void setTaskbarEntry(QObject* window, bool listed);
    Q_INVOKABLE void bringToFront(QObject* window);
    // Hands the keyboard to the window, a dock too, as soon as it is mapped (tried for 2 s).
    Q_INVOKABLE void takeTheKeyboard(QObject* window);
    // Keeps a band of `thickness` pixels along the "top" or "bottom" of the window's screen clear of
    // other windows (0 gives it back); whether the platform keeps it. Whether the desktop really
    // leaves the room is looked at 1.2, 2.7 and 4.2 s later; a session that never does is asked no
    // more for the rest of the run.
    Q_INVOKABLE bool reserveEdge(QObject* window, const QString& edge, int thickness);

    void lookForTheRoom(int attempt);
    void releaseTheEdge();

Q_SIGNALS:
    void focusWindowChanged();
    void trayAvailableChanged();
    // A press on one of the tray's messages sent over the bus.
    void trayMessageClicked();
    void coveredChanged();
    void edgesReservableChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint correction_;
    QList<QPointer<QWindow>> framed_;
    // Kept once learned: a window opened while none of the program's framed windows shows has the
    // same frame as the last that did.
    mutable QMargins margins_;
    bool stripAllowed_ = true;
    bool roomSettled_ = false;
    bool looking_ = false;
    QPointer<QWindow> strip_;
    QString stripEdge_ = QStringLiteral("top");
    int stripThickness_ = 0;
    QTimer* placeTimer_ = nullptr;
    static constexpr int kKeyboardTries = 40;
    static constexpr int kKeyboardTryMs = 50;
    QPointer<QWindow> keyboardFor_;
    int keyboardTries_ = 0;
    QTimer* keyboardTimer_ = nullptr;
    std::unique_ptr<TrayWatch> tray_;
    bool trayMessagesOnTheBus_ = false;
    std::unique_ptr<TrayNotifications> notifications_;
    QPointer<QWindow> coverOf_;
    std::unique_ptr<platform::CoverWatch> cover_;
};

// The start's line about the window system; a Wayland session is told what it cannot do here.
QString windowSystemSaid(const QString& platform);

}  // namespace tovalin::ui
