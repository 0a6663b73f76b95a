#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace tovalin::shell {

// Gives what the heap freed back to the system once a burst of work has settled. glibc keeps the
// memory a start or a reloaded list unmade in its arenas, and an idle program would hold it for the
// rest of the run. GUI thread only.
class HeapTrim final : public QObject {
public:
    explicit HeapTrim(std::chrono::milliseconds settle, QObject* parent = nullptr);

    // Work that frees memory was done: the trim waits until none has come for the settle.
    void workDone();

private:
    QTimer settle_;
};

}  // namespace tovalin::shell
