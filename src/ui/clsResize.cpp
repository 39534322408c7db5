/*
 * Scales a screen's controls and fonts from one captured baseline. CaptureLayout stores the inner
 * size, the controls' measures and the fonts; ResizeControls multiplies the stored measures by the
 * ratio of the present inner size to the stored one, then sets the fonts. Resizing does not write
 * to the stored measures, so the capture must come first, while the screen still has its design
 * size.
 */
#include "ui/clsResize.h"

#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Screen.h"
#include "ui/TextSize.h"
#include "ui/Twips.h"

#include <QMenu>
#include <QMenuBar>
#include <cmath>

namespace {

std::int32_t toWholeTwips(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value)); // halves go to even
}

} // namespace

clsResize::clsResize() = default;
clsResize::~clsResize() = default;

Screen* clsResize::SourceForm() const
{
    return source_;
}

void clsResize::setSourceForm(Screen* screen)
{
    source_ = screen;
}

// A tag without a leading '@' leaves all four measures free to scale. After '@' only the letters
// present count, in either case: "@lw" scales left and width, and a bare "@" pins everything.
clsResize::Rule clsResize::ruleFromTag(const QString& tag)
{
    const QString upper = tag.toUpper();
    if (upper.isEmpty() || upper.at(0) != '@')
        return {};
    return {upper.contains('L'), upper.contains('T'), upper.contains('W'), upper.contains('H')};
}

void clsResize::CaptureLayout()
{
    if (!source_)
        return;
    const QSizeF inner = source_->innerSizeTwips();
    designWidth_ = toWholeTwips(inner.width());
    designHeight_ = toWholeTwips(inner.height());
    records_.clear();
    records_.reserve(source_->controls().size());
    fonts_.clear();
    appliedTextScale_ = 1.0;
    for (QObject* control : source_->controls()) {
        LayoutRecord record;
        record.control = control;
        // A line's four numbers are its two ends, a widget's are left, top, width and height;
        // ResizeControls must branch on the same types to read them back.
        if (auto* line = qobject_cast<LineControl*>(control)) {
            const LineControl::Ends ends = line->ends();
            record.measures[0] = toWholeTwips(ends.x1);
            record.measures[1] = toWholeTwips(ends.y1);
            record.measures[2] = toWholeTwips(ends.x2);
            record.measures[3] = toWholeTwips(ends.y2);
        } else if (auto* widget = qobject_cast<QWidget*>(control)) {
            const TwipsRect rect = twipsGeometry(widget);
            record.measures[0] = toWholeTwips(rect.left);
            record.measures[1] = toWholeTwips(rect.top);
            record.measures[2] = toWholeTwips(rect.width);
            record.measures[3] = toWholeTwips(rect.height);
            fonts_.push_back({widget, widget->font()});
        }
        records_.push_back(record);
    }
    if (QWidget* bar = source_->menuWidget())
        fonts_.push_back({bar, bar->font()});
    for (QMenu* menu : source_->findChildren<QMenu*>())
        fonts_.push_back({menu, menu->font()});
    needsCapture_ = false;
}

// With large text on and a title bar 30 pixels high, the reference is 800 x 570, so a window of
// 1600 x 1140 gives 2.
double clsResize::textScaleNow() const
{
    // The window the screen has on an 800 x 600 display: the display less the window's frame,
    // if a window manager gives it one. The menu bar is part of the window, so a taller bar of
    // larger type does not change the scale it comes from.
    const QSizeF frame = QSizeF(source_->frameGeometry().size() - source_->geometry().size());
    return textScale(QSizeF(source_->size()), QSizeF(kSmallestDisplay) - frame);
}

void clsResize::applyTextScale(double scale)
{
    if (scale == appliedTextScale_)
        return;
    appliedTextScale_ = scale;
    for (const FontRecord& record : fonts_) {
        if (record.widget)
            record.widget->setFont(scaledFont(record.design, scale));
    }
}

void clsResize::SizeFormToScreen(int percent)
{
    if (!source_)
        return;
    // The capture has to come before the screen is resized: otherwise ResizeControls below would
    // take the new size as the design size and scale nothing.
    if (needsCapture_)
        CaptureLayout();
    const QSizeF display = displaySizeTwips();
    const QPointF origin = displayOriginTwips();
    const double share = percent / 100.0;
    // At 50 percent an 800 x 600 display, 12000 x 9000 twips, gives 6000 x 4500, placed 3000 and
    // 2250 in from the monitor's corner.
    const double h = std::floor(share * display.height());
    const double w = std::floor(share * display.width());
    source_->setGeometryTwips(
        {origin.x() + (display.width() - w) / 2, origin.y() + (display.height() - h) / 2, w, h});
    ResizeControls();
}

void clsResize::ResizeControls()
{
    // A minimised screen is turned away before the capture, so its size cannot become the design
    // size here.
    if (!source_ || source_->controls().isEmpty() || source_->isMinimized())
        return;
    if (needsCapture_) {
        CaptureLayout();
        return;
    }
    // A zero design size cannot be scaled from; leave the layout as it is.
    if (designWidth_ <= 0 || designHeight_ <= 0)
        return;

    // Repainting waits until everything has moved; the earlier state is restored at the end, as a
    // caller may already have switched updates off.
    const bool wasUpdating = source_->updatesEnabled();
    source_->setUpdatesEnabled(false);
    const QSizeF inner = source_->innerSizeTwips();
    const double sy = inner.height() / designHeight_;
    // An inner width of 18000 over a design width of 12000 makes sx 1.5, so a left of 1000 becomes
    // 1500.
    const double sx = inner.width() / designWidth_;
    for (const LayoutRecord& record : records_) {
        QObject* control = record.control;
        if (!control)
            continue;
        const Rule rule = ruleFromTag(tag(control));
        const auto* m = record.measures;
        if (auto* line = qobject_cast<LineControl*>(control)) {
            // Starts from the present ends, so those the tag pins stay where they are.
            LineControl::Ends ends = line->ends();
            if (rule.left)
                ends.x1 = m[0] * sx;
            if (rule.top)
                ends.y1 = m[1] * sy;
            if (rule.width)
                ends.x2 = m[2] * sx;
            if (rule.height)
                ends.y2 = m[3] * sy;
            line->setEnds(ends);
        } else if (auto* widget = qobject_cast<QWidget*>(control)) {
            TwipsRect rect = twipsGeometry(widget);
            // A label that sizes itself to its text keeps the size of its text.
            const auto* label = qobject_cast<LabelControl*>(widget);
            const bool fixedSize = label && label->autoSize();
            if (rule.left)
                rect.left = m[0] * sx;
            if (rule.top)
                rect.top = m[1] * sy;
            if (rule.width && !fixedSize)
                rect.width = m[2] * sx;
            if (rule.height && !fixedSize)
                rect.height = m[3] * sy;
            setTwipsGeometry(widget, rect);
        }
    }
    // After the geometry, so a label that sizes itself to its text does so at its new place.
    applyTextScale(textScaleNow());
    source_->setUpdatesEnabled(wasUpdating);
}

// Makes the present sizes and fonts the new baseline, whatever was captured before; without a
// screen it does nothing.
void clsResize::ReInitialise()
{
    CaptureLayout();
}
