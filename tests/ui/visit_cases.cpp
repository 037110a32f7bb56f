// Compiled by visit_cases.cmake with one CASE of visitor: only the one with a case for every
// control kind may build.

#include "ui/control_visit.h"

namespace {

[[maybe_unused]] bool drawnByItsPanel(const ui::Control& control)
{
    return ui::visit(
        control, ui::Overloaded {
            [](const ui::OneOf<ui::Panel, ui::Button, ui::Edit, ui::ListBox> auto&) { return false; },
#if CASE == 1 // every kind
                [](const ui::OneOf<ui::Image, ui::Label, ui::Gauge> auto&) { return true; },
#elif CASE == 2 // a case for any control
                                  [](const ui::Control&) { return true; },
#elif CASE == 3 // a case for anything
                                  [](const auto&) { return true; },
#elif CASE == 4 // a kind left out
                                  [](const ui::OneOf<ui::Image, ui::Label> auto&) { return true; },
#endif
        });
}

} // namespace
