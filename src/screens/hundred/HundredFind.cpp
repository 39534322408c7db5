/*
 * Matches numbers with their cells in the hundred table, in two directions chosen by design_.task.
 * NewQuestion draws an eligible cell into appState().CurrentNumber, a click or a typed number is
 * compared with it, and a right answer ends in markAnswered, which counts the cycle. Progress
 * lives in the table itself: a red cell is used up on the find screen, a labelled one on the
 * recognise screen. Since the menu can relabel the table in the middle of a question, colours and
 * labels have to be brought back into step after each change of level.
 */
#include "screens/hundred/HundredFind.h"

#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/LeadingNumber.h"
#include "frame/Numerals.h"
#include "frame/TypingFilters.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <span>

// One screen's variable parts. HundredFind keeps a reference to its row and the spans point into
// arrays, so both must outlive the screen; the constants below do.
struct FindDesign {
    // Find gives the number and asks for the cell; Recognise paints the cell and asks for the
    // number.
    enum class Task { Find, Recognise };
    struct LevelItem {
        const char* name;
        const char* caption;
        TableLevel level;
    };

    Task task;
    std::span<const ControlDesign> controls; // beside the table
    TwipsRect scorePanel;
    TwipsRect nextButton;
    std::span<const LevelItem> levels; // the items of the menu "Tabella"
};

namespace {

using Task = FindDesign::Task;
using LevelItem = FindDesign::LevelItem;

constexpr double kWidth = 9240;
constexpr double kHeight = 6510;
const QString kTableMenuCaption = QStringLiteral("Tabella          ");

const ControlDesign kTrovaControls[] = {
    {.kind = ControlKind::Label,
     .name = "Label3",
     .caption = "clicca sul numero",
     .font = arial(13.5),
     .place = {6300, 3255, 2520, 315},
     .spoken = SpokenRole::Instruction},
    {.kind = ControlKind::Label,
     .name = "EtichettaNumero",
     .caption = "Forma il numero",
     .font = arial(24),
     .place = {6825, 3780, 1155, 840},
     .spoken = SpokenRole::Question},
};

const ControlDesign kRiconControls[] = {
    {.kind = ControlKind::Label,
     .name = "Label3",
     .caption = "quale numero è rosso?",
     .font = arial(13.5),
     .place = {6300, 2655, 2625, 735},
     .spoken = SpokenRole::Instruction},
    {.kind = ControlKind::TextBox,
     .name = "Text1",
     .font = arial(36),
     .place = {6600, 3360, 1665, 1335},
     .align = Align::Centre,
     .maxLength = 4},
};

const LevelItem kThreeLevels[] = {
    {"mnuFacile", "facile", TableLevel::Easy},
    {"mnuMedia", "media", TableLevel::Medium},
    {"mnuDifficile", "difficile", TableLevel::Hard},
};

const FindDesign kTrova = {
    .task = Task::Find,
    .controls = kTrovaControls,
    .scorePanel = {6480, 360, 2295, 2175},
    .nextButton = {6600, 5160, 1905, 1095},
    .levels = kThreeLevels,
};

// The subspan drops "facile": that level labels the whole table, and a labelled cell cannot be
// asked here, so there would be nothing to draw.
const FindDesign kRicon = {
    .task = Task::Recognise,
    .controls = kRiconControls,
    .scorePanel = {6600, 240, 2295, 2175},
    .nextButton = {6720, 5040, 1905, 1095},
    .levels = std::span(kThreeLevels).subspan(1),
};

// The level marked at design.
constexpr TableLevel kDesignLevel = TableLevel::Medium;

} // namespace

// The grid is a member, so its hundred buttons are built before the controls in the body. Without
// a click handler it also makes no keyboard group for the cells.
HundredFind::HundredFind(const FrameVariant& variant, const FindDesign& design)
    : ExerciseFrame(variant, kWidth, kHeight), design_(design),
      grid_(*this,
            {.size = HundredGrid::CellSize::Small,
             .left = 120,
             .top = 120,
             .handPointer = design.task == Task::Find},
            // The cells of the recognise screen only show the table.
            design.task == Task::Find ? std::function<void(int)>([this](int k) { cellClicked(k); })
                                      : nullptr)
{
    buildAll(design.controls);
    buildFrame({.scorePanel = design.scorePanel, .nextButton = design.nextButton}, [this] {
        QMenu* menu = addMenu(QStringLiteral("mnuTabella"), kTableMenuCaption);
        // An action group is exclusive by default: checking one level unchecks the others, which
        // lets level() stop at the first checked action.
        auto* group = new QActionGroup(this);
        for (const LevelItem& item : design_.levels) {
            QAction* action = addMenuItem(menu, QString::fromLatin1(item.name), -1,
                                          QString::fromUtf8(item.caption));
            action->setCheckable(true);
            action->setChecked(item.level == kDesignLevel);
            group->addAction(action);
            // triggered comes from the user's choice and not from setChecked, so marking the
            // design level above does not fill the table.
            connect(action, &QAction::triggered, this, &HundredFind::RiempiTabella);
            levels_.emplace_back(action, item.level);
        }
    });
    if (design.task == Task::Recognise) {
        useAnswerBox(get<TextBoxControl>(u"Text1"), DigitCommaFilter,
                     [this] { checkTypedAnswer(); });
    }
}

