#include "ui/qt/main_window.h"

#include "ui/fitting_scale.h"
#include "ui/qt/classic_look.h"
#include "ui/qt/client_accessible.h"
#include "ui/qt/message_boxes.h"
#include "ui/qt/picture_image.h"
#include "ui/qt/qt_geometry.h"
#include "ui/qt/window_accessible.h"
#include "ui/qt/window_manager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace ui::qt {

namespace {

constexpr int FramedSettleMs = 500; // a drag or a resize by the player comes as many events

// A framed window leaves this part of the screen to its title bar, its frame and the panels.
constexpr int ComfortPercent = 90;

Qt::WindowFlags flagsFor(ui::WindowMode mode)
{
    // The full screen goes back to a framed window when the game started in it.
    if (mode != ui::WindowMode::Frameless)
        return Qt::Window;
    return Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
}

} // namespace

MainWindow::MainWindow(ui::Form& form, const ui::Picture& icon, ui::ScaleRule rule, WindowStart start)
    : QWidget(nullptr, flagsFor(start.mode)),
      form_(form),
      layoutSize_(form.Width, form.Height),
      rule_(rule),
      mode_(start.mode),
      windowed_(start.mode == ui::WindowMode::Frameless ? Qt::WindowMaximized : Qt::WindowNoState),
      scale_{startScale()},
      client_(new ClientWidget(form, nullptr, scale_, this)),
      pauseNote_(new PauseNote(this)),
      widgets_(form, *client_, scale_),
      repaints_(form, widgets_, scale_),
      timers_(form),
      input_(form, *this, widgets_, [this](const QKeyEvent& event) { return takeWindowKey(event); }),
      accessibility_(form, *this, widgets_)
{
    installClientAccessibility();
    installWindowAccessibility();
    useClassicLook(); // the application's: the message boxes share the window's look
    setProperty(LayoutScaleProperty, scale_.ratio.nearestWhole());
    setWindowTitle(QString::fromStdString(form.Caption));
    if (icon)
        setWindowIcon(QIcon(QPixmap::fromImage(toImage(*icon, false))));
    if (mode_ == ui::WindowMode::Frameless)
        resizeToLayout();
    else
        placeFramed(start.framed);
    framedSettled_.setSingleShot(true);
    framedSettled_.setInterval(FramedSettleMs);
    connect(&framedSettled_, &QTimer::timeout, this, [this] { framedMoved(); });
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

// The scale the window opens at: by the default rule the largest whole one that fits the screen.
ui::Scale MainWindow::startScale() const
{
    if (rule_.kind == ui::ScaleRule::Kind::Fit)
        return ui::Scale::whole(ui::fittingScale(uiSize(availableSize()), uiSize(layoutSize_)));
    return scaleFor(availableSize());
}

// Moved to another screen, or the screen's resolution changed: the scale follows. A framed
// window keeps the size the player gave it.
void MainWindow::followScreen()
{
    if (windowState() == Qt::WindowNoState && mode_ == ui::WindowMode::Frameless) {
        useScale(startScale()); // for the form's size at it
        resizeToLayout();
    }
    useScale(scaleFor(size()));
    resizeForm();
    prepareCaptionsAtNewScale();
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

// The form's own size at the scale, centred on the screen: by the default rule the largest whole
// scale that fits, so that a window manager's "restore" of the maximised window gives a window
// of the game's own proportions.
void MainWindow::resizeToLayout()
{
    resize(scale_.toWindow(QRect(QPoint(0, 0), layoutSize_)).size());
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// Where the player left the framed window, if that is still on the screen and fits it; else the
// form at the largest whole scale that fits the screen comfortably, centred.
void MainWindow::placeFramed(const std::optional<QRect>& last)
{
    setMinimumSize(layoutSize_ / 4);
    const QRect available = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), layoutSize_);
    if (last && available.intersects(*last) && last->width() <= available.width() &&
        last->height() <= available.height() && last->size().expandedTo(minimumSize()) == last->size()) {
        resize(last->size());
        move(last->topLeft());
    } else {
        const QSize comfortable = available.size() * ComfortPercent / 100;
        const int whole = rule_.kind == ui::ScaleRule::Kind::Fit
                              ? ui::fittingScale(uiSize(comfortable), uiSize(layoutSize_))
                              : scale_.ratio.wholeAbove();
        useScale(ui::Scale::whole(whole));
        resizeToLayout();
    }
    framed_ = QRect(pos(), size());
}

void MainWindow::resizeForm()
{
    const QSize size = scale_.toLayout(this->size());
    form_.resize(size.width(), size.height());
}

// While the window waits for the screen to show it, or to take a frame at a new scale, the
// captions that frame draws are made on threads of their own.
void MainWindow::prepareCaptions()
{
    preparedCaptions_.reset(); // those of an earlier scale are of no more use
    preparedCaptions_.emplace(captionsShownIn(*this), scale_, devicePixelRatioF());
    preparedScale_ = scale_.ratio;
}

// A maximised or full-screen window comes to its new size at once; a framed one the player drags
// passes through many sizes on the way, and each of its frames draws its own captions.
void MainWindow::prepareCaptionsAtNewScale()
{
    const bool atOnce = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (preparedCaptions_ && scale_.ratio != preparedScale_ && atOnce)
        prepareCaptions();
}

// The frameless window is shown maximised, as the form asks at its first activation: so the
// window manager maps it at its size at once, with no picture of another size first, and where
// nothing activates a window (a compositor without a seat) it still fills the screen.
void MainWindow::showActive()
{
    switch (mode_) {
    case ui::WindowMode::Frameless:
        maximize();
        break;
    case ui::WindowMode::Framed:
        show();
        break;
    case ui::WindowMode::FullScreen:
        showOnFullScreen();
        break;
    }
    activateWindow();
    prepareCaptions();
}

void MainWindow::toggleFullScreen()
{
    if (fullScreen_) {
        fullScreen_ = false;
        QWidget::setWindowState(windowed_);
        if (!windowManagerRuns())
            setGeometry(windowedGeometry_);
        return;
    }
    windowed_ = windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen);
    showOnFullScreen();
}

