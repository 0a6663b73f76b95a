// The signal drawing's functions, and the sound view model over signal channels fed as the media
// side feeds them: a tone written into the near ring, silence on the far one.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "support/written_taps.h"
#include "viewmodels/meter_tick.h"
#include "viewmodels/sound_view_model.h"

namespace tovalin::ui {
namespace {

using Drawing = SoundViewModel::Drawing;

using Taps = WrittenTaps;

TEST(SignalDrawing, TheFunctionsKeepTheirShapes) {
    EXPECT_NEAR(aboveTheFloor(0.5, 0.0), 0.566, 0.001);
    EXPECT_DOUBLE_EQ(aboveTheFloor(0.0, 0.0), 0.0);
    EXPECT_GE(aboveTheFloor(0.0001, 0.5), 0.06);
    EXPECT_DOUBLE_EQ(aboveTheFloor(0.95, 0.9), aboveTheFloor(0.95, 0.85 - 1.0 / 30.0));
    EXPECT_EQ(stripFor(256, 140, 0.5), (Strip{2.0, 1.0, 1.5}));
    EXPECT_EQ(stripFor(256, 1, 0.5), Strip{});
    EXPECT_EQ(stripFor(0, 140, 0.5), Strip{});
    const Strip strip{2.0, 1.0, 1.5};
    EXPECT_DOUBLE_EQ(columnX(strip, 100.0, 139, 140), 99.0);
    EXPECT_DOUBLE_EQ(columnX(strip, 100.0, 0, 140), 100.0 - 1.0 - 139 * 2.0);
    EXPECT_DOUBLE_EQ(columnX(strip, 100.0, 5, 0), 100.0);
    EXPECT_DOUBLE_EQ(columnAlpha(0.0, 100.0), 0.25);
    EXPECT_DOUBLE_EQ(columnAlpha(80.0, 100.0), 1.0);
    EXPECT_DOUBLE_EQ(columnAlpha(10.0, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(shaped(2.0), 1.0);
    EXPECT_DOUBLE_EQ(shaped(-1.0), 0.0);

    // Of 140 values only the last 60 count: the 7th smallest of them.
    std::vector<double> levels(140, 0.9);
    for (std::size_t i = 80; i < 140; ++i) {
        levels[i] = static_cast<double>(i - 80) / 100.0;
    }
    EXPECT_DOUBLE_EQ(noiseFloor(levels), 0.06);
    EXPECT_DOUBLE_EQ(noiseFloor(std::vector<double>{}), 0.0);
    std::vector<float> silent(10, 0.0f);
    raiseOffTheNoiseFloor(std::span<float>(silent));
    EXPECT_EQ(silent, std::vector<float>(10, 0.0f));
    std::vector<double> some{0.3, 0.5, 0.2};
    raiseOffTheNoiseFloor(std::span<double>(some));
    EXPECT_DOUBLE_EQ(some[1], aboveTheFloor(0.5, 0.2));
    // A side exactly silent between its turns keeps its turns drawn: the silence is the floor.
    std::vector<double> turns(100, 0.0);
    std::fill(turns.begin(), turns.begin() + 40, 0.8);
    raiseOffTheNoiseFloor(std::span<double>(turns));
    EXPECT_DOUBLE_EQ(turns[0], aboveTheFloor(0.8, 0.0));
    EXPECT_GT(turns[0], 0.8);
    EXPECT_DOUBLE_EQ(turns[99], 0.0);
    // A steady tone has no quiet of its own to stand out of: it keeps its level.
    std::vector<double> steady(100, 0.74);
    steady[7] = 0.76;
    raiseOffTheNoiseFloor(std::span<double>(steady));
    EXPECT_DOUBLE_EQ(steady[0], 0.74);
    EXPECT_DOUBLE_EQ(steady[7], 0.76);
    EXPECT_EQ(toDrawing(static_cast<core::Visualisation>(9)), Drawing::Nothing);
    EXPECT_EQ(toVisualisation(Drawing::Halo), core::Visualisation::halo);
}

TEST(SoundViewModel, AFreshOneDrawsUprightsAndShowsNothingYet) {
    SoundViewModel sound(nullptr, nullptr);
    EXPECT_EQ(sound.drawing(), Drawing::Uprights);
    EXPECT_FALSE(sound.showing());
    EXPECT_EQ(sound.height(), 0);
    EXPECT_TRUE(sound.flanking());
    EXPECT_FALSE(sound.behind());
    // Without taps nothing is read and no tick advances.
    QSignalSpy advanced(&sound, &SoundViewModel::advanced);
    sound.follow(QStringLiteral("call-1"));
    EXPECT_TRUE(sound.showing());
    EXPECT_EQ(sound.level(true), 0.0);
    EXPECT_TRUE(sound.trail(true).empty());
    EXPECT_FALSE(advanced.wait(200));
}

TEST(SoundViewModel, TheTapsWatchWhatIsFollowedAndPollingRunsOnlyOnScreen) {
    Taps taps;
    std::vector<std::function<void()>> dispatched;
    SoundViewModel sound(&taps, [&](std::function<void()> work) { dispatched.push_back(std::move(work)); });
    const auto runDispatched = [&] {
        for (auto& work : dispatched) {
            work();
        }
        dispatched.clear();
    };
    QSignalSpy showing(&sound, &SoundViewModel::showingChanged);
    sound.watchWindow(false);
    sound.follow(QStringLiteral("call-1"));
    sound.follow(QStringLiteral("call-1"));
    runDispatched();
    EXPECT_EQ(taps.watched, std::vector<std::string>{"call-1"});
    EXPECT_TRUE(sound.showing());
    EXPECT_EQ(showing.count(), 1);
    EXPECT_FALSE(sound.polling());
    sound.watchWindow(true);
    EXPECT_TRUE(sound.polling());

    sound.chooseDrawing(core::Visualisation::spectrum);
    EXPECT_EQ(sound.height(), 64);
    runDispatched();
    QSignalSpy advanced(&sound, &SoundViewModel::advanced);
    taps.speak(400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.level(true) > 0.5; }, 5000));
    EXPECT_EQ(sound.level(false), 0.0);
    EXPECT_GT(sound.trail(true).back(), 0.06);
    EXPECT_EQ(sound.bands(true).size(), core::kSpectrumBands);
    EXPECT_GT(advanced.count(), 0);

    sound.chooseDrawing(core::Visualisation::wave);
    EXPECT_TRUE(sound.bands(true).empty());
    sound.chooseDrawing(static_cast<core::Visualisation>(12));
    runDispatched();
    EXPECT_EQ(sound.drawing(), Drawing::Nothing);
    EXPECT_FALSE(sound.showing());
    EXPECT_FALSE(sound.polling());
    EXPECT_EQ(taps.watched.back(), "");
}

// A drawing is painted at most fifteen times a second however fast the sound changes, and not at all
// while what it reads stays as it was: each advance is a frame of the whole window.
TEST(SoundViewModel, ItAdvancesFifteenTimesASecondAtMostAndOnlyWhenWhatIsDrawnChanges) {
    Taps taps;
    SoundViewModel sound(&taps, [](std::function<void()> work) { work(); });
    sound.follow(QStringLiteral("call-1"));
    QSignalSpy advanced(&sound, &SoundViewModel::advanced);
    // A voice that changes at every step of the meters.
    QElapsedTimer speaking;
    speaking.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            taps.keepChanging();
            return advanced.count() >= 10;
        },
        5000));
    // Ten advances are nine polls apart at least.
    EXPECT_GE(speaking.elapsed(), 9 * 60);

    // Silence from the start: the first poll is drawn, then nothing changes and nothing is drawn.
    Taps quiet;
    SoundViewModel hushed(&quiet, [](std::function<void()> work) { work(); });
    hushed.follow(QStringLiteral("call-2"));
    QSignalSpy hushedAdvanced(&hushed, &SoundViewModel::advanced);
    quiet.hush(1000);
    ASSERT_TRUE(hushedAdvanced.wait(2000));
    EXPECT_FALSE(hushedAdvanced.wait(500));
    EXPECT_EQ(hushedAdvanced.count(), 1);
    EXPECT_TRUE(hushed.polling());
}

