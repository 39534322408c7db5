/*
 * Turns the command line into a CommandLine value, prints its texts and, when the program is to go
 * on, applies it. handleCommandLine runs these steps in turn: readCommandLine reports help,
 * version and errors through exitStatus instead of ending the process, print sends the texts to
 * the two standard streams, and applyCommandLine passes the choices on for this run. The toolkit's
 * options are taken out before parsing, because the parser would refuse them as unknown.
 */
#include "app/CommandLine.h"

#include "app/FormMenu.h"

#include "lang/Catalogue.h"
#include "lang/ProgramFolder.h"
#include "ui/WindowMode.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

constexpr int kUsageError = 2;

// A name typed in any case finds its file; the file's own spelling wins when both exist.
QString languageNamed(const QString& typed, const QStringList& names)
{
    // An unsafe name gives the same empty answer as an unknown one, so the caller has a single
    // case to refuse.
    if (typed.isEmpty() || !isSafeLanguageName(typed))
        return {};
    if (names.contains(typed))
        return typed;
    for (const QString& name : names) {
        if (name.compare(typed, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

// The toolkit's own options, which its application object takes from the command line itself:
// they are left to it, single dash or double, with their value after a space or an '='.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},
    {"qwindowicon", true},     {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

QStringList withoutToolkitOptions(const QStringList& arguments)
{
    // The program's name is kept unexamined, since the parser skips the first entry too; mid()
    // also copes with an empty list.
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        QStringView name(argument);
        if (!name.startsWith(u'-')) {
            kept << argument;
            continue;
        }
        // Both dash forms come down to the bare name: "--platform=xcb" gives "platform" with its
        // value joined, "-platform" gives the same name with the value still to come.
        name = name.mid(name.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool valueJoined = equals >= 0;
        if (valueJoined)
            name = name.left(equals);
        const auto* option = std::find_if(
            std::begin(kToolkitOptions), std::end(kToolkitOptions),
            [name](const ToolkitOption& known) { return name == QLatin1String(known.name); });
        if (option == std::end(kToolkitOptions)) {
            kept << argument;
            continue;
        }
        // A separate value is skipped with its option, or it would be left over as a positional
        // argument and refused. When the option comes last without a value, the extra step just
        // ends the loop.
        if (option->takesValue && !valueJoined)
            ++i;
    }
    return kept;
}

CommandLine refused(const QString& message, const QString& usage = {})
{
    CommandLine line;
    line.exitStatus = kUsageError;
    line.error = QCoreApplication::applicationName() + QStringLiteral(": ") + message + u'\n';
    if (!usage.isEmpty())
        line.error += u'\n' + usage;
    return line;
}

CommandLine finished(const QString& output)
{
    CommandLine line;
    line.exitStatus = 0;
    line.output = output;
    return line;
}

void print(const QString& text, std::FILE* stream)
{
    // Written by length and not as a format, so a '%' in a typed argument comes out as typed.
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

} // namespace

// The order of the checks decides the answer: a parse error wins over help, so "--help --wrong"
// ends with status 2 and the help text goes to standard error.
CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Arithmetic exercises for children with the whole numbers up to 99."));
    // Not addHelpOption(): its --help-all can only be shown by ending the process.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Starts in this language (a language file such as English) without "
                       "changing the language chosen in the menu."),
        QStringLiteral("name"));
    const QCommandLineOption windowed(
        QStringLiteral("windowed"),
        QStringLiteral("Shows every screen as an ordinary window of its own size instead of "
                       "on the whole display."));
    parser.addOptions({language, windowed});
    // The options come from the menu's own table, so a choice added there is accepted here without
    // further change.
    for (const MenuChoice& choice : menuChoices()) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(choice.option),
                                            QString::fromLatin1(choice.optionHelp)));
    }

    // parse() and not process(), which would print and end the process itself before the caller
    // gets an answer.
    if (!parser.parse(withoutToolkitOptions(arguments)))
        return refused(parser.errorText(), parser.helpText());
    if (!parser.positionalArguments().isEmpty()) {
        return refused(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()),
                       parser.helpText());
    }
    if (parser.isSet(help))
        return finished(parser.helpText());
    if (parser.isSet(version)) {
        return finished(QCoreApplication::applicationName() + u' ' +
                        QCoreApplication::applicationVersion() + u'\n');
    }

    CommandLine line;
    line.windowed = parser.isSet(windowed);
    // Options become setting keys here: "--large-text" adds "LargeText", the key that
    // applyCommandLine gives to setStartChoice.
    for (const MenuChoice& choice : menuChoices()) {
        if (parser.isSet(QString::fromLatin1(choice.option)))
            line.choices << QString::fromLatin1(choice.settingKey);
    }
    // Tested by isSet(), so "--language=" with no name is refused and not mistaken for the saved
    // choice, which an empty language also stands for. If the option is repeated, value() takes
    // the last one.
    if (parser.isSet(language)) {
        const QString typed = parser.value(language);
        const QStringList names = languageNames();
        line.language = languageNamed(typed, names);
        if (line.language.isEmpty()) {
            const QString choice =
                names.isEmpty()
                    ? QStringLiteral("there is none in %1")
                          .arg(QDir::toNativeSeparators(programFolder()))
                    : QStringLiteral("choose one of: %1").arg(names.join(QStringLiteral(", ")));
            // Both texts go in through one arg() call, so a "%2" inside the typed name is not
            // replaced in its turn.
            return refused(
                QStringLiteral("There is no language file '%1' (%2).").arg(typed, choice));
        }
    }
    return line;
}

void applyCommandLine(const CommandLine& line)
{
    setWindowedScreens(line.windowed);
    setStartLanguage(line.language);
    // Cleared first because only the choices turned on are listed: one left from an earlier call
    // would otherwise stay on.
    clearStartChoices();
    for (const QString& key : line.choices)
        setStartChoice(key, true);
}

std::optional<int> handleCommandLine(const QStringList& arguments)
{
    const CommandLine line = readCommandLine(arguments);
    print(line.output, stdout);
    print(line.error, stderr);
    // Tests whether a status is present, not its value: help and version end with 0 and must not
    // be applied either.
    if (!line.exitStatus)
        applyCommandLine(line);
    return line.exitStatus;
}
