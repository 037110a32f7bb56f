// The players' keys from the settings: the game's own keys unbound, the keys bound by letter or
// by place arriving as the game's codes, and the refused keys named in one message.

#include "shell/player_key_bindings.h"
#include "ui/virtual_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace shell {
namespace {

constexpr int PlaceOfUsA = 38; // labelled Q on a French keyboard
constexpr int PlaceOfUsQ = 24; // labelled A there

TEST(PlayerKeyBindings, TheDefaultKeysNeedNoTable)
{
    const auto bound = playerKeyBindings(Settings{});
    EXPECT_FALSE(bound.bindings);
    EXPECT_FALSE(bound.message);
}

TEST(PlayerKeyBindings, ABrakeByPlaceIsTheGamesBrakeAndTheOldOnesNoLonger)
{
    Settings settings;
    settings.keys[1].by = KeysBy::Place;
    settings.keys[1].brake = ui::VK_A; // the key right of Caps Lock
    settings.keys[1].brakeAlt = 0;
    const auto bound = playerKeyBindings(settings);
    ASSERT_TRUE(bound.bindings);
    EXPECT_FALSE(bound.message);
    EXPECT_EQ(bound.bindings->gameKeyOf('Q', PlaceOfUsA), ui::VK_A);
    EXPECT_EQ(bound.bindings->gameKeyOf('A', PlaceOfUsQ), ui::UnboundKey);
    EXPECT_EQ(bound.bindings->gameKeyOf('Z', 25), ui::UnboundKey);
    EXPECT_EQ(bound.bindings->gameKeyOf('S', 39), ui::VK_S);             // player 2's other keys stay
    EXPECT_EQ(bound.bindings->gameKeyOf(ui::VK_LEFT, 113), ui::VK_LEFT); // and player 1's
    EXPECT_EQ(bound.bindings->gameKeyOf(ui::VK_ESCAPE, 9), ui::VK_ESCAPE);
}

TEST(PlayerKeyBindings, ASecondKeyArrivesAsTheActionsFirst)
{
    Settings settings;
    settings.keys[0].brakeAlt = ui::VK_RIGHT;
    const auto bound = playerKeyBindings(settings);
    ASSERT_TRUE(bound.bindings);
    EXPECT_EQ(bound.bindings->gameKeyOf(ui::VK_RIGHT, 114), ui::VK_LEFT);
    EXPECT_EQ(bound.bindings->gameKeyOf(ui::VK_Z, 52), ui::VK_Z); // a default key arrives as itself
}

struct RefusalCase {
    int brake;
    int sGives; // what the key S arrives as
    const char* message;
};

// Player 1's keys are bound first, as the file lists them.
TEST(PlayerKeyBindings, ARefusedKeyIsNamedAndLeftOut)
{
    for (const RefusalCase& refused :
         {RefusalCase{ui::VK_S, ui::VK_LEFT,
                      "Player 2's steer up can't have the key S: Player 1's brake has it already."},
          RefusalCase{'P', ui::VK_S,
                      "Player 1's brake can't have the key P: Tab, Enter, Space, P, Pause, M, F10, F11 and keys "
                      "with Ctrl or Alt keep their own use."}}) {
        Settings settings;
        settings.keys[0].brake = refused.brake;
        const auto bound = playerKeyBindings(settings);
        ASSERT_TRUE(bound.bindings);
        EXPECT_EQ(bound.message, refused.message);
        EXPECT_EQ(bound.bindings->gameKeyOf(ui::VK_LEFT, 113), ui::UnboundKey);
        EXPECT_EQ(bound.bindings->gameKeyOf(ui::VK_S, 39), refused.sGives);
        EXPECT_EQ(bound.bindings->gameKeyOf('P', 33), 'P');
    }
}

// A key the dialog is given for one action: refused where the binding table would refuse it.
TEST(PlayerKeyBindings, AKeyForOneActionIsRefusedAsTheTableWould)
{
    const struct {
        std::size_t player;
        int PlayerKeys::*member;
        std::optional<int> key;
        std::optional<std::string> refusal;
    } cases[] = {
        {0, &PlayerKeys::brakeAlt, 'B', std::nullopt},
        {0, &PlayerKeys::brake, ui::VK_LEFT, std::nullopt}, // the key it has already
        {1, &PlayerKeys::esc, ui::VK_F1, std::nullopt},
        {0, &PlayerKeys::brakeAlt, ui::VK_S,
         "Player 1's second brake key can't have the key S: Player 2's steer up has it already."},
        {1, &PlayerKeys::up, ui::VK_LEFT,
         "Player 2's steer up can't have the key Left: Player 1's brake has it already."},
        {1, &PlayerKeys::brake, 'P',
         "Player 2's brake can't have the key P: Tab, Enter, Space, P, Pause, M, F10, F11 and keys with Ctrl or Alt "
         "keep their own use."},
        {0, &PlayerKeys::esc, ui::VK_TAB,
         "Player 1's Esc can't have that key: Tab, Enter, Space, P, Pause, M, F10, F11 and keys with Ctrl or Alt "
         "keep their own use."},
        {0, &PlayerKeys::downAlt, std::nullopt,
         "Player 1's second steer down key can't have that key: Tab, Enter, Space, P, Pause, M, F10, F11 and keys "
         "with Ctrl or Alt keep their own use."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyRefusal(Settings{}, c.player, c.member, c.key), c.refusal) << c.key.value_or(0);
}

TEST(PlayerKeyBindings, EveryKeyOfAPlayersHasASlot)
{
    PlayerKeys keys{};
    for (const KeySlot& slot : keySlots())
        keys.*slot.member = 1;
    EXPECT_EQ(keys, (PlayerKeys{keys.by, 1, 1, 1, 1, 1, 1, 1}));
}

} // namespace
} // namespace shell
