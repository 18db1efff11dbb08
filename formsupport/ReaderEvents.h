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

// Tells assistive technology nothing of the texts, names, descriptions and
// values of a window's controls until the window is on the screen: a reader
// reads them when the window shows, and a dialog filled before it maps would
// otherwise queue an event for every text it sets (more than a reader can
// take before it speaks the dialog). A window's creation, showing and focus
// are told as ever. Safe to call again: a handler installed in front of it
// since (a test's record of what a reader hears) then goes behind it.
void tellReadersOfShownWindowsOnly();
