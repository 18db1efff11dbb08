// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The whole-text search of the name and symbol searches: the first element
// whose property text (Property::Name or Property::Symbol) equals text exactly,
// blanks and case included, or 0 when none does.
[[nodiscard]] int findElement(const QString &text, int property);
