/*
 * Works out at compile time how many fields an aggregate has, unpacks it with a structured binding
 * of that many names and streams the values between braces. PrintTo is the entry point; its
 * constraint and its body both rest on fieldCount, which probes the type with ever more
 * placeholder values. A case may have 1 to 16 fields.
 */
#pragma once

// Prints a table case of a parameterised test by its fields, "{name, 3, true}", instead of
// GoogleTest's dump of its bytes. A test file brings it in with `using test_support::PrintTo;`
// in the namespace of its case types; GoogleTest finds it there by argument-dependent lookup,
// and prefers it, being the more constrained, to its own catch-all printer.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace test_support {

namespace case_printer {

// Stands in for a field of whatever type is asked for. The conversion needs no body because it is
// named only inside a requires expression, which is never evaluated.
struct AnyField {
    template <class T> operator T() const;
};

template <class T, std::size_t... I> constexpr bool bracedWith(std::index_sequence<I...>)
{
    // void(I) drops the index, which serves only to repeat AnyField once per element of the pack.
    return requires { T{(void(I), AnyField{})...}; };
}

// Raising this needs a further arm in PrintTo: a type with more fields counts as 16, and the last
// arm's binding then fails to compile.
inline constexpr std::size_t MostFields = 16;

// How many fields the aggregate's braces take; cases hold plain fields, no arrays.
template <class T, std::size_t N = 0> constexpr std::size_t fieldCount()
{
    // Climbs from zero and stops at the first count the braces refuse: a struct of three fields
    // accepts 1, 2 and 3 values, refuses 4 and yields 3. An array would take one value per
    // element, and the count would no longer match the names a binding needs.
    if constexpr (N < MostFields && bracedWith<T>(std::make_index_sequence<N + 1>{}))
        return fieldCount<T, N + 1>();
    else
        return N;
}

template <class F> void printField(const F& field, std::ostream& out)
{
    // Enums come first because a scoped one has no stream operator of its own. Nested structs and
    // containers fall through to the dots.
    if constexpr (std::is_enum_v<F>)
        out << static_cast<std::underlying_type_t<F>>(field);
    else if constexpr (std::is_arithmetic_v<F> || std::is_convertible_v<F, std::string_view>)
        out << ::testing::PrintToString(field);
    else
        out << "...";
}

template <class... F> void printFields(std::ostream& out, const F&... fields)
{
    // The first exchange yields the empty text and leaves the comma for later fields, so
    // {"HideEdit", "Edit", "Edit", Flag::Visible} ends in a plain 0 with no comma after it.
    const char* separator = "";
    out << '{';
    ((out << std::exchange(separator, ", "), printField(fields, out)), ...);
    out << '}';
}

} // namespace case_printer

// The conditions are tested left to right, so fields are counted only for aggregates. An empty
// struct is left to GoogleTest.
template <class T>
requires(std::is_class_v<T>&& std::is_aggregate_v<T>&& case_printer::fieldCount<T>() >
         0) void PrintTo(const T& value, std::ostream* out)
{
    // A binding must name exactly as many variables as there are fields, hence one arm per count;
    // if constexpr discards the arms that don't match.
    constexpr auto count = case_printer::fieldCount<T>();
    using case_printer::printFields;
    if constexpr (count == 1) {
        const auto& [a] = value;
        printFields(*out, a);
    } else if constexpr (count == 2) {
        const auto& [a, b] = value;
        printFields(*out, a, b);
    } else if constexpr (count == 3) {
        const auto& [a, b, c] = value;
        printFields(*out, a, b, c);
    } else if constexpr (count == 4) {
        const auto& [a, b, c, d] = value;
        printFields(*out, a, b, c, d);
    } else if constexpr (count == 5) {
        const auto& [a, b, c, d, e] = value;
        printFields(*out, a, b, c, d, e);
    } else if constexpr (count == 6) {
        const auto& [a, b, c, d, e, f] = value;
        printFields(*out, a, b, c, d, e, f);
    } else if constexpr (count == 7) {
        const auto& [a, b, c, d, e, f, g] = value;
        printFields(*out, a, b, c, d, e, f, g);
    } else if constexpr (count == 8) {
        const auto& [a, b, c, d, e, f, g, h] = value;
        printFields(*out, a, b, c, d, e, f, g, h);
    } else if constexpr (count == 9) {
        const auto& [a, b, c, d, e, f, g, h, i] = value;
        printFields(*out, a, b, c, d, e, f, g, h, i);
    } else if constexpr (count == 10) {
        const auto& [a, b, c, d, e, f, g, h, i, j] = value;
        printFields(*out, a, b, c, d, e, f, g, h, i, j);
    } else if constexpr (count == 11) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k] = value;
        printFields(*out, a, b, c, d, e, f, g, h, i, j, k);
    } else if constexpr (count == 12) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l] = value;
        printFields(*out, a, b, c, d, e, f, g, h, i, j, k, l);
    } else if constexpr (count == 13) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = value;
        printFields(*out, a, b, c, d, e, f, g, h, i, j, k, l, m);
    } else if constexpr (count == 14) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = value;
        printFields(*out, a, b, c, d, e, f, g, h, i, j, k, l, m, n);
    } else if constexpr (count == 15) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = value;
        printFields(*out, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o);
    } else {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = value;
        printFields(*out, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p);
    }
}

} // namespace test_support
