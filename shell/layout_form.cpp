// Turns the layout rows into the window's controls and ties their events to the handlers.

#include "shell/layout_form.h"

#include "shell/layout.h"
#include "shell/pictures.h"
#include "ui/control_visit.h"

#include <stdexcept>
#include <string>

namespace shell {

namespace {

// A row without a handler name leaves its event unbound.
template <class Table> typename Table::mapped_type bind(const Table& table, std::string_view name)
{
    if (name.empty())
        return {};
    const auto it = table.find(name);
    // A name missing from the table throws, so a misspelt handler in a row stops the window from
    // being built instead of leaving a control that does nothing.
    if (it == table.end())
        throw std::logic_error("The layout names an unknown handler: " + std::string(name));
    // Returned by value: the event gets its own copy of the handler.
    return it->second;
}

// Without a default case, a compiler that warns about switches can point out an Art value added
// without a picture; at run time such a value falls through to the null at the end, the same as
// None.
ui::Picture picture(Art art)
{
    using ui::Color;
    switch (art) {
    case Art::None:
        return nullptr;
    case Art::CarYellow:
        return pictures::car(Color::Yellow);
    case Art::CarGreen:
        return pictures::car(Color::Green);
    case Art::CarNavy:
        return pictures::car(Color::Navy);
    case Art::CarTeal:
        return pictures::car(Color::Teal);
    case Art::CarPurple:
        return pictures::car(Color::Purple);
    case Art::CarMaroon:
        return pictures::car(Color::Maroon);
    case Art::CarAqua:
        return pictures::car(Color::Aqua);
    case Art::CarGray:
        return pictures::car(Color::Gray);
    case Art::CarLime:
        return pictures::car(Color::Lime);
    case Art::CarFuchsia:
        return pictures::car(Color::Fuchsia);
    case Art::CarBlue:
        return pictures::car(Color::Blue);
    case Art::CarRed:
        return pictures::car(Color::Red);
    case Art::Silhouette:
        return pictures::carSilhouette();
    case Art::SandDot:
        return pictures::sandDot();
    case Art::Line:
        return pictures::line();
    case Art::LampGray:
        return pictures::lamp(Color::Gray);
    case Art::LampGreen:
        // The lit lamp is Lime, while the car named green above is drawn in Green.
        return pictures::lamp(Color::Lime);
    case Art::LampRed:
        return pictures::lamp(Color::Red);
    case Art::MarkerGray:
        return pictures::marker(Color::Gray);
    case Art::MarkerRed:
        return pictures::marker(Color::Red);
    case Art::MarkerYellow:
        return pictures::marker(Color::Yellow);
    case Art::MarkerAqua:
        return pictures::marker(Color::Aqua);
    }
    return nullptr;
}

// The values go in by position, so their order here must follow that of ui::Font.
ui::Font font(const FontRow& row)
{
    return {std::string(row.face), row.pixelSize, row.bold, row.italic, row.underline, row.color};
}

// What a row sets beyond the place and font that every control takes.
void setUp(ui::Panel& panel, const ControlRow& row, const EventHandlers&)
{
    // Labels on this panel copy the colour when they are created, so it has to be set by then.
    panel.Color = row.color;
    panel.BevelInner = row.bevelInner;
    panel.BevelOuter = row.bevelOuter;
    panel.SingleBorder = row.singleBorder;
    panel.Caption = std::string(row.caption);
}

void setUp(ui::Image& image, const ControlRow& row, const EventHandlers&)
{
    image.Stretch = row.stretch;
    image.AutoSize = row.autoSize;
    image.Transparent = row.transparent;
    // Comes after the flags, so that AutoSize is already settled when the picture arrives.
    image.SetPicture(picture(row.picture));
}

void setUp(ui::Label& label, const ControlRow& row, const EventHandlers&)
{
    label.Caption = std::string(row.caption);
    label.Alignment = row.alignment;
    label.Transparent = row.transparent;
    // The cast gives null for a label placed on the window itself or in a control that is no
    // panel; such a label keeps the colour it was created with. The row's own colour is not read
    // for labels.
    if (const auto* panel = dynamic_cast<const ui::Panel*>(label.parent()))
        label.Color = panel->Color; // a label takes its parent's colour
}

void setUp(ui::Gauge& gauge, const ControlRow& row, const EventHandlers&)
{
    // Set before the progress, so that SetProgress meets the row's range and not the gauge's
    // initial one.
    gauge.MaxValue = row.maxValue;
    gauge.ForeColor = row.fore;
    gauge.BackColor = row.back;
    gauge.SetProgress(row.progress);
}

void setUp(ui::Button& button, const ControlRow& row, const EventHandlers& handlers)
{
    button.Caption = std::string(row.caption);
    button.Enabled = row.enabled;
    button.OnClick = bind(handlers.events, row.onClick);
}

void setUp(ui::Edit& edit, const ControlRow& row, const EventHandlers& handlers)
{
    edit.Enabled = row.enabled;
    edit.OnExit = bind(handlers.events, row.onExit);
    // Key handlers take the key code and sit in a table of their own; a name found only in the
    // events table throws here.
    edit.OnKeyDown = bind(handlers.keys, row.onKeyDown);
}

void setUp(ui::ListBox& list, const ControlRow& row, const EventHandlers&)
{
    list.Enabled = row.enabled;
    // A row with rows = 3 starts with three empty lines, at indexes 0 to 2. The count must not be
    // negative, as the cast would turn it into a huge one.
    list.Items.assign(static_cast<std::size_t>(row.rows), std::string());
}

void place(ui::Control& control, const ControlRow& row, const ui::Font& parentFont)
{
    control.Left = row.left;
    control.Top = row.top;
    control.Width = row.width;
    control.Height = row.height;
    control.Visible = row.visible;
    control.TabOrder = row.tabOrder;
    control.Description = row.description;
    control.Font = row.font ? font(*row.font) : parentFont;
    control.ParentFont = !row.font;
}

// Placed first, so that an auto-size image then takes its picture's size.
void createControl(ui::Form& form, const EventHandlers& handlers, const ControlRow& row, ui::Control* parent,
                   const ui::Font& parentFont)
{
    // Turns the kind, known only at run time, into a static type, which then picks the matching
    // setUp overload. A new kind needs an overload of its own to compile.
    ui::visitKind(row.kind, [&](auto type) {
        auto& control = form.create<typename decltype(type)::type>(std::string(row.name), parent);
        place(control, row, parentFont);
        setUp(control, row, handlers);
    });
}

} // namespace

// Works in the order window, controls, menu, timers. OnCreate is only bound here; it runs later,
// once the finished window is told that it has been created.
LayoutForm::LayoutForm(const ui::Clock& clock, const EventHandlers& handlers)
    : ui::Form(std::string(windowLayout().name), clock)
{
    const WindowRow& window = windowLayout();
    Caption = window.caption;
    Width = window.clientWidth;
    Height = window.clientHeight;
    Color = window.color;
    // Must be set before the controls are made, since those directly on the window inherit it.
    Font = font(window.font);
    KeyPreview = window.keyPreview;
    OnCreate = bind(handlers.events, window.onCreate);
    OnActivate = bind(handlers.events, window.onActivate);
    OnResize = bind(handlers.events, window.onResize);
    OnKeyDown = bind(handlers.keys, window.onKeyDown);

    for (const ControlRow& row : controlLayout()) {
        // Only controls already made can be found, so a parent's row must come before the rows of
        // its children.
        ui::Control* parent = row.parent.empty() ? nullptr : find(row.parent);
        if (!row.parent.empty() && !parent)
            throw std::logic_error("The layout places " + std::string(row.name) + " in an unknown parent");
        // Fonts pass down level by level: with a window font of 13 pixels, a panel that sets 16
        // and a label in it that sets none, the label gets 16.
        createControl(*this, handlers, row, parent, parent ? parent->Font : Font);
    }
    for (const MenuRow& row : menuLayout()) {
        // As with controls, a menu's row has to precede those of its entries.
        ui::MenuItem* parent = row.parent.empty() ? nullptr : findMenuItem(row.parent);
        auto& item = createMenuItem(std::string(row.name), std::string(row.caption), parent);
        item.Visible = row.visible;
        item.OnClick = bind(handlers.events, row.onClick);
    }
    for (const TimerRow& row : timerLayout())
        createTimer(std::string(row.name), row.interval).OnTimer = bind(handlers.events, row.onTimer);
}

} // namespace shell
