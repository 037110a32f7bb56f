/*
 * Sets up the form, its controls and their recording handlers before the window is built over
 * them, and returns only once that window is active.
 */
#include "qt_small_form.h"

#include <QTest>

namespace ui::qt::testing {

namespace {

void place(ui::Control& control, int left, int top, int width, int height)
{
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
}

} // namespace

// The members are built in the header's order, form before panel and panel before its two
// children, because each needs the one before it.
SmallForm::SmallForm()
    : panel(form.create<ui::Panel>("Panel1", nullptr)),
      button(form.create<ui::Button>("Button1", &panel)),
      edit(form.create<ui::Edit>("Edit1", &panel))
{
    form.Width = 300;
    form.Height = 200;
    form.KeyPreview = true;
    place(panel, 10, 10, 280, 180);
    place(button, 10, 10, 75, 25);
    place(edit, 10, 50, 150, 21);
    button.Caption = "OK";
    // The handlers keep this object's address, so it has to stay where it was built.
    form.OnKeyDown = [this](int key) { keys.push_back(key); };
    button.OnClick = [this] { ++clicks; };
    edit.OnExit = [this] { ++exits; };
    window = std::make_unique<MainWindow>(form, nullptr);
    window->showActive();
    if (!QTest::qWaitForWindowActive(window.get()))
        throw std::runtime_error("the test window did not become active");
}

} // namespace ui::qt::testing
