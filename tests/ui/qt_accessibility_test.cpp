// What a screen reader finds in the window: the labels, gauges and lights the panels paint are
// children with names, roles, values, places and visibility. Qt sends change events only to a
// real screen reader; tests/e2e/accessibility_test.py listens for them.

#include "qt_game_window.h"

#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace ui::qt::testing {
namespace {

QAccessibleInterface* find(QAccessibleInterface* from, const std::function<bool(QAccessibleInterface&)>& wanted)
{
    if (wanted(*from))
        return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* found = find(from->child(i), wanted))
            return found;
    return nullptr;
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.window())); }

    // The one object in the window whose text of that kind is `wanted`, or starts with it.
    QAccessibleInterface& withText(QAccessible::Text text, const QString& wanted, bool prefix = false)
    {
        QAccessibleInterface* found =
            find(QAccessible::queryAccessibleInterface(&game.window()), [&](QAccessibleInterface& node) {
                return prefix ? node.text(text).startsWith(wanted) : node.text(text) == wanted;
            });
        EXPECT_NE(found, nullptr) << wanted.toStdString();
        return *found;
    }
    QAccessibleInterface& named(const QString& name) { return withText(QAccessible::Name, name); }
    QAccessibleInterface& described(const QString& what) { return withText(QAccessible::Description, what); }
    QAccessibleInterface& light(int number)
    {
        return withText(QAccessible::Name, QStringLiteral("Start light %1: ").arg(number), true);
    }

    GameWindow game;
};

TEST_F(Accessibility, PaintedControlsHaveNamesRolesAndValues)
{
    QAccessibleInterface& clock = described("Player1 time");
    EXPECT_EQ(clock.role(), QAccessible::StaticText);
    EXPECT_EQ(clock.text(QAccessible::Name), "000");
    EXPECT_EQ(described("Player2 place").text(QAccessible::Name), "12");

    QAccessibleInterface& condition = named("Player1 condition");
    EXPECT_EQ(condition.role(), QAccessible::ProgressBar);
    ASSERT_NE(condition.valueInterface(), nullptr);
    EXPECT_EQ(condition.valueInterface()->currentValue(), 200);
    EXPECT_EQ(condition.valueInterface()->minimumValue(), 0);
    EXPECT_EQ(condition.valueInterface()->maximumValue(), 200);

    EXPECT_EQ(light(1).role(), QAccessible::Graphic);
    game.form().get<ui::Image>("L1").SetPicture(game.form().race().LG.Picture());
    EXPECT_EQ(light(1).text(QAccessible::Name), "Start light 1: green") << "a light is named by its colour";
    QAccessibleInterface& view = described("Player1 view");
    EXPECT_EQ(view.role(), QAccessible::Pane);
    EXPECT_EQ(view.text(QAccessible::Name), QString::fromStdString(game.form().race().PanelSpel.Caption));
    EXPECT_EQ(named("Name").role(), QAccessible::EditableText);
}

TEST_F(Accessibility, HiddenControlsAreNotShowing)
{
    EXPECT_TRUE(named("Green light: green").state().invisible) << "the holder of the green light is hidden";
    EXPECT_TRUE(named("Help - Dunvik").state().invisible);
    EXPECT_TRUE(named("Name").state().invisible);
    EXPECT_FALSE(named("Player1 speed").state().invisible);

    game.form().PanelHelp.Visible = true;
    game.window().refresh();
    EXPECT_FALSE(named("Help - Dunvik").state().invisible);
}

TEST_F(Accessibility, ChildrenLieWhereTheirControlsAreDrawnAtAScaleThatIsNotWhole)
{
    GameWindow scaled(ui::ScaleRule::fit());
    QTRY_VERIFY(scaled.window().isMaximized()); // the first activation has come and gone
    scaled.window().showNormal();
    scaled.window().resize(1200, 836);
    QTRY_COMPARE(scaled.window().size(), QSize(1200, 836));
    ASSERT_FALSE(scaled.window().scale().ratio.isWhole());
    const std::pair<const ui::Control*, QString> children[] = {{&scaled.form().race().KlockT, "000"},
                                                               {&scaled.form().race().Gauge3, "Player1 condition"}};
    QWidget& client = scaled.window().client();
    for (const auto& [control, name] : children) {
        QAccessibleInterface* holder =
            QAccessible::queryAccessibleInterface(scaled.window().widgets().clientOf(control->parent()));
        QAccessibleInterface* child =
            find(holder, [&](QAccessibleInterface& node) { return node.text(QAccessible::Name) == name; });
        ASSERT_NE(child, nullptr) << control->Name;
        const QRect drawn(client.mapToGlobal(scaled.at(*control)),
                          client.mapToGlobal(scaled.at(*control, control->Width, control->Height)) - QPoint(1, 1));
        EXPECT_EQ(child->rect(), drawn) << control->Name;
        EXPECT_EQ(holder->childAt(drawn.center().x(), drawn.center().y()), child) << control->Name;
        EXPECT_EQ(holder->child(holder->indexOfChild(child)), child) << control->Name;
    }
}

} // namespace
} // namespace ui::qt::testing
