/*
 * Drives the menus as a user would and checks what they show, what they store and which screen
 * comes next. Each test builds a TestEnvironment, which supplies a folder for the language files,
 * records message boxes, hands out queued answers and counts quits. Screens share one appState(),
 * so a test sets the fields it depends on and then opens a screen, clicks or chooses, and reads
 * back appState(), the recorded boxes or shownScreenName(). A question with no queued answer
 * behaves as No, which is how the tests keep a screen open. Setup order matters: files and
 * settings have to be in place before the menu opens, because it reads them then.
 */
#include "TestSupport.h"

#include "app/FormMenu.h"
#include "app/LanguageMenu.h"
#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "app/SubMenu.h"
#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "lang/Catalogue.h"
#include "ui/ControlText.h"
#include "ui/Screen.h"
#include "ui/Twips.h"
#include "ui/clsResize.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace {

FormMenu* openMainMenu()
{
    // The cast gives null if the screen opened under this name is not a FormMenu; the tests use
    // the pointer without checking it.
    return qobject_cast<FormMenu*>(openTestScreen(QStringLiteral("FormMenu")));
}

// Gives the language items in menu order as plain names, with "*" after a checked one, so a single
// list comparison covers order, names and the tick: "Deutsch", "English*", "Italian".
QStringList itemCaptions(FormMenu* menu)
{
    QStringList captions;
    for (QAction* item : menu->languageMenu()->items())
        captions << caption(item) + (item->isChecked() ? "*" : "");
    return captions;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row with fresh values
// from QFETCH.
class TestMenus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void largestNumberBox_data();
    void largestNumberBox();
    void languageItems_data();
    void languageItems();
    void noLanguageFile();
    void choosingALanguage();
    void aLanguageChangeReachesEveryText();
    void aChoiceThatCannotBeSavedSaysSo();
    void countersAndSoundsSurviveVisits();
    void choicesAreTickedAndKept_data();
    void choicesAreTickedAndKept();
    void unbuiltScreensAreDisabled();
    void exitAsksFirst();
    void doubleClickOpensOneScreen();
    void doublePressOpensOneScreen_data();
    void doublePressOpensOneScreen();
    void entriesForFingers_data();
    void entriesForFingers();
    void closingFromOutsideGoesTheUsualWay();
};

void TestMenus::largestNumberBox_data()
{
    QTest::addColumn<QString>("typed"); // a null text cancels the box
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("refused");
    QTest::newRow("20") << "20" << 20 << false;
    QTest::newRow("99") << "99" << 99 << false;
    QTest::newRow("19") << "19" << 50 << true;
    QTest::newRow("100") << "100" << 50 << true;
    QTest::newRow("comma ends the number") << "45,7" << 45 << false;
    // Differs from the comma row above: there reading stops at the comma and gives 45, here the
    // fraction counts and 45.7 rounds up to 46.
    QTest::newRow("period is a decimal point") << "45.7" << 46 << false;
    QTest::newRow("19.6 rounds to 20") << "19.6" << 20 << false;
    QTest::newRow("19.4 would round to 19") << "19.4" << 50 << true;
    QTest::newRow("99.5 would round to 100") << "99.5" << 50 << true;
    QTest::newRow("half goes to even") << "20.5" << 20 << false;
    QTest::newRow("not a number") << "abc" << 50 << true;
    QTest::newRow("cancelled") << QString() << 50 << true;
}

// Queues the typed text, presses Command4 and checks both the stored maximum and the boxes shown
// on the way.
void TestMenus::largestNumberBox()
{
    QFETCH(QString, typed);
    QFETCH(int, expected);
    QFETCH(bool, refused);
    TestEnvironment env;
    env.useShippedLanguages();
    appState().MaxNumber = 50;
    FormMenu* menu = openMainMenu();
    env.dialogs().inputs.push_back(typed);
    // Drops anything recorded while the menu opened, so the counts below cover only the click.
    env.dialogs().boxes.clear();
    clickButton(menu, u"Command4");
    QCOMPARE(appState().MaxNumber, expected);
    const auto& boxes = env.dialogs().boxes;
    // An accepted number shows just the input box; a refused or cancelled one adds the error box
    // after it, which is why front() is the input and back() the error.
    QCOMPARE(boxes.size(), refused ? 2u : 1u);
    QCOMPARE(boxes.front().kind, QStringLiteral("input"));
    QCOMPARE(boxes.front().text,
             QStringLiteral("Scrivi il numero massimo con cui lavorare (da 20 a 99):"));
    // The box proposes the maximum in force, the 50 set above.
    QCOMPARE(boxes.front().proposed, QStringLiteral("50"));
    if (refused) {
        QCOMPARE(boxes.back().icon, Dialogs::Icon::Error);
        QCOMPARE(boxes.back().text,
                 QStringLiteral("Il numero massimo deve essere compreso tra 20 e 99."));
    }
}

