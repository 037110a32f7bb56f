// What a screen reader finds in the window: a frame named by its title, the menu as a group of its
// buttons, and the labels, gauges and lights the panels paint as children with names, roles,
// values, texts, places and visibility; the notifications the window shows. Qt sends change events
// only to a real screen reader; tests/e2e/accessibility_test.py listens for them.

#include "qt_game_window.h"

#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/qt/window_accessible.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace ui::qt::testing {
namespace {

// Walks the window's accessibility tree as a screen reader would and checks what each node
// reports: role, name, value, text, state and rectangle. The fixture builds a fresh game window
// for each test, and its lookups search from the window's node on every call, so they see what the
// controls show at that moment. The search goes depth first and returns the first match, a parent
// before its children, and it doesn't skip hidden nodes. Tests change a control through the form,
// then read the tree again. One test builds a second window to get another scale rule.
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
    // A fatal failure here makes GoogleTest skip the test body, so no test reads places or states
    // from a window that isn't on screen.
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
    // A label's name is the text it shows, such as "000", which changes and may not be unique, so
    // labels are looked up by their description instead.
    QAccessibleInterface& described(const QString& what) { return withText(QAccessible::Description, what); }
    QAccessibleInterface& light(int number)
    {
        // The colour after the colon changes with the light's picture, so only the start is
        // matched. The colon also keeps light 1 from matching a light 10.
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
    // The light is looked up again after its picture changed; the prefix finds it whatever its
    // colour.
    EXPECT_EQ(light(1).text(QAccessible::Name), "Start light 1: green") << "a light is named by its colour";
    QAccessibleInterface& view = described("Player1 view");
    EXPECT_EQ(view.role(), QAccessible::Pane);
    EXPECT_EQ(view.text(QAccessible::Name), QString::fromStdString(game.form().race().PanelSpel.Caption));
    EXPECT_EQ(named("Name").role(), QAccessible::EditableText);
}

TEST_F(Accessibility, TheWindowIsAFrameAndTheMenuAGroupOfItsButtons)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&game.window());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Dunvik");

    QAccessibleInterface& menu = named("Menu");
    EXPECT_EQ(menu.role(), QAccessible::Grouping);
    QStringList buttons;
    // Only children with the button role are gathered, so other children of the menu don't disturb
    // the comparison.
    for (int i = 0; i < menu.childCount(); ++i)
        if (menu.child(i)->role() == QAccessible::Button)
            buttons << menu.child(i)->text(QAccessible::Name);
    // Sorting makes the check independent of the order of the children; the expected list is in
    // sorted order too.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Demo", "Help / About", "HighScore", "New Race", "Quit"}));
    EXPECT_EQ(described("Player1 view").role(), QAccessible::Pane) << "a view holds no buttons";
}

// Their changes are never sent, so a review of the screen reads the text, which is asked afresh.
TEST_F(Accessibility, ALabelOrGaugeReadsAsWhatItIsWithWhatItShows)
{
    game.form().get<ui::Gauge>("Gauge1").SetProgress(62);
    // This gauge runs from 0 to 200, so 150 has to read as 75 percent, not 150.
    game.form().get<ui::Gauge>("Gauge3").SetProgress(150);
    game.form().get<ui::Label>("KlockT").Caption = "335";
    // The readings have three forms: a gauge gives its name and percentage, a label with a
    // description gives that and its caption, and a label without one gives its caption alone.
    const std::pair<QAccessibleInterface*, QString> readings[] = {
        {&named("Player1 speed"), "Player1 speed, 62 percent"},
        {&named("Player1 condition"), "Player1 condition, 75 percent"},
        {&described("Player1 time"), "Player1 time, 335"},
        {&described("Player2 place"), "Player2 place, 12"},
        {&named("Help - Dunvik"), "Help - Dunvik"},
    };
    for (const auto& [child, reading] : readings) {
        QAccessibleTextInterface* text = child->textInterface();
        ASSERT_NE(text, nullptr) << reading.toStdString();
        EXPECT_EQ(text->text(0, text->characterCount()), reading);
        // An end offset of -1 stands for the end of the text, so this has to equal the call with
        // the full character count.
        EXPECT_EQ(text->text(0, -1), reading);
        // Single characters have no places of their own: the first one reports the rectangle of
        // the whole control.
        EXPECT_EQ(text->characterRect(0), child->rect());
    }
    EXPECT_EQ(light(1).textInterface(), nullptr) << "a light is read by its name";
}

