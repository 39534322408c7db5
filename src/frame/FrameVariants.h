#pragma once

// How an exercise screen uses the common frame: its name, the menu "Esci" leads to, its score
// panel, when it makes its first question and clears the counters, its own load steps, and the
// task it says aloud. The screen catalogue states one row for each screen.
enum class ScoreLayout { Tall, Wide };
enum class Moment { Load, Activation, Never };

struct FrameVariant {
    const char* screen;
    const char* exitTo;                  // the name of the menu screen
    const char* maxNumberMenu = nullptr; // the menu entry of the largest-number chooser
    ScoreLayout layout;
    Moment firstQuestion;
    Moment counters;
    bool reseed = false;        // the random generator seeded again at load
    bool maxNumberTo99 = false; // MaxNumber set back to 99 at load
    bool randomBackgroundAtLoad = false;
    bool raisedRightCaption = false; // LabelEST 15 twips higher in the tall panel
    Moment captions = Moment::Load;  // when the common captions are set and "avanti" shown
    // The language-file key of what the child is to do, said aloud ("0100" is 100); with modes,
    // the key of mode "1", each later mode the next key.
    int task = 0;
    int taskModes = 0;
};
