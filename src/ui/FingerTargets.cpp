/*
 * Makes menu entries and box buttons tall enough for a finger, in proportion to the display. One
 * flag governs it: while it is off, the least height is 0 and the bar's margin gets no addition.
 * Menu bars and menus share one proxy style that reads the flag at each measurement, so after a
 * change they have to be measured again. Buttons are instead given a minimum height once, when a
 * box is passed in.
 */
#include "ui/FingerTargets.h"

#include "ui/MenuBarKeys.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

namespace {

// At 1920 x 1080: 36 pixels make 9 mm on a 21.5-inch display, and 4 keep the bar's entries off
// the display's edge.
constexpr double kTargetAt1080 = 36;
constexpr double kEdgeRoomAt1080 = 4;
constexpr QSizeF kFullHd{1920, 1080};

bool& targetsOn()
{
    static bool on = false;
    return on;
}

// The smaller ratio counts, so a display of another shape gets no oversized targets: 1366 x 768
// gives 0.7115 and 0.7111, hence 0.7111.
double displayFactor()
{
    const QSizeF display = displaySizeTwips() / kTwipsPerPixel;
    return std::min(display.width() / kFullHd.width(), display.height() / kFullHd.height());
}

class FingerSizedStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize own = QProxyStyle::sizeFromContents(type, option, size, widget);
        const bool entry =
            type == CT_MenuBarItem ||
            (type == CT_MenuItem && qstyleoption_cast<const QStyleOptionMenuItem*>(option) &&
             static_cast<const QStyleOptionMenuItem*>(option)->menuItemType !=
                 QStyleOptionMenuItem::Separator);
        // The height is only raised: with the flag off the least height is 0 and the style's own
        // stands.
        if (entry)
            own.setHeight(std::max(own.height(), fingerTargetHeight()));
        return own;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        const int own = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_MenuBarVMargin && targetsOn())
            return own + static_cast<int>(std::ceil(kEdgeRoomAt1080 * displayFactor()));
        return own;
    }
};

QStyle* fingerSizedStyle()
{
    // One for every menu, made over the application's own style once that is set.
    static QPointer<FingerSizedStyle> style;
    if (!style) {
        // A proxy style owns its base, so it gets a fresh style made by name, not the
        // application's own instance.
        style = new FingerSizedStyle(
            withHighlightedEntries(QStyleFactory::create(QApplication::style()->name())));
        // Setting a style on a widget passes no ownership, so the application owns the shared one.
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void setFingerTargets(bool on)
{
    targetsOn() = on;
}

int fingerTargetHeight()
{
    if (!targetsOn())
        return 0;
    // Rounded up to whole pixels: 36 x 0.7111 = 25.6 becomes 26.
    return static_cast<int>(std::ceil(kTargetAt1080 * displayFactor()));
}

void useMenuStyle(QWidget* menuBarOrMenu)
{
    if (menuBarOrMenu->style() != fingerSizedStyle())
        menuBarOrMenu->setStyle(fingerSizedStyle());
}

void refreshFingerSizedEntries(QWidget* window)
{
    QList<QWidget*> entries;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        entries << bar;
    for (QMenu* menu : window->findChildren<QMenu*>())
        entries << menu;
    for (QWidget* widget : entries) {
        // The style object stays the same, so useMenuStyle() would do nothing here; this event
        // makes the entries' stored sizes stale.
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &changed);
        widget->updateGeometry();
    }
}

void sizeButtonsForFingers(QWidget* box)
{
    const int height = fingerTargetHeight();
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
        button->setMinimumHeight(std::max(button->minimumHeight(), height));
}
