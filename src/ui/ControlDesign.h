#pragma once

#include "ui/Twips.h"

// One row of a screen's design table: what the control is, its caption, font and place.
enum class ControlKind {
    Label,
    Button,
    TextBox,
    CheckBox,
    Option,
    Frame,
    Panel,
    Image,
    Rectangle, // a filled shape: a rod, a unit
    Circle,    // a filled shape: a bead
};
// Middle centres both ways: a box that grows with the screen keeps its text, whose type does
// not grow, in its middle.
enum class Align { Left, Centre, Right, Middle };

// What a control is to a child who has its texts read aloud: an instruction (spoken as it
// appears, again on a click), the question or part of it (a click speaks the whole question),
// or one number (a click speaks that number). Nothing is spoken unless the choice is on.
enum class SpokenRole { None, Instruction, Question, Number };

struct FontDesign {
    const char* family = "Arial";
    double points = 12;
    bool bold = true;
};

// The screens' type: bold Arial, and bold Comic Sans MS on the title screen.
constexpr FontDesign arial(double points)
{
    return {"Arial", points, true};
}
constexpr FontDesign comic(double points)
{
    return {"Comic Sans MS", points, true};
}

struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    const char* name = "";
    int index = -1;           // element of a control array when >= 0
    const char* caption = ""; // UTF-8; the text of a text box
    FontDesign font = {};
    TwipsRect place = {}; // in the container's coordinates
    Align align = Align::Left;
    bool opaque = false; // labels: window-coloured background instead of transparent
    bool hidden = false;
    bool disabled = false;
    int maxLength = 0;             // text boxes; 0 = no limit
    const char* picture = nullptr; // a file of pictures/
    bool handPointer = false;
    // A click leaves the keyboard focus where it was: a button that builds the picture, so the
    // answer box keeps what the child types and Enter still answers. Tab still reaches it.
    bool clickKeepsFocus = false;
    const char* container = nullptr; // name of the panel or frame holding the control
    bool border = false;
    // RGB of a label's or a text box's background, a button's flat colour or a shape's fill;
    // -1 keeps the kind's own.
    int colour = -1;
    SpokenRole spoken = SpokenRole::None;
};
