#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

namespace ui::qt {

// Plays a recorded session back in `window` at the recording's own pace: each step runs when its
// time has come, counted from the start. The player's keys and clicks do not reach the window;
// Esc ends the playback, and so does the recording's end, by closing the window.
class Playback final : public QObject {
public:
    // `nextTime`: when the next step is due, nothing at the end; `step`: runs it, false at the end.
    Playback(QWidget& window, std::function<std::optional<std::int64_t>()> nextTime, std::function<bool()> step);

    void start();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void runDueSteps();
    void end();

    QWidget& window_;
    std::function<std::optional<std::int64_t>()> nextTime_;
    std::function<bool()> step_;
    QElapsedTimer elapsed_;
    QTimer timer_;
};

} // namespace ui::qt
