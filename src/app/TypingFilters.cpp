/*
 * Each filter takes a typed character code and returns the code to use; the digit filters return 0
 * for what they refuse.
 */
#include "app/TypingFilters.h"

namespace {

constexpr int kBackspace = 8;

bool isDigitOrBackspace(int code)
{
    return (code >= '0' && code <= '9') || code == kBackspace;
}

} // namespace

int DigitCommaFilter(int code)
{
    return isDigitOrBackspace(code) || code == ',' ? code : 0;
}

int DigitCommaPeriodFilter(int code)
{
    return isDigitOrBackspace(code) || code == ',' || code == '.' ? code : 0;
}

int DigitFilter(int code)
{
    return isDigitOrBackspace(code) ? code : 0;
}

int UppercaseKeyFilter(int code)
{
    // 'b' is 98, less 32 gives 66, which is 'B'; accented letters pass unchanged.
    return code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
}
