// A long run of the real handlers under random keys, clicks, name entries and waits, checking
// the race state's invariants after every event the window dispatches.

#include "tests/race/race_fixture.h"
#include "ui/virtual_keys.h"

#include <cmath>
#include <random>
#include <sstream>

namespace race::testing {
namespace {

class LongRun : public RaceFixture {
protected:
    // The first broken invariant after an event, or empty.
    std::string brokenInvariant(const ui::Event& event) const
    {
        const shell::TForm1& f = *form;
        // TimerBana stands for the whole race: the other race timers must agree with it, and the
        // checks that hold only during a race are tied to it.
        const bool racing = f.TimerBana->Enabled();
        if (racing != f.TimerCars->Enabled() || racing != f.race().TimerClock->Enabled())
            return "the race timers run together";
        if (f.race().StartTick < 0 || f.race().StartTick > 5)
            return "StartTick from 0 to 5";
        if (racing && f.race().StartTick < 4)
            return "the race timers run only from the fourth light";
        if (racing && f.race().BilX.Left != AnchorColumn)
            return "BilX stays at the anchor column";
        // Damage may run past the limit, so the expected value is clamped: 30 shows 170, and 250
        // shows 0 rather than -50.
        if (f.race().Gauge3.Progress() != std::clamp(DamageLimit - f.race().CarDamage[0], 0, DamageLimit) ||
            f.race().Gauge6.Progress() != std::clamp(DamageLimit - f.race().CarDamage[6], 0, DamageLimit))
            return "the condition gauges show 200 - damage";
        for (int i = 0; i < CarCount; ++i) {
            if (f.race().CarDir[i] != 0 && f.race().CarDir[i] != 1)
                return "directions are 0 or 1";
            // The test for finite values is needed beside the other one, because a NaN compares
            // false with 0.0 and would pass as a valid speed.
            if (!std::isfinite(f.race().CarSpeed[i]) || f.race().CarSpeed[i] < 0.0)
                return "speeds are 0.0 and up";
            if (f.race().CarDamage[i] < 0)
                return "damage only grows from 0";
        }
        // The two views are compared right after a cars tick, the event that builds the bottom
        // one; after other events they are not held to match.
        if (event.kind == ui::EventKind::Timer && event.arg == "TimerCars") {
            if (f.race().bil6y.Left != AnchorColumn)
                return "bil6y at the anchor column after a cars tick";
            // Car 0 gives the offset and the other cars must share it. The shift itself changes as
            // car 6 moves, so no fixed number can be expected.
            const int offset = f.race().Car[0]->Left - f.race().CarY[0]->Left;
            for (std::size_t i = 0; i < f.race().Car.size(); ++i)
                if (f.race().CarY[i]->Top != f.race().Car[i]->Top ||
                    f.race().Car[i]->Left - f.race().CarY[i]->Left != offset)
                    return "the bottom view follows the top view";
        }
        // A visible panel with an enabled text field is what marks a name entry; randomEvent uses
        // the same condition to type a name.
        if (f.highScores().PanelHigh->Visible && f.highScores().HighText->Enabled &&
            (f.race().TimerDemo->Enabled() || f.highScores().Game1->Enabled))
            return "no demo and no menu during a name entry";
        return {};
    }

    void randomEvent(std::mt19937& rng)
    {
        static constexpr int Keys[] = {ui::VK_LEFT, ui::VK_UP, ui::VK_DOWN,  ui::VK_A, ui::VK_Z,       ui::VK_S,
                                       ui::VK_D,    ui::VK_X,  ui::VK_RIGHT, 'Q',      ui::VK_NUMPAD0, ui::VK_F1};
        const int pick = std::uniform_int_distribution(0, 99)(rng);
        auto& newRace = form->get<ui::Button>("Button1");
        // During a name entry picks 0 to 29 complete it, which leaves 30 to 39 for keys. Otherwise
        // all 40 go to keys. Pick 40 is Esc, 41 and 42 start a race, and the rest wait.
        if (form->highScores().PanelHigh->Visible && form->highScores().HighText->Enabled && pick < 30) {
            form->typeText(form->get<ui::Edit>("HighText"), "Run" + std::to_string(pick));
            form->click(*form->OK2);
            ++entries;
        } else if (pick < 40) {
            form->keyDown(Keys[std::uniform_int_distribution<std::size_t>(0, std::size(Keys) - 1)(rng)]);
        } else if (pick < 41) {
            // Esc gets a single pick in a hundred, since it abandons a race and too many would
            // keep races from reaching their end.
            form->keyDown(ui::VK_ESCAPE);
        } else if (pick < 43 && newRace.Visible && form->Panelval->Visible) {
            // When the button is out of reach these two picks fall through to the wait.
            form->click(newRace);
        } else {
            // One wait can fire many timers, and the hook set in the test checks the state after
            // each of them.
            advanceBy(std::uniform_int_distribution(1, 700)(rng));
        }
    }

    int entries = 0;
};

TEST_F(LongRun, KeepsTheInvariantsAfterEveryEvent)
{
    std::string broken;
    std::uint64_t events = 0;
    int raceEnds = 0;
    form->afterEvent = [&](const ui::Event& event, const std::optional<std::string>& error) {
        ++events;
        // The first broken invariant is kept, because later ones may merely follow from it. The
        // events of the same wait still arrive and are counted.
        if (!broken.empty())
            return;
        if (error)
            broken = "an error box: " + *error;
        else
            broken = brokenInvariant(event);
        if (!broken.empty()) {
            std::ostringstream where;
            where << " (event " << events << ", " << event.arg << ", key " << event.key << ")";
            broken += where.str();
        }
        // A track tick that leaves its own timer switched off has ended the race. Races given up
        // with Esc end in a key event and are not counted.
        if (event.arg == "TimerBana" && !form->TimerBana->Enabled())
            ++raceEnds;
    };
    // The fixed seed makes a failure repeatable with the same standard library; the distributions
    // may give other numbers with another one.
    std::mt19937 rng(20261220);
    for (int step = 0; step < 30000 && broken.empty(); ++step)
        randomEvent(rng);
    EXPECT_EQ(broken, "");
    // The run must have gone through the phases, or it proves little.
    EXPECT_GT(raceEnds, 5);
    EXPECT_GT(entries, 0);
    RecordProperty("events", static_cast<int>(events));
    std::cout << events << " events, " << raceEnds << " race ends, " << entries << " name entries\n";
}

} // namespace
} // namespace race::testing
