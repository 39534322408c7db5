// A random child: from the title screen it goes through the menus into every screen and does
// what a child does, many times over — clicks with any mouse button on whatever it sees, taps
// with a finger, drags from draggable labels, typed keys and Enter, the on-screen keys, menu
// entries, the language menu, the exit questions answered either way, closing from outside —
// and answers every box that appears.
// It also acts in the pauses of the exchange animations, as a child who does not wait for them.
// So that every exercise screen gets its turn, a child long on one leaves it while others are
// still to visit, and half of its steps through the menus go towards one of those.
// The seed drives the child and the questions the screens draw, so a run replays exactly.
//
//   random_child [--seed N] [--actions N] [--family NAME] [--damaged-files DIR] [--report]
//
// --family keeps the child on the screens of one family (the folder names of src/screens:
// rods, abacus, hundred, numberlines, written, comparison, ordering, columns), reached through
// their menu, so a run spends its actions there.
// --damaged-files plays on a program folder whose files (languages, setting, pictures, sounds)
// are overwritten by the entries of DIR, pipes and links included; tests/damaged_files_round.sh
// makes such a folder. A run that stops answering then fails too.
// It fails (exit status 1, with the seed, so the run can be replayed) when an action takes
// more than 5 s, when no screen is left or a screen offers no way back to the menus, when a
// counter disagrees with the icons it shows, or when a run of 20 actions a screen or more
// never visited an exercise screen of its family. A crash or a sanitizer report fails it too.
// --report prints actions per second and resident memory at the start, middle and end.

#include "DamagedFiles.h"
#include "TestSupport.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "app/SubMenu.h"
#include "frame/AnswerPad.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/Feedback.h"
#include "frame/Numerals.h"
#include "frame/PadKey.h"
#include "frame/Random.h"
#include "ui/Controls.h"
#include "ui/Screen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <random>
#include <utility>

namespace {

constexpr qint64 kLongestActionMs = 5000;
// With this many actions per screen or more, a run visits every exercise screen it may.
constexpr long kActionsPerScreen = 20;

// The exercise screens of each family, by the folder of src/screens/ that holds them.
const QMap<QString, QStringList> kFamilies = {
    {"rods",
     {"Form999x", "Form999y", "Form999z", "FormGraf1", "FormGraf", "FormGraf2", "FormGrafMeno1",
      "FormGrafMeno", "FormGrafMeno2"}},
    {"abacus",
     {"Form99a", "Form99b", "Form99b1", "Form99c1", "Form99c", "Form99c2", "Form99d1", "Form99d",
      "Form99d3"}},
    {"hundred",
     {"Form100Trova", "Form100Ricon", "Form100", "Form100a", "Form100b", "Form100c", "Form100d"}},
    {"numberlines", {"FormGradi20", "FormGradi20bis"}},
    {"written", {"FormScri", "FormScri2"}},
    {"comparison", {"FormMM"}},
    {"ordering", {"FormOrd"}},
    {"columns", {"FormCol1", "FormCol2", "FormCol3", "Form23", "Form24a", "Form24"}},
};

// The exercise screens the menus open that no family of the table holds.
QStringList screensWithoutFamily()
{
    QStringList missing;
    for (const QString& name : everyScreenName()) {
        if (name.startsWith(QStringLiteral("FormMenu")) || name == QStringLiteral("FormAvvio"))
            continue;
        const auto holds = [&name](const QStringList& screens) { return screens.contains(name); };
        if (std::count_if(kFamilies.cbegin(), kFamilies.cend(), holds) != 1)
            missing << name;
    }
    return missing;
}

// The questions' draws, from the run's seed; the screens that seed again at load keep it.
class SeededDraws final : public RandomSource {
public:
    explicit SeededDraws(std::uint32_t seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void reseed() override {}

private:
    std::mt19937_64 engine_;
};

// Answers every box at random, as a child clicking whatever button is nearest.
class ChildDialogs final : public Dialogs {
public:
    explicit ChildDialogs(std::mt19937& random) : random_(random) {}
    void message(Icon, const QString&, const QString&) override {}
    bool askYesNo(const QString&, const QString&) override
    {
        return std::exchange(yesMeant, false) || random_() % 3 == 0;
    }
    // The next question is answered Yes: the child means to leave.
    bool yesMeant = false;
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        static const QStringList typed = {"50", "19", "100", "abc", "", "20", "99", "45,7", "-3"};
        if (random_() % 5 == 0)
            return std::nullopt;
        return typed.at(static_cast<qsizetype>(random_() % typed.size()));
    }

private:
    std::mt19937& random_;
};

class SilentSound final : public SoundPlayer {
public:
    void play(const QString&) override {}
};

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

class Child {
public:
    Child(std::uint32_t seed, QStringList family, long actions, QString& failure)
        : random_(seed), family_(std::move(family)), actionsLeft_(actions), failure_(failure)
    {
        if (family_.isEmpty()) {
            for (const QStringList& screens : kFamilies)
                toVisit_ += screens;
        } else {
            toVisit_ = family_;
        }
    }

