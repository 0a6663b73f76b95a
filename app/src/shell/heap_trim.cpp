#include "heap_trim.h"

#include <malloc.h>

namespace tovalin::shell {

HeapTrim::HeapTrim(std::chrono::milliseconds settle, QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(settle);
    connect(&settle_, &QTimer::timeout, this, [] { ::malloc_trim(0); });
}

void HeapTrim::workDone() {
    settle_.start();
}

}  // namespace tovalin::shell
