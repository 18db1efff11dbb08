// SPDX-License-Identifier: MIT
#include "app/core/ElementSearch.h"

#include "data/ElementData.h"

int findElement(const QString &text, int property)
{
    for (int n = 1; n <= ElementCount; ++n) {
        if (propertyText(n, property) == text)
            return n;
    }
    return 0;
}
