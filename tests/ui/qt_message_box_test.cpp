// The error box and the message box, as the user sees them: read off the open box, then closed.

#include "qt_game_window.h"
#include "qt_small_form.h"
#include "ui/failure.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ui::qt::testing {
namespace {

using namespace std::string_literals;

// A copy of what the box shows, taken while it is open, because the box has closed by the time a
// test compares anything. If no box ever opens, the defaults remain: empty title and text, no
// buttons, so the expectations on the text fail.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type buttons = 0;
    bool okButton = false;
    bool modal = false;
    Qt::TextFormat format = Qt::AutoText;
    bool fits = false;       // no part of the text is wider than the box shows
    bool fitsScreen = false; // the whole box, OK button included, within the screen's available height
};

// The text as it reads: the box may give a long word invisible places to wrap.
QString readable(QString text) { return text.remove(QChar(0x200B)); }

// Runs `open`, which opens a modal box, and reads the box once it is up; then presses its OK.
SeenBox whileBoxIsOpen(const std::function<void()>& open)
{
    SeenBox seen;
    QTimer poll;
    // A modal box runs its own event loop inside `open`, so this timer still fires while `open` is
    // blocked. The captured locals outlive every tick, since `open` returns before they go.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The first ticks may come before the box is up; the next tick simply looks again.
        if (!box)
            return;
        // Stopped before the click below, so that no later tick reads the same box while it
        // closes.
        poll.stop();
        // This is the object name Qt gives the label that holds the box's text. If it is not
        // found, `fits` is false rather than unchecked.
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        // The values stand in the order of SeenBox's fields, so a new field needs its value at the
        // same place here. For a wrapping label the minimum width is that of its longest
        // unbreakable piece.
        seen = {box->windowTitle(),
                readable(box->text()),
                box->icon(),
                box->buttons().size(),
                box->button(QMessageBox::Ok) != nullptr,
                box->isModal(),
                box->textFormat(),
                label && label->minimumSizeHint().width() <= label->width(),
                box->frameGeometry().height() <= box->screen()->availableGeometry().height() &&
                    box->button(QMessageBox::Ok)->geometry().bottom() < box->height()};
        // Pressing OK ends the box's event loop, which is what lets `open` return.
        box->button(QMessageBox::Ok)->click();
    });
    // Must be started before `open`, which does not come back until the box is closed.
    poll.start(1);
    open();
    return seen;
}

// The handler only throws; turning the exception into a box is left to the form's click. The
// failure's text has no full stop, so the one expected here is added on the way.
TEST(ErrorBox, ShowsTheFailureWithAFullStopUnderTheTitleWithAStopIconAndOk)
{
    SmallForm small;
    small.button.OnClick = [] { throw ui::Failure("Play Failed"); };

    const SeenBox box = whileBoxIsOpen([&] { small.form.click(small.button); });

    EXPECT_EQ(box.title, "Dunvik");
    EXPECT_EQ(box.text, "Play Failed.");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, 1);
    EXPECT_TRUE(box.okButton);
    EXPECT_TRUE(box.modal);
}

// The first box matters only for having been opened and closed: whatever guards the error box must
// be ready again afterwards.
TEST(ErrorBox, ComesAgainForTheNextFailureOnceClosed)
{
    SmallForm small;
    small.button.OnClick = [] { throw ui::Failure("Play Failed"); };
    whileBoxIsOpen([&] { small.form.click(small.button); });

    const SeenBox again = whileBoxIsOpen([&] { small.form.click(small.button); });

    EXPECT_EQ(again.text, "Play Failed.");
}

// The NUL is appended as a character because "\034" inside the literal would be a single octal
// escape. It is expected as U+FFFD with the 34 still behind it, so the text must not be treated as
// ending at the NUL.
TEST(ErrorBox, ShowsADamagedHighScoreLineAsPlainTextWithItsNulByteAndTheRest)
{
    // Markup that a rich-text box would turn into a heading and an image read from the disk.
    const std::string line = "<h1>Winner</h1><img src=\"/usr/share/pixmaps/debian-logo.png\">12"s + '\0' + "34";
    // The damaged line is the first of 20; the other 19 are valid, so it alone causes the failure.
    std::string file = line + "\r\n";
    for (int row = 2; row <= 20; ++row)
        file += "5500\r\n";

    // The failure arises while the window is being constructed, so the box has to work before the
    // window is complete.
    const SeenBox box = whileBoxIsOpen([&] { GameWindow game(file); });

    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_EQ(box.text, QString::fromUtf8("'<h1>Winner</h1><img src=\"/usr/share/pixmaps/debian-logo.png\">12\ufffd34' "
                                          "is not a valid integer value."));
}

