/*
 * Holds back Qt's messages while a StartMessages object lives, then prints them to stderr in
 * order. A fatal message ends the program at once with one plain line instead.
 */
#include "ui/qt/start_messages.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace ui::qt {

namespace {

// The handler is a plain function without an object, so the list is static.
QStringList& held()
{
    static QStringList messages;
    return messages;
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        held().append(qFormatLogMessage(type, context, message));
        return;
    }
    std::fputs("dunvik: no display to open the window on (DISPLAY or WAYLAND_DISPLAY names none that answers)\n",
               stderr);
    // Leaves without running destructors, so the held messages are not printed.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

StartMessages::StartMessages() : previous_(qInstallMessageHandler(&hold)) {}

StartMessages::~StartMessages()
{
    // The old handler returns first, so no message can join the list while it is being walked.
    qInstallMessageHandler(previous_);
    for (const QString& message : held())
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    held().clear();
}

} // namespace ui::qt
