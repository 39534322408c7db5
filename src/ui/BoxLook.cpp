#include "ui/BoxLook.h"

#include "ui/TextSize.h"

#include <QApplication>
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
// What a title bar holds beside its title: the window's icon, three buttons and the margins.
constexpr int kTitleBarRest = 120;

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
int widestBox(const QWidget& box)
{
    const QScreen* screen = box.screen();
    const int width = screen ? screen->availableGeometry().width() : kTextWidth;
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

// What stands beside a message box's text: its icon, the margins and the gaps.
int besideText(const QMessageBox& box, int iconSide)
{
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
    return iconSide + margins.left() + margins.right() +
           3 * box.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
}

// The width a message box's text takes on one line, with the indent and margins its label
// keeps beside it.
int oneLineWidth(const QMessageBox& box, const QLabel& text)
{
    int longest = 0;
    const QFontMetrics metrics(box.font());
    for (const QString& line : text.text().split(u'\n'))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    const QMargins own = text.contentsMargins();
    return longest + own.left() + own.right() + 2 * text.margin() + std::max(0, text.indent()) + 1;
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
    const int room = widestBox(box) - besideText(box, iconSide);
    text->setMinimumWidth(std::max(
        0, std::min({oneLineWidth(box, *text), static_cast<int>(kTextWidth * scale), room})));
}

void roomForTitle(QDialog& box)
{
    // Title bars write in the desktop's type, mostly bold.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int wanted =
        std::min(QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRest,
                 widestBox(box));
    auto* message = qobject_cast<QMessageBox*>(&box);
    if (!message) {
        // An input box takes its size from its layout: its prompt is given the room.
        auto* prompt = box.findChild<QLabel*>();
        const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
        if (prompt) {
            prompt->setMinimumWidth(
                std::max(prompt->minimumWidth(), wanted - margins.left() - margins.right()));
        } else {
            box.setMinimumWidth(std::max(box.minimumWidth(), wanted));
        }
        return;
    }
    // A message box sets its own size from its text's: the text is given the room.
    auto* text = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!text)
        return;
    const int iconSide = message->iconPixmap().deviceIndependentSize().toSize().width();
    const int needed = wanted - besideText(*message, iconSide);
    // A text as long as that on one line needs nothing more; a narrower width given to it would
    // be taken for all it needs, and the box would cut it off instead of wrapping it.
    if (oneLineWidth(*message, *text) >= needed)
        return;
    text->setMinimumWidth(std::max(text->minimumWidth(), needed));
}
