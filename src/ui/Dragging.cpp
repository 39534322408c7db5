#include "ui/Dragging.h"

#include "ui/Controls.h"
#include "ui/Keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

namespace {

bool isUnder(const QWidget* widget, const QPointF& global)
{
    return widget && widget->isVisible() &&
           QRectF(widget->rect()).contains(widget->mapFromGlobal(global));
}

} // namespace

LabelDragging::LabelDragging(QWidget* area, Drop drop)
    : QObject(area), area_(area), drop_(std::move(drop))
{
    area->window()->installEventFilter(this);
    watchWindow();
}

LabelDragging::~LabelDragging()
{
    endDrag();
}

void LabelDragging::watchWindow()
{
    // The screen's window sees every press, move and release first, wherever the button was
    // pressed, so neither the implicit grab of the pressed control nor a control that keeps
    // its events can hide one from the drag.
    QWindow* window = area_ ? area_->window()->windowHandle() : nullptr;
    if (!window || window == window_)
        return;
    window->installEventFilter(this);
    window_ = window;
}

void LabelDragging::dropOn(QWidget* box, LabelControl* label)
{
    // The drop may close the screen and so delete this object: it runs on a copy of the rule
    // and touches nothing of this object afterwards.
    const Drop drop = drop_;
    drop(box, label);
}

void LabelDragging::addSource(LabelControl* label)
{
    sources_.push_back({label, false});
    label->setFocusPolicy(Qt::NoFocus);
    label->installEventFilter(this);
}

void LabelDragging::addTarget(QWidget* box)
{
    targets_.push_back(box);
    box->setFocusPolicy(Qt::TabFocus);
    box->installEventFilter(this);
}

void LabelDragging::setDraggable(LabelControl* label, bool draggable)
{
    for (Source& source : sources_) {
        if (source.label == label)
            source.draggable = draggable;
    }
    // Tab reaches a label while it can be taken; a click leaves the focus where it was.
    label->setFocusPolicy(draggable ? Qt::TabFocus : Qt::NoFocus);
    if (draggable) {
        label->setCursor(Qt::PointingHandCursor);
        return;
    }
    label->unsetCursor();
    if (label == pressed_ || label == chosen_)
        cancel();
}

bool LabelDragging::isDraggable(const LabelControl* label) const
{
    return std::any_of(sources_.begin(), sources_.end(), [label](const Source& source) {
        return source.label == label && source.draggable;
    });
}

void LabelDragging::cancel()
{
    endDrag();
    choose(nullptr);
}

bool LabelDragging::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        return isPressKey(*static_cast<QKeyEvent*>(event)) &&
               keyOn(qobject_cast<QWidget*>(watched));
    }
    if (area_ && watched == area_->window()) {
        switch (type) {
        case QEvent::Show:
            watchWindow();
            break;
        case QEvent::WindowBlocked:
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            // A box or another window takes the mouse: its release will not come here.
            endDrag();
            break;
        default:
            break;
        }
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    if (!window_ || watched != window_)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF global = mouse->globalPosition();
    // A drag lasts while its button is held. The release may have gone to another window, and
    // a new press of the button means it was let go meanwhile.
    if (type == QEvent::MouseMove) {
        if (pressed_ && !(mouse->buttons() & Qt::LeftButton))
            endDrag();
        move(global);
        return false;
    }
    if (type == QEvent::MouseButtonPress && pressed_ &&
        (mouse->button() == Qt::LeftButton || !(mouse->buttons() & Qt::LeftButton)))
        endDrag();
    if (mouse->button() != Qt::LeftButton)
        return false;
    return type == QEvent::MouseButtonPress ? press(global) : release(global);
}

bool LabelDragging::keyOn(QWidget* control)
{
    if (!control)
        return false;
    const auto source = std::find_if(sources_.begin(), sources_.end(),
                                     [control](const Source& s) { return s.label == control; });
    if (source != sources_.end()) {
        if (source->draggable)
            choose(chosen_ == control ? nullptr : source->label.data());
        return true;
    }
    if (std::find(targets_.begin(), targets_.end(), control) == targets_.end())
        return false;
    if (const QPointer<LabelControl> label = chosen_) {
        choose(nullptr);
        dropOn(control, label);
    }
    return true;
}

bool LabelDragging::press(const QPointF& global)
{
    if (LabelControl* label = sourceAt(global)) {
        pressedWasChosen_ = label == chosen_;
        choose(nullptr);
        pressed_ = label;
        pressAt_ = global;
        grabOffset_ = label->mapFromGlobal(global).toPoint();
        return true;
    }
    if (!chosen_)
        return false;
    const QPointer<LabelControl> label = chosen_;
    choose(nullptr);
    QWidget* box = targetAt(global);
    if (!box)
        return false; // a click elsewhere only ends the choice, and does what it does there
    dropOn(box, label);
    return true;
}

void LabelDragging::move(const QPointF& global)
{
    if (!pressed_ || !area_)
        return;
    if (!copy_) {
        // A hand that shakes a little while clicking has not started a drag.
        if ((global - pressAt_).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* copy = new QLabel(area_);
        copy->setObjectName(QStringLiteral("dragCopy"));
        copy->setText(pressed_->text());
        copy->setFont(pressed_->font());
        copy->setPalette(pressed_->palette());
        copy->setAutoFillBackground(pressed_->autoFillBackground());
        copy->setFrameShape(pressed_->frameShape());
        copy->setAlignment(pressed_->alignment());
        copy->resize(pressed_->size());
        // Never the control under the pointer: the boxes below it are what the release hits.
        copy->setAttribute(Qt::WA_TransparentForMouseEvents);
        copy->show();
        copy->raise();
        copy_ = copy;
        QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
        overrideCursor_ = true;
    }
    copy_->move(area_->mapFromGlobal(global).toPoint() - grabOffset_);
}

bool LabelDragging::release(const QPointF& global)
{
    if (!pressed_)
        return false;
    const QPointer<LabelControl> label = pressed_;
    const bool dragged = copy_;
    endDrag();
    if (!dragged) {
        // A click: the label is chosen, or no longer chosen when it already was.
        if (!pressedWasChosen_)
            choose(label);
        return true;
    }
    if (QWidget* box = targetAt(global); box && label)
        dropOn(box, label);
    return true;
}

LabelControl* LabelDragging::sourceAt(const QPointF& global) const
{
    for (const Source& source : sources_) {
        if (source.draggable && isUnder(source.label, global))
            return source.label;
    }
    return nullptr;
}

QWidget* LabelDragging::targetAt(const QPointF& global) const
{
    for (auto box = targets_.rbegin(); box != targets_.rend(); ++box) {
        if (isUnder(*box, global))
            return *box;
    }
    return nullptr;
}

void LabelDragging::choose(LabelControl* label)
{
    if (chosen_)
        chosen_->setMarked(false);
    chosen_ = label;
    if (label)
        label->setMarked(true);
}

void LabelDragging::endDrag()
{
    pressed_ = nullptr;
    delete copy_.data();
    if (overrideCursor_) {
        QGuiApplication::restoreOverrideCursor();
        overrideCursor_ = false;
    }
}
