// Compiled by exact_table_count.cmake with WRITTEN values for a table of COUNT rows: it must
// build when they agree and fail when they do not.

#include "ui/exact_table.h"

namespace {

struct Position {
    int left;
    int top;
};

#if WRITTEN == 3
constexpr auto Times = ui::exactTable<COUNT>({5500, 5800, 5900});
constexpr auto Positions = ui::exactTable<COUNT, Position>({{88, 64}, {152, 72}, {120, 96}});
#elif WRITTEN == 2
constexpr auto Times = ui::exactTable<COUNT>({5500, 5800});
constexpr auto Positions = ui::exactTable<COUNT, Position>({{88, 64}, {152, 72}});
#endif

static_assert(Times.size() == COUNT && Times[1] == 5800);
static_assert(Positions.size() == COUNT && Positions[1].top == 72);

} // namespace
