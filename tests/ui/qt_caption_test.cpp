// Captions made on threads of their own before a repaint needs them: the same pixels as text drawn
// on the window's thread, and each one the repaint draws, whatever the scale.

#include "qt_game_window.h"
#include "tests/support/case_printer.h"
#include "ui/qt/caption_image.h"
#include "ui/qt/client_widget.h"
#include "ui/qt/qt_color.h"
#include "ui/qt/qt_font.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ui::qt::testing {
namespace {

using test_support::PrintTo;

struct CaptionCase {
    const char* name;
    ui::Font font;
    int flags;
    ui::Scale scale;
};

class PreparedCaption : public ::testing::TestWithParam<CaptionCase> {};

constexpr int Label = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
constexpr int Centred = Qt::AlignCenter | Qt::TextSingleLine;

// The caption in a box with room around it, on a see-through picture.
QImage picture(const std::function<void(QPainter&, const QRect&)>& draw)
{
    QImage image(1200, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter, QRect(100, 80, 1000, 160));
    return image;
}

TEST_P(PreparedCaption, IsTheTextQtDraws)
{
    const CaptionCase& c = GetParam();
    const LayoutScale scale{c.scale};
    const std::string text = "Player 1: 7th, 32.4 s";
    const QImage drawnByQt = picture([&](QPainter& painter, const QRect& box) {
        painter.setFont(qtFont(c.font, scale));
        painter.setPen(qtColor(c.font.color));
        painter.drawText(box, c.flags, QString::fromStdString(text));
    });
    const QImage prepared = picture([&](QPainter& painter, const QRect& box) {
        const CaptionPlace caption{box, c.flags, text, c.font};
        const PreparedCaptions made({caption}, scale, 1.0);
        drawCaption(painter, caption, scale);
        EXPECT_EQ(made.untaken(), 0U);
    });
    EXPECT_EQ(prepared, drawnByQt);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, PreparedCaption,
    ::testing::Values(CaptionCase{"Sans", {"MS Sans Serif", 11}, Label, ui::Scale::whole(1)},
                      CaptionCase{"SansBoldItalicScale3",
                                  {"MS Sans Serif", 24, true, true, false, ui::Color::White},
                                  Centred,
                                  ui::Scale::whole(3)},
                      CaptionCase{"ComicItalicFit", {"Comic Sans MS", 27, false, true}, Centred, ui::Scale::of(8, 5)},
                      CaptionCase{"TimesBold", {"Times New Roman", 16, true}, Label, ui::Scale::of(3, 2)},
                      CaptionCase{"CourierUnderlined", {"Courier", 11, true, false, true}, Label, ui::Scale::whole(2)}),
    [](const auto& info) { return std::string(info.param.name); });

// Every caption of the game's window, at a whole scale and at one that is not: the first repaint
// takes each prepared caption, so none is drawn again on the window's thread.
TEST(PreparedCaptions, AreWhatTheWindowsRepaintDraws)
{
    for (const ui::ScaleRule rule : {ui::ScaleRule::fixed(2), ui::ScaleRule::fit()}) {
        GameWindow game(rule);
        if (rule == ui::ScaleRule::fit())
            game.window().resize(1000, 700);
        game.form().get<ui::Panel>("Panelval").Visible = false; // the menu would hide a caption
        game.window().refresh();
        const std::vector<CaptionPlace> captions = captionsShownIn(game.window());
        ASSERT_GT(captions.size(), 10U);
        const PreparedCaptions made(captions, game.window().scale(), game.window().devicePixelRatioF());
        game.grab();
        EXPECT_EQ(made.untaken(), 0U);
    }
}

// Given up before a repaint came: the repaint draws the captions itself.
TEST(PreparedCaptions, GivenUpLeaveTheRepaintToDrawThem)
{
    const LayoutScale scale{ui::Scale::whole(2)};
    const ui::Font font{"MS Sans Serif", 13, true};
    const std::string text = "Given up";
    const QImage before = picture([&](QPainter& painter, const QRect& box) {
        painter.setFont(qtFont(font, scale));
        painter.setPen(qtColor(font.color));
        painter.drawText(box, Label, QString::fromStdString(text));
    });
    const QImage after = picture([&](QPainter& painter, const QRect& box) {
        const CaptionPlace caption{box, Label, text, font};
        {
            const PreparedCaptions givenUp({caption}, scale, 1.0);
        }
        drawCaption(painter, caption, scale);
    });
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace ui::qt::testing