// Each row gives the files put in the folder, the language named in the setting, and the items
// expected, where "*" marks the current language.
void TestMenus::languageItems_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("items");
    // The files are listed out of alphabetical order on purpose, so that an unsorted menu would
    // fail.
    QTest::newRow("sorted, current checked")
        << QStringList{"Italian.lng", "English.lng", "Deutsch.lng"} << "English"
        << QStringList{"Deutsch", "English*", "Italian"};
    QTest::newRow("capitalised extension")
        << QStringList{"Italian.LNG"} << "Italian" << QStringList{"Italian*"};
    // A setting that names no usable file gives way to a language that has one.
    QTest::newRow("setting in another case") << QStringList{"Italian.lng", "English.lng"}
                                             << "english" << QStringList{"English", "Italian*"};
    QTest::newRow("setting names no file")
        << QStringList{"Italian.lng"} << "Klingon" << QStringList{"Italian*"};
    QTest::newRow("a name the program refuses is not offered")
        << QStringList{"Italian.lng", "C:Evil.lng", "English.lng"} << "C:Evil"
        << QStringList{"English", "Italian*"};
    // A name is shown as it stands: its "&" makes no Alt shortcut.
    QTest::newRow("an & in a name")
        << QStringList{"Italian.lng", "R&D.lng"} << "R&D" << QStringList{"Italian", "R&D*"};
}

void TestMenus::languageItems()
{
    QFETCH(QStringList, files);
    QFETCH(QString, setting);
    QFETCH(QStringList, items);
    TestEnvironment env;
    // A file with nothing but an empty [Strings] section is enough for its language to be offered.
    for (const QString& file : files)
        env.writeFile(file, "[Strings]\r\n");
    // Written before the menu opens, since the current language is settled from this file by then.
    env.writeFile("LangSetting.ini", "[Language]\r\nCurrentLanguage=" + setting.toUtf8() + "\r\n");
    FormMenu* menu = openMainMenu();
    QCOMPARE(itemCaptions(menu), items);
    // itemCaptions compares the name as displayed, while this looks at the raw item text: a lone
    // "&" in it would make the next letter an Alt shortcut, as the D in "R&D" would become.
    for (QAction* item : menu->languageMenu()->items())
        QVERIFY2(QKeySequence::mnemonic(item->text()).isEmpty(), qPrintable(item->text()));
    // A setting that names an unusable language is replaced silently, without a message.
    QVERIFY(env.dialogs().boxes.empty());
}

// With a setting but no language file, the menu reports the lack once and keeps its placeholder
// item, unticked.
void TestMenus::noLanguageFile()
{
    TestEnvironment env;
    env.writeFile("LangSetting.ini", "[Language]\r\nCurrentLanguage=English\r\n");
    FormMenu* menu = openMainMenu();
    QCOMPARE(env.dialogs().boxes.size(), 1u);
    QCOMPARE(env.dialogs().boxes.front().text,
             QStringLiteral("Non è presente alcun file di linguaggio!"));
    QCOMPARE(env.dialogs().boxes.front().icon, Dialogs::Icon::None);
    QCOMPARE(itemCaptions(menu), QStringList{"mnuLanguage 0"});
    // The design item stands for no language: choosing it changes nothing, so the good
    // setting is still there when the files come back.
    menu->languageMenu()->choose(0);
    // The current language in memory is empty while the file still says English. The two are
    // checked separately because saving the empty name would lose the user's choice.
    QCOMPARE(languageState().CurrentLanguage, QString());
    QCOMPARE(itemCaptions(menu), QStringList{"mnuLanguage 0"});
    QCOMPARE(storedLanguageSetting(), QStringLiteral("English"));
    env.useShippedLanguages(QStringLiteral("English"));
    QCOMPARE(GetText("0002"), QStringLiteral("Right"));
}

