#include <gtest/gtest.h>

#include <QRect>

#include "chip_rows.h"
#include "phone_shape.h"
#include "window_placement.h"

// Rectangles read as x, y, width x height in failures.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
}

namespace tovalin::ui {
namespace {

struct WindowCase {
    const char* name;
    QRect remembered;
    QList<QRect> screens;
    QSize minimum;
    QRect expected;
};

class PlaceWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(PlaceWindow, BringsTheWindowBackOnAScreenThatIsThere) {
    const WindowCase& row = GetParam();
    EXPECT_EQ(placeWindow(row.remembered, row.screens, row.minimum), row.expected);
}

const QRect kLeft(0, 0, 1440, 900);
const QRect kRight(1440, 0, 1920, 1080);

INSTANTIATE_TEST_SUITE_P(
    Rules, PlaceWindow,
    ::testing::Values(
        WindowCase{"NoScreensKeepsTheRectangle", QRect(9000, 9000, 300, 500), {}, QSize(100, 100),
                   QRect(9000, 9000, 300, 500)},
        // 100 x 50 of it on the left screen: less than a quarter and less than 120 x 60.
        WindowCase{"SmallPieceIsCentredOnTheFirstScreen", QRect(-200, 850, 300, 500), {kRight, kLeft}, QSize(0, 0),
                   QRect(1440 + (1920 - 300) / 2, (1080 - 500) / 2, 300, 500)},
        // 130 x 70 on the left screen counts as visible there.
        WindowCase{"PieceOf130By70IsVisible", QRect(1310, 830, 1000, 1000), {kLeft}, QSize(0, 0),
                   QRect(440, 48, 1000, 852)},
        WindowCase{"TieGoesToTheEarlierScreen", QRect(1340, 100, 200, 200), {kLeft, kRight}, QSize(0, 0),
                   QRect(1240, 100, 200, 200)},
        WindowCase{"TopTooHighMovesDownBy48", QRect(100, 10, 400, 300), {kLeft}, QSize(0, 0), QRect(100, 48, 400, 300)},
        WindowCase{"TooTallIsCutToTheScreenLess48", QRect(100, 100, 400, 2000), {kLeft}, QSize(0, 0),
                   QRect(100, 48, 400, 852)},
        WindowCase{"MinimumHeightBeatsTheCut", QRect(100, 100, 400, 2000), {kLeft}, QSize(0, 880),
                   QRect(100, 48, 400, 880)},
        WindowCase{"WiderThanEveryScreenStandsOnTheLeftEdge", QRect(100, 100, 400, 300), {kLeft}, QSize(2000, 0),
                   QRect(0, 100, 2000, 300)},
        WindowCase{"OffEveryScreenIsCentredOnTheFirst", QRect(5000, 5000, 400, 300), {kLeft, kRight}, QSize(0, 0),
                   QRect(520, 300, 400, 300)}),
    [](const ::testing::TestParamInfo<WindowCase>& param) { return std::string(param.param.name); });

TEST(PlaceNotice, StandsInTheBottomCornerAndNeverOutgrowsTheArea) {
    const QRect area(0, 30, 1440, 870);
    EXPECT_EQ(placeNotice(area, QSize(360, 120), false), QRect(1080, 780, 360, 120));
    EXPECT_EQ(placeNotice(area, QSize(360, 120), true), QRect(0, 780, 360, 120));
    EXPECT_EQ(placeNotice(area, QSize(5000, 5000), false), area);
}

// A notice stands clear of the notification area's icon where a panel leaves it inside the area:
// above it, or beside it where the area has no room above; an icon elsewhere, or none, moves nothing.
TEST(PlaceNotice, StandsClearOfTheNotificationAreasIcon) {
    const QRect area(0, 0, 1366, 768);
    const QSize notice(360, 120);
    const QRect icon(1342, 744, 24, 24);
    EXPECT_EQ(placeNotice(area, notice, false, icon), QRect(1006, 624, 360, 120));
    EXPECT_EQ(placeNotice(area, notice, true, QRect(0, 744, 24, 24)), QRect(0, 624, 360, 120));
    EXPECT_EQ(placeNotice(area, notice, false, QRect(1342, 0, 24, 24)), QRect(1006, 648, 360, 120));
    EXPECT_EQ(placeNotice(area, notice, false, QRect()), QRect(1006, 648, 360, 120));
    // Too tall to stand above it: beside it, to its left.
    EXPECT_EQ(placeNotice(area, QSize(360, 760), false, icon), QRect(982, 8, 360, 760));
    EXPECT_FALSE(placeNotice(area, notice, false, icon).intersects(icon));
}

struct PanelCase {
    const char* name;
    QRect phone;
    int width;
    QRect available;
    int takenRight;
    int takenLeft;
    PanelPlace expected;
};

class PlacePanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PlacePanel, OpensOnTheSideWithRoom) {
    const PanelCase& row = GetParam();
    EXPECT_EQ(placePanel(row.phone, row.width, row.available, row.takenRight, row.takenLeft), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PlacePanel,
    ::testing::Values(
        PanelCase{"MiddleOfAWideScreenGoesRightFlush", QRect(800, 100, 420, 640), 300, QRect(0, 0, 2560, 1440), 0, 0,
                  {1220, 100, true, true, 800}},
        PanelCase{"AgainstTheRightEdgeGoesLeft", QRect(2140, 100, 420, 640), 300, QRect(0, 0, 2560, 1440), 0, 0,
                  {1840, 100, false, true, 2140}},
        PanelCase{"BeyondAPanelAlreadyOnTheLeft", QRect(2140, 100, 420, 640), 300, QRect(0, 0, 2560, 1440), 0, 300,
                  {1540, 100, false, true, 2140}},
        PanelCase{"FlushWhenBeyondDoesNotFit", QRect(2140, 100, 420, 640), 300, QRect(1600, 0, 960, 1440), 0, 300,
                  {1840, 100, false, true, 2140}},
        PanelCase{"BarelyWiderScreenOverlapsOnTheRoomierSide", QRect(10, 100, 420, 640), 300, QRect(0, 0, 500, 800),
                  0, 0, {200, 100, true, false, 10}},
        PanelCase{"InvalidAreaGoesRightBeyond", QRect(10, 100, 420, 640), 300, QRect(), 40, 0,
                  {470, 100, true, true, 10}},
        // 414 pixels free on the left and 532 on the right of a laptop's screen, for a panel of 620: the
        // phone moves 88 pixels to the left.
        PanelCase{"RoomOnNeitherSideMovesThePhoneTheShorterWay", QRect(414, 100, 420, 640), 620,
                  QRect(0, 0, 1366, 768), 0, 0, {746, 100, true, true, 326}},
        // The compact phone in the middle and the workspace of 900: either way is 367, and the right wins.
        PanelCase{"EvenWaysMoveThePhoneForTheRight", QRect(533, 100, 300, 530), 900, QRect(0, 0, 1366, 768), 0, 0,
                  {466, 100, true, true, 166}},
        // A panel stuck on the left goes along with the phone, so it too stays on the screen.
        PanelCase{"APanelOnTheLeftMovesAlong", QRect(1000, 100, 420, 640), 760, QRect(0, 0, 1920, 1080), 0, 620,
                  {1160, 100, true, true, 740}},
        // Flush against the phone would cover the panel standing there; moving the phone covers nothing.
        PanelCase{"MovingThePhoneComesBeforeCoveringAPanel", QRect(300, 100, 420, 640), 700, QRect(0, 0, 1920, 1080),
                  620, 0, {1220, 100, true, true, 180}},
        // The row is wider than the screen: flush on the phone's right over the panel there.
        PanelCase{"TooWideARowCoversThePanelBeside", QRect(100, 100, 420, 640), 700, QRect(0, 0, 1366, 768), 620, 0,
                  {520, 100, true, true, 100}},
        // The library after the settings on a laptop's screen: over the settings, the phone moved for it.
        PanelCase{"ThePhoneMovesToStayClearOfAPanelOverAnother", QRect(323, 100, 422, 640), 762,
                  QRect(0, 0, 1366, 768), 622, 0, {604, 100, true, true, 182}},
        // The same on a wider screen: the whole row fits, the library on the left after a short move.
        PanelCase{"ThePhoneMovesRightForAPanelOnTheLeft", QRect(749, 100, 422, 640), 762, QRect(0, 0, 1920, 1080),
                  622, 0, {0, 100, false, true, 762}}),
    [](const ::testing::TestParamInfo<PanelCase>& param) { return std::string(param.param.name); });

TEST(StandAgainst, FallsBackFromBeyondToFlushToTheEdge) {
    const QRect phone(1000, 0, 400, 600);
    EXPECT_EQ(standAgainst(phone, 300, QRect(0, 0, 2000, 800), 100, true), 1500);
    EXPECT_EQ(standAgainst(phone, 300, QRect(0, 0, 1720, 800), 100, true), 1400);
    EXPECT_EQ(standAgainst(phone, 300, QRect(0, 0, 1600, 800), 100, true), 1300);
    EXPECT_EQ(standAgainst(phone, 300, QRect(800, 0, 1200, 800), 100, false), 800);
    EXPECT_EQ(standAgainst(phone, 300, QRect(), 5000, true), 6400);
}

struct ChipCase {
    const char* name;
    std::vector<double> widths;
    double width;
    double spacing;
    Lines lines;
    int rows;
    std::vector<ChipPlace> places;
};

class WrapChips : public ::testing::TestWithParam<ChipCase> {};

TEST_P(WrapChips, LaysItemsOutInCentredRows) {
    const ChipCase& row = GetParam();
    const ChipRows rows = wrapChips(row.widths, row.width, row.spacing, 30, 8, row.lines);
    EXPECT_EQ(rows.rows, row.rows);
    EXPECT_EQ(rows.places, row.places);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WrapChips,
    ::testing::Values(
        ChipCase{"NothingGivesNoRows", {0, 0}, 300, 6, Lines::Filled, 0, {{0, 0}, {0, 0}}},
        ChipCase{"ThreeFitOneRow", {100, 100, 100}, 320, 6, Lines::Filled, 1, {{4, 0}, {110, 0}, {216, 0}}},
        ChipCase{"ThreeWrapToTwoAndOne", {100, 100, 100}, 305, 6, Lines::Filled, 2, {{49.5, 0}, {155.5, 0}, {102.5, 38}}},
        ChipCase{"FiveFilledAreFourAndOne", {80, 80, 80, 80, 80}, 340, 4, Lines::Filled, 2,
                 {{4, 0}, {88, 0}, {172, 0}, {256, 0}, {130, 38}}},
        ChipCase{"FiveEvenedAreThreeAndTwo", {80, 80, 80, 80, 80}, 340, 4, Lines::Evened, 2,
                 {{46, 0}, {130, 0}, {214, 0}, {88, 38}, {172, 38}}},
        ChipCase{"WiderThanTheStripStandsAloneAtZero", {50, 500}, 300, 4, Lines::Filled, 2, {{125, 0}, {0, 38}}}),
    [](const ::testing::TestParamInfo<ChipCase>& param) { return std::string(param.param.name); });

struct RemovalCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::optional<Removal> expected;
};

class RemovalBetween : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemovalBetween, FindsTheOneRunTakenOut) {
    const RemovalCase& row = GetParam();
    EXPECT_EQ(removalBetween(row.before, row.after), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RemovalBetween,
    ::testing::Values(RemovalCase{"OneOutOneIn", {"A", "B", "C", "D"}, {"A", "C", "D", "E"}, Removal{1, 1, 1}},
                      RemovalCase{"LastOut", {"A", "B", "C"}, {"A", "B"}, Removal{2, 1, 0}},
                      RemovalCase{"AllOut", {"A", "B"}, {}, Removal{0, 2, 0}},
                      RemovalCase{"OnlyAdded", {"A", "B", "C"}, {"A", "B", "C", "D"}, std::nullopt},
                      RemovalCase{"Equal", {"A", "B"}, {"A", "B"}, std::nullopt},
                      RemovalCase{"EmptyBefore", {}, {"A"}, std::nullopt},
                      RemovalCase{"Replaced", {"A", "B", "C"}, {"X"}, std::nullopt},
                      RemovalCase{"TwoOutAndOneBack", {"A", "B", "C", "D"}, {"A", "D", "B"}, Removal{1, 2, 1}}),
    [](const ::testing::TestParamInfo<RemovalCase>& param) { return std::string(param.param.name); });

TEST(PhoneShape, EachArrangementHasItsSizesSlotsAndKey) {
    EXPECT_EQ(shapeKey(core::Layout::windows), QString());
    EXPECT_EQ(shapeKey(core::Layout::workspaceAndPhone), QStringLiteral("workspace-and-phone"));
    EXPECT_FALSE(metricsOf(core::Layout::workspace).oneChipRow);
    EXPECT_EQ(metricsOf(core::Layout::workspace).column, 300);
    EXPECT_TRUE(metricsOf(core::Layout::compact).oneChipRow);
    EXPECT_EQ(metricsOf(core::Layout::windows).leastHeight, 640);
    EXPECT_EQ(toString(static_cast<Container>(6)), QStringLiteral("unknown"));

    struct Row {
        core::Layout layout;
        bool column, menu, workspace, phoneInside;
        QString zone;
    };
    const std::vector<Row> rows{
        {core::Layout::windows, true, false, false, false, QString()},
        {core::Layout::compact, true, true, true, false, QStringLiteral("main")},
        {core::Layout::workspace, true, true, true, true, QStringLiteral("main")},
        {core::Layout::workspaceAndPhone, true, false, true, false, QStringLiteral("main")},
        {core::Layout::bar, false, true, true, false, QStringLiteral("main")},
        {core::Layout::noWindow, false, true, true, false, QStringLiteral("main")},
    };
    for (const Row& row : rows) {
        const PhoneShape shape(row.layout);
        SCOPED_TRACE(shape.name().toStdString());
        EXPECT_EQ(shape.hasAColumn(), row.column);
        EXPECT_EQ(shape.toolbarIsAMenu(), row.menu);
        EXPECT_EQ(shape.inAWorkspace(), row.workspace);
        EXPECT_EQ(shape.phoneInTheWorkspace(), row.phoneInside);
        EXPECT_EQ(shape.zoneOfWindow(QStringLiteral("no-such-window")), row.zone);
    }
    EXPECT_EQ(forSlot(core::Layout::workspace, QStringLiteral("primary")),
              (Placement{Container::workspace, QStringLiteral("toolbox")}));
    EXPECT_EQ(forSlot(core::Layout::noWindow, QStringLiteral("toolbar")),
              (Placement{Container::tray, QStringLiteral("toolbar")}));
    EXPECT_EQ(forSlot(core::Layout::bar, QStringLiteral("calls")), (Placement{Container::bar, QStringLiteral("calls")}));
}

TEST(PhoneShape, PlacesButtonsInEvenedRows) {
    const PhoneShape shape(core::Layout::windows);
    const QVariantMap answer =
        shape.placeInRows({80, 80, 80, 80, 80}, 340, 4, 30, 8).toMap();
    EXPECT_EQ(answer.value("rows").toInt(), 2);
    const QVariantList places = answer.value("places").toList();
    ASSERT_EQ(places.size(), 5);
    EXPECT_EQ(places[3].toMap().value("x").toDouble(), 88);
    EXPECT_EQ(places[3].toMap().value("y").toDouble(), 38);
}

}  // namespace
}  // namespace tovalin::ui
