#pragma once

#include <QPixmap>

class QStyleOptionButton;
class QWidget;

// The style's bevel of a button (its outline and shading, no caption), drawn once for each look
// (size, state, colours, style) and then only copied: a screen has many buttons of one size,
// and each outline the style draws is handed by the toolkit to other threads and waited for.
// The pixels are the style's own. The kept looks are few and small; when they outgrow their
// room, they are all let go.
QPixmap buttonBevel(const QStyleOptionButton& option, const QWidget* button);
