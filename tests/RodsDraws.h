#pragma once

#include "TestSupport.h"

#include <QList>

// The scripted draws of the rods screens' operations.

// A whole and a part without an exchange: a, b, then c, d.
inline QList<double> withoutExchange(int whole, int part)
{
    const int a = whole / 10;
    const int b = whole % 10;
    return {drawFor(a, 10), drawFor(b, 10), a > 0 ? drawFor(part / 10, a) : 0.0,
            b > 0 ? drawFor(part % 10, b) : 0.0};
}

// A whole from 20 and a part from 5.
inline QList<double> fromTwenty(int whole, int part)
{
    return {drawFor(whole - 20, 79), drawFor(part - 5, whole - 10)};
}
