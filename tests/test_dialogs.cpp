// The program's boxes speak the language of the screens: their title and the Yes, No, OK and
// Cancel of their buttons come from the language file, else from Qt's translation, else they
// are Qt's own.

#include "TestSupport.h"

#include "app/FormMenu.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "lang/Catalogue.h"
#include "ui/Dialogs.h"
#include "ui/FocusMark.h"
#include "ui/Screen.h"
#include "ui/TextSize.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

// A box as it stood on the screen: its title, its buttons' captions and the height of its
// lowest button.
struct ShownBox {
    QString title;
    QStringList buttons; // Yes, No, OK, Cancel: those the box has, in this order
    int buttonHeight = 0;
    int width = 0;
    // A message box's text: its lines as wrapped, and whether the box left room for all of them.
    QString text;
    bool textWhole = true;
};

// Watches for the program's next box, notes what it shows and closes it as Escape would, so
// no test ever waits on a box.
class BoxCloser : public QObject {
public:
    BoxCloser()
    {
        connect(&timer_, &QTimer::timeout, this, &BoxCloser::closeShownBox);
        timer_.start(10);
    }
    QList<ShownBox> shown;

private:
    void closeShownBox()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QDialog*>(widget);
            if (!box || !box->isVisible())
                continue;
            ShownBox seen;
            seen.title = box->windowTitle();
            seen.width = box->width();
            if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                seen.text = text->text();
                // Wrapped, every line in its height; on one line, the whole line in its width.
                seen.textWhole = text->wordWrap()
                                     ? text->height() >= text->heightForWidth(text->width())
                                     : text->width() >= text->sizeHint().width();
            }
            if (auto* bar = box->findChild<QDialogButtonBox*>()) {
                for (const QDialogButtonBox::StandardButton which :
                     {QDialogButtonBox::Yes, QDialogButtonBox::No, QDialogButtonBox::Ok,
                      QDialogButtonBox::Cancel}) {
                    if (QPushButton* button = bar->button(which)) {
                        seen.buttons << button->text();
                        seen.buttonHeight = seen.buttonHeight == 0
                                                ? button->height()
                                                : std::min(seen.buttonHeight, button->height());
                    }
                }
            }
            shown.append(seen);
            box->reject();
        }
    }
    QTimer timer_;
};

// The question box (answered No), the error box and the input box (cancelled) of the toolkit
// itself, as they stood on the screen.
void showEachBox(QList<ShownBox>& shown)
{
    WidgetDialogs real;
    BoxCloser closer;
    QVERIFY(!real.askYesNo(BoxTitle(), QStringLiteral("?")));
    real.message(Dialogs::Icon::Error, BoxTitle(), QStringLiteral("!"));
    QCOMPARE(real.input(BoxTitle(), QStringLiteral("?"), QStringLiteral("50")), std::nullopt);
    shown = closer.shown;
}

// What the boxes of a language should carry.
struct BoxTexts {
    QString title;
    QStringList yesNo;
    QStringList okCancel;
};

// The current row's language made current, as after a choice in the language menu.
BoxTexts useRowLanguage(TestEnvironment& env)
{
    QFETCH(QString, language);
    QFETCH(QByteArray, file);
    QFETCH(QString, title);
    QFETCH(QStringList, yesNo);
    QFETCH(QStringList, okCancel);
    if (file.isNull())
        env.copyShipped(language + ".lng");
    else
        env.writeFile(language + ".lng", file);
    env.writeFile("LangSetting.ini", "[Language]\r\nCurrentLanguage=" + language.toUtf8() + "\r\n");
    languageState().CurrentLanguage = language;
    followCurrentLanguage();
    return {title, yesNo, okCancel};
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boxesOfTheMainMenu_data();
    void boxesOfTheMainMenu();
    void realBoxesCarryTheTexts_data();
    void realBoxesCarryTheTexts();
    void boxButtonsAreRinged();
    void boxesGrowWithLargeText_data();
    void boxesGrowWithLargeText();
    void buttonsForFingers_data();
    void buttonsForFingers();
    void boxesWideEnoughForTheirTitle();
    void messageTextShownWhole_data();
    void messageTextShownWhole();
};

