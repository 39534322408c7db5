#pragma once

#include "ui/Screen.h"

#include <span>

// The graphic menu and the number-only menu: one screen of buttons each opening an exercise,
// stated as data. A button whose screen is not built yet is shown disabled.
struct SubMenuEntry {
    const char* name;
    double left, top;
    const char* caption; // UTF-8, spaces as designed
    const char* target;
    const char* mode = nullptr; // ExerciseMode stored before opening
};

struct SubMenuLabel {
    const char* name;
    double left, top;
    const char* caption;
};

struct SubMenuDesign {
    const char* name;
    double width, height;
    double buttonWidth, buttonHeight;
    std::span<const SubMenuEntry> entries;
    std::span<const SubMenuLabel> labels;
};

class SubMenu final : public Screen {
    Q_OBJECT
public:
    explicit SubMenu(const SubMenuDesign& design);
    void load() override;
    void activate() override;

protected:
    // Closing a submenu goes back to the main menu, like its last button.
    bool closeRequested() override;

private:
    void open(const SubMenuEntry& entry);
};

const SubMenuDesign& graphicMenuDesign();
const SubMenuDesign& numbersMenuDesign();
