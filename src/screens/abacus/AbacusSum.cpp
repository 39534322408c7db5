/*
 * Builds the common part of an abacus sum screen and runs a question on it. A question starts with
 * beginQuestion(), which resets the controls and the beads, and goes on with showQuestion(), which
 * sets Expected and the caption. The typed answer comes back through checkAnswer(), which judges
 * it against Expected. A right answer switches "Ricomincia" off until clearAnswered() or the next
 * beginQuestion().
 */
#include "screens/abacus/AbacusSum.h"

#include "frame/Feedback.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Keyboard.h"

AbacusSum::AbacusSum(const FrameVariant& variant, const AbacusSumDesign& design, int (*filter)(int))
    : ExerciseFrame(variant, design.width, design.height), design_(design)
{
    auto* label =
        qobject_cast<LabelControl*>(build({.kind = ControlKind::Label,
                                           .name = "EtichettaNumero",
                                           .caption = "99 + 99 =",
                                           .font = arial(36),
                                           .place = {design.labelLeft, design.labelTop, 0, 0},
                                           .spoken = SpokenRole::Question}));
    label->setAutoSize(true);
    build({.kind = ControlKind::TextBox,
           .name = "Text1",
           .font = arial(36),
           .place = design.answerBox,
           .align = Align::Centre,
           .maxLength = 4});
    abacus_ = std::make_unique<AbacusDrawing>(*this, design.abacus);
    abacus_->takeOffPressedBeads();
    // A design without "Cambio" gives this button a width of 0, and no control is built for it.
    if (design.exchangeButton.width > 0) {
        build({.kind = ControlKind::Button,
               .name = "BottoneCambio",
               .caption = "Cambio",
               .font = arial(14.25),
               .place = design.exchangeButton,
               .picture = "cambio.png",
               .clickKeepsFocus = true});
        // The call is made at the click, when the derived object is complete, so it reaches the
        // subclass's exchange().
        connect(exchangeButton(), &QPushButton::clicked, this, [this] { exchange(); });
    }
    build({.kind = ControlKind::Button,
           .name = "Bot_ricomincia",
           .caption = "Ricomincia",
           .font = arial(14.25),
           .place = design.restartButton,
           .picture = "ricomincia.png",
           .clickKeepsFocus = true});
    connect(get<ButtonControl>(u"Bot_ricomincia"), &QPushButton::clicked, this,
            &AbacusSum::restart);
    buildFrame(
        {.scorePanel = design.scorePanel, .nextButton = design.nextButton, .nextHidden = true});
    // The box is handed over before placeAnswerBox() asks for it through answerBox().
    useAnswerBox(get<TextBoxControl>(u"Text1"), filter, [this] { checkAnswer(); });
    placeAnswerBox();
}

// Callers test the result before using it, because some designs have no such button.
ButtonControl* AbacusSum::exchangeButton() const
{
    return get<ButtonControl>(u"BottoneCambio");
}

void AbacusSum::afterResize()
{
    // Resize events come while the screen is still being built.
    if (!abacus_)
        return;
    abacus_->LayOutBeads();
    placeAnswerBox();
}

void AbacusSum::prepareActivation()
{
    abacus_->LayOutBeads();
}

void AbacusSum::clearAnswered()
{
    get<QWidget>(u"Bot_ricomincia")->setEnabled(true);
}

void AbacusSum::placeAnswerBox()
{
    // The fitter moves the label, which keeps the size of its text: the box follows right after.
    placeRightAfter(answerBox(), get<QWidget>(u"EtichettaNumero"));
}

// Expected and the caption still belong to the previous question when this returns, so
// showQuestion() must follow.
void AbacusSum::beginQuestion()
{
    TextBoxControl* box = answerBox();
    box->setEnabled(true);
    box->clear();
    get<QWidget>(u"Bot_ricomincia")->setEnabled(true);
    setEnabledKeepingFocusOff(nextButton(), false);
    setBackground(RandomBackColour());
    abacus_->clear();
}

void AbacusSum::showQuestion(const QString& caption, int expected)
{
    Expected = expected;
    if (ButtonControl* button = exchangeButton())
        button->setEnabled(true);
    // The caption comes before the box is placed: the label changes width with its text, and the
    // box stands at its right edge.
    setCaption(control(u"EtichettaNumero"), caption);
    placeAnswerBox();
    if (design_.focusAnswerAtQuestion)
        answerBox()->setFocus();
}

// Starts the same question over: Expected and the caption stay, and so does the typed text unless
// the design empties it.
void AbacusSum::restart()
{
    TextBoxControl* box = answerBox();
    if (design_.restartEmptiesAnswer) {
        box->setEnabled(true);
        box->clear();
    }
    abacus_->clear();
    if (ButtonControl* button = exchangeButton())
        button->setEnabled(true);
}

void AbacusSum::orderTabs(const std::vector<QWidget*>& wireButtons)
{
    std::vector<QWidget*> order = {answerBox()};
    if (ButtonControl* button = exchangeButton())
        order.push_back(button);
    order.insert(order.end(), wireButtons.begin(), wireButtons.end());
    order.insert(order.end(), {get<QWidget>(u"Bot_ricomincia"), nextButton()});
    chainTabOrder(order);
}

// Expected is read at the moment of the check, so one callback serves every question. After a
// wrong answer "Ricomincia" is left as it was.
void AbacusSum::checkAnswer()
{
    if (judgeTyped(Expected, TypedIn::Digits))
        setEnabledKeepingFocusOff(get<QWidget>(u"Bot_ricomincia"), false);
}
