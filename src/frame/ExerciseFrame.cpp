/*
 * Runs the cycle that exercise screens share: the frame is built, load and activate run the steps
 * the variant assigns to them, and each answer moves the score and the "avanti" button. Enter
 * released in an answer box runs the check its screen passed in, which can end in judge. A right
 * answer closes the box and opens "avanti"; a wrong one leaves the box open for another try, and
 * NextQuestion turns the first state back before it asks for a new question. Counts and largest
 * number are kept in appState(), not in the screen. Speech depends on up_, which stays false until
 * the end of the first activation.
 */
#include "frame/ExerciseFrame.h"

#include "frame/AnswerPad.h"
#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/ListenButton.h"
#include "frame/Numerals.h"
#include "frame/Random.h"
#include "frame/ReadAloud.h"
#include "frame/ScreenSwitch.h"
#include "frame/TypingFilters.h"
#include "lang/Catalogue.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

const QString kMenuSpaces = QStringLiteral("        ");

// The largest-number chooser offers 19, 29, ... 99: option i stands for 19 + 10 i.
constexpr int kOptionCount = 9;
constexpr int kSmallestLargest = 19;
constexpr int kOptionStep = 10;

constexpr int largestOfOption(int index)
{
    return kSmallestLargest + kOptionStep * index;
}

void increment(std::int16_t& counter)
{
    // A counter stops at the largest value it can hold instead of wrapping to a negative.
    if (counter < std::numeric_limits<std::int16_t>::max())
        ++counter;
}

} // namespace

ExerciseFrame::ExerciseFrame(const FrameVariant& variant, double designWidth, double designHeight,
                             Border border)
    : Screen(QString::fromLatin1(variant.screen), designWidth, designHeight, border),
      variant_(variant), designHeight_(designHeight)
{
    // The same key on every screen, and one that types nothing in any answer box: the first
    // function key, the one a teacher shows as "help". It does what the "listen" button does.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &ExerciseFrame::listen);
}

// Runs ownMenus at most once, before or after the largest-number entry; in a variant without that
// entry both orders give the same place. The frame's controls are built after the menus, so
// ownMenus must not look for them.
void ExerciseFrame::buildFrame(const Places& places, const std::function<void()>& ownMenus,
                               OwnMenus order)
{
    connect(addMenuEntry(QStringLiteral("MenuAzzera"), "Azzera conteggio" + kMenuSpaces),
            &QAction::triggered, this, &ExerciseFrame::ResetScore);
    if (ownMenus && order == OwnMenus::BeforeMaxNumber)
        ownMenus();
    if (variant_.maxNumberMenu) {
        // A menu name missing from this table gets an empty caption, only the spaces: a variant
        // with a new name needs its line here.
        static const QHash<QString, QString> captions = {
            {QStringLiteral("MenuNumeroMassimo"), QStringLiteral("Scegli il numero massimo")},
            {QStringLiteral("mnuMassimo"), QStringLiteral("Numero massimo")},
            {QStringLiteral("mnuNumeroMassimo"), QStringLiteral("Numero Massimo")},
        };
        const QString name = QString::fromLatin1(variant_.maxNumberMenu);
        connect(addMenuEntry(name, captions.value(name) + kMenuSpaces), &QAction::triggered, this,
                &ExerciseFrame::showMaxNumberChooser);
    }
    if (ownMenus && order == OwnMenus::AfterMaxNumber)
        ownMenus();
    connect(addMenuEntry(QStringLiteral("MenuInformazioni"), "Informazioni" + kMenuSpaces),
            &QAction::triggered, this, [] { ShowInfoBox(); });
    connect(addMenuEntry(QStringLiteral("mnuEsci"), QStringLiteral("Esci")), &QAction::triggered,
            this, &ExerciseFrame::LeaveScreen);

    buildScorePanel(places.scorePanel);
    // Kept for activate, which gives the "listen" button this height as a share of the design
    // height.
    nextButtonHeight_ = places.nextButton.height;
    build({.kind = ControlKind::Button,
           .name = "BottoneAvanti",
           .caption = "avanti",
           .font = arial(14.25),
           .place = places.nextButton,
           .hidden = places.nextHidden,
           .disabled = true,
           .picture = "avanti.png",
           .handPointer = true});
    connect(nextButton(), &QPushButton::clicked, this, &ExerciseFrame::NextQuestion);
    if (variant_.maxNumberMenu)
        buildMaxNumberChooser(places.maxNumberFrame);
}

