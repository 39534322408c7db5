#pragma once

#include <QFont>

class QDialog;
class QMessageBox;

// The program's boxes in the screens' type: bold Arial at 12 points, grown by the large-text
// choice as the screens' type grows on the display.
QFont boxFont();
// With large text on, a message box grows with its type: its icon as much, and its text as wide
// as it needs up to the toolkit's 500 px grown as much, where the display leaves room. The
// toolkit keeps both at their usual size whatever the type, so the text wraps into many short
// lines beside a small icon.
void growWithText(QMessageBox& box);
// A window manager writes a box's title in its bar beside its own buttons and cuts it where the
// box is narrower ("Utilizzare i nu… ri entro il 99"): the box is made as wide as that needs,
// where its screen leaves room.
void roomForTitle(QDialog& box);
