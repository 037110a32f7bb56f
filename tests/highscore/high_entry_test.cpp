// The name entry after a fast race, the view of the table and its reset, driven through the real
// window headless as a player would: keys, clicks, typing and focus changes.

#include "file_bytes.h"
#include "finished_race.h"
#include "highscore/high_file.h"
#include "highscore/high_file_format.h"
#include "highscore/high_table.h"
#include "shell/form1.h"
#include "sound/recording_output.h"
#include "tests/support/recording_platform.h"
#include "tests/support/temp_dir.h"
#include "ui/clock.h"
#include "ui/io_failure.h"
#include "ui/virtual_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace highscore {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using testing::Finish;
using testing::openEntry;

// The real window without a windowing system, keeping its high scores in `dir`. It is not yet
// created, so a test can watch start-up itself.
struct Window {
    explicit Window(const fs::path& dir) : form(clock, sound::recordingOutput(recorder), dir)
    {
        // Set before created() runs, so that an error box shown during start-up is recorded too.
        form.setPlatform(&boxes);
    }

    // The form is declared last because its initializer uses clock and recorder; it is also
    // destroyed first, while the platform it was given still exists.
    ui::VirtualClock clock;
    sound::OutputRecorder recorder;
    test_support::RecordingPlatform boxes;
    shell::TForm1 form;
};

std::unique_ptr<Window> startedWindow(const fs::path& dir)
{
    auto window = std::make_unique<Window>(dir);
    window->form.created();
    return window;
}

void finishRace(Window& window, const Finish& finish) { testing::finishRace(window.form, window.clock, finish); }

// Checks an entry just opened for the player whose default name is given. HighForPlayer1 must be
// true for "Player1" and false for "Player2".
void expectEntryOpen(shell::TForm1& form, const std::string& defaultName)
{
    EXPECT_EQ(form.highScores().HighForPlayer1, defaultName == "Player1");
    EXPECT_EQ(form.focused(), &form.get<ui::Edit>("HighText"));
    EXPECT_TRUE(form.highScores().HighText->Enabled);
    EXPECT_EQ(form.highScores().HighText->Text, defaultName);
    EXPECT_TRUE(form.Save->showing());
    EXPECT_TRUE(form.highScores().PanelHigh->showing());
    // From here on the rest of the game must be held back: the menu item, key preview, both menu
    // controls and the demo timer are off while a name is being entered.
    EXPECT_FALSE(form.highScores().Game1->Enabled);
    EXPECT_FALSE(form.KeyPreview);
    EXPECT_FALSE(form.Panelval->Visible);
    EXPECT_FALSE(form.New->Visible);
    EXPECT_FALSE(form.race().TimerDemo->Enabled());
}

// The entry is done and the game is back at its menu, with the table still on show.
void expectMenuAfterEntry(shell::TForm1& form)
{
    // The counterpart of expectEntryOpen: the name box and Save are off, and the five things that
    // were off during the entry, from Game1 to the demo timer, are on again.
    EXPECT_FALSE(form.highScores().HighText->Enabled);
    EXPECT_EQ(form.highScores().HighText->Text, "");
    EXPECT_FALSE(form.Save->Visible);
    EXPECT_TRUE(form.highScores().Game1->Enabled);
    EXPECT_TRUE(form.KeyPreview);
    EXPECT_TRUE(form.highScores().PanelHigh->showing());
    EXPECT_TRUE(form.Panelval->Visible);
    EXPECT_TRUE(form.New->Visible);
    EXPECT_TRUE(form.race().TimerDemo->Enabled());
}

// Takes the texts without the times, in table order, to match the items of the list on screen.
// Tests that care about the times compare whole HighTable values instead.
std::vector<std::string> listLines(const HighTable& table) { return {table.texts.begin(), table.texts.end()}; }

// `lines` with `row` put in at `index`, the last line dropping out.
std::vector<std::string> withRow(std::vector<std::string> lines, std::size_t index, const std::string& row)
{
    // Works on its own copy and keeps the number of lines. With index 3 the old fourth line
    // becomes the fifth, and so on down. The index must not exceed the number of lines.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index), row);
    lines.pop_back();
    return lines;
}

// Player 1's 6000 goes in below the start-up table's 5900, as row 4.
const Finish Player1Only{"6000", "999", false};
// A row is the time padded to four characters, " ms", three spaces and the name, so the name
// starts after 10 characters. Player 2's 999 would head this table; the car short of the goal is
// what keeps it out.
const std::vector<std::string> RowsWithAsa = withRow(listLines(startupDefaults()), 3, "6000 ms   Åsa");

