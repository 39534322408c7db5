#include "TestSupport.h"

#include "app/DesktopIdentity.h"
#include "app/Startup.h"
#include "lang/ProgramFolder.h"
#include "ui/Screen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The icon's files, and the sizes the windows take of them.
const QList<int> kSizes = {16, 22, 24, 32, 48, 64, 128, 256};
const QList<int> kWindowSizes = {16, 22, 24, 32, 48, 64, 128};

QString iconFile(const QString& themeFolder, int size)
{
    return QStringLiteral("%1/hicolor/%2x%2/apps/" QUORBELLA_APP_ID ".png")
        .arg(themeFolder)
        .arg(size);
}

// The committed icon files, copied into an icon theme folder.
void copyIcons(const QString& themeFolder)
{
    const QString source = QStringLiteral(QUORBELLA_SOURCE_DATA_DIR "/../desktop/icons");
    for (const int size : kSizes) {
        const QString to = iconFile(themeFolder, size);
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        QVERIFY2(QFile::copy(iconFile(source, size), to), qPrintable(iconFile(source, size)));
    }
}

QList<int> sizesOf(const QIcon& icon)
{
    QList<int> sizes;
    for (const QSize& size : icon.availableSizes()) {
        // Each file is drawn at the size its folder names.
        if (icon.pixmap(size).size() == size && size.width() == size.height())
            sizes << size.width();
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void iconBesideTheData_data();
    void iconBesideTheData();
    void everyScreenHasTheIcon();
};

void TestDesktop::iconBesideTheData_data()
{
    QTest::addColumn<QString>("programFolder"); // below the fixture folder
    QTest::addColumn<QString>("themeFolder");

    QTest::newRow("build folder: a copy beside the data") << ""
                                                          << "icons";
    QTest::newRow("installed: share/icons beside share/quorbella") << "share/quorbella"
                                                                   << "share/icons";
}

void TestDesktop::iconBesideTheData()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, themeFolder);
    TestEnvironment env;
    const QDir root(env.folder());
    QVERIFY(root.mkpath(programFolder.isEmpty() ? "." : programFolder));
    copyIcons(root.filePath(themeFolder));
    setProgramFolder(root.filePath(programFolder));

    QCOMPARE(sizesOf(programIcon()), kWindowSizes);
}

void TestDesktop::everyScreenHasTheIcon()
{
    TestEnvironment env;
    env.useShippedLanguages();
    copyIcons(env.folder() + "/icons");
    // The program's lock, apart from a copy running here. Set before the start's font-list
    // thread runs: it reads the environment.
    static QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    setUpApplication();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(QUORBELLA_APP_ID));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(QUORBELLA_VERSION));

    // The icon comes once the title screen is on the display.
    QVERIFY(StartProgram());
    QTRY_COMPARE(sizesOf(QApplication::windowIcon()), kWindowSizes);
    closeAllScreens();
    for (const QString name : {"FormAvvio", "FormMenu"}) {
        Screen* screen = openTestScreen(name);
        QVERIFY(screen);
        QCOMPARE(screen->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
}

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
