// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Copying out of the element dialogs, beside the copy their text fields have
// of their own.

// Puts text on the clipboard as plain text and nothing else; an empty text
// leaves the clipboard as it was.
void copyPlainText(const QString &text);

// Tells a screen reader what a copy put on the clipboard, through a
// notification of window's own (made the first time it is needed), as the
// copy itself shows nothing.
void confirmCopy(QWidget *window, const QString &told);

// "Copied 16 properties", "Copied 1 property".
[[nodiscard]] QString copiedProperties(int count);

// Catches the platform's copy keys (Ctrl+C) on the widgets it watches before
// the widget's own handling, for those presses that takes(widget) accepts,
// and then runs copy; every other key press, and the copy keys it does not
// take, reach the widget as before. Belongs to the widget passed as owner.
class TCopyKeys : public QObject
{
    Q_OBJECT

public:
    using Takes = std::function<bool(const QWidget *watched)>;
    using Copy = std::function<void()>;

    TCopyKeys(QWidget *owner, Takes takes, Copy copy);
    void watch(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Takes m_takes;
    Copy m_copy;
};
