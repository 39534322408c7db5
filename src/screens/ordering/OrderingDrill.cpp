/*
 * Puts random numbers on buttons and has the child click them in rising or falling order. load()
 * sets the count and the order, NewQuestion() fills DrawnNumbers and startAgain() puts them on the
 * buttons. Each click goes through pickNumber(), which copies a number to PickedNumbers and to the
 * next free label; the last one leads to checkOrder(), which accepts the list or hands the same
 * numbers out again. HowManyNumbers bounds the loops over the drawn numbers, so it must be set
 * before a question is drawn and stay within 3 to kButtons.
 */
#include "screens/ordering/OrderingDrill.h"

#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/LeadingNumber.h"
#include "frame/Numerals.h"
#include "frame/Random.h"
#include "lang/Catalogue.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"

#include <QMenu>
#include <QRadioButton>
#include <vector>

namespace {

// Fewer spaces than the frame's entries, so that "Esci" still fits on the bar.
const QString kMenuSpaces = QStringLiteral("    ");

constexpr double kButtonTops[FormOrd::kButtons] = {120, 840, 1560, 2280, 3000, 3720, 4440, 5145};
constexpr double kLabelTops[FormOrd::kButtons] = {120, 840, 1560, 2280, 3000, 3720, 4440, 5160};
constexpr int kChoices = 6;
constexpr double kChoiceTops[kChoices] = {1680, 2415, 3045, 3675, 4305, 4935};
// The option "7", selected as the screen loads.
constexpr int kFirstChoice = 4;

} // namespace

// maxNumber itself can come up, hence the + 1 in the draw. A negative count would become a huge
// size in the cast, so reserve() gets at least 0; the loop then adds nothing and the list comes
// back empty.
std::vector<int> drawOrderingNumbers(int count, int maxNumber)
{
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        numbers.push_back(randomBelow(maxNumber + 1));
    return numbers;
}

// Looks for a neighbouring pair that breaks the order. Rising, 3, 3, 5 passes because 3 < 3 is
// false, while 3, 5, 4 fails at 4 < 5. A list of none or one has no pair and counts as in order.
bool isInOrder(std::span<const int> picked, bool ascending)
{
    for (std::size_t k = 1; k < picked.size(); ++k) {
        if (ascending ? picked[k] < picked[k - 1] : picked[k - 1] < picked[k])
            return false;
    }
    return true;
}

FormOrd::FormOrd(const FrameVariant& variant)
    : ExerciseFrame(variant, 9720, 6510, Border::FixedDialog)
{
    for (int i = 0; i < kButtons; ++i) {
        build({.kind = ControlKind::Button,
               .name = "ComandoNumero",
               .index = i,
               .caption = "1",
               .font = arial(18),
               .place = {i == 7 ? 105.0 : 120.0, kButtonTops[i], 2775, 615},
               .spoken = SpokenRole::Number});
        connect(get<ButtonControl>(u"ComandoNumero", i), &QPushButton::clicked, this,
                [this, i] { pickNumber(i); });
    }
    for (int i = 0; i < kButtons; ++i) {
        build({.kind = ControlKind::Label,
               .name = "EtNumero",
               .index = i,
               .font = arial(18),
               .place = {4440, kLabelTops[i], 1935, 615},
               .align = Align::Middle,
               .opaque = true});
    }
    // The order asked, on the screen itself: a full-screen window shows no title.
    build({.kind = ControlKind::Label,
           .name = "EtOrdine",
           .caption = "Metti i numeri in ordine dal minore al maggiore",
           .font = arial(12),
           .place = {6840, 2400, 2295, 960},
           .align = Align::Middle,
           .opaque = true,
           .border = true,
           .spoken = SpokenRole::Instruction});
    build({.kind = ControlKind::Button,
           .name = "BottoneRicomincia",
           .caption = "Ricomincia",
           .font = arial(14.25),
           .place = {7080, 3480, 1905, 990},
           .picture = "ricomincia.png",
           .handPointer = true});
    connect(get<ButtonControl>(u"BottoneRicomincia"), &QPushButton::clicked, this,
            &FormOrd::startAgain);

    buildFrame(
        {.scorePanel = {6840, 120, 2295, 2175}, .nextButton = {7080, 4680, 1905, 975}}, [this] {
            connect(addMenuEntry(QStringLiteral("MenuQuantiNumeri"),
                                 "Scegli quanti numeri da ordinare" + kMenuSpaces),
                    &QAction::triggered, this, &FormOrd::showChooser);
            QMenu* order =
                addMenu(QStringLiteral("MenuOrdinamento"), "Tipo di ordinamento" + kMenuSpaces);
            connect(addMenuItem(order, QStringLiteral("MenuSu"), -1,
                                QStringLiteral("Dal minore al maggiore")),
                    &QAction::triggered, this, [this] { setOrder(true); });
            connect(addMenuItem(order, QStringLiteral("MenuGiu"), -1,
                                QStringLiteral("Dal maggiore al minore")),
                    &QAction::triggered, this, [this] { setOrder(false); });
        });

    static constexpr const char* captions[kChoices] = {"3", "4", "5", "6", "7", "8"};
    std::vector<ControlDesign> options;
    for (int i = 0; i < kChoices; ++i) {
        options.push_back({.kind = ControlKind::Option,
                           .name = "Option3D1",
                           .index = i,
                           .caption = captions[i],
                           .font = arial(18),
                           .place = {1470, kChoiceTops[i], 855, 465},
                           .container = "EtNumeri"});
    }
    // Kept off the visible area until the menu brings it over the screen.
    buildChooser({.kind = ControlKind::Frame,
                  .name = "EtNumeri",
                  .caption = "Scegli quanti numeri vuoi ordinare",
                  .font = arial(14.25),
                  .place = {-1680, 6000, 11640, 6960},
                  .hidden = true},
                 options, [this](int i) { chooseHowMany(i); });
}

