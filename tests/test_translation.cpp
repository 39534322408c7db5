#include "TestSupport.h"
#include "lang/Catalogue.h"

#include "app/Startup.h"
#include "frame/AppState.h"
#include "lang/IniFile.h"
#include "lang/TranslateScreen.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Screen.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

namespace {

// A screen with a plain label, an array of two labels, a button and a menu entry.
std::unique_ptr<Screen> makeScreen(const QString& caption = {})
{
    auto screen = std::make_unique<Screen>(QStringLiteral("FormProva"), 6000, 4000);
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->setWindowTitle(caption);
    const ControlDesign rows[] = {
        {.kind = ControlKind::Label, .name = "Label1", .caption = "design 1"},
        {.kind = ControlKind::Label, .name = "Label2", .index = 0, .caption = "design 2(0)"},
        {.kind = ControlKind::Label, .name = "Label2", .index = 1, .caption = "design 2(1)"},
        {.kind = ControlKind::Button, .name = "Command1", .caption = "design button"},
    };
    screen->buildAll(rows);
    screen->addMenuEntry(QStringLiteral("mnuEsci"), QStringLiteral("Esci"));
    return screen;
}

void writeLanguage(TestEnvironment& env, const QString& language, const QByteArray& section)
{
    env.writeFile(language + ".lng", "[Strings]\r\n0000=\"" + language.toUtf8() + "\"\r\n\r\n" +
                                         "[FormProva]\r\n" + section);
}

// A text a child can see on a screen, and the key a language file would give it by.
struct SeenText {
    QString key; // "Label3.Caption"; empty where no file can reach the object
    QString text;
};

bool hasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every caption and tooltip of the screen's widgets, menu bar entries and menu items, and its
// title, trimmed, hidden ones too (a chooser frame is shown later); texts without a letter
// (numbers, signs) are left out, and so are captions that only repeat the control's name: the
// toolkit's placeholder, which the screen replaces before it shows the control.
QList<SeenText> seenTexts(Screen* screen)
{
    QList<SeenText> seen;
    auto add = [&seen, screen](const QObject* object, const char* property, const QString& text) {
        const QString shown = text.trimmed();
        if (!hasLetters(shown) || shown == object->objectName())
            return;
        const bool reachable = screen->controls().contains(object);
        seen.append({reachable ? controlKeyBase(object) + property : QString(), shown});
    };
    add(screen, ".Caption", screen->windowTitle());
    const QList<QObject*> objects = screen->findChildren<QObject*>();
    for (const QObject* object : objects) {
        if (!hasCaption(object) && !qobject_cast<const QWidget*>(object))
            continue;
        add(object, ".Caption", caption(object));
        // An action's tooltip repeats its text unless it was given one.
        auto* action = qobject_cast<const QAction*>(object);
        if (!action || action->toolTip() != action->text())
            add(object, ".ToolTipText", toolTip(object));
    }
    return seen;
}

// The values of [Strings]: a caption the program sets from the catalogue is the file's own
// text when it stands there.
QSet<QString> catalogueTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression entry(QStringLiteral(R"re(^[^=]+="(.*)"$)re"));
    QSet<QString> texts;
    bool inStrings = false;
    for (const QString& line : decodeText(file.readAll()).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'['))
            inStrings = line == QLatin1String("[Strings]");
        else if (const QRegularExpressionMatch m = entry.match(line); inStrings && m.hasMatch())
            texts.insert(m.captured(1).trimmed());
    }
    return texts;
}

// What is still Italian on a screen in another language: a text the screen is built with
// that the language's file does not give, neither for that control nor in its catalogue.
QStringList italianLeft(Screen* screen, const QSet<QString>& design, const QString& languageFile)
{
    const std::optional<IniFile> file = IniFile::open(languageFile);
    const QSet<QString> catalogue = catalogueTexts(languageFile);
    QStringList left;
    for (const SeenText& seen : seenTexts(screen)) {
        if (!design.contains(seen.text) || catalogue.contains(seen.text))
            continue;
        if (file && !seen.key.isEmpty() &&
            file->value(screen->objectName(), seen.key).trimmed() == seen.text)
            continue;
        left << QStringLiteral("%1 \"%2\"")
                    .arg(seen.key.isEmpty() ? "(no key)" : seen.key, seen.text);
    }
    left.removeDuplicates();
    return left;
}

