// SPDX-License-Identifier: MIT
#include "formsupport/GroupBoxLook.h"

#include "formsupport/ReadableColours.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace {
// An empty orbital box still shows where it stands.
class TOutline : public QObject
{
public:
    // The field is both parent and filter target, so the outline is destroyed with its field and
    // m_field stays valid for the filter's whole life.
    explicit TOutline(QWidget *field) : QObject(field), m_field(field) { field->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field || event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        // The field paints itself first, so that the outline lands on top. Calling event()
        // directly skips event filters, so this filter is not entered again; the cast is needed
        // because QWidget declares event() protected, while QObject has it public and virtual.
        static_cast<QObject *>(m_field)->event(event);
        // Filled, not stroked: a pen's line falls between device pixels at 150 %.
        QPainter painter(m_field);
        const QColor line = outlineColour(m_field->palette());
        const QRect box = m_field->rect();
        // QRect's bottom() and right() name the last row and column inside: a field 20 high has
        // bottom() 19, so all four strips stay within it.
        painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), line);
        painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), line);
        painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), line);
        painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), line);
        // The field has already handled this paint event. Letting it through would have the field
        // draw a second time, over the outline.
        return true;
    }

private:
    QWidget *m_field;
};

// Group boxes as the layouts were drawn: the caption at the top left, the
// frame's top line through its middle, the classic etched frame. Fusion would
// put the frame below the caption, through the first row of fields.
class TClassicGroupBoxStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of base, so base must be an instance nobody else owns.
    TClassicGroupBoxStyle(QStyle *base, const QString &baseName)
        : QProxyStyle(base), m_baseName(baseName)
    {
    }

    [[nodiscard]] const QString &baseName() const { return m_baseName; }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl part, const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        // A group box with a check box keeps the base style's geometry. drawComplexControl makes
        // the same test; the two must agree, or frame and caption would be drawn by different
        // layouts.
        if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox))
            return QProxyStyle::subControlRect(control, option, part, widget);
        const int captionHeight = box->text.isEmpty() ? 0 : box->fontMetrics.height();
        // With a caption 14 high the frame starts 7 down and the contents 14 down; with no caption
        // the frame starts at the very top and the contents 2 below it.
        const QRect frame = box->rect.adjusted(0, captionHeight / 2, 0, 0);
        switch (part) {
        case SC_GroupBoxFrame:
            return frame;
        case SC_GroupBoxContents:
            return box->rect.adjusted(2, std::max(captionHeight, 2), -2, -2);
        case SC_GroupBoxLabel: {
            if (box->text.isEmpty())
                return {};
            // A blank's room around the caption, where the frame line stops.
            const int width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text + QLatin1Char(' ')).width();
            // The caption starts 8 in and leaves at least 8 at the far end: in a box 100 wide it
            // gets at most 84. visualRect mirrors the place for right-to-left layouts.
            return visualRect(box->direction, box->rect,
                              QRect(box->rect.left() + 8, box->rect.top(),
                                    std::min(width, box->rect.width() - 16), captionHeight));
        }
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        painter->save();
        // The caption's rectangle is cut out of the clip, so the frame line stops on either side
        // of it and nothing has to be painted over behind the text.
        QRegion around(box->rect);
        if (!caption.isEmpty())
            around -= caption;
        painter->setClipRegion(around);
        // The sunken shade rectangle takes its dark line from the Dark role, so that role is
        // replaced in a copy; the caption below still uses the box's own palette.
        QPalette etched = box->palette;
        etched.setColor(QPalette::Dark, outlineColour(box->palette));
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), etched, true, 1, 0);
        painter->restore();
        // Drawn only after restore(), since the clip set above would swallow the text. Centring
        // splits the extra blank's width between the two sides.
        if (!caption.isEmpty()) {
            drawItemText(painter, caption, Qt::TextShowMnemonic | Qt::AlignCenter, box->palette,
                         box->state & State_Enabled, box->text, QPalette::WindowText);
        }
    }

private:
    QString m_baseName;
};

} // namespace

QStyle *classicGroupBoxStyle()
{
    // QPointer turns null when the style is destroyed along with qApp, so a later call makes a new
    // one instead of returning a dangling pointer.
    static QPointer<TClassicGroupBoxStyle> style;
    const QString name = QApplication::style()->name();
    if (!style || style->baseName() != name) {
        // A fresh base is created by name because the proxy will own it; the application's own
        // style must not be handed over. A style made earlier under another name stays alive as a
        // child of qApp, so widgets still using it are not left without one.
        style = new TClassicGroupBoxStyle(QStyleFactory::create(name), name);
        style->setParent(qApp);
    }
    return style;
}

void outlineField(QWidget *field)
{
    new TOutline(field);
}
