#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QRadioButton;
class QWidget;

// How the keyboard reaches and presses the controls beyond what the toolkit does by itself.

// Controls the keyboard reaches as one, like the shapes of a drawing or the cells of a table:
// Tab comes to one of them (the last with the focus, while it is shown and enabled), the arrow
// keys move among the others, and Space or Enter acts on the one with the focus when act is
// given. A member hidden with the focus hands it to a neighbour, never to another control of
// the screen. Members stand in rows of the given length: Up and Down move by a row.
class FocusGroup final : public QObject {
public:
    FocusGroup(QObject* parent, int rowLength = 1, std::function<void(QWidget*)> act = {});
    void add(QWidget* member);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool canTakeFocus(const QWidget* member) const;
    int indexOf(const QObject* member) const;
    // The nearest member that can take the focus, from index going by step; nullptr if none.
    QWidget* nextFrom(int index, int step) const;
    bool moveFocus(int from, int key);
    void handOn(int from);
    void chooseEntry();

    int rowLength_;
    std::function<void(QWidget*)> act_;
    std::vector<QPointer<QWidget>> members_;
    QPointer<QWidget> entry_; // the one Tab reaches
};

// Tab goes through the controls in the order given.
void chainTabOrder(const std::vector<QWidget*>& controls);
// Tab goes through the controls (of one parent) in reading order: line by line from the top,
// left to right in a line. A control whose top is above the middle of a line's first control
// is on that line.
void setReadingTabOrder(std::vector<QWidget*> controls);

// The options of a chooser frame: the arrows move to the nearest option their way without
// choosing it, as a choice closes the frame; Space or Enter chooses.
class ChooserKeys final : public QObject {
public:
    using QObject::QObject;
    void add(QRadioButton* option);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRadioButton* nearest(const QRadioButton* from, int key) const;
    QList<QRadioButton*> options_;
};

// Enter presses the button as Space does (a check box has only Space): a child presses either.
void clickOnEnter(QAbstractButton* button);
// Space, Enter or Return, not repeated by a held key: what presses a control.
bool isPressKey(const QKeyEvent& key);
