// What the real window draws, checked on grabbed images: each check compares the window with
// and without one control, so it sees exactly what that control adds.

#include "qt_game_window.h"
#include "tests/support/case_printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace ui::qt::testing {
namespace {

using test_support::PrintTo;

// The corner goes through the window's scale but the width and height are taken in layout pixels,
// so the result covers the control exactly only at a scale of 1.
QRect areaOf(GameWindow& game, const ui::Control& control)
{
    return QRect(game.at(control), QSize(control.Width, control.Height));
}

// Compares pixel by pixel and stops at the first difference. The area is clipped to `a`, so `b`
// must be at least as large. An empty area counts as the same, which is why a caller expecting
// equality has to make sure that there is something to compare.
bool sameIn(const QImage& a, const QImage& b, const QRect& area)
{
    const QRect inside = area & a.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// The window as it is, and as it is without `image`'s picture.
std::pair<QImage, QImage> withAndWithoutPicture(GameWindow& game, ui::Image& image)
{
    const QImage with = game.grab();
    // Kept so that the control gets its picture back. Visible is not touched, so this also works
    // on a hidden control without showing it.
    const ui::Picture picture = image.Picture();
    image.SetPicture(nullptr);
    const QImage without = game.grab();
    image.SetPicture(picture);
    return {with, without};
}

// Visible is forced on first and left on at the end, whatever it was before; a caller that wants
// the control hidden has to hide it again.
std::pair<QImage, QImage> withAndWithout(GameWindow& game, ui::Control& control)
{
    control.Visible = true;
    const QImage with = game.grab();
    control.Visible = false;
    const QImage without = game.grab();
    control.Visible = true;
    return {with, without};
}

struct TransparentCase {
    const char* sprite;
    const char* hiddenPanel; // holds the sprite and is shown first; empty if none
};

class TransparentSprite : public ::testing::TestWithParam<TransparentCase> {};

TEST_P(TransparentSprite, ShowsWhatLiesUnderItsBackgroundAndItsOwnColoursElsewhere)
{
    GameWindow game;
    // An empty name has a null first character, so such a case skips the lookup.
    if (*GetParam().hiddenPanel)
        game.form().get<ui::Panel>(GetParam().hiddenPanel).Visible = true;
    auto& sprite = game.form().get<ui::Image>(GetParam().sprite);
    const ui::Bitmap& bitmap = *sprite.Picture();
    const auto [with, under] = withAndWithoutPicture(game, sprite);

    // Guards against a check that proves nothing: where the colour beneath equals the bitmap's
    // background, an opaque sprite and a transparent one look alike. At least one background pixel
    // must lie over another colour.
    int backgroundDiffersFromUnder = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QPoint point = game.at(sprite, x, y);
            const bool background = bitmap.pixel(x, y) == bitmap.background();
            backgroundDiffersFromUnder += background && under.pixel(point) != rgbOf(bitmap.background());
            // A background pixel must show what the window has there without the picture; any
            // other pixel must show the bitmap's own colour unchanged.
            const QRgb expected = background ? under.pixel(point) : rgbOf(bitmap.pixel(x, y));
            ASSERT_EQ(with.pixel(point), expected) << "pixel " << x << ", " << y;
        }
    EXPECT_GT(backgroundDiffersFromUnder, 0) << "nothing under the sprite tells its background apart";
}

INSTANTIATE_TEST_SUITE_P(Window, TransparentSprite,
                         ::testing::Values(TransparentCase{"Image5", ""}, TransparentCase{"Image6", ""},
                                           TransparentCase{"L1", "PanelStart"}, TransparentCase{"L4", "PanelStart"},
                                           TransparentCase{"Image3", "PanelHelp"},
                                           TransparentCase{"Image4", "PanelHelp"}),
                         [](const auto& info) { return std::string(info.param.sprite); });

TEST(OpaqueSprite, CarOnTheGoalLineCoversItWithItsOliveCorners)
{
    GameWindow game;
    auto& form = game.form();
    // The line and the car are given the same Left, so that the line passes under the car's left
    // edge, where the corner is read.
    form.get<ui::Image>("Goal").Left = 300;
    form.get<ui::Image>("Goal").Visible = true;
    form.get<ui::Image>("BilX").Left = 300;
    form.get<ui::Image>("BilX").Top = 60;
    const ui::Bitmap& car = *form.race().BilX.Picture();
    const QPoint corner = game.at(form.race().BilX, 0, car.height() - 1);

    const auto [with, under] = withAndWithout(game, form.get<ui::Image>("BilX"));

    // The bare view is olive, as the car's corner is, so only with the line beneath can the corner
    // tell an opaque car from a transparent one.
    EXPECT_NE(under.pixel(corner), rgbOf(ui::Color::Olive)) << "the goal line is not under the corner";
    EXPECT_EQ(with.pixel(corner), rgbOf(car.background()));
}

TEST(ViewCaption, LiesUnderTheSprites)
{
    GameWindow game;
    auto& form = game.form();
    form.get<ui::Panel>("PanelSpel").Caption = "Player1";
    // Over the middle of the view, where the caption is drawn.
    form.get<ui::Image>("BilX").Left = form.race().PanelSpel.Width / 2 - form.race().BilX.Width / 2;
    form.get<ui::Image>("BilX").Top = form.race().PanelSpel.Height / 2 - form.race().BilX.Height / 2;
    const ui::Bitmap& car = *form.race().BilX.Picture();

    const auto [with, under] = withAndWithout(game, form.get<ui::Image>("BilX"));

    // Any colour but the view's olive under the car is taken for the caption. Without one such
    // pixel the comparison in the loop would pass with the caption somewhere else.
    bool captionUnderCar = false;
    for (int y = 0; y < car.height(); ++y)
        for (int x = 0; x < car.width(); ++x) {
            const QPoint point = game.at(form.race().BilX, x, y);
            captionUnderCar |= under.pixel(point) != rgbOf(ui::Color::Olive);
            // Every pixel of the car is compared, its background included, since the car is drawn
            // opaque.
            ASSERT_EQ(with.pixel(point), rgbOf(car.pixel(x, y))) << "pixel " << x << ", " << y;
        }
    EXPECT_TRUE(captionUnderCar) << "the caption is not under the car";
}

class HiddenHolder : public ::testing::TestWithParam<const char*> {};

TEST_P(HiddenHolder, NeverShowsItsPicture)
{
    GameWindow game;
    auto& holder = game.form().get<ui::Image>(GetParam());
    ASSERT_FALSE(holder.Visible);
    const QRect area = areaOf(game, holder);

    // The picture is taken away rather than the control hidden, because withAndWithout() would
    // make the holder visible and so defeat the check.
    const auto [hidden, hiddenWithout] = withAndWithoutPicture(game, holder);
    EXPECT_TRUE(sameIn(hidden, hiddenWithout, area));

    holder.Visible = true; // proves the check would see it
    const auto [shown, shownWithout] = withAndWithoutPicture(game, holder);
    // Would fail for an empty area as well, so it also shows that the first comparison had pixels
    // to look at.
    EXPECT_FALSE(sameIn(shown, shownWithout, area));
}

INSTANTIATE_TEST_SUITE_P(Window, HiddenHolder, ::testing::Values("LG", "LV", "bg", "br", "BGul", "bb"),
                         [](const auto& info) { return std::string(info.param); });

// Two controls by name, the upper one expected to be drawn over the lower.
struct CoverCase {
    const char* upper;
    const char* lower;
};

class Covering : public ::testing::TestWithParam<CoverCase> {};

TEST_P(Covering, UpperControlHidesTheLowerWhereTheyOverlap)
{
    GameWindow game;
    // find() gives a plain control, which is enough here: the cases mix panels with controls of
    // other kinds.
    auto& upper = *game.form().find(GetParam().upper);
    auto& lower = *game.form().find(GetParam().lower);
    const QRect overlap = areaOf(game, upper) & areaOf(game, lower);
    ASSERT_FALSE(overlap.isEmpty());

    // First the upper control is out of the way, to prove that the lower one changes pixels in the
    // overlap. Otherwise the second comparison would pass even if nothing were covered.
    upper.Visible = false;
    const auto [alone, neither] = withAndWithout(game, lower);
    ASSERT_FALSE(sameIn(alone, neither, overlap)) << "the lower control shows nothing there";

    upper.Visible = true;
    const auto [both, upperOnly] = withAndWithout(game, lower);
    // With the upper control back, showing or hiding the lower one must change nothing where they
    // overlap; outside the overlap it may.
    EXPECT_TRUE(sameIn(both, upperOnly, overlap));
}

// Some pairs link into a chain: PanelHigh over PanelHelp, PanelHelp over New, New over Panel13.
INSTANTIATE_TEST_SUITE_P(Window, Covering,
                         ::testing::Values(CoverCase{"PanelHigh", "PanelHelp"}, CoverCase{"PanelHelp", "New"},
                                           CoverCase{"PanelHigh", "New"}, CoverCase{"PanelHelp", "PanelStart"},
                                           CoverCase{"PanelHigh", "Panel13"}, CoverCase{"PanelHelp", "PanelSpel"},
                                           CoverCase{"Panelval", "Label24"}, CoverCase{"New", "Panel13"},
                                           CoverCase{"PanelStart", "Panel13"}),
                         [](const auto& info) { return std::string(info.param.upper) + "_over_" + info.param.lower; });

struct CaptionCase {
    const char* button;
    const char* panel;              // shown first, so the button shows; empty if none
    ui::Color colour;               // the font's the layout gave the button, else the button text's
    std::optional<ui::Color> other; // the caption has nothing near it (the face may be near white)
};

// Within a grey text's shading of `color`: every channel within a fifth of the full range.
bool near(QRgb pixel, ui::Color color)
{
    const QRgb wanted = rgbOf(color);
    constexpr int Range = 51;
    // Against white a channel passes from 204 up and against black up to 51, so no pixel can count
    // as near both.
    return std::abs(qRed(pixel) - qRed(wanted)) <= Range && std::abs(qGreen(pixel) - qGreen(wanted)) <= Range &&
           std::abs(qBlue(pixel) - qBlue(wanted)) <= Range;
}

class ButtonCaption : public ::testing::TestWithParam<CaptionCase> {};

// Inside the bevels the button shows its face and its caption.
TEST_P(ButtonCaption, IsDrawnInTheColourOfTheLayoutsFont)
{
    GameWindow game;
    if (*GetParam().panel)
        game.form().find(GetParam().panel)->Visible = true;
    const auto& button = *game.form().find(GetParam().button);
    const QImage image = game.grab();
    // Four pixels are cut off on each side, because the light and dark edges of a bevel could be
    // counted as caption.
    const QRect inside = areaOf(game, button).adjusted(4, 4, -4, -4);
    int inColour = 0;
    int inOther = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            inColour += near(image.pixel(x, y), GetParam().colour);
            // The first half keeps an empty optional from being read. Without another colour the
            // count stays at 0 and its check below passes by itself.
            inOther += GetParam().other && near(image.pixel(x, y), *GetParam().other);
        }
    // Text has shaded edges, so no exact count is asked for, only more than a few stray pixels.
    EXPECT_GT(inColour, 20);
    EXPECT_EQ(inOther, 0);
}

