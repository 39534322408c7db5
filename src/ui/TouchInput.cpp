/*
 * Tells a finger or pen press from a mouse press by the type of the device the event names.
 */
#include "ui/TouchInput.h"

#include <QEventPoint>
#include <QInputEvent>
#include <QPointingDevice>

bool byFingerOrPen(const QPointerEvent& event)
{
    const QPointingDevice* device = event.pointingDevice();
    // No device counts as neither finger nor pen.
    if (!device)
        return false;
    switch (device->type()) {
    case QInputDevice::DeviceType::TouchScreen:
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
        return true;
    default:
        return false;
    }
}
