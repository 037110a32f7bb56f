// Runs the window tests inside a QApplication. Without a display they use Qt's offscreen
// platform, which renders for real into memory.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Dunvik");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
