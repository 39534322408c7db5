#include "ui/TouchHint.h"

#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

const QString kName = QStringLiteral("touchHint");
// Long enough to read two lines slowly.
constexpr int kShownMs = 7000;
// The bubble is at most this many times as wide as the control it tells of.
constexpr int kWidestTimes = 3;

// The window's bubble, made on first use, with the timer that hides it.
QLabel* hintOf(QWidget* window)
{
    if (auto* hint = window->findChild<QLabel*>(kName, Qt::FindDirectChildrenOnly))
        return hint;
    auto* hint = new QLabel(window);
    hint->setObjectName(kName);
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint->setFocusPolicy(Qt::NoFocus);
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::PlainText);
    hint->setFrameShape(QFrame::Box);
    hint->setMargin(6);
    hint->setAutoFillBackground(true);
    QPalette colours = hint->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    hint->setPalette(colours);
    auto* timer = new QTimer(hint);
    timer->setSingleShot(true);
    timer->setInterval(kShownMs);
    QObject::connect(timer, &QTimer::timeout, hint, &QWidget::hide);
    return hint;
}

} // namespace

void showTouchHint(QWidget* control, const QString& text)
{
    QWidget* window = control->window();
    QLabel* hint = hintOf(window);
    // Half the control's type, as a tooltip is beside a caption.
    QFont font = control->font();
    font.setPointSizeF(std::max(10.0, font.pointSizeF() / 2));
    hint->setFont(font);
    hint->setText(text);
    const int width = std::min(window->width(), control->width() * kWidestTimes);
    hint->setFixedWidth(width);
    hint->setFixedHeight(hint->heightForWidth(width));
    // Above the control, over the middle of it, inside the window.
    const QPoint top = control->mapTo(window, QPoint(control->width() / 2, 0));
    hint->move(std::clamp(top.x() - width / 2, 0, std::max(0, window->width() - width)),
               std::max(0, top.y() - hint->height() - 4));
    hint->show();
    hint->raise();
    hint->findChild<QTimer*>()->start();
}

QLabel* shownTouchHint(const QWidget* window)
{
    auto* hint = window->findChild<QLabel*>(kName, Qt::FindDirectChildrenOnly);
    return hint && hint->isVisible() ? hint : nullptr;
}
