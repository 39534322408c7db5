/*
 * Takes over the toolkit's messages while a DisplayMissingAnswer is alive: ordinary ones are
 * queued, a fatal one ends the process with a single line. The constructor installs the handler;
 * the destructor puts the earlier one back and replays the queue into it. The earlier handler and
 * the queue are shared statics, so two objects must not be alive at once.
 */
#include "app/DisplayMissing.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

QList<HeldMessage>& heldMessages()
{
    static QList<HeldMessage> messages;
    return messages;
}

// An empty variable counts as unset, and DISPLAY is the one named when both are set.
QByteArray noDisplayLine()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    QByteArray where;
    if (display.isEmpty() && wayland.isEmpty())
        where = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    else if (!display.isEmpty())
        where = "DISPLAY " + display + " cannot be opened";
    else
        where = "WAYLAND_DISPLAY " + wayland + " cannot be opened";
    // The name is the program's own, not the toolkit's guess from argv[0] (not yet set).
    return "quorbella: no display found to show the screens on (" + where +
           "); without a display only --help and --version work.\n";
}

void holdWhileLooking(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The toolkit would abort next: say it once, plainly, and end without a core.
        const QByteArray line = noDisplayLine();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        // Needed because _Exit may leave buffered output unwritten; it also runs no destructors or
        // exit handlers.
        std::fflush(stderr);
        std::_Exit(DisplayMissingAnswer::kNoDisplayStatus);
    }
    heldMessages().append(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

DisplayMissingAnswer::DisplayMissingAnswer()
{
    previousHandler() = qInstallMessageHandler(holdWhileLooking);
}

DisplayMissingAnswer::~DisplayMissingAnswer()
{
    // Restored before the replay, so a message arriving meanwhile goes straight out instead of
    // into a queue nobody empties.
    qInstallMessageHandler(previousHandler());
    const QList<HeldMessage> held = std::exchange(heldMessages(), {});
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        previousHandler()(message.type, context, message.text);
    }
}
