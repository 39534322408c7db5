#include "ui/LostWindows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <cstring>

namespace {

// X11's DestroyNotify event, and where the xcb event holds the window destroyed; the high bit
// of the type only says the event was sent by another client.
constexpr unsigned char kDestroyNotify = 17;
constexpr unsigned char kSentByAClient = 0x80;
constexpr std::size_t kDestroyedWindowOffset = 8;

constexpr const char* kLostProperty = "lostFromTheDisplay";

bool isLost(const QWindow* window)
{
    return window->property(kLostProperty).toBool();
}

QWindow* windowWithId(quint32 id)
{
    // Only a window that still has its native window: the ones the toolkit destroys itself are
    // told of after they let it go.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() && window->winId() == id)
            return window;
    }
    return nullptr;
}

// A screen's window, as opposed to a box, a popup menu, a tooltip or a tool window, which only
// ever stand over a screen.
bool anyScreenOnTheDisplay()
{
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->type() == Qt::Window && window->isVisible() && window->handle() &&
            !isLost(window))
            return true;
    }
    return false;
}

// Closes every open box as if cancelled, once the event being handled is over; false when
// none is open.
bool closeOpenBoxes()
{
    bool any = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QDialog*>(widget); box && box->isVisible()) {
            QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
            any = true;
        }
    }
    return any;
}

class LostWindowWatch final : public QAbstractNativeEventFilter {
public:
    void setHandler(std::function<void()> allGone) { allGone_ = std::move(allGone); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* bytes = static_cast<const unsigned char*>(message);
        if ((bytes[0] & ~kSentByAClient) != kDestroyNotify)
            return false;
        quint32 id = 0;
        std::memcpy(&id, bytes + kDestroyedWindowOffset, sizeof id);
        if (QWindow* window = windowWithId(id))
            lose(window);
        return false;
    }

private:
    void lose(QWindow* window)
    {
        window->setProperty(kLostProperty, true);
        pending_ = true;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // A box nobody can see would wait for its answer for ever.
            if (auto* box = qobject_cast<QDialog*>(widget); box && box->windowHandle() == window)
                QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
        }
        // Outside the handling of the display's event.
        QTimer::singleShot(0, qApp, [this] { reportWhenAllGone(); });
    }

    void reportWhenAllGone()
    {
        if (!pending_ || anyScreenOnTheDisplay())
            return;
        // A box asked over the last screen would stand alone, and once answered leave the
        // program running with nothing on the display: it goes with its screen, and the
        // program is told once it is closed.
        if (closeOpenBoxes()) {
            QTimer::singleShot(0, qApp, [this] { reportWhenAllGone(); });
            return;
        }
        pending_ = false;
        if (allGone_)
            allGone_();
    }

    std::function<void()> allGone_;
    bool pending_ = false; // a window was lost and the program has not been told yet
};

} // namespace

void watchForLostWindows(std::function<void()> allGone)
{
    static LostWindowWatch* watch = nullptr;
    if (!watch) {
        watch = new LostWindowWatch;
        qApp->installNativeEventFilter(watch);
    }
    watch->setHandler(std::move(allGone));
}
