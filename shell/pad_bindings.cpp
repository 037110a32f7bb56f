#include "shell/pad_bindings.h"

#include "ui/virtual_keys.h"

namespace shell {

ui::PadKeyMap padKeyMap()
{
    return {
        .players = {{
            {.up = ui::VK_UP, .down = ui::VK_DOWN, .brake = ui::VK_LEFT},
            {.up = ui::VK_S, .down = ui::VK_X, .brake = ui::VK_A},
        }},
        .back = ui::VK_ESCAPE,
        .confirm = ui::VK_RETURN,
    };
}

void padStart(TForm1& form)
{
    if (form.Panelval.showing())
        form.click(form.New);
}

} // namespace shell
