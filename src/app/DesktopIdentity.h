#pragma once

#include <QIcon>

// The program's icon: the icon theme folder installed beside the data (share/icons beside
// share/quorbella) or the build's copy in the program folder, else the desktop's icon theme.
QIcon programIcon();
// The desktop entry that the windows belong to.
void setUpDesktopIdentity();
// The icon of every window. Reading its files takes a while: the start does it once the title
// screen is on the display.
void setUpProgramIcon();
