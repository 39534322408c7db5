#include "ui/TextSize.h"

#include "ui/Twips.h"

#include <QApplication>
#include <QFont>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

bool& largeTextOn()
{
    static bool on = false;
    return on;
}

// The tick box of a check box as tall as a line of its text, the dot of an option button three
// quarters of that, about the height of the digits beside it; a press anywhere on the control
// counts.
class TextSizedIndicatorStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override
    {
        if (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        const int own = QProxyStyle::pixelMetric(metric, option, widget);
        if (!widget)
            return own;
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return std::max(own, widget->fontMetrics().height());
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return std::max(own, widget->fontMetrics().height() * 3 / 4);
        default:
            return own;
        }
    }
};

} // namespace

void setLargeText(bool on)
{
    largeTextOn() = on;
}

double textScale(QSizeF window, QSizeF windowAt800x600)
{
    if (!largeTextOn() || windowAt800x600.isEmpty())
        return 1.0;
    const double scale = std::min(window.width() / windowAt800x600.width(),
                                  window.height() / windowAt800x600.height());
    return std::max(1.0, scale);
}

double displayTextScale()
{
    return textScale(displaySizeTwips() / kTwipsPerPixel, QSizeF(kSmallestDisplay));
}

QFont scaledFont(const QFont& design, double scale)
{
    QFont font = design;
    if (scale == 1.0)
        return font;
    if (design.pointSizeF() > 0)
        font.setPointSizeF(design.pointSizeF() * scale);
    else if (design.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(design.pixelSize() * scale)));
    return font;
}

void useTextSizedIndicator(QWidget* box)
{
    // One style for every such box, made over the application's own once that is set.
    static QPointer<TextSizedIndicatorStyle> style;
    if (!style) {
        style = new TextSizedIndicatorStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    box->setStyle(style);
}
