// What a child sees: every caption fits its box at the smallest display, pictures keep their
// shape, and a locked answer stays readable.

#include "TestSupport.h"
#include "lang/Catalogue.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "ui/Controls.h"
#include "ui/Screen.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// The room a control gives its caption, and how the caption is laid out in it.
struct CaptionRoom {
    QRect area;
    int flags = 0;
};

std::optional<CaptionRoom> roomOf(QWidget* control)
{
    if (auto* button = qobject_cast<ButtonControl*>(control))
        return CaptionRoom{button->captionArea(), Qt::AlignCenter | Qt::TextWordWrap};
    if (auto* label = qobject_cast<LabelControl*>(control)) {
        if (label->autoSize())
            return std::nullopt; // sized to its text
        return CaptionRoom{label->contentsRect(),
                           int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
    }
    QStyleOptionButton option;
    option.initFrom(control);
    if (qobject_cast<QCheckBox*>(control))
        return CaptionRoom{
            control->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, control),
            Qt::AlignLeft | Qt::AlignVCenter};
    if (qobject_cast<QRadioButton*>(control))
        return CaptionRoom{
            control->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, control),
            Qt::AlignLeft | Qt::AlignVCenter};
    return std::nullopt;
}

QString textOf(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return {};
}

// A screen on the smallest display, in one of the shipped languages, as a child meets it:
// with the buttons' pictures, which take room from their captions.
Screen* openAtTheSmallestDisplay(TestEnvironment& env, const QString& screen,
                                 const QString& language)
{
    for (const QString& name : shippedLanguageNames())
        env.copyShipped(name + ".lng");
    QDir(env.folder()).mkdir(QStringLiteral("pictures"));
    for (const QString& picture :
         QDir(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR "/pictures")).entryList(QDir::Files))
        env.copyShipped("pictures/" + picture);
    env.writeFile("LangSetting.ini", "[Language]\r\nCurrentLanguage=" + language.toUtf8() + "\r\n");
    setDisplaySizeTwips(QSizeF(800, 600) * kTwipsPerPixel);
    AppState& state = appState();
    state.MaxNumber = 99;
    state.ExerciseMode = QStringLiteral("1");
    languageState().CurrentLanguage = language;
    followCurrentLanguage();
    return openTestScreen(screen);
}

} // namespace

class TestLooks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captionsFitAtTheSmallestDisplay_data();
    void captionsFitAtTheSmallestDisplay();
    void menuBarEntriesFitAtTheSmallestDisplay_data();
    void menuBarEntriesFitAtTheSmallestDisplay();
    void buttonPictureGivesWayToItsCaption_data();
    void buttonPictureGivesWayToItsCaption();
    void picturesKeepTheirShape_data();
    void picturesKeepTheirShape();
    void lockedAnswerStaysReadable();
};

void TestLooks::captionsFitAtTheSmallestDisplay_data()
{
    addScreenInLanguageRows();
}

void TestLooks::captionsFitAtTheSmallestDisplay()
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    TestEnvironment env;
    Screen* opened = openAtTheSmallestDisplay(env, screen, language);
    QVERIFY(opened);
    QStringList cut;
    for (QObject* control : opened->controls()) {
        auto* widget = qobject_cast<QWidget*>(control);
        if (!widget || !widget->isVisibleTo(opened))
            continue;
        const QString text = textOf(widget);
        const std::optional<CaptionRoom> room = roomOf(widget);
        if (text.isEmpty() || !room)
            continue;
        if (auto* button = qobject_cast<ButtonControl*>(widget)) {
            const QRect picture = button->pictureArea();
            const QRect caption = button->captionPlace();
            if (!button->rect().contains(caption) ||
                (!picture.isEmpty() &&
                 (!button->rect().contains(picture) || picture.intersects(caption))))
                cut << QStringLiteral("%1 \"%2\": the picture or the caption leaves the button, "
                                      "or the picture covers the caption")
                           .arg(widget->objectName(), text);
        }
        const QRect needed = widget->fontMetrics().boundingRect(room->area, room->flags, text);
        if (needed.width() > room->area.width() || needed.height() > room->area.height())
            cut << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                       .arg(widget->objectName(), text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room->area.width())
                       .arg(room->area.height());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

void TestLooks::menuBarEntriesFitAtTheSmallestDisplay_data()
{
    // The title screen and the two submenus have no menus.
    addScreenInLanguageRows({}, {"FormAvvio", "FormMenuGrafici", "FormMenuNumeri"});
}

void TestLooks::menuBarEntriesFitAtTheSmallestDisplay()
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    TestEnvironment env;
    Screen* opened = openAtTheSmallestDisplay(env, screen, language);
    QVERIFY(opened);
    auto* bar = qobject_cast<QMenuBar*>(opened->menuWidget());
    QVERIFY(bar);
    // An entry that does not fit goes behind the bar's extension button, where a child never
    // finds it.
    QStringList hidden;
    for (QAction* entry : bar->actions()) {
        const QRect place = bar->actionGeometry(entry);
        if (entry->isVisible() && (place.isEmpty() || !bar->rect().contains(place)))
            hidden << QStringLiteral("\"%1\"").arg(entry->text());
    }
    QVERIFY2(hidden.isEmpty(),
             qPrintable(QStringLiteral("%1 px wide: %2").arg(bar->width()).arg(hidden.join(", "))));
}

