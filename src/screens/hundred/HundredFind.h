#pragma once

#include "frame/ExerciseFrame.h"
#include "screens/hundred/HundredGrid.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QAction;
struct FindDesign;

// The hundred table labelled by the level chosen in the menu "Tabella". Form100Trova writes a
// number beside the table and the child clicks its cell; Form100Ricon paints a cell red and the
// child types its number. Ten right answers make a cycle, after which the table starts afresh.
// The two screens differ only in their design row.
class HundredFind : public ExerciseFrame {
    Q_OBJECT
public:
    void NewQuestion() override;
    void RiempiTabella();
    void Ricomincia();
    TableLevel level() const;

protected:
    void prepareActivation() override;
    HundredFind(const FrameVariant& variant, const FindDesign& design);
    void clearAnswered() override;

private:
    bool isEligible(int k) const;
    // Recognise: red cells without their number painted as normal ones, but for the one asked.
    void forgetUnlabelledRecognised(std::optional<int> asked);
    void cellClicked(int k);
    void checkTypedAnswer();
    // The cell of a right answer shows its number; the tenth of a cycle resets the table.
    void markAnswered(int k);

    const FindDesign& design_;
    HundredGrid grid_;
    std::vector<std::pair<QAction*, TableLevel>> levels_;
    std::int16_t AnsweredCount = 0;
};

// "trova il numero": click the cell of the number written beside the table.
class Form100Trova final : public HundredFind {
public:
    explicit Form100Trova(const FrameVariant& variant);
};

// "Riconosci il numero": type the number of the red cell.
class Form100Ricon final : public HundredFind {
public:
    explicit Form100Ricon(const FrameVariant& variant);
};
