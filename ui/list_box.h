#pragma once

#include "ui/control.h"

#include <string>
#include <vector>

namespace ui {

class ListBox final : public Control {
public:
    explicit ListBox(std::string name) : Control(ControlKind::ListBox, std::move(name)) {}

    std::vector<std::string> Items;
    int ItemHeight = 13;
    bool Enabled = true;

    bool focusable() const override { return Enabled && showing(); }
};

} // namespace ui
