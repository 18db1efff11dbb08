// SPDX-License-Identifier: MIT
#include "app/core/ElementSearch.h"

#include "data/ElementData.h"
#include "data/ShownData.h"

namespace {
// A name as the search compares it: capitals without their accents. The
// Polish Ł has no decomposition, yet is typed as L without the Polish
// keyboard ("ZLOTO" for ZŁOTO) as Ż is typed as Z.
QString comparable(const QString &name)
{
    const QString decomposed = name.toUpper().normalized(QString::NormalizationForm_D);
    QString plain;
    for (const QChar c : decomposed) {
        if (c == QChar(0x0141))
            plain += QLatin1Char('L');
        else if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain;
}
} // namespace

int findElement(const QString &text, int property)
{
    for (int n = 1; n <= ElementCount; ++n) {
        if (propertyText(n, property) == text)
            return n;
    }
    return 0;
}

int findElementByName(const QString &text)
{
    if (const int n = findElement(text, Property::Name))
        return n;
    if (text.isEmpty() || !elementNamesTranslated())
        return 0;
    const QString wanted = comparable(text);
    for (int n = 1; n <= ElementCount; ++n) {
        for (const QString &name : nameSpellings(n)) {
            if (comparable(name) == wanted)
                return n;
        }
    }
    return 0;
}

int findElementBySymbol(const QString &text)
{
    return findElement(text, Property::Symbol);
}
