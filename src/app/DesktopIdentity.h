#pragma once

#include <QIcon>

// The program's icon: the icon theme folder installed beside the data (share/icons beside
// share/quorbella) or the build's copy in the program folder, else the desktop's icon theme.
QIcon programIcon();
// The desktop entry that the windows belong to, and the icon of every window.
void setUpDesktopIdentity();