// The cell is found through CurrentNumber, so this must run before the next number is stored
// there.
void HundredFind::clearAnswered()
{
    // The cell found stays disabled until the next question.
    if (design_.task == Task::Find)
        grid_.setCellEnabled(appState().CurrentNumber, true);
}

void HundredFind::prepareActivation()
{
    grid_.copyPointer();
    // The count restarts but the colours stay, so cells already found remain excluded on the find
    // screen.
    AnsweredCount = 0;
    RiempiTabella();
}

TableLevel HundredFind::level() const
{
    for (const auto& [action, itemLevel] : levels_) {
        if (action->isChecked())
            return itemLevel;
    }
    return kDesignLevel;
}

void HundredFind::RiempiTabella()
{
    // This rewrites all the captions, so a number revealed by a right answer disappears again if
    // the level leaves that cell empty.
    grid_.label(level());
    // The cell asked keeps its red while its question is on the table, answered or not.
    forgetUnlabelledRecognised(appState().CurrentNumber);
}

void HundredFind::forgetUnlabelledRecognised(std::optional<int> asked)
{
    if (design_.task != Task::Recognise)
        return;
    // A recognised cell that the level leaves without its number can be asked again, so it
    // looks like any other cell: the one red cell without a number is always the one asked.
    for (int k = 0; k < 100; ++k) {
        // An empty optional differs from every k, so std::nullopt spares no cell.
        if (k != asked && grid_.isRed(k) && !grid_.isLabelled(k))
            grid_.paint(k, CellColour::Normal);
    }
}

// Clears both marks of a used cell: the red, and the labels that right answers added. Painting
// comes first, so RiempiTabella finds no red cell left to tidy.
void HundredFind::Ricomincia()
{
    AnsweredCount = 0;
    grid_.paintAll(CellColour::Normal);
    RiempiTabella();
}

bool HundredFind::isEligible(int k) const
{
    // A found cell stays excluded whatever its label; a recognised one only while labelled.
    return design_.task == Task::Find ? !grid_.isRed(k) : !grid_.isLabelled(k);
}

void HundredFind::NewQuestion()
{
    setBackground(RandomBackColour());
    const auto eligible = [this](int k) { return isEligible(k); };
    std::optional<int> number = drawTableNumber(eligible, appState().MaxNumber);
    // No eligible number is left, so the table starts afresh early, even before ten right answers,
    // and the draw is repeated once.
    if (!number) {
        Ricomincia();
        number = drawTableNumber(eligible, appState().MaxNumber);
    }
    // Nothing to ask even on a fresh table: CurrentNumber keeps its old value.
    if (!number)
        return;
    appState().CurrentNumber = static_cast<std::int16_t>(*number);
    if (design_.task == Task::Find) {
        setCaption(control(u"EtichettaNumero"), SpacedNumeral(*number));
        return;
    }
    // The cell of the question before may have lost its number to a level chosen meanwhile.
    forgetUnlabelledRecognised(std::nullopt);
    // This has to follow the clean-up: the cell just drawn has no number, so the clean-up would
    // take its red away at once.
    grid_.paint(*number, CellColour::Red);
    clearAnswerBox();
}

void HundredFind::cellClicked(int k)
{
    if (k != appState().CurrentNumber) {
        RejectAnswer();
        return;
    }
    // Painted before markAnswered, because the tenth answer repaints the whole table there.
    // Painted afterwards, this cell would start the new cycle red and already excluded.
    grid_.paint(k, CellColour::Red);
    markAnswered(k);
    grid_.setCellEnabled(k, false);
}

void HundredFind::checkTypedAnswer()
{
    const int asked = appState().CurrentNumber;
    if (LeadingNumber(answerBox()->text()) != asked) {
        RejectAnswer();
        return;
    }
    markAnswered(asked);
}

void HundredFind::markAnswered(int k)
{
    grid_.setLabelled(k, true);
    AcceptAnswer();
    // The old value is compared, so 9 means this is the tenth right answer. The increment is done
    // before Ricomincia runs, which leaves the count at 0 and not at 10.
    if (AnsweredCount++ == 9)
        Ricomincia();
}

Form100Trova::Form100Trova(const FrameVariant& variant) : HundredFind(variant, kTrova) {}

Form100Ricon::Form100Ricon(const FrameVariant& variant) : HundredFind(variant, kRicon) {}