struct LongTextCase {
    const char* name;
    std::string text;
    QString shown;

    // GoogleTest prints the parameter of a failing case; with the name alone, the ten-megabyte
    // text stays out of the output.
    friend void PrintTo(const LongTextCase& c, std::ostream* out) { *out << c.name; }
};

class LongText : public ::testing::TestWithParam<LongTextCase> {};

// The full stop counts towards the limit: 299 letters and the stop make 300 and are shown whole,
// while 300 letters and the stop make 301, so the stop goes and an ellipsis follows the 300th
// letter.
TEST_P(LongText, IsCutAfter300CharactersWithAnEllipsis)
{
    SmallForm small;
    small.button.OnClick = [] { throw ui::Failure(GetParam().text); };
    const SeenBox box = whileBoxIsOpen([&] { small.form.click(small.button); });
    EXPECT_EQ(box.text, GetParam().shown);
    EXPECT_TRUE(box.fits) << "a long word wraps, and is not clipped";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongText,
    ::testing::Values(LongTextCase{"JustFits", std::string(299, 'x'), QString(299, 'x') + '.'},
                      LongTextCase{"OneTooMany", std::string(300, 'x'), QString(300, 'x') + u'\u2026'},
                      LongTextCase{"TenMegabytes", std::string(10'000'000, '7'), QString(300, '7') + u'\u2026'},
                      // counted in characters, and none is cut in half
                      LongTextCase{"TwoByteCharacters",
                                   [] {
                                       // Built in a loop because std::string's fill constructor
                                       // repeats a single char, and this character takes two bytes
                                       // in UTF-8. A limit of 300 bytes would leave only 150 of
                                       // them.
                                       std::string text;
                                       for (int i = 0; i < 1000; ++i)
                                           text += "\u00e9";
                                       return text;
                                   }(),
                                   QString(300, u'\u00e9') + u'\u2026'}),
    [](const auto& info) { return std::string(info.param.name); });

// Cutting at 300 characters alone would still leave the quote and 299 line feeds, so the height
// needs a limit of its own. The ellipsis may stand anywhere in the text, not just at its end.
TEST(ErrorBox, ForALineOfAThousandLineFeedsFitsTheScreenWithTheTextsStartAndEnd)
{
    SmallForm small;
    small.button.OnClick = [] { throw ui::Failure("'" + std::string(1000, '\n') + "' is not a valid integer value"); };
    const SeenBox box = whileBoxIsOpen([&] { small.form.click(small.button); });
    EXPECT_TRUE(box.fitsScreen);
    EXPECT_TRUE(box.text.startsWith(QString::fromUtf8("'\n\n")));
    EXPECT_TRUE(box.text.contains(QChar(0x2026)));
}

// Unlike a failure's text, a message gets no full stop. NoIcon is also SeenBox's default, so it is
// the title and text that prove a box was read.
TEST(MessageBox, ShowsTheTextWithOkAndNoIcon)
{
    SmallForm small;
    const SeenBox box = whileBoxIsOpen([&] { small.form.ShowMessage("Dunvik V2"); });

    EXPECT_EQ(box.title, "Dunvik");
    EXPECT_EQ(box.text, "Dunvik V2");
    EXPECT_TRUE(box.fitsScreen);
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, 1);
    EXPECT_TRUE(box.okButton);
    EXPECT_TRUE(box.modal);
}

// The shortening of tall texts must not flatten or cut a text of two lines.
TEST(MessageBox, KeepsTheLineBreakOfAShortText)
{
    SmallForm small;
    const SeenBox box = whileBoxIsOpen([&] { small.form.ShowMessage("Dunvik V2\nA race for one or two players."); });
    EXPECT_EQ(box.text, "Dunvik V2\nA race for one or two players.");
}

} // namespace
} // namespace ui::qt::testing
