#pragma once

#include <QStringView>

// How an exercise screen uses the common frame: where "Esci" leads, its score panel, when it
// makes its first question and clears the counters, and its own load steps.
enum class ExitMenu { Graphic, Numbers };
enum class ScoreLayout { Tall, Wide };
enum class Moment { Load, Activation, Never };

struct FrameVariant {
    const char* screen;
    ExitMenu exitTo;
    const char* maxNumberMenu = nullptr; // the menu entry of the largest-number chooser
    ScoreLayout layout;
    Moment firstQuestion;
    Moment counters;
    bool reseed = false;        // the random generator seeded again at load
    bool maxNumberTo99 = false; // MaxNumber set back to 99 at load
    bool randomBackgroundAtLoad = false;
    bool raisedRightCaption = false; // LabelEST 15 twips higher in the tall panel
    Moment captions = Moment::Load;  // when the common captions are set and "avanti" shown
};

// The row of the named screen; an unknown name gives a plain graphic-menu row.
const FrameVariant& frameVariant(QStringView screen);
QString exitMenuName(ExitMenu menu);
