#include "ui/Dialogs.h"

#include "ui/Screen.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

std::unique_ptr<Dialogs>& current()
{
    static std::unique_ptr<Dialogs> instance = std::make_unique<WidgetDialogs>();
    return instance;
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

QFont boxFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(12);
    return font;
}

} // namespace

void WidgetDialogs::message(Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(toQt(icon), titleOrDefault(title), forDisplay(text), QMessageBox::Ok,
                    boxOwner());
    box.setFont(boxFont());
    box.exec();
}

bool WidgetDialogs::askYesNo(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, titleOrDefault(title), forDisplay(text),
                    QMessageBox::Yes | QMessageBox::No, boxOwner());
    box.setFont(boxFont());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> WidgetDialogs::input(const QString& title, const QString& prompt,
                                            const QString& proposed)
{
    QInputDialog box(boxOwner());
    box.setFont(boxFont());
    box.setWindowTitle(titleOrDefault(title));
    box.setLabelText(forDisplay(prompt));
    box.setTextValue(proposed);
    if (box.exec() != QDialog::Accepted)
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
