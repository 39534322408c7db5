#pragma once

#include "ui/Screen.h"

#include <array>

class LanguageMenu;
struct AppState;

// A choice of the main menu beyond the design: its check box, its key in the setting, the
// AppState field it sets, and the command-line option that turns it on for one run.
struct MenuChoice {
    const char* box;
    const char* settingKey;
    bool AppState::*field;
    const char* option;
    const char* optionHelp;
};
const std::array<MenuChoice, 3>& menuChoices();
// Each choice from the setting (or the command line), off when it holds none.
void readMenuChoices();

// The main menu: the two exercise menus, the largest number, the sounds, the language, exit.
class FormMenu final : public Screen {
    Q_OBJECT
public:
    FormMenu();
    void beforeTranslation() override;
    void load() override;
    void activate() override;

    LanguageMenu* languageMenu() const { return languages_; }
    void askMaxNumber();

Q_SIGNALS:
    // A choice of menuChoices() was ticked or cleared; AppState holds it already.
    void choiceChanged();

protected:
    // The program ends only through the exit question.
    bool closeRequested() override;

private:
    void choose(const MenuChoice& choice, bool on);
    // What a changed choice does at once.
    void followChoices();
    // The read-aloud box says in its tooltip, and a line beside it, why nothing can be heard,
    // when nothing can.
    void showReadAloudState();

    LanguageMenu* languages_;
    bool watchingVoices_ = false;
};

// Resets both counters: every menu does it as it becomes active.
void activateMenuScreen(Screen* menu);
