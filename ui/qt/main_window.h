#pragma once

#include "ui/bitmap.h"
#include "ui/fitting_scale.h"
#include "ui/form.h"
#include "ui/platform.h"
#include "ui/qt/accessible_changes.h"
#include "ui/qt/client_widget.h"
#include "ui/qt/input_filter.h"
#include "ui/qt/layout_scale.h"
#include "ui/qt/repaint_tracker.h"
#include "ui/qt/timer_pump.h"
#include "ui/qt/widget_tree.h"

#include <QMetaObject>
#include <QSize>
#include <QWidget>

namespace ui::qt {

// The form's window on the screen: borderless, at the form's size, centred on the screen. It
// shows the form's controls, feeds it the user's input and the timer ticks, and carries out what
// the form asks of the windowing system, bringing the widgets up to date after every event among
// it.
//
// By the default rule it takes the screen's available area and draws the layout at the largest
// scale, whole or not, at which the form's own size fits the window as it is sized (maximised by
// a window manager, or that area without one). By the other rules it draws at the largest whole
// scale that fits the screen, or at a fixed one, at the form's size centred on the screen. It
// follows the screen it is on. The form keeps the layout's coordinates; its size is the window's
// size in layout pixels.
class MainWindow final : public QWidget, public ui::Platform {
public:
    MainWindow(ui::Form& form, const ui::Picture& icon, ui::ScaleRule rule = ui::ScaleRule::fit());
    ~MainWindow() override;

    // Shows the window and makes it the active one: without a window manager nobody else would.
    void showActive();
    const WidgetTree& widgets() const { return widgets_; }
    // Window pixels per layout pixel.
    const LayoutScale& scale() const { return scale_; }
    QWidget& client() { return *client_; }
    // Someone else runs the form's timers, as a playback does at its recording's pace.
    void leaveTimersAlone() { pumpsTimers_ = false; }

    // ui::Platform
    void showError(const std::string& text) override;
    void showMessage(const std::string& text) override;
    void setWindowState(ui::WindowState state) override;
    void close() override;
    // Brings every widget up to date with the form and repaints what has changed.
    void refresh() override;
    void repaintWhileWaiting() override;
    // Told to a screen reader after the event's changes; dropped while none listens.
    void announce(const std::string& text) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize availableSize() const;
    ui::Scale scaleFor(const QSize& window) const;
    void useScale(ui::Scale scale);
    void followScreen();
    void watchScreen();
    void resizeToLayout();
    void resizeForm();

    ui::Form& form_;
    const QSize layoutSize_; // the form's own size, before any resize
    const ui::ScaleRule rule_;
    LayoutScale scale_;
    QMetaObject::Connection screenGeometry_;
    ClientWidget* client_;
    WidgetTree widgets_;
    RepaintTracker repaints_;
    TimerPump timers_;
    bool pumpsTimers_ = true;
    InputFilter input_;
    AccessibleChanges accessibility_;
};

} // namespace ui::qt
