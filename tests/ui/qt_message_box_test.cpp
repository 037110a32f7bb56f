// The error box and the message box, as the user sees them: read off the open box, then closed.

#include "qt_small_form.h"
#include "ui/failure.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace ui::qt::testing {
namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type buttons = 0;
    bool okButton = false;
    bool modal = false;
};

// Runs `open`, which opens a modal box, and reads the box once it is up; then presses its OK.
SeenBox whileBoxIsOpen(const std::function<void()>& open)
{
    SeenBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        seen = {box->windowTitle(), box->text(), box->icon(), box->buttons().size(),
                box->button(QMessageBox::Ok) != nullptr, box->isModal()};
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(1);
    open();
    return seen;
}

TEST(ErrorBox, ShowsTheFailureWithAFullStopUnderTheTitleWithAStopIconAndOk)
{
    SmallForm small;
    small.button.OnClick = [] { throw ui::Failure("Play Failed"); };

    const SeenBox box = whileBoxIsOpen([&] { small.form.click(small.button); });

    EXPECT_EQ(box.title, "Dunvik");
    EXPECT_EQ(box.text, "Play Failed.");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, 1);
    EXPECT_TRUE(box.okButton);
    EXPECT_TRUE(box.modal);
}

TEST(ErrorBox, ComesAgainForTheNextFailureOnceClosed)
{
    SmallForm small;
    small.button.OnClick = [] { throw ui::Failure("Play Failed"); };
    whileBoxIsOpen([&] { small.form.click(small.button); });

    const SeenBox again = whileBoxIsOpen([&] { small.form.click(small.button); });

    EXPECT_EQ(again.text, "Play Failed.");
}

TEST(MessageBox, ShowsTheTextWithOkAndNoIcon)
{
    SmallForm small;
    const SeenBox box = whileBoxIsOpen([&] { small.form.ShowMessage("Dunvik V2"); });

    EXPECT_EQ(box.title, "Dunvik");
    EXPECT_EQ(box.text, "Dunvik V2");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, 1);
    EXPECT_TRUE(box.okButton);
    EXPECT_TRUE(box.modal);
}

} // namespace
} // namespace ui::qt::testing
