// What a child sees: every caption fits its box at the smallest display, pictures keep their
// shape, and a locked answer stays readable.

#include "TestSupport.h"
#include "lang/Catalogue.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/Feedback.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Pictures.h"
#include "ui/Screen.h"
#include "ui/TextSize.h"
#include "ui/Twips.h"
#include "ui/WindowMode.h"
#include "ui/clsResize.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <limits>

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

// The shipped file in the program folder; a link is as good as a copy for reading, and makes
// the hundreds of screens opened here cheap.
void linkShipped(TestEnvironment& env, const QString& name)
{
    QFile::link(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR "/") + name, env.folder() + '/' + name);
}

// A screen on a display of the given size, in one of the shipped languages, as a child meets
// it: with the buttons' pictures, which take room from their captions.
Screen* openOnDisplay(TestEnvironment& env, const QString& screen, const QString& language,
                      QSize display = QSize(800, 600))
{
    for (const QString& name : shippedLanguageNames())
        linkShipped(env, name + ".lng");
    QDir(env.folder()).mkdir(QStringLiteral("pictures"));
    for (const QString& picture :
         QDir(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR "/pictures")).entryList(QDir::Files))
        linkShipped(env, "pictures/" + picture);
    linkShipped(env, QStringLiteral("pictures/large"));
    env.writeFile("LangSetting.ini", "[Language]\r\nCurrentLanguage=" + language.toUtf8() + "\r\n");
    setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
    AppState& state = appState();
    state.MaxNumber = 99;
    state.ExerciseMode = QStringLiteral("1");
    languageState().CurrentLanguage = language;
    followCurrentLanguage();
    return openTestScreen(screen);
}

// A screen in Italian with numbers up to 99, without the buttons' pictures.
Screen* openItalianScreen(TestEnvironment& env, const QString& screen)
{
    env.useShippedLanguages();
    appState().MaxNumber = 99;
    return openTestScreen(screen);
}

// The screen of the current row of a screen-in-language table, opened on the display.
Screen* openRowScreen(TestEnvironment& env, QSize display = QSize(800, 600))
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    return openOnDisplay(env, screen, language, display);
}

// The captions of the screen's visible controls that do not fit their room, and the buttons
// whose picture and caption do not stand apart inside them.
QStringList cutCaptions(Screen* opened)
{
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
    return cut;
}

// The menu bar's entries that do not fit: they go behind the bar's extension button, where a
// child never finds them.
QStringList hiddenMenuEntries(Screen* opened)
{
    auto* bar = qobject_cast<QMenuBar*>(opened->menuWidget());
    if (!bar)
        return {}; // a screen without menus
    QStringList hidden;
    for (QAction* entry : bar->actions()) {
        const QRect place = bar->actionGeometry(entry);
        if (entry->isVisible() && (place.isEmpty() || !bar->rect().contains(place)))
            hidden
                << QStringLiteral("\"%1\" (bar %2 px wide)").arg(entry->text()).arg(bar->width());
    }
    return hidden;
}

// Counters written over the captions beside them.
QStringList countersOverCaptions(Screen* opened)
{
    QStringList over;
    const std::pair<const char16_t*, const char16_t*> pairs[] = {{u"EtichettaEsatti", u"LabelEST"},
                                                                 {u"EtichettaErrati", u"Labelert"}};
    for (const auto& [counter, caption] : pairs) {
        auto* shown = opened->get<QWidget>(counter);
        auto* beside = opened->get<QWidget>(caption);
        if (shown && beside && shown->isVisibleTo(opened) && beside->isVisibleTo(opened) &&
            shown->geometry().intersects(beside->geometry()))
            over << QStringView(counter).toString();
    }
    return over;
}

// WCAG relative luminance and contrast ratio.
double luminance(QRgb rgb)
{
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the image have.
QRgb commonestColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    }
    QRgb commonest = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return commonest;
}

// Each of the colours a screen's background takes, drawn as a new question draws them.
QList<QColor> everyBackground(TestEnvironment& env)
{
    QList<QColor> colours;
    for (int k = 0; k < 18; ++k) {
        env.random().push(drawFor(k, 18));
        colours << RandomBackColour();
    }
    return colours;
}

