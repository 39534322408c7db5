#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <vector>

class LabelControl;
class QLabel;
class QWindow;
class QWidget;

// Moving a label's caption onto a box of the same screen with plain mouse events, so it works
// alike with a mouse, a touch screen and test events: a press on a draggable label starts a
// drag, a copy of the label follows the pointer, and the release over a box drops it there; a
// release anywhere else drops nothing. A click on a draggable label chooses it instead (it is
// shown highlighted), and the next click on a box drops it there, for children who cannot keep
// the button held; a click anywhere else ends the choice. The keyboard does the same: Tab
// reaches the draggable labels and the boxes, Space or Enter on a label chooses it, and on a
// box drops the label chosen.
//
// The events are read where they enter the screen's window, before any control sees them, and
// the labels and boxes are hit in global coordinates, so they are found at every fitted scale.
class LabelDragging final : public QObject {
    Q_OBJECT
public:
    // Runs for every drop: the box and the label dropped on it. Whether that changes anything is
    // the screen's rule; a refused drop is simply ignored.
    using Drop = std::function<void(QWidget* box, LabelControl* label)>;

    // The copy floats over area, the widget holding the labels and boxes.
    LabelDragging(QWidget* area, Drop drop);
    ~LabelDragging() override;

    // A label that can be dragged when draggable, and a box it can be dropped on. A box added
    // later wins where two overlap.
    void addSource(LabelControl* label);
    void addTarget(QWidget* box);
    // A draggable label shows the hand pointer; the others the normal one.
    void setDraggable(LabelControl* label, bool draggable);
    bool isDraggable(const LabelControl* label) const;
    LabelControl* chosen() const { return chosen_; }
    // Ends a drag or a choice without dropping anything.
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Source {
        QPointer<LabelControl> label;
        bool draggable = false;
    };

    bool keyOn(QWidget* control);
    bool press(const QPointF& global);
    void move(const QPointF& global);
    bool release(const QPointF& global);
    LabelControl* sourceAt(const QPointF& global) const;
    QWidget* targetAt(const QPointF& global) const;
    void choose(LabelControl* label);
    void endDrag();
    // The screen's window exists once the screen is shown; it is watched from then on.
    void watchWindow();
    void dropOn(QWidget* box, LabelControl* label);

    QPointer<QWidget> area_;
    QPointer<QWindow> window_;
    Drop drop_;
    std::vector<Source> sources_;
    std::vector<QPointer<QWidget>> targets_;
    QPointer<LabelControl> pressed_; // under the held button
    bool pressedWasChosen_ = false;
    QPointF pressAt_;
    QPoint grabOffset_; // where the label was taken, in its own coordinates
    QPointer<QLabel> copy_;
    bool overrideCursor_ = false;
    QPointer<LabelControl> chosen_;
};
