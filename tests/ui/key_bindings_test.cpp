// The players' own keys: which code the game gets for a key by its letter and by its place, the
// default keys that no binding gives any more, and the keys that can't be bound.

#include "tests/support/case_printer.h"
#include "ui/key_bindings.h"
#include "ui/key_places.h"
#include "ui/virtual_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

using test_support::PrintTo;

// The key codes a US and a French layout give the keys of the letter row's left, by their place.
constexpr int PlaceOfUsA = 38; // labelled Q on a French keyboard
constexpr int PlaceOfUsQ = 24; // labelled A there
constexpr int PlaceOfUsW = 25; // labelled Z there
constexpr int PlaceOfUsS = 39;
constexpr int PlaceOfF11 = 95;

constexpr int Player1 = 0;
constexpr int Player2 = 1;
constexpr std::array GameKeys{ui::VK_LEFT, ui::VK_A, ui::VK_Z, ui::VK_S, ui::VK_ESCAPE};

// Player 2 brakes with the key labelled Q on a French keyboard (A on a US one), and has no second
// brake key; player 1 brakes with Left; S steers up.
ui::KeyBindings bindings(ui::KeysBy player2By)
{
    ui::KeyBindings table(GameKeys);
    EXPECT_EQ(table.bind(player2By == ui::KeysBy::Place ? 'A' : 'Q', ui::VK_A, Player2), std::nullopt);
    EXPECT_EQ(table.bind('S', ui::VK_S, Player2), std::nullopt);
    EXPECT_EQ(table.bind(ui::VK_LEFT, ui::VK_LEFT, Player1), std::nullopt);
    table.bindBy(Player2, player2By);
    return table;
}

struct PressCase {
    const char* name;
    ui::KeysBy by;
    std::optional<int> code; // what the layout makes of the key
    int place;
    std::optional<int> gameKey;
};

class BoundKey : public ::testing::TestWithParam<PressCase> {};

TEST_P(BoundKey, ArrivesAsTheGamesKey)
{
    const PressCase& press = GetParam();
    EXPECT_EQ(bindings(press.by).gameKeyOf(press.code, press.place), press.gameKey);
}