TEST_F(Accessibility, TheWindowKeepsItsLastFourNotifications)
{
    auto* window = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&game.window()));
    ASSERT_NE(window, nullptr);
    // Counted before the first notification, this is the index where notifications start, after
    // the window's other children.
    const int widgets = window->childCount();
    const QStringList sentences = {"Go", "Player 1 finished 3rd, 33.5 seconds", "Player 2 wrecked", "One", "Two"};
    for (const QString& sentence : sentences)
        window->notify(sentence);

    ASSERT_EQ(window->childCount(), widgets + 4);
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* notification = window->child(widgets + i);
        EXPECT_EQ(notification->role(), QAccessible::Notification);
        // Five sentences were sent and four are kept, oldest first: "Go" has dropped out, so index
        // 0 holds sentences[1] and index 3 holds sentences[4], "Two".
        EXPECT_EQ(notification->text(QAccessible::Name), sentences[i + 1]);
        EXPECT_EQ(notification->parent(), window);
        EXPECT_EQ(window->indexOfChild(notification), widgets + i);
        EXPECT_FALSE(notification->state().invisible);
        EXPECT_TRUE(notification->rect().isEmpty()) << "a review of the screen passes it by";
    }
}

TEST_F(Accessibility, HiddenControlsAreNotShowing)
{
    EXPECT_TRUE(named("Green light: green").state().invisible) << "the holder of the green light is hidden";
    EXPECT_TRUE(named("Help - Dunvik").state().invisible);
    EXPECT_TRUE(named("Name").state().invisible);
    EXPECT_FALSE(named("Player1 speed").state().invisible);

    // Hidden controls stay in the tree and are only flagged invisible, so the same lookup works
    // before and after the panel is shown.
    game.form().PanelHelp.Visible = true;
    game.window().refresh();
    EXPECT_FALSE(named("Help - Dunvik").state().invisible);
}

TEST_F(Accessibility, ChildrenLieWhereTheirControlsAreDrawnAtAScaleThatIsNotWhole)
{
    GameWindow scaled(ui::ScaleRule::fit());
    ASSERT_TRUE(resizeToAScaleNotWhole(scaled));
    const std::pair<const ui::Control*, QString> children[] = {{&scaled.form().race().KlockT, "000"},
                                                               {&scaled.form().race().Gauge3, "Player1 condition"}};
    QWidget& client = scaled.window().client();
    for (const auto& [control, name] : children) {
        // The search starts at the widget that holds the control, because elsewhere in the window
        // another label could also show "000".
        QAccessibleInterface* holder =
            QAccessible::queryAccessibleInterface(scaled.window().widgets().clientOf(control->parent()));
        QAccessibleInterface* child =
            find(holder, [&](QAccessibleInterface& node) { return node.text(QAccessible::Name) == name; });
        ASSERT_NE(child, nullptr) << control->Name;
        // QRect takes its bottom right corner as inside the rectangle, while the mapped far corner
        // lies just past it, hence the one pixel less each way: edges at 10 and 25 give corners 10
        // and 24, a width of 15.
        const QRect drawn(client.mapToGlobal(scaled.at(*control)),
                          client.mapToGlobal(scaled.at(*control, control->Width, control->Height)) - QPoint(1, 1));
        EXPECT_EQ(child->rect(), drawn) << control->Name;
        // The hit test at the centre and the round trip through the index both have to lead back
        // to the same child.
        EXPECT_EQ(holder->childAt(drawn.center().x(), drawn.center().y()), child) << control->Name;
        EXPECT_EQ(holder->child(holder->indexOfChild(child)), child) << control->Name;
    }
}

} // namespace
} // namespace ui::qt::testing
