#include "frame/ExerciseFrame.h"

#include "frame/TypingFilters.h"
#include "ui/Controls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <algorithm>

namespace {

double& pauseScale()
{
    static double scale = 1.0;
    return scale;
}

std::function<void()>& pauseObserver()
{
    static std::function<void()> observer;
    return observer;
}

// Keeps the input of one screen's controls away while an animation runs: it watches the
// screen's window, its canvas and every control on it, and nothing else of the program. Keys
// that type into an open answer box go on, and so does a typed character on its way there.
class InputBlocker final : public QObject {
public:
    InputBlocker(Screen* screen, QObject* parent) : QObject(parent), screen_(screen)
    {
        QWidget* canvas = screen->canvas();
        canvas->installEventFilter(this);
        for (QWidget* control : canvas->findChildren<QWidget*>())
            control->installEventFilter(this);
        // The toolkit gives the focus to a clicked control before its filters see the click:
        // the click is stopped where it enters the window.
        window_ = screen->windowHandle();
        if (window_)
            window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_)
            return isClickOnCanvas(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return !goesOn(watched, *static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool isClickOnCanvas(QEvent* event) const
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: {
            if (!screen_)
                return false;
            const QPointF at = static_cast<QSinglePointEvent*>(event)->position();
            const QWidget* target = screen_->childAt(at.toPoint());
            QWidget* canvas = screen_->canvas();
            return target && (target == canvas || canvas->isAncestorOf(target));
        }
        default:
            return false;
        }
    }

    static bool goesOn(QObject* watched, const QKeyEvent& key)
    {
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        if (auto* box = qobject_cast<TextBoxControl*>(watched); box && box->isEnabled())
            return true;
        // On its way from a control to the screen, which puts it into the answer box.
        return isTypedCharacter(key);
    }

    QPointer<Screen> screen_;
    QPointer<QWindow> window_;
};

} // namespace

void pausa(double seconds)
{
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    const qint64 wait = static_cast<qint64>(seconds * pauseScale() * 1000.0);
    while (timer.elapsed() < wait)
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(10, wait - timer.elapsed())));
    if (const auto observer = pauseObserver())
        observer();
    QCoreApplication::processEvents();
}

void setPauseScale(double scale)
{
    pauseScale() = scale;
}

void setPauseObserver(std::function<void()> observer)
{
    pauseObserver() = std::move(observer);
}

ExerciseFrame::Animation::Animation(ExerciseFrame* screen)
    : screen_(screen), inputBlocker_(new InputBlocker(screen, screen))
{
    screen->animating_ = true;
    screen->hold();
}

ExerciseFrame::Animation::~Animation()
{
    delete inputBlocker_.data();
    if (!screen_)
        return;
    screen_->animating_ = false;
    screen_->release();
}

bool ExerciseFrame::Animation::pause(double seconds)
{
    if (!screen_ || screen_->isLeaving())
        return false;
    pausa(seconds);
    return screen_ && !screen_->isLeaving();
}