void TestDialogs::boxesOfTheMainMenu_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("file"); // null: the shipped one
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("yesNo");
    QTest::addColumn<QStringList>("okCancel");

    QTest::newRow("Albanian") << "Albanian" << QByteArray() << "Të përdorim numrat deri në 99"
                              << QStringList{"Po", "Jo"} << QStringList{"OK", "Anulo"};
    QTest::newRow("German") << "German" << QByteArray() << "Mit Zahlen bis 99 rechnen"
                            << QStringList{"Ja", "Nein"} << QStringList{"OK", "Abbrechen"};
    QTest::newRow("Italian") << "Italian" << QByteArray() << "Utilizzare i numeri entro il 99"
                             << QStringList{"Sì", "No"} << QStringList{"OK", "Annulla"};
    // A file from before these keys: Qt's own texts, translated where Qt has a translation.
    const QByteArray old = "[Strings]\r\n0000=\"%1\"\r\n0007=\"?\"\r\n0029=\"?\"\r\n0030=\"!\"\r\n";
    QTest::newRow("German without the keys")
        << "Deutsch" << QByteArray(old).replace("%1", "German") << "Utilizzare i numeri entro il 99"
        << QStringList{"&Ja", "&Nein"} << QStringList{"OK", "Abbrechen"};
    QTest::newRow("Albanian without the keys")
        << "Shqip" << QByteArray(old).replace("%1", "Albanian") << "Utilizzare i numeri entro il 99"
        << QStringList{"&Yes", "&No"} << QStringList{"OK", "Cancel"};
    // A file's "&" is shown as written ("&&" to the toolkit) and makes no Alt shortcut.
    QTest::newRow("an & in the file's buttons")
        << "Prova"
        << QByteArray("[Strings]\r\n0000=\"Italian\"\r\n0069=\"S&ì\"\r\n0070=\"N&o\"\r\n"
                      "0071=\"O&K\"\r\n0072=\"A&nnulla\"\r\n")
        << "Utilizzare i numeri entro il 99" << QStringList{"S&&ì", "N&&o"}
        << QStringList{"O&&K", "A&&nnulla"};
}

// The largest-number box (cancelled, so refused with an error box) and the exit question.
void TestDialogs::boxesOfTheMainMenu()
{
    TestEnvironment env;
    const BoxTexts expected = useRowLanguage(env);
    Screen* menu = openTestScreen(QStringLiteral("FormMenu"));
    QVERIFY(menu);
    env.dialogs().inputs.push_back(QString());
    clickButton(menu, u"Command4");
    clickButton(menu, u"Command1");

    const auto& boxes = env.dialogs().boxes;
    QCOMPARE(boxes.size(), std::size_t(3));
    QCOMPARE(boxes[0].kind, QStringLiteral("input"));
    QCOMPARE(boxes[0].buttons, expected.okCancel);
    QCOMPARE(boxes[1].kind, QStringLiteral("message"));
    QCOMPARE(boxes[1].buttons, QStringList{expected.okCancel.front()});
    QCOMPARE(boxes[2].kind, QStringLiteral("question"));
    QCOMPARE(boxes[2].buttons, expected.yesNo);
    for (const RecordingDialogs::Box& box : boxes)
        QCOMPARE(box.title, expected.title);
}

void TestDialogs::realBoxesCarryTheTexts_data()
{
    boxesOfTheMainMenu_data();
}

// The boxes of the toolkit themselves, shown and read.
void TestDialogs::realBoxesCarryTheTexts()
{
    TestEnvironment env;
    const BoxTexts expected = useRowLanguage(env);
    QList<ShownBox> shown;
    showEachBox(shown);
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0].buttons, expected.yesNo);
    QCOMPARE(shown[1].buttons, QStringList{expected.okCancel.front()});
    QCOMPARE(shown[2].buttons, expected.okCancel);
    for (const ShownBox& box : shown)
        QCOMPARE(box.title, expected.title);
}

