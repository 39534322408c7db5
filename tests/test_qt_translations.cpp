// Qt's own texts, the standard buttons of the program's boxes, follow the language in use.

#include "TestSupport.h"

#include "app/QtTranslations.h"
#include "lang/Catalogue.h"

#include <QTest>

namespace {

QString qtYes()
{
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

// Makes the language of file.lng the current one, its key "0000" naming the given language
// (no key at all when null), and loads Qt's texts for it.
void useLanguage(TestEnvironment& env, const QString& file, const QByteArray& name)
{
    QByteArray strings = "[Strings]\r\n";
    if (!name.isNull())
        strings += "0000=\"" + name + "\"\r\n";
    env.writeFile(file + QStringLiteral(".lng"), strings);
    languageState().CurrentLanguage = file;
    loadQtTranslations();
}

} // namespace

class TestQtTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followTheLanguage_data();
    void followTheLanguage();
};

void TestQtTranslations::followTheLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("name"); // the text of "0000"; null: no such key
    QTest::addColumn<QString>("yes");

    QTest::newRow("named by its key and its file") << "German" << QByteArray("German") << "&Ja";
    QTest::newRow("named by its key only") << "Tedesco" << QByteArray("German") << "&Ja";
    QTest::newRow("the key wins over the file's name") << "French" << QByteArray("German") << "&Ja";
    QTest::newRow("no key: the file's name") << "German" << QByteArray() << "&Ja";
    QTest::newRow("a key that names no language: the file's name")
        << "German" << QByteArray("Klingon") << "&Ja";
    QTest::newRow("an empty key: the file's name") << "Spanish" << QByteArray("") << "&Sí";
    // The Italian texts loaded before are gone, not kept under Qt's English.
    QTest::newRow("no language Qt knows") << "Klingon" << QByteArray() << "&Yes";
    QTest::newRow("a language Qt has no texts for")
        << "Albanian" << QByteArray("Albanian") << "&Yes";
    QTest::newRow("English") << "English" << QByteArray("English") << "&Yes";
}

void TestQtTranslations::followTheLanguage()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, name);
    QFETCH(QString, yes);
    TestEnvironment env;
    useLanguage(env, QStringLiteral("Italian"), "Italian");
    QCOMPARE(qtYes(), QStringLiteral("&Sì"));

    useLanguage(env, file, name);
    QCOMPARE(qtYes(), yes);
}

QTEST_MAIN(TestQtTranslations)
#include "test_qt_translations.moc"
