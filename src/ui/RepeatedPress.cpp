#include "ui/RepeatedPress.h"

#include "ui/TouchInput.h"

#include <QApplication>
#include <QInputDevice>
#include <QInputEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// A press or a release: its device, its moment on the clock of that device's events, its place.
struct Press {
    const QInputDevice* device = nullptr;
    quint64 timestamp = 0;
    QPointF at;
    bool byFingerOrPen = false;
};

// Two presses this near each other are pressed at one place, as a double press is: the
// desktop's own distance, or a finger's imprecision (a fortieth of the display's height).
constexpr int kFingerShareOfHeight = 40;

QPointF placeOf(const QPointerEvent& event)
{
    return event.points().isEmpty() ? QPointF() : event.points().constFirst().globalPosition();
}

bool startsPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::TouchBegin || type == QEvent::TabletPress;
}

constexpr const char* kOpenedByFingerOrPen = "openedByFingerOrPen";

bool endsOrStartsPress(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// The input of one press, its touch points and pen moves included.
bool isPressInput(QEvent::Type type)
{
    return endsOrStartsPress(type) || type == QEvent::TouchUpdate || type == QEvent::TabletMove;
}

// The last input of the program, when it was a press or a release. Events are seen where the
// platform delivers them, at the windows, once each.
class PressWatcher final : public QObject {
public:
    using QObject::QObject;
    const Press* last() const { return lastIsPress_ ? &last_ : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false;
        if (endsOrStartsPress(event->type())) {
            const auto* input = static_cast<QPointerEvent*>(event);
            last_ = {input->device(), input->timestamp(), placeOf(*input), byFingerOrPen(*input)};
            lastIsPress_ = true;
        } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            lastIsPress_ = false;
        }
        return false;
    }

private:
    Press last_;
    bool lastIsPress_ = false;
};

QPointer<PressWatcher>& watcher()
{
    static QPointer<PressWatcher> instance;
    return instance;
}

// On the window of a screen just opened: drops the presses of the opening device at the place of
// the opening press within its double-click interval, with all that belongs to them, until
// another press comes.
class SecondPressFilter final : public QObject {
public:
    SecondPressFilter(QWindow* window, const Press& opening)
        : QObject(window), opening_(opening),
          interval_(QGuiApplication::styleHints()->mouseDoubleClickInterval())
    {
        const QStyleHints* hints = QGuiApplication::styleHints();
        const int finger =
            window->screen() ? window->screen()->geometry().height() / kFingerShareOfHeight : 0;
        distance_ =
            std::max({hints->mouseDoubleClickDistance(), hints->touchDoubleTapDistance(), finger});
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!isPressInput(event->type()))
            return false;
        const auto* input = static_cast<QPointerEvent*>(event);
        if (input->device() != opening_.device)
            return false;
        if (startsPress(event->type()) && !dropping_) {
            const auto since = static_cast<qint64>(input->timestamp() - opening_.timestamp);
            const QPointF away = placeOf(*input) - opening_.at;
            dropping_ =
                since >= 0 && since < interval_ && std::hypot(away.x(), away.y()) <= distance_;
            if (!dropping_) {
                // A press of its own: from now on the screen takes all.
                deleteLater();
                return false;
            }
        }
        if (!dropping_)
            return false;
        if (endsOrStartsPress(event->type()) && !startsPress(event->type()))
            dropping_ = false; // released: the next press is judged afresh
        // Taken, so that no mouse press is made of the touch either.
        event->accept();
        return true;
    }

private:
    Press opening_;
    qint64 interval_;
    int distance_ = 0;
    bool dropping_ = false;
};

} // namespace

void watchPresses()
{
    if (watcher() || !qApp)
        return;
    watcher() = new PressWatcher(qApp);
    qApp->installEventFilter(watcher());
}

void ignoreSecondPress(QWidget* screen)
{
    const Press* press = watcher() ? watcher()->last() : nullptr;
    if (!press || !screen->windowHandle())
        return;
    screen->setProperty(kOpenedByFingerOrPen, press->byFingerOrPen);
    new SecondPressFilter(screen->windowHandle(), *press);
}

bool openedByFingerOrPen(const QWidget* screen)
{
    return screen->property(kOpenedByFingerOrPen).toBool();
}
