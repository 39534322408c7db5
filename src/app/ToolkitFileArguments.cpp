/*
 * Filters argv in place by a table of options that name files. fileArgument matches an argument
 * against the table and finds its value, the file's status is checked against that option's size
 * limit, and the argument is kept or reported and skipped. A further option of this kind needs
 * only a new row in the table.
 */
#include "app/ToolkitFileArguments.h"

#include "ui/RegularFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <optional>

namespace {

struct FileOption {
    QByteArrayView name; // with one dash
    const char* what;
    qint64 largestBytes; // far more than any such file a school would make
    const char* largest;
};

// The last column is the limit as the message prints it, so it must be changed together with the
// number of bytes.
constexpr FileOption kFileOptions[] = {
    {"-stylesheet", "style sheet", 1024 * 1024, "1 MB"},
    {"-qwindowicon", "window icon", 4 * 1024 * 1024, "4 MB"},
    {"-icon", "window icon", 4 * 1024 * 1024, "4 MB"},
};

// Owns nothing: option points into kFileOptions and value into the strings of argv, so both stay
// valid while the array is compacted.
struct FileArgument {
    const FileOption* option;
    QByteArrayView value;
    bool takesNext; // the value is the next argument
};

// The file an argument names, as the toolkit reads it: the value after '=' or the next
// argument. nullopt when the argument is no such option.
std::optional<FileArgument> fileArgument(QByteArrayView argument, const char* next)
{
    if (argument.startsWith("--"))
        argument = argument.sliced(1);
    for (const FileOption& option : kFileOptions) {
        // Without a next argument this fails, and so does the '=' test below; a lone "-icon" at
        // the end is kept.
        if (argument == option.name && next)
            return FileArgument{&option, QByteArrayView(next), true};
        if (argument.startsWith(option.name) && argument.sliced(option.name.size()).startsWith('='))
            return FileArgument{&option, argument.sliced(option.name.size() + 1), false};
    }
    return std::nullopt;
}

QByteArray reason(RegularFileRead::Status status, const FileOption& option)
{
    switch (status) {
    case RegularFileRead::Status::Missing:
        return "it does not exist";
    case RegularFileRead::Status::NotRegular:
        return "it is not a regular file";
    case RegularFileRead::Status::TooLarge:
        return QByteArray("it is larger than ") + option.largest;
    case RegularFileRead::Status::Unreadable:
    case RegularFileRead::Status::Read:
        break;
    }
    return "it cannot be read";
}

} // namespace

void dropUnreadableToolkitFiles(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::optional<FileArgument> file =
            fileArgument(argv[i], i + 1 < argc ? argv[i + 1] : nullptr);
        // An argument that names no file counts as Read, so it takes the same path as an accepted
        // one.
        const RegularFileRead::Status status =
            file ? regularFileStatus(QFile::decodeName(file->value.toByteArray()),
                                     file->option->largestBytes)
                 : RegularFileRead::Status::Read;
        if (status == RegularFileRead::Status::Read) {
            // With "app -icon x -v" and x missing, i skips 1 and 2, "-v" moves from slot 3 to slot
            // 1, and argc becomes 2.
            argv[kept++] = argv[i];
            if (file && file->takesNext)
                argv[kept++] = argv[++i];
            continue;
        }
        std::fprintf(stderr, "%s: the %s %s is left out: %s.\n",
                     qPrintable(QCoreApplication::applicationName()), file->option->what,
                     file->value.toByteArray().constData(),
                     reason(status, *file->option).constData());
        if (file->takesNext)
            ++i;
    }
    argc = kept;
    // Keeps the rule that argv ends with a null pointer, now at the new count.
    argv[argc] = nullptr;
}