INSTANTIATE_TEST_SUITE_P(Presses, BoundKey,
                         ::testing::Values(
                             // By place: the key right of Caps Lock brakes under either layout.
                             PressCase{"PlaceFrenchQ", ui::KeysBy::Place, 'Q', PlaceOfUsA, ui::VK_A},
                             PressCase{"PlaceUsA", ui::KeysBy::Place, 'A', PlaceOfUsA, ui::VK_A},
                             PressCase{"PlaceFrenchA", ui::KeysBy::Place, 'A', PlaceOfUsQ, ui::UnboundKey},
                             PressCase{"PlaceFrenchZ", ui::KeysBy::Place, 'Z', PlaceOfUsW, ui::UnboundKey},
                             PressCase{"PlaceS", ui::KeysBy::Place, 'S', PlaceOfUsS, ui::VK_S},
                             PressCase{"PlaceUnknownPlace", ui::KeysBy::Place, 'A', 0, ui::UnboundKey},
                             // By letter: only where the layout prints Q on it.
                             PressCase{"LetterFrenchQ", ui::KeysBy::Letter, 'Q', PlaceOfUsA, ui::VK_A},
                             PressCase{"LetterUsA", ui::KeysBy::Letter, 'A', PlaceOfUsA, ui::UnboundKey},
                             PressCase{"LetterUsQ", ui::KeysBy::Letter, 'Q', PlaceOfUsQ, ui::VK_A},
                             PressCase{"LetterZ", ui::KeysBy::Letter, 'Z', PlaceOfUsW, ui::UnboundKey},
                             PressCase{"LetterS", ui::KeysBy::Letter, 'S', PlaceOfUsS, ui::VK_S},
                             // Player 1 keeps going by letter, and other keys pass as they are.
                             PressCase{"Player1Left", ui::KeysBy::Place, ui::VK_LEFT, 0, ui::VK_LEFT},
                             PressCase{"EscUnbound", ui::KeysBy::Letter, ui::VK_ESCAPE, 9, ui::UnboundKey},
                             PressCase{"OtherLetter", ui::KeysBy::Place, 'K', 45, 'K'},
                             PressCase{"F11", ui::KeysBy::Place, ui::VK_F11, PlaceOfF11, ui::VK_F11},
                             PressCase{"NoCode", ui::KeysBy::Place, std::nullopt, 10, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyBindings, TheDefaultKeysBoundToThemselvesArriveAsToday)
{
    ui::KeyBindings table(GameKeys);
    for (const int key : GameKeys)
        ASSERT_EQ(table.bind(key, key, key == ui::VK_LEFT ? Player1 : Player2), std::nullopt);
    for (const int key : GameKeys)
        EXPECT_EQ(table.gameKeyOf(key, 0), key);
}

TEST(KeyBindings, ABoundPlaceWinsOverTheSameKeysLetter)
{
    ui::KeyBindings table(GameKeys);
    ASSERT_EQ(table.bind('A', ui::VK_A, Player2), std::nullopt);
    ASSERT_EQ(table.bind('Q', ui::VK_LEFT, Player1), std::nullopt);
    table.bindBy(Player2, ui::KeysBy::Place);
    EXPECT_EQ(table.gameKeyOf('Q', PlaceOfUsA), ui::VK_A);
    EXPECT_EQ(table.gameKeyOf('Q', PlaceOfUsQ), ui::VK_LEFT);
}

struct RefusalCase {
    const char* name;
    int key;
    ui::BindingRefusal refusal;
};

class Refused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refused, LeavesTheTableAsItWas)
{
    const auto boundS = [] {
        ui::KeyBindings table(GameKeys);
        EXPECT_EQ(table.bind('S', ui::VK_S, Player2), std::nullopt);
        return table;
    };
    ui::KeyBindings table = boundS();
    const ui::KeyBindings before = boundS();
    EXPECT_EQ(table.bind(GetParam().key, ui::VK_A, Player1), GetParam().refusal);
    for (const int key : {GetParam().key, int{'S'}, int{ui::VK_A}})
        EXPECT_EQ(table.gameKeyOf(key, 0), before.gameKeyOf(key, 0)) << key;
}

INSTANTIATE_TEST_SUITE_P(Keys, Refused,
                         ::testing::Values(RefusalCase{"Tab", ui::VK_TAB, ui::BindingRefusal::NotBindable},
                                           RefusalCase{"Enter", ui::VK_RETURN, ui::BindingRefusal::NotBindable},
                                           RefusalCase{"Space", ui::VK_SPACE, ui::BindingRefusal::NotBindable},
                                           RefusalCase{"P", 'P', ui::BindingRefusal::NotBindable},
                                           RefusalCase{"M", 'M', ui::BindingRefusal::NotBindable},
                                           RefusalCase{"Pause", ui::VK_PAUSE, ui::BindingRefusal::NotBindable},
                                           RefusalCase{"F10", ui::VK_F10, ui::BindingRefusal::NotBindable},
                                           RefusalCase{"F11", ui::VK_F11, ui::BindingRefusal::NotBindable},
                                           RefusalCase{"Ctrl", ui::VK_CONTROL, ui::BindingRefusal::NotBindable},
                                           RefusalCase{"Alt", ui::VK_MENU, ui::BindingRefusal::NotBindable},
                                           RefusalCase{"Shift", ui::VK_SHIFT, ui::BindingRefusal::NotBindable},
                                           RefusalCase{"BoundTwice", 'S', ui::BindingRefusal::BoundTwice}),
                         [](const auto& info) { return std::string(info.param.name); });

// A key pressed where the player wants it is bound by its place as the key a US keyboard has there.
TEST(KeyPlaces, TheKeyAtAPlaceIsTheUsKeyThere)
{
    const struct {
        int place;
        std::optional<int> code;
    } cases[] = {{PlaceOfUsA, 'A'}, {PlaceOfUsQ, 'Q'},          {PlaceOfUsW, 'W'},
                 {PlaceOfUsS, 'S'}, {PlaceOfF11, std::nullopt}, {0, std::nullopt}};
    for (const auto& c : cases) {
        const auto key = ui::keyAtPlace(c.place);
        EXPECT_EQ(key ? std::optional(key->code) : std::nullopt, c.code) << c.place;
        if (key) {
            EXPECT_EQ(ui::keyOfCode(key->code)->place, c.place) << c.place;
        }
    }
}

} // namespace
