// The painted sound drawing over a real sound view model whose taps carry a tone on the near side
// and silence on the far one, painted into images; each shape's picture is written beside the
// other screenshots.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "signal_drawing.h"
#include "support/written_taps.h"

namespace tovalin::ui {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 64;

class SignalDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        sound.watchWindow(true);
        sound.follow(QStringLiteral("call-1"));
        drawing.setFeed(&sound);
        drawing.setSize(QSizeF(kWidth, kHeight));
    }

    // Speaks on the near side until the view model reads it as loud.
    void speak() {
        taps.speak(400);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sound.level(true) > 0.5; }, 5000));
    }

    // Speaks on until the newest stretch of the strip is loud.
    void speakAWhile() {
        const auto loudColumns = [&] {
            const auto trail = sound.trail(true);
            return std::count_if(trail.end() - std::min<std::ptrdiff_t>(40, std::ssize(trail)), trail.end(),
                                 [](double value) { return value > 0.3; });
        };
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                taps.speak(20);
                return loudColumns() >= 30;
            },
            10000));
    }

    QImage paint(const QString& name = {}) {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.paint(&painter);
        painter.end();
        if (!name.isEmpty()) {
            QDir().mkpath(QStringLiteral(TOVALIN_SCREENSHOTS_DIR));
            image.save(QStringLiteral(TOVALIN_SCREENSHOTS_DIR "/signal-%1.png").arg(name));
        }
        return image;
    }

    // The upright, 16 pixels wide, as it stands beside the card.
    QImage paintUpright() {
        drawing.setShape(SignalDrawing::Upright);
        drawing.setSize(QSizeF(16, kHeight));
        QImage upright(16, kHeight, QImage::Format_ARGB32_Premultiplied);
        upright.fill(Qt::transparent);
        {
            QPainter painter(&upright);
            drawing.paint(&painter);
        }
        drawing.setSize(QSizeF(kWidth, kHeight));
        return upright;
    }

    WrittenTaps taps;
    SoundViewModel sound{&taps, [](std::function<void()> work) { work(); }};
    SignalDrawing drawing;
};

bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

// Whether the pixel leans to the colour's hue more than to the other side's.
bool tinted(const QImage& image, int x, int y, const QColor& colour) {
    const QColor seen = QColor::fromRgba(image.pixel(x, y));
    return seen.alpha() > 100 && std::abs(seen.hue() - colour.hue()) < 25;
}

TEST_F(SignalDrawingTest, NothingIsPaintedWithoutAFeedOrWithoutRoom) {
    speak();
    drawing.setFeed(nullptr);
    EXPECT_TRUE(blank(paint()));
    drawing.setFeed(&sound);
    drawing.setSize(QSizeF(0, kHeight));
    EXPECT_TRUE(blank(paint()));
    drawing.setSize(QSizeF(kWidth, kHeight));
    EXPECT_FALSE(blank(paint()));
}