// A voice that moves at every step moves the meters at half the polling pace at most: each advance is
// a frame of the window, and a level drawn seven times a second is followed as well by the eye. The
// first poll is drawn at once. Once the voice has only wobbled within the range it swung through for a
// second, the meters are drawn at every fifth poll; a level that leaves that range, as a voice falling
// silent, is drawn at every other one again.
TEST(SoundViewModel, TheMetersOfAWobblingVoiceAdvanceAtEveryFifthPollAndOfALeavingOneAtEveryOther) {
    for (const auto visualisation : {core::Visualisation::uprights, core::Visualisation::levels}) {
        SCOPED_TRACE(static_cast<int>(visualisation));
        // The strokes of the thread's one meter clock, counted by a tick that follows it before the
        // view model's: a loaded machine strikes late and then on time again, so the strokes, not the
        // milliseconds between advances, tell how many polls lie between them.
        MeterTick strokes;
        int struck = 0;
        QObject::connect(&strokes, &MeterTick::timeout, [&] { ++struck; });
        strokes.start();
        Taps taps;
        SoundViewModel sound(&taps, [](std::function<void()> work) { work(); });
        sound.chooseDrawing(visualisation);
        std::vector<int> at;
        QObject::connect(&sound, &SoundViewModel::advanced, [&] { at.push_back(struck); });
        taps.speak(50);
        const int followedAt = struck;
        sound.follow(QStringLiteral("call-1"));
        // Louder and softer by turns, ahead of the polls so that none finds the ring short: whichever
        // steps a poll measures, the level swings between the same two heights.
        bool louder = true;
        const auto keepWobbling = [&] {
            while (taps.feed().near.ring.waiting() < 4000) {
                louder = !louder;
                taps.speak(50, louder ? 16000.0 : 12000.0);
            }
        };
        const auto wobbledFor = [&](std::size_t advances) {
            return std::count_if(at.begin(), at.end(), [&](int stroke) { return stroke > followedAt + 16; }) >=
                   static_cast<std::ptrdiff_t>(advances);
        };
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                keepWobbling();
                return wobbledFor(5);
            },
            30000));
        EXPECT_LE(at.front() - followedAt, 1) << "the first poll is drawn";
        for (std::size_t i = 1; i < at.size(); ++i) {
            EXPECT_GE(at[i] - at[i - 1], 2) << "advance " << i;
            if (at[i - 1] > followedAt + 16) {
                EXPECT_GE(at[i] - at[i - 1], 5) << "advance " << i << " of a wobbling voice";
            }
        }

        // Fallen silent, the level sinks below all it swung through, a step at a time.
        const std::size_t wobbled = at.size();
        taps.hush(2000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sound.heardLevel(true) == 0.0; }, 10000));
        ASSERT_GE(at.size(), wobbled + 2);
        for (std::size_t i = wobbled + 1; i < at.size(); ++i) {
            EXPECT_GE(at[i] - at[i - 1], 2) << "advance " << i;
            EXPECT_LT(at[i] - at[i - 1], 5) << "advance " << i << " of a falling voice";
        }
    }
}

