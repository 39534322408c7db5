#include "ui/Dialogs.h"

#include "ui/BoxLook.h"
#include "ui/BoxTitle.h"
#include "ui/BoxWindows.h"
#include "ui/FingerTargets.h"
#include "ui/FocusMark.h"
#include "ui/Screen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

std::unique_ptr<Dialogs>& current()
{
    static std::unique_ptr<Dialogs> instance = std::make_unique<WidgetDialogs>();
    return instance;
}

BoxButtonTexts& chosenButtonTexts()
{
    static BoxButtonTexts texts;
    return texts;
}

// The toolkit's caption of a standard button, as its own boxes would show it (the platform's
// and the loaded translation's text included).
QString toolkitText(QDialogButtonBox::StandardButton which)
{
    const QDialogButtonBox box(which);
    return box.button(which)->text();
}

// A text from a language file is shown as it stands: an "&" in it makes no shortcut.
QString chosenOr(const QString& chosen, QDialogButtonBox::StandardButton which)
{
    return chosen.isEmpty() ? toolkitText(which)
                            : QString(chosen).replace(u'&', QLatin1String("&&"));
}

void setButtonText(QMessageBox& box, QMessageBox::StandardButton which, const QString& text)
{
    if (QAbstractButton* button = box.button(which))
        button->setText(text);
}

QMessageBox::Icon toQt(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    case Dialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString titleOrDefault(const QString& title)
{
    return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}

// Texts keep the CR LF line ends they were built with; the label wants plain line feeds.
QString forDisplay(const QString& text)
{
    QString shown = text;
    return shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// A box belongs to the window it opens over, so that a window manager keeps that full-screen
// screen, and the box with it, above its panels and taskbars.
QWidget* boxOwner()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<Screen*>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

// Without a window manager (a kiosk) nothing gives the keyboard back to the screen when a box
// closes: the X focus would stay on the root window and every key would be lost until a click.
// Made before the box, so it acts after the box is gone.
class KeyboardBackAfterBox {
public:
    explicit KeyboardBackAfterBox(QWidget* owner) : owner_(owner) {}
    ~KeyboardBackAfterBox()
    {
        if (owner_ && owner_->isVisible())
            owner_->activateWindow();
    }
    KeyboardBackAfterBox(const KeyboardBackAfterBox&) = delete;
    KeyboardBackAfterBox& operator=(const KeyboardBackAfterBox&) = delete;
    QWidget* owner() const { return owner_; }

private:
    QPointer<QWidget> owner_;
};

// What every message box carries: the screens' type, a text and an icon that grow with it, room
// for the whole title, the focus ring.
void dressMessageBox(QMessageBox& box)
{
    box.setFont(boxFont());
    growWithText(box);
    roomForTitle(box);
    new FocusMark(&box);
}

// Shows a box with its buttons' texts given until it is answered: buttons a finger can hit, the
// title as given, the box kept with its screen.
int showBox(QDialog& box)
{
    sizeButtonsForFingers(&box);
    const TitleAsGiven titleAsGiven(&box);
    const BoxOnScreen kept(box);
    return box.exec();
}

} // namespace

void setBoxButtonTexts(const BoxButtonTexts& texts)
{
    chosenButtonTexts() = texts;
}

BoxButtonTexts boxButtonTexts()
{
    const BoxButtonTexts& chosen = chosenButtonTexts();
    return {chosenOr(chosen.yes, QDialogButtonBox::Yes), chosenOr(chosen.no, QDialogButtonBox::No),
            chosenOr(chosen.ok, QDialogButtonBox::Ok),
            chosenOr(chosen.cancel, QDialogButtonBox::Cancel)};
}

void WidgetDialogs::message(Icon icon, const QString& title, const QString& text)
{
    const KeyboardBackAfterBox back(boxOwner());
    QMessageBox box(toQt(icon), titleOrDefault(title), forDisplay(text), QMessageBox::Ok,
                    back.owner());
    dressMessageBox(box);
    setButtonText(box, QMessageBox::Ok, boxButtonTexts().ok);
    showBox(box);
}

bool WidgetDialogs::askYesNo(const QString& title, const QString& text)
{
    const KeyboardBackAfterBox back(boxOwner());
    QMessageBox box(QMessageBox::Question, titleOrDefault(title), forDisplay(text),
                    QMessageBox::Yes | QMessageBox::No, back.owner());
    dressMessageBox(box);
    box.setDefaultButton(QMessageBox::No);
    const BoxButtonTexts buttons = boxButtonTexts();
    setButtonText(box, QMessageBox::Yes, buttons.yes);
    setButtonText(box, QMessageBox::No, buttons.no);
    return showBox(box) == QMessageBox::Yes;
}

std::optional<QString> WidgetDialogs::input(const QString& title, const QString& prompt,
                                            const QString& proposed)
{
    const KeyboardBackAfterBox back(boxOwner());
    QInputDialog box(back.owner());
    box.setFont(boxFont());
    new FocusMark(&box);
    box.setWindowTitle(titleOrDefault(title));
    box.setLabelText(forDisplay(prompt));
    roomForTitle(box);
    box.setTextValue(proposed);
    const BoxButtonTexts buttons = boxButtonTexts();
    box.setOkButtonText(buttons.ok);
    box.setCancelButtonText(buttons.cancel);
    if (showBox(box) != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

Dialogs& dialogs()
{
    return *current();
}

std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> replacement)
{
    auto previous = std::move(current());
    current() = std::move(replacement);
    return previous;
}
