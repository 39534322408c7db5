#pragma once

#include <deque>
#include <memory>
#include <random>

// The program's one random generator, returning r in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // Seeds again from the clock; a scripted source ignores it.
    virtual void reseed() = 0;
};

class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    double next() override;
    void reseed() override;

private:
    std::mt19937_64 engine_;
};

// Returns the given values in order, then carries on with a fixed-seed generator,
// so a test that runs out of values still terminates.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::initializer_list<double> values = {});
    void push(double value) { values_.push_back(value); }
    void push(std::initializer_list<double> values);
    double next() override;
    void reseed() override {}
    bool exhausted() const { return values_.empty(); }

private:
    std::deque<double> values_;
    std::mt19937_64 fallback_{12345};
};

RandomSource& randomSource();
// Replaces the program's generator (tests); returns the previous one.
std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source);

// A fresh r in [0, 1).
double Rnd();
// floor(r * n) for a fresh r: a whole number from 0 to n - 1 (0 when n <= 0, still taking r).
int randomBelow(int n);
