// A button drawn from the kept bevels looks exactly as the style draws it, in every state and
// colour, also after another button of its size was drawn in another look.

#include "ui/ButtonBevels.h"
#include "ui/Controls.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// What the style itself draws for the button, on the background grab() gives it.
QImage styleDrawn(ButtonControl& button)
{
    QImage image(button.size() * button.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(button.devicePixelRatioF());
    image.fill(button.palette().color(QPalette::Window));
    QPainter painter(&image);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features =
        button.isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    if (button.isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &button);
    return image;
}

QImage grabbed(ButtonControl& button)
{
    return button.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestButtonBevels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void bevelIsTheStyles_data();
    void bevelIsTheStyles();
};

void TestButtonBevels::initTestCase()
{
    QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    QVERIFY(style);
    QApplication::setStyle(style);
}

void TestButtonBevels::bevelIsTheStyles_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<QColor>("colour"); // of the button's palette; invalid: the style's own
    QTest::newRow("plain") << true << false << false << QColor();
    QTest::newRow("disabled") << false << false << false << QColor();
    QTest::newRow("pressed") << true << true << false << QColor();
    QTest::newRow("default") << true << false << true << QColor();
    QTest::newRow("another colour") << true << false << false << QColor(0xC04000);
    QTest::newRow("another colour, pressed") << true << true << false << QColor(0x80FF80);
}

void TestButtonBevels::bevelIsTheStyles()
{
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QFETCH(bool, isDefault);
    QFETCH(QColor, colour);
    // A button of the same size already drawn plainly: its kept look must not come back here.
    ButtonControl first;
    first.resize(180, 48);
    (void)grabbed(first);

    ButtonControl button;
    button.resize(180, 48);
    button.setEnabled(enabled);
    button.setDown(down);
    button.setDefault(isDefault);
    if (colour.isValid()) {
        QPalette palette = button.palette();
        palette.setColor(QPalette::Button, colour);
        button.setPalette(palette);
    }
    const QImage expected = styleDrawn(button);
    QCOMPARE(grabbed(button), expected);
    // Drawn again, from the kept look: the same.
    QCOMPARE(grabbed(button), expected);
}

QTEST_MAIN(TestButtonBevels)
#include "test_button_bevels.moc"
