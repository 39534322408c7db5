#include "TestSupport.h"
#include "lang/Catalogue.h"

#include "frame/AppState.h"
#include "lang/TranslateScreen.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Screen.h"

#include <QTest>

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

QTEST_MAIN(TestTranslation)
#include "test_translation.moc"
