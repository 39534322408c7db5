#pragma once

class QMenuBar;
class QStyle;

// The menu bar by the keyboard, beyond a lone Alt: F10 opens it the same way (and closes it
// again), and the entry chosen, by the arrows or under the pointer, is drawn highlighted, so a
// child sees where Enter will go. The style that highlights it is made over base, which it
// takes over.
QStyle* withHighlightedEntries(QStyle* base);
void toggleMenuBarByKeys(QMenuBar* bar);
