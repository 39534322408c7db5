#pragma once

#include "frame/Random.h"
#include "frame/Sound.h"
#include "frame/Speech.h"
#include "screens/PartDraws.h"
#include "ui/Dialogs.h"

#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

// Records every box and answers from a script; an unscripted question answers No,
// an unscripted input box is cancelled.
class RecordingDialogs final : public Dialogs {
public:
    struct Box {
        QString kind; // "message", "question" or "input"
        Icon icon = Icon::None;
        QString title;
        QString text;
        QString proposed;
        QStringList buttons; // the captions its buttons would carry, in order
    };

    void message(Icon icon, const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& proposed) override;

    std::vector<Box> boxes;
    std::deque<bool> answers;   // for askYesNo
    std::deque<QString> inputs; // for input; a null QString() cancels
};

class RecordingSound final : public SoundPlayer {
public:
    void play(const QString& path) override { played << path; }
    QStringList played;
};

// Records what would be said, in which language and when (the screens shown at that moment),
// and every stop; every language but those taken away has a voice.
class RecordingSpeaker final : public Speaker {
public:
    struct Said {
        QString text;
        QLocale::Language language;
        QStringList shownScreens;
    };

    void say(const QString& text, const QLocale& language) override;
    void stop() override;
    Voice voiceFor(const QLocale& language) override;
    void prepare(const QLocale& language) override;

    // The texts said, in order; "stop" for each stop.
    QStringList log() const { return events; }
    // Every request of any kind, voices asked for included.
    int requests() const { return requests_; }
    void clear();

    std::vector<Said> said;
    QStringList events;
    QList<QLocale> prepared; // each language the engine was made ready for
    QList<QLocale::Language> withoutVoice;
    bool service = true;

private:
    int requests_ = 0;
};

// Installs the recorders, a scripted random source and a temporary program folder for the
// life of a test; everything is restored afterwards. AppState is reset on entry.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    RecordingDialogs& dialogs() { return *dialogs_; }
    RecordingSound& sound() { return *sound_; }
    RecordingSpeaker& speech() { return *speech_; }
    ScriptedRandom& random() { return *random_; }
    QString folder() const { return dir_.path(); }
    // How often the program was asked to end.
    int quits() const { return quits_; }

    // Writes a file in the program folder (bytes as given); a file that cannot be written fails
    // the test, naming it.
    void writeFile(const QString& name, const QByteArray& bytes);
    // Copies a shipped file from data/ (name relative to it) into the program folder, as the
    // name given or its own; a file that cannot be copied fails the test, naming it.
    void copyShipped(const QString& name, const QString& as = {});
    // Ships Italian.lng, English.lng (and the given language's file, when it is another shipped
    // one) and a LangSetting.ini naming the given language.
    void useShippedLanguages(const QString& current = QStringLiteral("Italian"));
    // The shipped languages, Italian current, and the program's state as its start leaves it:
    // largest number 99, sounds on, Italian number words, the common texts read.
    void startLikeTheProgram();

private:
    QTemporaryDir dir_;
    int quits_ = 0;
    std::function<void()> savedQuit_;
    RecordingDialogs* dialogs_;
    RecordingSound* sound_;
    RecordingSpeaker* speech_;
    ScriptedRandom* random_;
    std::unique_ptr<Dialogs> savedDialogs_;
    std::unique_ptr<SoundPlayer> savedSound_;
    std::unique_ptr<Speaker> savedSpeaker_;
    std::unique_ptr<RandomSource> savedRandom_;
};

// The r values a scripted random source gives, in order.
using Draws = QList<double>;
// Appends the draws to what the scripted source gives.
void pushDraws(ScriptedRandom& random, const Draws& draws);

// Whether the units of an operation pass ten (a carry or a borrow): never, always, or either way
// among many draws.
enum class Regroup { Never, Always, Either };
// The digit arithmetic of a carry and a borrow, worked out apart from the program's own rules.
inline bool unitsCarry(int addend, int otherAddend)
{
    return addend % 10 + otherAddend % 10 >= 10;
}
inline bool unitsBorrow(int minuend, int subtrahend)
{
    return subtrahend % 10 > minuend % 10;
}

// The languages shipped in data/, by name (without ".lng").
QStringList shippedLanguageNames();
// The bytes of a shipped file in data/; a file that cannot be read fails the test, naming it.
QByteArray shippedFileBytes(const QString& name);
// The texts 0001 to 0006 of the shipped English file.
const QStringList& englishCommonTexts();
// LangSetting.ini as the program writes it when the language is chosen.
QByteArray languageSettingNaming(const QByteArray& language);

class Screen;
class QWidget;
class QWindow;

// Registers every screen the program can open, once.
void registerTestScreens();
// Opens a screen by name the way the program does (load, show, activate) and lets its
// pending events run. Registers every screen on first use.
Screen* openTestScreen(const QString& name);
// Makes a screen by name without loading or showing it; registers every screen on first use.
Screen* createTestScreen(const QString& name);
// The one screen shown now, or nullptr when none or several are shown (screens closed
// meanwhile are deleted first).
Screen* shownScreen();
// Its name; "" when none or several are shown. Compared first, it makes shownScreen() safe.
QString shownScreenName();
// Closes every screen (end of a test).
void closeAllScreens();
// The title screen, the three menus, then every exercise screen the menus open that is built.
QStringList everyScreenName();
// The data columns "screen" and "language", and a row "screen language" for every screen in
// every shipped language but the languages and screens left out.
void addScreenInLanguageRows(const QStringList& leftOut = {},
                             const QStringList& screensLeftOut = {});
// The r that makes floor(r * span) come out as k.
double drawFor(int k, int span);
// Pushes the draws of one question of the ordering screen with the largest number 99: the
// background colour, then the numbers.
void pushOrdering(TestEnvironment& env, const QList<int>& numbers);
// A control's caption; a left click on a button; a menu entry chosen.
QString captionOf(Screen* screen, QStringView name, int index = -1);
void clickButton(Screen* screen, QStringView name, int index = -1);
void triggerMenu(Screen* screen, QStringView name);
// Types the text key by key as a keyboard would, accented letters too.
void typeKeys(QWidget* box, const QString& text);
// Types the text into a box key by key, then presses and releases Enter in it.
void typeAnswer(QWidget* box, const QString& text);
void releaseEnter(QWidget* box);
// A hand on the mouse, through the screen's window: the left button pressed on the middle of
// from, the pointer moved in steps to the global point (or the middle of to), released there.
void dragWithMouse(QWidget* from, QPoint to);
void dragWithMouse(QWidget* from, QWidget* to);
// A left click through the window on the middle of the widget.
void clickWithMouse(QWidget* at);
QPoint middleOf(const QWidget* widget);
// A finger on a touch screen, through the window: put on the middle of the widget, taken off
// there, both (a tap), or moved in steps from one widget to the middle of another.
void fingerDown(QWidget* at);
void fingerUp(QWidget* at);
void tapWithFinger(QWidget* at);
// A tap at a point of the display, on the window given.
void tapWithFinger(QWindow* window, QPoint global);
void slideWithFinger(QWidget* from, QWidget* to);

Q_DECLARE_METATYPE(Regroup)
Q_DECLARE_METATYPE(ExchangeRule)
