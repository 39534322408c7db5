#pragma once

#include "frame/ExerciseFrame.h"

// FormScri: eighteen kinds of question, each answered by typing a whole number.
class FormScri final : public ExerciseFrame {
    Q_OBJECT
public:
    explicit FormScri(const FrameVariant& variant);
    void NewQuestion() override { GeneraEsercizio(); }
    void GeneraEsercizio();

private:
    void checkAnswer();
};

// FormScri2: a number in digits, answered in words.
class FormScri2 final : public ExerciseFrame {
    Q_OBJECT
public:
    explicit FormScri2(const FrameVariant& variant);
    void NewQuestion() override;

private:
    void checkAnswer();
};
