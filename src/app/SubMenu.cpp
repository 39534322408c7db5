/*
 * Builds two menu screens from constant tables. A SubMenuDesign joins the size of the screen with
 * its buttons and labels; the constructor turns each row into a control, and a click hands its row
 * to open, which stores the exercise mode if the row has one and then replaces the screen by the
 * target. The tables also serve after construction, because the click handlers keep references
 * into them. Closing the screen leads to the main menu by a path of its own.
 */
#include "app/SubMenu.h"

#include "app/FormMenu.h"
#include "app/ScreenFactory.h"
#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "ui/Controls.h"

namespace {

// Three columns start at 120, 3255 and 6360. With buttons 3000 wide the first ends at 3120 and the
// second at 6255, so both stay clear of the next; a wider button in kGraphicMenu needs new left
// values here. The four rows for Form100c differ only in the mode, which tells that screen's
// exercises apart.
constexpr SubMenuEntry kGraphicEntries[] = {
    {"Command2", 120, 480, "dal numero al disegno", "Form999x"},
    {"Command3", 120, 1080, "scrivi il numero in lettere", "Form999z"},
    {"Command34", 120, 1680, "scrivi il numero in cifre", "Form999y"},
    {"Command10", 120, 2280, "addizioni senza cambio", "FormGraf1"},
    {"Command23", 120, 2880, "addizioni con  il cambio", "FormGraf"},
    {"Command14", 120, 3480, "addizioni con e senza cambio", "FormGraf2"},
    {"Command11", 120, 4080, "sottrazioni senza cambio", "FormGrafMeno1"},
    {"Command24", 120, 4680, "sottrazioni con  il cambio", "FormGrafMeno"},
    {"Command15", 120, 5280, "sottrazioni con  e senza cambio", "FormGrafMeno2"},
    {"Command12", 120, 6480, "con decine fisse", "FormGradi20"},
    {"Command4", 3255, 480, "inserisci le palline nell'abaco", "Form99a"},
    {"Command5", 3255, 1080, "scrivi il numero in lettere", "Form99b1"},
    {"Command35", 3255, 1680, "scrivi il numero in cifre", "Form99b"},
    {"Command8", 3255, 2280, "addizioni  senza cambio", "Form99c1"},
    {"Command20", 3255, 2880, "addizioni  con il cambio", "Form99c"},
    {"Command17", 3255, 3480, "addizioni con e senza cambio", "Form99c2"},
    {"Command9", 3255, 4080, "sottrazioni  senza cambio", "Form99d1"},
    // Form99d3 always borrows, Form99d only sometimes: each opens from the caption it fits.
    {"Command25", 3255, 4680, "sottrazioni   con il cambio", "Form99d3"},
    {"Command16", 3255, 5280, "sottrazioni con  e senza cambio", "Form99d"},
    {"Command13", 3255, 6480, "senza decine fisse", "FormGradi20bis"},
    {"Command6", 6360, 480, "trova il numero", "Form100Trova"},
    {"Command7", 6360, 1080, "Riconosci il numero", "Form100Ricon"},
    {"Command30", 6360, 1680, "aggiungi unità", "Form100a"},
    {"Command29", 6360, 2280, " aggiungi decine", "Form100b"},
    {"Command28", 6360, 2880, " aggiungi unità o decine", "Form100d"},
    {"Command18", 6360, 3480, " aggiungi unità e decine", "Form100"},
    {"Command33", 6360, 4080, "togli unità", "Form100c", "1"},
    {"Command32", 6360, 4680, "togli decine", "Form100c", "2"},
    {"Command31", 6360, 5280, " togli unità o decine", "Form100c", "3"},
    {"Command19", 6360, 5880, " togli unità e decine", "Form100c", "4"},
    {"Command1", 6360, 6480, "Torna al menù generale", "FormMenu"},
};

// The constructor makes labels 375 high, so those at 105 end at 480, just where the first buttons
// start. Label4 fills the gap in the first column between the button ending at 5775 and the one
// starting at 6480.
constexpr SubMenuLabel kGraphicLabels[] = {
    {"Label1", 210, 105, "lunghi e unità"},
    {"Label2", 3360, 105, "abaco"},
    {"Label3", 6510, 105, "Tabella da 0 a 99"},
    {"Label4", 120, 6000, "linee dei numeri"},
};

// FormScri serves many rows, told apart by modes "1" to "18"; two rows with the same mode would
// open the same exercise. The modes go by the row and not by the button's name: Command8 has "2"
// and Command7 has none.
constexpr SubMenuEntry kNumbersEntries[] = {
    {"Command6", 120, 120, "dalla parola alle cifre", "FormScri", "1"},
    {"Command36", 120, 720, "dalle cifre alle lettere", "FormScri2"},
    {"Command8", 120, 1320, "da  u", "FormScri", "2"},
    {"Command7", 120, 1920, "< > =", "FormMM"},
    {"Command9", 120, 2520, "ordina i numeri", "FormOrd"},
    {"Command13", 120, 3120, "trova il numero in mezzo", "FormScri", "3"},
    {"Command12", 120, 3720, "trova il numero successivo", "FormScri", "4"},
    {"Command11", 120, 4320, "trova il numero precedente", "FormScri", "5"},
    {"Command10", 120, 4920, "espressioni", "FormScri", "6"},
    {"Command37", 120, 5520, "più 1", "FormScri", "7"},
    {"Command14", 3120, 120, "più unità", "FormScri", "8"},
    {"Command38", 3120, 720, "più 10", "FormScri", "9"},
    {"Command15", 3120, 1320, "più decine", "FormScri", "10"},
    {"Command39", 3120, 1920, "più 1 o 10", "FormScri", "11"},
    {"Command16", 3120, 2520, "più unità o decine", "FormScri", "12"},
    {"Command2", 3120, 3120, "meno 1", "FormScri", "13"},
    {"Command17", 3120, 3720, "meno unità", "FormScri", "14"},
    {"Command3", 3120, 4320, "meno 10", "FormScri", "15"},
    {"Command18", 3120, 4905, "meno decine", "FormScri", "16"},
    {"Command4", 3120, 5520, "meno 1 o 10", "FormScri", "17"},
    {"Command19", 6120, 120, "meno unità o decine", "FormScri", "18"},
    {"Command21", 6120, 720, "addizioni in colonna senza cambio", "FormCol1"},
    {"Command22", 6120, 1320, "addizioni in colonna con il cambio", "FormCol3"},
    {"Command20", 6120, 1920, "addizioni in colonna con e senza cambio", "FormCol2"},
    {"Command27", 6120, 2520, "sottrazioni in colonna senza cambio", "Form23"},
    {"Command26", 6120, 3120, "sottrazioni in colonna con il cambio", "Form24a"},
    {"Command5", 6120, 3720, "sottrazioni in colonna con e senza cambio", "Form24"},
    {"Command1", 6120, 5520, "Torna al menù generale", "FormMenu"},
};

// The spans only point at the arrays above and copy nothing, so the arrays need static lifetime,
// as they have here.
const SubMenuDesign kGraphicMenu = {"FormMenuGrafici", 10830,         7560, 3000, 495,
                                    kGraphicEntries,   kGraphicLabels};
// The empty label span makes the constructor's label loop do nothing.
const SubMenuDesign kNumbersMenu = {"FormMenuNumeri", 9285, 6150, 2800, 495, kNumbersEntries, {}};

} // namespace

