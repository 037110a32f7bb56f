/*
 * Checks a ten-row table of best times in which lower times rank higher: its two sets of defaults,
 * the insertion of a row, and the test that decides whether a time opens a name entry. Insertion
 * runs on labelled rows, so tied times stay distinguishable and each text must travel with its own
 * time. The same cases require placeFor, asked about the table before the insertion, to name the
 * place where insert then puts the row. A second suite chains insert and beatsLastRow, because
 * player 1's row moves the limit that player 2 has to beat.
 */
#include "highscore/high_file_format.h"
#include "highscore/high_table.h"
#include "highscore/row_text.h"
#include "ui/exact_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace highscore {
namespace {

TEST(BuiltInTables, ResetDefaultsAreTheTwentyLinesOfTheClearedFile)
{
    // All ten times come first, then the ten texts in the same order, each line ended by CRLF. The
    // tied 6800 stays as two rows.
    EXPECT_EQ(format(resetDefaults()),
              "5500\r\n5800\r\n5900\r\n6100\r\n6500\r\n6800\r\n6800\r\n6900\r\n7800\r\n8600\r\n"
              "5500 ms   Vintok\r\n5800 ms   Vintok\r\n5900 ms   Vintok\r\n6100 ms   Vintok\r\n"
              "6500 ms   Vintok\r\n6800 ms   Vintok\r\n6800 ms   Vintok\r\n6900 ms   Vintok\r\n"
              "7800 ms   Vintok\r\n8600 ms   Vintok\r\n");
}

TEST(BuiltInTables, StartupDefaultsHaveTheSameTimesWithTheUnitH)
{
    const auto startup = startupDefaults();
    EXPECT_EQ(startup.times, resetDefaults().times);
    const auto texts = ui::exactTable<RowCount, std::string>(
        {"5500 h   Vintok", "5800 h   Vintok", "5900 h   Vintok", "6100 h   Vintok", "6500 h   Vintok",
         "6800 h   Vintok", "6800 h   Vintok", "6900 h   Vintok", "7800 h   Vintok", "8600 h   Vintok"});
    EXPECT_EQ(startup.texts, texts);
}

// Rows are labelled so that each case can say where every old row and the new row end up.
struct InsertCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold no
    // spaces or punctuation.
    const char* name;
    std::array<std::int32_t, RowCount> times;
    std::int32_t t;
    // Needs RowCount entries, since the test indexes it once per table row without a bounds check.
    std::vector<std::string> expectedLabels; // "new" for the inserted row
};

void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class InsertTest : public ::testing::TestWithParam<InsertCase> {};

HighTable labelledTable(const std::array<std::int32_t, RowCount>& times)
{
    HighTable table;
    table.times = times;
    for (std::size_t row = 0; row < RowCount; ++row)
        table.texts[row] = std::string("r").append(std::to_string(row + 1));
    return table;
}

TEST_P(InsertTest, NewRowTakesItsPlaceAndRowsKeepTheirTimes)
{
    const auto& c = GetParam();
    // insert changes its argument in place, so this copy is kept for placeFor and for looking up
    // the old times of moved rows.
    const auto before = labelledTable(c.times);
    auto table = before;
    insert(table, c.t, "Ann");

    const auto newRow = std::ranges::find(c.expectedLabels, "new");
    // Places count from 1, and 0 means no row: 6100 lands at index 4 and so has place 5, while
    // 8601 leaves no "new" label and gives 0.
    const std::size_t expectedPlace =
        newRow == c.expectedLabels.end() ? 0 : static_cast<std::size_t>(newRow - c.expectedLabels.begin()) + 1;
    EXPECT_EQ(placeFor(before, c.t), expectedPlace) << "the place the name entry announces";
    const auto newText = rowText(c.t, "Ann");
    for (std::size_t row = 0; row < RowCount; ++row) {
        const auto& label = c.expectedLabels[row];
        SCOPED_TRACE("row " + std::to_string(row + 1));
        if (label == "new") {
            EXPECT_EQ(table.texts[row], newText);
            EXPECT_EQ(table.times[row], c.t);
        } else {
            EXPECT_EQ(table.texts[row], label);
            // Label "r4" means index 3 of the old table. Looking the time up this way catches a
            // text that moved without its time.
            const auto old = static_cast<std::size_t>(std::stoi(label.substr(1)) - 1);
            EXPECT_EQ(table.times[row], before.times[old]);
        }
    }
}

constexpr auto BuiltIn =
    ui::exactTable<RowCount, std::int32_t>({5500, 5800, 5900, 6100, 6500, 6800, 6800, 6900, 7800, 8600});

