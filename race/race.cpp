/*
 * Looks up the race's controls in the window by name and binds them into a Race once, at
 * construction. bindPlayers builds the two Player entries, with the differences between the
 * players held as data; the constructor then fills in the remaining controls and aliases parts of
 * the players under the window's own names. The aliases refer to the same controls, so a change
 * made through a player is visible through them. The window's layout must exist before a Race is
 * built, because controls and timers are searched for here.
 */
#include "race/race.h"

#include "race/race_sounds.h"
#include "ui/button.h"
#include "ui/exact_table.h"
#include "ui/form.h"
#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/timer.h"

#include <stdexcept>
#include <string_view>

namespace race {

namespace {

// The images of a table of `Count` controls, whose names are written out exactly `Count` times.
template <std::size_t Count, std::size_t Written>
std::array<ui::Bound<ui::Image>, Count> images(ui::Form& window, const std::string_view (&names)[Written])
{
    // Written is deduced from the braced list, apart from Count, so the table can be held to the
    // size asked for, such as 12 names for the cars.
    const auto exactNames = ui::exactTable<Count>(names);
    std::array<ui::Image*, Count> found{};
    for (std::size_t i = 0; i < Count; ++i)
        found[i] = &window.get<ui::Image>(exactNames[i]);
    return ui::boundEach<ui::Image>(found);
}

// Gives const pointers to the same images in the same order, so index 6 is still player 2's car.
template <std::size_t N> std::array<const ui::Image*, N> readOnly(const std::array<ui::Bound<ui::Image>, N>& images)
{
    std::array<const ui::Image*, N> read{};
    for (std::size_t i = 0; i < N; ++i)
        read[i] = images[i];
    return read;
}

// Walks the scheduler's timers and returns the first with this name. A name that matches none
// throws, so a wrong name stops the construction of the Race.
ui::Timer& timer(ui::Form& window, std::string_view name)
{
    for (auto& t : window.scheduler().timers())
        if (t->Name == name)
            return *t;
    throw std::logic_error("The layout has no timer " + std::string(name));
}

// Lives at namespace scope because Player::edges keeps its address. On a track 150 high, the car
// is turned down at Top 0 or less and up once Bottom passes 147.
constexpr EdgeMargins Player1Edges{0, 3};

// The order of the entries matters: entry 0 is FramePlayer, and number - 1 picks a player's entry
// in Views and finishTold. The names in cars are in car order too, so the seventh is the sprite of
// car 6.
std::array<Player, PlayerCount> bindPlayers(ui::Form& window)
{
    return {{
        {.number = 1,
         .car = Player1Car,
         .caption = "Player1",
         .view = window.get<ui::Panel>("PanelSpel"),
         .cars = images<CarCount>(window, {"BilX", "Bil1", "Bil2", "Bil3", "Bil4", "Bil5", "Bil6", "Bil7", "Bil8",
                                           "Bil9", "Bil10", "Bil11"}),
         .flashes = images<FlashCount>(window, {"BilT", "BilT2"}),
         .startLine = window.get<ui::Image>("Start"),
         .goalLine = window.get<ui::Image>("Goal"),
         .sand = images<SandDotCount>(window, {"Sand3", "Sand4", "Sand5", "Sand6", "Sand7", "Sand8", "Sand9"}),
         .speedGauge = window.get<ui::Gauge>("Gauge1"),
         .distanceGauge = window.get<ui::Gauge>("Gauge2"),
         .conditionGauge = window.get<ui::Gauge>("Gauge3"),
         .place = window.get<ui::Label>("Place"),
         .clock = window.get<ui::Label>("KlockT"),
         .markerPicture = window.get<ui::Image>("BGul"),
         .engineSound = SoundEngLow,
         .engineRate = 1200,
         .edges = &Player1Edges,
         .turnsAtWall = false,
         .computerMayDrive = false},
        {.number = 2,
         .car = Player2Car,
         .caption = "Player2",
         .view = window.get<ui::Panel>("PanelSpely"),
         .cars = images<CarCount>(window, {"bilxy", "bil1y", "bil2y", "bil3y", "bil4y", "bil5y", "bil6y", "bil7y",
                                           "bil8y", "bil9y", "bil10y", "bil11y"}),
         .flashes = images<FlashCount>(window, {"bilty", "bilt2y"}),
         .startLine = window.get<ui::Image>("starty"),
         .goalLine = window.get<ui::Image>("goaly"),
         .sand = images<SandDotCount>(window, {"sand3y", "sand4y", "sand5y", "sand6y", "sand7y", "sand8y", "sand9y"}),
         .speedGauge = window.get<ui::Gauge>("Gauge4"),
         .distanceGauge = window.get<ui::Gauge>("Gauge5"),
         .conditionGauge = window.get<ui::Gauge>("Gauge6"),
         .place = window.get<ui::Label>("Placey"),
         .clock = window.get<ui::Label>("KlockTy"),
         .markerPicture = window.get<ui::Image>("bb"),
         .engineSound = SoundEngine,
         .engineRate = 1500,
         .edges = nullptr,
         .turnsAtWall = true,
         .computerMayDrive = true},
    }};
}

} // namespace

// Members are initialised in the order race.h declares them, whatever the order here. players must
// stay declared before PanelSpel and the aliases that follow it, since they read from it. Marker
// is indexed by car, as the views are, so b7 belongs to car 6.
Race::Race(ui::Form& window, highscore::HighScores& scores, std::unique_ptr<sound::SoundOutput> soundOutput)
    : window(window),
      scores(scores),
      SfxAudio(std::move(soundOutput), window.scheduler().clock()),
      players(bindPlayers(window)),
      PanelStart(window.get<ui::Panel>("PanelStart")),
      Panelval(window.get<ui::Panel>("Panelval")),
      New(window.get<ui::Button>("New")),
      Marker(images<CarCount>(window, {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10", "b11", "b12"})),
      Lights(images<4>(window, {"L1", "L2", "L3", "L4"})),
      LG(window.get<ui::Image>("LG")),
      LV(window.get<ui::Image>("LV")),
      bg(window.get<ui::Image>("bg")),
      br(window.get<ui::Image>("br")),
      TimerCars(timer(window, "TimerCars")),
      TimerBana(timer(window, "TimerBana")),
      TimerStart(timer(window, "TimerStart")),
      TimerClock(timer(window, "TimerClock")),
      TimerDemo(timer(window, "TimerDemo")),
      PanelSpel(*players[0].view),
      PanelSpely(*players[1].view),
      Car(readOnly(players[0].cars)),
      CarY(readOnly(players[1].cars)),
      BilX(*players[0].cars[Player1Car]),
      Bil6(*players[0].cars[Player2Car]),
      bil6y(*players[1].cars[Player2Car]),
      Start(*players[0].startLine),
      starty(*players[1].startLine),
      Goal(*players[0].goalLine),
      goaly(*players[1].goalLine),
      Sand(readOnly(players[0].sand)),
      SandY(readOnly(players[1].sand)),
      BilT(*players[0].flashes[0]),
      BilT2(*players[0].flashes[1]),
      bilty(*players[1].flashes[0]),
      bilt2y(*players[1].flashes[1]),
      BGul(players[0].markerPicture),
      bb(players[1].markerPicture),
      Gauge1(*players[0].speedGauge),
      Gauge2(*players[0].distanceGauge),
      Gauge3(*players[0].conditionGauge),
      Gauge4(*players[1].speedGauge),
      Gauge5(*players[1].distanceGauge),
      Gauge6(*players[1].conditionGauge),
      Place(*players[0].place),
      Placey(*players[1].place),
      KlockT(*players[0].clock),
      KlockTy(*players[1].clock)
{
}

} // namespace race
