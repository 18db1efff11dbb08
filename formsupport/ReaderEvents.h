// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QAccessibleEvent;

// Which of the events a change makes reach assistive technology. Rewriting a
// field's text, Qt also tells every caret move and selection it makes on the
// way; a screen reader queues each, and a held key then leaves it minutes
// behind.

using TReaderEventRule = bool (*)(const QAccessibleEvent &event);

// Runs change while only the events keep accepts are told; the others are
// dropped. Inside another such run the outer rule holds.
void tellReadersOnly(TReaderEventRule keep, const std::function<void()> &change);

// A change of a text or a value itself: no caret move, selection, name or
// description.
[[nodiscard]] bool isTextOrValueChange(const QAccessibleEvent &event);
