#pragma once

#include "ui/bitmap.h"
#include "ui/fitting_scale.h"
#include "ui/form.h"
#include "ui/platform.h"
#include "ui/qt/accessible_changes.h"
#include "ui/qt/caption_image.h"
#include "ui/qt/client_widget.h"
#include "ui/qt/input_filter.h"
#include "ui/qt/layout_scale.h"
#include "ui/qt/pause_note.h"
#include "ui/qt/repaint_tracker.h"
#include "ui/qt/timer_pump.h"
#include "ui/qt/widget_tree.h"
#include "ui/window_mode.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui::qt {

// How the window comes up: in which mode, and where the player last left the framed window.
struct WindowStart {
    ui::WindowMode mode = ui::WindowMode::Frameless;
    std::optional<QRect> framed; // its place (of the frame) and size (inside it); none: the game's choice
};

// The form's window on the screen: borderless, at the form's size, centred on the screen. It
// shows the form's controls, feeds it the user's input and the timer ticks, and carries out what
// the form asks of the windowing system, bringing the widgets up to date after every event among
// it. A framed window instead is decorated by the window manager and sized by the player, and the
// form's request to maximise the window is the borderless window's alone. F11 and Alt+Enter take
// any of them to the full screen and back, and F10 opens the settings, but while a name is typed.
//
// By the default rule it draws the layout at the largest scale, whole or not, at which the form's
// own size fits the window as it is sized (maximised by a window manager, or the screen's
// available area without one), below 1 in a small window. By the other rules it draws at the
// largest whole scale that fits the screen, or at a fixed one, at the form's size centred on the
// screen. It follows the screen it is on. The form keeps the layout's coordinates; its size is the
// window's size in layout pixels.
class MainWindow final : public QWidget, public ui::Platform {
public:
    MainWindow(ui::Form& form, const ui::Picture& icon, ui::ScaleRule rule = ui::ScaleRule::fit(),
               WindowStart start = {});
    ~MainWindow() override;

    // Shows the window and makes it the active one: without a window manager nobody else would.
    void showActive();
    const WidgetTree& widgets() const { return widgets_; }
    // Window pixels per layout pixel.
    const LayoutScale& scale() const { return scale_; }
    QWidget& client() { return *client_; }
    // Someone else runs the form's timers, as a playback does at its recording's pace.
    void leaveTimersAlone() { pumpsTimers_ = false; }
    // The full screen, or back to the window it was before.
    void toggleFullScreen();
    // `changed` hears the framed window's place and size once the player has moved or resized it.
    void onFramedChange(std::function<void(const QRect&)> changed) { framedChanged_ = std::move(changed); }
    // The players' own keys; none: each key is what the keyboard's layout makes of it.
    void useKeyBindings(const ui::KeyBindings* bindings) { input_.useBindings(bindings); }
    // What F10 does: it opens the settings. Like F11, it is the window's, but while a name is typed.
    void onSettingsKey(std::function<void()> open) { settingsKey_ = std::move(open); }
    // What M does, beside reaching the form as any key.
    void setMuteKey(std::function<void()> toggle) { input_.muteKey = std::move(toggle); }

    // ui::Platform
    void showError(const std::string& text) override;
    void showMessage(const std::string& text) override;
    void setWindowState(ui::WindowState state) override;
    void close() override;
    // Brings the widgets up to date with what the form changed, and repaints it.
    void refresh() override;
    void repaintWhileWaiting() override;
    void showPaused(bool paused) override;
    // Told to a screen reader after the event's changes; dropped while none listens.
    void announce(const std::string& text) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QSize availableSize() const;
    ui::Scale scaleFor(const QSize& window) const;
    ui::Scale startScale() const;
    void useScale(ui::Scale scale);
    void followScreen();
    void watchScreen();
    void resizeToLayout();
    void placeFramed(const std::optional<QRect>& last);
    void resizeForm();
    void prepareCaptions();
    void prepareCaptionsAtNewScale();
    bool takeWindowKey(const QKeyEvent& event);
    void maximize();
    void showOnFullScreen();
    void framedMoved();

    ui::Form& form_;
    const QSize layoutSize_; // the form's own size, before any resize
    const ui::ScaleRule rule_;
    const ui::WindowMode mode_;
    Qt::WindowStates windowed_; // what the full screen goes back to
    QRect windowedGeometry_;    // and where, without a window manager
    bool fullScreen_ = false;   // as the player asked, whatever the window manager says
    QRect framed_;              // the framed window's place and size the player last gave it
    QTimer framedSettled_;      // a move or resize by the player is told once it has settled
    std::function<void(const QRect&)> framedChanged_;
    std::function<void()> settingsKey_;
    LayoutScale scale_;
    QMetaObject::Connection screenGeometry_;
    ClientWidget* client_;
    PauseNote* pauseNote_;
    WidgetTree widgets_;
    RepaintTracker repaints_;
    TimerPump timers_;
    bool pumpsTimers_ = true;
    InputFilter input_;
    AccessibleChanges accessibility_;
    // The captions of the first frame, and of the first at a new scale; none until it is shown.
    std::optional<PreparedCaptions> preparedCaptions_;
    ui::Scale preparedScale_;
};

} // namespace ui::qt
