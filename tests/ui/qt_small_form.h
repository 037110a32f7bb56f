#pragma once

#include "ui/button.h"
#include "ui/clock.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/qt/main_window.h"

#include <memory>
#include <vector>

namespace ui::qt::testing {

// A window with just a panel holding a button and an edit box, which writes down every key the
// form's key handler sees, every click and every leave-focus of the edit box. The window is shown
// and active, so the keyboard focus is real.
struct SmallForm {
    SmallForm();

    QWidget& widgetOf(const ui::Control& control) const { return *window->widgets().widgetOf(control); }

    ui::VirtualClock clock;
    ui::Form form{"Form1", clock};
    ui::Panel& panel;
    ui::Button& button;
    ui::Edit& edit;
    std::vector<int> keys;
    int clicks = 0;
    int exits = 0;
    std::unique_ptr<MainWindow> window;
};

} // namespace ui::qt::testing
