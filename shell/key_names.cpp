/*
 * Turns key names into key codes and back, by matching rules in both directions. keyCodeNamed
 * tries letters, digits, keypad keys and function keys before it searches WordKeys; keyName tests
 * the matching code ranges and then the same table. A name made by keyName therefore reads back to
 * its code, and a key family added to one function has to be added to the other.
 */
#include "shell/key_names.h"

#include "ui/virtual_keys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace shell {
namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

// The keys whose names are words; letters, digits, function and keypad keys follow a rule.
constexpr std::array<NamedKey, 12> WordKeys{{
    {"Left", ui::VK_LEFT},
    {"Up", ui::VK_UP},
    {"Right", ui::VK_RIGHT},
    {"Down", ui::VK_DOWN},
    {"Home", ui::VK_HOME},
    {"End", ui::VK_END},
    {"PageUp", ui::VK_PRIOR},
    {"PageDown", ui::VK_NEXT},
    {"Insert", ui::VK_INSERT},
    {"Delete", ui::VK_DELETE},
    {"Backspace", ui::VK_BACK},
    {"Escape", ui::VK_ESCAPE},
}};

constexpr std::string_view KeypadPrefix = "Keypad";

bool sameWord(std::string_view a, std::string_view b)
{
    // tolower is undefined for negative char values, hence the casts: a name may hold bytes above
    // 127.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Accepts exactly one digit, so "Keypad12" names nothing; "7" with VK_NUMPAD0 gives VK_NUMPAD0 +
// 7.
std::optional<int> digitCode(std::string_view digit, int zeroCode)
{
    if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9')
        return zeroCode + (digit[0] - '0');
    return std::nullopt;
}

std::optional<int> functionKeyCode(std::string_view name)
{
    if (name.size() < 2 || name.size() > 3 || std::tolower(static_cast<unsigned char>(name[0])) != 'f')
        return std::nullopt;
    int number = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // "F12" gives 1, then 1 * 10 + 2 = 12. The length limit above keeps the number to two
        // digits, and a leading zero, as in "F05", is refused below.
        number = number * 10 + (c - '0');
    }
    if (name[1] == '0' || number < 1 || number > 12)
        return std::nullopt;
    const int code = ui::VK_F1 + number - 1;
    return code == ui::VK_F10 || code == ui::VK_F11 ? std::nullopt : std::optional(code);
}

} // namespace

std::optional<int> keyCodeNamed(std::string_view name)
{
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return ui::VK_A + (std::toupper(static_cast<unsigned char>(name[0])) - 'A');
    if (const auto digit = digitCode(name, ui::VK_0))
        return digit;
    // Once the prefix matches, digitCode alone decides; a bare "Keypad" goes on and matches no
    // word.
    if (name.size() > KeypadPrefix.size() && sameWord(name.substr(0, KeypadPrefix.size()), KeypadPrefix))
        return digitCode(name.substr(KeypadPrefix.size()), ui::VK_NUMPAD0);
    if (const auto function = functionKeyCode(name))
        return function;
    const auto word = std::ranges::find_if(WordKeys, [name](const NamedKey& key) { return sameWord(key.name, name); });
    return word != WordKeys.end() ? std::optional(word->code) : std::nullopt;
}

std::string keyName(int code)
{
    // The cast relies on the codes of letters and digits being their ASCII characters.
    if (code >= ui::VK_A && code <= ui::VK_Z)
        return std::string(1, static_cast<char>(code));
    if (code >= ui::VK_0 && code <= ui::VK_0 + 9)
        return std::string(1, static_cast<char>(code));
    if (code >= ui::VK_NUMPAD0 && code <= ui::VK_NUMPAD9)
        return std::string(KeypadPrefix) + static_cast<char>('0' + code - ui::VK_NUMPAD0);
    if (code >= ui::VK_F1 && code <= ui::VK_F12 && code != ui::VK_F10 && code != ui::VK_F11)
        return "F" + std::to_string(code - ui::VK_F1 + 1);
    const auto word = std::ranges::find(WordKeys, code, &NamedKey::code);
    return word != WordKeys.end() ? std::string(word->name) : std::string();
}

} // namespace shell