void FormOrd::load()
{
    // Selecting the option runs its choice, as a click would.
    get<QRadioButton>(u"Option3D1", kFirstChoice)->setChecked(true);
    // Sets the count even if the line above did not change the state of the option.
    chooseHowMany(kFirstChoice);
    setOrder(true);
    applyCommonCaptions();
    resetCounters();
    for (int i = 0; i < kButtons; ++i)
        get<QWidget>(u"ComandoNumero", i)->hide();
    NewQuestion();
}

// All eight buttons are hidden first because startAgain() only shows the ones in use: after a
// change from 8 numbers to 3, the other five would otherwise stay on the screen.
void FormOrd::NewQuestion()
{
    PickedCount = 0;
    // A new question is answered before "avanti" goes on, whoever asked for it.
    setEnabledKeepingFocusOff(nextButton(), false);
    setBackground(RandomBackColour());
    PickedNumbers.fill(0);
    for (int i = 0; i < kButtons; ++i) {
        get<QWidget>(u"EtNumero", i)->hide();
        get<QWidget>(u"ComandoNumero", i)->hide();
    }
    const std::vector<int> numbers = drawOrderingNumbers(HowManyNumbers, appState().MaxNumber);
    for (int i = 0; i < HowManyNumbers; ++i)
        DrawnNumbers[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(numbers[static_cast<std::size_t>(i)]);
    startAgain();
}

// DrawnNumbers is left alone, so each number returns to its own button. PickedNumbers is not
// cleared either: with PickedCount at 0 new picks overwrite the old ones, and checkOrder() reads
// only the first PickedCount entries.
void FormOrd::startAgain()
{
    PickedCount = 0;
    for (int i = 0; i < kButtons; ++i)
        get<QWidget>(u"EtNumero", i)->hide();
    for (int i = 0; i < HowManyNumbers; ++i) {
        auto* button = get<ButtonControl>(u"ComandoNumero", i);
        button->show();
        setCaption(button, GroupedNumeral(DrawnNumbers[static_cast<std::size_t>(i)]));
        button->setEnabled(true);
    }
}

// index gives the button and its drawn number, PickedCount the label and the slot in the list. A
// picked button is disabled and cannot be clicked twice, so PickedCount stops at HowManyNumbers,
// where the check follows.
void FormOrd::pickNumber(int index)
{
    auto* button = get<ButtonControl>(u"ComandoNumero", index);
    PickedNumbers[static_cast<std::size_t>(PickedCount)] =
        DrawnNumbers[static_cast<std::size_t>(index)];
    setEnabledKeepingFocusOff(button, false);
    auto* label = control(u"EtNumero", PickedCount);
    qobject_cast<QWidget*>(label)->show();
    // Copied before the button is emptied; the other way round the label would be blank.
    setCaption(label, caption(button));
    setCaption(button, QString());
    ++PickedCount;
    if (PickedCount == HowManyNumbers)
        checkOrder();
    else
        focusNumberAfter(index);
}

// Goes once round the buttons in use and stops at the first enabled one. With 5 numbers and index
// 3 it tries 4, 0, 1, 2, 3; with -1 it begins at 0. If none is enabled the focus stays where it
// is.
void FormOrd::focusNumberAfter(int index)
{
    for (int step = 1; step <= HowManyNumbers; ++step) {
        auto* button = get<QWidget>(u"ComandoNumero", (index + step) % HowManyNumbers);
        if (button->isEnabled()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void FormOrd::checkOrder()
{
    const std::vector<int> picked(PickedNumbers.begin(), PickedNumbers.begin() + PickedCount);
    if (isInOrder(picked, AscendingOrder)) {
        AcceptAnswer();
        return;
    }
    // The same numbers come back on the same buttons for another attempt, from the first.
    startAgain();
    RejectAnswer();
    // Works only after startAgain(): a full list leaves the buttons in use disabled, and disabled
    // ones are passed over.
    focusNumberAfter(-1);
}

void FormOrd::showChooser()
{
    showChooserFrame(get<QWidget>(u"EtNumeri"));
}

// A count outside 3 to 8 falls back on the place of the option: index 4 gives 3 + 4 = 7. The new
// question drops any picks under way.
void FormOrd::chooseHowMany(int index)
{
    // A caption a language file made unreadable still gives a count the buttons can show.
    const int count = static_cast<int>(LeadingNumber(caption(control(u"Option3D1", index))));
    HowManyNumbers = static_cast<std::int16_t>(count >= 3 && count <= kButtons ? count : 3 + index);
    hideOverScreen(get<QWidget>(u"EtNumeri"));
    NewQuestion();
}

// Leaves the numbers and the picks made so far in place. AscendingOrder is read only when the list
// is full, so a change halfway through applies to the whole list.
void FormOrd::setOrder(bool ascending)
{
    const QString order = GetText(ascending ? QStringLiteral("0031") : QStringLiteral("0032"));
    setWindowTitle(order);
    AscendingOrder = ascending;
    showInstruction(control(u"EtOrdine"), order);
}

QString FormOrd::questionText() const
{
    // The numbers as drawn: the buttons of those already picked are empty.
    QStringList numbers;
    for (int i = 0; i < HowManyNumbers; ++i)
        numbers << GroupedNumeral(DrawnNumbers[static_cast<std::size_t>(i)]);
    return numbers.join(QStringLiteral(", "));
}
