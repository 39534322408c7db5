/*
 * Runs the main menu and carries its choices between the check boxes, AppState and the saved
 * setting. One table ties each choice's box, key and field together: readMenuChoices fills the
 * fields, load() shows them in the boxes, and a click goes through choose(), which sets the field,
 * writes the setting and emits choiceChanged so that followChoices brings the open screen up to
 * date. The sounds box stands apart: its click changes AppState and writes no setting.
 */
#include "app/FormMenu.h"

#include "app/LanguageMenu.h"
#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/LeadingNumber.h"
#include "frame/ReadAloud.h"
#include "frame/Speech.h"
#include "lang/Catalogue.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/FingerTargets.h"
#include "ui/TextSize.h"
#include "ui/clsResize.h"

#include <QCheckBox>
#include <QMenu>
#include <array>
#include <cmath>

namespace {

// The names must agree with the lookups in the constructor and with the boxes in menuChoices().
// LabelVoce starts hidden and without a caption because showReadAloudState supplies both. Command1
// ends at 5040 + 1035 = 6075, which is 120 short of the screen's height of 6195, just as Command2
// starts at 120.
const ControlDesign kControls[] = {
    {.kind = ControlKind::Button,
     .name = "Command2",
     .caption = "Esercizi con supporto grafico",
     .font = arial(15.75),
     .place = {2160, 120, 4500, 915},
     .handPointer = true},
    {.kind = ControlKind::Button,
     .name = "Command3",
     .caption = "Esercizi con solo numeri",
     .font = arial(15.75),
     .place = {2160, 1200, 4500, 915},
     .handPointer = true},
    {.kind = ControlKind::Button,
     .name = "Command4",
     .caption = "Scegli il numero massimo",
     .font = arial(15.75),
     .place = {2160, 2280, 4500, 915},
     .handPointer = true},
    {.kind = ControlKind::CheckBox,
     .name = "Check2",
     .caption = "Testo grande",
     .font = arial(12),
     .place = {3240, 3300, 3600, 375},
     .handPointer = true},
    {.kind = ControlKind::CheckBox,
     .name = "Check1",
     .caption = "Suoni attivati",
     .font = arial(12),
     .place = {3240, 3720, 2535, 375},
     .handPointer = true},
    {.kind = ControlKind::CheckBox,
     .name = "Check3",
     .caption = "Leggi ad alta voce",
     .font = arial(12),
     .place = {3240, 4140, 3600, 375},
     .handPointer = true},
    // Why nothing can be heard, beside the read-aloud box: a finger cannot reach its tooltip.
    {.kind = ControlKind::Label,
     .name = "LabelVoce",
     .font = arial(9.75),
     .place = {6900, 4140, 1920, 1500},
     .hidden = true},
    {.kind = ControlKind::CheckBox,
     .name = "Check4",
     .caption = "Tastiera sullo schermo",
     .font = arial(12),
     .place = {3240, 4560, 3600, 375},
     .handPointer = true},
    // Lower than designed, below the fourth choice; as far from the bottom as the first button
    // is from the top.
    {.kind = ControlKind::Button,
     .name = "Command1",
     .caption = "Esci",
     .font = arial(14.25),
     .place = {2160, 5040, 4500, 1035},
     .picture = "esci.png",
     .handPointer = true},
};

// What the ui layer must know of the choices.
void passChoicesDown()
{
    const AppState& state = appState();
    setLargeText(state.LargeText);
    // Either choice is enough for finger-sized targets, so clearing the large text keeps them
    // while the on-screen keys are on.
    setFingerTargets(state.LargeText || state.TouchPad);
}

} // namespace

const std::array<MenuChoice, 3>& menuChoices()
{
    // Static because the click handlers made in FormMenu's constructor keep references to these
    // entries long after the call.
    static constexpr std::array<MenuChoice, 3> choices = {{
        {"Check2", "LargeText", &AppState::LargeText, "large-text",
         "Starts with the large text on, for this run, without changing the choice in the menu."},
        {"Check3", "ReadAloud", &AppState::ReadAloud, "read-aloud",
         "Starts with reading aloud on, for this run, without changing the choice in the menu."},
        {"Check4", "TouchPad", &AppState::TouchPad, "touch-pad",
         "Starts with the on-screen keys of the answer boxes on, for this run, without changing "
         "the choice in the menu."},
    }};
    return choices;
}

void readMenuChoices()
{
    // The pointer to member picks the AppState field, so a new choice needs an entry in the table
    // and no code here.
    for (const MenuChoice& choice : menuChoices())
        appState().*choice.field =
            readChoiceSetting(QString::fromLatin1(choice.settingKey)).value_or(false);
    passChoicesDown();
}

void activateMenuScreen(Screen* menu)
{
    // Named with its class to run Screen's own version: a plain virtual call would reach
    // FormMenu::activate, which calls this function again, without end.
    menu->Screen::activate();
    appState().CorrectCount = 0;
    appState().WrongCount = 0;
}

