// What is on the screen after an event: the window repaints only what the event changed, so
// the picture it shows must still be the one a full repaint would give.

#include "qt_game_window.h"
#include "shell/pictures.h"
#include "tests/support/case_printer.h"
#include "ui/qt/repaint_areas.h"
#include "ui/qt/repaint_tracker.h"

#include <QApplication>
#include <QRegion>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui::qt::testing {
namespace {

using test_support::PrintTo;

// Reads the pixels already on the screen instead of asking the window to draw itself, so a place
// that was not repainted keeps its old content. The fixed format matters because QImages of
// different formats compare as unequal.
QImage onScreen(MainWindow& window)
{
    QApplication::processEvents(); // the repaint asked for by the last refresh
    const QPixmap shown = window.screen()->grabWindow(window.winId());
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

// `apply` alters the form directly, without an event from the user.
struct Change {
    const char* name;
    std::function<void(shell::TForm1&)> apply;
};

class Repaint : public ::testing::TestWithParam<Change> {};

// Before the window is exposed there is nothing of it on the screen to compare. The refresh is
// called by hand because the change comes from the test, and the full picture is grabbed last,
// after the screen has been read.
TEST_P(Repaint, ScreenShowsTheChangeAsAFullRepaintWould)
{
    GameWindow game;
    MainWindow& window = game.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage before = onScreen(window);

    GetParam().apply(game.form());
    window.refresh();
    const QImage after = onScreen(window);
    const QImage full = game.grab();

    ASSERT_EQ(after.size(), full.size());
    // A change that cannot be seen would pass the comparison below even if nothing had been
    // repainted.
    EXPECT_NE(after, before) << "the change shows nothing";
    EXPECT_EQ(after, full);
}

INSTANTIATE_TEST_SUITE_P(
    Window, Repaint,
    ::testing::Values(
        Change{"SpriteMoves", [](shell::TForm1& f) { f.get<ui::Image>("BilX").Left += 60; }},
        Change{"SpriteJumpsAcrossTheView", [](shell::TForm1& f) { f.get<ui::Image>("Bil6").Left += 500; }},
        Change{"SpriteHides", [](shell::TForm1& f) { f.get<ui::Image>("Bil6").Visible = false; }},
        Change{"PictureChanges",
               [](shell::TForm1& f) { f.get<ui::Image>("Bil1").SetPicture(f.race().BilX.Picture()); }},
        Change{"GaugeFills", [](shell::TForm1& f) { f.get<ui::Gauge>("Gauge1").SetProgress(80); }},
        Change{"ClockCounts", [](shell::TForm1& f) { f.get<ui::Label>("KlockT").Caption = "123"; }},
        Change{"CaptionOutgrowsItsLabel",
               [](shell::TForm1& f) { f.get<ui::Label>("Label3").Caption = "Condition of the car"; }},
        Change{"ViewCaptionChanges", [](shell::TForm1& f) { f.get<ui::Panel>("PanelSpel").Caption = "Player1"; }},
        Change{"PanelShows", [](shell::TForm1& f) { f.PanelHelp.Visible = true; }},
        // Several at once: places that overlap, join or lie side by side at other heights, which
        // Qt slices into bands, and a full repaint on top of them.
        Change{"CarsCloseUp",
               [](shell::TForm1& f) {
                   f.get<ui::Image>("Bil1").Left -= 30;
                   f.get<ui::Image>("Bil2").Left += 25;
                   f.get<ui::Image>("Bil9").Top -= 5;
                   f.get<ui::Image>("Bil5").Left += 3;
               }},
        Change{"CarsPassEachOther",
               [](shell::TForm1& f) {
                   f.get<ui::Image>("BilX").Left = 148; // over Bil1, at 152, 72
                   f.get<ui::Image>("BilX").Top = 78;
                   f.get<ui::Image>("Bil6").Left += 300;
               }},
        // The help panel lies over the view from 306, 55 in its pixels at scale 1.
        Change{"CarPassesUnderAPanelOverTheView",
               [](shell::TForm1& f) {
                   f.PanelHelp.Visible = true;
                   f.get<ui::Image>("Bil3").Left = 290;
                   f.get<ui::Image>("Bil3").Top = 50;
               }},
        Change{"CarsMoveAsTheViewCaptionChanges",
               [](shell::TForm1& f) {
                   f.get<ui::Image>("Bil3").Left += 40;
                   f.get<ui::Panel>("PanelSpel").Caption = "Player1";
                   f.get<ui::Image>("Bil4").Visible = false;
               }}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
    const char* name;
    ui::Look before;
    ui::Look now;
    std::vector<QRect> boxes;
};

ui::Look lookAt(bool visible, int left, int top)
{
    ui::Look look;
    look.visible = visible;
    look.box = {left, top, 20, 10};
    return look;
}

class RepaintDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(RepaintDamage, CoversWhereTheControlWasAndIsAndLittleElse)
{
    const Damage damage = damageOf(GetParam().before, GetParam().now);
    EXPECT_EQ(std::vector<QRect>(damage.begin(), damage.end()), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Look, RepaintDamage,
    ::testing::Values(
        DamageCase{"NudgedSpriteIsOneBox", lookAt(true, 0, 0), lookAt(true, 5, 0), {QRect(0, 0, 25, 10)}},
        DamageCase{"FarMoveIsTwoBoxes",
                   lookAt(true, 0, 0),
                   lookAt(true, 600, 40),
                   {QRect(0, 0, 20, 10), QRect(600, 40, 20, 10)}},
        DamageCase{"ShownIsWhereItIs", lookAt(false, 0, 0), lookAt(true, 600, 40), {QRect(600, 40, 20, 10)}},
        DamageCase{"HiddenIsWhereItWas", lookAt(true, 0, 0), lookAt(false, 600, 40), {QRect(0, 0, 20, 10)}},
        DamageCase{"StillHiddenIsNothing", lookAt(false, 0, 0), lookAt(false, 600, 40), {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Join {
    const char* name;
    std::vector<QRect> boxes;
    std::vector<QRect> joined;
    long long slack = 0;
};

class JoinNear : public ::testing::TestWithParam<Join> {};

TEST_P(JoinNear, JoinsWhatCostsNoMorePixelsJoined)
{
    std::vector<QRect> boxes = GetParam().boxes;
    joinNear(boxes, GetParam().slack);
    std::vector<QRect> expected = GetParam().joined;
    const auto byCorner = [](const QRect& a, const QRect& b) {
        return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
    };
    std::ranges::sort(boxes, byCorner);
    std::ranges::sort(expected, byCorner);
    EXPECT_EQ(boxes, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, JoinNear,
    ::testing::Values(
        Join{"NoneIsNone", {}, {}},
        Join{"OverlappingJoin", {QRect(0, 0, 20, 10), QRect(4, 2, 20, 10)}, {QRect(0, 0, 24, 12)}},
        Join{"SideBySideJoin", {QRect(0, 0, 20, 10), QRect(20, 0, 20, 10)}, {QRect(0, 0, 40, 10)}},
        Join{"ApartStayApart",
             {QRect(0, 0, 20, 10), QRect(100, 50, 20, 10)},
             {QRect(0, 0, 20, 10), QRect(100, 50, 20, 10)}},
        Join{"DiagonalNeighboursStayApart",
             {QRect(0, 0, 20, 10), QRect(15, 8, 20, 10)},
             {QRect(0, 0, 20, 10), QRect(15, 8, 20, 10)}},
        // The first two join, and the box around them then takes in the third, which neither
        // would alone.
        Join{"GrownBoxTakesInMore",
             {QRect(0, 0, 10, 10), QRect(40, 0, 10, 10), QRect(10, 0, 30, 10)},
             {QRect(0, 0, 50, 10)}},
        Join{"InsideIsTakenIn", {QRect(0, 0, 40, 40), QRect(10, 10, 5, 5)}, {QRect(0, 0, 40, 40)}},
        // The box around the diagonal neighbours is 230 pixels bigger than the two.
        Join{"NeighboursWithinTheSlackJoin", {QRect(0, 0, 20, 10), QRect(15, 8, 20, 10)}, {QRect(0, 0, 35, 18)}, 230},
        Join{"NeighboursPastTheSlackStayApart",
             {QRect(0, 0, 20, 10), QRect(15, 8, 20, 10)},
             {QRect(0, 0, 20, 10), QRect(15, 8, 20, 10)},
             229}),
    [](const auto& info) { return std::string(info.param.name); });

QRegion regionOf(const std::vector<QRect>& rects)
{
    QRegion region;
    for (const QRect& rect : rects)
        region += rect;
    return region;
}

struct Areas {
    const char* name;
    std::vector<QRect> repainted; // what Qt repaints: the parts, less what lies over them
    std::vector<QRect> asked;
    std::vector<QRect> painted;
};

class AreasToPaint : public ::testing::TestWithParam<Areas> {};

TEST_P(AreasToPaint, AreThePartsTheRegionHoldsWholeAndTheSlicesNoneHolds)
{
    std::vector<QRect> areas{QRect(1, 2, 3, 4)}; // from an earlier repaint
    areasToPaint(regionOf(GetParam().repainted), GetParam().asked, areas);
    EXPECT_EQ(areas, GetParam().painted);
}

// Two parts side by side at other heights: Qt's region holds them as four slices.
const QRect Left(0, 0, 20, 20);
const QRect Right(30, 10, 20, 20);

INSTANTIATE_TEST_SUITE_P(
    Region, AreasToPaint,
    ::testing::Values(
        Areas{"PartsWhole", {Left, Right}, {Left, Right}, {Left, Right}},
        // Qt gives the slices of both; the part painted whole leaves none of them over.
        Areas{"UncoveredBesideAPart",
              {Left, Right, QRect(100, 0, 10, 10)},
              {Left, Right},
              {Left, Right, QRect(100, 0, 10, 10)}},
        // A panel over the right part's lower half: Qt repaints only the upper half, in slices.
        Areas{"PartUnderAPanel", {Left, QRect(30, 10, 20, 10)}, {Left, Right}, {Left, QRect(30, 10, 20, 10)}},
        Areas{"OneRectangleIsPaintedAsItIs", {QRect(0, 0, 50, 30)}, {Left, Right}, {QRect(0, 0, 50, 30)}},
        Areas{"NothingAskedIsTheSlices",
              {Left, Right},
              {},
              {QRect(0, 0, 20, 10), QRect(0, 10, 20, 10), QRect(30, 10, 20, 10), QRect(30, 20, 20, 10)}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ui::qt::testing