void TestMenus::choosingALanguage()
{
    TestEnvironment env;
    env.useShippedLanguages("Italian");
    // A language whose file lacks the caption of Command2 keeps the one shown before.
    env.writeFile("Partial.lng", "[Strings]\r\n0007=\"Quit?\"\r\n\r\n[FormMenu]\r\n"
                                 "Command3.Caption=\"Only numbers\"\r\n");
    FormMenu* menu = openMainMenu();
    // The positions in this sorted list are what choose() takes: 0 is English, 1 Italian, 2
    // Partial.
    QCOMPARE(itemCaptions(menu), (QStringList{"English", "Italian*", "Partial"}));
    const QString englishCaption = QStringLiteral("Exercises with pictures");
    QCOMPARE(caption(menu->control(u"Command2")), QStringLiteral("Esercizi con supporto grafico"));
    // English is chosen before Partial so that the text left on Command2 differs from the Italian
    // one it started with. That shows a missing caption keeps the text last shown rather than the
    // first one or an empty one.
    menu->languageMenu()->choose(0);
    QCOMPARE(caption(menu->control(u"Command2")), englishCaption);
    menu->languageMenu()->choose(2);
    QCOMPARE(itemCaptions(menu), (QStringList{"English", "Italian", "Partial*"}));
    QCOMPARE(caption(menu->control(u"Command3")), QStringLiteral("Only numbers"));
    QCOMPARE(caption(menu->control(u"Command2")), englishCaption);
    // The choice is written at once, without closing the menu.
    QCOMPARE(readLanguageSetting(), QStringLiteral("Partial"));
    QCOMPARE(GetText("0007"), QStringLiteral("Quit?"));
}

