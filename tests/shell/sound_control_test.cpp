// The sound as the player has it, on a mix that writes down what it is told: the settings' level,
// the silence in the background once the game has been active, and the hold while paused.

#include "shell/sound_control.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace shell {
namespace {

// Checks which gain and hold calls a SoundControl makes on its output mix. WrittenMix appends each
// call to a vector, so a test can look at the last value, the whole sequence or the absence of
// calls. The first test runs a table of settings and focus changes and compares the last gain; the
// second checks that a pause goes through holds alone.
class WrittenMix final : public sound::OutputMix {
public:
    void setGain(float gain) override { gains.push_back(gain); }
    void setHeld(bool held) override { holds.push_back(held); }

    std::vector<float> gains;
    std::vector<bool> holds;
};

Settings withSound(int volume, bool muted, bool inBackground)
{
    Settings settings;
    settings.volume = volume;
    settings.muted = muted;
    settings.soundInBackground = inBackground;
    return settings;
}

TEST(SoundControl, TheGainFollowsTheSettingsAndTheFocus)
{
    const struct {
        const char* name;
        Settings settings;
        // Runs after construction, so an empty lambda checks the gain that the constructor itself
        // sends.
        std::function<void(SoundControl&)> then;
        float gain;
    } cases[] = {
        {"the defaults", Settings{}, [](SoundControl&) {}, 1.0F},
        {"a volume", withSound(40, false, false), [](SoundControl&) {}, 0.4F},
        {"muted", withSound(40, true, false), [](SoundControl&) {}, 0.0F},
        {"inactive before the first activation", Settings{}, [](SoundControl& s) { s.setActive(false); }, 1.0F},
        {"active", withSound(70, false, false), [](SoundControl& s) { s.setActive(true); }, 0.7F},
        {"in the background", withSound(70, false, false),
         [](SoundControl& s) {
             s.setActive(true);
             s.setActive(false);
         },
         0.0F},
        {"in the background, kept on", withSound(70, false, true),
         [](SoundControl& s) {
             s.setActive(true);
             s.setActive(false);
         },
         0.7F},
        {"back from the background", withSound(70, false, false),
         [](SoundControl& s) {
             s.setActive(true);
             s.setActive(false);
             s.setActive(true);
         },
         0.7F},
        {"unmuted in the background", withSound(70, true, false),
         [](SoundControl& s) {
             s.setActive(true);
             s.setActive(false);
             // Unmuting alone would give 0.7, but the focus lost after an activation still keeps
             // the gain at 0.
             s.useSettings(withSound(70, false, false));
         },
         0.0F},
    };
    for (const auto& c : cases) {
        WrittenMix mix;
        SoundControl control(mix, c.settings);
        c.then(control);
        // Calling back() on an empty vector is undefined, so a failure here has to end the test
        // first.
        ASSERT_FALSE(mix.gains.empty()) << c.name;
        EXPECT_FLOAT_EQ(mix.gains.back(), c.gain) << c.name;
        EXPECT_TRUE(mix.holds.empty()) << c.name;
    }
}

TEST(SoundControl, APauseHoldsTheSoundsAndItsEndLetsThemGo)
{
    WrittenMix mix;
    SoundControl control(mix, Settings{});
    control.setPaused(true);
    control.setPaused(false);
    EXPECT_EQ(mix.holds, (std::vector<bool>{true, false}));
    // The single 1.0 is the gain sent at construction; a pause that set the level to 0 and back
    // would leave three entries.
    EXPECT_EQ(mix.gains, std::vector<float>{1.0F}) << "a pause is no change of level";
}

} // namespace
} // namespace shell
