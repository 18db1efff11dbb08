// SPDX-License-Identifier: MIT
#include "formsupport/FormLook.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {
// QDialog rejects on Escape by itself; these dialogs have no button for it.
class TEscapeSwallower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

namespace {
// Where Courier and Courier New are missing, their metric relative stands in
// rather than fontconfig's first guess, so the configuration line keeps its
// width and the electron dot symbol its size.
void preferCloseRelatives()
{
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("Courier"),
                                   {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
        return true;
    }();
    Q_UNUSED(done);
}

constexpr int FormPixelSize = 11;
// A text keeps this many clear pixels from a framed control beside it.
constexpr qreal FrameGap = 2;
} // namespace

QFont formFont()
{
    preferCloseRelatives();
    QFont font;
#ifdef Q_OS_WIN
    // Tahoma for a Wine without the Liberation fonts.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Tahoma")});
#else
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
#endif
    font.setPixelSize(FormPixelSize);
    return font;
}

void prepareDialog(QDialog *dialog, bool escapeCloses)
{
    dialog->setFont(formFont());
    if (!escapeCloses)
        dialog->installEventFilter(new TEscapeSwallower(dialog));
}

namespace {
// The room a label's text has before the nearest control to its right on the
// same row, or its parent's edge.
qreal roomBeside(const QLabel *label)
{
    const QWidget *parent = label->parentWidget();
    qreal right = parent ? parent->width() - (qobject_cast<const QGroupBox *>(parent) ? FrameGap : 0)
                         : label->width();
    const qreal blank = QFontMetricsF(label->font()).horizontalAdvance(QLatin1Char(' '));
    const QRect place = label->geometry();
    if (parent) {
        for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other == label || other->isWindow() || other->isHidden())
                continue;
            const QRect there = other->geometry();
            if (there.left() <= place.left() || there.bottom() < place.top() || there.top() > place.bottom())
                continue;
            right = std::min(right, there.left() - (qobject_cast<const QLabel *>(other) ? blank : FrameGap));
        }
    }
    return right - place.left();
}

void condenseToFit(QLabel *label)
{
    const qreal room = roomBeside(label);
    QFont font = label->font();
    for (int stretch = 99; label->sizeHint().width() > room && stretch >= NarrowestStretch; --stretch) {
        font.setStretch(stretch);
        label->setFont(font);
    }
    label->resize(label->sizeHint());
}
} // namespace

void fitLabelsToText(QWidget *root, const QLabel *keep)
{
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label != keep)
            label->resize(label->sizeHint());
    }
    // Once every label has its size, as their neighbours see them.
    for (QLabel *label : labels) {
        if (label != keep && !label->text().isEmpty())
            condenseToFit(label);
    }
}
