/*
 * Follows the application's keyboard focus and draws a two-coloured ring round the focused control
 * when it lies inside the canvas. Each focus change picks the target and moves the event filter to
 * it; the target's own moves, resizes, shows and hides then place the ring again. Geometry and
 * painting both use the same thickness, so the ring ends exactly at the control's edge.
 */
#include "ui/FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>

FocusMark::FocusMark(QWidget* canvas) : QWidget(canvas), canvas_(canvas)
{
    setObjectName(QStringLiteral("focusMark"));
    // The ring's rectangle also spans the control inside it, so clicks have to pass through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusMark::follow(QWidget* focus)
{
    if (target_)
        target_->removeEventFilter(this);
    // The canvas is not its own ancestor, so it gets no ring itself; this test also lets place()
    // map the target to the canvas.
    const bool ringed = focus && focus != this && canvas_->isAncestorOf(focus);
    target_ = ringed ? focus : nullptr;
    if (!target_) {
        hide();
        return;
    }
    target_->installEventFilter(this);
    place();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int FocusMark::thickness() const
{
    // Larger controls on a larger display get a thicker ring.
    const int side = target_ ? std::min(target_->width(), target_->height()) : 0;
    // A shorter side of 60 gives 60 / 14 = 4; below 56 it is 3, from 70 on 5.
    return std::clamp(side / 14, 3, 5);
}

void FocusMark::place()
{
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    // The ring goes round the control, so it covers none of it: a unit square stays whole.
    const int margin = 2 * thickness();
    const QRect inner(target_->mapTo(canvas_, QPoint(0, 0)), target_->size());
    setGeometry(inner.adjusted(-margin, -margin, margin, margin));
    show();
    raise();
    update();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int t = thickness();
    // A pen paints half its width to each side of the line, hence the inset by t / 2: black fills
    // 0 to t, white t to 2t, which is the whole margin.
    const QRectF outer = QRectF(rect()).adjusted(t / 2.0, t / 2.0, -t / 2.0, -t / 2.0);
    painter.setPen(QPen(Qt::black, t, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outer);
    painter.setPen(QPen(Qt::white, t, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outer.adjusted(t, t, -t, -t));
}
