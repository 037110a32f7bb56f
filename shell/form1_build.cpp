// Turns the layout rows into the window's controls and ties their events to the handlers.

#include "shell/form1.h"

#include "shell/layout.h"
#include "shell/pictures.h"
#include "sound/byte_stream.h"
#include "sound/stored_sound_library.h"

#include <map>
#include <stdexcept>
#include <string>

namespace shell {

namespace {

using Handler = void (TForm1::*)();
using KeyHandler = void (TForm1::*)(int);

// Maps the handler names used in the layout rows to member functions. The names are matched
// exactly, case included, so a handler renamed in the layout has to be renamed here too. The table
// is built on the first call and shared from then on.
const std::map<std::string_view, Handler>& handlers()
{
    static const std::map<std::string_view, Handler> table{
        {"New1Click", &TForm1::New1Click},
        {"TimerStartTimer", &TForm1::TimerStartTimer},
        {"TimerClockTimer", &TForm1::TimerClockTimer},
        {"TimerCarsTimer", &TForm1::TimerCarsTimer},
        {"TimerBanaTimer", &TForm1::TimerBanaTimer},
        {"HighTextExit", &TForm1::HighTextExit},
        {"OK2Click", &TForm1::OK2Click},
        {"HighScore1Click", &TForm1::HighScore1Click},
        {"ClearClick", &TForm1::ClearClick},
        {"FormCreate", &TForm1::FormCreate},
        {"FormActivate", &TForm1::FormActivate},
        {"FormResize", &TForm1::FormResize},
        {"Demo1Click", &TForm1::Demo1Click},
        {"TimerDemoTimer", &TForm1::TimerDemoTimer},
        {"Help1Click", &TForm1::Help1Click},
        {"OKClick", &TForm1::OKClick},
        {"About1Click", &TForm1::About1Click},
        {"Quit1Click", &TForm1::Quit1Click},
    };
    return table;
}

// Kept apart from the other table because these handlers take the key as an argument and so have a
// different member pointer type.
const std::map<std::string_view, KeyHandler>& keyHandlers()
{
    static const std::map<std::string_view, KeyHandler> table{
        {"FormKeyDown", &TForm1::FormKeyDown},
        {"HighTextKeyDown", &TForm1::HighTextKeyDown},
    };
    return table;
}

// Works for both tables. An unknown name throws while the window is being built, not later when
// the event first fires.
template <class Table> auto lookUp(const Table& table, std::string_view name)
{
    const auto it = table.find(name);
    if (it == table.end())
        throw std::logic_error("The layout names an unknown handler: " + std::string(name));
    return it->second;
}

// An empty name means the row has no handler and gives an empty function.
std::function<void()> bind(TForm1& form, std::string_view name)
{
    if (name.empty())
        return {};
    // The name is looked up now and only the member pointer is stored, so an event costs no
    // search. The form is held by reference, which is fine while it is still under construction as
    // long as no handler runs before it is complete.
    return [&form, handler = lookUp(handlers(), name)] { (form.*handler)(); };
}

std::function<void(int)> bindKey(TForm1& form, std::string_view name)
{
    if (name.empty())
        return {};
    return [&form, handler = lookUp(keyHandlers(), name)](int key) { (form.*handler)(key); };
}

// Chooses the picture for a layout row. The switch has no default, so a compiler that warns about
// unhandled enum values can point out an Art added without a case.
ui::Picture picture(Art art)
{
    using ui::Color;
    switch (art) {
    case Art::None: return nullptr;
    case Art::CarYellow: return pictures::car(Color::Yellow);
    case Art::CarGreen: return pictures::car(Color::Green);
    case Art::CarNavy: return pictures::car(Color::Navy);
    case Art::CarTeal: return pictures::car(Color::Teal);
    case Art::CarPurple: return pictures::car(Color::Purple);
    case Art::CarMaroon: return pictures::car(Color::Maroon);
    case Art::CarAqua: return pictures::car(Color::Aqua);
    case Art::CarGray: return pictures::car(Color::Gray);
    case Art::CarLime: return pictures::car(Color::Lime);
    case Art::CarFuchsia: return pictures::car(Color::Fuchsia);
    case Art::CarBlue: return pictures::car(Color::Blue);
    case Art::CarRed: return pictures::car(Color::Red);
    case Art::Silhouette: return pictures::carSilhouette();
    case Art::SandDot: return pictures::sandDot();
    case Art::Line: return pictures::line();
    case Art::LampGray: return pictures::lamp(Color::Gray);
    // The green lamp is drawn in Lime, unlike the green car, which uses Color::Green.
    case Art::LampGreen: return pictures::lamp(Color::Lime);
    case Art::LampRed: return pictures::lamp(Color::Red);
    case Art::MarkerGray: return pictures::marker(Color::Gray);
    case Art::MarkerRed: return pictures::marker(Color::Red);
    case Art::MarkerYellow: return pictures::marker(Color::Yellow);
    case Art::MarkerAqua: return pictures::marker(Color::Aqua);
    }
    return nullptr;
}

ui::Font font(const FontRow& row)
{
    // The values go in by position, so their order has to match what ui::Font expects.
    return {std::string(row.face), row.pixelSize, row.bold, row.italic, row.underline, row.color};
}

// Creates the control for one row and sets what is special to its kind; position, size,
// visibility, tab order and font are left to place(), which runs next. A null parent means the row
// names none.
ui::Control& createControl(TForm1& form, const ControlRow& row, ui::Control* parent)
{
    using enum ui::ControlKind;
    switch (row.kind) {
    case Panel: {
        auto& panel = form.create<ui::Panel>(std::string(row.name), parent);
        panel.Color = row.color;
        panel.BevelInner = row.bevelInner;
        panel.BevelOuter = row.bevelOuter;
        panel.SingleBorder = row.singleBorder;
        panel.Caption = row.caption;
        return panel;
    }
    case Image: {
        auto& image = form.create<ui::Image>(std::string(row.name), parent);
        image.Stretch = row.stretch;
        image.AutoSize = row.autoSize;
        image.Transparent = row.transparent;
        // The picture has to be set here, before place() runs, because place() checks for it when
        // deciding whether an auto-size image keeps its own size.
        image.SetPicture(picture(row.picture));
        return image;
    }
    case Label: {
        auto& label = form.create<ui::Label>(std::string(row.name), parent);
        label.Caption = row.caption;
        label.Alignment = row.alignment;
        label.Transparent = row.transparent;
        // The cast gives null both for a missing parent and for one that is no panel, and the
        // label then keeps its default colour. The panel's own colour was set when its earlier row
        // was built.
        if (const auto* panel = dynamic_cast<const ui::Panel*>(parent))
            label.Color = panel->Color; // a label takes its parent's colour
        return label;
    }
    case Gauge: {
        auto& gauge = form.create<ui::Gauge>(std::string(row.name), parent);
        gauge.MaxValue = row.maxValue;
        gauge.ForeColor = row.fore;
        gauge.BackColor = row.back;
        gauge.SetProgress(row.progress);
        return gauge;
    }
    case Button: {
        auto& button = form.create<ui::Button>(std::string(row.name), parent);
        button.Caption = row.caption;
        button.Enabled = row.enabled;
        button.OnClick = bind(form, row.onClick);
        return button;
    }
    case Edit: {
        auto& edit = form.create<ui::Edit>(std::string(row.name), parent);
        edit.Enabled = row.enabled;
        edit.OnExit = bind(form, row.onExit);
        edit.OnKeyDown = bindKey(form, row.onKeyDown);
        return edit;
    }
    case ListBox: {
        auto& list = form.create<ui::ListBox>(std::string(row.name), parent);
        list.Enabled = row.enabled;
        // Fills the list with empty lines so that each row can be written by index: 3 rows give
        // items 0, 1 and 2. The count must not be negative, as the cast would turn it into a huge
        // size.
        list.Items.assign(static_cast<std::size_t>(row.rows), std::string());
        return list;
    }
    }
    // Reached only by a kind without a case above, since each case returns.
    throw std::logic_error("unknown control kind");
}

void place(ui::Control& control, const ControlRow& row, const ui::Font& parentFont)
{
    control.Left = row.left;
    control.Top = row.top;
    // An auto-size image has already taken its picture's size.
    const auto* image = dynamic_cast<const ui::Image*>(&control);
    // The row's size would overwrite the picture's. An auto-size image without a picture has no
    // size of its own to keep and takes the row's.
    if (!(image && image->AutoSize && image->Picture())) {
        control.Width = row.width;
        control.Height = row.height;
    }
    control.Visible = row.visible;
    control.TabOrder = row.tabOrder;
    // A row without a font takes its parent's. As the parent was placed earlier, a font passes
    // down through several levels: a label in a plain panel inside another plain panel ends up
    // with the window's.
    control.Font = row.font ? font(*row.font) : parentFont;
}

} // namespace

// Builds the window's controls, menu and timers from the layout tables. It runs from the
// constructor's initializer list, before the references to the controls are bound, and returns a
// value so that it can initialize a member there.
int TForm1::bindLayout()
{
    const WindowRow& window = windowLayout();
    Caption = window.caption;
    Width = window.clientWidth;
    Height = window.clientHeight;
    Color = window.color;
    // Has to be set before the controls are built, because those without a parent or a font of
    // their own copy it.
    Font = font(window.font);
    KeyPreview = window.keyPreview;
    OnCreate = bind(*this, window.onCreate);
    OnActivate = bind(*this, window.onActivate);
    OnResize = bind(*this, window.onResize);
    OnKeyDown = bindKey(*this, window.onKeyDown);

    for (const ControlRow& row : controlLayout()) {
        // The parent is looked up among the controls created so far, so its row has to come before
        // those of its children. A name that is not found is an error in the layout and not taken
        // for "no parent".
        ui::Control* parent = row.parent.empty() ? nullptr : find(row.parent);
        if (!row.parent.empty() && !parent)
            throw std::logic_error("The layout places " + std::string(row.name) + " in an unknown parent");
        place(createControl(*this, row, parent), row, parent ? parent->Font : Font);
    }
    // Menu rows follow the same order, a parent before its entries, since the parent is found by
    // name as each item is created.
    for (const MenuRow& row : menuLayout()) {
        ui::MenuItem* parent = row.parent.empty() ? nullptr : findMenuItem(row.parent);
        auto& item = createMenuItem(std::string(row.name), std::string(row.caption), parent);
        item.Visible = row.visible;
        item.OnClick = bind(*this, row.onClick);
    }
    for (const TimerRow& row : timerLayout())
        createTimer(std::string(row.name), row.interval).OnTimer = bind(*this, row.onTimer);
    // Counts the controls alone; menu items and timers are not included.
    return static_cast<int>(controls().size());
}

namespace {

// Looks up N images by name and keeps their order, so the position in the name list becomes the
// index: in Car, "BilX" is 0 and "Bil6" is 6. Lists that are used side by side, such as Car and
// CarY, have to stay in step. The pointers do not own the images.
template <std::size_t N>
std::array<ui::Image*, N> images(const TForm1& form, const std::array<std::string_view, N>& names)
{
    std::array<ui::Image*, N> found{};
    for (std::size_t i = 0; i < N; ++i)
        found[i] = &form.get<ui::Image>(names[i]);
    return found;
}

// Searches the scheduler's timers by name, one after the other, which is enough for the few
// lookups made during construction. A missing name throws, so the reference returned always refers
// to an existing timer.
ui::Timer& timer(TForm1& form, std::string_view name)
{
    for (const auto& t : form.scheduler().timers())
        if (t->Name == name)
            return *t;
    throw std::logic_error("The layout has no timer " + std::string(name));
}

} // namespace

// The order of construction matters here. The base form comes first, then bindLayout() creates the
// controls, and only then can get(), images() and timer() find them by name. Members are
// initialized in the order of their declaration and not of this list, so layoutBuilt_ has to be
// declared before every reference that is looked up.
TForm1::TForm1(const ui::Clock& clock, std::unique_ptr<sound::SoundOutput> soundOutput,
               std::filesystem::path highScoreDir)
    : ui::Form(std::string(windowLayout().name), clock),
      layoutBuilt_(bindLayout()),
      SfxAudio(std::move(soundOutput)),
      Panelmain(get<ui::Panel>("Panelmain")),
      PanelSpel(get<ui::Panel>("PanelSpel")),
      PanelSpely(get<ui::Panel>("PanelSpely")),
      PanelStart(get<ui::Panel>("PanelStart")),
      Panelval(get<ui::Panel>("Panelval")),
      PanelHelp(get<ui::Panel>("PanelHelp")),
      PanelHigh(get<ui::Panel>("PanelHigh")),
      Car(images<12>(*this, {"BilX", "Bil1", "Bil2", "Bil3", "Bil4", "Bil5", "Bil6", "Bil7", "Bil8", "Bil9",
                             "Bil10", "Bil11"})),
      CarY(images<12>(*this, {"bilxy", "bil1y", "bil2y", "bil3y", "bil4y", "bil5y", "bil6y", "bil7y", "bil8y",
                              "bil9y", "bil10y", "bil11y"})),
      Marker(images<12>(*this, {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10", "b11", "b12"})),
      BilX(get<ui::Image>("BilX")),
      Bil6(get<ui::Image>("Bil6")),
      bil6y(get<ui::Image>("bil6y")),
      Start(get<ui::Image>("Start")),
      starty(get<ui::Image>("starty")),
      Goal(get<ui::Image>("Goal")),
      goaly(get<ui::Image>("goaly")),
      Sand(images<7>(*this, {"Sand3", "Sand4", "Sand5", "Sand6", "Sand7", "Sand8", "Sand9"})),
      SandY(images<7>(*this, {"sand3y", "sand4y", "sand5y", "sand6y", "sand7y", "sand8y", "sand9y"})),
      BilT(get<ui::Image>("BilT")),
      BilT2(get<ui::Image>("BilT2")),
      bilty(get<ui::Image>("bilty")),
      bilt2y(get<ui::Image>("bilt2y")),
      Lights(images<4>(*this, {"L1", "L2", "L3", "L4"})),
      LG(get<ui::Image>("LG")),
      LV(get<ui::Image>("LV")),
      bg(get<ui::Image>("bg")),
      br(get<ui::Image>("br")),
      BGul(get<ui::Image>("BGul")),
      bb(get<ui::Image>("bb")),
      Gauge1(get<ui::Gauge>("Gauge1")),
      Gauge2(get<ui::Gauge>("Gauge2")),
      Gauge3(get<ui::Gauge>("Gauge3")),
      Gauge4(get<ui::Gauge>("Gauge4")),
      Gauge5(get<ui::Gauge>("Gauge5")),
      Gauge6(get<ui::Gauge>("Gauge6")),
      Place(get<ui::Label>("Place")),
      Placey(get<ui::Label>("Placey")),
      KlockT(get<ui::Label>("KlockT")),
      KlockTy(get<ui::Label>("KlockTy")),
      New(get<ui::Button>("New")),
      OK2(get<ui::Button>("OK2")),
      Save(get<ui::Button>("Save")),
      HighText(get<ui::Edit>("HighText")),
      HighList(get<ui::ListBox>("HighList")),
      Game1(*findMenuItem("Game1")),
      TimerCars(timer(*this, "TimerCars")),
      TimerBana(timer(*this, "TimerBana")),
      TimerStart(timer(*this, "TimerStart")),
      TimerClock(timer(*this, "TimerClock")),
      TimerDemo(timer(*this, "TimerDemo")),
      HighScoreDir(std::move(highScoreDir))
{
    // The sound components come last in the layout: the library is read from its stored
    // stream, then the bank opens the output and is built from it.
    sound::ByteStream stored(sound::storedSoundLibrary());
    SfxSoundLib1.Sounds().LoadFromStream(stored);
    // The bank is given the library's address, so the library must already be filled and has to
    // remain in place while the bank uses it.
    SfxAudio.SetSoundLibrary(&SfxSoundLib1);
    // An exception from here leaves the constructor, so no window comes into being and the members
    // built so far are destroyed.
    SfxAudio.Open();
}

} // namespace shell