// The meters are drawn at the level heard, so they are drawn again whenever it moves: a steady voice
// that dips for a moment and comes back, too short a dip to move its floor, is drawn dipping.
TEST(SoundViewModel, AMeterIsDrawnAgainWheneverTheLevelHeardMovesThoughItStandsNoHigherOverItsFloor) {
    Taps taps;
    SoundViewModel sound(&taps, [](std::function<void()> work) { work(); });
    sound.follow(QStringLiteral("call-1"));
    ASSERT_EQ(sound.drawing(), Drawing::Uprights);
    double drawn = 0.0;
    QObject::connect(&sound, &SoundViewModel::advanced, [&] { drawn = sound.heardLevel(true); });
    // Fed as the media side feeds it, as fast as it is read and a little ahead, so that no step of the
    // meters finds the ring short; the voice is half as loud while dipping. The lowest level heard and
    // the lowest drawn are read all the while.
    QElapsedTimer clock;
    clock.start();
    qint64 fed = 0;
    double lowest = 1.0;
    double lowestDrawn = 1.0;
    const auto speakFor = [&](std::chrono::milliseconds length, double amplitude,
                              const std::function<bool()>& done) {
        const qint64 until = clock.elapsed() + length.count();
        return QTest::qWaitFor(
            [&] {
                for (fed = std::max(fed, clock.elapsed()); fed < clock.elapsed() + 100; fed += 50) {
                    taps.speak(50, amplitude);
                }
                lowest = std::min(lowest, sound.heardLevel(true));
                lowestDrawn = std::min(lowestDrawn, drawn);
                return clock.elapsed() >= until && done();
            },
            10000);
    };
    const auto always = [] { return true; };
    // Long enough for the floor to have risen to the voice: it stands no higher over it.
    ASSERT_TRUE(speakFor(std::chrono::milliseconds(0), 16000.0,
                         [&] { return sound.heardLevel(true) > 0.6 && sound.level(true) < 0.07; }));
    const double steady = sound.heardLevel(true);
    ASSERT_NEAR(drawn, steady, 0.01);
    lowest = steady;
    lowestDrawn = drawn;

    ASSERT_TRUE(speakFor(std::chrono::milliseconds(150), 8000.0, always));
    ASSERT_TRUE(speakFor(std::chrono::milliseconds(600), 16000.0, always));
    ASSERT_LT(lowest, steady - 0.05);
    EXPECT_LT(lowestDrawn, steady - 0.05);
    EXPECT_NEAR(drawn, sound.heardLevel(true), 0.01);
}

