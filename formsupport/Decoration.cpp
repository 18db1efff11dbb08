// SPDX-License-Identifier: MIT
#include "formsupport/Decoration.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {
// Hides marked widgets from assistive technology. Marking sets a dynamic property, and the factory
// answers for widgets that carry it with an interface that has no text and reports itself
// invisible.
constexpr char DecorationProperty[] = "orvantisDecoration";

class TDecorationAccessible : public QAccessibleWidget
{
public:
    explicit TDecorationAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
};

// The class name is ignored, so a widget of any class can be marked.
QAccessibleInterface *decorationFactory(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->property(DecorationProperty).toBool())
        return new TDecorationAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

void markAsDecoration(QWidget *widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(decorationFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Set before the query below, because the factory reads it when Qt asks for an interface.
    widget->setProperty(DecorationProperty, true);
    // An interface Qt made for it already (a screen reader told of it being
    // shown or hidden) gives way to this one.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    // Dropping the cached interface makes the next query run the factories again. The cast keeps
    // an interface that is already the right one, as when a widget is marked twice.
    if (made && !dynamic_cast<TDecorationAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
