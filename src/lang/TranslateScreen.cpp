#include "lang/TranslateScreen.h"

#include "lang/Catalogue.h"
#include "lang/IniFile.h"
#include "ui/ControlText.h"
#include "ui/Screen.h"

#include <QCoreApplication>
#include <QPointer>

void TranslateScreen(Screen* screen)
{
    // The file is read once per pass; an unreadable file gives empty texts, like a missing key.
    const QString path = languageFilePath();
    const std::optional<IniFile> file = path.isEmpty() ? std::nullopt : IniFile::open(path);
    const QString section = screen->objectName();
    auto text = [&](const QString& key) { return file ? file->value(section, key) : QString(); };

    if (!screen->windowTitle().isEmpty())
        screen->setWindowTitle(text(section + ".Caption"));
    setTag(screen, text(section + ".Tag"));

    // Copied: handling events between controls must not disturb the walk.
    const QPointer<Screen> alive(screen);
    const QList<QObject*> controls = screen->controls();
    for (QObject* control : controls) {
        if (!alive)
            return;
        const QString base = controlKeyBase(control);
        if (const QString caption = text(base + ".Caption"); !caption.isEmpty())
            setCaption(control, caption);
        if (const QString tip = text(base + ".ToolTipText"); !tip.isEmpty())
            setToolTip(control, tip);
        if (const QString tagText = text(base + ".Tag"); !tagText.isEmpty())
            setTag(control, tagText);
        QCoreApplication::processEvents();
    }
}
