#pragma once

#include "ui/button.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/panel.h"

#include <stdexcept>
#include <type_traits>

namespace ui {

// Lambdas side by side as one visitor: `visit(control, Overloaded{[](Panel&) {...}, ...})`. A
// visitor has a case for every kind and none for any control, so a new kind stops the build
// wherever it is visited until it is given its own case.
template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Spelled out for compilers that do not yet deduce an aggregate's arguments (clang 14).
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

// One case for several kinds: `[](const OneOf<Image, Label> auto& graphic) {...}`.
template <class T, class... Kinds>
concept OneOf = (std::is_same_v<std::remove_const_t<T>, Kinds> || ...);

// A case for each control class by one name, where every kind goes to a function overloaded for
// each: `[&](const AnyKind auto& control) { addLook(look, control); }`.
template <class T>
concept AnyKind = OneOf<T, Panel, Image, Label, Gauge, Button, Edit, ListBox>;

namespace detail {
// A control of no kind: a visitor that takes it has a case for any control at all.
struct NoKind : Control {};
} // namespace detail

// Calls `visitor` with `std::type_identity<T>` for the control class T of `kind`: the one place
// that turns a kind into a type, for code that makes controls as well as code that reads them.
template <class Visitor> decltype(auto) visitKind(ControlKind kind, Visitor&& visitor)
{
    switch (kind) {
    case ControlKind::Panel:
        return visitor(std::type_identity<Panel>{});
    case ControlKind::Image:
        return visitor(std::type_identity<Image>{});
    case ControlKind::Label:
        return visitor(std::type_identity<Label>{});
    case ControlKind::Gauge:
        return visitor(std::type_identity<Gauge>{});
    case ControlKind::Button:
        return visitor(std::type_identity<Button>{});
    case ControlKind::Edit:
        return visitor(std::type_identity<Edit>{});
    case ControlKind::ListBox:
        return visitor(std::type_identity<ListBox>{});
    }
    throw std::logic_error("unknown control kind");
}

// Calls `visitor` with the control as its own class; const stays const.
template <class ControlType, class Visitor>
requires std::is_base_of_v<Control, std::remove_const_t<ControlType>>
decltype(auto) visit(ControlType& control, Visitor&& visitor)
{
    using NoKind = std::conditional_t<std::is_const_v<ControlType>, const detail::NoKind, detail::NoKind>;
    static_assert(!std::is_invocable_v<Visitor&, NoKind&>,
                  "a visitor has a case for every control kind and none for any control");
    return visitKind(control.kind(), [&](auto type) -> decltype(auto) {
        using Kind = typename decltype(type)::type;
        using Target = std::conditional_t<std::is_const_v<ControlType>, const Kind, Kind>;
        return visitor(static_cast<Target&>(control));
    });
}

} // namespace ui
