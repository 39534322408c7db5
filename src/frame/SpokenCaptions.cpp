#include "frame/SpokenCaptions.h"

#include "frame/AppState.h"
#include "frame/ReadAloud.h"
#include "ui/ControlText.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// How long the pointer or a finger rests on a button before its caption is said.
constexpr int kRestMs = 1000;
const QString kName = QStringLiteral("captionSpeaker");

bool isNumber(const QString& caption)
{
    const QString shown = caption.trimmed();
    return !shown.isEmpty() &&
           std::all_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); });
}

bool named(const QAbstractButton* button)
{
    const QString shown = caption(button);
    if (shown.trimmed().isEmpty())
        return false;
    // The options of a chooser are settings, not questions.
    return qobject_cast<const QRadioButton*>(button) || !isNumber(shown);
}

class CaptionSpeaker final : public QObject {
public:
    explicit CaptionSpeaker(QWidget* screen) : QObject(screen)
    {
        setObjectName(kName);
        rest_.setSingleShot(true);
        rest_.setInterval(kRestMs);
        connect(&rest_, &QTimer::timeout, this, [this] {
            if (resting_ && resting_->isVisible())
                say(resting_);
        });
        for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
            // Hover moves tell a pointer that rests from one that has not moved since the
            // screen came up under it.
            button->setAttribute(Qt::WA_Hover);
            button->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !appState().ReadAloud)
            return false;
        switch (event->type()) {
        case QEvent::HoverMove:
        case QEvent::MouseButtonPress:
            // A press held as long as a rest names the button too; a click is over before.
            resting_ = button;
            rest_.start();
            break;
        case QEvent::HoverLeave:
        case QEvent::Leave:
        case QEvent::MouseButtonRelease:
        case QEvent::Hide:
            if (resting_ == button)
                rest_.stop();
            break;
        case QEvent::FocusIn:
            if (const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason)
                say(button);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void say(QAbstractButton* button)
    {
        rest_.stop();
        if (named(button))
            speakText(caption(button));
    }

    QTimer rest_;
    QPointer<QAbstractButton> resting_;
};

} // namespace

void speakCaptionsOnRest(QWidget* screen)
{
    if (!screen->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
        new CaptionSpeaker(screen);
}
