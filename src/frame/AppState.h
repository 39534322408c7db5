#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class clsResize;

// Booleans shared between screens are 16-bit values, true = -1.
constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// Indices of CommonTexts, each read from the catalogue key "0001" to "0006".
enum class CommonText {
    ExitQuestion = 0, // "0001"
    RightCaption,     // "0002"
    WrongCaption,     // "0003"
    InfoMenu,         // "0004"
    ResetMenu,        // "0005"
    NextButton,       // "0006"
};

// The program-wide variables, alive from start-up to the end of the program.
struct AppState {
    QString ExerciseMode;
    std::unique_ptr<clsResize> Fitter;
    std::int16_t SoundsOn = kFalse;
    // The main menu's own choices beyond the design, off unless a teacher turns them on.
    bool LargeText = false; // every font grows with the display
    bool ReadAloud = false; // instructions are spoken
    bool TouchPad = false;  // the answer boxes' on-screen keys always shown
    std::int16_t CorrectCount = 0;
    std::int16_t WrongCount = 0;
    std::int16_t CurrentNumber = 0;
    std::int16_t MaxNumber = 0;
    std::int16_t Whole = 0;
    std::int16_t FirstPart = 0;
    std::int16_t SecondPart = 0;
    std::array<QString, 6> CommonTexts;
    QString WordsLanguage;

    const QString& commonText(CommonText which) const
    {
        return CommonTexts[static_cast<std::size_t>(which)];
    }
};

// The numbers of an addition or a subtraction where other screens find them: the whole (a sum,
// a minuend) in Whole, the part (the addend shown first, the part taken away or left) in
// SecondPart, the rest in FirstPart.
void storeOperation(int whole, int part);

// The number of an ExerciseMode from "1" to "last", 0 for any other text ("07" and " 7"
// included: the menus store exactly these texts).
int exerciseModeNumber(const QString& mode, int last);

AppState& appState();
// Back to the values before start-up (tests).
void resetAppState();
