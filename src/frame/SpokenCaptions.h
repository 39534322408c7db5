#pragma once

class QWidget;

// With reading aloud on, what a child touches is named: a button's caption (a check box's, an
// option's) is said when the keyboard brings the focus to it, and when the pointer (once moved) or
// a finger rests on it for about a second, never on a plain click. A button that shows a number (a
// cell of the table, a number to put in order) is part of the exercise and is not read by itself.
// Installed once on every screen as it opens; with the choice off it says nothing.
void speakCaptionsOnRest(QWidget* screen);
