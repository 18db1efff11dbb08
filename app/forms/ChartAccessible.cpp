// SPDX-License-Identifier: MIT
#include "app/forms/ChartAccessible.h"

#include "app/core/ChartCells.h"
#include "app/core/TablePicture.h"
#include "app/forms/PictureControl.h"
#include "data/ElementData.h"
#include "data/ShownData.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <array>

namespace {
// One cell: no object of its own, so its parent owns it through the
// accessibility cache's id.
class TChartCellAccessible : public QAccessibleInterface
{
public:
    TChartCellAccessible(TPictureControl *chart, int atomicNumber)
        : m_chart(chart)
        , m_atomicNumber(atomicNumber)
    {
    }

    // The guarded pointer turns null when the chart is destroyed, so an interface still held by a
    // client reports itself invalid instead of reaching a dead widget.
    bool isValid() const override { return !m_chart.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        // Only the top-level widget is asked for its handle, which is null until its native window
        // has been created.
        return m_chart ? m_chart->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_chart); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return elementLabel(m_atomicNumber);
        case QAccessible::Description: return cellDescription(m_atomicNumber);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    // Cell boxes are in the chart's own coordinates, so moving the top-left corner to the screen
    // is enough; the size carries over unchanged.
    QRect rect() const override
    {
        if (!m_chart)
            return {};
        const QRect box = cellBox(m_atomicNumber);
        return QRect(m_chart->mapToGlobal(box.topLeft()), box.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_chart)
            return state;
        state.focusable = true;
        state.selectable = true;
        // With no frame yet framedElement() is 0, which matches no cell, since atomic numbers
        // start at 1.
        const bool framed = m_chart->framedElement() == m_atomicNumber;
        state.selected = framed;
        // The frame outlasts the loss of the keyboard, so a framed cell stays selected but counts
        // as focused only while the chart has the focus.
        state.focused = framed && m_chart->hasFocus();
        state.invisible = !m_chart->isVisible();
        return state;
    }

private:
    QPointer<TPictureControl> m_chart;
    int m_atomicNumber;
};

class TChartAccessible : public QAccessibleWidget
{
public:
    explicit TChartAccessible(TPictureControl *chart)
        : QAccessibleWidget(chart, QAccessible::List)
    {
    }

    // The cache owns the cells registered by child(), so they are removed here by id; an id of 0
    // marks a cell that was never asked for.
    ~TChartAccessible() override
    {
        for (const QAccessible::Id id : m_cells) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    // Fixed by the element table, whether or not the cells exist yet. The chart's focus events use
    // the same numbering, atomic number less one.
    int childCount() const override { return ElementCount; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= ElementCount)
            return nullptr;
        // Taken by reference so that the id registered below is kept: each cell is made on first
        // request and found again later. Index 25 gives atomic number 26.
        QAccessible::Id &id = m_cells[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TChartCellAccessible(chart(), index + 1));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Looks only among cells already made; creating the others could not produce a match.
        for (int i = 0; i < ElementCount; ++i) {
            const QAccessible::Id id = m_cells[std::size_t(i)];
            if (id && QAccessible::accessibleInterface(id) == child)
                return i;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point comes in screen coordinates. One that falls between the boxes belongs to no
        // cell and gives null.
        const QPoint local = chart()->mapFromGlobal(QPoint(x, y));
        for (int a = 1; a <= ElementCount; ++a) {
            if (cellBox(a).contains(local))
                return child(a - 1);
        }
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const int framed = chart()->framedElement();
        return framed && chart()->hasFocus() ? child(framed - 1) : nullptr;
    }

private:
    TPictureControl *chart() const { return static_cast<TPictureControl *>(widget()); }

    // Mutable because child() is const yet fills it on demand; the braces start every id at 0.
    mutable std::array<QAccessible::Id, ElementCount> m_cells{};
};

QAccessibleInterface *chartFactory(const QString &className, QObject *object)
{
    // Qt tries the class names from the object's own class up through its bases, so null here lets
    // it go on to other interfaces. The name match is what justifies the cast.
    if (className == QLatin1String("TPictureControl") && object && object->isWidgetType())
        return new TChartAccessible(static_cast<TPictureControl *>(object));
    return nullptr;
}
} // namespace

void installChartAccessibility()
{
    // Every chart's constructor comes through here; the static's initialiser runs once, so the
    // factory is registered a single time.
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
