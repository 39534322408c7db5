/*
 * Puts a program made of screens under a test's control. The fixture swaps the program's boxes,
 * sound, speech and random source for recorders and scripts, hands their ownership to the program
 * and keeps raw pointers to read them by; its destructor puts the earlier ones back. The free
 * functions open, list and delete screens, and send mouse, key and touch input to their widgets.
 * Input that goes through a window needs the screen shown first, because windowHandle() is null
 * until the native window exists.
 */
#include "TestSupport.h"

#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/Feedback.h"
#include "frame/ReadAloud.h"
#include "lang/ProgramFolder.h"
#include "ui/Twips.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "app/SubMenu.h"
#include "ui/ControlText.h"
#include "ui/FingerTargets.h"
#include "ui/Screen.h"
#include "ui/TextSize.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPointingDevice>
#include <QTest>
#include <QWindow>

void RecordingDialogs::message(Icon icon, const QString& title, const QString& text)
{
    boxes.push_back({QStringLiteral("message"), icon, title, text, {}, {boxButtonTexts().ok}});
}

bool RecordingDialogs::askYesNo(const QString& title, const QString& text)
{
    const BoxButtonTexts buttons = boxButtonTexts();
    // Recorded before the script is looked at, so an unscripted question is listed too. With
    // answers {true, false}, three calls give Yes, No and then the No of an empty script.
    boxes.push_back(
        {QStringLiteral("question"), Icon::Question, title, text, {}, {buttons.yes, buttons.no}});
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> RecordingDialogs::input(const QString& title, const QString& prompt,
                                               const QString& proposed)
{
    const BoxButtonTexts buttons = boxButtonTexts();
    boxes.push_back({QStringLiteral("input"),
                     Icon::None,
                     title,
                     prompt,
                     proposed,
                     {buttons.ok, buttons.cancel}});
    if (inputs.empty())
        return std::nullopt;
    const QString answer = inputs.front();
    inputs.pop_front();
    // Null and empty differ: QString() cancels the box, while QString("") is returned as an empty
    // text the user accepted. The entry is used up in both cases.
    if (answer.isNull())
        return std::nullopt;
    return answer;
}

void RecordingSpeaker::say(const QString& text, const QLocale& language)
{
    ++requests_;
    QStringList shown;
    // Menus and other windows are top-level widgets too, so the cast keeps only screens.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Screen*>(widget) && widget->isVisible())
            shown << widget->objectName();
    }
    said.push_back({text, language.language(), shown});
    // Texts and stops share this list, which is what shows their order; said holds no trace of a
    // stop.
    events << text;
}

void RecordingSpeaker::stop()
{
    ++requests_;
    events << QStringLiteral("stop");
}

Speaker::Voice RecordingSpeaker::voiceFor(const QLocale& language)
{
    ++requests_;
    // A missing service outranks everything else: withoutVoice is not consulted then.
    if (!service)
        return Voice::NoService;
    return withoutVoice.contains(language.language()) ? Voice::Missing : Voice::Available;
}

void RecordingSpeaker::prepare(const QLocale& language)
{
    ++requests_;
    prepared << language;
}

// Forgets only what was recorded. The service flag and withoutVoice are the test's own settings
// and stay as they are.
void RecordingSpeaker::clear()
{
    said.clear();
    events.clear();
    prepared.clear();
    requests_ = 0;
}

namespace {

// The offscreen platform warns on every window shown; the warning says nothing about us.
void quietOffscreenWarnings()
{
    // The static makes the installation happen once per process, however many environments are
    // built. A second one would get this very handler back as the previous one, and it would then
    // call itself without end.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains(QLatin1String("propagateSizeHints")))
                return;
            previous(type, context, message);
        });
}

} // namespace

