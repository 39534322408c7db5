#pragma once

#include <QString>
#include <optional>

// Where the language files, LangSetting.ini and suoni/ are looked up: the program's own
// folder, or the installed data folder when the program runs from an install.
QString programFolder();
// Tests point it at a temporary folder of fixtures; an empty path restores the default.
void setProgramFolder(const QString& folder);
// programFolder() joined with a file name, without doubling the separator.
QString programFile(const QString& fileName);
// Whether the program folder can be written (it cannot when the program is installed). Tests
// can answer for it; nullopt restores the real answer.
bool isProgramFolderWritable();
void setProgramFolderWritable(std::optional<bool> writable);
