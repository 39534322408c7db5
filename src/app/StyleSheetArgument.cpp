/*
 * Compacts the argument array in place: styleSheetValue recognises the option and finds its value,
 * regularFileStatus checks the file behind it, and the argument is then copied down or skipped
 * with a message. The style sheet's text is not used here, only the status of its file.
 */
#include "app/StyleSheetArgument.h"

#include "ui/RegularFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <optional>

namespace {

// Far more than any style sheet a school would write.
constexpr qint64 kLargestStyleSheetBytes = 1024 * 1024;

constexpr QByteArrayView kOption = "-stylesheet";

// The style sheet an argument names, as the toolkit reads it: the value after '=' or the next
// argument. nullopt when the argument is no style sheet option.
std::optional<QByteArrayView> styleSheetValue(QByteArrayView argument, const char* next,
                                              bool& takesNext)
{
    takesNext = false;
    if (argument.startsWith("--"))
        argument = argument.sliced(1);
    if (argument == kOption) {
        // As the last argument the option names no file, so it counts as no option and stays in
        // argv.
        if (!next)
            return std::nullopt;
        takesNext = true;
        return QByteArrayView(next);
    }
    // The '=' must follow at once: "-stylesheets" is no match, "-stylesheet=a.qss" gives "a.qss",
    // and "-stylesheet=" gives an empty value that is still checked as a path.
    if (argument.startsWith(kOption) && argument.sliced(kOption.size()).startsWith('='))
        return argument.sliced(kOption.size() + 1);
    return std::nullopt;
}

const char* reason(RegularFileRead::Status status)
{
    switch (status) {
    case RegularFileRead::Status::Missing:
        return "it does not exist";
    case RegularFileRead::Status::NotRegular:
        return "it is not a regular file";
    case RegularFileRead::Status::TooLarge:
        return "it is larger than 1 MB";
    case RegularFileRead::Status::Unreadable:
    case RegularFileRead::Status::Read:
        break;
    }
    return "it cannot be read";
}

} // namespace

void dropUnreadableStyleSheets(int& argc, char** argv)
{
    // argv[0] stays in place. kept never passes i, so a copy downwards cannot overwrite an
    // argument not yet looked at.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        bool takesNext = false;
        const std::optional<QByteArrayView> value =
            styleSheetValue(argv[i], i + 1 < argc ? argv[i + 1] : nullptr, takesNext);
        if (value) {
            const QString path = QFile::decodeName(value->toByteArray());
            const RegularFileRead::Status status = regularFileStatus(path, kLargestStyleSheetBytes);
            if (status != RegularFileRead::Status::Read) {
                std::fprintf(stderr, "%s: the style sheet %s is left out: %s.\n",
                             qPrintable(QCoreApplication::applicationName()),
                             value->toByteArray().constData(), reason(status));
                // The value goes with its option; left behind, it would stand in argv as an
                // argument of its own.
                i += takesNext ? 1 : 0;
                continue;
            }
        }
        argv[kept++] = argv[i];
        if (value && takesNext)
            argv[kept++] = argv[++i];
    }
    argc = kept;
    argv[argc] = nullptr;
}