// Takes each raw pointer before its unique_ptr is moved away, as the unique_ptr is null
// afterwards. dialogs_ points at the recorder itself, not at the wrapper that is installed around
// it. The display size is in twips at 15 to the pixel: 1024 * 15 = 15360 and 768 * 15 = 11520.
TestEnvironment::TestEnvironment()
{
    quietOffscreenWarnings();
    resetAppState();
    setBoxButtonTexts({});
    setLargeText(false);
    setFingerTargets(false);
    auto dialogs = std::make_unique<RecordingDialogs>();
    auto sound = std::make_unique<RecordingSound>();
    auto speech = std::make_unique<RecordingSpeaker>();
    auto random = std::make_unique<ScriptedRandom>();
    dialogs_ = dialogs.get();
    sound_ = sound.get();
    speech_ = speech.get();
    random_ = random.get();
    // The boxes' texts are read aloud as the program's are.
    savedDialogs_ = setDialogs(spokenBoxes(std::move(dialogs)));
    savedSound_ = setSoundPlayer(std::move(sound));
    savedSpeaker_ = setSpeaker(std::move(speech));
    savedRandom_ = setRandomSource(std::move(random));
    setProgramFolder(dir_.path());
    // The real player, where a test uses it, finds its module in the build folder.
    setSoundModuleFolder(QStringLiteral(QUORBELLA_SOUND_MODULE_DIR));
    // A 1024 x 768 display, whatever the platform reports.
    setDisplaySizeTwips({15360, 11520});
    setPauseScale(0.0);
    // The handler holds this, so the destructor must replace it before the counter is gone.
    savedQuit_ = setQuitHandler([this] { ++quits_; });
}

TestEnvironment::~TestEnvironment()
{
    // Screens go first, while the recorders are still installed, so that whatever a screen does as
    // it is destroyed reaches them and not the restored objects.
    closeAllScreens();
    setQuitHandler(std::move(savedQuit_));
    setDisplaySizeTwips({});
    setPauseScale(1.0);
    resetAppState();
    setBoxButtonTexts({});
    setLargeText(false);
    setFingerTargets(false);
    setProgramFolder({});
    // The constructor does not set this; it is cleared here for a test that did.
    setProgramFolderWritable(std::nullopt);
    setDialogs(std::move(savedDialogs_));
    setSoundPlayer(std::move(savedSound_));
    setSpeaker(std::move(savedSpeaker_));
    setRandomSource(std::move(savedRandom_));
}

namespace {

// A fixture that cannot be made fails the test at once, rather than as a strange result later.
void failFixture(const QString& message)
{
    // By default qFail records the failure and returns, so callers have to stop by themselves. The
    // place it reports is this line, which is why the message must name the file concerned.
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

void copyInto(const QString& from, const QString& to)
{
    // QFile::copy never overwrites, so an older copy has to go. The result is ignored because
    // there is often nothing to remove; a file that could not be removed makes the copy fail
    // below.
    QFile::remove(to);
    QFile source(from);
    if (!source.copy(to)) {
        failFixture(QStringLiteral("cannot copy %1 to %2: %3").arg(from, to, source.errorString()));
        return;
    }
    // The copy takes over the source's permissions. From a read-only source it could not be
    // rewritten by a later writeFile().
    QFile copy(to);
    if (!copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        failFixture(QStringLiteral("cannot make %1 writable: %2").arg(to, copy.errorString()));
}

} // namespace

void TestEnvironment::writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(dir_.filePath(name));
    // QFile buffers what it writes, so a full disk may show only at the flush; closing in the
    // destructor could not report it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        failFixture(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
}

void TestEnvironment::copyShipped(const QString& name, const QString& as)
{
    // No folder is created on the way: a name with a subfolder needs that subfolder to exist in
    // the program folder already.
    copyInto(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR) + '/' + name,
             dir_.filePath(as.isEmpty() ? name : as));
}

void TestEnvironment::useShippedLanguages(const QString& current)
{
    copyShipped(QStringLiteral("Italian.lng"));
    copyShipped(QStringLiteral("English.lng"));
    // A name that is not shipped still goes into the setting below, which gives a program folder
    // whose current language has no file.
    if (shippedLanguageNames().contains(current))
        copyShipped(current + QStringLiteral(".lng"));
    writeFile(QStringLiteral("LangSetting.ini"), languageSettingNaming(current.toUtf8()));
}

