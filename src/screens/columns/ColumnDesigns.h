#pragma once

#include "screens/columns/ColumnQuestions.h"
#include "ui/Controls.h"

#include <QPointF>
#include <optional>

// The design rows of the six column screens: where every piece stands, in design twips, what
// is asked and which texts lead the child from step to step.

// When an empty answer box reads as 0: where the answer expected is 0 (additions), or where
// the digit of row 1 in that column is 0 (subtractions). Elsewhere Enter on it does nothing.
enum class EmptyBox { ZeroWhenAnswerIsZero, ZeroWhenRow1DigitIsZero };

// The catalogue keys Label3 shows at each step; nullptr where the screen has no such step.
struct StepKeys {
    const char* newQuestion;
    const char* row1Done;
    const char* row2Done;   // straight on to the units
    const char* tileToMove; // the carry or the exchange is to be dragged
    const char* tileMoved;  // the carry: on to the tens; the exchange: on to the units
    const char* unitsRight; // on to the tens
};

struct BoxSizes {
    double tensWidth;
    double unitsWidth;
    double height;
};

// The lines' ends and the places are in design twips.
struct ColumnDesign {
    ColumnOperation operation;
    ExchangeRule regrouping;
    double width, height;
    double rowLeft, rowTop; // Lda1, where the written row starts
    double label3Left, label3Top;
    double tensLeft, unitsLeft; // the columns: the boxes and the answer boxes
    double row1Top, row2Top, answerTop;
    BoxSizes columnBoxes;
    BoxSizes answerBoxes;
    const char* tensHeading; // the name of the "da" heading
    double tensHeadingLeft, unitsHeadingLeft, headingTop;
    LineControl::Ends underRows;
    LineControl::Ends signStroke;                     // the minus, or the plus's horizontal stroke
    std::optional<LineControl::Ends> plusStroke = {}; // the plus's vertical stroke
    std::optional<QPointF> tileUp = {}; // CambioUp and CambioUa, on screens with tiles
    std::optional<QPointF> tileAt = {};
    int unitsLength; // Eur's maximum length
    int (*filter)(int);
    bool randomBackground; // a new background colour with every question
    EmptyBox emptyBox;
    StepKeys keys;
    double panelLeft, panelTop;
    double nextLeft, nextTop;
};

extern const ColumnDesign kFormCol1; // additions, nothing carries
extern const ColumnDesign kFormCol2; // additions, with or without a carry
extern const ColumnDesign kFormCol3; // additions, the units always carry
extern const ColumnDesign kForm23;   // subtractions, nothing to exchange
extern const ColumnDesign kForm24;   // subtractions, with or without an exchange
extern const ColumnDesign kForm24a;  // subtractions, always an exchange