FormMenu::FormMenu() : Screen(QStringLiteral("FormMenu"), 8940, 6195)
{
    setBackground(QColor(0x80FFFF));
    buildAll(kControls);
    QMenu* menu = addMenu(QStringLiteral("mnuLanguages"), QStringLiteral("Lingua"));
    setTag(control(u"mnuLanguages"), QStringLiteral("Multi-Language Support"));
    addMenuItem(menu, QStringLiteral("mnuLanguage"), 0, QStringLiteral("mnuLanguage 0"));
    languages_ = new LanguageMenu(this, menu);
    // Slots run in the order they are connected, so the read-aloud line is worked out again after
    // followCurrentLanguage has run.
    connect(languages_, &LanguageMenu::languageChanged, this, &followCurrentLanguage);
    connect(languages_, &LanguageMenu::languageChanged, this, &FormMenu::showReadAloudState);
    connect(this, &FormMenu::choiceChanged, this, &FormMenu::followChoices);

    connect(get<QPushButton>(u"Command2"), &QPushButton::clicked, this,
            [this] { replaceScreen(this, QStringLiteral("FormMenuGrafici")); });
    connect(get<QPushButton>(u"Command3"), &QPushButton::clicked, this,
            [this] { replaceScreen(this, QStringLiteral("FormMenuNumeri")); });
    connect(get<QPushButton>(u"Command4"), &QPushButton::clicked, this, &FormMenu::askMaxNumber);
    // clicked is sent for a click and not for setChecked(), so load() can set the boxes without
    // changing or saving a choice.
    connect(get<QCheckBox>(u"Check1"), &QCheckBox::clicked, this,
            [](bool ticked) { appState().SoundsOn = ticked ? kTrue : kFalse; });
    connect(get<QPushButton>(u"Command1"), &QPushButton::clicked, this, [] { ConfirmQuit(); });
    for (const MenuChoice& choice : menuChoices()) {
        connect(get<QCheckBox>(QString::fromLatin1(choice.box)), &QCheckBox::clicked, this,
                [this, &choice](bool ticked) { choose(choice, ticked); });
    }
}

void FormMenu::followChoices()
{
    // The type and the menu bar of this screen change at once, not only at the next screen.
    passChoicesDown();
    // There may be no fitter, and then there is nothing to resize; the remaining steps are still
    // done.
    if (clsResize* fitter = appState().Fitter.get())
        fitter->ResizeControls();
    refreshFingerSizedEntries(this);
    followReadAloudChoice();
    showReadAloudState();
}

void FormMenu::beforeTranslation()
{
    languages_->MLSFillMenuLanguages();
}

void FormMenu::load()
{
    setBackground(RandomBackColour());
    auto* sounds = get<QCheckBox>(u"Check1");
    // The background is drawn at random on each load, so the boxes must be given the same colour
    // again or they would stand out from it.
    setBackColour(sounds, background());
    // Whatever differs from kFalse shows as on, though a click stores just kTrue or kFalse.
    sounds->setChecked(appState().SoundsOn != kFalse);
    for (const MenuChoice& choice : menuChoices()) {
        auto* box = get<QCheckBox>(QString::fromLatin1(choice.box));
        setBackColour(box, background());
        box->setChecked(appState().*choice.field);
    }
    showReadAloudState();
}

void FormMenu::showReadAloudState()
{
    // An empty text means there is no problem: it clears the tooltip and the caption, and the
    // label is hidden below.
    const QString problem = readAloudProblem();
    ::setToolTip(control(u"Check3"), problem);
    setCaption(control(u"LabelVoce"), problem);
    get<QWidget>(u"LabelVoce")->setVisible(!problem.isEmpty());
    // Only a choice that is on asks the speech service anything; its answer comes later.
    if (appState().ReadAloud && !watchingVoices_) {
        // Connected once per screen: this method runs again at each voicesChanged, and without the
        // flag every run would add another connection.
        connect(&speaker(), &Speaker::voicesChanged, this, &FormMenu::showReadAloudState);
        watchingVoices_ = true;
    }
}

void FormMenu::choose(const MenuChoice& choice, bool on)
{
    // Set before the signal goes out, because followChoices reads AppState and is not told which
    // choice changed.
    appState().*choice.field = on;
    // Kept for the next start; a setting that cannot be written leaves the choice for this run.
    writeChoiceSetting(QString::fromLatin1(choice.settingKey), on);
    Q_EMIT choiceChanged();
}

void FormMenu::activate()
{
    activateMenuScreen(this);
}

bool FormMenu::closeRequested()
{
    ConfirmQuit();
    // The same answer whatever the user replies, as the result of the question is not looked at
    // here.
    return true;
}

void FormMenu::askMaxNumber()
{
    AppState& state = appState();
    const std::optional<QString> typed = dialogs().input(
        BoxTitle(), GetText(QStringLiteral("0029")), QString::number(state.MaxNumber));
    // No answer is read as an empty text and goes through the same range test as a typed one.
    const double value = LeadingNumber(typed.value_or(QString()));
    // Halves go to the even neighbour; a value that would round to 19 or 100 is out of range.
    const double rounded = std::nearbyint(value);
    // Tested after rounding, so 19.5 becomes 20 and is accepted, while 99.5 becomes 100 and is
    // refused. The test also keeps the cast below within range, and a refused value leaves
    // MaxNumber as it was.
    if (rounded >= 20 && rounded <= 99) {
        state.MaxNumber = static_cast<std::int16_t>(rounded);
        return;
    }
    dialogs().message(Dialogs::Icon::Error, BoxTitle(), GetText(QStringLiteral("0030")));
}