TEST_F(SignalDrawingTest, EachShapeDrawsTheSpeakingSideAndKeepsTheSilentOneFlat) {
    speakAWhile();
    const QColor local = drawing.localColour();
    const QColor remote = drawing.remoteColour();
    const int mid = kHeight / 2;

    drawing.setShape(SignalDrawing::Bar);
    QImage bar = paint(QStringLiteral("bar-near"));
    EXPECT_TRUE(tinted(bar, kWidth / 2, mid, local));
    drawing.setSide(SignalDrawing::Remote);
    bar = paint(QStringLiteral("bar-far"));
    // A silent side is a circle of the bar's height at the left end; the rest is the faint track.
    EXPECT_TRUE(tinted(bar, kHeight / 2, mid, remote));
    EXPECT_LT(qAlpha(bar.pixel(kWidth / 2, mid)), 100);
    EXPECT_GT(qAlpha(bar.pixel(kWidth / 2, mid)), 0);

    drawing.setSide(SignalDrawing::Local);
    EXPECT_TRUE(tinted(paintUpright(), 8, kHeight - 8, local));

    // The strips: the near side stands up from the middle line, the silent far side hangs by its
    // least height only.
    drawing.setShape(SignalDrawing::Histogram);
    const QImage histogram = paint(QStringLiteral("histogram"));
    EXPECT_TRUE(tinted(histogram, kWidth - 3, mid - 10, local));
    EXPECT_EQ(qAlpha(histogram.pixel(kWidth - 3, mid + 8)), 0);

    drawing.setShape(SignalDrawing::Wave);
    const QImage wave = paint(QStringLiteral("wave"));
    EXPECT_TRUE(tinted(wave, kWidth - 12, mid - 12, local));
    EXPECT_EQ(qAlpha(wave.pixel(kWidth - 12, mid + 10)), 0);

    sound.chooseDrawing(core::Visualisation::spectrum);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.bands(true).empty(); }, 5000));
    speak();
    drawing.setShape(SignalDrawing::Spectrum);
    const QImage spectrum = paint(QStringLiteral("spectrum"));
    bool nearBand = false;
    for (int x = 0; x < kWidth && !nearBand; ++x) {
        nearBand = tinted(spectrum, x, mid - 8, local);
    }
    EXPECT_TRUE(nearBand);

    // The lights breathe towards the voices: the near light grows over a few paints.
    drawing.setShape(SignalDrawing::Aurora);
    for (int i = 0; i < 20; ++i) {
        paint();
    }
    const QImage aurora = paint(QStringLiteral("aurora"));
    EXPECT_GT(qAlpha(aurora.pixel(kWidth / 4, mid)), qAlpha(aurora.pixel(kWidth - 2, 1)));
    EXPECT_TRUE(tinted(aurora, kWidth / 4, mid, local));
}

// A voice that stays at one level is as loud as it is: its bar and its upright stand at that level
// after the strip has lifted it down to its floor, as far as a steady voice is its own floor.
TEST_F(SignalDrawingTest, TheBarsFollowTheLevelAVoiceKeeps) {
    const auto steady = [&] {
        const auto trail = sound.trail(true);
        return trail.size() >= 60 && std::all_of(trail.end() - 60, trail.end(),
                                                 [](double value) { return value > 0.0 && value < 0.2; });
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            taps.speak(20);
            return steady();
        },
        20000));
    EXPECT_GT(sound.heardLevel(true), 0.7);
    const QColor local = drawing.localColour();
    drawing.setShape(SignalDrawing::Bar);
    const QImage bar = paint(QStringLiteral("bar-steady"));
    EXPECT_TRUE(tinted(bar, kWidth * 3 / 4, kHeight / 2, local));
    EXPECT_TRUE(tinted(paintUpright(), 8, kHeight / 4, local));
}

TEST_F(SignalDrawingTest, TheHaloRipplesOnceForEachLoudMomentAndForgetsThemWithTheShape) {
    drawing.setShape(SignalDrawing::Halo);
    drawing.setInitials(QStringLiteral("<b>AB</b>"));
    speak();
    for (int i = 0; i < 10; ++i) {
        paint();
    }
    paint(QStringLiteral("halo"));
    // A voice that stays loud is one moment.
    EXPECT_EQ(drawing.ripples(), 1);

    // Quiet long enough for the glow to fall below the mark and the ripple to fade (a ripple lives about
    // a second, so waiting on the clock rather than on paints), then loud again: a new moment.
    taps.hush(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.level(true) < 0.05; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            paint();
            return drawing.ripples() == 0;
        },
        5000));
    speak();
    for (int i = 0; i < 10; ++i) {
        paint();
    }
    EXPECT_EQ(drawing.ripples(), 1);

    drawing.setShape(SignalDrawing::Bar);
    drawing.setShape(SignalDrawing::Halo);
    EXPECT_EQ(drawing.ripples(), 0);
}

}  // namespace
}  // namespace tovalin::ui
