// The high-score list on the screen follows the form's lines, and Qt is told of a line only
// when it has changed.

#include "qt_game_window.h"
#include "ui/virtual_keys.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui::qt::testing {
namespace {

// Every change Qt's list model announces: the rows whose text was set, and any rebuild.
struct ListChanges {
    explicit ListChanges(const QAbstractItemModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& first, const QModelIndex& last) {
                             for (int row = first.row(); row <= last.row(); ++row)
                                 rowsSet.push_back(row);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this] { ++rebuilds; });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this] { ++rebuilds; });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++rebuilds; });
    }

    std::vector<int> rowsSet;
    int rebuilds = 0;
};

TEST(HighScoreList, IsLeftAloneWhileItsLinesStayAndGetsOnlyTheLineThatChanged)
{
    GameWindow game;
    shell::TForm1& form = game.form();
    const auto& widget = *static_cast<QListWidget*>(game.window().widgets().widgetOf(*form.highScores().HighList));
    ListChanges changes(*widget.model());

    form.fireTimer(*form.TimerDemo); // a demo restart and keys: events that leave the table alone
    for (int i = 0; i < 3; ++i)
        form.keyDown(ui::VK_UP);
    EXPECT_TRUE(changes.rowsSet.empty());
    EXPECT_EQ(changes.rebuilds, 0);

    std::vector<std::string> lines(form.highScores().HighList->Items.begin(), form.highScores().HighList->Items.end());
    lines[3] = "4242 ms   Changed";
    form.get<ui::ListBox>("HighList").Items.assign(lines.begin(), lines.end());
    form.keyDown(ui::VK_UP);
    EXPECT_EQ(changes.rowsSet, std::vector<int>{3});
    EXPECT_EQ(changes.rebuilds, 0);
    ASSERT_EQ(widget.count(), 10);
    for (int row = 0; row < widget.count(); ++row)
        EXPECT_EQ(widget.item(row)->text().toStdString(), lines[static_cast<std::size_t>(row)]) << row;
}

} // namespace
} // namespace ui::qt::testing
