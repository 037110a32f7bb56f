#pragma once

#include "ui/clock.h"
#include "ui/form.h"

#include <functional>
#include <map>
#include <string_view>

namespace shell {

// The handlers that the layout's rows name, by name.
struct EventHandlers {
    std::map<std::string_view, std::function<void()>> events;
    std::map<std::string_view, std::function<void(int key)>> keys;
};

// A window whose controls, menu and timers are made from the layout rows, with their events tied
// to `handlers`. As the first base of the game's window it has made every control before the
// game's parts bind to them.
class LayoutForm : public ui::Form {
protected:
    LayoutForm(const ui::Clock& clock, const EventHandlers& handlers);
};

} // namespace shell
