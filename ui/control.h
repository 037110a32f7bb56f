#pragma once

#include "ui/deep_const.h"
#include "ui/font.h"
#include "ui/look_field.h"
#include "ui/state_flag.h"

#include <span>
#include <string>
#include <vector>

namespace ui {

class Form;

enum class ControlKind { Panel, Image, Label, Gauge, Button, Edit, ListBox };

// Anything with a place on the window. Geometry is in pixels relative to the parent's client
// area; the game reads and writes it directly (a car's sprite shows the place the race keeps).
class Control {
public:
    Control(ControlKind kind, std::string name) : Name(std::move(name)), kind_(kind) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string Name;
    LookField<int> Left{*this, 0};
    LookField<int> Top{*this, 0};
    LookField<int> Width{*this, 0};
    LookField<int> Height{*this, 0};
    StateFlag Visible{*this, true};
    // A disabled control takes no input, and neither does any control inside a disabled panel.
    StateFlag Enabled{*this, true};
    LookField<ui::Font> Font{*this, {}};
    // The font is the parent's, not one the layout gave the control itself.
    bool ParentFont = true;
    // What the control is, for a screen reader, where its own text does not say it: "Player1
    // time" beside a clock's "000". Empty for most controls.
    std::string Description;
    // Position among its siblings when Tab moves the focus; -1 keeps the creation order.
    int TabOrder = -1;

    ControlKind kind() const { return kind_; }
    // Panels, buttons, the edit box and the list box are windows of their own: they are drawn
    // above their parent's images, labels and gauges.
    virtual bool windowed() const = 0;
    // Only windowed controls can hold the keyboard focus.
    virtual bool focusable() const { return false; }

    Control* parent() { return parent_; }
    const Control* parent() const { return parent_; }
    std::span<DeepConst<Control*>> children() { return children_; }
    const std::vector<DeepConst<Control*>>& children() const { return children_; }
    // In creation order among all controls of the window.
    int creationOrder() const { return creationOrder_; }

    // Visible itself and inside visible parents.
    bool showing() const;
    // Enabled and showing, itself and every parent: only then can it take input.
    bool usable() const;

    // Called by the form that creates the control, once.
    void join(Form& form, Control* parent, int creationOrder);
    // Visible or Enabled has just changed.
    void stateChanged();
    // Something its look reads may have changed: the form lists the control for the next refresh.
    void lookChanged();

private:
    friend class Form;
    // The form took it off that list.
    void lookTaken() { lookListed_ = false; }

    ControlKind kind_;
    Form* form_ = nullptr;
    DeepConst<Control*> parent_ = nullptr;
    std::vector<DeepConst<Control*>> children_;
    int creationOrder_ = 0;
    bool lookListed_ = false;
};

} // namespace ui
