#include "ui/MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// The toolkit's style highlights an entry only while its menu is open; this one also while it is
// merely chosen.
class ChosenEntryStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !item) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem shown = *item;
        if ((item->state & State_Selected) && (item->state & State_Enabled))
            shown.state |= State_Sunken;
        painter->save();
        // The style underlines an entry as if it reached the foot of the bar; where the bar is
        // taller (finger-sized entries, the loudspeaker beside them) that line would float.
        if (widget && item->rect.bottom() < widget->rect().bottom())
            painter->setClipRect(item->rect.adjusted(0, 0, 0, -1), Qt::IntersectClip);
        QProxyStyle::drawControl(element, &shown, painter, widget);
        painter->restore();
    }
};

} // namespace

QStyle* withHighlightedEntries(QStyle* base)
{
    return new ChosenEntryStyle(base);
}

void toggleMenuBarByKeys(QMenuBar* bar)
{
    // The bar enters and leaves its keyboard mode on a lone Alt, pressed and released, which it
    // watches on its window.
    QWidget* window = bar->window();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}
