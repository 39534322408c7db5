#pragma once

class QPointerEvent;

// A press made by a finger on a touch screen or by a pen, not by a mouse (or a touchpad, which
// moves a pointer as a mouse does). The toolkit turns a touch nobody takes into mouse events
// that name the device they came from.
bool byFingerOrPen(const QPointerEvent& event);
