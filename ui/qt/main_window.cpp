#include "ui/qt/main_window.h"

#include "ui/fitting_scale.h"
#include "ui/qt/classic_look.h"
#include "ui/qt/client_accessible.h"
#include "ui/qt/message_boxes.h"
#include "ui/qt/picture_image.h"
#include "ui/qt/qt_geometry.h"
#include "ui/qt/window_accessible.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace ui::qt {

MainWindow::MainWindow(ui::Form& form, const ui::Picture& icon, ui::ScaleRule rule)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint),
      form_(form),
      layoutSize_(form.Width, form.Height),
      rule_(rule),
      scale_{scaleFor(availableSize())},
      client_(new ClientWidget(form, nullptr, scale_, this)),
      widgets_(form, *client_, scale_),
      repaints_(form, widgets_, scale_),
      timers_(form),
      input_(form, *this, widgets_),
      accessibility_(form, *this, widgets_)
{
    installClientAccessibility();
    installWindowAccessibility();
    useClassicLook(); // the application's: the message boxes share the window's look
    setProperty(LayoutScaleProperty, scale_.ratio.nearestWhole());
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

QSize MainWindow::availableSize() const
{
    const QScreen* screen = this->screen();
    return screen ? screen->availableGeometry().size() : layoutSize_;
}

ui::Scale MainWindow::scaleFor(const QSize& window) const
{
    // The window's own pixels: whatever the desktop scales them by comes on top of the fit.
    if (rule_.kind == ui::ScaleRule::Kind::Fit)
        return ui::fittingRatio(uiSize(window), uiSize(layoutSize_));
    const QScreen* screen = this->screen();
    if (!screen)
        return ui::Scale::whole(rule_.kind == ui::ScaleRule::Kind::Fixed ? rule_.factor : 1);
    const double ratio = screen->devicePixelRatio();
    return ui::Scale::whole(
        ui::wholeWindowScale(uiSize(screen->availableGeometry().size() * ratio), ratio, uiSize(layoutSize_), rule_));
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
    useScale(scaleFor(size())); // a whole scale first, for the form's size at it
    if (windowState() == Qt::WindowNoState)
        resizeToLayout();
    useScale(scaleFor(size()));
    resizeForm();
}

void MainWindow::useScale(ui::Scale scale)
{
    if (scale == scale_.ratio)
        return;
    scale_.ratio = scale;
    setProperty(LayoutScaleProperty, scale.nearestWhole());
    widgets_.rescale(*this);
    client_->update();
}

// The screen's available area by the default rule; else the form's own size at the scale,
// centred on the screen.
void MainWindow::resizeToLayout()
{
    const QScreen* screen = this->screen();
    if (rule_.kind == ui::ScaleRule::Kind::Fit && screen)
        return setGeometry(screen->availableGeometry());
    resize(scale_.toWindow(QRect(QPoint(0, 0), layoutSize_)).size());
    if (screen)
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
    if (pumpsTimers_)
        timers_.rearm();
    widgets_.sync(*this);
    repaints_.repaintChanges();
    accessibility_.report();
}

void MainWindow::announce(const std::string& text) { accessibility_.announce(text); }

void MainWindow::repaintWhileWaiting()
{
    // The window system's events, among them what a window moved away uncovered, are handled;
    // timers, input and sockets wait until the handler is done, so none of their handlers runs
    // inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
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
    // Maximised or sized by the window manager, the window holds the layout at a scale of its own.
    useScale(scaleFor(size()));
    resizeForm();
}

} // namespace ui::qt