void TestLooks::buttonPictureGivesWayToItsCaption_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("picture"); // where it goes: beside, above or none
    QTest::newRow("room beside it") << QSize(300, 60) << "Tauschen"
                                    << "beside";
    QTest::newRow("narrow and tall: above it") << QSize(100, 80) << "Tauschen"
                                               << "above";
    QTest::newRow("narrow and tall, two words") << QSize(100, 100) << "Neu anfangen"
                                                << "above";
    QTest::newRow("no room for a picture") << QSize(90, 26) << "Tauschen"
                                           << "none";
}

void TestLooks::buttonPictureGivesWayToItsCaption()
{
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(QString, picture);
    TestEnvironment env;
    QDir(env.folder()).mkdir(QStringLiteral("pictures"));
    env.copyShipped(QStringLiteral("pictures/cambio.png"));
    openTestScreen(QStringLiteral("FormAvvio")); // the pictures folder is the program's
    closeAllScreens();
    ButtonControl button;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    button.setFont(font);
    button.setText(caption);
    button.setPicture(QStringLiteral("cambio.png"));
    button.resize(size);

    const QRect shown = button.pictureArea();
    const QRect room = button.captionArea();
    if (picture == "none") {
        QVERIFY(shown.isEmpty());
        return;
    }
    const QRect place = button.captionPlace();
    QVERIFY(!shown.isEmpty());
    QVERIFY(button.rect().contains(shown));
    QVERIFY(button.rect().contains(place));
    QVERIFY(!shown.intersects(place));
    const QRect needed =
        button.fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, caption);
    QVERIFY(needed.width() <= room.width() && needed.height() <= room.height());
    if (picture == "beside") {
        QCOMPARE(shown.height(), size.height() * 3 / 5);
        QVERIFY(shown.right() < place.left());
    } else {
        QVERIFY(shown.bottom() < place.top());
    }
}

void TestLooks::picturesKeepTheirShape_data()
{
    QTest::addColumn<QSize>("display");
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

void TestLooks::picturesKeepTheirShape()
{
    QFETCH(QSize, display);
    TestEnvironment env;
    env.useShippedLanguages();
    QDir(env.folder()).mkdir(QStringLiteral("pictures"));
    env.copyShipped(QStringLiteral("pictures/si.png"));
    setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
    appState().MaxNumber = 99;
    Screen* screen = openTestScreen(QStringLiteral("FormMM"));
    auto* icon = screen->get<ImageControl>(u"ComandoIconaSi");
    const QRect shown = icon->pictureArea();
    // The round icon stays round, as large as its box allows, in the middle of the box.
    QCOMPARE(shown.width(), shown.height());
    QCOMPARE(shown.width(), std::min(icon->width(), icon->height()));
    QVERIFY(qAbs(shown.center().x() - icon->rect().center().x()) <= 1);
    QVERIFY(qAbs(shown.center().y() - icon->rect().center().y()) <= 1);
}

void TestLooks::lockedAnswerStaysReadable()
{
    TestEnvironment env;
    env.useShippedLanguages();
    appState().MaxNumber = 99;
    appState().ExerciseMode = QStringLiteral("7"); // "più 1"
    env.random().push({0.0, drawFor(40, 98)});
    Screen* screen = openTestScreen(QStringLiteral("FormScri"));
    auto* box = screen->get<TextBoxControl>(u"Text1");
    typeAnswer(box, QString::number(appState().CurrentNumber));
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
    QVERIFY(!box->isEnabled());

    // The child's right answer is drawn in dark text on the box's own background.
    const QPalette colours = box->palette();
    QCOMPARE(colours.color(QPalette::Disabled, QPalette::Text),
             colours.color(QPalette::Active, QPalette::Text));
    QCOMPARE(colours.color(QPalette::Disabled, QPalette::Base),
             colours.color(QPalette::Active, QPalette::Base));
    const QImage drawn = box->grab(box->rect().adjusted(6, 6, -6, -6)).toImage();
    int darkest = 255;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
    }
    QVERIFY2(darkest < 80, qPrintable(QString::number(darkest)));
}

QTEST_MAIN(TestLooks)
#include "test_looks.moc"