// Table cases carry a name, for the test's name and for its failure messages.
template <class Case>
requires requires(const Case& c) { c.name; }
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the case
// types. The constraint keeps it away from types without a name member.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
// The result becomes part of a test name, so a case name may hold letters, digits and underscores,
// and must be unique within its suite.
constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

// Gives each test a fresh directory and a started window on it. Inside namespace highscore a plain
// testing means the helpers' namespace, which is why gtest's is written ::testing.
class HighEntryTest : public ::testing::Test {
protected:
    fs::path file() const { return dir.path() / FileName; }
    shell::TForm1& form() { return window->form; }
    test_support::RecordingPlatform& boxes() { return window->boxes; }
    void confirmWithEnter() { form().keyDown(ui::VK_RETURN); }
    // The entry opens with its default name selected, so the typed name replaces "Player1" instead
    // of being added to it.
    void enterName(const std::string& name) { form().typeText(form().get<ui::Edit>("HighText"), name); }

    // Must stay ahead of window, which is started on this path and has to be gone before the
    // directory is.
    TempDir dir;
    std::unique_ptr<Window> window = startedWindow(dir.path());
};

TEST_F(HighEntryTest, OpeningFocusesTheNameBoxWithPlayer1SelectedAndTypingConfirmsNothing)
{
    finishRace(*window, Player1Only);
    openEntry(window->form, 1);
    expectEntryOpen(form(), "Player1");
    EXPECT_TRUE(form().highScores().HighText->SelectAllPending);

    enterName("Åsa");
    EXPECT_EQ(form().focused(), &form().get<ui::Edit>("HighText"));
    EXPECT_EQ(listLines(form().highScores().High), listLines(startupDefaults()));
    // Starting in an empty directory writes no table, so a file here could only have come from the
    // entry.
    EXPECT_FALSE(fs::exists(file()));
}

// One way of leaving the name box, run on the form while the entry is open.
struct Confirmation {
    const char* name;
    std::function<void(shell::TForm1&)> confirm;
};

class ConfirmationTest : public HighEntryTest, public ::testing::WithParamInterface<Confirmation> {};