const QStringList& englishCommonTexts()
{
    static const QStringList texts = {"Do you want to leave this exercise?",
                                      "Right",
                                      "Wrong",
                                      "Information  ",
                                      "Reset the score  ",
                                      "next"};
    return texts;
}

QByteArray languageSettingNaming(const QByteArray& language)
{
    return "[Language]\r\nCurrentLanguage=" + language + "\r\n";
}

QByteArray shippedFileBytes(const QString& name)
{
    QFile file(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        failFixture(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        return {};
    }
    return file.readAll();
}

void TestEnvironment::startLikeTheProgram()
{
    // The files must be in place before readCommonTexts() runs at the end.
    useShippedLanguages();
    AppState& state = appState();
    state.MaxNumber = 99;
    state.SoundsOn = kTrue;
    state.WordsLanguage = QStringLiteral("1");
    readCommonTexts();
}

QStringList shippedLanguageNames()
{
    QStringList names;
    // Dropping four characters turns "Italian.lng" into "Italian".
    for (const QString& file :
         QDir(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR)).entryList({"*.lng"}, QDir::Files))
        names << file.chopped(4);
    return names;
}

void registerTestScreens()
{
    static const bool registered = [] {
        registerAllScreens();
        return true;
    }();
    Q_UNUSED(registered);
}

Screen* createTestScreen(const QString& name)
{
    registerTestScreens();
    return createScreen(name);
}

Screen* openTestScreen(const QString& name)
{
    registerTestScreens();
    Screen* screen = openScreen(name);
    QCoreApplication::processEvents();
    return screen;
}

Screen* shownScreen()
{
    // A screen closed with deleteLater() exists until this event is delivered and could be counted
    // beside its successor. A pointer the test kept to such a screen dangles after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<Screen*> screens = openScreens();
    return screens.size() == 1 ? screens.front() : nullptr;
}

QString shownScreenName()
{
    const Screen* screen = shownScreen();
    return screen ? screen->objectName() : QString();
}

void closeAllScreens()
{
    // Deleting a screen deletes its menus, which are top-level widgets too.
    QList<QPointer<Screen>> screens;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<Screen*>(widget))
            screens.append(screen);
    }
    // Deleting one screen may take another with it; its QPointer is then null, and deleting null
    // does nothing.
    for (const QPointer<Screen>& screen : screens)
        delete screen.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList everyScreenName()
{
    QStringList names = {"FormAvvio", "FormMenu", "FormMenuGrafici", "FormMenuNumeri"};
    for (const SubMenuDesign* design : {&graphicMenuDesign(), &numbersMenuDesign()}) {
        for (const SubMenuEntry& entry : design->entries) {
            const QString target = QString::fromLatin1(entry.target);
            // A screen listed in both menus is named once.
            if (isScreenAvailable(target) && !names.contains(target))
                names << target;
        }
    }
    return names;
}

void addScreenInLanguageRows(const QStringList& leftOut, const QStringList& screensLeftOut)
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    // Must precede everyScreenName(), which lists only the exercise screens that are available.
    registerTestScreens();
    // With 3 languages and 10 screens, leaving out one of each makes 2 * 9 = 18 rows.
    for (const QString& language : shippedLanguageNames()) {
        if (leftOut.contains(language))
            continue;
        for (const QString& screen : everyScreenName()) {
            if (!screensLeftOut.contains(screen))
                QTest::addRow("%s %s", qPrintable(screen), qPrintable(language))
                    << screen << language;
        }
    }
}

void typeKeys(QWidget* box, const QString& text)
{
    // QTest::keyClicks knows only ASCII.
    for (const QChar ch : text) {
        // Qt's key codes for accented Latin-1 letters are those of the capitals: "è" (U+00E8) is
        // sent as key 0xC8 with the text "è".
        if (ch.unicode() < 0x80)
            QTest::keyClick(box, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(ch.toUpper().unicode()), QString(ch),
                                Qt::NoModifier);
    }
}

void typeAnswer(QWidget* box, const QString& text)
{
    typeKeys(box, text);
    releaseEnter(box);
}

