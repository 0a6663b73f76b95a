#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "desktop_files_fixture.h"
#include "shipped_sounds.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/telephony/shipped_sounds.h"
#include "window_memory.h"

namespace tovalin::ui {
namespace {

class WithProfile : public TemporaryDesktop {
protected:
    void SetUp() override {
        TemporaryDesktop::SetUp();
        qputenv("TOVALIN_PROFILE", QByteArray::fromStdString((root / "profile").string()));
    }
};

using WindowMemoryFile = WithProfile;

TEST_F(WindowMemoryFile, KeepsPlacesPerArrangementAndNoticesForAll) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WindowMemory windows(QString(), nullptr);
    WindowMemory compact(QStringLiteral("compact"), nullptr);
    EXPECT_EQ(windows.restore(QStringLiteral("main"), 100, 100), QRect(0, 0, 0, 0));
    EXPECT_EQ(windows.restoreSize(QStringLiteral("main"), 100, 100), QSize(-1, -1));

    windows.remember(QStringLiteral("main"), screen.x() + 10, screen.y() + 60, 200, 150);
    EXPECT_EQ(windows.restore(QStringLiteral("main"), 100, 100), QRect(screen.x() + 10, screen.y() + 60, 200, 150));
    EXPECT_EQ(compact.restore(QStringLiteral("main"), 100, 100), QRect(0, 0, 0, 0));
    compact.remember(QStringLiteral("main"), screen.x() + 20, screen.y() + 70, 210, 160);
    windows.remember(QStringLiteral("settings"), 1, 1, 0, 100);
    windows.rememberSize(QStringLiteral("settings"), 300, -1);
    windows.rememberSize(QStringLiteral("workspace"), 20000, 20000);
    EXPECT_EQ(windows.restoreSize(QStringLiteral("workspace"), 10, 10), QSize(screen.width(), screen.height() - 48));
    EXPECT_EQ(windows.restoreSize(QStringLiteral("workspace"), 10, screen.height() + 5),
              QSize(screen.width(), screen.height() + 5));

    QSettings file(QString::fromStdString((core::dataDirectory() / "windows.ini").string()), QSettings::IniFormat);
    EXPECT_EQ(file.value("windows/main").toRect(), QRect(screen.x() + 10, screen.y() + 60, 200, 150));
    EXPECT_EQ(file.value("windows/compact/main").toRect(), QRect(screen.x() + 20, screen.y() + 70, 210, 160));
    EXPECT_FALSE(file.contains("windows/settings"));
    EXPECT_FALSE(file.contains("windows/settings-size"));

    // Left on a screen that is gone: centred on the primary one.
    windows.remember(QStringLiteral("people"), 50000, 50000, 200, 100);
    EXPECT_EQ(windows.restore(QStringLiteral("people"), 0, 0),
              QRect(screen.x() + (screen.width() - 200) / 2, screen.y() + (screen.height() - 100) / 2, 200, 100));

    QSignalSpy revisions(&compact, &WindowMemory::noticeRevisionChanged);
    bool seenInTheHandler = false;
    QObject::connect(&compact, &WindowMemory::noticeRevisionChanged,
                     [&] { seenInTheHandler = windows.noticeGiven(QStringLiteral("close-to-tray")); });
    EXPECT_FALSE(windows.noticeGiven(QStringLiteral("close-to-tray")));
    compact.rememberNotice(QStringLiteral("close-to-tray"));
    EXPECT_EQ(revisions.count(), 1);
    EXPECT_EQ(compact.noticeRevision(), 1);
    EXPECT_TRUE(seenInTheHandler);
    EXPECT_TRUE(windows.noticeGiven(QStringLiteral("close-to-tray")));

