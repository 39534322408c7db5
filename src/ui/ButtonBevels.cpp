#include "ui/ButtonBevels.h"

#include <QList>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <map>
#include <tuple>

namespace {

// Room for the kept bevels: a few looks of the largest buttons of a 4K display.
constexpr qint64 kKeptBytes = 8 * 1024 * 1024;

// The style, the size, the scale, the state and the features, then every colour of the palette's
// current group: two palettes of the same colours are alike, whatever object holds them.
using BevelKey = std::tuple<const QStyle*, int, int, int, int, int, QList<QRgb>>;

QList<QRgb> coloursOf(const QPalette& palette)
{
    QList<QRgb> colours;
    colours.reserve(QPalette::NColorRoles);
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        colours << palette.color(static_cast<QPalette::ColorRole>(role)).rgba();
    return colours;
}

struct KeptBevels {
    std::map<BevelKey, QPixmap> looks;
    qint64 bytes = 0;
};

KeptBevels& kept()
{
    static KeptBevels bevels;
    return bevels;
}

} // namespace

QPixmap buttonBevel(const QStyleOptionButton& option, const QWidget* button)
{
    const QStyle* style = button->style();
    const qreal ratio = button->devicePixelRatioF();
    const QSize size = option.rect.size();
    const BevelKey key{style,
                       size.width(),
                       size.height(),
                       qRound(ratio * 100),
                       static_cast<int>(option.state),
                       static_cast<int>(option.features),
                       coloursOf(option.palette)};
    KeptBevels& bevels = kept();
    if (const auto found = bevels.looks.find(key); found != bevels.looks.end())
        return found->second;

    QPixmap bevel(size * ratio);
    bevel.setDevicePixelRatio(ratio);
    bevel.fill(Qt::transparent);
    {
        QPainter painter(&bevel);
        QStyleOptionButton atOrigin = option;
        atOrigin.rect = QRect(QPoint(0, 0), size);
        style->drawControl(QStyle::CE_PushButtonBevel, &atOrigin, &painter, button);
    }
    const qint64 bytes = qint64(bevel.width()) * bevel.height() * 4;
    if (bevels.bytes + bytes > kKeptBytes) {
        bevels.looks.clear();
        bevels.bytes = 0;
    }
    bevels.looks.emplace(key, bevel);
    bevels.bytes += bytes;
    return bevel;
}
