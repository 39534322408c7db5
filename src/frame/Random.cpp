/*
 * Draws the program's random numbers in [0, 1) from one replaceable source, made at its first use
 * and seeded from the clock. Rnd() and randomBelow() ask whichever source is installed at that
 * moment, so putting in a scripted one makes their draws repeatable.
 */
#include "frame/Random.h"

#include <chrono>
#include <cmath>

namespace {

std::unique_ptr<RandomSource>& current()
{
    static std::unique_ptr<RandomSource> source = std::make_unique<ClockSeededRandom>();
    return source;
}

double canonical(std::mt19937_64& engine)
{
    // 53 random bits give a double strictly below 1.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

} // namespace

ClockSeededRandom::ClockSeededRandom()
{
    reseed();
}

double ClockSeededRandom::next()
{
    return canonical(engine_);
}

void ClockSeededRandom::reseed()
{
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values) : values_(values) {}

void ScriptedRandom::push(std::initializer_list<double> values)
{
    values_.insert(values_.end(), values);
}

double ScriptedRandom::next()
{
    // With 0.5 and 0.1 given, two calls return those and the third draws from the fixed-seed
    // generator.
    if (values_.empty())
        return canonical(fallback_);
    const double value = values_.front();
    values_.pop_front();
    return value;
}

RandomSource& randomSource()
{
    return *current();
}

std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source)
{
    auto previous = std::move(current());
    current() = std::move(source);
    return previous;
}

double Rnd()
{
    return randomSource().next();
}

int randomBelow(int n)
{
    // The draw is taken even when there is nothing to choose, as Int(Rnd * n) would.
    const double r = Rnd();
    if (n <= 0)
        return 0;
    // r = 0.99 and n = 6 give 5.94, so 5; as r stays below 1, 6 is not reached.
    return static_cast<int>(std::floor(r * n));
}
