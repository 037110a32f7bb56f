#pragma once

#include "shell/form1.h"
#include "ui/pad_keys.h"

namespace shell {

// The keys a game pad stands for: each player's steering and brake keys, Esc for Back and Enter
// for the confirm button in the name box.
ui::PadKeyMap padKeyMap();

// Start on a pad: "New Race" while the menu is shown, as a click on the button.
void padStart(TForm1& form);

} // namespace shell
