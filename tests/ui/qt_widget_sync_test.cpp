// After a refresh every widget shows its control as the form has it: the widgets of the controls
// that changed, and of the controls inside a panel that changed, are brought up to date.

#include "qt_game_window.h"
#include "tests/support/case_printer.h"
#include "ui/control_visit.h"
#include "ui/qt/control_box.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ui::qt::testing {
namespace {

using test_support::PrintTo;

// What a widget shows of its control.
struct WidgetLook {
    // Ties a mismatch to its control; the lists of looks are compared in order, so the name also
    // shows when one has an extra entry.
    std::string control;
    // In whole pixels relative to the parent widget, as QWidget::geometry() gives it, so a control
    // in a panel is placed from the panel's corner.
    QRect geometry;
    // The control's own setting: one inside a hidden panel still counts as visible unless it is
    // hidden itself.
    bool visible;
    bool enabled;
    // Stays empty on both sides for kinds whose text is not compared.
    QString text;

    friend bool operator==(const WidgetLook&, const WidgetLook&) = default;
    // GoogleTest finds this by argument-dependent lookup, so a failed comparison prints lines such
    // as: New at 8, 4 60 x 20 visible enabled "Again".
    friend void PrintTo(const WidgetLook& look, std::ostream* out)
    {
        const QRect& box = look.geometry;
        *out << look.control << " at " << box.x() << ", " << box.y() << " " << box.width() << " x " << box.height()
             << (look.visible ? " visible" : " hidden") << (look.enabled ? " enabled" : " disabled") << " \""
             << look.text.toStdString() << '"';
    }
};

// Finds the widget's kind by cast and must turn it into text just as the overload for controls
// does, or equal contents would compare as different.
QString textOf(const QWidget& widget)
{
    if (const auto* button = dynamic_cast<const QPushButton*>(&widget))
        return button->text();
    if (const auto* edit = dynamic_cast<const QLineEdit*>(&widget))
        return edit->text();
    if (const auto* list = dynamic_cast<const QListWidget*>(&widget)) {
        QStringList lines;
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines.join('\n');
    }
    return {};
}

QString textOf(const ui::Control& control)
{
    // A new control kind needs a case here, since the visitor has to cover every kind to build.
    return ui::visit(control,
                     ui::Overloaded{
                         [](const ui::Button& button) { return QString::fromStdString(button.Caption); },
                         [](const ui::Edit& edit) { return QString::fromStdString(edit.Text); },
                         [](const ui::ListBox& list) {
                             QStringList lines;
                             for (const std::string& line : list.Items)
                                 lines << QString::fromStdString(line);
                             // Same separator as on the widget side: items "a" and "b" give "a\nb"
                             // in both.
                             return lines.join('\n');
                         },
                         [](const ui::OneOf<ui::Panel, ui::Image, ui::Label, ui::Gauge> auto&) { return QString(); },
                     });
}

// Skips controls without a widget of their own. isHidden() and isEnabledTo() the parent read the
// widget's own flags, so a hidden or disabled panel does not alter the looks of what it holds.
std::vector<WidgetLook> shownByWidgets(GameWindow& game)
{
    std::vector<WidgetLook> looks;
    for (const auto& control : game.form().controls())
        if (const QWidget* widget = game.window().widgets().widgetOf(*control))
            looks.push_back({control->Name, widget->geometry(), !widget->isHidden(),
                             widget->isEnabledTo(widget->parentWidget()), textOf(*widget)});
    return looks;
}

// Walks the same controls in the same order with the same filter as shownByWidgets, so the two
// lists match entry by entry.
std::vector<WidgetLook> heldByForm(GameWindow& game)
{
    std::vector<WidgetLook> looks;
    for (const auto& control : game.form().controls())
        if (game.window().widgets().widgetOf(*control))
            looks.push_back({control->Name, pixelBoxOf(*control, game.window().scale()), control->Visible,
                             control->Enabled, textOf(*control)});
    return looks;
}

struct Change {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the suite.
    const char* name;
    std::function<void(shell::TForm1&)> apply;
};

class WidgetSync : public ::testing::TestWithParam<Change> {};

TEST_P(WidgetSync, EveryWidgetShowsItsControlAsTheFormHasIt)
{
    // At a scale that is not whole a control's pixels in its panel depend on where the panel lies.
    GameWindow game(ui::ScaleRule::fit());
    ASSERT_TRUE(resizeToAScaleNotWhole(game));
    const std::vector<WidgetLook> before = shownByWidgets(game);
    // Widgets and form must agree beforehand, or a later mismatch could not be put down to the
    // change.
    ASSERT_EQ(before, heldByForm(game));

    // Touches only the form's controls; the widgets are expected to catch up in the refresh that
    // follows.
    GetParam().apply(game.form());
    game.window().refresh();

    const std::vector<WidgetLook> after = shownByWidgets(game);
    // Without this, a change that altered no look would pass the comparison below even if the
    // refresh did nothing.
    EXPECT_NE(after, before) << "the change shows nothing";
    EXPECT_EQ(after, heldByForm(game));
}

INSTANTIATE_TEST_SUITE_P(
    Window, WidgetSync,
    ::testing::Values(Change{"PanelShows", [](shell::TForm1& f) { f.get<ui::Panel>("PanelHelp").Visible = true; }},
                      Change{"ButtonCaptionChanges",
                             [](shell::TForm1& f) { f.get<ui::Button>("New").Caption = "Again"; }},
                      Change{"ButtonIsDisabled", [](shell::TForm1& f) { f.get<ui::Button>("New").Enabled = false; }},
                      // The buttons lie in a panel inside the panel that moves.
                      Change{"PanelMovesWhatItHolds",
                             [](shell::TForm1& f) {
                                 f.get<ui::Panel>("PanelHigh").Visible = true;
                                 // At a scale of 1.5, say, one unit is one and a half pixels,
                                 // which a whole-pixel box cannot hold exactly.
                                 f.get<ui::Panel>("PanelHigh").Left += 1;
                             }},
                      Change{"EditShowsWithItsText",
                             [](shell::TForm1& f) {
                                 f.get<ui::Panel>("PanelHigh").Visible = true;
                                 f.get<ui::Edit>("HighText").Text = "Someone";
                             }},
                      Change{"ListLinesChange",
                             [](shell::TForm1& f) {
                                 // Ten equal lines replace the whole list, so a missing or extra
                                 // row shows in the joined text. No panel is shown here, as the
                                 // text is read from the widget whether or not it is on screen.
                                 f.get<ui::ListBox>("HighList").Items.assign(10, std::string("4242 ms   Someone"));
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ui::qt::testing