QSet<QString> designTexts(const QString& name)
{
    std::unique_ptr<Screen> screen(createTestScreen(name));
    QSet<QString> texts;
    for (const SeenText& seen : seenTexts(screen.get()))
        texts.insert(seen.text);
    return texts;
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captionsTooltipsAndTags();
    void arrayElementsNeedTheirIndex();
    void missingTextKeepsWhatIsShown();
    void screenCaptionRules_data();
    void screenCaptionRules();
    void noLanguageFileKeepsDesign();
    void italianLeftIsFoundOnEveryKindOfControl();
    void noItalianLeftInAnotherLanguage_data();
    void noItalianLeftInAnotherLanguage();
};

void TestTranslation::captionsTooltipsAndTags()
{
    TestEnvironment env;
    writeLanguage(env, "A",
                  "Label1.Caption=\"uno\"\r\nLabel1.ToolTipText=\"suggerimento\"\r\n"
                  "Command1.Tag=\"@LT\"\r\nmnuEsci.Caption=\"Exit\"\r\nFormProva.Tag=\"t\"\r\n");
    languageState().CurrentLanguage = "A";
    auto screen = makeScreen();
    TranslateScreen(screen.get());
    QCOMPARE(captionOf(screen.get(), u"Label1"), QStringLiteral("uno"));
    QCOMPARE(toolTip(screen->control(u"Label1")), QStringLiteral("suggerimento"));
    QCOMPARE(tag(screen->control(u"Command1")), QStringLiteral("@LT"));
    QCOMPARE(captionOf(screen.get(), u"mnuEsci"), QStringLiteral("Exit"));
    QCOMPARE(captionOf(screen.get(), u"Command1"), QStringLiteral("design button"));
    QCOMPARE(tag(screen.get()), QStringLiteral("t"));
}

void TestTranslation::arrayElementsNeedTheirIndex()
{
    TestEnvironment env;
    writeLanguage(env, "A", "Label2(1).Caption=\"secondo\"\r\nLabel2.Caption=\"senza indice\"\r\n");
    languageState().CurrentLanguage = "A";
    auto screen = makeScreen();
    TranslateScreen(screen.get());
    QCOMPARE(captionOf(screen.get(), u"Label2", 1), QStringLiteral("secondo"));
    QCOMPARE(captionOf(screen.get(), u"Label2", 0), QStringLiteral("design 2(0)"));
}

void TestTranslation::missingTextKeepsWhatIsShown()
{
    TestEnvironment env;
    writeLanguage(env, "A", "Label1.Caption=\"A one\"\r\nCommand1.Caption=\"A button\"\r\n");
    writeLanguage(env, "B", "Command1.Caption=\"B button\"\r\n");
    auto screen = makeScreen();
    languageState().CurrentLanguage = "A";
    TranslateScreen(screen.get());
    languageState().CurrentLanguage = "B";
    TranslateScreen(screen.get());
    // B lacks Label1: it keeps A's text, not the design one.
    QCOMPARE(captionOf(screen.get(), u"Label1"), QStringLiteral("A one"));
    QCOMPARE(captionOf(screen.get(), u"Command1"), QStringLiteral("B button"));
}

void TestTranslation::screenCaptionRules_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("expected");
    QTest::newRow("translated") << "Titolo" << QByteArray("FormProva.Caption=\"Title\"\r\n")
                                << "Title";
    QTest::newRow("empty design stays empty")
        << "" << QByteArray("FormProva.Caption=\"Title\"\r\n") << "";
    // Unlike a control's caption, the screen's is set even when the file has no text for it.
    QTest::newRow("missing key empties it") << "Titolo" << QByteArray() << "";
}