TEST_P(ConfirmationTest, InsertsTheRowSavesItAndReturnsToTheMenu)
{
    finishRace(*window, Player1Only);
    openEntry(window->form, 1);
    enterName("Åsa");
    GetParam().confirm(form());

    EXPECT_EQ(form().highScores().HighList->Items, RowsWithAsa);
    expectMenuAfterEntry(form());
    EXPECT_TRUE(boxes().errors.empty());
    // The list shows texts alone, so the file is compared with the whole table in memory, times
    // included.
    EXPECT_EQ(load(dir.path()).table, form().highScores().High);

    // A second window on the same directory stands for the next start of the game; it knows of the
    // new row only through the file.
    const auto restarted = startedWindow(dir.path());
    EXPECT_EQ(restarted->form.highScores().HighList->Items, RowsWithAsa);
    EXPECT_TRUE(restarted->boxes.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryWayOutOfTheNameBox, ConfirmationTest,
                         ::testing::Values(Confirmation{"Enter", [](shell::TForm1& f) { f.keyDown(ui::VK_RETURN); }},
                                           Confirmation{"Tab", [](shell::TForm1& f) { f.keyDown(ui::VK_TAB); }},
                                           Confirmation{"SaveClick", [](shell::TForm1& f) { f.click(*f.Save); }}),
                         caseName);

TEST_F(HighEntryTest, NameLongerThanAFileLineIsCutSoTheSavedTableLoadsAgain)
{
    finishRace(*window, Player1Only);
    openEntry(window->form, 1);
    enterName(std::string(5000, 'a'));
    confirmWithEnter();

    // The row's "6000 ms   " takes 10 of the MaxLineLength bytes, which leaves MaxLineLength - 10
    // of the 5000 letters for the name.
    const auto rows = withRow(listLines(startupDefaults()), 3, "6000 ms   " + std::string(MaxLineLength - 10, 'a'));
    EXPECT_EQ(form().highScores().HighList->Items, rows);
    const auto restarted = startedWindow(dir.path());
    EXPECT_TRUE(restarted->boxes.errors.empty());
    EXPECT_EQ(restarted->form.highScores().HighList->Items, rows);
}

TEST_F(HighEntryTest, EnterHandsTheFocusToOk)
{
    // Player 2 must not qualify here: a second entry would take the focus back to the name box.
    finishRace(*window, Player1Only);
    openEntry(window->form, 1);
    confirmWithEnter();
    EXPECT_EQ(form().focused(), &*form().OK2);
    EXPECT_TRUE(form().highScores().PanelHigh->Visible);
}

TEST_F(HighEntryTest, ClearClickConfirmsTheEntryThenResetsTheTable)
{
    finishRace(*window, Player1Only);
    openEntry(window->form, 1);
    enterName("Åsa");
    form().click(form().get<ui::Button>("Clear"));

    expectMenuAfterEntry(form());
    EXPECT_EQ(form().highScores().HighList->Items, listLines(resetDefaults()));
    EXPECT_EQ(form().highScores().High, resetDefaults());
    // Confirming saved a table first, so this also shows that the reset removes a file written
    // during the same click.
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(boxes().errors.empty());
    // The reset rows were not saved, so the next start finds no file and takes the start-up table.
    EXPECT_EQ(startedWindow(dir.path())->form.highScores().HighList->Items, listLines(startupDefaults()));
}

// A finish of both players and what must follow player 1's entry. When no second entry opens, the
// index and row are not used.
struct Player2Case {
    const char* name;
    Finish finish;
    bool opens;
    std::size_t player2Index; // where player 2's row lands, when the entry opens
    const char* player2Row;
};

class Player2Test : public HighEntryTest, public ::testing::WithParamInterface<Player2Case> {};

// Player 1's 6000 makes 7800 the new last time of the table, down from 8600.
TEST_P(Player2Test, FollowsPlayer1OnlyWhenBeatingTheNewLastTimePastTheGoal)
{
    const auto& c = GetParam();
    finishRace(*window, c.finish);
    openEntry(window->form, 1);
    enterName("Åsa");
    confirmWithEnter();

    // Player 1's row is in the list either way; the difference is whether the menu comes back or
    // the same box opens again for player 2.
    if (!c.opens) {
        expectMenuAfterEntry(form());
        EXPECT_EQ(form().highScores().HighList->Items, RowsWithAsa);
        return;
    }
    expectEntryOpen(form(), "Player2");
    EXPECT_EQ(form().highScores().HighList->Items, RowsWithAsa);
    enterName("Bo");
    confirmWithEnter();

    // Built on the list that already holds player 1's row. With 7799 at index 9 the new row lands
    // just ahead of 7800, and 7800 drops out.
    const auto bothRows = withRow(RowsWithAsa, c.player2Index, c.player2Row);
    EXPECT_EQ(form().highScores().HighList->Items, bothRows);
    expectMenuAfterEntry(form());
    EXPECT_EQ(load(dir.path()).table, form().highScores().High);
    EXPECT_TRUE(boxes().errors.empty());
}

// The cases sit around the new last time, 7800: 7799 opens the entry, 7800 does not because an
// equal time is no improvement, and 8000 would have beaten only the old 8600. The last case has a
// good time, 5000, but its car is short of the goal.
INSTANTIATE_TEST_SUITE_P(
    BothPlayersFinish, Player2Test,
    ::testing::Values(Player2Case{"BelowTheNewLastTime", {"6000", "7799"}, true, 9, "7799 ms   Bo"},
                      Player2Case{"ComputersTime", {"6000", "999"}, true, 0, "999  ms   Bo"},
                      Player2Case{"FasterThanPlayer1", {"6000", "5000"}, true, 0, "5000 ms   Bo"},
                      Player2Case{"EqualToTheNewLastTime", {"6000", "7800"}, false, 0, ""},
                      Player2Case{"BelowOnlyTheOldLastTime", {"6000", "8000"}, false, 0, ""},
                      Player2Case{"ShortOfTheGoal", {"6000", "5000", false}, false, 0, ""}),
    caseName);

class UnwritableDirTest : public ::testing::Test {
protected:
    // The high-score directory lies below a regular file, so nothing can be created in it.
    UnwritableDirTest() { testing::writeBytes(dir.path() / "plain", "not a directory"); }

    TempDir dir;
    // Member initializers run before the constructor's body, so the window starts while "plain"
    // does not exist yet and meets a merely absent table. The regular file is in the way by the
    // time of the first save.
    std::unique_ptr<Window> window = startedWindow(dir.path() / "plain" / "scores");
    // ENOTDIR is what the system reports for a path that leads through a regular file. The text is
    // built with the program's own helpers, so the test follows their wording.
    const std::string saveError = ui::withFullStop(ui::ioFailure(ENOTDIR).what());
};

TEST_F(UnwritableDirTest, FailedSaveIsReportedOnceAndTheEntryClosesKeepingTheRow)
{
    auto& form = window->form;
    ASSERT_TRUE(window->boxes.errors.empty());
    finishRace(*window, Player1Only);
    openEntry(window->form, 1);
    form.typeText(form.get<ui::Edit>("HighText"), "Åsa");
    form.keyDown(ui::VK_RETURN);

    // Comparing the whole vector also checks the count: a second box for the same failure would
    // fail the test.
    EXPECT_EQ(window->boxes.errors, std::vector<std::string>{saveError});
    expectMenuAfterEntry(form);
    EXPECT_EQ(form.highScores().HighList->Items, RowsWithAsa);
    EXPECT_EQ(listLines(form.highScores().High), RowsWithAsa);
}

TEST_F(UnwritableDirTest, FailedSaveStillLeadsToPlayer2sEntry)
{
    auto& form = window->form;
    // The omitted third member keeps its default, true, so car 6 is past the goal and 5000
    // qualifies.
    finishRace(*window, {"6000", "5000"});
    openEntry(window->form, 1);
    form.typeText(form.get<ui::Edit>("HighText"), "Åsa");
    form.keyDown(ui::VK_RETURN);
    EXPECT_EQ(window->boxes.errors, std::vector<std::string>{saveError});
    expectEntryOpen(form, "Player2");

    form.typeText(form.get<ui::Edit>("HighText"), "Bo");
    form.keyDown(ui::VK_RETURN);
    // Each entry makes its own attempt to save, so the second failure adds a second box with the
    // same text.
    EXPECT_EQ(window->boxes.errors, (std::vector<std::string>{saveError, saveError}));
    expectMenuAfterEntry(form);
    // Player 1's row could not be saved but still counts in memory: 5000 goes in above it at the
    // top.
    EXPECT_EQ(form.highScores().HighList->Items, withRow(RowsWithAsa, 0, "5000 ms   Bo"));
}

// Every key of both players, and Esc, which would start the demo race.
constexpr std::array RaceKeys{ui::VK_LEFT, ui::VK_UP, ui::VK_DOWN, ui::VK_A,     ui::VK_Z,
                              ui::VK_S,    ui::VK_D,  ui::VK_X,    ui::VK_ESCAPE};

// The cars sit mid-track heading down, so every steering key would act if it got through.
void headBothPlayerCarsDown(shell::TForm1& form)
{
    for (int car : {race::Player1Car, race::Player2Car}) {
        form.raceState().CarPlace[static_cast<std::size_t>(car)].Top = 90;
        form.raceState().CarDir[static_cast<std::size_t>(car)] = 1;
        form.raceState().CarSpeed[static_cast<std::size_t>(car)] = 10.0;
    }
}

TEST_F(HighEntryTest, KeysTypedIntoTheNameBoxSteerNoCar)
{
    finishRace(*window, Player1Only);
    openEntry(window->form, 1);
    headBothPlayerCarsDown(form());
    // These are copies taken before the first key, as auto drops a reference; the loop compares
    // the live values with them.
    const auto dirs = form().race().CarDir;
    const auto speeds = form().race().CarSpeed;

    // The checks are repeated after each key, so that one key cannot undo the effect of another
    // unnoticed. keyDown types no character, so even A, Z, S, D and X must leave "Player1" as it
    // is.
    for (int key : RaceKeys) {
        SCOPED_TRACE(key);
        form().keyDown(key);
        EXPECT_EQ(form().race().CarDir, dirs);
        EXPECT_EQ(form().race().CarSpeed, speeds);
        EXPECT_TRUE(form().race().Player2Cpu);
        EXPECT_FALSE(form().race().DemoMode);
        EXPECT_EQ(form().highScores().HighText->Text, "Player1");
        EXPECT_EQ(form().focused(), &form().get<ui::Edit>("HighText"));
    }
}

TEST_F(HighEntryTest, KeysReachTheRaceAgainOnceTheEntryCloses)
{
    finishRace(*window, Player1Only);
    openEntry(window->form, 1);
    confirmWithEnter();
    headBothPlayerCarsDown(form());

    // S belongs to player 2. Once it gets through, the car is no longer driven by the computer and
    // turns from direction 1 to 0, the very changes the test above rules out during an entry.
    form().keyDown(ui::VK_S);
    EXPECT_FALSE(form().race().Player2Cpu);
    EXPECT_EQ(form().race().CarDir[race::Player2Car], 0);
}

// A way to open the table from the menu, without a race before it.
struct ViewCommand {
    const char* name;
    std::function<void(shell::TForm1&)> open;
};

class ViewTest : public HighEntryTest, public ::testing::WithParamInterface<ViewCommand> {};

TEST_P(ViewTest, ShowsTheTableWithNoEntryUntilOkClosesIt)
{
    // The fixture's window started before this file existed, so a new one is needed to load it.
    // The assignment starts the new window first and destroys the old one afterwards.
    save(dir.path(), resetDefaults());
    window = startedWindow(dir.path());
    GetParam().open(form());

    EXPECT_TRUE(form().highScores().PanelHigh->showing());
    EXPECT_FALSE(form().highScores().HighText->Enabled);
    EXPECT_EQ(form().highScores().HighText->Text, "");
    EXPECT_FALSE(form().Save->Visible);
    EXPECT_EQ(form().highScores().HighList->Items, listLines(resetDefaults()));

    form().click(*form().OK2);
    EXPECT_FALSE(form().highScores().PanelHigh->Visible);
    EXPECT_TRUE(form().Panelval->Visible);
    EXPECT_EQ(form().highScores().HighList->Items, listLines(resetDefaults()));
    // Closing the view must leave the saved table in place; Clear is what deletes it.
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_TRUE(boxes().errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    MenuButtonAndItem, ViewTest,
    ::testing::Values(ViewCommand{"Button", [](shell::TForm1& f) { f.click(f.get<ui::Button>("Button2")); }},
                      ViewCommand{"MenuItem", [](shell::TForm1& f) { f.choose(*f.findMenuItem("HighScore1")); }}),
    caseName);

TEST_F(HighEntryTest, ClearWhileViewingDeletesTheFileAndShowsTheResetRows)
{
    auto played = resetDefaults();
    insert(played, 5000, "Åsa");
    save(dir.path(), played);
    window = startedWindow(dir.path());
    form().click(form().get<ui::Button>("Button2"));
    // Shows that the saved row was loaded and on view; without this the checks after Clear could
    // pass with nothing to clear.
    ASSERT_EQ(form().highScores().HighList->Items, listLines(played));

    form().click(form().get<ui::Button>("Clear"));
    EXPECT_EQ(form().highScores().HighList->Items, listLines(resetDefaults()));
    EXPECT_TRUE(form().highScores().PanelHigh->showing());
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(startedWindow(dir.path())->form.highScores().HighList->Items, listLines(startupDefaults()));
}

// Two copies open on one table: the first clears it, then the second saves a row of its own. Its
// save must not bring the cleared rows back; the first copy's next save keeps the second's row.
TEST(ClearInAnotherCopy, StaysClearedThroughTheOtherCopysSaveWhichKeepsItsNewRow)
{
    const TempDir dir;
    auto played = resetDefaults();
    insert(played, 5000, "Åsa");
    save(dir.path(), played);
    // Both windows start before the clear, so the second one loads the row of 5000 that the first
    // is about to remove.
    const auto clearing = startedWindow(dir.path());
    const auto saving = startedWindow(dir.path());
    clearing->form.click(clearing->form.get<ui::Button>("Button2"));
    clearing->form.click(clearing->form.get<ui::Button>("Clear"));

    finishRace(*saving, Player1Only);
    openEntry(saving->form, 1);
    saving->form.typeText(saving->form.get<ui::Edit>("HighText"), "Bo");
    saving->form.keyDown(ui::VK_RETURN);
    auto cleared = resetDefaults();
    // The expected table is the reset one plus Bo's row. The 5000 row, loaded by the saving copy
    // at its start, must be missing.
    insert(cleared, 6000, "Bo");
    EXPECT_TRUE(saving->boxes.errors.empty());
    EXPECT_EQ(load(dir.path()).table, cleared);
    EXPECT_EQ(saving->form.highScores().HighList->Items, listLines(cleared)) << "the table shown is the one saved";

    finishRace(*clearing, {"7000", "999", false});
    openEntry(clearing->form, 1);
    clearing->form.typeText(clearing->form.get<ui::Edit>("HighText"), "Cy");
    clearing->form.keyDown(ui::VK_RETURN);
    // The expected table now has 6000 and 7000. The clearing copy did not enter Bo's row itself,
    // so it has to pick that row up from the file when it saves its own.
    insert(cleared, 7000, "Cy");
    EXPECT_EQ(load(dir.path()).table, cleared);
}

// A way to damage the table file, and the exact text of the one error box it must lead to.
struct DamagedStartCase {
    const char* name;
    std::function<void(const fs::path&)> write;
    std::string error;
};

void PrintTo(const DamagedStartCase& c, std::ostream* os) { *os << c.name; }

class DamagedStartTest : public ::testing::TestWithParam<DamagedStartCase> {
protected:
    // Writes the damaged file before any window exists, since each test starts its own and
    // start-up is when the damage is met.
    DamagedStartTest() { GetParam().write(file()); }
    fs::path file() const { return dir.path() / FileName; }

    TempDir dir;
};

TEST_P(DamagedStartTest, GivesTheDefaultsAndOneBoxOnceTheDemoRuns)
{
    const auto damaged = testing::readBytes(file());
    // Not startedWindow: onError has to be in place before created() runs, because the box appears
    // during that call.
    Window window(dir.path());
    auto& form = window.form;
    bool demoRunningAtBox = false;
    // Records the state at the moment of the box; looking after created() returns would not show
    // whether the demo was already running by then. If no box appears the flag stays false and the
    // test fails.
    window.boxes.onError = [&] {
        demoRunningAtBox = form.race().DemoMode && form.race().TimerDemo->Enabled() && form.TimerStart->Enabled() &&
                           form.Panelval->Visible && form.race().MaxSpeed > 0;
    };
    form.created();

    EXPECT_EQ(window.boxes.errors, std::vector<std::string>{GetParam().error});
    EXPECT_TRUE(demoRunningAtBox);
    EXPECT_EQ(form.highScores().HighList->Items, listLines(startupDefaults()));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both contents on a mismatch, and
    // one of these files has 100,000,000 bytes.
    EXPECT_TRUE(testing::readBytes(file()) == damaged) << "the damaged file must be left alone";
}

// The damaged table is kept beside the new one, and the next start shows the new one.
TEST_P(DamagedStartTest, FirstEntryKeepsTheDamagedFileBesideTheNewTable)
{
    const auto damaged = testing::readBytes(file());
    auto window = startedWindow(dir.path());
    finishRace(*window, Player1Only);
    openEntry(window->form, 1);
    window->form.typeText(window->form.get<ui::Edit>("HighText"), "Åsa");
    window->form.keyDown(ui::VK_RETURN);

    // Still the single box from start-up: saving over the damaged file must add no error of its
    // own.
    EXPECT_EQ(window->boxes.errors, std::vector<std::string>{GetParam().error});
    EXPECT_TRUE(testing::readBytes(dir.path() / DamagedFileName) == damaged);
    const auto restarted = startedWindow(dir.path());
    // The damaged start fell back to the start-up table, so the new file holds those rows with
    // 6000 put in as the fourth.
    EXPECT_EQ(restarted->form.highScores().HighList->Items, RowsWithAsa);
    EXPECT_TRUE(restarted->boxes.errors.empty());
}

const std::string TooLongLine = "Line 1 of dunvik.qwe is longer than 1024 bytes.";

// Neither of the two big files contains a carriage return, so each counts as one overlong first
// line; the line feeds in the first do not end a line.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedStartTest,
    ::testing::Values(
        DamagedStartCase{"BadTime",
                         [](const fs::path& file) {
                             // substr(12) drops two lines of four digits and CR LF, 6 bytes each,
                             // and two others take their place. The rest stays well-formed, so
                             // "12x" is the value that has to be reported.
                             testing::writeBytes(file, "5500\r\n12x\r\n" + format(resetDefaults()).substr(12));
                         },
                         "'12x' is not a valid integer value."},
        DamagedStartCase{"HundredMegabytesWithoutCr",
                         [](const fs::path& file) { testing::writeRepeated(file, "5500 ms   Vintok\n", 100'000'000); },
                         TooLongLine},
        DamagedStartCase{"TenMegabyteLine",
                         [](const fs::path& file) { testing::writeRepeated(file, "5500 ms   Vintok ", 10'000'000); },
                         TooLongLine}),
    caseName);

} // namespace
} // namespace highscore
