#include "ui/qt/main_window.h"

#include "ui/qt/message_boxes.h"
#include "ui/qt/picture_image.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace ui::qt {

MainWindow::MainWindow(ui::Form& form, const ui::Picture& icon)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint),
      form_(form),
      client_(new ClientWidget(form, nullptr, this)),
      widgets_(form, *client_),
      repaints_(form, widgets_),
      timers_(form),
      input_(form, *this, widgets_)
{
    setWindowTitle(QString::fromStdString(form.Caption));
    if (icon)
        setWindowIcon(QIcon(QPixmap::fromImage(toImage(*icon, false))));
    resize(form.Width, form.Height);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    form.setPlatform(this);
    refresh();
}

MainWindow::~MainWindow() { form_.setPlatform(nullptr); }

void MainWindow::showActive()
{
    show();
    activateWindow();
}

void MainWindow::refresh()
{
    // First, so that the timers go on even when the screen cannot be brought up to date.
    timers_.rearm();
    widgets_.sync(*this);
    repaints_.repaintChanges();
}

void MainWindow::showError(const std::string& text)
{
    // The form has just refreshed the window: the box shows over what the failed handler left,
    // and the timers go on under it, as they do under any modal box.
    showErrorBox(this, text);
}

void MainWindow::showMessage(const std::string& text)
{
    refresh();
    showMessageBox(this, text);
}

void MainWindow::setWindowState(ui::WindowState state)
{
    switch (state) {
    case ui::WindowState::Normal:
        showNormal();
        break;
    case ui::WindowState::Minimized:
        showMinimized();
        break;
    case ui::WindowState::Maximized:
        showMaximized();
        break;
    }
}

void MainWindow::close()
{
    QWidget::close();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        form_.activate();
    return QWidget::event(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    client_->setGeometry(rect());
    form_.resize(width(), height());
}

} // namespace ui::qt
