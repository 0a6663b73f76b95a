#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QWindow>

namespace tovalin::ui {

// What the windows ask of the desktop that a window cannot answer by itself: which of the program's
// windows has the keyboard (a context menu closes when it is not its own) and the platform's text of
// a standard shortcut, and where a notice stands. Made once by the shell and exposed as `desktop`.
class Desktop : public QObject {
    Q_OBJECT
    Q_PROPERTY(QWindow* focusWindow READ focusWindow NOTIFY focusWindowChanged)

public:
    explicit Desktop(QObject* parent = nullptr);

    QWindow* focusWindow() const;

    // The key sequence of a QKeySequence::StandardKey in the platform's own words ("Ctrl+C");
    // empty where the platform binds no key to it.
    Q_INVOKABLE QString shortcutText(int standardKey) const;

    // Where a notice window of that size stands: flush with the bottom corner of the primary screen's
    // available area, the right one unless the layout runs right to left; empty without a screen.
    Q_INVOKABLE QRect noticePlace(int width, int height) const;

Q_SIGNALS:
    void focusWindowChanged();
};

}  // namespace tovalin::ui
