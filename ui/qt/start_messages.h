#pragma once

#include <QtGlobal>

namespace ui::qt {

// Held while QApplication is made. Qt ends the process with a page of text and an abort where no
// display answers; the player gets one line and the usual failure status instead. What else Qt
// says while it starts is passed on once it has started.
class StartMessages {
public:
    StartMessages();
    ~StartMessages();
    StartMessages(const StartMessages&) = delete;
    StartMessages& operator=(const StartMessages&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace ui::qt
