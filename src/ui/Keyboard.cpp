/*
 * Adds keyboard behaviour to existing controls through event filters and the toolkit's tab order.
 * A focus group keeps at most one member open to Tab and moves the focus among the rest by arrows,
 * choosing that member anew whenever focus, visibility or enabling changes. The tab order
 * functions chain controls pair by pair, one of them after sorting them into lines. Chooser
 * options move the focus by position on the screen, and a small filter on each lets Enter click
 * it.
 */
#include "ui/Keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {

class EnterClicks final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // The cast holds because clickOnEnter() alone installs this filter, and it takes only
        // buttons. The key is consumed, so it does not also reach the button or its box.
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

} // namespace

// The row length is the step for Up and Down; at least 1, since with a step of 0 the search in
// nextFrom() would never leave its starting index.
FocusGroup::FocusGroup(QObject* parent, int rowLength, std::function<void(QWidget*)> act)
    : QObject(parent), rowLength_(std::max(1, rowLength)), act_(std::move(act))
{
}

void FocusGroup::add(QWidget* member)
{
    members_.push_back(member);
    member->installEventFilter(this);
    chooseEntry();
}

bool FocusGroup::canTakeFocus(const QWidget* member) const
{
    // Asks whether the member itself is hidden, not whether it is visible now, so an entry can be
    // chosen before the screen is shown. A destroyed member reads as null and is refused.
    return member && !member->isHidden() && member->isEnabled();
}

int FocusGroup::indexOf(const QObject* member) const
{
    const auto found = std::find(members_.begin(), members_.end(), member);
    return found == members_.end() ? -1 : static_cast<int>(found - members_.begin());
}

QWidget* FocusGroup::nextFrom(int index, int step) const
{
    // Destroyed members keep their empty places, so the rows do not shift. With rows of 4, Up from
    // index 9 tries 5, then 1, and stops at -3; a step of 1 runs on from the end of a row into the
    // next.
    for (int k = index + step; k >= 0 && k < static_cast<int>(members_.size()); k += step) {
        if (canTakeFocus(members_[static_cast<std::size_t>(k)]))
            return members_[static_cast<std::size_t>(k)];
    }
    return nullptr;
}

bool FocusGroup::moveFocus(int from, int key)
{
    int step = 0;
    switch (key) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -rowLength_;
        break;
    case Qt::Key_Down:
        step = rowLength_;
        break;
    default:
        return false;
    }
    // At an edge the focus stays where it is.
    if (QWidget* next = nextFrom(from, step))
        next->setFocus(Qt::TabFocusReason);
    // An arrow is consumed even when nothing moved, so it cannot carry the focus out of the group.
    return true;
}

// Prefers the nearest later member, then the nearest earlier one; with neither, the focus is
// dropped rather than left to the toolkit.
void FocusGroup::handOn(int from)
{
    QWidget* next = nextFrom(from, 1);
    if (!next)
        next = nextFrom(from, -1);
    if (next)
        next->setFocus(Qt::OtherFocusReason);
    else
        members_[static_cast<std::size_t>(from)]->clearFocus();
}

// Keeps the present entry while it can take the focus, otherwise takes the first member that can.
// The others get no focus policy, which stops Tab and clicks but not setFocus(), so the arrows
// still reach them. If no member qualifies, Tab skips the group.
void FocusGroup::chooseEntry()
{
    if (!canTakeFocus(entry_)) {
        const auto first =
            std::find_if(members_.begin(), members_.end(),
                         [this](const QPointer<QWidget>& m) { return canTakeFocus(m); });
        entry_ = first == members_.end() ? nullptr : first->data();
    }
    for (const QPointer<QWidget>& member : members_) {
        if (member)
            member->setFocusPolicy(member == entry_ ? Qt::TabFocus : Qt::NoFocus);
    }
}

