// SPDX-License-Identifier: MIT
#include "formsupport/Announcement.h"

#include <QAccessibleWidget>
#include <QApplication>

namespace {
class TAnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit TAnnouncementAccessible(TAnnouncement *announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const TAnnouncement *>(object())->text();
        return QAccessibleWidget::text(t);
    }

    // A screen reader says the dialog a notification is in before its
    // message (Orca names the dialog around an object heard without the
    // focus): standing outside every window, it is heard by its message
    // alone, wherever it is shown.
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface *announcementFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TAnnouncement") && object && object->isWidgetType())
        return new TAnnouncementAccessible(static_cast<TAnnouncement *>(object));
    return nullptr;
}
} // namespace

TAnnouncement::TAnnouncement(QWidget *parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcementFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    // Never on the screen: shown with its window it would be announced empty.
    setVisible(false);
    // Longer than a key's repeat interval, short enough to follow at once.
    m_settle.setSingleShot(true);
    m_settle.setInterval(150);
    connect(&m_settle, &QTimer::timeout, this, [this] { announce(m_pending); });
}

void TAnnouncement::announceWhenSettled(const QString &text)
{
    m_pending = text;
    m_settle.start();
}

void TAnnouncement::announce(const QString &text)
{
    m_settle.stop();
    m_text = text;
    // Shown anew for every message, as a notification appears.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
