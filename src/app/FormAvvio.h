#pragma once

#include "ui/Screen.h"

// The title screen; its button leads to the main menu.
class FormAvvio final : public Screen {
    Q_OBJECT
public:
    FormAvvio();
    void load() override;
};