// A swap needs a strictly lower time, so 6800 stops below both tied rows. In the one-pass case
// 5000 replaces 9900, climbs past 6000 and 9500 and stops under 400; the pass then still swaps
// 7000 with 400, 8000 with 300 and 9000 with 200.
INSTANTIATE_TEST_SUITE_P(
    Table, InsertTest,
    ::testing::Values(
        InsertCase{"EqualTimeGoesBelowTheRowThatHoldsIt",
                   BuiltIn,
                   6100,
                   {"r1", "r2", "r3", "r4", "new", "r5", "r6", "r7", "r8", "r9"}},
        InsertCase{
            "EqualToBothRowsOfATie", BuiltIn, 6800, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "new", "r8", "r9"}},
        InsertCase{
            "BestTimeRisesToTheTop", BuiltIn, 999, {"new", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
        InsertCase{"EqualToTheLastRowReplacesIt",
                   BuiltIn,
                   8600,
                   {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "new"}},
        InsertCase{"SlowerThanTheLastRowChangesNothing",
                   BuiltIn,
                   8601,
                   {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}},
        // A file may hold rows out of order. The insertion makes one upward pass, not a
        // sort: each pair swaps at most once, so 9000 still stands above 300 and 8000.
        InsertCase{"OutOfOrderRowsGetOnePassNotASort",
                   ui::exactTable<RowCount, std::int32_t>({100, 9000, 200, 8000, 300, 7000, 400, 9500, 6000, 9900}),
                   5000,
                   {"r1", "r3", "r2", "r5", "r4", "r7", "r6", "new", "r8", "r9"}},
        InsertCase{"OutOfOrderPassRunsToTheTop",
                   ui::exactTable<RowCount, std::int32_t>({9000, 9100, 9200, 9300, 9400, 9500, 9600, 9700, 9800, 100}),
                   50,
                   {"new", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BothPlayersCase {
    const char* name;
    std::int32_t player1;
    // A double, unlike player 1's time, so beatsLastRow is also exercised with a floating-point
    // argument.
    double player2;
    bool player2Qualifies;
};

void PrintTo(const BothPlayersCase& c, std::ostream* os) { *os << c.name; }

class BothPlayersTest : public ::testing::TestWithParam<BothPlayersCase> {};

// Player 2 is tested against the table that already holds player 1's new row.
TEST_P(BothPlayersTest, SecondEntryIsTestedAgainstTheNewLastRow)
{
    const auto& c = GetParam();
    auto table = resetDefaults();
    // Both times must beat the old last row, 8600, so that a later refusal can come only from
    // player 1's insertion. That drops 8600 and leaves 7800 last: 8000 qualified before and no
    // longer does.
    ASSERT_TRUE(beatsLastRow(table, c.player1));
    ASSERT_TRUE(beatsLastRow(table, c.player2));
    insert(table, c.player1, "Player1");
    EXPECT_EQ(beatsLastRow(table, c.player2), c.player2Qualifies);
}

INSTANTIATE_TEST_SUITE_P(Table, BothPlayersTest,
                         ::testing::Values(BothPlayersCase{"BelowTheNewLastRow", 5000, 7000, true},
                                           BothPlayersCase{"EqualToTheNewLastRow", 5000, 7800, false},
                                           BothPlayersCase{"BetweenOldAndNewLastRow", 5000, 8000, false},
                                           BothPlayersCase{"ComputerTime", 5000, 999, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BeatsLastRow, OnlyATimeBelowTheLastRowOpensAnEntry)
{
    const auto table = resetDefaults();
    EXPECT_TRUE(beatsLastRow(table, 8599));
    // Rounding to 8600 before the comparison would fail here.
    EXPECT_TRUE(beatsLastRow(table, 8599.6));
    // Stricter than insert, which lets an equal 8600 replace the last row.
    EXPECT_FALSE(beatsLastRow(table, 8600));
}

TEST(Insert, ComputerTimeForPlayer2GoesToTheTopWithTwoSpaces)
{
    auto table = startupDefaults();
    // Only the new row gets the unit ms; the rows pushed down keep their h texts, and the 8600 row
    // drops out.
    insert(table, 999, "Player2");
    EXPECT_EQ(table.times[0], 999);
    EXPECT_EQ(table.texts[0], "999  ms   Player2");
    EXPECT_EQ(table.texts[1], "5500 h   Vintok");
    EXPECT_EQ(table.texts[9], "7800 h   Vintok");
}

} // namespace
} // namespace highscore
