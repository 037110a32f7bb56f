#pragma once

#include <experimental/propagate_const>

namespace ui {

// A pointer held by a part that is as constant as the part: through a read-only form, control or
// scheduler, what it points at is read-only too, which a plain pointer member would not make it.
template <class Pointer> using DeepConst = std::experimental::propagate_const<Pointer>;

} // namespace ui
