/*
 * Builds the key map through which a pad acts as the keyboard, with steering and brake keys taken
 * from the race's bindings, and turns Start into a button click.
 */
#include "shell/pad_bindings.h"

#include "race/player_keys.h"
#include "ui/virtual_keys.h"

namespace shell {

namespace {

ui::PlayerKeys padKeysOf(int player)
{
    using race::PlayerAction;
    return {.up = race::firstKey(player, PlayerAction::SteerUp),
            .down = race::firstKey(player, PlayerAction::SteerDown),
            .brake = race::firstKey(player, PlayerAction::Brake)};
}

} // namespace

ui::PadKeyMap padKeyMap()
{
    return {
        .players = {{padKeysOf(0), padKeysOf(1)}},
        .back = ui::VK_ESCAPE,
        .confirm = ui::VK_RETURN,
    };
}

void padStart(TForm1& form)
{
    // While Panelval is not showing, the press is dropped.
    if (form.Panelval->showing())
        form.click(*form.New);
}

} // namespace shell
