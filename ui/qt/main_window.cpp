#include "ui/qt/main_window.h"

#include "ui/fitting_scale.h"
#include "ui/qt/classic_look.h"
#include "ui/qt/message_boxes.h"
#include "ui/qt/picture_image.h"
#include "ui/qt/qt_geometry.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace ui::qt {

MainWindow::MainWindow(ui::Form& form, const ui::Picture& icon, std::optional<int> forcedScale)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint),
      form_(form),
      layoutSize_(form.Width, form.Height),
      forcedScale_(forcedScale),
      scale_{scaleOnScreen()},
      client_(new ClientWidget(form, nullptr, scale_, this)),
      widgets_(form, *client_, scale_),
      repaints_(form, widgets_, scale_),
      timers_(form),
      input_(form, *this, widgets_)
{
    useClassicLook(); // the application's: the message boxes share the window's look
    setProperty(LayoutScaleProperty, scale_.factor);
    setWindowTitle(QString::fromStdString(form.Caption));
    if (icon)
        setWindowIcon(QIcon(QPixmap::fromImage(toImage(*icon, false))));
    resizeToLayout();
    create(); // for the window's screen to be watched from the start
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
        watchScreen();
        followScreen();
    });
    watchScreen();
    form.setPlatform(this);
    refresh();
}

MainWindow::~MainWindow() { form_.setPlatform(nullptr); }

int MainWindow::scaleOnScreen() const
{
    const QScreen* screen = this->screen();
    if (!screen)
        return forcedScale_.value_or(1);
    const double ratio = screen->devicePixelRatio();
    return ui::windowScaleOn(uiSize(screen->availableGeometry().size() * ratio), ratio, uiSize(layoutSize_),
                             forcedScale_);
}

void MainWindow::watchScreen()
{
    disconnect(screenGeometry_);
    if (const QScreen* screen = this->screen())
        screenGeometry_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { followScreen(); });
}

// Moved to another screen, or the screen's resolution changed: the scale follows.
void MainWindow::followScreen()
{
    const int factor = scaleOnScreen();
    if (factor == scale_.factor)
        return;
    scale_.factor = factor;
    setProperty(LayoutScaleProperty, factor);
    widgets_.rescale(*this);
    client_->update();
    if (windowState() == Qt::WindowNoState)
        resizeToLayout();
    resizeForm();
}

// The form's own size at the scale, centred on the screen.
void MainWindow::resizeToLayout()
{
    resize(scale_.toWindow(layoutSize_));
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::resizeForm()
{
    const QSize size = scale_.toLayout(this->size());
    form_.resize(size.width(), size.height());
}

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

void MainWindow::close() { QWidget::close(); }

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
    resizeForm();
}

} // namespace ui::qt
