// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <QtGlobal>

// Type-to-jump on the chart: an atomic number or a symbol typed while the
// chart has the focus names the element the focus frame goes to.

// The element whose atomic number (decimal digits, no leading zero) or symbol
// is text, or 0 when none is. A symbol must be typed whole and with its case
// as stored: "Fe" is iron, "fe" and "F" followed by nothing more are not.
[[nodiscard]] int typedElement(const QString &text);

// Whether text is the start of an atomic number or a symbol, as typedElement()
// takes them, or all of one: "11" and "Uu" are, "113", "0" and "Xx" are not.
[[nodiscard]] bool startsElementName(const QString &text);

// The text typed so far. Digits typed with no longer than the pause between
// them make one number, letters one symbol; a longer pause, or a letter after
// digits or a digit after letters, starts a new text. Times are the key
// events' own timestamps in milliseconds, so no timer is involved and a test
// passes the times it means.
class TTypeToJump
{
public:
    // The characters that are typed here: ASCII digits and letters.
    [[nodiscard]] static bool takes(QChar character);

    // Adds a character typed at time (one that takes() refuses starts the
    // text afresh and names nothing) and returns typedElement() of the text.
    [[nodiscard]] int type(QChar character, quint64 time, int pause);
    void clear();
    [[nodiscard]] const QString &text() const { return m_text; }

private:
    QString m_text;
    quint64 m_last = 0;
};