// Lays out the same seven controls in two ways, side by side or stacked. Both icons have the same
// place, so just one may be visible at a time: it starts with the "si" icon, and showRightIcon
// swaps them. raisedRightCaption matters in the stacked layout only, where it lifts "Esatti" from
// 1200 to 1185.
void ExerciseFrame::buildScorePanel(const TwipsRect& place)
{
    const bool wide = variant_.layout == ScoreLayout::Wide;
    const TwipsRect icons = wide ? TwipsRect{240, 120, 735, 735} : TwipsRect{480, 120, 1095, 975};
    const double estTop = variant_.raisedRightCaption ? 1185 : 1200;
    const Align captionAlign = wide ? Align::Right : Align::Centre;
    const ControlDesign rows[] = {
        {.kind = ControlKind::Panel, .name = "PicturesattiErrati", .place = place},
        {.kind = ControlKind::Image,
         .name = "ComandoIconaSi",
         .place = icons,
         .picture = "si.png",
         .container = "PicturesattiErrati"},
        {.kind = ControlKind::Image,
         .name = "ComandoIconaNo",
         .place = icons,
         .hidden = true,
         .picture = "no.png",
         .container = "PicturesattiErrati"},
        {.kind = ControlKind::Label,
         .name = "LabelEST",
         .caption = "Esatti",
         .font = arial(12),
         .place = wide ? TwipsRect{1200, 360, 1215, 375} : TwipsRect{120, estTop, 1215, 375},
         .align = captionAlign,
         .container = "PicturesattiErrati"},
        {.kind = ControlKind::Label,
         .name = "EtichettaEsatti",
         .caption = "0",
         .font = arial(20.25),
         .place = wide ? TwipsRect{2520, 240, 615, 615} : TwipsRect{1440, 1080, 615, 615},
         .align = Align::Right,
         .container = "PicturesattiErrati"},
        {.kind = ControlKind::Label,
         .name = "Labelert",
         .caption = "Errati",
         .font = arial(12),
         .place = wide ? TwipsRect{3240, 360, 1215, 405} : TwipsRect{120, 1710, 1215, 495},
         .align = captionAlign,
         .container = "PicturesattiErrati"},
        {.kind = ControlKind::Label,
         .name = "EtichettaErrati",
         .caption = "0",
         .font = arial(20.25),
         .place = wide ? TwipsRect{4680, 240, 615, 615} : TwipsRect{1440, 1605, 615, 615},
         .align = Align::Right,
         .container = "PicturesattiErrati"},
    };
    buildAll(rows);
}

void ExerciseFrame::buildMaxNumberChooser(const TwipsRect& place)
{
    static constexpr double columns[] = {630, 2625, 4830};
    static constexpr double rows[] = {1260, 2100, 3045};
    // The designs below receive bare pointers into these byte arrays. Being static, the arrays
    // outlive the designs; a temporary made inside the loop would leave the pointers dangling.
    static const std::vector<QByteArray> captions = [] {
        std::vector<QByteArray> numbers;
        for (int i = 0; i < kOptionCount; ++i)
            numbers.push_back(QByteArray::number(largestOfOption(i)));
        return numbers;
    }();
    std::vector<ControlDesign> options;
    for (int i = 0; i < kOptionCount; ++i) {
        // The options run down the columns: option 5 is in column 1, row 2, and reads 69, under 49
        // and 59.
        const int column = i / 3;
        const int row = i % 3;
        // The first two rows of the third column sit a little lower.
        const double top = column == 2 && row < 2 ? rows[row] + 105 : rows[row];
        options.push_back({.kind = ControlKind::Option,
                           .name = "OpzioneNumeroMassimo",
                           .index = i,
                           .caption = captions[static_cast<std::size_t>(i)].constData(),
                           .font = arial(20.25),
                           .place = {columns[column], top, 1590, 330},
                           .container = "CorniceNumeroMassimo"});
    }
    // Only the left and top of the place passed in are used; the size is fixed, since the option
    // positions above are laid out for it.
    buildChooser({.kind = ControlKind::Frame,
                  .name = "CorniceNumeroMassimo",
                  .caption = "Scegli il numero massimo entro il quale lavorare",
                  .font = arial(14.25),
                  .place = {place.left, place.top, 11355, 7890},
                  .hidden = true},
                 options, [this](int i) { chooseMaxNumber(i); });
}

void ExerciseFrame::showMaxNumberChooser()
{
    showChooserFrame(get<QWidget>(u"CorniceNumeroMassimo"));
}