void TestMenus::aLanguageChangeReachesEveryText()
{
    TestEnvironment env;
    env.useShippedLanguages("Italian");
    // Brings Qt's own texts into Italian before the change; the check of "&Sì" below proves that
    // the start really differs from the English expected later.
    followCurrentLanguage();
    const QString yes = QStringLiteral("&Yes");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sì"));
    FormMenu* menu = openMainMenu();
    menu->languageMenu()->choose(0); // English

    // The common texts, the number words and Qt's own buttons follow at once, so an English
    // screen says "Right" and expects "FIFTY-SIX" in English.
    const auto& common = appState().CommonTexts;
    QCOMPARE(QStringList(common.begin(), common.end()), englishCommonTexts());
    // WordsLanguage is kept as text: "2" goes with English here, and "1" with Italian at the end
    // of the test.
    QCOMPARE(appState().WordsLanguage, QStringLiteral("2"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    // Goes through two more screens to a drill opened after the change, where LabelEST must carry
    // the new common text.
    clickButton(menu, u"Command3");
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenuNumeri"));
    clickButton(shownScreen(), u"Command36");
    QCOMPARE(shownScreenName(), QStringLiteral("FormScri2"));
    QCOMPARE(captionOf(shownScreen(), u"LabelEST"), QStringLiteral("Right"));

    // The main menu is opened afresh for the way back, so its pointer is fetched again and not
    // reused from before the screens were closed.
    closeAllScreens();
    menu = openMainMenu();
    menu->languageMenu()->choose(1); // Italian again
    QCOMPARE(appState().WordsLanguage, QStringLiteral("1"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sì"));
}

void TestMenus::aChoiceThatCannotBeSavedSaysSo()
{
    TestEnvironment env;
    // The files are copied singly so that the name LangSetting.ini is still free when the folder
    // of that name is made below.
    env.copyShipped(QStringLiteral("Italian.lng"));
    env.copyShipped(QStringLiteral("English.lng"));
    // A folder where the setting file belongs: the choice cannot be written.
    QVERIFY(QDir(env.folder()).mkdir(QStringLiteral("LangSetting.ini")));
    FormMenu* menu = openMainMenu();
    // Opening the menu with an unreadable setting shows nothing, so the one box counted later
    // comes from the choice.
    QVERIFY(env.dialogs().boxes.empty());
    menu->languageMenu()->choose(0); // English
    // The change holds for this run even though saving failed, and the error's title and text are
    // already in the newly chosen language.
    QCOMPARE(languageState().CurrentLanguage, QStringLiteral("English"));
    QCOMPARE(env.dialogs().boxes.size(), std::size_t(1));
    const RecordingDialogs::Box& box = env.dialogs().boxes.front();
    QCOMPARE(box.icon, Dialogs::Icon::Error);
    QCOMPARE(box.title, QStringLiteral("Working with numbers up to 99"));
    QCOMPARE(box.text, QStringLiteral("The chosen language could not be saved: it lasts until the "
                                      "program is closed, then the one before comes back."));
}

// Opening the main menu sets both counters back to zero but leaves the sound choice as it was;
// switching sounds off must last through a visit to another menu.
void TestMenus::countersAndSoundsSurviveVisits()
{
    TestEnvironment env;
    env.useShippedLanguages();
    appState().SoundsOn = kTrue;
    // Nonzero values, so that the zeros checked after opening prove a reset.
    appState().CorrectCount = 3;
    appState().WrongCount = 2;
    Screen* menu = openMainMenu();
    QCOMPARE(appState().CorrectCount, std::int16_t(0));
    QCOMPARE(appState().WrongCount, std::int16_t(0));
    auto* sounds = menu->get<QCheckBox>(u"Check1");
    QVERIFY(sounds->isChecked());
    sounds->click();
    QCOMPARE(appState().SoundsOn, kFalse);
    clickButton(menu, u"Command3");
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenuNumeri"));
    clickButton(shownScreen(), u"Command1");
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenu"));
    // The box is looked up on the screen now shown, not through the earlier pointer, since going
    // away and back may have built another menu.
    QVERIFY(!shownScreen()->get<QCheckBox>(u"Check1")->isChecked());
}

// Pairs each check box with the key its choice is stored under; the test checks the pair against
// the program's own table.
void TestMenus::choicesAreTickedAndKept_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key");
    QTest::newRow("large text") << "Check2"
                                << "LargeText";
    QTest::newRow("read aloud") << "Check3"
                                << "ReadAloud";
    QTest::newRow("on-screen keyboard") << "Check4"
                                        << "TouchPad";
}

void TestMenus::choicesAreTickedAndKept()
{
    QFETCH(QString, box);
    QFETCH(QString, key);
    // Finds the table entry by its key, then checks that it names the same box, so the table and
    // these rows cannot drift apart unnoticed.
    const auto* choice =
        std::find_if(menuChoices().begin(), menuChoices().end(),
                     [&key](const MenuChoice& c) { return key == QLatin1String(c.settingKey); });
    QVERIFY(choice != menuChoices().end());
    QCOMPARE(QLatin1String(choice->box), box);
    // Reads the field through the entry's member pointer and calls appState() anew each time, so
    // it can be used again after the state has been reset.
    const auto isOn = [choice] { return appState().*choice->field; };
    TestEnvironment env;
    env.useShippedLanguages();
    readMenuChoices();
    FormMenu* menu = openMainMenu();
    int changes = 0;
    // Counts the signal: one click must announce one change, neither none nor two. Using the menu
    // as context ends the connection with the menu.
    connect(menu, &FormMenu::choiceChanged, menu, [&changes] { ++changes; });
    auto* check = menu->get<QCheckBox>(box);
    QVERIFY(check && !check->isChecked());
    QVERIFY(!appState().LargeText && !appState().ReadAloud && !appState().TouchPad);
    check->click();
    QCOMPARE(changes, 1);
    QVERIFY(isOn());
    // Kept beside the language, which stays as it was.
    QFile setting(env.folder() + "/LangSetting.ini");
    QVERIFY(setting.open(QIODevice::ReadOnly));
    // Compares the whole file byte for byte, so a lost language line, a second section or another
    // line ending would fail. For Check2 the added part is "[Choices]" followed by "LargeText=1".
    QCOMPARE(setting.readAll(),
             languageSettingNaming("Italian") + "[Choices]\r\n" + key.toLatin1() + "=1\r\n");

    // Another visit of the menu and the next start find it ticked.
    clickButton(menu, u"Command2");
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenuGrafici"));
    clickButton(shownScreen(), u"Command1");
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenu"));
    QVERIFY(shownScreen()->get<QCheckBox>(box)->isChecked());
    // Plays a restart: the state in memory is reset, so the choice can come back only from the
    // file that readMenuChoices reads.
    resetAppState();
    readMenuChoices();
    QVERIFY(isOn());
}

void TestMenus::unbuiltScreensAreDisabled()
{
    TestEnvironment env;
    env.useShippedLanguages();
    // The SubMenu below is built directly rather than by openTestScreen, so the screens are
    // registered here first; Command1 is enabled because its target, FormMenu, can be built.
    registerTestScreens();
    // A menu with a button for a screen nobody built, beside one for a screen that is.
    static constexpr SubMenuEntry entries[] = {
        {"Command1", 120, 120, "built", "FormMenu"},
        {"Command2", 120, 720, "not built", "FormNonCostruita"},
    };
    // The design refers to entries rather than holding a copy, so entries has to be static for
    // this constant to be allowed.
    static constexpr SubMenuDesign design = {"FormMenuProva", 3240, 1440, 3000, 495, entries, {}};
    auto* menu = new SubMenu(design); // deleted with the other screens
    menu->show();
    QVERIFY(menu->get<QPushButton>(u"Command1")->isEnabled());
    auto* unbuilt = menu->get<QPushButton>(u"Command2");
    QVERIFY(!unbuilt->isEnabled());
    // A click on the disabled button must do nothing, so the menu made here stays the one shown.
    QTest::mouseClick(unbuilt, Qt::LeftButton);
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenuProva"));

    // Every screen the shipped menus open is built.
    for (const char* name : {"FormMenuGrafici", "FormMenuNumeri"}) {
        Screen* shipped = openTestScreen(QString::fromLatin1(name));
        QVERIFY(shipped);
        // Searches the children at any depth, so a button added to a shipped menu later is checked
        // too.
        for (auto* button : shipped->findChildren<QPushButton*>())
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        closeAllScreens();
    }
}

void TestMenus::exitAsksFirst()
{
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* menu = openMainMenu();
    // No answer is queued yet, which counts as No: the question appears and nothing quits.
    clickButton(menu, u"Command1");
    QCOMPARE(env.quits(), 0);
    QCOMPARE(env.dialogs().boxes.size(), 1u);
    QCOMPARE(env.dialogs().boxes.back().text, QStringLiteral("Vuoi uscire dal programma?"));
    env.dialogs().answers.push_back(true);
    clickButton(menu, u"Command1");
    QCOMPARE(env.quits(), 1);
    // After a confirmed exit the shared Fitter is gone, so nothing may use it from here on.
    QVERIFY(!appState().Fitter);
}

void TestMenus::doubleClickOpensOneScreen()
{
    TestEnvironment env;
    env.useShippedLanguages();
    appState().MaxNumber = 99;
    Screen* numbers = openTestScreen("FormMenuNumeri");
    auto* button = numbers->get<QPushButton>(u"Command37");
    // The second click waits in the queue and runs while the first one's screen loads.
    const QPoint centre = button->rect().center();
    // Posted events wait until the event loop runs, unlike the direct click further down. The
    // queue takes ownership and deletes them, hence the plain new.
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                        button->mapToGlobal(centre), Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                        button->mapToGlobal(centre), Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
    clickButton(numbers, u"Command37");
    // Delivers whatever is still queued, so a late second click would have opened its screen
    // before the checks.
    QCoreApplication::processEvents();
    Screen* shown = shownScreen();
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), QStringLiteral("FormScri"));
    // The Fitter must point at the screen that is shown; a second copy opened by the extra click
    // could leave it tied to another one.
    QCOMPARE(appState().Fitter->SourceForm(), shown);
}

// The rows where the second press repeats the first one's place must stay on the graphic menu. The
// key row uses the same place too, but no earlier press exists for the click to pair with, so it
// opens Form99a.
void TestMenus::doublePressOpensOneScreen_data()
{
    QTest::addColumn<QString>("hand");   // what opens the graphic menu
    QTest::addColumn<bool>("elsewhere"); // the second press far from the first
    QTest::addColumn<QString>("second"); // the screen the second press leaves shown
    QTest::newRow("a double click") << "mouse" << false << "FormMenuGrafici";
    QTest::newRow("a double tap") << "finger" << false << "FormMenuGrafici";
    // A press of its own, elsewhere, acts at once; so does one on a menu opened by a key.
    QTest::newRow("a click elsewhere") << "mouse" << true << "Form999x";
    QTest::newRow("a tap elsewhere") << "finger" << true << "Form999x";
    QTest::newRow("a key, then a click") << "keys" << false << "Form99a";
}

// The second press of a double click or a double tap on "Esercizi con supporto grafico" lands on
// the graphic menu, where "inserisci le palline nell'abaco" stands: it must not open that too.
// A press there after the double-click interval does.
void TestMenus::doublePressOpensOneScreen()
{
    QFETCH(QString, hand);
    QFETCH(bool, elsewhere);
    QFETCH(QString, second);
    TestEnvironment env;
    env.startLikeTheProgram();
    FormMenu* menu = openMainMenu();
    auto* entry = menu->get<QPushButton>(u"Command2");
    // Used as a position on the display, not in a window: click maps it into whichever window is
    // shown, so the same point can hit Command2 of the main menu first and another entry of the
    // graphic menu next.
    const QPoint first = middleOf(entry);
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Mouse events on the platform's clock, as a hand makes them.
    const auto click = [](QPoint at, int timestamp) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Looked up for each event, because the screen shown may change between events and the
            // position has to be mapped into the current window.
            QWindow* window = shownScreen()->windowHandle();
            qt_handleMouseEvent(window, window->mapFromGlobal(QPointF(at)), QPointF(at),
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::LeftButton, type, Qt::NoModifier, timestamp);
            QCoreApplication::processEvents();
            // The release comes 60 ms after the press on the made-up clock. A second click stamped
            // start + 150 is therefore pressed 90 ms after the first release, as in a quick double
            // click.
            timestamp += 60;
        }
    };
    const auto tap = [](QPoint at) { tapWithFinger(shownScreen()->windowHandle(), at); };
    constexpr int start = 1'000'000;
    if (hand == "keys") {
        entry->setFocus();
        QTest::keyClick(menu->windowHandle(), Qt::Key_Space);
    } else if (hand == "mouse") {
        click(first, start);
    } else {
        tap(first);
    }
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenuGrafici"));
    // "dal numero al disegno", top left.
    const QPoint at = elsewhere ? middleOf(shownScreen()->get<QWidget>(u"Command2")) : first;
    if (hand == "finger")
        tap(at);
    else
        click(at, start + 150);
    QCOMPARE(shownScreenName(), second);
    // In the other rows the second press has already opened a screen, so there is no graphic menu
    // left to press.
    if (second != QStringLiteral("FormMenuGrafici"))
        return;
    // The same place a moment later: the entry under it opens.
    if (hand == "mouse") {
        // The mouse needs no real waiting, as its time is the stamp passed in. With an interval of
        // 400 ms, the second press is at 1,000,150 and this one at 1,000,550, a full interval
        // later.
        click(at, start + 150 + interval);
    } else {
        // Taps are given no timestamp here, so real time has to pass; the extra 50 ms keeps the
        // tap clear of the limit.
        QTest::qWait(interval + 50);
        tap(at);
    }
    QCOMPARE(shownScreenName(), QStringLiteral("Form99a"));
}

