#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

class QQuickWindow;

namespace tovalin::shell {

// The frames the program's windows swap, counted into the file a benchmark or test names in
// TOVALIN_FRAME_COUNT: eight bytes of a shared mapping, read by whoever asked. Qt's own timing lines
// cost a formatted message a frame, which is a share of the cost they count.
class FrameCount final : public QObject {
    Q_OBJECT

public:
    // Nothing unless the environment asks, or when the file cannot be mapped.
    static std::unique_ptr<FrameCount> whenAsked();
    ~FrameCount() override;

    FrameCount(const FrameCount&) = delete;
    FrameCount& operator=(const FrameCount&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameCount(std::uint64_t* counter);
    void follow(QQuickWindow* window);
    // On the render thread of the window that swapped.
    void counted();

    std::uint64_t* counter_;
};

}  // namespace tovalin::shell
