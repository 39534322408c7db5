#include "app/ScreenFactory.h"

#include "frame/AppState.h"
#include "frame/SpokenCaptions.h"
#include "lang/TranslateScreen.h"
#include "ui/RepeatedPress.h"
#include "ui/Screen.h"
#include "ui/clsResize.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace {

// Until it is activated and fills the display, a screen loads at three quarters of it.
constexpr int kLoadingSizePercent = 75;

QHash<QString, ScreenMaker>& makers()
{
    static QHash<QString, ScreenMaker> table;
    return table;
}

} // namespace

void registerScreen(const QString& name, ScreenMaker maker)
{
    makers().insert(name, std::move(maker));
}

bool isScreenAvailable(const QString& name)
{
    return makers().contains(name);
}

Screen* createScreen(const QString& name)
{
    const auto found = makers().constFind(name);
    return found == makers().constEnd() ? nullptr : (*found)();
}

void translateAndFit(Screen* screen)
{
    TranslateScreen(screen);
    // Translation can change the menu bar, which sits on top of the design area.
    screen->applyDesignSize();
    AppState& state = appState();
    state.Fitter = std::make_unique<clsResize>();
    state.Fitter->setSourceForm(screen);
    QObject::connect(screen, &Screen::resized, screen, [screen] {
        clsResize* fitter = appState().Fitter.get();
        if (fitter && fitter->SourceForm() == screen)
            fitter->ResizeControls();
    });
    state.Fitter->SizeFormToScreen(kLoadingSizePercent);
}

Screen* openScreen(const QString& name)
{
    // Translation handles pending events while a screen loads; a second click of the same
    // button (a double-click) must not open a second screen meanwhile.
    static bool opening = false;
    if (opening || !isScreenAvailable(name))
        return nullptr;
    watchPresses();
    opening = true;
    Screen* screen = createScreen(name);
    screen->beforeTranslation();
    translateAndFit(screen);
    screen->load();
    // Shown straight at its place and size (and in the full-screen state), so the display and
    // a window manager see one window, never one at the loading size that then changes.
    screen->fillDisplay();
    screen->show();
    // The keyboard goes to the screen just opened; without a window manager (a kiosk, Xvfb)
    // nothing else would give it the focus.
    screen->activateWindow();
    screen->activate();
    speakCaptionsOnRest(screen);
    opening = false;
    return screen;
}

QList<Screen*> openScreens()
{
    QList<Screen*> screens;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<Screen*>(widget); screen && screen->isVisible())
            screens.append(screen);
    }
    return screens;
}

Screen* replaceScreen(Screen* current, const QString& next)
{
    const QPointer<Screen> opener(current);
    Screen* opened = openScreen(next);
    // The second press of a double tap or double click on the entry would act on this one.
    if (opened)
        ignoreSecondPress(opened);
    if (opened && opener)
        opener->leave();
    return opened;
}
