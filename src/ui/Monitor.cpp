#include "ui/Monitor.h"

#include "ui/Twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

QPointer<QScreen>& followed()
{
    static QPointer<QScreen> monitor;
    return monitor;
}

QScreen* monitorAtStart()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return nullptr;
    // Only among the primary's own desktop: separate X screens all start at 0,0.
    QScreen* underPointer = primary->virtualSiblingAt(QCursor::pos());
    return underPointer ? underPointer : primary;
}

} // namespace

QScreen* programMonitor()
{
    // A monitor unplugged takes its screens to another; until they report where, start afresh.
    if (!followed())
        followed() = monitorAtStart();
    return followed();
}

QRect programMonitorGeometry()
{
    const QScreen* monitor = programMonitor();
    return monitor ? monitor->geometry() : QRect(QPoint(0, 0), kSmallestDisplay);
}

void followMonitorOf(const QWidget* window)
{
    if (QScreen* monitor = window->screen())
        followed() = monitor;
}

void forgetProgramMonitor()
{
    followed() = nullptr;
}
