// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>
#include <QWidget>

// A message for screen readers about a change away from the focus, such as
// where a property stands after Move Up while the focus stays on the button.
// It draws nothing and takes no room; to assistive technology it is a
// notification that appears with its text, which a screen reader speaks.
class TAnnouncement : public QWidget
{
    Q_OBJECT

public:
    explicit TAnnouncement(QWidget *parent);

    void announce(const QString &text);
    // Announces text once no other comes for a moment: while a key repeats,
    // only the step the user settles on is told.
    void announceWhenSettled(const QString &text);
    [[nodiscard]] const QString &text() const { return m_text; }

private:
    QString m_text;
    QString m_pending;
    QTimer m_settle;
};