INSTANTIATE_TEST_SUITE_P(Window, ButtonCaption,
                         ::testing::Values(CaptionCase{"New", "", ui::Color::White, ui::Color::Black},
                                           CaptionCase{"OK", "PanelHelp", ui::Color::Black, std::nullopt},
                                           // in the menu panel's white font, not one of its own
                                           CaptionCase{"Button1", "Panelval", ui::Color::Black, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.button); });

struct GaugeCase {
    const char* gauge;
    int progress;
    // The part of the inside expected in the fore colour. It is not simply progress in percent: 50
    // fills a quarter of Gauge3 and 150 three quarters of Gauge6, so 200 is full there, while 25
    // fills a quarter of Gauge1.
    double share;
};

class GaugeBar : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(GaugeBar, PaintsForeAndBackInProportionInsideABlackFrame)
{
    GameWindow game;
    auto& gauge = game.form().get<ui::Gauge>(GetParam().gauge);
    gauge.SetProgress(GetParam().progress);
    const QImage image = game.grab();

    // The frame takes the first and the last column, which leaves columns 1 to Width - 2 for the
    // bar.
    const int inner = gauge.Width - 2;
    const int middle = gauge.Height / 2;
    int fore = 0;
    int back = 0;
    for (int x = 1; x <= inner; ++x) {
        const QRgb pixel = image.pixel(game.at(gauge, x, middle));
        fore += pixel == rgbOf(gauge.ForeColor);
        back += pixel == rgbOf(gauge.BackColor);
        // A fore pixel must have another one on its left, back to column 1, so the fore colour is
        // a single run from the left. Column 1 is left out because its neighbour is the frame.
        if (x > 1 && pixel == rgbOf(gauge.ForeColor)) {
            ASSERT_EQ(image.pixel(game.at(gauge, x - 1, middle)), pixel) << "fore colour is not on the left";
        }
    }
    // A column in neither colour would make the sum fall short, so text or a blended edge on this
    // row would fail here.
    EXPECT_EQ(fore + back, inner);
    // One column either way allows for rounding: with 98 columns inside, a share of 0.33 is 32.34,
    // and both 32 and 33 pass.
    EXPECT_NEAR(fore, GetParam().share * inner, 1.0);
    // One point on each side of the frame: left, right, top and bottom.
    for (const QPoint frame : {QPoint(0, middle), QPoint(gauge.Width - 1, middle), QPoint(inner / 2, 0),
                               QPoint(inner / 2, gauge.Height - 1)})
        EXPECT_EQ(image.pixel(game.at(gauge, frame.x(), frame.y())), qRgb(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Window, GaugeBar,
                         ::testing::Values(GaugeCase{"Gauge1", 0, 0.0}, GaugeCase{"Gauge1", 25, 0.25},
                                           GaugeCase{"Gauge2", 100, 1.0}, GaugeCase{"Gauge3", 50, 0.25},
                                           GaugeCase{"Gauge6", 150, 0.75}, GaugeCase{"Gauge5", 33, 0.33}),
                         [](const auto& info) {
                             // The progress is part of the name because Gauge1 has two cases,
                             // Gauge1_at_0 and Gauge1_at_25.
                             return std::string(info.param.gauge) + "_at_" + std::to_string(info.param.progress);
                         });

class StripMark : public ::testing::TestWithParam<const char*> {};

TEST_P(StripMark, IsCutOffAtTheEdgeOfTheStrip)
{
    GameWindow game;
    auto& mark = game.form().get<ui::Image>(GetParam());
    const ui::Control& strip = *mark.parent();
    const QRect area = areaOf(game, mark);
    const QRect inStrip = area & areaOf(game, strip);
    // The bottom of a QRect is its last row inside, so the part below starts one row further: at
    // 100 if the strip ends with row 99.
    const QRect belowStrip = area & QRect(QPoint(area.left(), inStrip.bottom() + 1), area.bottomRight());
    ASSERT_FALSE(belowStrip.isEmpty()) << "the mark does not reach past the strip";

    const auto [with, without] = withAndWithoutPicture(game, mark);

    // The mark must change something inside the strip; otherwise finding no change below it would
    // say nothing about cutting off.
    EXPECT_FALSE(sameIn(with, without, inStrip));
    EXPECT_TRUE(sameIn(with, without, belowStrip));
}

INSTANTIATE_TEST_SUITE_P(Window, StripMark, ::testing::Values("Image1", "Image2"),
                         [](const auto& info) { return std::string(info.param); });

struct ReopenedPanelCase {
    const char* name;
    const char* panel;
    const char* opener; // a button of the menu
    const char* closer; // the panel's own
    ui::ScaleRule rule;
    // The value-initialised size of a case that gives none counts as empty, so that window is not
    // resized.
    QSize window; // empty: the rule's own size
};

class ReopenedPanel : public ::testing::TestWithParam<ReopenedPanelCase> {};

// What is made or drawn the first time a panel shows, and kept, draws the same pixels the
// second time, at a whole scale and at one that is not.
TEST_P(ReopenedPanel, LooksAsItDidTheFirstTime)
{
    const ReopenedPanelCase& c = GetParam();
    GameWindow game(c.rule);
    if (!c.window.isEmpty())
        game.window().resize(c.window);
    auto& form = game.form();
    const auto& panel = form.get<ui::Panel>(c.panel);
    // The panel must start closed, or the first grab would not be of its first showing.
    ASSERT_FALSE(panel.Visible);
    // Opens the panel by its button's click and grabs the window. Both rounds go through here, so
    // they differ only in whether the panel has been shown before.
    const auto shown = [&] {
        form.click(form.get<ui::Button>(c.opener));
        EXPECT_TRUE(panel.Visible);
        return game.grab();
    };
    const QImage first = shown();
    form.click(form.get<ui::Button>(c.closer));
    ASSERT_FALSE(panel.Visible);
    const QImage second = shown();
    // Only the panel's area is compared. Its size goes through the window's scale, which areaOf()
    // does not do, because the fitted cases are not drawn at one pixel per layout pixel.
    EXPECT_TRUE(
        sameIn(first, second,
               QRect(game.at(panel), game.window().scale().toWindow(QRect(0, 0, panel.Width, panel.Height)).size())));
}

INSTANTIATE_TEST_SUITE_P(
    Window, ReopenedPanel,
    ::testing::Values(ReopenedPanelCase{"Help", "PanelHelp", "Button4", "OK", ui::ScaleRule::fixed(1), {}},
                      ReopenedPanelCase{"HelpFit", "PanelHelp", "Button4", "OK", ui::ScaleRule::fit(), {1000, 700}},
                      ReopenedPanelCase{"HighScores", "PanelHigh", "Button2", "OK2", ui::ScaleRule::fixed(1), {}},
                      ReopenedPanelCase{
                          "HighScoresFit", "PanelHigh", "Button2", "OK2", ui::ScaleRule::fit(), {1000, 700}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ui::qt::testing
