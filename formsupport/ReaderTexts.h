// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

// The texts only a screen reader uses (the units, summaries and phrases of a
// dialog's views) are built while assistive technology listens, and not at
// every opening of a dialog that nobody hears. Runs build at once when it
// listens; otherwise keeps owner's latest build and runs it as soon as it
// starts to, while owner lives. Qt turns accessibility on when a reader (Orca
// through AT-SPI, or a UI Automation client on Windows) first asks.
void buildForReaders(QObject *owner, std::function<void()> build);
