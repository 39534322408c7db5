#include "frame/TypingFilters.h"

#include "ui/Controls.h"

#include <QChar>
#include <QKeyEvent>

namespace {

bool isDigitOrBackspace(int code)
{
    return (code >= '0' && code <= '9') || code == TextBoxControl::kBackspaceCode;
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
    if (code < 0 || code > 0xFFFF)
        return code;
    const QChar ch(static_cast<char16_t>(code));
    // Accented letters are raised like the others, so that "é" typed small still matches "É";
    // a letter without a capital of its own ("ß") passes as it is.
    if (ch.isLower() && ch.script() == QChar::Script_Latin)
        return ch.toUpper().unicode();
    return code;
}

bool isTypedCharacter(const QKeyEvent& key)
{
    const QString text = key.text();
    return text.size() == 1 && text.at(0).isLetterOrNumber() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