// How a flat button reads: its fill, and the strongest contrast of its caption on that fill.
struct ButtonLook {
    QRgb fill;
    double captionContrast;
};

ButtonLook lookOf(ButtonControl* button)
{
    const QImage image = button->grab().toImage();
    const QRgb fill = commonestColour(image);
    const QRect caption = button->captionPlace() & image.rect();
    double strongest = 1;
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
        for (int x = caption.left(); x <= caption.right(); ++x)
            strongest = std::max(strongest, contrast(image.pixel(x, y), fill));
    }
    return {fill, strongest};
}

} // namespace

class TestLooks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captionsFitAtTheSmallestDisplay_data();
    void captionsFitAtTheSmallestDisplay();
    void menuBarEntriesFitAtTheSmallestDisplay_data();
    void menuBarEntriesFitAtTheSmallestDisplay();
    void captionsFitWithLargeText_data();
    void captionsFitWithLargeText();
    void buttonPictureGivesWayToItsCaption_data();
    void buttonPictureGivesWayToItsCaption();
    void picturesKeepTheirShape_data();
    void picturesKeepTheirShape();
    void picturesAreNeverEnlarged();
    void lockedAnswerStaysReadable();
    void disabledColouredButtonLooksDisabled_data();
    void disabledColouredButtonLooksDisabled();
    void tableCellKeepsItsLookWhenDisabled();
    void rodsAndUnitsHaveAnOutline_data();
    void rodsAndUnitsHaveAnOutline();
    void redTicksStandOut_data();
    void redTicksStandOut();
    void tilesStandOut_data();
    void tilesStandOut();
    void windowsKeepRoomForTheirCaptions_data();
    void windowsKeepRoomForTheirCaptions();
};

void TestLooks::captionsFitAtTheSmallestDisplay_data()
{
    addScreenInLanguageRows();
}

void TestLooks::captionsFitAtTheSmallestDisplay()
{
    TestEnvironment env;
    Screen* opened = openRowScreen(env);
    QVERIFY(opened);
    const QStringList cut = cutCaptions(opened);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

void TestLooks::menuBarEntriesFitAtTheSmallestDisplay_data()
{
    // The title screen and the two submenus have no menus.
    addScreenInLanguageRows({}, {"FormAvvio", "FormMenuGrafici", "FormMenuNumeri"});
}

void TestLooks::menuBarEntriesFitAtTheSmallestDisplay()
{
    TestEnvironment env;
    Screen* opened = openRowScreen(env);
    QVERIFY(opened);
    QVERIFY(qobject_cast<QMenuBar*>(opened->menuWidget()));
    const QStringList hidden = hiddenMenuEntries(opened);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(", ")));
}

void TestLooks::captionsFitWithLargeText_data()
{
    captionsFitAtTheSmallestDisplay_data();
}

