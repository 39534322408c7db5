#include "ui/BoxLook.h"

#include "ui/TextSize.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// The widest a message box's text is made before it wraps, at the design's type size.
constexpr int kTextWidth = 500;

QStyle::StandardPixmap standardPixmapOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
    case QMessageBox::NoIcon:
        break;
    }
    return QStyle::SP_MessageBoxQuestion;
}

// The widest a box may be on its screen before the toolkit cuts its text anywhere.
int widestBox(const QMessageBox& box)
{
    const QScreen* screen = box.screen();
    const int width = screen ? screen->availableGeometry().width() : kTextWidth;
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

} // namespace

QFont boxFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    font.setBold(true);
    // The boxes come over a whole screen: with large text on their type grows as the screen's.
    return scaledFont(font, displayTextScale());
}

void growWithText(QMessageBox& box)
{
    const double scale = displayTextScale();
    if (scale <= 1.0)
        return;
    int iconSide = 0;
    if (box.icon() != QMessageBox::NoIcon) {
        iconSide = static_cast<int>(std::lround(
            box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) * scale));
        // The style's icon, drawn larger where it has no larger picture of its own.
        const QIcon standard =
            box.style()->standardIcon(standardPixmapOf(box.icon()), nullptr, &box);
        const qreal ratio = box.devicePixelRatioF();
        QPixmap shown = standard.pixmap(QSize(iconSide, iconSide), ratio);
        if (shown.width() < iconSide * ratio) {
            shown = shown.scaled(QSize(iconSide, iconSide) * ratio, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
            shown.setDevicePixelRatio(ratio);
        }
        box.setIconPixmap(shown);
    }
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!text)
        return;
    // As wide as the text's longest line needs, up to the usual width grown with the type; the
    // rest of the box (the icon, the margins and the gaps) left room beside it.
    int longest = 0;
    const QFontMetrics metrics(box.font());
    for (const QString& line : text->text().split(u'\n'))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    // The label keeps an indent and margins of its own beside its text.
    const QMargins own = text->contentsMargins();
    longest += own.left() + own.right() + 2 * text->margin() + std::max(0, text->indent()) + 1;
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
    const int besides = iconSide + margins.left() + margins.right() +
                        3 * box.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    const int room = widestBox(box) - besides;
    text->setMinimumWidth(
        std::max(0, std::min({longest, static_cast<int>(kTextWidth * scale), room})));
}
