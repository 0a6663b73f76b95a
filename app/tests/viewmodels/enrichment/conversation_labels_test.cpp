// The words the enrichment view models put on rows and saved files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include <QLocale>

#include "viewmodels/conversation_labels.h"

namespace tovalin::ui {
namespace {

using Micros = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

Micros microsOf(const QDateTime& time) {
    return Micros(std::chrono::microseconds(time.toMSecsSinceEpoch() * 1000));
}

class ConversationLabels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("TZ", "UTC", 1);
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
};

const QDateTime thirdOfMay(QDate(2024, 5, 3), QTime(14, 7, 42));

TEST_F(ConversationLabels, TheStemIsTheTimeThenTheNameWithTheRefusedCharactersAsHyphens) {
    struct Case {
        QString name;
        QString stem;
    };
    const QString hundredTwenty = QStringLiteral(" ") + QString(118, QLatin1Char('n')) + QStringLiteral(" ");
    const Case cases[] = {
        {QString(), QStringLiteral("2024-05-03 14-07")},
        {QStringLiteral("A/B: call"), QStringLiteral("2024-05-03 14-07 A-B- call")},
        {QStringLiteral("\\/:*?\"<>|"), QStringLiteral("2024-05-03 14-07 ---------")},
        {QStringLiteral("  spaced.name  "), QStringLiteral("2024-05-03 14-07   spaced.name  ")},
        // Exactly 120 code units stay whole, blanks at both ends included.
        {hundredTwenty, QStringLiteral("2024-05-03 14-07 ") + hundredTwenty},
        // 121: the first 120, trimmed, then the ellipsis.
        {hundredTwenty + QStringLiteral("x"),
         QStringLiteral("2024-05-03 14-07 ") + QString(118, QLatin1Char('n')) + QChar(0x2026)},
        // The hyphens are counted: 119 letters and a slash make 120, one more makes 121.
        {QString(119, QLatin1Char('a')) + QStringLiteral("/"),
         QStringLiteral("2024-05-03 14-07 ") + QString(119, QLatin1Char('a')) + QStringLiteral("-")},
        {QString(119, QLatin1Char('a')) + QStringLiteral("//"), QStringLiteral("2024-05-03 14-07 ") +
                                                                    QString(119, QLatin1Char('a')) +
                                                                    QStringLiteral("-") + QChar(0x2026)},
        // A caller's name with line ends or other control characters makes no broken file name.
        {QStringLiteral("Ann\r\nLee\t\x01"), QStringLiteral("2024-05-03 14-07 AnnLee")},
        {QStringLiteral("\n"), QStringLiteral("2024-05-03 14-07")},
        // An override would show the extension reversed in a file manager.
        {QString::fromUtf8("\u202egnp.exe\u202c Bob \u2066x\u2069\u200f"),
         QStringLiteral("2024-05-03 14-07 gnp.exe Bob x")},
        // Characters are counted, not code units: no surrogate pair is cut in half.
        {QString(119, QLatin1Char('a')) + QString::fromUtf8("\U0001F4DE\U0001F4DE"),
         QStringLiteral("2024-05-03 14-07 ") + QString(119, QLatin1Char('a')) +
             QString::fromUtf8("\U0001F4DE") + QChar(0x2026)},
        {QString(119, QLatin1Char('a')) + QString::fromUtf8("\U0001F4DE"),
         QStringLiteral("2024-05-03 14-07 ") + QString(119, QLatin1Char('a')) +
             QString::fromUtf8("\U0001F4DE")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(conversationStem(thirdOfMay, c.name), c.stem) << c.name.toStdString();
}

// A file system takes 255 bytes for a name, whatever their characters: the stem gives way, cut
// between characters, and what follows it stays whole.
TEST_F(ConversationLabels, AFileNameFitsTheBytesOfOneNameAndKeepsWhatFollowsTheStem) {
    const QString when = QStringLiteral("2024-05-03 14-07 ");
    const QString cjk = QString::fromUtf8("\u96fb");        // three bytes
    const QString emoji = QString::fromUtf8("\U0001F4DE");  // four bytes, two code units
    const QString ellipsis(QChar(0x2026));
    struct Case {
        QString stem;
        QString suffix;
        QString name;
    };
    const Case cases[] = {
        {when + QStringLiteral("Ann"), QStringLiteral(".mp3"), when + QStringLiteral("Ann.mp3")},
        // 17 + 234 + 4 bytes: exactly 255 stays whole.
        {when + QString(234, QLatin1Char('a')), QStringLiteral(".mp3"),
         when + QString(234, QLatin1Char('a')) + ".mp3"},
        {when + QString(235, QLatin1Char('a')), QStringLiteral(".mp3"),
         when + QString(231, QLatin1Char('a')) + ellipsis + ".mp3"},
        // 100 characters of three bytes: as many whole ones as leave room for the ellipsis and ".mp3".
        {when + cjk.repeated(100), QStringLiteral(".mp3"), when + cjk.repeated(77) + ellipsis + ".mp3"},
        {when + emoji.repeated(60), QStringLiteral(".txt"), when + emoji.repeated(57) + ellipsis + ".txt"},
        // Blanks left at the cut go, as at the stem's own cut.
        {when + QString(229, QLatin1Char('a')) + QStringLiteral("  bbbbbbbbbb"), QStringLiteral(".mp3"),
         when + QString(229, QLatin1Char('a')) + ellipsis + ".mp3"},
        {when + cjk.repeated(100), QString::fromUtf8(" \u2014 ") + cjk.repeated(60) + ".txt",
         when + cjk.repeated(15) + ellipsis + QString::fromUtf8(" \u2014 ") + cjk.repeated(60) + ".txt"},
    };
    for (const Case& c : cases) {
        const QString name = fileNameOf(c.stem, c.suffix);
        EXPECT_EQ(name, c.name) << c.stem.toStdString();
        EXPECT_LE(name.toUtf8().size(), 255) << c.stem.toStdString();
    }
}

TEST_F(ConversationLabels, AMomentShowsItsTimeTodayItsDateOtherwiseAndNothingWhenUnset) {
    for (long long unset : {0LL, 999LL, -1LL, -5'000'000LL})
        EXPECT_EQ(whenMark(Micros(std::chrono::microseconds(unset))), QString()) << unset;
    EXPECT_EQ(whenMark(Micros(std::chrono::microseconds(1000))), QStringLiteral("01/01/1970 00:00"));

    const QDate today = QDate::currentDate();
    EXPECT_EQ(whenMark(microsOf(QDateTime(today, QTime(0, 0, 1)))), QStringLiteral("00:00"));
    const QDate yesterday = today.addDays(-1);
    EXPECT_EQ(whenMark(microsOf(QDateTime(yesterday, QTime(23, 59, 30)))),
              yesterday.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 23:59"));
}

TEST_F(ConversationLabels, AProviderIsCalledByTheFirstNameGivenItElseByItsType) {
    const std::vector<std::pair<QString, QString>> names{
        {QString(), QStringLiteral("Nameless")},
        {QStringLiteral("p1"), QString()},
        {QStringLiteral("p1"), QStringLiteral("Office model")},
        {QStringLiteral("p2"), QString()},
        {QStringLiteral("P3"), QStringLiteral("Upper")},
    };
    EXPECT_EQ(providerNameOf("p1", "openai", names), QStringLiteral("Office model"));
    EXPECT_EQ(providerNameOf("", "deepgram", names), QStringLiteral("deepgram"));
    EXPECT_EQ(providerNameOf("p2", "whisper", names), QStringLiteral("whisper"));
    EXPECT_EQ(providerNameOf("p3", "anthropic", names), QStringLiteral("anthropic"));
    EXPECT_EQ(providerNameOf("p9", "", names), QString());
}

TEST_F(ConversationLabels, EqualLabelsAreToldApartColumnByColumnAndOnlyWhereTheDetailsDiffer) {
    using Labels = std::vector<QString>;
    using Columns = std::vector<std::vector<QString>>;
    const QString a = QStringLiteral("A"), b = QStringLiteral("B");
    const QString x = QStringLiteral("x"), y = QStringLiteral("y");
    struct Case {
        Labels labels;
        Columns columns;
        Labels result;
    };
    const Case cases[] = {
        {{a, a, b}, {{x, x, y}}, {a, a, b}},
        {{a, a, b}, {{x, QString(), y}}, {QStringLiteral("A · x"), a, b}},
        {{a, a, a},
         {{x, x, y}, {QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r")}},
         {QStringLiteral("A · x · p"), QStringLiteral("A · x · q"), QStringLiteral("A · y")}},
        // A label equal to no other keeps its words whatever the columns say.
        {{a, b}, {{x, y}}, {a, b}},
        {{a, a}, {{x}}, {a, a}},
        {{a, a}, {{x, y, y}}, {a, a}},
        {{a, a}, {}, {a, a}},
        // The groups come from the labels as the last column left them.
        {{a, a, QStringLiteral("A · x")}, {{x, y, QString()}}, {QStringLiteral("A · x"), QStringLiteral("A · y"),
                                                                 QStringLiteral("A · x")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toldApart(c.labels, c.columns), c.result);
}

}  // namespace
}  // namespace tovalin::ui
