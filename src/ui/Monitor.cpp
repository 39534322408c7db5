#include "ui/Monitor.h"

#include "ui/Twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

QPointer<QScreen>& followed()
{
    static QPointer<QScreen> monitor;
    return monitor;
}

QRect desktopOf(const QScreen* monitor)
{
    QRect desktop;
    for (const QScreen* sibling : monitor->virtualSiblings())
        desktop |= sibling->geometry();
    return desktop;
}

// With separate X screens (a projector set up as a screen of its own, each with its desktop at
// 0,0) the toolkit reads the pointer on the primary's desktop only: the X server says which
// screen it is on, and that screen's desktop is the one of its size, when only one is.
QScreen* monitorUnderXPointer()
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, roots.data->root),
                                nullptr),
        &std::free);
    if (!pointer)
        return nullptr;
    QSize rootSize;
    for (; roots.rem > 0; xcb_screen_next(&roots)) {
        if (roots.data->root == pointer->root)
            rootSize = QSize(roots.data->width_in_pixels, roots.data->height_in_pixels);
    }
    QScreen* found = nullptr;
    for (QScreen* monitor : QGuiApplication::screens()) {
        if (desktopOf(monitor).size() != rootSize)
            continue;
        QScreen* underPointer = monitor->virtualSiblingAt(QPoint(pointer->root_x, pointer->root_y));
        if (!underPointer)
            continue;
        if (found && !found->virtualSiblings().contains(underPointer))
            return nullptr; // two desktops of that size: no telling which
        found = underPointer;
    }
    return found;
}

QScreen* monitorAtStart()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return nullptr;
    if (QScreen* underPointer = monitorUnderXPointer())
        return underPointer;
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
