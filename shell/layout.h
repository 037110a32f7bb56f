#pragma once

#include "ui/color.h"
#include "ui/control.h"
#include "ui/label.h"
#include "ui/panel.h"

#include <optional>
#include <span>
#include <string_view>

// The main window's layout as data: every control with its parent, geometry, look and event
// bindings, in creation order. Building the window (layout_form.cpp) turns these rows into
// controls; nothing in the game creates a control any other way.
namespace shell {

enum class Art {
    None,
    CarYellow,
    CarGreen,
    CarNavy,
    CarTeal,
    CarPurple,
    CarMaroon,
    CarAqua,
    CarGray,
    CarLime,
    CarFuchsia,
    CarBlue,
    CarRed,
    Silhouette,
    SandDot,
    Line,
    LampGray,
    LampGreen,
    LampRed,
    MarkerGray,
    MarkerRed,
    MarkerYellow,
    MarkerAqua,
};

struct FontRow {
    std::string_view face;
    int pixelSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    ui::Color color = ui::Color::WindowText;
};

struct ControlRow {
    ui::ControlKind kind;
    std::string_view name;
    std::string_view parent; // empty: the window itself
    int left, top, width, height;
    bool visible = true;
    std::optional<FontRow> font = {}; // none: the parent's font
    std::string_view caption = {};
    std::string_view description = {}; // what a screen reader says the control is
    // panels
    ui::Color color = ui::Color::ButtonFace;
    ui::Bevel bevelInner = ui::Bevel::None;
    ui::Bevel bevelOuter = ui::Bevel::None;
    bool singleBorder = false;
    // images
    Art picture = Art::None;
    bool stretch = false;
    bool autoSize = false;
    bool transparent = false; // images: leave out the background colour; labels: no background
    // labels
    ui::Alignment alignment = ui::Alignment::Left;
    // gauges
    ui::Color fore = ui::Color::Black;
    ui::Color back = ui::Color::White;
    int maxValue = 100;
    int progress = 0;
    // buttons, edit and list box
    bool enabled = true;
    int tabOrder = -1;
    int rows = 0; // list box: empty lines made with it
    // event bindings, by handler name
    std::string_view onClick = {};
    std::string_view onExit = {};
    std::string_view onKeyDown = {};
};

struct MenuRow {
    std::string_view name;
    std::string_view caption;
    std::string_view parent; // empty: a top-level item
    bool visible = true;
    std::string_view onClick = {};
};

struct TimerRow {
    std::string_view name;
    int interval;
    std::string_view onTimer;
};

struct WindowRow {
    std::string_view name;
    std::string_view caption;
    int clientWidth, clientHeight;
    ui::Color color;
    FontRow font;
    bool keyPreview;
    std::string_view onCreate, onActivate, onKeyDown, onResize;
};

const WindowRow& windowLayout();
std::span<const ControlRow> controlLayout();
std::span<const MenuRow> menuLayout();
std::span<const TimerRow> timerLayout();

} // namespace shell