// With large text on, the type grows with the display and every caption and menu entry still
// fits: the screen opens on the first display and is then moved to the others, as a resize does.
void TestLooks::captionsFitWithLargeText()
{
    TestEnvironment env;
    setLargeText(true);
    // The type on each display: the smaller of its shares of 800 x 600 (a screen with a title
    // bar, the ordering screen, is a little off them, its frame left out).
    const std::pair<QSize, double> displays[] = {
        {{1024, 768}, 1.28}, {{1366, 768}, 1.28}, {{1920, 1080}, 1.8}, {{2560, 1440}, 2.4}};
    Screen* opened = openRowScreen(env, displays[0].first);
    QVERIFY(opened);
    QStringList cut;
    for (const auto& [display, scale] : displays) {
        setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
        opened->fillDisplay();
        QCoreApplication::processEvents();
        const QString where = QStringLiteral("%1x%2: ").arg(display.width()).arg(display.height());
        const double applied = appState().Fitter->appliedTextScale();
        QVERIFY2(std::abs(applied - scale) <= scale / 100,
                 qPrintable(where + QString::number(applied)));
        for (const QString& one : cutCaptions(opened) + hiddenMenuEntries(opened))
            cut << where + one;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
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

// The pictures' large files are larger than any picture is drawn, on a 4K display or at scale
// factor 2 on a smaller one, so they are only ever made smaller and keep sharp edges.
void TestLooks::picturesAreNeverEnlarged()
{
    // Every picture is drawn from one of these files at most: none may be drawn larger than the
    // smallest.
    int smallest = std::numeric_limits<int>::max();
    const QDir pictures(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR "/pictures/large"));
    for (const QString& file : pictures.entryList(QDir::Files)) {
        const QSize size = QImage(pictures.filePath(file)).size();
        smallest = std::min({smallest, size.width(), size.height()});
    }
    QStringList enlarged;
    int drawn = 0;
    {
        // The usual file where it is large enough, the large one where it is not.
        TestEnvironment env;
        QVERIFY(openOnDisplay(env, QStringLiteral("FormAvvio"), QStringLiteral("Italian")));
        const QSize usual =
            QImage(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR "/pictures/si.png")).size();
        QCOMPARE(pictureFor(QStringLiteral("si.png"), usual).size(), usual);
        QCOMPARE(pictureFor(QStringLiteral("si.png"), usual + QSize(1, 1)).width(), smallest);
        closeAllScreens();
    }
    for (const QString& screen : everyScreenName()) {
        TestEnvironment env;
        setLargeText(true);
        Screen* opened = openOnDisplay(env, screen, QStringLiteral("Italian"), QSize(3840, 2160));
        QVERIFY(opened);
        for (QObject* control : opened->controls()) {
            QRect shown;
            if (auto* button = qobject_cast<ButtonControl*>(control))
                shown = button->pictureArea();
            else if (auto* image = qobject_cast<ImageControl*>(control))
                shown = image->pictureArea();
            if (shown.isEmpty())
                continue;
            ++drawn;
            if (std::max(shown.width(), shown.height()) > smallest)
                enlarged << QStringLiteral("%1 %2: %3 px")
                                .arg(screen, control->objectName())
                                .arg(std::max(shown.width(), shown.height()));
        }
        closeAllScreens();
    }
    // Pictures were drawn at all: every screen's icons and button pictures, over a hundred.
    QVERIFY(drawn > 100);
    QVERIFY2(enlarged.isEmpty(), qPrintable(enlarged.join(", ")));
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

void TestLooks::disabledColouredButtonLooksDisabled_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("clicks"); // what the child does before "Cambio"
    QTest::newRow("addition") << "FormGraf2"
                              << "BotUnita1*9,BotUnita2";
    QTest::newRow("subtraction") << "FormGrafMeno2"
                                 << "BotDecine1";
}

// After an exchange "Cambio" cannot be pressed again, and it must look so: paler and with a
// fainter caption than before.
void TestLooks::disabledColouredButtonLooksDisabled()
{
    QFETCH(QString, screen);
    QFETCH(QString, clicks);
    TestEnvironment env;
    env.useShippedLanguages();
    setPauseScale(0);
    Screen* s = openTestScreen(screen);
    auto* cambio = s->get<ButtonControl>(u"Cambio");
    const ButtonLook before = lookOf(cambio);
    for (const QString& click : clicks.split(',')) {
        const QStringList nameTimes = click.split('*');
        for (int i = 0; i < nameTimes.value(1, QStringLiteral("1")).toInt(); ++i)
            QTest::mouseClick(s->get<QWidget>(nameTimes[0]), Qt::LeftButton);
    }
    QTest::mouseClick(cambio, Qt::LeftButton);
    QVERIFY(!cambio->isEnabled());
    const ButtonLook after = lookOf(cambio);
    const QColor was(before.fill);
    const QColor is(after.fill);
    QVERIFY2(is.hsvSaturation() < was.hsvSaturation() * 2 / 3,
             qPrintable(QStringLiteral("%1 -> %2").arg(was.name(), is.name())));
    QVERIFY2(
        after.captionContrast < before.captionContrast * 2 / 3,
        qPrintable(
            QStringLiteral("%1 -> %2").arg(before.captionContrast).arg(after.captionContrast)));
    // Still a caption a child can make out.
    QVERIFY2(after.captionContrast > 1.5, qPrintable(QString::number(after.captionContrast)));
}

