#pragma once

#include "ui/Screen.h"

class LanguageMenu;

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

protected:
    // The program ends only through the exit question.
    bool closeRequested() override;

private:
    LanguageMenu* languages_;
};

// Resets both counters: every menu does it as it becomes active.
void activateMenuScreen(Screen* menu);