void TestTranslation::screenCaptionRules()
{
    QFETCH(QString, design);
    QFETCH(QByteArray, section);
    QFETCH(QString, expected);
    TestEnvironment env;
    writeLanguage(env, "A", section);
    languageState().CurrentLanguage = "A";
    auto screen = makeScreen(design);
    TranslateScreen(screen.get());
    QCOMPARE(screen->windowTitle(), expected);
}

void TestTranslation::noLanguageFileKeepsDesign()
{
    TestEnvironment env;
    languageState().CurrentLanguage = "Missing";
    auto screen = makeScreen();
    TranslateScreen(screen.get());
    QCOMPARE(captionOf(screen.get(), u"Label1"), QStringLiteral("design 1"));
    QCOMPARE(captionOf(screen.get(), u"Label2", 1), QStringLiteral("design 2(1)"));
}

// A check box, an option, a frame, a tooltip, a menu item: each is a place a child reads.
void TestTranslation::italianLeftIsFoundOnEveryKindOfControl()
{
    TestEnvironment env;
    writeLanguage(env, "A",
                  "Label1.Caption=\"one\"\r\nLabel2(0).Caption=\"design 2(0)\"\r\n"
                  "mnuEsci.Caption=\"Exit\"\r\n");
    languageState().CurrentLanguage = "A";
    auto screen = makeScreen();
    const ControlDesign rows[] = {
        {.kind = ControlKind::CheckBox, .name = "Check1", .caption = "Suoni"},
        {.kind = ControlKind::Frame, .name = "Frame1", .caption = "Scegli"},
        {.kind = ControlKind::Option, .name = "Option1", .caption = "Facile"},
    };
    screen->buildAll(rows);
    setToolTip(screen->control(u"Label1"), QStringLiteral("Clicca qui"));
    QMenu* menu = screen->addMenu(QStringLiteral("mnuNumeri"), QStringLiteral("Numeri"));
    screen->addMenuItem(menu, QStringLiteral("mnuParole"), -1, QStringLiteral("in parole"));
    QSet<QString> design;
    for (const SeenText& seen : seenTexts(screen.get()))
        design.insert(seen.text);
    TranslateScreen(screen.get());
    QStringList left = italianLeft(screen.get(), design, env.folder() + "/A.lng");
    left.sort();
    QCOMPARE(left,
             QStringList({"Check1.Caption \"Suoni\"", "Command1.Caption \"design button\"",
                          "Frame1.Caption \"Scegli\"", "Label1.ToolTipText \"Clicca qui\"",
                          "Label2(1).Caption \"design 2(1)\"", "Option1.Caption \"Facile\"",
                          "mnuNumeri.Caption \"Numeri\"", "mnuParole.Caption \"in parole\""}));
}

void TestTranslation::noItalianLeftInAnotherLanguage_data()
{
    addScreenInLanguageRows({QStringLiteral("Italian")});
}

void TestTranslation::noItalianLeftInAnotherLanguage()
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    TestEnvironment env;
    for (const QString& name : shippedLanguageNames())
        env.copyShipped(name + ".lng");
    env.writeFile("LangSetting.ini", "[Language]\r\nCurrentLanguage=" + language.toUtf8() + "\r\n");
    AppState& state = appState();
    state.MaxNumber = 99;
    state.ExerciseMode = QStringLiteral("1");
    const QSet<QString> design = designTexts(screen);
    QVERIFY(!design.isEmpty());
    languageState().CurrentLanguage = language;
    followCurrentLanguage();
    Screen* opened = openTestScreen(screen);
    QVERIFY(opened);
    const QStringList left = italianLeft(opened, design, env.folder() + '/' + language + ".lng");
    QVERIFY2(left.isEmpty(), qPrintable(left.join("; ")));
}

QTEST_MAIN(TestTranslation)
#include "test_translation.moc"
