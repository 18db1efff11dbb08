// SPDX-License-Identifier: MIT
#include "formsupport/LabelFit.h"

#include "formsupport/FormFonts.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {
// A text keeps this many clear pixels from a framed control beside it.
constexpr qreal FrameGap = 2;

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

// A label's height is its font's line; an accent on a capital (French "É")
// may ink above it in some fonts (Arial at 11 pixels). Such a label grows
// by as much above and below, so its centred text stays where it was and
// every other label keeps its place.
void makeRoomForAccents(QLabel *label)
{
    if (label->wordWrap() || (label->alignment() & Qt::AlignVertical_Mask) != Qt::AlignVCenter)
        return;
    const QFontMetricsF metrics(label->font());
    const QString text = label->buddy() ? QString(label->text()).remove(QLatin1Char('&')) : label->text();
    const qreal baseline = (label->height() - metrics.height()) / 2 + metrics.ascent();
    const qreal inkTop = baseline + metrics.tightBoundingRect(text).top();
    // Half a pixel rounds away when drawn.
    if (inkTop >= -0.5)
        return;
    const int more = int(std::ceil(-inkTop - 0.5));
    label->setGeometry(label->geometry().adjusted(0, -more, 0, more));
}

// Everything the fit of root's labels depends on: each label's text, font and
// place, and the places of the widgets beside it.
QString fitKey(const QWidget *root, const QList<QLabel *> &labels, const QLabel *keep)
{
    QString key = root->style()->name() + QLatin1Char(' ') + QString::number(root->devicePixelRatioF());
    const auto place = [&key](const QWidget *widget) {
        const QRect at = widget->geometry();
        key += QStringLiteral(" %1,%2,%3,%4%5").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())
                   .arg(widget->isHidden() ? QLatin1Char('h') : QLatin1Char('v'));
    };
    QList<const QWidget *> parents;
    for (const QLabel *label : labels) {
        key += QLatin1Char('\n') + label->text() + QLatin1Char('\t') + label->font().key() + QLatin1Char('\t')
            + QString::number(int(label->alignment())) + QLatin1Char(label->wordWrap() ? 'w' : '-')
            + QLatin1Char(label->buddy() ? 'b' : '-') + QLatin1Char(label == keep ? 'k' : '-');
        place(label);
        if (!parents.contains(label->parentWidget()))
            parents.append(label->parentWidget());
    }
    for (const QWidget *parent : parents) {
        key += QLatin1Char('\n');
        place(parent);
        for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!other->isWindow())
                place(other);
        }
    }
    return key;
}

struct TFittedLabel
{
    QFont font;
    QRect geometry;
};
} // namespace

void fitLabelsToText(QWidget *root, const QLabel *keep)
{
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    // Measuring labels is most of what building a dialog costs, and every
    // dialog of a kind lays out the same ones: each outcome is kept.
    static QHash<QString, QList<TFittedLabel>> fitted;
    const QString key = fitKey(root, labels, keep);
    if (const auto known = fitted.constFind(key); known != fitted.cend() && known->size() == labels.size()) {
        for (qsizetype i = 0; i < labels.size(); ++i) {
            labels[i]->setFont(known->at(i).font);
            labels[i]->setGeometry(known->at(i).geometry);
        }
        return;
    }
    for (QLabel *label : labels) {
        if (label != keep)
            label->resize(label->sizeHint());
    }
    // Once every label has its size, as their neighbours see them.
    for (QLabel *label : labels) {
        if (label != keep && !label->text().isEmpty()) {
            condenseToFit(label);
            makeRoomForAccents(label);
        }
    }
    // Bounded: the About box's figures change from one opening to the next.
    if (fitted.size() >= 256)
        fitted.clear();
    QList<TFittedLabel> outcome;
    for (const QLabel *label : labels)
        outcome.append({label->font(), label->geometry()});
    fitted.insert(key, outcome);
}