// Heights are in pixels and grow with the display: 3840 by 2160 is twice 1920 by 1080 each way, so
// the least height goes from 36 to 72.
void TestMenus::entriesForFingers_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QString>("choice"); // the check box ticked on the main menu first, or ""
    QTest::addColumn<int>("least");      // 0: the toolkit's own height, under 36
    QTest::newRow("neither choice") << "Form99a" << QSize(1920, 1080) << "" << 0;
    QTest::newRow("the keys") << "Form99a" << QSize(1920, 1080) << "Check4" << 36;
    QTest::newRow("large text") << "Form99a" << QSize(1920, 1080) << "Check2" << 36;
    QTest::newRow("a 4K display") << "Form99a" << QSize(3840, 2160) << "Check4" << 72;
    // The main menu's own bar follows its box at once.
    QTest::newRow("the main menu") << "FormMenu" << QSize(1920, 1080) << "Check4" << 36;
}

// With large text or the on-screen keys on, the menu bar's entries and the items of its menus
// are as high as a finger needs, and the bar's entries keep off the display's top edge.
void TestMenus::entriesForFingers()
{
    QFETCH(QString, screen);
    QFETCH(QSize, display);
    QFETCH(QString, choice);
    QFETCH(int, least);
    TestEnvironment env;
    env.startLikeTheProgram();
    // Set before the menu opens, so that the screens are laid out for this display.
    setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
    FormMenu* menu = openMainMenu();
    if (!choice.isEmpty())
        menu->get<QCheckBox>(choice)->click();
    // For the main menu's own row the menu already open is measured, which shows that its bar
    // changes without being opened again.
    Screen* s = screen == "FormMenu" ? menu : openTestScreen(screen);
    QVERIFY(s);
    auto* bar = s->findChild<QMenuBar*>();
    QVERIFY(bar);
    QList<int> heights;
    int items = 0;
    for (QAction* entry : bar->actions()) {
        const QRect place = bar->actionGeometry(entry);
        heights << place.height();
        if (least > 0)
            QVERIFY2(place.top() >= 4, qPrintable(caption(entry)));
        if (QMenu* popup = entry->menu()) {
            // The popup is never shown here, so its style and layout have to be asked for before
            // actionGeometry can give real heights.
            popup->ensurePolished();
            (void)popup->sizeHint(); // lays out its items
            for (QAction* item : popup->actions()) {
                heights << popup->actionGeometry(item).height();
                ++items;
            }
        }
    }
    // Guards against an empty pass: without menu items the heights would prove nothing about them.
    // It also ensures that the list searched below is not empty.
    QVERIFY(items >= 2);
    // One minimum covers the bar and its popups. With a choice on, no entry may be below the
    // limit; without one, it is enough that some entry is under 36, which shows that the larger
    // size is not simply always there.
    const int lowest = *std::min_element(heights.begin(), heights.end());
    if (least == 0)
        QVERIFY2(lowest < 36, qPrintable(QString::number(lowest)));
    else
        QVERIFY2(lowest >= least, qPrintable(QString::number(lowest)));
}