// A found cell of the table is disabled so it cannot be pressed twice, but it is still part of
// the table: it looks exactly as before.
void TestLooks::tableCellKeepsItsLookWhenDisabled()
{
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* s = openTestScreen(QStringLiteral("Form100Trova"));
    auto* cell = s->get<ButtonControl>(u"Numero", 42);
    const QImage before = cell->grab().toImage();
    cell->setEnabled(false);
    QCOMPARE(cell->grab().toImage(), before);
}

void TestLooks::rodsAndUnitsHaveAnOutline_data()
{
    QTest::addColumn<QString>("screen");
    for (const char* screen : {"Form999x", "Form999y", "Form999z", "FormGraf1", "FormGraf",
                               "FormGraf2", "FormGrafMeno1", "FormGrafMeno", "FormGrafMeno2"})
        QTest::newRow(screen) << screen;
}

// Red rods and blue units on a red, orange or magenta background read only by their dark
// outline.
void TestLooks::rodsAndUnitsHaveAnOutline()
{
    QFETCH(QString, screen);
    TestEnvironment env;
    Screen* s = openItalianScreen(env, screen);
    QStringList faint;
    int shapes = 0;
    for (QObject* control : s->controls()) {
        auto* shape = qobject_cast<ShapeControl*>(control);
        if (!shape || shape->shape() != ShapeControl::Shape::Rectangle)
            continue;
        ++shapes;
        shape->show();
        const QImage image = shape->grab().toImage();
        const int w = image.width();
        const int h = image.height();
        // Each edge is dark along its length, the inside is the shape's own colour.
        QList<QPoint> edges;
        for (int i = 1; i < 8; ++i)
            edges << QPoint(w * i / 8, 0) << QPoint(w * i / 8, h - 1) << QPoint(0, h * i / 8)
                  << QPoint(w - 1, h * i / 8);
        for (const QPoint edge : std::as_const(edges)) {
            if (luminance(image.pixel(edge)) > 0.01)
                faint << QStringLiteral("%1(%2) at %3,%4")
                             .arg(shape->objectName())
                             .arg(controlIndex(shape))
                             .arg(edge.x())
                             .arg(edge.y());
        }
        if (QColor(image.pixel(w / 4, h / 2)) != shape->fillColour())
            faint << shape->objectName() + " is not filled";
    }
    QVERIFY(shapes >= 18);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
}

void TestLooks::redTicksStandOut_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("display");
    QTest::newRow("tens fixed, 800 x 600") << "FormGradi20" << QSize(800, 600);
    QTest::newRow("free start, 1920 x 1080") << "FormGradi20bis" << QSize(1920, 1080);
}

// The red ticks, labelled, found and asked, have an edge that stands out at least 3 : 1 from the
// background, whatever colour the background takes (red alone reads 1.3 : 1 on the lines'
// magenta); the asked one is wider than the others.
void TestLooks::redTicksStandOut()
{
    QFETCH(QString, screen);
    QFETCH(QSize, display);
    TestEnvironment env;
    setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
    Screen* s = openItalianScreen(env, screen);
    auto redAndLabelled = [s](bool labelled) {
        for (int k = 0; k < 21; ++k) {
            if (s->get<LineControl>(u"Line2", k)->colour() == QColor(0xFF0000) &&
                s->get<QWidget>(u"Label3", k)->isVisible() == labelled)
                return k;
        }
        return -1;
    };
    const int labelled = redAndLabelled(true);
    const int asked = redAndLabelled(false);
    QVERIFY(asked >= 0 && labelled >= 0);
    // The asked tick found: its number is counted on from a labelled one's.
    const int start = captionOf(s, u"Label3", labelled).trimmed().toInt() - labelled;
    typeAnswer(qobject_cast<ExerciseFrame*>(s)->answerBox(), QString::number(start + asked));
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
    const int found = asked;
    const int nextAsked = redAndLabelled(false);
    QVERIFY(nextAsked >= 0);

    const QList<QColor> backgrounds = QList<QColor>{s->background()} + everyBackground(env);
    // Across a tick, a little above the axis.
    auto across = [s](int k) {
        auto* tick = s->get<LineControl>(u"Line2", k);
        const int x = qRound(tick->ends().x1 / kTwipsPerPixel);
        const int y = qRound((tick->ends().y1 + tick->ends().y2) / 2 / kTwipsPerPixel);
        return s->canvas()->grab(QRect(x - 30, y, 61, 1)).toImage();
    };
    for (const QColor& background : backgrounds) {
        s->setBackground(background);
        QStringList faint;
        int widths[3] = {};
        const std::pair<const char*, int> ticks[] = {
            {"labelled", labelled}, {"found", found}, {"asked", nextAsked}};
        for (std::size_t i = 0; i < std::size(ticks); ++i) {
            const auto [name, k] = ticks[i];
            const QImage row = across(k);
            // The run of its red, and beside it, on both sides, an edge that stands out: one of
            // the three pixels next to it, whatever the smoothing of the line's sides.
            int first = 0;
            while (first < row.width() && QColor(row.pixel(first, 0)) != QColor(0xFF0000))
                ++first;
            int last = first;
            while (last + 1 < row.width() && QColor(row.pixel(last + 1, 0)) == QColor(0xFF0000))
                ++last;
            widths[i] = last - first + 1;
            QVERIFY2(first > 3 && last < row.width() - 4, name);
            for (const int side : {-1, 1}) {
                double best = 1;
                for (int step = 1; step <= 3; ++step) {
                    const int x = side < 0 ? first - step : last + step;
                    best = std::max(best, contrast(row.pixel(x, 0), background.rgb()));
                }
                if (best < 3)
                    faint << QStringLiteral("%1 %2 : 1").arg(name).arg(best);
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(background.name() + ": " + faint.join(", ")));
        QVERIFY2(widths[2] > widths[0] && widths[0] == widths[1], qPrintable(background.name()));
    }
}

void TestLooks::tilesStandOut_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("the carry") << "FormCol3";
    QTest::newRow("the exchange") << "Form24a";
}

