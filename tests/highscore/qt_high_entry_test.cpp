// The name entry in the game's real Qt window: keys go in through Qt's own events, as a player's
// keyboard sends them, and what the window shows is read back from its widgets.

#include "finished_race.h"
#include "highscore/high_file.h"
#include "highscore/high_table.h"
#include "shell/form1.h"
#include "shell/pictures.h"
#include "sound/recording_output.h"
#include "tests/support/temp_dir.h"
#include "ui/clock.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_font.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace highscore {
namespace {

std::vector<std::string> shownLines(const QListWidget& list)
{
    std::vector<std::string> lines;
    for (int row = 0; row < list.count(); ++row)
        lines.push_back(list.item(row)->text().toStdString());
    return lines;
}

class QtHighEntryTest : public ::testing::Test {
protected:
    QtHighEntryTest()
    {
        form.created();
        window.showActive();
    }

    QLineEdit& nameBox() { return *static_cast<QLineEdit*>(window.widgets().widgetOf(form.get<ui::Edit>("HighText"))); }
    QListWidget& list() { return *static_cast<QListWidget*>(window.widgets().widgetOf(*form.highScores().HighList)); }

    test_support::TempDir dir;
    ui::VirtualClock clock;
    sound::OutputRecorder recorder;
    shell::TForm1 form{clock, sound::recordingOutput(recorder), dir.path()};
    ui::qt::MainWindow window{form, pictures::icon()};
};

TEST_F(QtHighEntryTest, TypedNameReplacesPlayer1AndEnterPutsItInTheTableAndTheFile)
{
    testing::finishRace(form, clock, {"6000", "999", false}); // car 6 short of the goal
    testing::openEntry(form, 1);
    ASSERT_EQ(nameBox().text().toStdString(), "Player1");
    EXPECT_EQ(window.focusWidget(), &nameBox());
    EXPECT_EQ(nameBox().selectedText().toStdString(), "Player1");

    QTest::keyClicks(&nameBox(), "Åsa Ek");
    EXPECT_EQ(nameBox().text().toStdString(), "Åsa Ek");
    EXPECT_EQ(form.highScores().HighText->Text, "Åsa Ek");
    EXPECT_TRUE(form.race().Player2Cpu); // the "s" reached no key handler of the race

    QTest::keyClick(&nameBox(), Qt::Key_Return);
    const auto before = startupDefaults();
    auto expected = std::vector<std::string>(before.texts.begin(), before.texts.end());
    expected.insert(expected.begin() + 3, "6000 ms   Åsa Ek");
    expected.pop_back();
    EXPECT_EQ(shownLines(list()), expected);
    EXPECT_EQ(nameBox().text().toStdString(), "");
    EXPECT_FALSE(nameBox().isEnabled());
    EXPECT_TRUE(form.KeyPreview);
    EXPECT_EQ(load(dir.path()).table, form.highScores().High);
    EXPECT_EQ(form.highScores().High.texts[3], expected[3]);
}

// The box is made as the first entry opens, not with the window, and lies where the layout puts
// it among its panel's widgets: above the list made before it, under the panel made after it.
TEST_F(QtHighEntryTest, NameBoxIsMadeAtItsFirstShowInItsPlaceAmongItsSiblings)
{
    const auto& panel = form.get<ui::Panel>("PanelHigh");
    EXPECT_EQ(dynamic_cast<QLineEdit*>(window.widgets().widgetOf(form.get<ui::Edit>("HighText"))), nullptr);
    testing::finishRace(form, clock, {"6000", "999", false});
    testing::openEntry(form, 1);
    std::vector<QWidget*> inLayoutOrder;
    for (const ui::Control* child : panel.children())
        if (child->windowed())
            inLayoutOrder.push_back(window.widgets().widgetOf(*child));
    EXPECT_EQ(inLayoutOrder[1], &nameBox());
    EXPECT_EQ(nameBox().font(), ui::qt::qtFont(form.get<ui::Edit>("HighText").Font, window.scale()));
    EXPECT_EQ(window.widgets().clientOf(&panel)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).toVector(),
              QList<QWidget*>(inLayoutOrder.begin(), inLayoutOrder.end()));
}

TEST_F(QtHighEntryTest, NameBoxLooksTheSameAtItsFirstShowAsAtItsNext)
{
    const auto entryShown = [&] {
        testing::finishRace(form, clock, {"6000", "999", false});
        testing::openEntry(form, 1);
        window.refresh();
        return nameBox().grab().toImage();
    };
    const QImage first = entryShown();
    QTest::keyClick(&nameBox(), Qt::Key_Return);
    const QImage next = entryShown();
    EXPECT_EQ(first, next);
}

} // namespace
} // namespace highscore
