// Building a screen from its design rows: a control stands in the container it is designed in,
// and a design that names a container the screen has not built stops the program at once.

#include "TestSupport.h"

#include "ui/Screen.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <sys/resource.h>

namespace {

const ControlDesign kPanel = {
    .kind = ControlKind::Panel, .name = "Pannello", .place = {300, 300, 3000, 1500}};
const ControlDesign kInsidePanel = {.kind = ControlKind::Label,
                                    .name = "Dentro",
                                    .caption = "0",
                                    .place = {600, 300, 900, 600},
                                    .container = "Pannello"};

// Builds the label inside a panel that was never built; never returns.
int buildInAMissingContainer(int argc, char* argv[])
{
    // The abort that follows is expected: no core file for it.
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    QApplication app(argc, argv);
    Screen screen(QStringLiteral("FormProva"), 6000, 4000);
    screen.build(kInsidePanel);
    return 0;
}

} // namespace

class TestScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aControlStandsInItsContainer();
    void aContainerNotBuiltIsAFault();
};

void TestScreen::aControlStandsInItsContainer()
{
    TestEnvironment env;
    Screen screen(QStringLiteral("FormProva"), 6000, 4000);
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    QWidget* panel = screen.build(kPanel);
    QWidget* label = screen.build(kInsidePanel);
    QCOMPARE(label->parentWidget(), panel);
    QCOMPARE(panel->parentWidget(), screen.canvas());
}

void TestScreen::aContainerNotBuiltIsAFault()
{
    QProcess builder;
    builder.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--build-in-a-missing-container")});
    QVERIFY(builder.waitForFinished(30'000));
    const QByteArray said = builder.readAllStandardError();
    QCOMPARE(builder.exitStatus(), QProcess::CrashExit);
    QVERIFY2(said.contains("FormProva: Dentro is designed inside Pannello, which the screen has "
                           "not built"),
             said.constData());
}

int main(int argc, char* argv[])
{
    if (argc == 2 && QByteArray(argv[1]) == "--build-in-a-missing-container")
        return buildInAMissingContainer(argc, argv);
    QApplication app(argc, argv);
    TestScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screen.moc"