// The caption goes through speakInstruction, so a chooser opened before the screen is up appears
// without speech.
void ExerciseFrame::showChooserFrame(QWidget* frame)
{
    showOverScreen(frame);
    speakInstruction(caption(frame));
}

void ExerciseFrame::chooseCurrentMaxNumber()
{
    // Adding 9 before the division rounds up to the next option: 42 gives (42 - 19 + 10 - 1) / 10
    // = 3, the option 49, while 39 gives 2 and stays 39. The clamp takes anything below 19 to the
    // first option and anything above 99 to the last.
    const int index =
        std::clamp((appState().MaxNumber - kSmallestLargest + kOptionStep - 1) / kOptionStep, 0,
                   kOptionCount - 1);
    if (auto* option = get<QRadioButton>(u"OpzioneNumeroMassimo", index))
        option->setChecked(true);
    chooseMaxNumber(index);
}

// MaxNumber is set before NewQuestion, so that the new question can already keep to it. The index
// must be that of an option, 0 to 8. The score is left as it is.
void ExerciseFrame::chooseMaxNumber(int index)
{
    appState().MaxNumber = static_cast<std::int16_t>(largestOfOption(index));
    NewQuestion();
    hideOverScreen(get<QWidget>(u"CorniceNumeroMassimo"));
}

// The order matters: the seed is renewed before anything here draws at random, and the largest
// number and the counters are set before a first question that may depend on them.
void ExerciseFrame::load()
{
    if (variant_.reseed)
        randomSource().reseed();
    if (variant_.maxNumberTo99)
        appState().MaxNumber = 99;
    if (variant_.randomBackgroundAtLoad)
        setBackground(RandomBackColour());
    if (variant_.captions == Moment::Load)
        applyCommonCaptions();
    if (variant_.counters == Moment::Load)
        resetCounters();
    if (variant_.firstQuestion == Moment::Load)
        NewQuestion();
}

// The steps above the up_ test run on every activation, a first question included if the variant
// puts it here; the spoken introduction and its connections are made once only.
void ExerciseFrame::activate()
{
    fillDisplay();
    if (variant_.captions == Moment::Activation)
        applyCommonCaptions();
    if (variant_.counters == Moment::Activation)
        resetCounters();
    prepareActivation();
    if (variant_.firstQuestion == Moment::Activation)
        NewQuestion();
    // Only an answer box may wait with the focus: on a sign or number button an Enter or a
    // Space would answer for the child.
    if (!answerBox_ || focusWidget() != answerBox_)
        canvas()->setFocus();
    // Set only now, so that instructions shown by prepareActivation or NewQuestion are not spoken
    // one by one: they are said here in one text after the task. It must be true before
    // speakInstruction is called, which otherwise stays silent.
    if (!up_) {
        up_ = true;
        // The choice cannot change while an exercise is open: only the main menu has it.
        if (appState().ReadAloud) {
            listenToSpokenControls();
            addListenButton(this, nextButtonHeight_ / designHeight_, [this] { listen(); });
            speakInstruction((QStringList{taskText()} + instructionTexts()).join(u'\n'));
        }
    }
}

// Connects the controls that exist at the first activation; one built later does not speak on a
// click. The texts are read at the click, not now, so they follow the question on show. A Question
// control says the whole question, any other role its own caption.
void ExerciseFrame::listenToSpokenControls()
{
    for (QObject* control : controls()) {
        auto* widget = qobject_cast<QWidget*>(control);
        const SpokenRole role = spokenRole(control);
        if (!widget || role == SpokenRole::None)
            continue;
        if (role == SpokenRole::Question)
            speakOnClick(widget, [this] { return questionText(); });
        else
            speakOnClick(widget, [widget] { return caption(widget); });
    }
}

QStringList ExerciseFrame::instructionTexts() const
{
    QStringList texts;
    for (QObject* control : controls()) {
        const auto* widget = qobject_cast<QWidget*>(control);
        // isVisibleTo asks whether the control would show if the screen did, so the result does
        // not depend on the window being on display already.
        if (widget && widget->isVisibleTo(this) && spokenRole(control) == SpokenRole::Instruction)
            texts << caption(control);
    }
    return texts;
}