void releaseEnter(QWidget* box)
{
    QTest::keyPress(box, Qt::Key_Return);
    QTest::keyRelease(box, Qt::Key_Return);
}

QPoint middleOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

void dragWithMouse(QWidget* from, QPoint to)
{
    QWindow* window = from->window()->windowHandle();
    const QPoint start = middleOf(from);
    // Sent to the window and not to the widget, so whatever lies on top at that point receives it.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(start));
    constexpr int steps = 8;
    // Multiplying before dividing makes the last step land exactly on the target: over 100 pixels
    // the moves reach 13, 25 and so on up to 100.
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(window, window->mapFromGlobal(start + (to - start) * i / steps));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(to));
}

void dragWithMouse(QWidget* from, QWidget* to)
{
    dragWithMouse(from, middleOf(to));
}

void clickWithMouse(QWidget* at)
{
    QWindow* window = at->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(middleOf(at)));
}

namespace {

QPointingDevice* finger()
{
    // One device for the whole process, so that a release belongs to the same finger as the press
    // sent by an earlier call.
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

QPoint inWindow(const QWidget* widget, QPoint at)
{
    return widget->window()->windowHandle()->mapFromGlobal(widget->mapToGlobal(at));
}

} // namespace

void fingerDown(QWidget* at)
{
    QTest::touchEvent(at->window()->windowHandle(), finger())
        .press(0, inWindow(at, at->rect().center()))
        .commit();
    QCoreApplication::processEvents();
}

void fingerUp(QWidget* at)
{
    QTest::touchEvent(at->window()->windowHandle(), finger())
        .release(0, inWindow(at, at->rect().center()))
        .commit();
    QCoreApplication::processEvents();
}

void tapWithFinger(QWidget* at)
{
    fingerDown(at);
    // The widget is used again here, so it must survive the events that the press sets off.
    fingerUp(at);
}

void tapWithFinger(QWindow* window, QPoint global)
{
    const QPoint at = window->mapFromGlobal(global);
    QTest::touchEvent(window, finger()).press(0, at).commit();
    QTest::touchEvent(window, finger()).release(0, at).commit();
    QCoreApplication::processEvents();
}

void slideWithFinger(QWidget* from, QWidget* to)
{
    QWindow* window = from->window()->windowHandle();
    const QPoint start = inWindow(from, from->rect().center());
    // This point is in the window of to but is sent to the window of from, so both widgets must
    // share one window.
    const QPoint end = inWindow(to, to->rect().center());
    QTest::touchEvent(window, finger()).press(0, start).commit();
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i)
        QTest::touchEvent(window, finger()).move(0, start + (end - start) * i / steps).commit();
    QTest::touchEvent(window, finger()).release(0, end).commit();
    QCoreApplication::processEvents();
}

double drawFor(int k, int span)
{
    // Aims at the middle of k's interval, away from rounding at its edge: 29 / 100.0 * 100 falls
    // just below 29 and floors to 28, while 0.295 * 100 floors to 29. k must lie from 0 to span -
    // 1 to keep r below 1.
    return (k + 0.5) / span;
}

void pushDraws(ScriptedRandom& random, const Draws& draws)
{
    for (const double r : draws)
        random.push(r);
}

void pushOrdering(TestEnvironment& env, const QList<int>& numbers)
{
    // The colour's draw comes first, as the screen takes it first. The numbers run from 0 to 99,
    // hence the span of 100: 42 is pushed as 0.425.
    env.random().push(0.0);
    for (int n : numbers)
        env.random().push(drawFor(n, 100));
}

QString captionOf(Screen* screen, QStringView name, int index)
{
    return caption(screen->control(name, index));
}

void clickButton(Screen* screen, QStringView name, int index)
{
    // Goes straight to the button, even one that another widget covers, unlike clickWithMouse().
    QTest::mouseClick(screen->get<QAbstractButton>(name, index), Qt::LeftButton);
}

void triggerMenu(Screen* screen, QStringView name)
{
    screen->get<QAction>(name)->trigger();
}
