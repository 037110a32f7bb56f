#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

// An entry of the window's main menu. A command can be chosen only while it and every item above
// it are enabled.
class MenuItem {
public:
    MenuItem(std::string name, std::string caption, MenuItem* parent)
        : Name(std::move(name)),
          Caption(std::move(caption)),
          parent_(parent)
    {
    }
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string Name;
    const std::string Caption;
    bool Enabled = true;
    bool Visible = true;
    std::function<void()> OnClick;

    MenuItem* parent() const { return parent_; }
    bool choosable() const
    {
        for (const MenuItem* item = this; item; item = item->parent_)
            if (!item->Enabled)
                return false;
        return true;
    }

private:
    MenuItem* parent_;
};

} // namespace ui
