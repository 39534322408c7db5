#pragma once

class QWidget;

// What a child's finger must hit on a touch screen or a board: the menu bar's entries, their
// items and the boxes' buttons, at least 36 pixels high on a 1920 x 1080 display (9 mm on a
// 21.5-inch one) and in proportion on other displays, while large text or the on-screen keys
// are on. The assembly passes the choices down at start-up and at every change.
void setFingerTargets(bool on);
// The least height of such a target now, in pixels; 0 while off.
int fingerTargetHeight();
// The style of every menu bar and menu: its entries keep that height, the bar leaves room above
// them, so that they do not touch the display's top edge, where a board's frame stops a finger,
// and the bar's chosen entry is highlighted (see MenuBarKeys).
void useMenuStyle(QWidget* menuBarOrMenu);
// The menu bar and the menus of a window measured again, after the choice changed.
void refreshFingerSizedEntries(QWidget* window);
// The buttons of a box made that high, before it is shown.
void sizeButtonsForFingers(QWidget* box);