QString ExerciseFrame::questionText() const
{
    QStringList parts;
    for (QObject* control : controls()) {
        const auto* widget = qobject_cast<QWidget*>(control);
        const SpokenRole role = spokenRole(control);
        if (!widget || !widget->isVisibleTo(this) ||
            (role != SpokenRole::Question && role != SpokenRole::Number))
            continue;
        // Blank captions are dropped, or they would leave stray commas: "3 ", "", "4" is said as
        // "3, 4".
        if (const QString part = caption(control).trimmed(); !part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

void ExerciseFrame::speakQuestion()
{
    speakText(questionText());
}

void ExerciseFrame::listen()
{
    speakText(taskText() + u'\n' + questionText());
}

// The tasks of a screen's modes have consecutive keys. With task 40 and 5 modes, mode "3" gives 40
// + 3 - 1 = 42, read as "0042". A mode that is not recognised counts as 0, is raised to 1 and so
// gets the first task. A task of 0 or less means there is none, and the text is empty.
QString ExerciseFrame::taskText() const
{
    if (variant_.task <= 0)
        return {};
    int key = variant_.task;
    if (variant_.taskModes > 0)
        key += std::max(exerciseModeNumber(appState().ExerciseMode, variant_.taskModes), 1) - 1;
    return GetText(QStringLiteral("%1").arg(key, 4, 10, QLatin1Char('0')));
}

// Once showInstruction has been used, the steps now visible are said instead of the task; if none
// is visible, the task is said again. showsSteps_ is not cleared between questions.
void ExerciseFrame::repeatWhatIsAsked()
{
    if (!up_)
        return;
    const QStringList steps = instructionTexts();
    speakText(showsSteps_ && !steps.isEmpty() ? steps.join(u'\n') : taskText());
}

void ExerciseFrame::showInstruction(QObject* control, const QString& text)
{
    setCaption(control, text);
    showsSteps_ = true;
    speakInstruction(text);
}

void ExerciseFrame::speakInstruction(const QString& text)
{
    if (up_)
        speakText(text);
}

void ExerciseFrame::applyCommonCaptions()
{
    const AppState& state = appState();
    setCaption(control(u"LabelEST"), state.commonText(CommonText::RightCaption));
    setCaption(control(u"Labelert"), state.commonText(CommonText::WrongCaption));
    setCaption(control(u"MenuAzzera"), state.commonText(CommonText::ResetMenu));
    setCaption(control(u"MenuInformazioni"), state.commonText(CommonText::InfoMenu));
    setCaption(nextButton(), state.commonText(CommonText::NextButton));
    // Needed for the variants that build "avanti" hidden: it appears with its caption.
    nextButton()->show();
}

void ExerciseFrame::resetCounters()
{
    appState().CorrectCount = 0;
    appState().WrongCount = 0;
    showZeroCounts();
}

// Changes the labels alone. The counts in appState() remain, and the next countRight or countWrong
// shows them again, raised by one.
void ExerciseFrame::showZeroCounts()
{
    setCaption(control(u"EtichettaEsatti"), QStringLiteral("0"));
    setCaption(control(u"EtichettaErrati"), QStringLiteral("0"));
}

ButtonControl* ExerciseFrame::nextButton() const
{
    return get<ButtonControl>(u"BottoneAvanti");
}

void ExerciseFrame::showRightIcon(bool right)
{
    get<QWidget>(u"ComandoIconaSi")->setVisible(right);
    get<QWidget>(u"ComandoIconaNo")->setVisible(!right);
}

void ExerciseFrame::countRight()
{
    increment(appState().CorrectCount);
    setCaption(control(u"EtichettaEsatti"), SpacedNumeral(appState().CorrectCount));
}

void ExerciseFrame::countWrong()
{
    increment(appState().WrongCount);
    setCaption(control(u"EtichettaErrati"), SpacedNumeral(appState().WrongCount));
}

// Touches neither the answer box nor "avanti", so a screen can use it for a right step that does
// not yet finish the question; AcceptAnswer adds the rest.
void ExerciseFrame::signalRight()
{
    showRightIcon(true);
    countRight();
    PlaySuccessSound();
}

void ExerciseFrame::signalWrong()
{
    showRightIcon(false);
    countWrong();
    PlayFailureSound();
}

void ExerciseFrame::focusAnswerBox()
{
    // A disabled box cannot take the focus, so callers have to enable it first, as NextQuestion
    // does.
    if (answerBox_ && answerBox_->isEnabled())
        answerBox_->setFocus();
}

void ExerciseFrame::clearAnswerBox()
{
    if (!answerBox_)
        return;
    answerBox_->clear();
    focusAnswerBox();
}

TextBoxControl* ExerciseFrame::openAnswerBox() const
{
    if (frameOverScreen())
        return nullptr;
    TextBoxControl* open = nullptr;
    for (TextBoxControl* box : canvas()->findChildren<TextBoxControl*>()) {
        if (!box->isEnabled() || !box->isVisible())
            continue;
        // With two boxes open it is not clear which one a key is meant for, so neither is chosen.
        if (open)
            return nullptr;
        open = box;
    }
    return open;
}

void ExerciseFrame::keyPressEvent(QKeyEvent* event)
{
    // It came here because no text box took it.
    if (TextBoxControl* box = openAnswerBox(); box && isTypedCharacter(*event)) {
        box->setFocus(Qt::OtherFocusReason);
        // Moving the focus affects only the keys still to come; this first one has to be handed
        // over, or the character would be lost.
        QCoreApplication::sendEvent(box, event);
        return;
    }
    Screen::keyPressEvent(event);
}

void ExerciseFrame::keepForCorrection(TextBoxControl* box)
{
    // A screen that answers by buttons or cells has no box and passes null here.
    if (!box || !box->isEnabled())
        return;
    box->setFocus();
    box->selectForReplacement();
}

// Each call adds one to the score, so it must run once per question. "avanti" is enabled before it
// is given the focus, which a disabled button would not take.
void ExerciseFrame::AcceptAnswer()
{
    signalRight();
    nextButton()->setEnabled(true);
    if (answerBox_)
        setEnabledKeepingFocusOff(answerBox_, false);
    // However the answer came (typed, a button, a cell, a drop), Enter or Space goes on from
    // here; a mouse user sees only the ring move.
    nextButton()->setFocus(Qt::OtherFocusReason);
}

bool ExerciseFrame::judge(bool right)
{
    if (right)
        AcceptAnswer();
    else
        RejectAnswer();
    return right;
}

bool ExerciseFrame::judgeTyped(int expected, TypedIn form)
{
    // Without an answer box the answer is judged wrong.
    return judge(answerBox_ && typedAnswerGives(answerBox_->text(), expected, form));
}

// Every wrong try counts, so one question can add several to the wrong count. "avanti" is not
// enabled here: the way on is a right answer.
void ExerciseFrame::RejectAnswer()
{
    signalWrong();
    keepForCorrection(answerBox_);
    repeatWhatIsAsked();
}

// clearAnswered comes first, while the screen still holds the values of the old question. The box
// is enabled before NewQuestion, so that a call of clearAnswerBox from there can focus it. Nothing
// here empties the box.
void ExerciseFrame::NextQuestion()
{
    clearAnswered();
    if (answerBox_)
        answerBox_->setEnabled(true);
    setEnabledKeepingFocusOff(nextButton(), false);
    NewQuestion();
    focusAnswerBox();
}

void ExerciseFrame::ResetScore()
{
    resetCounters();
}

// Any answer but yes leaves the exercise as it was. Speech is stopped before the switch, and
// nothing of this screen is touched after it.
void ExerciseFrame::LeaveScreen()
{
    if (!dialogs().askYesNo(BoxTitle(), appState().commonText(CommonText::ExitQuestion)))
        return;
    stopSpeaking();
    switchScreen(this, QString::fromLatin1(variant_.exitTo));
}

// Remembers one box, the last one passed, as the box that AcceptAnswer, RejectAnswer and
// NextQuestion close, select and open. A null filter leaves the box's present filter in place.
void ExerciseFrame::useAnswerBox(TextBoxControl* box, int (*filter)(int),
                                 std::function<void()> check, EmptyAnswer empty)
{
    answerBox_ = box;
    if (filter)
        box->setKeyFilter(filter);
    checkOnEnter(
        box, [empty] { return empty == EmptyAnswer::Judged; }, std::move(check));
}

// Does not make the box the answerBox_: a screen that calls this directly for several boxes has to
// enable, disable and focus them itself.
void ExerciseFrame::checkOnEnter(TextBoxControl* box, std::function<bool()> emptyReadsAsZero,
                                 std::function<void()> check)
{
    // Every answer box comes here: the on-screen keys serve them all.
    AnswerPad::serve(this, box);
    connect(box, &TextBoxControl::enterReleased, this,
            [box, emptyReadsAsZero = std::move(emptyReadsAsZero), check = std::move(check)] {
                // emptyReadsAsZero is asked at each Enter, not once at the start, so its result
                // may change in the course of the exercise. It is not asked when the box holds
                // text.
                if (!box->text().isEmpty() || emptyReadsAsZero())
                    check();
            });
}
