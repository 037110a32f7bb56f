// Compiled by read_only_views.cmake: what reads the window through its read-only views (the
// trace, the tests, the benchmarks) cannot change the game, while the parts write through their
// own bindings. Each write that must be refused has a twin that must build.

#include "shell/form1.h"

#include <type_traits>

namespace {

using Window = shell::TForm1;

// --- the race as the others read it
template <class W>
concept SetsAGaugeByName = requires(W& w)
{
    // A requires-expression asks whether the statement would compile and never runs it. With W =
    // const Window, w is a reference to a const window. A misspelled member would also make the
    // concept false, so a refusal means something only beside a twin that builds.
    w.race().Gauge1.SetProgress(5);
};
template <class W>
concept MovesACarOfTheTable = requires(W& w)
{
    w.race().Car[0]->Left = 7;
};
template <class W>
concept MovesABottomCar = requires(W& w)
{
    w.race().CarY[6]->Top = 7;
};
template <class W>
concept SetsAClockByName = requires(W& w)
{
    w.race().KlockTy.Caption = "1";
};
template <class W>
concept SetsAPlayersClock = requires(W& w)
{
    // Const on an object does not reach through a plain pointer member: the pointer is const, what
    // it points at is not. The refusal below therefore needs players[1].clock to pass the
    // constness on to the clock.
    w.race().players[1].clock->Caption = "1";
};
template <class W>
concept MovesAPlayersCar = requires(W& w)
{
    w.race().players[0].cars[0]->Left = 7;
};
template <class W>
concept StopsARaceTimer = requires(W& w)
{
    w.race().TimerBana->SetEnabled(false);
};
template <class W>
concept MovesAMarker = requires(W& w)
{
    w.race().Marker[0]->Left = 7;
};
template <class W>
concept TurnsOffTheKeysThroughTheRace = requires(W& w)
{
    // The race leads back to the window. Without a refusal here a reader could go from a read-only
    // window to its race and come out at a window it can change.
    w.race().window->KeyPreview = false;
};
template <class W>
concept TypesANameThroughTheRace = requires(W& w)
{
    w.race().scores->HighText->Text = "y";
};

// Refused from a plain Window as well: race() gives a read-only race whoever asks, so holding a
// window that can be changed is not enough to write to its race.
static_assert(!SetsAGaugeByName<const Window> && !SetsAGaugeByName<Window>);
static_assert(!MovesACarOfTheTable<const Window> && !MovesACarOfTheTable<Window>);
static_assert(!MovesABottomCar<const Window>);
static_assert(!SetsAClockByName<const Window>);
static_assert(!SetsAPlayersClock<const Window>);
static_assert(!MovesAPlayersCar<const Window>);
static_assert(!StopsARaceTimer<const Window>);
static_assert(!MovesAMarker<const Window>);
static_assert(!TurnsOffTheKeysThroughTheRace<const Window>);
static_assert(!TypesANameThroughTheRace<const Window>);

// The race's own handlers write through the same bindings.
template <class R>
concept RaceSetsAPlayersClock = requires(R& r)
{
    // The same write as in SetsAPlayersClock, starting from the race itself instead of going
    // through the window.
    r.players[1].clock->Caption = "1";
};
template <class R>
concept RaceMovesAPlayersCar = requires(R& r)
{
    r.players[0].cars[0]->Left = 7;
};
template <class R>
concept RaceStopsATimer = requires(R& r)
{
    r.TimerBana->SetEnabled(false);
};
template <class R>
concept RaceMovesAMarker = requires(R& r)
{
    r.Marker[0]->Left = 7;
};
template <class R>
concept RaceTurnsOffTheKeys = requires(R& r)
{
    r.window->KeyPreview = false;
};
template <class R>
concept RaceTypesAName = requires(R& r)
{
    r.scores->HighText->Text = "y";
};

// The first half shows that the statement is valid for a race that can be changed, so the second
// half can fail only because of the const. Keep both halves when a member is renamed, or the
// refusal could hold for the wrong reason.
static_assert(RaceSetsAPlayersClock<race::Race> && !RaceSetsAPlayersClock<const race::Race>);
static_assert(RaceMovesAPlayersCar<race::Race> && !RaceMovesAPlayersCar<const race::Race>);
static_assert(RaceStopsATimer<race::Race> && !RaceStopsATimer<const race::Race>);
static_assert(RaceMovesAMarker<race::Race> && !RaceMovesAMarker<const race::Race>);
static_assert(RaceTurnsOffTheKeys<race::Race> && !RaceTurnsOffTheKeys<const race::Race>);
static_assert(RaceTypesAName<race::Race> && !RaceTypesAName<const race::Race>);

// --- the high scores as the others read them
template <class W>
concept TypesAName = requires(W& w)
{
    w.highScores().HighText->Text = "y";
};
template <class W>
concept TypesANameByName = requires(W& w)
{
    // The arrow form above goes through a binding to the control, this one would write to a
    // control reached directly. Both spellings have to be refused.
    w.highScores().HighText.Text = "y";
};
template <class W>
concept ShowsTheTable = requires(W& w)
{
    w.highScores().PanelHigh->Visible = true;
};
template <class W>
concept ChangesTheList = requires(W& w)
{
    // Here the write is a call that changes the list, not an assignment, so Items itself has to be
    // const when reached from a read-only window.
    w.highScores().HighList->Items.assign(3, "y");
};
template <class W>
concept FocusesThroughTheTable = requires(W& w)
{
    w.highScores().window->KeyPreview = true;
};

// As with race(), highScores() gives a read-only table even from a window that can be changed.
static_assert(!TypesAName<const Window> && !TypesAName<Window>);
static_assert(!TypesANameByName<const Window> && !TypesANameByName<Window>);
static_assert(!ShowsTheTable<const Window>);
static_assert(!ChangesTheList<const Window>);
static_assert(!FocusesThroughTheTable<const Window>);

template <class S>
concept TableTypesAName = requires(S& s)
{
    s.HighText->Text = "y";
};
template <class S>
concept TableChangesTheList = requires(S& s)
{
    s.HighList->Items.assign(3, "y");
};

// The twins of TypesAName and ChangesTheList: the table's own code may do what a reader of the
// window may not.
static_assert(TableTypesAName<highscore::HighScores> && !TableTypesAName<const highscore::HighScores>);
static_assert(TableChangesTheList<highscore::HighScores> && !TableChangesTheList<const highscore::HighScores>);

// --- the window's controls by name: read-only from a read-only window
template <class W>
concept MovesACarByName = requires(W& w)
{
    // The word template is needed because the type of w depends on W; without it the < would be
    // read as less-than. The control's name is a run-time string that is not looked up here, so
    // this says nothing about whether such a control exists.
    w.template get<ui::Image>("BilX").Left = 7;
};
template <class W>
concept TypesANameByControl = requires(W& w)
{
    w.template get<ui::Edit>("HighText").Text = "y";
};
template <class W>
concept HidesAControlFound = requires(W& w)
{
    w.find("Panelval")->Visible = false;
};
template <class W>
concept DisablesAMenuItem = requires(W& w)
{
    w.findMenuItem("Game1")->Enabled = false;
};

// Unlike race() and highScores(), these lookups follow the window's own constness: a plain Window
// gives controls that can be changed.
static_assert(MovesACarByName<Window> && !MovesACarByName<const Window>);
static_assert(TypesANameByControl<Window> && !TypesANameByControl<const Window>);
static_assert(HidesAControlFound<Window> && !HidesAControlFound<const Window>);
static_assert(DisablesAMenuItem<Window> && !DisablesAMenuItem<const Window>);
// The same pair on ui::Form, for code that knows the window only as a form.
static_assert(MovesACarByName<ui::Form> && !MovesACarByName<const ui::Form>);

// --- what the window and its controls hold: read-only from a read-only window
template <class W>
concept MovesAControlOfTheWindow = requires(W& w)
{
    // A const container of plain pointers would still let its elements' targets be changed, so a
    // read-only window has to give elements that point to const controls.
    w.controls()[0]->Left = 7;
};
template <class W>
concept HidesATopLevelControl = requires(W& w)
{
    w.topLevel()[0]->Visible = false;
};
template <class W>
concept MovesAChildOfAView = requires(W& w)
{
    w.template get<ui::Panel>("PanelSpel").children()[0]->Left = 7;
};
template <class W>
concept HidesAParent = requires(W& w)
{
    // Going up the tree must keep the constness too, or a read-only child would give a parent that
    // can be changed.
    w.template get<ui::Image>("BilX").parent()->Visible = false;
};
template <class W>
concept StopsATimerOfTheWindow = requires(W& w)
{
    w.scheduler().timers()[0]->SetEnabled(false);
};
template <class W>
concept ClearsTheFile = requires(W& w)
{
    w.highScores().file->clear([] {});
};

static_assert(MovesAControlOfTheWindow<Window> && !MovesAControlOfTheWindow<const Window>);
static_assert(HidesATopLevelControl<Window> && !HidesATopLevelControl<const Window>);
static_assert(MovesAChildOfAView<Window> && !MovesAChildOfAView<const Window>);
static_assert(HidesAParent<Window> && !HidesAParent<const Window>);
static_assert(StopsATimerOfTheWindow<Window> && !StopsATimerOfTheWindow<const Window>);
// Only the refusal is checked here; the twin that builds is TableClearsTheFile, on the table
// itself.
static_assert(!ClearsTheFile<const Window>);

template <class S>
concept TableClearsTheFile = requires(S& s)
{
    s.file->clear([] {});
};
static_assert(TableClearsTheFile<highscore::HighScores> && !TableClearsTheFile<const highscore::HighScores>);

// --- a read-only binding cannot be copied into one that writes
static_assert(std::is_constructible_v<ui::Bound<ui::Gauge>, ui::Bound<ui::Gauge>&>);
// If a const binding could be copied into a plain one, the copy would write to the same gauge and
// the read-only view would be worth nothing.
static_assert(!std::is_constructible_v<ui::Bound<ui::Gauge>, const ui::Bound<ui::Gauge>&>);
// A const temporary is checked separately, since overload resolution can choose another
// constructor for it than for a named const binding.
static_assert(!std::is_constructible_v<ui::Bound<ui::Gauge>, const ui::Bound<ui::Gauge>&&>);
static_assert(!std::is_convertible_v<const ui::Bound<ui::Gauge>&, ui::Gauge*>);
// The doubled parentheses matter: decltype then gives the type of the expression, a reference that
// carries the const of the path to it. With single ones it would give the type Left was declared
// with, and that const would be lost.
static_assert(!std::is_assignable_v<decltype((std::declval<const Window&>().race().Car[0]->Left)), int>);

} // namespace