// A window manager gives the full screen to the window; without one the window takes it itself,
// and gives it back again (and Qt, which hears no window manager confirm the state, soon says the
// window is in none).
void MainWindow::showOnFullScreen()
{
    fullScreen_ = true;
    windowedGeometry_ = geometry();
    showFullScreen();
    if (!windowManagerRuns())
        if (const QScreen* screen = this->screen())
            setGeometry(screen->geometry());
}

bool MainWindow::takeWindowKey(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_F10 && settingsKey_) {
        if (!event.isAutoRepeat())
            settingsKey_();
        return true;
    }
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const bool alt = event.modifiers().testFlag(Qt::AltModifier);
    if (event.key() != Qt::Key_F11 && !(enter && alt))
        return false;
    // A held key switches once.
    if (!event.isAutoRepeat())
        toggleFullScreen();
    return true;
}

void MainWindow::refresh()
{
    // First, so that the timers go on even when the screen cannot be brought up to date.
    if (pumpsTimers_)
        timers_.rearm();
    const std::vector<const ui::Control*> changed = form_.takeLookChanges();
    widgets_.sync(*this, changed);
    repaints_.repaintChanges(changed);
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

void MainWindow::showPaused(bool paused)
{
    pauseNote_->setVisible(paused);
    if (pumpsTimers_)
        timers_.rearm();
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
        maximize();
        break;
    }
}

// The form maximises its own, frameless window; a framed window the player sizes, and a full
// screen stays one until the player leaves it, to the maximised window.
void MainWindow::maximize()
{
    if (mode_ != ui::WindowMode::Frameless)
        return;
    if (fullScreen_) {
        windowed_ = Qt::WindowMaximized;
        return;
    }
    // Without a window manager nobody else would give the window the screen; at a whole scale it
    // then keeps its own size.
    if (rule_.kind == ui::ScaleRule::Kind::Fit && !windowManagerRuns())
        if (const QScreen* screen = this->screen())
            setGeometry(screen->availableGeometry());
    showMaximized();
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
    pauseNote_->centreIn(rect());
    // Maximised or sized by the window manager, the window holds the layout at a scale of its own.
    useScale(scaleFor(size()));
    resizeForm();
    prepareCaptionsAtNewScale();
    if (mode_ != ui::WindowMode::Frameless)
        framedSettled_.start();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (mode_ != ui::WindowMode::Frameless)
        framedSettled_.start();
}

// Only the player's own framed window counts: neither the full screen nor a maximised window.
void MainWindow::framedMoved()
{
    const QRect place(pos(), size());
    if (fullScreen_ || windowState() != Qt::WindowNoState || !isVisible() || place == framed_)
        return;
    framed_ = place;
    if (framedChanged_)
        framedChanged_(place);
}

} // namespace ui::qt