const SubMenuDesign& graphicMenuDesign()
{
    return kGraphicMenu;
}
const SubMenuDesign& numbersMenuDesign()
{
    return kNumbersMenu;
}

SubMenu::SubMenu(const SubMenuDesign& design)
    : Screen(QString::fromLatin1(design.name), design.width, design.height)
{
    setBackground(QColor(0x80FFFF));
    for (const SubMenuLabel& label : design.labels) {
        build({.kind = ControlKind::Label,
               .name = label.name,
               .caption = label.caption,
               .font = arial(12),
               .place = {label.left, label.top, 3000, 375}});
    }
    for (const SubMenuEntry& entry : design.entries) {
        QWidget* button =
            build({.kind = ControlKind::Button,
                   .name = entry.name,
                   .caption = entry.caption,
                   .font = arial(9.75),
                   .place = {entry.left, entry.top, design.buttonWidth, design.buttonHeight},
                   .handPointer = true});
        // Asked once, while the menu is built: a screen registered later leaves its button
        // disabled until a new menu is made. The screens must therefore be registered first.
        button->setEnabled(isScreenAvailable(QString::fromLatin1(entry.target)));
        // The handler keeps a reference to the table row, not a copy, so the rows must outlive
        // this screen; a design with temporary entries would leave it dangling. The cast is needed
        // because build returns a plain QWidget, which has no clicked signal.
        connect(qobject_cast<QPushButton*>(button), &QPushButton::clicked, this,
                [this, &entry] { open(entry); });
    }
}

void SubMenu::load()
{
    // Replaces the fixed colour the constructor set.
    setBackground(RandomBackColour());
}

void SubMenu::activate()
{
    activateMenuScreen(this);
}

bool SubMenu::closeRequested()
{
    // Goes straight to replaceScreen and not through open, so ExerciseMode keeps its value.
    replaceScreen(this, QStringLiteral("FormMenu"));
    return true;
}

void SubMenu::open(const SubMenuEntry& entry)
{
    // The mode is stored before the screen is replaced, so the target finds it when it opens:
    // "togli decine" stores "2", then opens Form100c. A row without a mode leaves the earlier
    // value standing, so its target must not rely on ExerciseMode.
    if (entry.mode)
        appState().ExerciseMode = QString::fromLatin1(entry.mode);
    replaceScreen(this, QString::fromLatin1(entry.target));
}
