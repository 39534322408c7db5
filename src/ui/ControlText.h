#pragma once

#include "ui/ControlDesign.h"

#include <QString>

class QObject;

// Caption, tooltip, tag and array index of any control kind (labels, buttons, group boxes,
// menu entries), so translation and fitting need not know the kinds.
bool hasCaption(const QObject* control);
QString caption(const QObject* control);
void setCaption(QObject* control, const QString& text);
QString toolTip(const QObject* control);
void setToolTip(QObject* control, const QString& text);
QString tag(const QObject* control);
void setTag(QObject* control, const QString& text);
// The index of an element of a control array; -1 for a control outside any array.
int controlIndex(const QObject* control);
void setControlIndex(QObject* control, int index);
// What the control is to a child who hears the texts (ControlDesign::spoken).
SpokenRole spokenRole(const QObject* control);
void setSpokenRole(QObject* control, SpokenRole role);
// "Name" or "Name(3)".
QString controlKeyBase(const QObject* control);
