/*
 * Gives one set of functions for reading and writing texts on controls of unrelated classes.
 * Captions and tooltips go to the toolkit's own fields, with the class found at run time by
 * qobject_cast; an object of another class is ignored when written and reads as empty. Tag, array
 * index and spoken role are kept on the object itself as dynamic properties, so they live as long
 * as it does.
 */
#include "ui/ControlText.h"

#include "ui/Controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kTag = "tag";
constexpr const char* kIndex = "controlIndex";
constexpr const char* kSpokenRole = "spokenRole";

// The toolkit reads "&x" in these captions as an Alt+x shortcut and hides the "&"; "&&" shows
// one "&" and makes none. A caption is shown as it stands, so every "&" is doubled.
QString withoutShortcut(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Undoes withoutShortcut: "R&B" is stored as "R&&B" and read back as "R&B". Pairs are taken from
// the left, so "&&&&" gives "&&", and a lone "&" stays.
QString asWritten(QString text)
{
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

} // namespace

bool hasCaption(const QObject* control)
{
    return qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QGroupBox*>(control) || qobject_cast<const QAction*>(control) ||
           qobject_cast<const QLabel*>(control);
}

QString caption(const QObject* control)
{
    // Must come before QAbstractButton, which also matches a ButtonControl: its setCaption stores
    // the text undoubled, so asWritten would turn a caption "A&&B" into "A&B".
    if (auto* button = qobject_cast<const ButtonControl*>(control))
        return button->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return asWritten(button->text());
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return asWritten(group->title());
    if (auto* action = qobject_cast<const QAction*>(control))
        return asWritten(action->text());
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

void setCaption(QObject* control, const QString& text)
{
    // Derived classes go before their toolkit bases; as a plain QLabel, a LabelControl that sizes
    // itself would not be refitted to the new text.
    if (auto* label = qobject_cast<LabelControl*>(control))
        label->setCaption(text);
    else if (auto* button = qobject_cast<ButtonControl*>(control))
        button->setCaption(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(withoutShortcut(text));
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(withoutShortcut(text));
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(withoutShortcut(text));
    else if (auto* plain = qobject_cast<QLabel*>(control))
        plain->setText(text);
}

QString toolTip(const QObject* control)
{
    if (auto* widget = qobject_cast<const QWidget*>(control))
        return widget->toolTip();
    if (auto* action = qobject_cast<const QAction*>(control))
        return action->toolTip();
    return {};
}

void setToolTip(QObject* control, const QString& text)
{
    if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setToolTip(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setToolTip(text);
}

QString tag(const QObject* control)
{
    return control->property(kTag).toString();
}

void setTag(QObject* control, const QString& text)
{
    control->setProperty(kTag, text);
}

int controlIndex(const QObject* control)
{
    const QVariant index = control->property(kIndex);
    return index.isValid() ? index.toInt() : -1;
}

void setControlIndex(QObject* control, int index)
{
    // Setting an invalid QVariant removes a dynamic property, so after any negative index, say -5,
    // controlIndex gives -1.
    control->setProperty(kIndex, index < 0 ? QVariant() : QVariant(index));
}

SpokenRole spokenRole(const QObject* control)
{
    const QVariant role = control->property(kSpokenRole);
    return role.isValid() ? static_cast<SpokenRole>(role.toInt()) : SpokenRole::None;
}

void setSpokenRole(QObject* control, SpokenRole role)
{
    // Kept as an int, which spokenRole casts back; None removes the property.
    control->setProperty(kSpokenRole,
                         role == SpokenRole::None ? QVariant() : QVariant(static_cast<int>(role)));
}

QString controlKeyBase(const QObject* control)
{
    const int index = controlIndex(control);
    // Index 0 is a real element and gives "Name(0)".
    if (index < 0)
        return control->objectName();
    return control->objectName() + '(' + QString::number(index) + ')';
}