// The magenta carry and exchange tiles have an edge that stands out at least 3 : 1 from the
// background on all four sides, whatever colour the background takes, magenta included.
void TestLooks::tilesStandOut()
{
    QFETCH(QString, screen);
    TestEnvironment env;
    Screen* s = openItalianScreen(env, screen);
    const QList<QColor> backgrounds = everyBackground(env);
    QVERIFY(backgrounds.contains(QColor(0xFF00FF)));
    QStringList faint;
    for (const char16_t* name : {u"CambioUp", u"CambioUa"}) {
        auto* tile = s->get<QWidget>(name);
        tile->show();
        tile->raise();
        const QRect place = tile->geometry();
        for (const QColor& background : backgrounds) {
            s->setBackground(background);
            const QImage shown = s->canvas()->grab(place).toImage();
            // The outermost two pixels of each side, at its middle.
            const int w = shown.width();
            const int h = shown.height();
            const QPoint sides[][2] = {{{0, h / 2}, {1, h / 2}},
                                       {{w - 1, h / 2}, {w - 2, h / 2}},
                                       {{w / 2, 0}, {w / 2, 1}},
                                       {{w / 2, h - 1}, {w / 2, h - 2}}};
            for (const auto& side : sides) {
                for (const QPoint at : side) {
                    const double c = contrast(shown.pixel(at), background.rgb());
                    if (c < 3)
                        faint << QStringLiteral("%1 on %2 at %3,%4: %5 : 1")
                                     .arg(QStringView(name).toString(), background.name())
                                     .arg(at.x())
                                     .arg(at.y())
                                     .arg(c);
                }
            }
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
}

void TestLooks::windowsKeepRoomForTheirCaptions_data()
{
    captionsFitAtTheSmallestDisplay_data();
}

void TestLooks::windowsKeepRoomForTheirCaptions()
{
    TestEnvironment env;
    setWindowedScreens(true);
    const auto fullDisplay = qScopeGuard([] { setWindowedScreens(false); });
    Screen* opened = openRowScreen(env);
    QVERIFY(opened);

    // Made as small as a teacher's mouse would make it: the window stops where all still fits.
    opened->resize(400, 300);
    QCoreApplication::processEvents();
    const QStringList faults =
        cutCaptions(opened) + countersOverCaptions(opened) + hiddenMenuEntries(opened);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 x %2: %3")
                                              .arg(opened->width())
                                              .arg(opened->height())
                                              .arg(faults.join("; "))));
}

QTEST_MAIN(TestLooks)
#include "test_looks.moc"
