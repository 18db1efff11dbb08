// SPDX-License-Identifier: MIT
#include "formsupport/CopyCommands.h"

#include "formsupport/Announcement.h"
#include "formsupport/RunHandler.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

// Puts text on the clipboard, words and announces the confirmation, and lets a key filter run a
// copy on the widgets it watches. The filter knows nothing of the other functions: m_takes decides
// whether a press counts, and m_copy does the copying and any telling.
void copyPlainText(const QString &text)
{
    if (text.isEmpty())
        return;
    // setText offers text/plain alone: no HTML, nothing a paste could format.
    QGuiApplication::clipboard()->setText(text);
}

void confirmCopy(QWidget *window, const QString &told)
{
    // Direct children only, so an announcement held by a nested widget is not used in place of the
    // window's own.
    auto *announcement = window->findChild<TAnnouncement *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new TAnnouncement(window);
    announcement->announce(told);
}

QString copiedProperties(int count)
{
    // English has no catalogue to give the singular its form.
    return count == 1 ? TCopyKeys::tr("Copied 1 property") : TCopyKeys::tr("Copied %n properties", nullptr, count);
}

TCopyKeys::TCopyKeys(QWidget *owner, Takes takes, Copy copy)
    : QObject(owner)
    , m_takes(std::move(takes))
    , m_copy(std::move(copy))
{
}

void TCopyKeys::watch(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool TCopyKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
        return QObject::eventFilter(watched, event);
    const auto *widget = qobject_cast<const QWidget *>(watched);
    bool taken = false;
    runHandler([&] {
        // Settled before m_copy runs, so a copy that puts nothing on the clipboard still uses up
        // the key press.
        taken = widget && m_takes(widget);
        if (taken)
            m_copy();
    });
    return taken;
}