    EXPECT_EQ(compact.chose(QStringLiteral("bar.edge"), QStringLiteral("top")), QStringLiteral("top"));
    compact.remembers(QStringLiteral("bar.edge"), QStringLiteral("left"));
    EXPECT_EQ(compact.chose(QStringLiteral("bar.edge"), QStringLiteral("top")), QStringLiteral("left"));
    EXPECT_EQ(windows.chose(QStringLiteral("bar.edge"), QStringLiteral("top")), QStringLiteral("top"));
}

using ShippedSounds = WithProfile;

ino_t inodeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(ShippedSounds, EveryResourceIsTheSoundTheCoreMakes) {
    for (const std::string& name : core::shippedSoundNames()) {
        QFile resource(QStringLiteral(":/sounds/") + QString::fromStdString(name));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(resource.readAll().toStdString(), core::shippedSoundBytes(name)) << name;
    }
}

TEST_F(ShippedSounds, CopiesAreMadeOnceAndMendedWhenAltered) {
    const std::string notice = shippedNoticeFile();
    ASSERT_FALSE(notice.empty());
    EXPECT_EQ(notice, (core::cacheDirectory() / "recording-notice.wav").string());
    EXPECT_EQ(readFile(notice), core::shippedSoundBytes("recording-notice.wav"));
    const ino_t first = inodeOf(notice);
    EXPECT_EQ(shippedNoticeFile(), notice);
    EXPECT_EQ(inodeOf(notice), first) << "an unchanged copy was written again";

    writeFile(notice, "RIFF damaged");
    EXPECT_EQ(shippedNoticeFile(), notice);
    EXPECT_EQ(readFile(notice), core::shippedSoundBytes("recording-notice.wav"));
    // No temporary neighbour is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(core::cacheDirectory()),
                            std::filesystem::directory_iterator()),
              1);

    // The cache folder cannot be made: nothing to play.
    writeFile(root / "blocked", "x");
    qputenv("TOVALIN_PROFILE", QByteArray::fromStdString((root / "blocked").string()));
    EXPECT_EQ(recordingToneFile(), "");
}

TEST_F(ShippedSounds, EachToneKeyAndChoicePlaysItsFile) {
    auto log = std::make_shared<KeptLog>();
    core::Logger::instance().setSink(log);
    const auto copy = [](const char* name) { return (core::cacheDirectory() / name).string(); };
    const core::RingtoneChoice bell{"bell", {}};
    struct ToneRow {
        core::CallTone tone;
        std::string file;
        bool loops;
    };
    for (const ToneRow& row : std::vector<ToneRow>{{core::CallTone::none, "", false},
                                                   {core::CallTone::ringing, copy("ring-bell.wav"), true},
                                                   {core::CallTone::ringback, copy("ringback.wav"), true},
                                                   {core::CallTone::disconnect, copy("disconnect.wav"), false},
                                                   {core::CallTone::autoAnswer, copy("auto-answer.wav"), false},
                                                   {core::CallTone::busy, copy("busy.wav"), false}}) {
        EXPECT_EQ(toneFile(row.tone, bell), row.file) << core::toString(row.tone);
        EXPECT_EQ(toneLoops(row.tone), row.loops) << core::toString(row.tone);
    }
    EXPECT_EQ(dtmfFile('5'), copy("dtmf-5.wav"));
    EXPECT_EQ(dtmfFile('#'), copy("dtmf-hash.wav"));
    EXPECT_EQ(dtmfFile('*'), copy("dtmf-star.wav"));
    EXPECT_EQ(dtmfFile('A'), "");
    EXPECT_EQ(testSoundFile(), copy("test.wav"));
    EXPECT_EQ(recordingToneFile(), copy("recording-tone.wav"));

    writeFile(root / "not-a-wave.wav", "plain text");
    const std::string own = (root / "own.wav").string();
    writeFile(own, core::shippedSoundBytes("busy.wav"));
    struct RingRow {
        core::RingtoneChoice choice;
        std::string file;
    };
    for (const RingRow& row : std::vector<RingRow>{
             {{"no-such-ring", {}}, copy("ring-classic.wav")},
             {{"", {}}, copy("ring-classic.wav")},
             {{"soft", root / "own.wav"}, copy("ring-soft.wav")},
             {{"", root / "own.wav"}, own},
             {{"", root / "missing.wav"}, copy("ring-classic.wav")},
             {{"", root}, copy("ring-classic.wav")},
             {{"", root / "not-a-wave.wav"}, copy("ring-classic.wav")}}) {
        EXPECT_EQ(ringtoneFile(row.choice), row.file) << row.choice.bundled << " " << row.choice.file;
    }
    for (const std::filesystem::path& refused : {root / "missing.wav", root, root / "not-a-wave.wav"}) {
        EXPECT_TRUE(log->has("warning ui the chosen ring cannot be played, so the phone rings with its own: " +
                             refused.string()));
    }
    EXPECT_EQ(std::count_if(log->lines.begin(), log->lines.end(),
                            [](const std::string& line) { return line.starts_with("warning"); }),
              3);

    log->lines.clear();
    EXPECT_EQ(noticeFile(""), copy("recording-notice.wav"));
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(noticeFile(own), own);
    EXPECT_EQ(noticeFile((root / "not-a-wave.wav").string()), copy("recording-notice.wav"));
    EXPECT_TRUE(log->has("warning ui the chosen recording notice cannot be played, so the shipped one is used instead: " +
                         (root / "not-a-wave.wav").string()));
    core::Logger::instance().setSink(nullptr);
}

}  // namespace
}  // namespace tovalin::ui
