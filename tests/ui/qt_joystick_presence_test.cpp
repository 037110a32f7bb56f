// Telling that a joystick is among the input devices, on a folder that stands in for the device
// folder: its entries are made and removed at will.

#include "ui/qt/joystick_presence.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ui::qt::testing {
namespace {

constexpr int WaitMs = 10000;

class JoystickPresenceTest : public ::testing::Test {
protected:
    void make(const char* name) { std::ofstream(folder / name).put('\0'); }

    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    int appeared = 0;
    JoystickPresence presence{folder, [this] { ++appeared; }};
};

TEST_F(JoystickPresenceTest, AJoystickNodeIsAJoystick)
{
    EXPECT_FALSE(presence.present());
    make("js0");
    EXPECT_TRUE(presence.present());
}

TEST_F(JoystickPresenceTest, AnEventDeviceWithoutAJoysticksButtonsIsNone)
{
    make("event3"); // a plain file answers no device's questions
    make("mice");
    EXPECT_FALSE(presence.present());
}

TEST_F(JoystickPresenceTest, AJoystickPluggedInIsToldWithoutBeingAskedFor)
{
    make("event3");
    QTest::qWait(100);
    EXPECT_EQ(appeared, 0);
    make("js0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return appeared > 0; }, WaitMs));
}

TEST(JoystickPresence, AMissingFolderHasNoJoystick)
{
    JoystickPresence presence("/nonexistent/input", [] {});
    EXPECT_FALSE(presence.present());
}

} // namespace
} // namespace ui::qt::testing
