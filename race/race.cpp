#include "race/race.h"

#include "race/race_sounds.h"
#include "ui/button.h"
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

template <std::size_t N>
std::array<ui::Image*, N> images(const ui::Form& window, const std::array<std::string_view, N>& names)
{
    std::array<ui::Image*, N> found{};
    for (std::size_t i = 0; i < N; ++i)
        found[i] = &window.get<ui::Image>(names[i]);
    return found;
}

ui::Timer& timer(ui::Form& window, std::string_view name)
{
    for (const auto& t : window.scheduler().timers())
        if (t->Name == name)
            return *t;
    throw std::logic_error("The layout has no timer " + std::string(name));
}

constexpr EdgeMargins Player1Edges{0, 3};

std::array<Player, PlayerCount> bindPlayers(Race& race)
{
    return {{
        {.number = 1,
         .car = Player1Car,
         .caption = "Player1",
         .view = race.PanelSpel,
         .cars = race.Car,
         .flashes = race.Flash,
         .startLine = race.Start,
         .goalLine = race.Goal,
         .sand = race.Sand,
         .speedGauge = race.Gauge1,
         .distanceGauge = race.Gauge2,
         .conditionGauge = race.Gauge3,
         .place = race.Place,
         .clock = race.KlockT,
         .markerPicture = race.BGul,
         .engineSound = SoundEngLow,
         .engineRate = 1200,
         .edges = &Player1Edges,
         .turnsAtWall = false,
         .computerMayDrive = false},
        {.number = 2,
         .car = Player2Car,
         .caption = "Player2",
         .view = race.PanelSpely,
         .cars = race.CarY,
         .flashes = race.FlashY,
         .startLine = race.starty,
         .goalLine = race.goaly,
         .sand = race.SandY,
         .speedGauge = race.Gauge4,
         .distanceGauge = race.Gauge5,
         .conditionGauge = race.Gauge6,
         .place = race.Placey,
         .clock = race.KlockTy,
         .markerPicture = race.bb,
         .engineSound = SoundEngine,
         .engineRate = 1500,
         .edges = nullptr,
         .turnsAtWall = true,
         .computerMayDrive = true},
    }};
}

} // namespace

Race::Race(ui::Form& window, highscore::HighScores& scores, std::unique_ptr<sound::SoundOutput> soundOutput)
    : window(window),
      scores(scores),
      SfxAudio(std::move(soundOutput), window.scheduler().clock()),
      PanelSpel(window.get<ui::Panel>("PanelSpel")),
      PanelSpely(window.get<ui::Panel>("PanelSpely")),
      PanelStart(window.get<ui::Panel>("PanelStart")),
      Panelval(window.get<ui::Panel>("Panelval")),
      Car(images<CarCount>(
          window, {"BilX", "Bil1", "Bil2", "Bil3", "Bil4", "Bil5", "Bil6", "Bil7", "Bil8", "Bil9", "Bil10", "Bil11"})),
      CarY(images<CarCount>(window, {"bilxy", "bil1y", "bil2y", "bil3y", "bil4y", "bil5y", "bil6y", "bil7y", "bil8y",
                                     "bil9y", "bil10y", "bil11y"})),
      Marker(images<CarCount>(window, {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10", "b11", "b12"})),
      BilX(window.get<ui::Image>("BilX")),
      Bil6(window.get<ui::Image>("Bil6")),
      bil6y(window.get<ui::Image>("bil6y")),
      Start(window.get<ui::Image>("Start")),
      starty(window.get<ui::Image>("starty")),
      Goal(window.get<ui::Image>("Goal")),
      goaly(window.get<ui::Image>("goaly")),
      Sand(images<SandDotCount>(window, {"Sand3", "Sand4", "Sand5", "Sand6", "Sand7", "Sand8", "Sand9"})),
      SandY(images<SandDotCount>(window, {"sand3y", "sand4y", "sand5y", "sand6y", "sand7y", "sand8y", "sand9y"})),
      BilT(window.get<ui::Image>("BilT")),
      BilT2(window.get<ui::Image>("BilT2")),
      bilty(window.get<ui::Image>("bilty")),
      bilt2y(window.get<ui::Image>("bilt2y")),
      Flash{&BilT, &BilT2},
      FlashY{&bilty, &bilt2y},
      Lights(images<4>(window, {"L1", "L2", "L3", "L4"})),
      LG(window.get<ui::Image>("LG")),
      LV(window.get<ui::Image>("LV")),
      bg(window.get<ui::Image>("bg")),
      br(window.get<ui::Image>("br")),
      BGul(window.get<ui::Image>("BGul")),
      bb(window.get<ui::Image>("bb")),
      Gauge1(window.get<ui::Gauge>("Gauge1")),
      Gauge2(window.get<ui::Gauge>("Gauge2")),
      Gauge3(window.get<ui::Gauge>("Gauge3")),
      Gauge4(window.get<ui::Gauge>("Gauge4")),
      Gauge5(window.get<ui::Gauge>("Gauge5")),
      Gauge6(window.get<ui::Gauge>("Gauge6")),
      Place(window.get<ui::Label>("Place")),
      Placey(window.get<ui::Label>("Placey")),
      KlockT(window.get<ui::Label>("KlockT")),
      KlockTy(window.get<ui::Label>("KlockTy")),
      New(window.get<ui::Button>("New")),
      TimerCars(timer(window, "TimerCars")),
      TimerBana(timer(window, "TimerBana")),
      TimerStart(timer(window, "TimerStart")),
      TimerClock(timer(window, "TimerClock")),
      TimerDemo(timer(window, "TimerDemo")),
      players(bindPlayers(*this))
{
}

} // namespace race
