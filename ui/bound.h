#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace ui {

// A control (or any part) that a part of the game is bound to and works on. It is as constant as
// what holds it: a read-only view of the part reads the control and cannot change it, which a
// plain reference or pointer member would allow. A binding is made once and never points
// elsewhere, and a read-only one cannot be copied into a writable one.
template <class T> class Bound {
public:
    Bound(T& target) : target_(&target) {}
    Bound(Bound& other) : target_(other.target_) {}
    Bound(Bound&& other) noexcept = default;
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;
    Bound& operator=(Bound&&) = delete;
    ~Bound() = default;

    T* operator->() { return target_; }
    const T* operator->() const { return target_; }
    T& operator*() { return *target_; }
    const T& operator*() const { return *target_; }
    operator T*() { return target_; }
    operator const T*() const { return target_; }

private:
    T* target_;
};

// Binds to each of `targets` (pointers, or bindings that may be written through), in order.
template <class T, class Targets> auto boundEach(Targets&& targets)
{
    constexpr std::size_t N = std::tuple_size_v<std::remove_cvref_t<Targets>>;
    return [&targets]<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<Bound<T>, N>{Bound<T>(*targets[I])...};
    }
    (std::make_index_sequence<N>{});
}

} // namespace ui
