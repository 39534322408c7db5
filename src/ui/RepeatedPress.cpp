#include "ui/RepeatedPress.h"

#include "ui/TouchInput.h"

#include <QApplication>
#include <QInputDevice>
#include <QInputEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace {

// The moment of a press or release, on the clock of the events of its device.
struct Press {
    const QInputDevice* device = nullptr;
    quint64 timestamp = 0;
    bool byFingerOrPen = false;
};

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
            last_ = {input->device(), input->timestamp(), byFingerOrPen(*input)};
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

// On the window of a screen just opened: drops the input of the opening device until its
// double-click interval has passed, then goes.
class SecondPressFilter final : public QObject {
public:
    SecondPressFilter(QWindow* window, const Press& opening)
        : QObject(window), opening_(opening),
          interval_(QGuiApplication::styleHints()->mouseDoubleClickInterval())
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!isPressInput(event->type()))
            return false;
        const auto* input = static_cast<QInputEvent*>(event);
        if (input->device() != opening_.device)
            return false;
        const auto since = static_cast<qint64>(input->timestamp() - opening_.timestamp);
        if (since >= interval_) {
            deleteLater();
            return false;
        }
        if (since < 0)
            return false;
        // Taken, so that no mouse press is made of the touch either.
        event->accept();
        return true;
    }

private:
    Press opening_;
    qint64 interval_;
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
