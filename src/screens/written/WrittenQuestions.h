#pragma once

#include <QString>
#include <functional>
#include <optional>

struct WrittenQuestion {
    QString caption; // text shown in EtichettaNumero
    int answer;      // the expected CurrentNumber
};

// The question of ExerciseMode "1".."18" for largest number maxNumber; nullopt for any other
// mode. Every draw takes a fresh Rnd(), in a fixed order per mode. getText looks up the
// catalogue keys "0034".."0037" for mode "2", and "0065".."0068" where a count is 1; "0087", the
// times sign, for mode "6".
std::optional<WrittenQuestion>
writtenQuestion(const QString& mode, int maxNumber, int wordsLanguage,
                const std::function<QString(const QString&)>& getText);
