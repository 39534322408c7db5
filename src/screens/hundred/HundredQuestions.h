#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// How much of the hundred table is labelled: every cell, the first row and first column, none.
enum class TableLevel { Easy, Medium, Hard };

bool labelledAtLevel(int cell, TableLevel level);

// The number asked next on the find and recognise screens: a first candidate over the whole
// table, then redraws below maxNumber until an eligible cell comes up. When no eligible cell
// lies below maxNumber the redraws could never succeed, so one draw chooses among the eligible
// cells of the whole table instead. nullopt when no cell at all is eligible.
std::optional<int> drawTableNumber(const std::function<bool(int)>& eligible, int maxNumber);

// The moves on the table: adding or taking away units, tens, either, or any number.
enum class MoveKind {
    AddUnits,
    AddTens,
    AddUnitsOrTens,
    AddAny,
    TakeUnits,
    TakeTens,
    TakeUnitsOrTens,
    TakeAny,
};

// The take-away kind of ExerciseMode "1" to "4"; nullopt for any other text.
std::optional<MoveKind> takeAwayKind(const QString& exerciseMode);

struct TableMove {
    std::int16_t whole = 0;
    std::int16_t firstPart = 0;
    std::int16_t secondPart = 0;
    int start = 0;   // the first number, painted green
    int result = 0;  // the cell to click
    QString caption; // "a + b = " or "a - b = "
};

// One question of the kind; every draw takes a fresh Rnd(), in a fixed order per kind.
TableMove drawTableMove(MoveKind kind);