// The button of a box that has the keyboard is ringed as every control of the screens is: a
// white ring inside a black one, beside it.
void TestDialogs::boxButtonsAreRinged()
{
    TestEnvironment env;
    env.useShippedLanguages();
    WidgetDialogs real;
    QStringList seen;
    QTimer watch;
    int ticks = 0;
    connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        auto* button = qobject_cast<QPushButton*>(box->focusWidget());
        const auto* mark = box->findChild<FocusMark*>();
        const bool ringed = button && mark && mark->marked() == button;
        // The box takes the keyboard a moment after it shows.
        if (!ringed && ++ticks < 100)
            return;
        ticks = 0;
        if (ringed) {
            const QImage picture = box->grab().toImage();
            const QPoint left = button->mapTo(box, QPoint(0, button->height() / 2));
            QString colours;
            for (int x = left.x() - 1; x >= std::max(0, left.x() - 12); --x) {
                const QColor colour = picture.pixelColor(x, left.y());
                const QChar name = colour == Qt::white ? 'w' : colour == Qt::black ? 'b' : ' ';
                if (name != ' ' && !colours.endsWith(name))
                    colours += name;
            }
            const auto* message = qobject_cast<QMessageBox*>(box);
            const bool no = message && message->standardButton(button) == QMessageBox::No;
            const bool ok = message && message->standardButton(button) == QMessageBox::Ok;
            seen << QStringLiteral("%1: %2").arg(no ? "No" : ok ? "OK" : "?", colours);
        } else {
            seen << QStringLiteral("no ring");
        }
        box->reject();
    });
    watch.start(10);
    QVERIFY(!real.askYesNo(BoxTitle(), QStringLiteral("?")));
    real.message(Dialogs::Icon::Information, BoxTitle(), QStringLiteral("!"));
    QCOMPARE(seen, (QStringList{"No: wb", "OK: wb"}));
}

void TestDialogs::boxesGrowWithLargeText_data()
{
    QTest::addColumn<QSize>("display");
    QTest::addColumn<bool>("large");
    QTest::addColumn<double>("points"); // of the box's text
    QTest::addColumn<int>("icon");      // the least side of its icon
    QTest::newRow("off") << QSize(1920, 1080) << false << 12.0 << 32;
    QTest::newRow("on at 800 x 600") << QSize(800, 600) << true << 12.0 << 32;
    QTest::newRow("on at 1920 x 1080") << QSize(1920, 1080) << true << 21.6 << 57;
    QTest::newRow("on at 2560 x 1440") << QSize(2560, 1440) << true << 28.8 << 76;
}

// A box is in the screens' type; with large text on, its type, its icon and the width of its
// text grow as the screens' type does, so a long hint does not wrap into many short lines
// beside a small icon.
void TestDialogs::boxesGrowWithLargeText()
{
    QFETCH(QSize, display);
    QFETCH(bool, large);
    QFETCH(double, points);
    QFETCH(int, icon);
    TestEnvironment env;
    env.useShippedLanguages(QStringLiteral("Albanian"));
    setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
    setLargeText(large);
    WidgetDialogs real;
    QFont shownFont;
    int iconSide = 0;
    int textWidth = 0;
    int lines = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        shownFont = text->font();
        iconSide = box->iconPixmap().deviceIndependentSize().toSize().width();
        textWidth = text->width();
        lines = text->height() / text->fontMetrics().lineSpacing();
        box->reject();
    });
    watch.start(10);
    const QString hint = GetText(QStringLiteral("0018"));
    QVERIFY(hint.size() > 100);
    real.message(Dialogs::Icon::Information, BoxTitle(), hint);

    QCOMPARE(QFontInfo(shownFont).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    QVERIFY(shownFont.bold());
    QCOMPARE(shownFont.pointSizeF(), points);
    QVERIFY2(iconSide >= icon, qPrintable(QString::number(iconSide)));
    if (points > 12) {
        // Wider than the toolkit's 500 px, as far as the display (800 px offscreen) lets it.
        QVERIFY2(textWidth > 500, qPrintable(QString::number(textWidth)));
        QVERIFY2(lines <= 6, qPrintable(QString::number(lines)));
    }
}

