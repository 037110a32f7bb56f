// The window while a handler waits for something outside, such as another copy's save lock.

#include "qt_small_form.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace ui::qt::testing {
namespace {

using namespace std::chrono_literals;

// A timer that fell due while the handler waited fires only once the handler is done, so no
// timer handler ever runs inside another.
TEST(WhileWaiting, NoTimerFiresUntilTheHandlerIsDone)
{
    SmallForm small;
    int fired = 0;
    QTimer due;
    due.setSingleShot(true);
    QObject::connect(&due, &QTimer::timeout, [&fired] { ++fired; });
    due.start(0);
    for (int wait = 0; wait < 20; ++wait) {
        std::this_thread::sleep_for(5ms);
        small.form.repaintWhileWaiting();
    }
    EXPECT_EQ(fired, 0);
    QApplication::processEvents();
    EXPECT_EQ(fired, 1) << "the timer was due all along";
}

} // namespace
} // namespace ui::qt::testing