// A source that can bring no sound (a capture that is not recording) is polled only until its drawing
// has come to rest; once it can again, polling starts again.
TEST(SoundViewModel, ASilentSourceIsPolledUntilItsDrawingRestsAndAgainOnceItSounds) {
    Taps taps;
    SoundViewModel sound(&taps, [](std::function<void()> work) { work(); });
    sound.follow(QStringLiteral("capture"));
    ASSERT_TRUE(sound.polling());
    sound.setSounding(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.polling(); }, 2000));
    sound.watchWindow(false);
    sound.watchWindow(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.polling(); }, 2000));

    sound.setSounding(true);
    EXPECT_TRUE(sound.polling());
    taps.speak(400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.level(true) > 0.5; }, 5000));
    // Fallen silent with a voice still on the drawing: it polls on while the voice falls away.
    sound.setSounding(false);
    EXPECT_TRUE(sound.polling());
    EXPECT_FALSE(QTest::qWaitFor([&] { return !sound.polling(); }, 300));
    EXPECT_GT(sound.level(true), 0.0);
}

// An armed capture recording nothing cannot be said to sound, yet may carry sound: at rest, the drawing
// looks once a second whether any waits, and draws it; behind a window off the screen it does not look.
TEST(SoundViewModel, ARestingDrawingOfASilentSourceDrawsWhatComesAfterAllWhileOnScreen) {
    for (const bool onScreen : {true, false}) {
        SCOPED_TRACE(onScreen ? "on screen" : "off the screen");
        Taps taps;
        SoundViewModel sound(&taps, [](std::function<void()> work) { work(); });
        sound.follow(QStringLiteral("capture"));
        sound.setSounding(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.polling(); }, 2000));
        sound.watchWindow(onScreen);
        taps.speak(400);
        if (onScreen) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return sound.polling(); }, 3000));
            EXPECT_TRUE(QTest::qWaitFor([&] { return sound.level(true) > 0.5; }, 5000));
        } else {
            EXPECT_FALSE(QTest::qWaitFor([&] { return sound.polling(); }, 2500));
        }
    }
}

}  // namespace
}  // namespace tovalin::ui
