#pragma once

#include <QList>
#include <algorithm>
#include <cstdio>

// Median of the samples, in the unit they were taken in.
inline double median(QList<double> samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const qsizetype mid = samples.size() / 2;
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

inline void report(const char* what, double value, const char* unit)
{
    std::printf("%-58s %10.3f %s\n", what, value, unit);
}
