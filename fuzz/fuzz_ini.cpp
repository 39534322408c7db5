// The language-file reader on random file contents, then random section and key lookups, and a
// screen translated from the same file.

#include "FuzzSupport.h"
#include "lang/Catalogue.h"

#include "frame/AppState.h"
#include "lang/IniFile.h"
#include "lang/ProgramFolder.h"
#include "lang/TranslateScreen.h"
#include "ui/Screen.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir* folder = nullptr;
Screen* screen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the end of a run exits without taking the toolkit down first.
    new QApplication(*argc, *argv);
    folder = new QTemporaryDir;
    setProgramFolder(folder->path());
    languageState().CurrentLanguage = QStringLiteral("Fuzz");
    screen = new Screen(QStringLiteral("FormFuzz"), 6000, 4000);
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->setWindowTitle(QStringLiteral("design"));
    const ControlDesign rows[] = {
        {.kind = ControlKind::Label, .name = "Label1", .caption = "a"},
        {.kind = ControlKind::Label, .name = "Label2", .index = 3, .caption = "b"},
        {.kind = ControlKind::Button, .name = "Command1", .caption = "c"},
        {.kind = ControlKind::TextBox, .name = "Text1"},
    };
    screen->buildAll(rows);
    screen->addMenuEntry(QStringLiteral("mnuEsci"), QStringLiteral("Esci"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString section = input.text(24);
    const QString key = input.text(24);
    const QByteArray bytes = input.rest();

    // Read from a file, the same bytes give the same texts as read from memory.
    const QString path = programFile(QStringLiteral("Fuzz.lng"));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(bytes) == bytes.size());
    file.close();

    const IniFile ini = IniFile::fromBytes(bytes);
    for (const QString& wanted : {key, QStringLiteral("0001"), QStringLiteral("Label1.Caption")}) {
        for (const QString& inSection : {section, QStringLiteral("Strings")}) {
            const QString value = ini.value(inSection, wanted);
            require(value.size() <= IniFile::MaxValueLength);
            require(!value.contains(QChar::Null));
            require(value.isValidUtf16());
            const std::optional<QString> fromFile = ReadIniValue(path, inSection, wanted);
            // A file too large to be a language is not read at all.
            require(bytes.size() > IniFile::MaxFileSize ? !fromFile : fromFile == value);
        }
    }

    TranslateScreen(screen);
    return 0;
}
