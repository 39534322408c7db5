#pragma once

#include <QPointer>
#include <QWidget>

// A ring round the control that has the keyboard focus, drawn over the screen's controls (or a
// box's), so every kind shows it alike and plainly: a button in a flat colour, a label or a
// shape reached by Tab, a cell of the table, the buttons of a box. Black outside and white
// inside, it stands out on every colour. It goes round the control, never over it, so the
// digits typed in an answer box stay in view.
class FocusMark final : public QWidget {
    Q_OBJECT
public:
    // Rings the controls inside canvas: a screen's controls, or a box's.
    explicit FocusMark(QWidget* canvas);
    // The control ringed now, or nullptr.
    QWidget* marked() const { return isVisible() ? target_.data() : nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focus);
    void place();
    int thickness() const;

    QWidget* canvas_;
    QPointer<QWidget> target_;
};