void TestDialogs::buttonsForFingers_data()
{
    QTest::addColumn<QSize>("display");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("keys"); // the on-screen keys' choice
    QTest::addColumn<int>("least"); // the least height of the buttons; 0: the toolkit's own
    QTest::newRow("neither choice") << QSize(1920, 1080) << false << false << 0;
    QTest::newRow("the keys") << QSize(1920, 1080) << false << true << 36;
    QTest::newRow("large text") << QSize(1920, 1080) << true << false << 36;
    QTest::newRow("a 4K display") << QSize(3840, 2160) << false << true << 72;
    QTest::newRow("a smaller display") << QSize(1366, 768) << false << true << 26;
}

// With large text or the on-screen keys on, a finger hits the boxes' buttons: at least 9 mm
// high on a 21.5-inch 1920 x 1080 display, and as much larger as the display is.
void TestDialogs::buttonsForFingers()
{
    QFETCH(QSize, display);
    QFETCH(bool, large);
    QFETCH(bool, keys);
    QFETCH(int, least);
    TestEnvironment env;
    env.startLikeTheProgram();
    setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
    // The choices as the main menu keeps them, read as at a start.
    env.writeFile(QStringLiteral("LangSetting.ini"),
                  languageSettingNaming("Italian") +
                      "[Choices]\r\nLargeText=" + QByteArray::number(large) +
                      "\r\nTouchPad=" + QByteArray::number(keys) + "\r\n");
    readMenuChoices();
    QCOMPARE(appState().TouchPad, keys);
    QList<ShownBox> shown;
    showEachBox(shown);
    QCOMPARE(shown.size(), 3);
    for (const ShownBox& box : shown) {
        if (least == 0)
            QVERIFY2(box.buttonHeight < 36, qPrintable(QString::number(box.buttonHeight)));
        else
            QVERIFY2(box.buttonHeight >= least, qPrintable(QString::number(box.buttonHeight)));
    }
}

// A title bar cuts a title its box is too narrow for: every box, however short its text, leaves
// its title the room a bold desktop type and a title bar's buttons need.
void TestDialogs::boxesWideEnoughForTheirTitle()
{
    TestEnvironment env;
    env.useShippedLanguages();
    setDisplaySizeTwips(QSizeF(QSize(1920, 1080)) * kTwipsPerPixel);
    QList<ShownBox> shown;
    showEachBox(shown);
    QCOMPARE(shown.size(), 3);
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    for (const ShownBox& box : shown) {
        QCOMPARE(box.title, QStringLiteral("Utilizzare i numeri entro il 99"));
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.title);
        QVERIFY2(box.width >= titleWidth + 100,
                 qPrintable(QStringLiteral("%1 for a title of %2").arg(box.width).arg(titleWidth)));
    }
}

void TestDialogs::messageTextShownWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QSize>("display");
    // Texts that wrap on their box, under titles of their own length.
    QTest::newRow("Italian largest number, 800 x 600") << "Italian"
                                                       << "0030" << QSize(800, 600);
    QTest::newRow("German rods hint, 800 x 600") << "German"
                                                 << "0024" << QSize(800, 600);
    QTest::newRow("Albanian largest number, 1920 x 1080") << "Albanian"
                                                          << "0030" << QSize(1920, 1080);
}

// A message box that wraps its text has room for every line of it, whatever room its title
// asks for.
void TestDialogs::messageTextShownWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QSize, display);
    TestEnvironment env;
    env.useShippedLanguages(language);
    setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
    WidgetDialogs real;
    BoxCloser closer;
    real.message(Dialogs::Icon::Error, BoxTitle(), GetText(key));
    QCOMPARE(closer.shown.size(), 1);
    const ShownBox& box = closer.shown.constFirst();
    QCOMPARE(box.text, GetText(key));
    QVERIFY2(box.textWhole, qPrintable(QStringLiteral("%1 wide").arg(box.width)));
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
