#pragma once

#include "frame/FrameVariants.h"
#include "frame/TypedAnswer.h"
#include "ui/Controls.h"
#include "ui/Screen.h"

#include <QPointer>
#include <functional>

// The one base of every exercise screen: score panel, "avanti", the reset, information and
// exit menus, the optional largest-number chooser, and the common reactions to answers.
// A screen states its variant as data and supplies NewQuestion and its checks.
class ExerciseFrame : public Screen {
    Q_OBJECT
public:
    struct Places {
        TwipsRect scorePanel;
        TwipsRect nextButton;
        TwipsRect maxNumberFrame = {}; // only with a largest-number chooser
        bool nextHidden = false;       // "avanti" hidden at design; the frame shows it
    };

    // The screen's name is the variant's.
    ExerciseFrame(const FrameVariant& variant, double designWidth, double designHeight,
                  Border border = Border::None);

    // Whether Enter in an empty answer box is judged (the box reads as 0) or ignored.
    enum class EmptyAnswer { Ignored, Judged };

    const FrameVariant& variant() const { return variant_; }

    // The variant's load and activation steps, in its order.
    void load() override;
    void activate() override;

    virtual void NewQuestion() = 0;

    void AcceptAnswer();
    void RejectAnswer();
    // AcceptAnswer or RejectAnswer; returns right, for the screen's own steps after a right one.
    bool judge(bool right);
    // The answer box's text judged against the number expected.
    bool judgeTyped(int expected, TypedIn form);
    void NextQuestion();
    void ResetScore();
    void LeaveScreen();

    // The pieces of the load, for screens that run them in an order of their own.
    void applyCommonCaptions();
    void resetCounters();
    // Both counter labels show a plain "0".
    void showZeroCounts();

    // Reading aloud (the main menu's choice): the screen's task and instructions are said as
    // they appear and again on a click; its question never by itself, only on a click, or
    // after the task on F1 and on the "listen" button.
    void speakQuestion();
    void listen();
    // What the child is to do on this screen (in its mode), from the language file.
    QString taskText() const;
    // What F1 says: the question and number controls shown (SpokenRole), in their order.
    virtual QString questionText() const;

    ButtonControl* nextButton() const;
    // An exchange animation is running (see Animation).
    bool isAnimating() const { return animating_; }
    TextBoxControl* answerBox() const { return answerBox_; }
    // Empties the answer box and gives it the focus when it can take it.
    void clearAnswerBox();
    // The one answer box open for typing, or nullptr when none or several are (or a chooser
    // covers them).
    TextBoxControl* openAnswerBox() const;

protected:
    // There is no way out of an exercise but its exit question.
    bool closeRequested() override
    {
        LeaveScreen();
        return true;
    }

    // Where the screen's own menus stand: after the largest-number entry, or before it.
    enum class OwnMenus { AfterMaxNumber, BeforeMaxNumber };
    // Builds the frame's controls and menus; ownMenus adds the screen's menus between
    // "Azzera conteggio" and "Informazioni".
    void buildFrame(const Places& places, const std::function<void()>& ownMenus = {},
                    OwnMenus order = OwnMenus::AfterMaxNumber);
    // A typed answer: the filter for each key, the check on the release of Enter (in a
    // non-empty box unless empty boxes are judged too, reading as 0). The box is enabled again
    // by NextQuestion and disabled by a right answer.
    void useAnswerBox(TextBoxControl* box, int (*filter)(int), std::function<void()> check,
                      EmptyAnswer empty = EmptyAnswer::Ignored);
    // Enter released in a box runs its check; in an empty box only while emptyReadsAsZero says
    // the box reads as 0 (the check then reads the empty text as 0, as LeadingNumber does).
    void checkOnEnter(TextBoxControl* box, std::function<bool()> emptyReadsAsZero,
                      std::function<void()> check);
    // The largest-number option of the present MaxNumber (raised to the next value ending in 9)
    // chosen as by a click: MaxNumber set, a question made, the chooser hidden.
    void chooseCurrentMaxNumber();
    // A wrong answer stays in its box, selected, with the focus: the next keys replace it.
    void keepForCorrection(TextBoxControl* box);
    // A digit or a letter typed while no text box has the focus goes into the open answer box.
    void keyPressEvent(QKeyEvent* event) override;

    // A new instruction in a control: shown, and said once the screen is up.
    void showInstruction(QObject* control, const QString& text);
    // Says an instruction shown some other way (a title, a chooser); nothing before the screen
    // is up, when the instructions shown then are said together.
    void speakInstruction(const QString& text);
    // What the screen says as it comes up: the instruction controls shown (SpokenRole).
    virtual QStringList instructionTexts() const;
    // Shows a chooser over the screen and says its caption.
    void showChooserFrame(QWidget* frame);

    // The screen's own activation steps, after the frame's and before the first question.
    virtual void prepareActivation() {}
    // Undoes what a right answer showed; "avanti" runs it before the next question.
    virtual void clearAnswered() {}
    // An exchange animation, run inside the click that starts it with pauses between its steps.
    // While one runs, the screen's own controls ignore clicks, Enter, Space and shortcuts, and
    // a click moves no focus; what the child types still goes into the open answer box, and
    // the menus still work. pause() returns false once the screen has been left meanwhile (its
    // exit menu): the animation must then stop at once and touch nothing of the screen.
    class Animation {
    public:
        explicit Animation(ExerciseFrame* screen);
        ~Animation();
        Animation(const Animation&) = delete;
        Animation& operator=(const Animation&) = delete;
        bool pause(double seconds = 0.3);

    private:
        QPointer<ExerciseFrame> screen_;
        QPointer<QObject> inputBlocker_;
    };

    // The first steps of a right answer: icon, count, sound; the same for a wrong one.
    void signalRight();
    void signalWrong();
    void showRightIcon(bool right);
    void countRight();
    void countWrong();

private:
    void focusAnswerBox();
    // A click on a control with a spoken role says what the role says.
    void listenToSpokenControls();
    void buildScorePanel(const TwipsRect& place);
    void buildMaxNumberChooser(const TwipsRect& place);
    void showMaxNumberChooser();
    void chooseMaxNumber(int index);

    // After a wrong answer: the step now asked, or the task.
    void repeatWhatIsAsked();

    const FrameVariant variant_;
    const double designHeight_;
    double nextButtonHeight_ = 0;
    bool showsSteps_ = false; // an instruction has been shown in the course of the exercise
    QPointer<TextBoxControl> answerBox_;
    bool animating_ = false;
    bool up_ = false; // activated: instructions are said as they appear
};

// A short pause between the steps of an animation; events are handled before and after.
void pausa(double seconds);
// Tests shrink the pauses; 1 is real time.
void setPauseScale(double scale);
// Tests act in the middle of an animation: the observer runs in every pause, after the wait and
// before the events that came meanwhile are handled. An empty function removes it.
void setPauseObserver(std::function<void()> observer);