    ChildDialogs* makeDialogs()
    {
        dialogs_ = new ChildDialogs(random_);
        return dialogs_;
    }

    // The exercise screens the child was meant to visit and has not.
    QStringList unvisited() const
    {
        QStringList left;
        for (const QString& name : toVisit_) {
            if (isScreenAvailable(name) && !visits.contains(name))
                left << name;
        }
        return left;
    }

    // One random action on the screen shown; false when a check failed.
    bool act()
    {
        // Only this action's closing of the title screen may pass for the end of the program.
        titleClosed = false;
        --actionsLeft_;
        Screen* screen = shownScreen();
        if (!screen)
            return fail(QStringLiteral("no screen is shown"));
        if (screen->objectName() != here_) {
            here_ = screen->objectName();
            actionsHere_ = 0;
        }
        ++actionsHere_;
        if (!family_.isEmpty() && !family_.contains(screen->objectName())) {
            goTowards(screen, unvisited().isEmpty() ? family_ : unvisited());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return checkScreen();
        }
        ++visits[screen->objectName()];
        const Counts before = counts();
        if (!moveOn(screen))
            doSomething(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return checkScreen() && checkCounters(before);
    }

    // Run in every pause of an exchange animation: an action in the middle of it, checked like
    // any other (a failure is kept for the loop to report).
    void actInPause()
    {
        if (inPause_ || !failure_.isEmpty())
            return;
        Screen* screen = shownScreen();
        if (!screen)
            return;
        inPause_ = true;
        ++pauseActions;
        const Counts before = counts();
        doSomething(screen);
        inPause_ = false;
        if (checkScreen())
            checkCounters(before);
    }

    int quits = 0;
    bool titleClosed = false;
    long pauseActions = 0;
    QMap<QString, int> visits; // actions made on each screen

private:
    struct Counts {
        std::int16_t right;
        std::int16_t wrong;
    };

    static Counts counts() { return {appState().CorrectCount, appState().WrongCount}; }

    void doSomething(Screen* screen)
    {
        switch (pick({40, 10, 20, 12, 3, 6, 12})) {
        case 0:
            clickSomething(screen);
            break;
        case 1:
            dragSomething(screen);
            break;
        case 2:
            typeSomething(screen);
            break;
        case 3:
            chooseAMenuEntry(screen);
            break;
        case 5:
            tapSomething(screen);
            break;
        case 6:
            tapOnScreenKeys(screen);
            break;
        default:
            // From outside: the window's close button, Alt+F4. Closing the title screen ends the
            // program, as it does there.
            titleClosed = screen->objectName() == QStringLiteral("FormAvvio");
            screen->close();
            break;
        }
    }

    // So that every screen gets its turn within the actions: a child long enough on an
    // exercise leaves it while some are still to visit, and on the way back half of its steps
    // go towards one of them. False when the child does what it likes instead.
    bool moveOn(Screen* screen)
    {
        const QStringList left = unvisited();
        if (left.isEmpty())
            return false;
        if (qobject_cast<ExerciseFrame*>(screen)) {
            // Half the actions each screen still to visit has are for the exercise itself.
            const long share = std::max<long>(8, actionsLeft_ / (2 * (left.size() + 1)));
            if (actionsHere_ <= share)
                return false;
            dialogs_->yesMeant = true;
            triggerMenu(screen, u"mnuEsci");
            dialogs_->yesMeant = false;
            return true;
        }
        if (random_() % 2 != 0)
            return false;
        goTowards(screen, left);
        return true;
    }

    // One step towards one of the screens, the way a child goes: the title screen's button, on
    // the main menu the button of the menu that lists it, there a click on its entry, and back
    // from a menu that lists none.
    void goTowards(Screen* screen, const QStringList& targets)
    {
        static const QHash<QString, QString> mainMenuButtons = {
            {QStringLiteral("FormMenuGrafici"), QStringLiteral("Command2")},
            {QStringLiteral("FormMenuNumeri"), QStringLiteral("Command3")}};
        const QString name = screen->objectName();
        for (const SubMenuDesign* menu : {&graphicMenuDesign(), &numbersMenuDesign()}) {
            QList<const SubMenuEntry*> entries;
            for (const SubMenuEntry& entry : menu->entries) {
                if (targets.contains(QString::fromLatin1(entry.target)) &&
                    isScreenAvailable(QString::fromLatin1(entry.target)))
                    entries << &entry;
            }
            if (entries.isEmpty())
                continue;
            const QString menuName = QString::fromLatin1(menu->name);
            if (name == menuName)
                clickButton(screen, QString::fromLatin1(anyOf(entries)->name));
            else if (name == QLatin1String("FormMenu"))
                clickButton(screen, mainMenuButtons.value(menuName));
            else if (name == QLatin1String("FormAvvio"))
                clickButton(screen, u"BottoneAvvio");
            else if (qobject_cast<SubMenu*>(screen))
                clickButton(screen, u"Command1");
            else
                replaceScreen(screen, menuName);
            return;
        }
    }

    int pick(std::initializer_list<double> weights)
    {
        std::discrete_distribution<int> choose(weights);
        return choose(random_);
    }

    template <typename T> T* anyOf(const QList<T*>& items)
    {
        return items.isEmpty() ? nullptr
                               : items.at(static_cast<qsizetype>(random_() % items.size()));
    }

    QPoint anywhereIn(const QWidget* widget)
    {
        return {static_cast<int>(random_() % std::max(1, widget->width())),
                static_cast<int>(random_() % std::max(1, widget->height()))};
    }

    static QList<QWidget*> reachable(Screen* screen)
    {
        QList<QWidget*> widgets;
        for (QObject* control : screen->controls()) {
            auto* widget = qobject_cast<QWidget*>(control);
            if (widget && widget->isVisible() && widget->isEnabled() && widget->width() > 0 &&
                widget->height() > 0)
                widgets << widget;
        }
        return widgets;
    }

    void clickSomething(Screen* screen)
    {
        QWidget* target = anyOf(reachable(screen));
        if (!target)
            return;
        static constexpr Qt::MouseButton buttons[] = {
            Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = buttons[random_() % std::size(buttons)];
        const QPoint at =
            qobject_cast<QAbstractButton*>(target) ? target->rect().center() : anywhereIn(target);
        // Now and then the same place again and again, as a child building a number does (ten
        // units and more make an exchange possible).
        const int times = random_() % 4 == 0 ? 2 + static_cast<int>(random_() % 12) : 1;
        const QPointer<QWidget> aimed(target);
        const QPointer<Screen> on(screen);
        for (int n = 0; n < times && aimed && on && shownScreen() == on; ++n) {
            // Through the window, as a hand does: whatever lies on top at that point gets it.
            QWindow* window = screen->windowHandle();
            QTest::mouseClick(window, button, {}, window->mapFromGlobal(aimed->mapToGlobal(at)));
        }
    }

    // A finger on whatever it sees; on an exercise screen it brings the on-screen keys.
    void tapSomething(Screen* screen)
    {
        if (QWidget* target = anyOf(reachable(screen)))
            tapWithFinger(target);
    }

    // A few of the on-screen keys, when the screen shows them: digits, letters, the key that
    // rubs out, the one that answers.
    void tapOnScreenKeys(Screen* screen)
    {
        const AnswerPad* pad = AnswerPad::of(screen);
        if (!pad || !pad->isVisible())
            return;
        const QPointer<Screen> on(screen);
        for (int n = 1 + static_cast<int>(random_() % 5); n > 0; --n) {
            PadKey* key = anyOf(pad->keys());
            if (!on || shownScreen() != on || !key)
                return;
            tapWithFinger(key);
        }
    }

    void dragSomething(Screen* screen)
    {
        QList<QWidget*> draggable;
        for (QWidget* widget : reachable(screen)) {
            if (qobject_cast<LabelControl*>(widget) &&
                widget->cursor().shape() == Qt::PointingHandCursor)
                draggable << widget;
        }
        QWidget* from = anyOf(draggable);
        if (!from)
            return;
        // Towards a control half of the time, anywhere the other half.
        QWidget* towards = random_() % 2 ? anyOf(reachable(screen)) : nullptr;
        QWidget* canvas = screen->canvas();
        const QPoint end = towards ? towards->mapToGlobal(towards->rect().center())
                                   : canvas->mapToGlobal(anywhereIn(canvas));
        dragWithMouse(from, end);
    }

    void typeSomething(Screen* screen)
    {
        QList<TextBoxControl*> boxes;
        for (QWidget* widget : reachable(screen)) {
            if (auto* box = qobject_cast<TextBoxControl*>(widget))
                boxes << box;
        }
        TextBoxControl* box = anyOf(boxes);
        if (!box)
            return;
        // Sometimes the right answer, when the screen keeps one where a child cannot see it.
        static const QStringList pieces = {"1", "2", "5",     "7",   "9",   "0", ",",  ".", "a",
                                           "é", " ", "VENTI", "TRE", "due", "-", "13", "99"};
        QString text;
        if (random_() % 3 == 0)
            text = QString::number(appState().CurrentNumber);
        for (int n = static_cast<int>(random_() % 4); n > 0; --n)
            text += pieces.at(static_cast<qsizetype>(random_() % pieces.size()));
        if (random_() % 4 == 0)
            QTest::keyClick(box, Qt::Key_Backspace);
        typeKeys(box, text);
        if (random_() % 4 != 0)
            releaseEnter(box);
    }

    void chooseAMenuEntry(Screen* screen)
    {
        QList<QAction*> entries;
        if (QMenuBar* bar = screen->menuBar()) {
            for (QAction* entry : bar->actions()) {
                if (!entry->isVisible() || !entry->isEnabled())
                    continue;
                if (QMenu* menu = entry->menu()) {
                    for (QAction* item : menu->actions()) {
                        if (item->isVisible() && item->isEnabled() && !item->isSeparator())
                            entries << item;
                    }
                } else {
                    entries << entry;
                }
            }
        }
        if (QAction* entry = anyOf(entries))
            entry->trigger();
    }

    bool checkScreen()
    {
        Screen* screen = shownScreen();
        if (!screen)
            return fail(QStringLiteral("no screen, or more than one, is shown"));
        if (auto* exercise = qobject_cast<ExerciseFrame*>(screen)) {
            auto* exit = exercise->get<QAction>(u"mnuEsci");
            if (!exit || !exit->isVisible() || !exit->isEnabled())
                return fail(exercise->objectName() + QStringLiteral(" offers no way back"));
        } else if (screen->objectName().startsWith(QStringLiteral("FormMenu")) &&
                   screen->objectName() != QStringLiteral("FormMenu")) {
            auto* back = screen->get<QWidget>(u"Command1");
            if (!back || !back->isVisible() || !back->isEnabled())
                return fail(screen->objectName() + QStringLiteral(" offers no way back"));
        }
        return true;
    }

    bool checkCounters(const Counts& before)
    {
        auto* exercise = qobject_cast<ExerciseFrame*>(shownScreen());
        if (!exercise)
            return true;
        const Counts now = counts();
        const auto shows = [&](QStringView name, std::int16_t count) {
            const QString shown = exercise->get<QLabel>(name)->text();
            return shown == SpacedNumeral(count) || (count == 0 && shown == QStringLiteral("0"));
        };
        if (!shows(u"EtichettaEsatti", now.right) || !shows(u"EtichettaErrati", now.wrong))
            return fail(exercise->objectName() +
                        QStringLiteral(" shows other counts than it keeps"));
        const bool yes = exercise->get<QWidget>(u"ComandoIconaSi")->isVisible();
        const bool no = exercise->get<QWidget>(u"ComandoIconaNo")->isVisible();
        if (yes == no)
            return fail(exercise->objectName() + QStringLiteral(" shows both icons or neither"));
        if (now.right == before.right + 1 && now.wrong == before.wrong && !yes)
            return fail(exercise->objectName() +
                        QStringLiteral(" counted right without the yes-icon"));
        if (now.wrong == before.wrong + 1 && now.right == before.right && !no)
            return fail(exercise->objectName() +
                        QStringLiteral(" counted wrong without the no-icon"));
        return true;
    }

    bool fail(const QString& why)
    {
        failure_ = why;
        return false;
    }

    std::mt19937 random_;
    const QStringList family_; // empty: every screen
    QStringList toVisit_;
    long actionsLeft_;
    QString here_; // the screen of the last action, and the actions made there since it came
    long actionsHere_ = 0;
    ChildDialogs* dialogs_ = nullptr;
    bool inPause_ = false;
    QString& failure_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::uint32_t seed = std::random_device()();
    long actions = 3000;
    bool report = false;
    QString family;
    QString damaged;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--seed" && i + 1 < arguments.size())
            seed = arguments[++i].toUInt();
        else if (arguments[i] == "--actions" && i + 1 < arguments.size())
            actions = arguments[++i].toLong();
        else if (arguments[i] == "--family" && i + 1 < arguments.size())
            family = arguments[++i];
        else if (arguments[i] == "--damaged-files" && i + 1 < arguments.size())
            damaged = arguments[++i];
        else if (arguments[i] == "--report")
            report = true;
    }
    if (!family.isEmpty() && !kFamilies.contains(family)) {
        std::printf("no family '%s': one of %s\n", qPrintable(family),
                    qPrintable(kFamilies.keys().join(QStringLiteral(", "))));
        return 2;
    }
    std::printf("random child, seed %u, %ld actions%s%s\n", seed, actions,
                family.isEmpty() ? "" : ", family ", qPrintable(family));
    std::fflush(stdout);

    TestEnvironment env;
    env.useShippedLanguages();
    for (const QString& name : shippedLanguageNames())
        env.copyShipped(name + QStringLiteral(".lng"));
    QString failure;
    Child child(seed, kFamilies.value(family), actions, failure);
    setDialogs(std::unique_ptr<Dialogs>(child.makeDialogs()));
    setSoundPlayer(std::make_unique<SilentSound>());
    std::unique_ptr<Deadline> answers;
    if (!damaged.isEmpty()) {
        QString why;
        if (!playOnDamagedFiles(env, damaged, why)) {
            std::printf("FAIL: %s\n", qPrintable(why));
            return 1;
        }
        // A file that blocks the program stops it inside a system call, where no check of an
        // action's time can see it.
        answers = std::make_unique<Deadline>(
            static_cast<int>(60 + actions / 5),
            QStringLiteral("the random child on damaged files (seed %1)").arg(seed));
    }
    // Kept until the end, when the environment puts its own source back.
    const std::unique_ptr<RandomSource> scripted =
        setRandomSource(std::make_unique<SeededDraws>(seed));
    setPauseObserver([&child] { child.actInPause(); });
    // Quitting from the main menu starts the program again, once the click is over.
    bool quitAsked = false;
    setQuitHandler([&quitAsked] { quitAsked = true; });
    appState().SoundsOn = kTrue;
    appState().MaxNumber = 99;
    setUpApplication(); // the program's own look and caches, and every screen registered
    if (const QStringList missing = screensWithoutFamily(); !missing.isEmpty()) {
        std::printf("FAIL: the family table does not hold each of %s once\n",
                    qPrintable(missing.join(QStringLiteral(", "))));
        return 1;
    }
    followCurrentLanguage();
    openTestScreen(QStringLiteral("FormAvvio"));

    QElapsedTimer clock;
    clock.start();
    const long memoryAtStart = residentKilobytes();
    long memoryWarm = memoryAtStart;
    long memoryInMiddle = memoryAtStart;
    for (long n = 1; n <= actions; ++n) {
        QElapsedTimer action;
        action.start();
        const bool ok = child.act();
        if (quitAsked || (!ok && child.titleClosed)) {
            // The program ended (the exit question, or the title screen closed): start again.
            quitAsked = false;
            ++child.quits;
            closeAllScreens();
            failure.clear();
            openTestScreen(QStringLiteral("FormAvvio"));
            continue;
        }
        if (action.elapsed() > kLongestActionMs)
            failure = QStringLiteral("an action took %1 ms").arg(action.elapsed());
        if (!ok || !failure.isEmpty()) {
            std::printf("FAIL after %ld actions (seed %u): %s\n", n, seed, qPrintable(failure));
            return 1;
        }
        if (n == actions / 10)
            memoryWarm = residentKilobytes();
        if (n == actions / 2)
            memoryInMiddle = residentKilobytes();
    }
    // Enough actions for every screen: each of them was visited.
    const QStringList missed = child.unvisited();
    if (actions >= kActionsPerScreen * static_cast<long>(everyScreenName().size()) &&
        !missed.isEmpty()) {
        std::printf("FAIL after %ld actions (seed %u): never visited %s\n", actions, seed,
                    qPrintable(missed.join(QStringLiteral(", "))));
        return 1;
    }
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("passed: %ld actions in %.1f s (%ld in the pauses of exchanges), %d quits\n",
                actions, seconds, child.pauseActions, child.quits);
    if (report) {
        std::printf("actions per second: %.0f\n", actions / std::max(seconds, 0.001));
        std::printf(
            "resident memory: start %ld kB, after a tenth %ld kB, middle %ld kB, end %ld kB\n",
            memoryAtStart, memoryWarm, memoryInMiddle, residentKilobytes());
        std::printf("actions per screen:");
        for (auto it = child.visits.cbegin(); it != child.visits.cend(); ++it)
            std::printf(" %s %d", qPrintable(it.key()), it.value());
        std::printf("\n");
    }
    setPauseObserver({});
    closeAllScreens();
    return 0;
}
