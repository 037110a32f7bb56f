#pragma once

#include <string>

namespace ui {

enum class WindowState { Normal, Minimized, Maximized };

// What the window model asks of the windowing system. The Qt window implements it for real;
// headless runs use a stand-in that just remembers what was asked.
class Platform {
public:
    virtual ~Platform() = default;
    // A modal box with the application title as caption, a stop icon and an OK button.
    virtual void showError(const std::string& text) = 0;
    // A modal box with an OK button.
    virtual void showMessage(const std::string& text) = 0;
    virtual void setWindowState(WindowState state) = 0;
    virtual void close() = 0;
    // Brings the screen up to date with what an event's handler left. The form calls it after
    // every event's handler, inside the event's error report.
    virtual void refresh() {}
    // Lets the window repaint what gets uncovered while a handler waits for something outside;
    // runs no timer or input handler meanwhile.
    virtual void repaintWhileWaiting() {}
    // The player paused the game or ended the pause (see Form::pause): the window shows it, and
    // its timers wait or go on.
    virtual void showPaused(bool /*paused*/) {}
    // Tells a screen reader, once, a moment of the game that nothing on the screen says in
    // words ("Go"); without a screen reader it goes nowhere.
    virtual void announce(const std::string&) {}
};

} // namespace ui
