// A frame drawn after now, for a test about to read the screen back.
#pragma once

#include <QObject>

class QQuickItem;

// TestCase's waitForRendering waits for the window's next frame; a window with nothing new to draw
// draws none, so the wait ran out its five seconds each time. This asks the window for a frame first.
class Frames : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the item's window drew a frame within the limit; false when the item is in none.
    Q_INVOKABLE bool waitForNext(QQuickItem* item, int timeoutMs = 5000);
};
