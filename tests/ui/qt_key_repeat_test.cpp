// The keyboard's repeat as the X server has it: set there to values of its own, then read back.
// Runs under a private Xvfb (xvfb-run), on Qt's X11 platform.

#include "ui/qt/key_repeat.h"

#include <QApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <X11/XKBlib.h>

namespace {

TEST(KeyboardRepeat, IsTheXServersDelayAndInterval)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr) << "not on X11";
    Display* display = x11->display();
    ASSERT_TRUE(XkbSetAutoRepeatRate(display, XkbUseCoreKbd, 333, 27));
    XSync(display, False);
    const ui::KeyRepeat repeat = ui::qt::keyboardRepeat();
    EXPECT_EQ(repeat.delay, 333);
    EXPECT_EQ(repeat.interval, 27);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
