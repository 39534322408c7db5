#include "ui/BoxWindows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Layers of the window managers that keep the old GNOME layer hint: above the docks and
// panels, and the ordinary one.
constexpr std::uint32_t kLayerAboveDock = 10;
constexpr std::uint32_t kLayerNormal = 4;
// Set on a screen raised for a box until it is back in the ordinary layer.
constexpr const char* kLoweringProperty = "raisedAbovePanels";

// The input extension's events of a press: a button, a finger on a touch screen.
constexpr std::uint16_t kInputButtonPress = 4;
constexpr std::uint16_t kInputTouchBegin = 18;
// Where such an event (a generic event of the extension) names the window it went to.
constexpr std::size_t kInputEventWindowOffset = 24;

xcb_connection_t* x11Connection()
{
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(key.size()), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    known.insert(key, value);
    return value;
}

xcb_window_t rootOf(xcb_connection_t* connection, const QWidget* window)
{
    // The X screen the window is on: with several, each has a root of its own.
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The old GNOME hints of the window manager on that root, _WIN_LAYER among them.
bool managerKeepsAskedLayers(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_atom_t layer = atom(connection, "_WIN_LAYER");
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, root, atom(connection, "_WIN_PROTOCOLS"), XCB_ATOM_ATOM, 0, 64);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, layer) != atoms + count;
}

void askForLayer(xcb_connection_t* connection, QWidget* window, std::uint32_t layer)
{
    const xcb_window_t root = rootOf(connection, window);
    if (root == xcb_window_t{XCB_WINDOW_NONE} || !managerKeepsAskedLayers(connection, root))
        return;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = atom(connection, "_WIN_LAYER");
    message.data.data32[0] = layer;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Asks the window manager to put the window below the others of its layer.
void lower(xcb_connection_t* connection, QWidget* window)
{
    const std::uint32_t below = XCB_STACK_MODE_BELOW;
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_STACK_MODE, &below);
    xcb_flush(connection);
}

// On a window not yet shown: the toolkit adds its own states to these when it shows it.
void keepOutOfTaskbars(xcb_connection_t* connection, QWidget* box)
{
    const xcb_atom_t states[] = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(box->winId()),
                        atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, std::size(states),
                        states);
    xcb_flush(connection);
}

std::uint8_t inputExtensionOpcode(xcb_connection_t* connection)
{
    const char name[] = "XInputExtension";
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection,
                                  xcb_query_extension(connection, sizeof name - 1, name), nullptr),
        &std::free);
    return reply && reply->present ? reply->major_opcode : 0;
}

// The window a press went to, or that the keyboard focus came to (a window manager gives the
// focus to a window pressed on, and keeps the press to itself); 0 for any other event.
xcb_window_t pressedWindow(const unsigned char* event, std::uint8_t inputOpcode)
{
    const std::uint8_t type = event[0] & 0x7F;
    if (type == XCB_BUTTON_PRESS)
        return reinterpret_cast<const xcb_button_press_event_t*>(event)->event;
    if (type == XCB_FOCUS_IN)
        return reinterpret_cast<const xcb_focus_in_event_t*>(event)->event;
    if (type != XCB_GE_GENERIC || inputOpcode == 0)
        return 0;
    const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
    if (generic->extension != inputOpcode ||
        (generic->event_type != kInputButtonPress && generic->event_type != kInputTouchBegin))
        return 0;
    xcb_window_t window = 0;
    std::memcpy(&window, event + kInputEventWindowOffset, sizeof window);
    return window;
}

void bringBack(QWidget* box)
{
    if (box->isMinimized())
        box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
    box->raise();
    box->activateWindow();
}

// A box minimised all the same (by a key or a taskbar of the window manager) is shown again at
// once: some window managers then give no window of the program a press or the focus at all.
class RefuseMinimising final : public QObject {
public:
    explicit RefuseMinimising(QWidget* box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && box->isMinimized())
            QTimer::singleShot(0, box, [box] { bringBack(box); });
        return false;
    }
};

// A press on a window that a box blocks (or the focus given to it) brings the box to the front,
// shown again if it was minimised.
class PressBringsBoxBack final : public QAbstractNativeEventFilter {
public:
    explicit PressBringsBoxBack(std::uint8_t inputOpcode) : inputOpcode_(inputOpcode) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const xcb_window_t pressed =
            pressedWindow(static_cast<const unsigned char*>(message), inputOpcode_);
        if (pressed == 0)
            return false;
        QWindow* modal = QGuiApplication::modalWindow();
        if (!modal || (modal->handle() && modal->winId() == pressed))
            return false;
        // After the toolkit has handled the press (and dropped it for the blocked screen).
        QTimer::singleShot(0, qApp, [] {
            // Still open (a box that closes leaves the toolkit's list of open boxes at once).
            if (QWidget* box = QApplication::activeModalWidget())
                bringBack(box);
        });
        return false;
    }

private:
    std::uint8_t inputOpcode_;
};

void watchPresses(xcb_connection_t* connection)
{
    // Made once, and kept installed for the rest of the run.
    static PressBringsBoxBack* watch = nullptr;
    if (watch)
        return;
    watch = new PressBringsBoxBack(inputExtensionOpcode(connection));
    qApp->installNativeEventFilter(watch);
}

} // namespace

BoxOnScreen::BoxOnScreen(QDialog& box)
{
    // No minimise button, wherever the window manager listens to the toolkit's hints.
    box.setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    box.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    watchPresses(connection);
    new RefuseMinimising(&box);
    keepOutOfTaskbars(connection, &box);
    QWidget* screen = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    // A window manager that lets its panels come over a full-screen window while another has
    // the focus, its own box included, can be asked for a layer above them.
    if (screen && screen->isFullScreen() && screen->windowHandle()) {
        askForLayer(connection, screen, kLayerAboveDock);
        raisedScreen_ = screen;
    }
}

BoxOnScreen::~BoxOnScreen()
{
    if (!raisedScreen_ || !raisedScreen_->windowHandle())
        return;
    // The screen stays in that layer while the program has the focus: asked back to the ordinary
    // one right after the box, the window manager leaves it below the panels though it is full
    // screen. Once another program has the focus, it goes back, so that program's windows come
    // over it; with the focus back, the window manager keeps it over the panels by itself.
    QWidget* screen = raisedScreen_;
    if (screen->property(kLoweringProperty).toBool())
        return;
    screen->setProperty(kLoweringProperty, true);
    auto* watch = new QObject(screen);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, watch,
                     [watch, screen](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             return;
                         if (xcb_connection_t* connection = x11Connection();
                             connection && screen->windowHandle()) {
                             askForLayer(connection, screen, kLayerNormal);
                             // Back in that layer it would come over the other program.
                             lower(connection, screen);
                         }
                         screen->setProperty(kLoweringProperty, false);
                         watch->deleteLater();
                     });
}
