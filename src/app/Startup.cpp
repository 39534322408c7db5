#include "app/Startup.h"

#include "app/DesktopIdentity.h"
#include "app/FormMenu.h"
#include "app/QtTranslations.h"
#include "app/ScreenFactory.h"
#include "app/SingleInstance.h"
#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/Random.h"
#include "frame/ReadAloud.h"
#include "frame/Speech.h"
#include "lang/Catalogue.h"
#include "lang/IniFile.h"
#include "ui/Dialogs.h"
#include "ui/LostWindows.h"
#include "ui/Screen.h"
#include "words/NumberToWords.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The longest the rest of the start waits for the title screen's first picture.
constexpr int kLatestFinishMs = 500;

// Kept for the whole run once taken; a refused attempt leaves the running copy's lock alone.
std::unique_ptr<SingleInstance>& heldLock()
{
    static std::unique_ptr<SingleInstance> held;
    return held;
}

bool anotherCopyIsRunning()
{
    std::unique_ptr<SingleInstance>& held = heldLock();
    if (held)
        return false;
    const QString path = SingleInstance::defaultLockPath();
    auto attempt = std::make_unique<SingleInstance>(path);
    if (attempt->heldByAnotherCopy())
        return true;
    if (attempt->isFirst())
        held = std::move(attempt);
    else
        qWarning().noquote()
            << "Quorbella: the lock" << path
            << "cannot be made, so a second copy would not be noticed; starting anyway.";
    return false;
}

// A thread waited for however the process ends: a thread left running when the program is
// ended by exit() (as the toolkit does when another program kills its display connection)
// would otherwise abort it.
struct JoinedThread {
    std::thread thread;
    void join()
    {
        if (thread.joinable())
            thread.join();
    }
    ~JoinedThread() { join(); }
};

// The list of the system's fonts takes a while to read, and the first picture waits for it: it
// is read on a thread of its own while the start goes on (the font database serves any thread),
// once per run, and waited for before the application object goes.
void startReadingFontList()
{
    static JoinedThread reader;
    static bool started = false;
    if (std::exchange(started, true))
        return;
    reader.thread = std::thread([] { QFontDatabase::families(); });
    qAddPostRoutine([] { reader.join(); });
}

// What the current language brings beside its number words: the frame's common texts, the
// toolkit's own texts and the voice that reads aloud.
void followLanguageTexts()
{
    readCommonTexts();
    loadQtTranslations();
    prepareReadAloud();
}

} // namespace

QString wordsLanguageFor(const QString& languageName)
{
    const QStringList& names = wordsLanguageNames();
    const QString wanted = languageName.trimmed();
    const auto found = std::find_if(names.begin(), names.end(), [&wanted](const QString& name) {
        return name.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    return QString::number(found == names.end() ? 1 : found - names.begin() + 1);
}

void SelectWordsLanguage()
{
    appState().WordsLanguage = wordsLanguageFor(GetText(QStringLiteral("0000")));
}

void setUpProgramName()
{
    QCoreApplication::setApplicationName(QStringLiteral("quorbella"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORBELLA_VERSION));
}

void setUpApplication()
{
    setUpProgramName();
    QApplication::setApplicationDisplayName(QStringLiteral("Quorbella"));
    setUpDesktopIdentity();
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    // The style keeps drawn buttons and boxes in the toolkit's pixmap cache, keyed by their size.
    // Every screen and display gives its controls other sizes, so the entries only churn, and the
    // keys of the ones pushed out pile up: memory grew as long as a child played. Drawing those
    // few controls afresh costs less.
    QPixmapCache::setCacheLimit(0);
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    startReadingFontList();
    setDialogs(spokenBoxes(setDialogs(nullptr)));
    registerAllScreens();
}

bool StartProgram()
{
    randomSource().reseed();
    if (anotherCopyIsRunning()) {
        loadQtTranslations(); // the box's own button in the same language
        dialogs().message(
            Dialogs::Icon::Error, QStringLiteral("Error"),
            catalogueTextOr(QStringLiteral("0073"),
                            QStringLiteral("È già stata avviata una copia di questo programma!")));
        return false;
    }
    // With no window left on the display (another program destroyed them) the program ends as
    // if closed; its screens are left first, so an exchange running stops at its next pause.
    watchForLostWindows([] {
        for (Screen* screen : openScreens())
            screen->leave();
        EndProgram();
    });
    AppState& state = appState();
    Screen* title = nullptr;
    {
        // The setting and the language file are each read once on the way to the title.
        const IniReadBatch reads;
        state.SoundsOn = kTrue;
        readMenuChoices();
        SelectWordsLanguage();
        state.MaxNumber = 99;
        title = openScreen(QStringLiteral("FormAvvio"));
    }
    // What the title screen does not show waits for its first picture, or at the latest for a
    // moment while it is there, so that no later screen can come without it.
    // A start made again (the tests start many times) takes over what an earlier one left.
    static std::shared_ptr<bool> latestPending;
    if (latestPending)
        *latestPending = false;
    const auto pending = latestPending = std::make_shared<bool>(true);
    const auto finish = [pending] {
        if (!std::exchange(*pending, false))
            return;
        setUpProgramIcon();
        const IniReadBatch reads;
        followLanguageTexts();
        removeLeftoverSettingTemporaries();
    };
    if (title) {
        title->afterFirstPicture(finish);
        // Not tied to the title: should it close first, the rest still comes.
        QTimer::singleShot(kLatestFinishMs, QCoreApplication::instance(), finish);
    } else {
        finish();
    }
    return true;
}

void followCurrentLanguage()
{
    SelectWordsLanguage();
    followLanguageTexts();
}

int finishRun(int status)
{
    if (endSpeaker())
        return status;
    // A speech service that does not answer holds a speech thread, which may still run into
    // what the usual end of a process takes down: the process ends here instead, its lock
    // given back first.
    heldLock().reset();
    // Not every stream: the speech library's own one may be locked by its stuck reader.
    std::fflush(stdout);
    std::fflush(stderr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

void readCommonTexts()
{
    for (int key = 1; key <= 6; ++key)
        appState().CommonTexts[static_cast<std::size_t>(key - 1)] =
            GetText(QStringLiteral("%1").arg(key, 4, 10, QLatin1Char('0')));
}