// Closes three screens in turn from outside, as a window's close button does, and checks that each
// goes the way its own exit button would: the drill asks, the submenu steps back, the main menu
// asks.
void TestMenus::closingFromOutsideGoesTheUsualWay()
{
    TestEnvironment env;
    env.useShippedLanguages();
    appState().MaxNumber = 99;
    // An exercise asks its exit question; No keeps it open.
    Screen* numbers = openTestScreen("FormMenuNumeri");
    clickButton(numbers, u"Command37");
    QCOMPARE(shownScreenName(), QStringLiteral("FormScri"));
    Screen* drill = shownScreen();
    drill->close();
    QCOMPARE(env.dialogs().boxes.size(), 1u);
    QCOMPARE(env.dialogs().boxes.back().kind, QStringLiteral("question"));
    // Without a queued answer the question counts as No, so the very same drill is still there,
    // not a new one.
    QCOMPARE(shownScreen(), drill);
    env.dialogs().answers.push_back(true);
    drill->close();
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenuNumeri"));
    // A submenu goes back to the main menu, which asks before the program ends.
    shownScreen()->close();
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenu"));
    Screen* main = shownScreen();
    main->close();
    // Two questions from the drill and one from the main menu make three; the submenu added none.
    QCOMPARE(env.dialogs().boxes.size(), 3u);
    QCOMPARE(env.dialogs().boxes.back().text, QStringLiteral("Vuoi uscire dal programma?"));
    QCOMPARE(shownScreen(), main);
    QCOMPARE(env.quits(), 0);
}

// Supplies main() with the Qt application that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestMenus)
#include "test_menus.moc"
