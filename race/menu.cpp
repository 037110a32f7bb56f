/*
 * Switches the menu panel, its button and the demo timer together, so each function reverses
 * exactly what the other sets.
 */
#include "race/menu.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/timer.h"

namespace race {

void showMenu(Race& race)
{
    race.Panelval->Visible = true;
    race.New->Visible = true;
    race.TimerDemo->SetEnabled(true);
}

void hideMenu(Race& race)
{
    race.Panelval->Visible = false;
    race.New->Visible = false;
    race.TimerDemo->SetEnabled(false);
}

} // namespace race
