#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the program was asked for on its command line.
struct CommandLine {
    // Set when the program ends at once (help, version, a refused argument), with what it
    // prints on standard output and standard error.
    std::optional<int> exitStatus;
    QString output;
    QString error;
    bool windowed = false;
    // A language file's own name (its case as in the folder); "" for the saved choice.
    QString language;
    // The menuChoices() turned on for this run, by their setting keys.
    QStringList choices;
};

// The program's name comes first, as in QCoreApplication::arguments(). Languages are looked
// up in the program folder.
CommandLine readCommandLine(const QStringList& arguments);
// Windowed screens and the start language, for this run only.
void applyCommandLine(const CommandLine& line);
// Reads, prints and applies; the exit status when the program must end now.
std::optional<int> handleCommandLine(const QStringList& arguments);
