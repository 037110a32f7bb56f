/*
 * Describes the window, its controls, menu and timers as constant tables, handed out by the four
 * functions at the end. Small builder functions fill in the values that a family of controls
 * shares, so a row states just what sets it apart; a control that fits no family is written out in
 * full. Rows refer to parents and handlers by name. The handler names are checked against
 * Form1Events and Form1Keys during compilation, by a chain of constexpr functions that ends in one
 * static_assert.
 */
#include "shell/layout.h"

#include "shell/form1_handlers.h"

#include <algorithm>

namespace shell {

namespace {

using enum ui::ControlKind;
using ui::Bevel;
using ui::Color;

// Shared by every font below except those of the title, the places, the clocks and the high-score
// list, so a change here reaches most of the window's text.
constexpr std::string_view SansSerif = "MS Sans Serif";

// Gives only a face and a size; the flags and the colour stay at FontRow's defaults. The
// high-score panel and its name box use it too, not just the window.
constexpr FontRow WindowFont{SansSerif, 11};
constexpr FontRow PanelFont{SansSerif, 11, false, false, false, Color::White};
constexpr FontRow HudLabel{SansSerif, 11, true, true, false, Color::White};
constexpr FontRow TitleFont{"Comic Sans MS", 27, false, true, false, Color::White};
// Set on both track views by trackView, although neither row gives a caption.
constexpr FontRow ViewCaption{SansSerif, 24, true, true, false, Color::White};
constexpr FontRow StripCaption{SansSerif, 13, true, true, false, Color::Black};
constexpr FontRow BlackText{SansSerif, 11, false, false, false, Color::Black};
constexpr FontRow PlaceFont{"Comic Sans MS", 19, true, true, false, Color::White};
// Differs from PlaceFont in colour alone: white goes with player 1's place and aqua with player
// 2's, whose car picture is aqua as well. A change of size belongs in both.
constexpr FontRow PlaceFontAqua{"Comic Sans MS", 19, true, true, false, Color::Aqua};
constexpr FontRow ClockFont{"Times New Roman", 16, true, false, false, Color::White};
// Used by the one button written out in full; the rows made by button() set no font.
constexpr FontRow NewButton{SansSerif, 11, true, false, false, Color::White};
constexpr FontRow Heading{SansSerif, 11, true};
constexpr FontRow SectionTitle{SansSerif, 11, true, true, true};
// Courier gives every character the same width, so text padded with spaces lines up in columns
// from row to row of the list.
constexpr FontRow ListFont{"Courier", 11, true};

// The rows are laid out by hand, one control to a line where it fits.
// clang-format off
constexpr WindowRow Window{
    "Form1", "Dunvik", 801, 558, Color::Black, WindowFont, true,
    "FormCreate", "FormActivate", "FormKeyDown", "FormResize",
};

// A sprite of a track view: the cars and flash sprites take their picture's size.
constexpr ControlRow sprite(std::string_view name, std::string_view view, int left, int top, Art art)
{
    // Designated initialisers have to follow the order in which ControlRow declares its members,
    // and a member left out keeps its default. That holds for every builder here: a new field goes
    // in at its declared place, or the build fails.
    return {.kind = Image, .name = name, .parent = view, .left = left, .top = top, .width = 28,
            .height = 18, .picture = art, .autoSize = true};
}

// The two views use the same seven positions under differently numbered names: Sand9 and sand7y
// both stand at 515, 40. Move a dot in one view and its partner in the other has to move with it.
constexpr ControlRow sandDot(std::string_view name, std::string_view view, int left, int top)
{
    return {.kind = Image, .name = name, .parent = view, .left = left, .top = top, .width = 3,
            .height = 3, .picture = Art::SandDot, .stretch = true, .autoSize = true};
}

// The line starts one above the view's top edge. With a height of 197 it reaches 196 of the view's
// 200; the height is a parameter because goaly is 196 high where the other lines are 197.
constexpr ControlRow trackLine(std::string_view name, std::string_view view, int left, int height)
{
    return {.kind = Image, .name = name, .parent = view, .left = left, .top = -1, .width = 5,
            .height = height, .picture = Art::Line, .stretch = true};
}

// Left 62 plus width 321 ends at 383, just short of the place boxes at 389. The labels in front
// end at 61 at the latest, so a wider label or an earlier gauge would make them overlap.
constexpr ControlRow hudGauge(std::string_view name, int top, std::string_view description, Color fore, Color back,
                              int max = 100)
{
    // The start value follows from the maximum: a gauge with the default 100 starts empty, as
    // speed and distance do, while any other maximum starts full, so the condition gauges begin at
    // 200 of 200. A gauge of 100 that should start full cannot be made with this builder as it
    // stands.
    return {.kind = Gauge, .name = name, .parent = "Panelmain", .left = 62, .top = top, .width = 321,
            .height = 5, .description = description, .fore = fore, .back = back, .maxValue = max,
            .progress = max == 100 ? 0 : max};
}

// Leaving the last argument out gives HudLabel, whereas std::nullopt leaves the row without a font
// of its own, as for the "MSec" and "Place" labels. The two are not the same.
constexpr ControlRow hudLabel(std::string_view name, int left, int top, int width, std::string_view text,
                               std::optional<FontRow> font = HudLabel)
{
    return {.kind = Label, .name = name, .parent = "Panelmain", .left = left, .top = top, .width = width,
            .height = 13, .font = font, .caption = text};
}

// The height of 200 fits the stack of panels: the top view covers 50 to 250, the distance strip
// 249 to 286 and the bottom view 288 to 488. A taller view would run into its neighbours, so the
// tops of the rows below have to change with it.
constexpr ControlRow trackView(std::string_view name, int left, int top, int width, std::string_view description)
{
    return {.kind = Panel, .name = name, .parent = "Panelmain", .left = left, .top = top, .width = width,
            .height = 200, .font = ViewCaption, .description = description, .color = Color::Olive,
            .singleBorder = true};
}

// Serves both the framed boxes and the thin separators, which are just panels 2 or 3 high. The
// inner bevel has to be given, and Bevel::None is passed where only the outer one is wanted.
// Panels that need a caption, a font, a tab order or a hidden start are written out in the table
// instead.
constexpr ControlRow boxPanel(std::string_view name, std::string_view parent, int left, int top, int width,
                               int height, Color color, Bevel inner, Bevel outer = Bevel::None)
{
    return {.kind = Panel, .name = name, .parent = parent, .left = left, .top = top, .width = width,
            .height = height, .color = color, .bevelInner = inner, .bevelOuter = outer};
}

// Carries no picture, unlike the holders below. The lowest markers have their top at 26 and end at
// 30, inside the strip's height of 37.
constexpr ControlRow marker(std::string_view name, int left, int top)
{
    return {.kind = Image, .name = name, .parent = "Panel13", .left = left, .top = top, .width = 8,
            .height = 4, .stretch = true};
}

// Hidden from the start and the same size as a marker, so the art it holds has the same space in
// either; keep the two sizes equal.
constexpr ControlRow markerHolder(std::string_view name, int left, int top, Art art)
{
    return {.kind = Image, .name = name, .parent = "Panel13", .left = left, .top = top, .width = 8,
            .height = 4, .visible = false, .picture = art, .stretch = true};
}

// The start lights keep the default of visible, since their panel is itself hidden at first; the
// two lamps placed directly on Panelmain pass false, as they lie across the top gauges. In
// PanelStart the lamps, 20 high, alternate with separators: 4 to 24, a bar at 25, then 28 to 48, a
// bar at 49, and so on to 98 of 103. Start light 1 is the lowest.
constexpr ControlRow lamp(std::string_view name, std::string_view parent, int left, int top, Art art,
                           std::string_view description, bool visible = true)
{
    return {.kind = Image, .name = name, .parent = parent, .left = left, .top = top, .width = 20,
            .height = 20, .visible = visible, .description = description, .picture = art, .autoSize = true,
            .transparent = true};
}

// Has a sprite's size but is fixed and transparent, for the place boxes and the help panel. Yellow
// stands beside player 1's texts and aqua beside player 2's.
constexpr ControlRow carPicture(std::string_view name, std::string_view parent, int left, int top, Art art)
{
    return {.kind = Image, .name = name, .parent = parent, .left = left, .top = top, .width = 28,
            .height = 18, .picture = art, .transparent = true};
}

// The label fits its box of 76 by 33, ending at 73 and 31. It begins at 24 while the car picture
// beside it reaches 31, so it has to be transparent or its background would cover the car's right
// end.
constexpr ControlRow placeLabel(std::string_view name, std::string_view parent, FontRow font,
                                 std::string_view description)
{
    return {.kind = Label, .name = name, .parent = parent, .left = 24, .top = 2, .width = 49, .height = 29,
            .font = font, .caption = "12", .description = description, .transparent = true,
            .alignment = ui::Alignment::Center};
}

// At 61 by 21 from 1, 1 the label leaves a margin of one on each side of its box of 63 by 23; the
// sizes of both have to change together.
constexpr ControlRow clockLabel(std::string_view name, std::string_view parent, std::string_view description)
{
    return {.kind = Label, .name = name, .parent = parent, .left = 1, .top = 1, .width = 61, .height = 21,
            .font = ClockFont, .caption = "000", .description = description, .alignment = ui::Alignment::Center};
}

// An empty onClick is allowed and leaves the button without a click handler, as for the hidden
// Save. In the menu panel both rows of buttons end at 193 of 196, the upper as 128 + 65 and the
// lower as 98 + 95.
constexpr ControlRow button(std::string_view name, std::string_view parent, int left, int top, int width,
                             std::string_view caption, std::string_view onClick, bool visible = true)
{
    return {.kind = Button, .name = name, .parent = parent, .left = left, .top = top, .width = width,
            .height = 25, .visible = visible, .caption = caption, .onClick = onClick};
}

// A line of the help panel, reaching to just inside the panel's right bevel.
constexpr ControlRow helpText(std::string_view name, int left, int top, std::string_view text,
                              FontRow font = BlackText)
{
    // The width makes up for the indent: left 8 gives 233 and left 48 gives 193, and both end at
    // 241 of the panel's 249. The left edge therefore has to stay below 241, and the constant has
    // to follow the panel's width.
    return {.kind = Label, .name = name, .parent = "PanelHelp", .left = left, .top = top, .width = 241 - left,
            .height = 13, .font = font, .caption = text};
}

// Each parent's row stands above those of its children, and a child's position counts from its
// parent's corner. The build checks the handler names but not the control or parent names. After
// renaming a control, change its children's parent fields and the lookups by name, such as
// get<ui::Panel>("PanelHelp"), as well.
constexpr ControlRow Controls[] = {
    {.kind = Panel, .name = "Panelmain", .parent = {}, .left = 0, .top = 8, .width = 800, .height = 545, .font = PanelFont,
     .color = Color::Black},

    // HUD rows: player 1 above the top view, player 2 below the bottom view.
    hudGauge("Gauge1", 8, "Player1 speed", Color::White, Color::Maroon),
    hudLabel("Speed", 13, 3, 43, "Speed"),
    hudGauge("Gauge2", 34, "Player1 distance", Color::Yellow, Color::Olive),
    hudLabel("Distance", 4, 29, 57, "Distance"),
    lamp("LG", "Panelmain", 162, 8, Art::LampGreen, "Green light", false),
    lamp("LV", "Panelmain", 186, 8, Art::LampRed, "Red light", false),
    hudLabel("Label10", 559, 17, 28, "MSec", std::nullopt),
    hudLabel("Label11", 466, 29, 27, "Place", std::nullopt),
    hudGauge("Gauge3", 21, "Player1 condition", Color::Green, Color::Red, 200),
    hudLabel("Label3", 1, 16, 60, "Condition"),
    hudGauge("Gauge4", 497, "Player2 speed", Color::White, Color::Maroon),
    hudLabel("Label9", 12, 491, 43, "Speed"),
    hudGauge("Gauge5", 522, "Player2 distance", Color::Aqua, Color::Olive),
    hudLabel("Label12", 4, 516, 57, "Distance"),
    hudGauge("Gauge6", 509, "Player2 condition", Color::Green, Color::Red, 200),
    hudLabel("Label13", 1, 504, 60, "Condition"),
    hudLabel("Label14", 559, 503, 28, "MSec", std::nullopt),
    hudLabel("Label15", 465, 517, 27, "Place", std::nullopt),
    {.kind = Label, .name = "Label19", .parent = "Panelmain", .left = 614, .top = 4, .width = 171, .height = 38,
     .font = TitleFont, .caption = "Dunvik"},

    // Bottom view, following player 2's car. Its sand dots pair with the top view's by position.
    trackView("PanelSpely", -2, 288, 795, "Player2 view"),
    sandDot("sand9y", "PanelSpely", 523, 176),
    sandDot("sand8y", "PanelSpely", 523, 72),
    sandDot("sand7y", "PanelSpely", 515, 40),
    sandDot("sand6y", "PanelSpely", 507, 32),
    sandDot("sand5y", "PanelSpely", 499, 24),
    sandDot("sand4y", "PanelSpely", 491, 16),
    sandDot("sand3y", "PanelSpely", 451, 16),
    trackLine("goaly", "PanelSpely", 408, 196),
    trackLine("starty", "PanelSpely", 240, 197),
    sprite("bil1y", "PanelSpely", 152, 72, Art::CarGreen),
    sprite("bil2y", "PanelSpely", 120, 96, Art::CarNavy),
    sprite("bil3y", "PanelSpely", 128, 40, Art::CarTeal),
    sprite("bil5y", "PanelSpely", 200, 56, Art::CarMaroon),
    sprite("bil4y", "PanelSpely", 200, 136, Art::CarPurple),
    sprite("bil6y", "PanelSpely", 88, 128, Art::CarAqua),
    sprite("bilxy", "PanelSpely", 88, 64, Art::CarYellow),
    sprite("bil7y", "PanelSpely", 176, 24, Art::CarGray),
    sprite("bil8y", "PanelSpely", 152, 120, Art::CarLime),
    sprite("bil10y", "PanelSpely", 112, 6, Art::CarBlue),
    sprite("bil9y", "PanelSpely", 184, 96, Art::CarFuchsia),
    sprite("bil11y", "PanelSpely", 208, 8, Art::CarRed),
    sprite("bilty", "PanelSpely", 40, 72, Art::Silhouette),
    sprite("bilt2y", "PanelSpely", 40, 96, Art::Silhouette),

    // The distance strip between the views, one marker per car.
    {.kind = Panel, .name = "Panel13", .parent = "Panelmain", .left = -2, .top = 249, .width = 795, .height = 37,
     .font = StripCaption, .caption = "Distance to Other Cars", .color = Color::Gray,
     .bevelInner = Bevel::Raised, .bevelOuter = Bevel::Lowered},
    {.kind = Image, .name = "Image2", .parent = "Panel13", .left = 494, .top = 0, .width = 2, .height = 133,
     .picture = Art::Line, .stretch = true},
    {.kind = Image, .name = "Image1", .parent = "Panel13", .left = 8, .top = 1, .width = 2, .height = 126,
     .picture = Art::Line, .stretch = true},
    marker("b1", 40, 8),
    marker("b2", 48, 16),
    marker("b3", 56, 8),
    marker("b4", 64, 26),
    marker("b5", 72, 18),
    marker("b6", 80, 26),
    marker("b7", 88, 10),
    marker("b8", 104, 18),
    marker("b9", 120, 10),
    marker("b10", 112, 26),
    marker("b11", 152, 26),
    marker("b12", 136, 18),
    markerHolder("bg", 32, 16, Art::MarkerGray),
    markerHolder("br", 16, 17, Art::MarkerRed),
    markerHolder("BGul", 16, 24, Art::MarkerYellow),
    markerHolder("bb", 16, 8, Art::MarkerAqua),

    // Top view, following player 1's car.
    trackView("PanelSpel", -1, 50, 794, "Player1 view"),
    sandDot("Sand5", "PanelSpel", 523, 176),
    sandDot("Sand4", "PanelSpel", 523, 72),
    sandDot("Sand9", "PanelSpel", 515, 40),
    sandDot("Sand8", "PanelSpel", 507, 32),
    sandDot("Sand7", "PanelSpel", 499, 24),
    sandDot("Sand6", "PanelSpel", 491, 16),
    sandDot("Sand3", "PanelSpel", 451, 16),
    trackLine("Goal", "PanelSpel", 408, 197),
    trackLine("Start", "PanelSpel", 240, 197),
    sprite("Bil1", "PanelSpel", 152, 72, Art::CarGreen),
    sprite("Bil2", "PanelSpel", 120, 96, Art::CarNavy),
    sprite("Bil3", "PanelSpel", 128, 40, Art::CarTeal),
    sprite("Bil5", "PanelSpel", 200, 56, Art::CarMaroon),
    sprite("Bil4", "PanelSpel", 200, 136, Art::CarPurple),
    sprite("Bil6", "PanelSpel", 88, 128, Art::CarAqua),
    sprite("BilX", "PanelSpel", 88, 64, Art::CarYellow),
    sprite("Bil7", "PanelSpel", 176, 24, Art::CarGray),
    sprite("Bil8", "PanelSpel", 152, 120, Art::CarLime),
    sprite("Bil10", "PanelSpel", 112, 6, Art::CarBlue),
    sprite("Bil9", "PanelSpel", 184, 96, Art::CarFuchsia),
    sprite("Bil11", "PanelSpel", 208, 8, Art::CarRed),
    sprite("BilT", "PanelSpel", 40, 72, Art::Silhouette),
    sprite("BilT2", "PanelSpel", 40, 96, Art::Silhouette),
    {.kind = Label, .name = "Label24", .parent = "PanelSpel", .left = 688, .top = 8, .width = 94, .height = 13,
     .font = BlackText, .caption = "Press ESC for menu", .transparent = true},

    // Separators, place and clock boxes, start lights, buttons and the two pop-up panels.
    boxPanel("Panel1", "Panelmain", -3, 48, 796, 3, Color::Gray, Bevel::Raised),
    boxPanel("Panel4", "Panelmain", 389, 7, 76, 33, Color::Black, Bevel::Lowered),
    carPicture("Image5", "Panel4", 3, 7, Art::CarYellow),
    placeLabel("Place", "Panel4", PlaceFont, "Player1 place"),
    {.kind = Panel, .name = "PanelStart", .parent = "Panelmain", .left = 389, .top = 217, .width = 32,
     .height = 103, .visible = false, .color = Color::Black, .bevelInner = Bevel::Lowered},
    lamp("L1", "PanelStart", 6, 78, Art::LampGray, "Start light 1"),
    lamp("L2", "PanelStart", 6, 53, Art::LampGray, "Start light 2"),
    lamp("L3", "PanelStart", 6, 28, Art::LampGray, "Start light 3"),
    lamp("L4", "PanelStart", 6, 4, Art::LampGray, "Start light 4"),
    boxPanel("Panel10", "PanelStart", 3, 25, 26, 2, Color::ButtonFace, Bevel::Lowered, Bevel::Raised),
    boxPanel("Panel8", "PanelStart", 3, 49, 26, 2, Color::ButtonFace, Bevel::Lowered, Bevel::Raised),
    boxPanel("Panel9", "PanelStart", 3, 74, 26, 2, Color::ButtonFace, Bevel::Lowered, Bevel::Raised),
    boxPanel("Panel5", "Panelmain", 495, 6, 63, 23, Color::Black, Bevel::Lowered),
    clockLabel("KlockT", "Panel5", "Player1 time"),
    {.kind = Button, .name = "New", .parent = "Panelmain", .left = 366, .top = 257, .width = 75, .height = 24,
     .font = NewButton, .caption = "New Race", .onClick = "New1Click"},

    {.kind = Panel, .name = "PanelHelp", .parent = "Panelmain", .left = 305, .top = 105, .width = 249,
     .height = 328, .visible = false, .font = BlackText, .bevelOuter = Bevel::Raised},
    helpText("Label4", 8, 9, "Help - Dunvik", SectionTitle),
    helpText("Label5", 48, 35, "Player1 Use:", Heading),
    helpText("Label6", 8, 70, "Brake with LEFT ARROW"),
    helpText("Label7", 8, 53, "Steer with UP and DOWN ARROW"),
    helpText("Label8", 8, 157, "Look Out For:", Heading),
    helpText("Label1", 8, 174, "Other Cars and the Walls"),
    helpText("Label16", 48, 99, "Player2 Use:", Heading),
    helpText("Label17", 8, 117, "Steer with the keys 'S' or 'D' (up) and 'X' (down)"),
    helpText("Label18", 8, 134, "Brake with 'A' or 'Z'"),
    carPicture("Image3", "PanelHelp", 12, 33, Art::CarYellow),
    carPicture("Image4", "PanelHelp", 12, 97, Art::CarAqua),
    helpText("Label20", 8, 209, "About - Dunvik", SectionTitle),
    helpText("Label21", 8, 230, "Dunvik V2, a race for one or two players."),
    helpText("Label22", 8, 246, "Made by the Dunvik team."),
    helpText("Label23", 8, 262, "Free to play and to share."),
    boxPanel("Panel7", "PanelHelp", 7, 285, 234, 36, Color::ButtonFace, Bevel::None, Bevel::Lowered),
    button("OK", "Panel7", 84, 6, 75, "OK", "OKClick"),
    boxPanel("Panel14", "PanelHelp", 8, 197, 233, 3, Color::ButtonFace, Bevel::None, Bevel::Raised),

    {.kind = Panel, .name = "PanelHigh", .parent = "Panelmain", .left = 297, .top = 153, .width = 264,
     .height = 249, .visible = false, .font = WindowFont, .bevelOuter = Bevel::Raised},
    {.kind = Label, .name = "Label2", .parent = "PanelHigh", .left = 55, .top = 16, .width = 148, .height = 13,
     .font = SectionTitle, .caption = "HighScore - Dunvik"},
    {.kind = ListBox, .name = "HighList", .parent = "PanelHigh", .left = 32, .top = 40, .width = 193,
     .height = 134, .font = ListFont, .enabled = false, .tabOrder = 1, .rows = 10},
    {.kind = Edit, .name = "HighText", .parent = "PanelHigh", .left = 32, .top = 179, .width = 192,
     .height = 21, .font = WindowFont, .description = "Name", .tabOrder = 0, .onExit = "HighTextExit",
     .onKeyDown = "HighTextKeyDown"},
    {.kind = Panel, .name = "Panel6", .parent = "PanelHigh", .left = 15, .top = 205, .width = 234, .height = 36,
     .bevelOuter = Bevel::Lowered, .tabOrder = 2},
    button("OK2", "Panel6", 23, 7, 75, "OK", "OK2Click"),
    button("Save", "Panel6", 21, 7, 77, "Save", {}, false),
    button("Clear", "Panel6", 132, 7, 75, "Clear", "ClearClick"),

    boxPanel("Panel2", "Panelmain", 389, 496, 76, 33, Color::Black, Bevel::Lowered),
    placeLabel("Placey", "Panel2", PlaceFontAqua, "Player2 place"),
    carPicture("Image6", "Panel2", 3, 7, Art::CarAqua),
    boxPanel("Panel11", "Panelmain", 494, 496, 63, 23, Color::Black, Bevel::Lowered),
    clockLabel("KlockTy", "Panel11", "Player2 time"),
    boxPanel("Panel3", "Panelmain", -9, 486, 802, 3, Color::Silver, Bevel::Raised),

    {.kind = Panel, .name = "Panelval", .parent = "Panelmain", .left = 589, .top = 58, .width = 196, .height = 55,
     .description = "Menu", .color = Color::Olive},
    button("Button1", "Panelval", 0, 0, 65, "New Race", "New1Click"),
    button("Button2", "Panelval", 128, 0, 65, "HighScore", "HighScore1Click"),
    button("Button3", "Panelval", 65, 0, 65, "Demo", "Demo1Click"),
    button("Button4", "Panelval", 0, 24, 98, "Help / About", "Help1Click"),
    button("Button5", "Panelval", 98, 24, 95, "Quit", "Quit1Click"),
};

// Both top-level items are hidden: the menu bar never shows, the buttons give its commands.
constexpr MenuRow Menu[] = {
    {"Game1", "&Game", {}, false},
    {"New1", "&New", "Game1", true, "New1Click"},
    {"N4", "-", "Game1"},
    {"HighScore1", "&HighScore", "Game1", true, "HighScore1Click"},
    {"Demo1", "&Demo", "Game1", true, "Demo1Click"},
    {"N1", "-", "Game1"},
    {"Quit1", "&Quit", "Game1", true, "Quit1Click"},
    {"N2", "?", {}, false},
    {"Help1", "Help", "N2", true, "Help1Click"},
    {"N3", "-", "N2"},
    {"About1", "About", "N2", true, "About1Click"},
};

// Creation order matters: timers due at the same instant fire in this order.
constexpr TimerRow Timers[] = {
    {"TimerCars", 50, "TimerCarsTimer"},
    {"TimerBana", 50, "TimerBanaTimer"},
    {"TimerStart", 500, "TimerStartTimer"},
    {"TimerClock", 100, "TimerClockTimer"},
    {"TimerDemo", 20000, "TimerDemoTimer"},
};
// clang-format on

// A row without a handler name leaves its event unbound.
template <class Handlers> constexpr bool bindable(std::string_view name, const Handlers& handlers)
{
    // The comparison is exact, so "New1Click" passes and "new1click" does not. The search is
    // linear, which costs nothing at run time since its use here is in the static_assert.
    return name.empty() || std::ranges::any_of(handlers, [name](const auto& handler) { return handler.name == name; });
}

// Takes a list so that one call covers all the plain events of a row; a single unknown name makes
// the whole result false.
constexpr bool events(std::initializer_list<std::string_view> names)
{
    return std::ranges::all_of(names, [](std::string_view name) { return bindable(name, Form1Events); });
}

// Key handlers take a key code and so have a table of their own. "FormKeyDown" given as an onClick
// fails the check, as does "New1Click" given as an onKeyDown.
constexpr bool keys(std::string_view name) { return bindable(name, Form1Keys); }

// Lists the event fields by hand: a new event added to ControlRow has to be named here too, or its
// handler names go unchecked.
constexpr bool handlersBindable(const ControlRow& row)
{
    return events({row.onClick, row.onExit}) && keys(row.onKeyDown);
}
// Separators and top-level items have no onClick and pass as empty names.
constexpr bool handlersBindable(const MenuRow& row) { return events({row.onClick}); }
constexpr bool handlersBindable(const TimerRow& row) { return events({row.onTimer}); }

// Takes a whole table by reference, so the row type and the count are deduced and a longer table
// needs no change here. Each row goes to the overload for its type, which has to be declared above
// this one; a new kind of row needs its own.
template <class Row, std::size_t Count> constexpr bool handlersBindable(const Row (&rows)[Count])
{
    return std::ranges::all_of(rows, [](const Row& row) { return handlersBindable(row); });
}

// Every handler a row names is one of the window's, of its event's kind: a typo stops the build.
static_assert(events({Window.onCreate, Window.onActivate, Window.onResize}) && keys(Window.onKeyDown) &&
                  handlersBindable(Controls) && handlersBindable(Menu) && handlersBindable(Timers),
              "the layout names a handler that the window does not have");

} // namespace

// The tables are constants at namespace scope and last as long as the program, so callers may keep
// this reference and the spans below.
const WindowRow& windowLayout() { return Window; }
// The span takes its length from the array, so an added row is included without a count to update.
std::span<const ControlRow> controlLayout() { return Controls; }
std::span<const MenuRow> menuLayout() { return Menu; }
// The span keeps the table's order, on which timers due together depend: at a shared instant
// TimerCars comes before TimerBana, and both before TimerClock.
std::span<const TimerRow> timerLayout() { return Timers; }

} // namespace shell