bool FocusGroup::eventFilter(QObject* watched, QEvent* event)
{
    const int at = indexOf(watched);
    if (at < 0)
        return false;
    auto* member = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        entry_ = member;
        chooseEntry();
        break;
    case QEvent::Hide:
        // Sent before the toolkit would pass the focus on to the next control of the screen.
        if (member->hasFocus())
            handOn(at);
        chooseEntry();
        break;
    case QEvent::Show:
    case QEvent::EnabledChange:
        chooseEntry();
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows are tried first and may repeat while held, whereas isPressKey() refuses repeats,
        // so a held Space acts once.
        if (moveFocus(at, key->key()))
            return true;
        if (act_ && isPressKey(*key)) {
            act_(member);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void chainTabOrder(const std::vector<QWidget*>& controls)
{
    // The toolkit leaves a control that takes no focus now out of the order, and a drawing's
    // shapes take it only while shown: each is placed as if it took the focus.
    auto place = [](QWidget* first, QWidget* second) {
        // The policies are read before either is changed and put back after, so only the order is
        // altered.
        const Qt::FocusPolicy firstPolicy = first->focusPolicy();
        const Qt::FocusPolicy secondPolicy = second->focusPolicy();
        first->setFocusPolicy(firstPolicy == Qt::NoFocus ? Qt::TabFocus : firstPolicy);
        second->setFocusPolicy(secondPolicy == Qt::NoFocus ? Qt::TabFocus : secondPolicy);
        QWidget::setTabOrder(first, second);
        first->setFocusPolicy(firstPolicy);
        second->setFocusPolicy(secondPolicy);
    };
    for (std::size_t k = 1; k < controls.size(); ++k)
        place(controls[k - 1], controls[k]);
}

// Reads the geometry as it is now, so the controls must already be laid out. Equal positions keep
// the order given.
void setReadingTabOrder(std::vector<QWidget*> controls)
{
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return a->geometry().top() < b->geometry().top();
    });
    std::vector<QWidget*> ordered;
    for (std::size_t first = 0; first < controls.size();) {
        const QRect head = controls[first]->geometry();
        std::size_t end = first + 1;
        // Each top is compared with the line's first control, not with its neighbour, so a
        // slanting row cannot draw in ever lower ones. With a head at top 100 and height 40 the
        // middle is 119: a top of 110 joins the line, 119 starts a new one.
        while (end < controls.size() && controls[end]->geometry().top() < head.center().y())
            ++end;
        std::vector<QWidget*> line(controls.begin() + static_cast<std::ptrdiff_t>(first),
                                   controls.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(line.begin(), line.end(), [](const QWidget* a, const QWidget* b) {
            return a->geometry().left() < b->geometry().left();
        });
        ordered.insert(ordered.end(), line.begin(), line.end());
        first = end;
    }
    chainTabOrder(ordered);
}

void clickOnEnter(QAbstractButton* button)
{
    // The button owns its filter, so the two go together.
    button->installEventFilter(new EnterClicks(button));
}

bool isPressKey(const QKeyEvent& key)
{
    const int pressed = key.key();
    return !key.isAutoRepeat() &&
           (pressed == Qt::Key_Space || pressed == Qt::Key_Return || pressed == Qt::Key_Enter);
}

void ChooserKeys::add(QRadioButton* option)
{
    options_.append(option);
    option->installEventFilter(this);
    // The filter installed last runs first, so Enter is taken there, and the arrows come on to
    // this object.
    clickOnEnter(option);
}

bool ChooserKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* option = static_cast<QRadioButton*>(watched);
    switch (const int key = static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (QRadioButton* next = nearest(option, key))
            next->setFocus(Qt::TabFocusReason);
        // Consumed even with no option that way: the radio button's own arrow handling could
        // otherwise choose a neighbour.
        return true;
    default:
        return false;
    }
}

// Scores options by the distance between centres, with sideways distance counted double; on a tie
// the one added first wins, and nullptr means none lies that way.
QRadioButton* ChooserKeys::nearest(const QRadioButton* from, int key) const
{
    const QPoint origin = from->geometry().center();
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const int sign = key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
    QRadioButton* best = nullptr;
    int bestDistance = 0;
    for (QRadioButton* option : options_) {
        const QPoint d = option->geometry().center() - origin;
        // How far along the arrow's way, and how far aside from it.
        const int along = sign * (across ? d.x() : d.y());
        const int aside = std::abs(across ? d.y() : d.x());
        // Options behind, level with the start, or more than twice as far aside as along are out.
        // For Right, an offset of (40, 10) scores 40 + 20 = 60 and beats (30, 60), which just
        // qualifies with 150; (30, 61) is left out.
        if (option == from || along <= 0 || aside > along * 2)
            continue;
        const int distance = along + 2 * aside;
        if (!best || distance < bestDistance) {
            best = option;
            bestDistance = distance;
        }
    }
    return best;
}
