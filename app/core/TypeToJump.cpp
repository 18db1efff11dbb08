// SPDX-License-Identifier: MIT
#include "app/core/TypeToJump.h"

#include "data/ElementData.h"

namespace {
// ASCII only, whereas QChar::isDigit would also accept the digits of other scripts.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}
} // namespace

int typedElement(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // The first character alone decides whether text is compared with numbers or with symbols, so
    // a mixed text such as "1a" matches nothing.
    const bool number = isDigit(text.front());
    for (int a = 1; a <= ElementCount; ++a) {
        const QString name = number ? QString::number(a) : propertyText(a, Property::Symbol).trimmed();
        if (name == text)
            return a;
    }
    return 0;
}

bool startsElementName(const QString &text)
{
    if (text.isEmpty())
        return true;
    const bool number = isDigit(text.front());
    for (int a = 1; a <= ElementCount; ++a) {
        const QString name = number ? QString::number(a) : propertyText(a, Property::Symbol).trimmed();
        if (name.startsWith(text))
            return true;
    }
    return false;
}

bool TTypeToJump::takes(QChar character)
{
    return isDigit(character) || isLetter(character);
}

// Each key returns the match so far: "F" gives 9, and "e" within the pause then gives 26. A text
// that matches nothing is kept, so after "113" another quick digit only lengthens it.
int TTypeToJump::type(QChar character, quint64 time, int pause)
{
    if (!takes(character)) {
        clear();
        return 0;
    }
    // A clock that went back (another source of events) counts as a pause.
    const bool paused = time < m_last || time - m_last > quint64(qMax(pause, 0));
    // The empty test must come first, because back() needs a character.
    if (m_text.isEmpty() || paused || isDigit(m_text.back()) != isDigit(character))
        m_text.clear();
    m_text += character;
    m_last = time;
    return typedElement(m_text);
}

void TTypeToJump::clear()
{
    m_text.clear();
    // The zero is never compared with a key's time, as an empty text starts afresh anyway.
    m_last = 0;
}
