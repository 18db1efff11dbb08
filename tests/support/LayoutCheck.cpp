// SPDX-License-Identifier: MIT
#include "LayoutCheck.h"

#include "formsupport/FittedText.h"
#include "formsupport/ScreenFit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <optional>

namespace {
// Clear pixels a text's ink keeps from a framed control: touching would read
// as running into it.
constexpr qreal FrameGap = 2;
// Rounding slack for sizes computed in fractions of a pixel.
constexpr qreal Slack = 0.01;
// A dot of the electron dot diagram and its symbol only must not meet: no
// pixel of one on or beside a pixel of the other, as the window draws them.
// Their boxes may meet where a letter's curve leaves room for the dot.
constexpr qreal DotGap = Slack;
// Where device pixels round logical ones, by up to half a pixel.
constexpr qreal PixelRounding = 0.5;

// Every measured size in a report goes through here and comes out with exactly one decimal, so 12
// reads as "12.0" and 12.34 as "12.3".
QString number(qreal value)
{
    return QString::number(value, 'f', 1);
}

// Gives the text as it is drawn when "&" marks a shortcut letter, so that measured widths leave
// out signs that take no room. "&Save" becomes "Save", and "A && B" becomes "A & B".
QString withoutMnemonic(QString text)
{
    // Removing at i moves the next character into its place, and the loop's own step then passes
    // over it unread. That is what lets the second "&" of a pair survive.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&'))
            text.remove(i, 1); // "&&" keeps the second one
    }
    return text;
}

// Trailing blanks draw nothing; stored texts carry them.
QString visiblePart(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// Shared edges count as inside, and each side may overshoot by Slack. Callers often pass a QRect:
// it converts by its width and height, so its right edge is left + width here, not the left +
// width - 1 that QRect::right() returns.
bool inside(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - Slack && inner.top() >= outer.top() - Slack
        && inner.right() <= outer.right() + Slack && inner.bottom() <= outer.bottom() + Slack;
}

// The bounding box of the pixels drawn into a transparent image, in logical
// pixels relative to origin. A pixel counts when the drawing covers at least
// half of it: the faint edge of smoothing is no ink.
std::optional<QRectF> inkIn(const QImage &image, QPointF origin)
{
    // The extremes start inverted, so the first inked pixel sets all four. If right is still -1
    // after the scan, nothing was drawn.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a scan line as QRgb needs a format of 32 bits per pixel with alpha. The images
        // handed in are Format_ARGB32_Premultiplied; another depth would break the cast.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    const qreal ratio = image.devicePixelRatio();
    // The far edges take one pixel more because right and bottom name the last inked pixel, not
    // its outer edge. At a ratio of 1.5, inked columns 3 to 5 give 3 / 1.5 = 2 up to 6 / 1.5 = 4
    // logical pixels.
    return QRectF(QPointF(left / ratio, top / ratio), QPointF((right + 1) / ratio, (bottom + 1) / ratio))
        .translated(-origin);
}

// Where a label's text puts ink, drawn the way QLabel draws it but without
// clipping, so a text wider than its label shows how far it reaches.
std::optional<QRectF> labelInk(QLabel *label, const QRect &content, int flags)
{
    const qreal ratio = label->devicePixelRatioF();
    // Rich text and selectable text are laid out by a text document inside the label, which
    // drawItemText would not reproduce. Such labels are rendered themselves, so their ink ends at
    // the label's edge.
    const bool textControl = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))
        || (label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    if (textControl) {
        // A text control lays out by itself; only what lands inside shows.
        QImage image(label->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        label->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return inkIn(image, QPointF());
    }
    // Drawn where the window draws it within a device pixel: at 150 % a
    // label at an odd logical place starts half a pixel into one, and the
    // glyphs round otherwise. The margin keeps that place modulo four
    // logical pixels, a whole number of device pixels at every scale.
    const int reach = int(QFontMetricsF(label->font()).horizontalAdvance(label->text())) + 20;
    const QPoint placed = label->mapTo(label->window(), QPoint(0, 0));
    // Returns the smallest margin of at least reach that leaves the same remainder modulo four as
    // the place in the window. With reach 50 and a label at 7: (7 - 50) % 4 is -3, adding 4 gives
    // 1, so the margin is 51, and 51 and 7 both leave 3. The added 4 is needed because % keeps the
    // sign of a negative number.
    const auto samePhase = [reach](int at) { return reach + (((at - reach) % 4) + 4) % 4; };
    const QPoint pad(samePhase(placed.x()), samePhase(placed.y()));
    QImage image((label->size() + 2 * QSize(pad.x(), pad.y())) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // The braces end the painter before the image is read: drawing must be finished by then.
        QPainter painter(&image);
        painter.translate(pad);
        painter.setFont(label->font());
        label->style()->drawItemText(&painter, content, flags | Qt::TextDontClip, label->palette(), true, label->text(),
                                     QPalette::WindowText);
    }
    // Taking the margin off again puts the box into the label's own coordinates, where text
    // reaching beyond the left or top edge shows as a negative position.
    return inkIn(image, QPointF(pad));
}

// The device pixels a label inks where the window draws it, on a sheet over
// area (window coordinates, starting a whole number of device pixels from the
// window's origin).
QImage inkInWindow(QLabel *label, const QRect &area)
{
    // Two labels can be compared pixel by pixel only when both are drawn over the same area, at
    // the same ratio. The label is moved by its place in the window less the area's corner, so a
    // given pixel means the same spot on either sheet.
    const qreal ratio = label->devicePixelRatioF();
    QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(label->mapTo(label->window(), QPoint(0, 0)) - area.topLeft());
        label->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    return image;
}

// Whether a pixel inked in one lies on or beside one inked in the other.
bool inksMeet(const QImage &one, const QImage &other)
{
    // Both images must cover the same area at the same scale, since pixels are matched by their
    // indexes alone. For each inked pixel of one, the three by three block around it is searched
    // in the other, clamped at the borders. Diagonal neighbours therefore count as meeting, while
    // one clear pixel between the two is enough to keep them apart.
    for (int y = 0; y < one.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(one.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            if (qAlpha(line[x]) < 128)
                continue;
            for (int ny = std::max(0, y - 1); ny <= std::min(other.height() - 1, y + 1); ++ny) {
                const auto *near = reinterpret_cast<const QRgb *>(other.constScanLine(ny));
                for (int nx = std::max(0, x - 1); nx <= std::min(other.width() - 1, x + 1); ++nx) {
                    if (qAlpha(near[nx]) >= 128)
                        return true;
                }
            }
        }
    }
    return false;
}

// One thing that occupies room in the window, as checkOverlaps compares it. A textGap above 0 is
// what makes an entry count as text; a mark carries 0 there and is told from a framed control by
// its flag.
struct TPainted
{
    QWidget *widget;
    QRectF area;    // in window coordinates
    qreal textGap;  // a blank of its font for a text, 0 for a framed control or a mark
    bool mark;      // a single sign drawn as text
};

// The frame a group box draws, found in its own pixels: the rows and columns
// that its lines cover (outside the caption).
struct TDrawnFrame
{
    // The other fields mean something only when this is true. topLineTo is the lower edge of the
    // line, one past its last pixel.
    bool found = false;
    qreal topLineFrom = 0, topLineTo = 0; // logical pixels
    QRectF inner;                         // inside the lines
};

// Both ends belong to the run, so a line one pixel thick has from equal to to.
struct TRun
{
    int from = 0, to = 0;
};

// The first and the last run of consecutive numbers in a sorted list.
std::optional<std::pair<TRun, TRun>> outerRuns(const QList<int> &lines)
{
    // Needs the numbers in ascending order, each once, as the scans in drawnFrame append them. {0,
    // 1, 40, 41} gives the runs 0 to 1 and 40 to 41. {5, 6, 7} is a single run, found from both
    // ends, so first.to 7 is not below last.from 5 and there is no result: one line has no
    // opposite side.
    if (lines.isEmpty())
        return std::nullopt;
    TRun first{lines.front(), lines.front()};
    while (lines.contains(first.to + 1))
        ++first.to;
    TRun last{lines.back(), lines.back()};
    while (lines.contains(last.from - 1))
        --last.from;
    if (first.to >= last.from)
        return std::nullopt;
    return std::make_pair(first, last);
}

// Finds the frame by drawing the box alone and looking for long lines, so it works on what the
// style really draws and not on what its metrics promise. The caption's place is left out of the
// count, as its letters would otherwise pass for part of a line or hide a gap in it.
TDrawnFrame drawnFrame(QGroupBox *box, const QRect &caption)
{
    const qreal ratio = box->devicePixelRatioF();
    QImage image(box->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // Neither the background nor the children: what remains is frame and caption.
    box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    // The caption's place in device pixels, rounded outwards and widened by one more pixel, so
    // that smoothed edges of letters do not count as frame.
    const QRect label = QRectF(QPointF(caption.topLeft()) * ratio, QSizeF(caption.size()) * ratio)
                            .toAlignedRect()
                            .adjusted(-1, -1, 1, 1);
    const int width = image.width();
    const int height = image.height();
    // The threshold is far lower than the 128 used for text, because a style may draw its frame in
    // a faint, mostly transparent line.
    auto inked = [&](int x, int y) {
        return qAlpha(image.pixel(x, y)) > 8 && !label.contains(x, y);
    };
    QList<int> rows;
    for (int y = 0; y < height; ++y) {
        int count = 0, open = 0;
        for (int x = 0; x < width; ++x) {
            if (label.contains(x, y))
                continue;
            ++open;
            count += inked(x, y) ? 1 : 0;
        }
        // A row belongs to a horizontal line when at least half of its pixels outside the caption
        // are inked. In a row 200 pixels wide with 80 under the caption, 120 are open and 60 must
        // be inked. A row that only crosses the two side lines has a few inked pixels and falls
        // short.
        if (open > 0 && count >= 0.5 * open)
            rows << y;
    }
    // The same count with the axes swapped finds the left and right lines.
    QList<int> columns;
    for (int x = 0; x < width; ++x) {
        int count = 0, open = 0;
        for (int y = 0; y < height; ++y) {
            if (label.contains(x, y))
                continue;
            ++open;
            count += inked(x, y) ? 1 : 0;
        }
        if (open > 0 && count >= 0.5 * open)
            columns << x;
    }
    // A frame needs two separate lines in each direction. A box drawn with a top line only gives
    // one run of rows and is returned as not found.
    const auto horizontal = outerRuns(rows);
    const auto vertical = outerRuns(columns);
    TDrawnFrame frame;
    if (!horizontal || !vertical)
        return frame;
    frame.found = true;
    frame.topLineFrom = horizontal->first.from / ratio;
    frame.topLineTo = (horizontal->first.to + 1) / ratio;
    // The inner area begins one past the first lines and ends where the last ones start. With
    // lines in rows 8 and 99 at a ratio of 1, the top line spans 8 to 9 and the inside runs from 9
    // to 99.
    frame.inner = QRectF(QPointF((vertical->first.to + 1) / ratio, (horizontal->first.to + 1) / ratio),
                         QPointF(vertical->second.from / ratio, horizontal->second.from / ratio));
    return frame;
}

// The style places the caption according to this option, so title, alignment and check box must
// match the box; otherwise the caption would be looked for in the wrong place.
QStyleOptionGroupBox groupBoxOption(const QGroupBox *box)
{
    // As QGroupBox fills it for its own painting.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    if (box->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    if (!box->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    return option;
}

// Checks one window in two passes. walk goes down the widget tree, reports what is wrong with each
// widget by itself and notes in m_painted what takes up room; checkOverlaps then compares these
// entries in pairs. Both lists only grow, so a checker is meant for a single run.
class TLayoutChecker
{
public:
    explicit TLayoutChecker(QWidget *window) : m_window(window) {}

    QList<TLayoutProblem> run()
    {
        for (QWidget *child : shownChildren(m_window))
            walk(child);
        // Must come after the whole walk, since it sees only what has been noted in m_painted by
        // then.
        checkOverlaps();
        return m_problems;
    }

private:
    // Direct children only, without separate windows such as dialogs. Visibility is asked relative
    // to the checked window, so a child counts as shown even while the window itself is not on the
    // screen, unless it or a parent in between is hidden.
    QList<QWidget *> shownChildren(QWidget *parent) const
    {
        QList<QWidget *> shown;
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && child->isVisibleTo(m_window))
                shown << child;
        }
        return shown;
    }

    // Widgets judged as one piece. The walk stops at them, so their inner parts, such as the line
    // edit in a spin box or the viewport of a scroll area, are not reported as controls of their
    // own.
    static bool isLeaf(QWidget *widget)
    {
        return qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
            || qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
            || qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractScrollArea *>(widget)
            || qobject_cast<QMenuBar *>(widget);
    }

    // Names a widget by its way down from the window, which is itself left out. A widget without
    // an object name appears under its class name, as in "Panel/QLabel".
    QString pathOf(const QWidget *widget) const
    {
        QStringList names;
        for (const QWidget *w = widget; w && w != m_window; w = w->parentWidget()) {
            names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                    : w->objectName());
        }
        return names.join(QLatin1Char('/'));
    }

    void add(const QWidget *widget, const QString &problem)
    {
        m_problems.append({pathOf(widget), problem});
    }

    QRectF inWindow(const QWidget *widget, const QRectF &rect) const
    {
        return rect.translated(widget->mapTo(m_window, QPoint(0, 0)));
    }

    // Takes the area in the widget's own coordinates and stores it in those of the window, the
    // only ones in which widgets with different parents can be compared. Empty areas are dropped
    // and take no part in the overlap check.
    void paint(QWidget *widget, const QRectF &local, qreal textGap, bool mark = false)
    {
        if (!local.isEmpty())
            m_painted.append({widget, inWindow(widget, local), textGap, mark});
    }

    void walk(QWidget *widget)
    {
        // A window taller than the screen shows its content, as laid out, in
        // a scroll area: judged as it stands there.
        if (QWidget *sheet = scrolledContent(m_window); sheet && widget->isAncestorOf(sheet)) {
            // The children of the sheet are walked directly, so the scroll area around them is
            // neither checked for its place nor noted as an obstacle.
            for (QWidget *child : shownChildren(sheet))
                walk(child);
            return;
        }
        checkPlacement(widget);
        if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            checkGroupBox(box);
            // The box is noted with its whole area but is not a leaf, so the walk goes on to its
            // children. They do not clash with it because checkOverlaps passes over ancestors and
            // their descendants.
            paint(box, box->rect(), 0);
        } else if (isLeaf(widget) || shownChildren(widget).isEmpty()) {
            // A container without shown children ends up here too and is noted like a framed
            // control. One with children is not noted at all; only its contents take up room.
            checkLeaf(widget);
            return;
        }
        for (QWidget *child : shownChildren(widget))
            walk(child);
    }

    // Compares the geometry, which is in the parent's coordinates, with the parent's own
    // rectangle.
    void checkPlacement(QWidget *widget)
    {
        QWidget *parent = widget->parentWidget();
        if (qobject_cast<QGroupBox *>(parent))
            return; // judged against the drawn frame
        if (!inside(widget->geometry(), parent->rect())) {
            add(widget, QStringLiteral("stands outside its %1 (%2,%3 %4 x %5 in %6 x %7)")
                            .arg(parent == m_window ? QStringLiteral("window") : QStringLiteral("parent"))
                            .arg(widget->x()).arg(widget->y()).arg(widget->width()).arg(widget->height())
                            .arg(parent->width()).arg(parent->height()));
        }
    }

    void checkLeaf(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            checkButton(button);
        else if (auto *grid = qobject_cast<QTableWidget *>(widget))
            checkGrid(grid);
        else if (auto *list = qobject_cast<QListWidget *>(widget))
            checkList(list);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
            checkMemo(memo);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            checkCombo(combo);
        // A label notes its ink or picture itself, which may be smaller or larger than the label.
        // Any other leaf blocks its full rectangle, including kinds that have no check of their
        // own, such as line edits.
        if (!qobject_cast<QLabel *>(widget))
            paint(widget, widget->rect(), 0);
    }

    // Rebuilds the rectangle in which QLabel lays out its contents, from frame, margin and indent,
    // then measures where the ink really falls. A label that shows no picture and inks nothing is
    // neither reported nor noted.
    void checkLabel(QLabel *label)
    {
        const QRectF bounds = label->rect();
        const int margin = label->margin();
        QRectF content = QRectF(label->contentsRect()).adjusted(margin, margin, -margin, -margin);
        const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (!label->pixmap().isNull()) {
            const QSizeF size = label->pixmap().deviceIndependentSize();
            // A picture is placed by the label's alignment and not scaled. One larger than the
            // content area reaches past it, and is reported only once it also passes the label's
            // own edge.
            const QRectF placed = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                      size.toSize(), content.toRect());
            if (!inside(placed, bounds))
                add(label, QStringLiteral("picture larger than its label"));
            paint(label, placed, 0);
            return;
        }
        if (label->text().isEmpty())
            return;
        const QFontMetricsF metrics(label->font());
        // A negative indent means that QLabel chooses: half the width of an "x" when the label has
        // a frame, otherwise nothing. An "x" 7 pixels wide gives int(3.5) = 3.
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? int(metrics.horizontalAdvance(QLatin1Char('x')) / 2) : 0;
        // The indent moves only the edge the text is aligned to, so horizontally centred text
        // stays put. The alignment was already mirrored for right-to-left layouts, so left and
        // right here are those on the screen.
        if (indent > 0) {
            if (alignment & Qt::AlignLeft)
                content.setLeft(content.left() + indent);
            if (alignment & Qt::AlignRight)
                content.setRight(content.right() - indent);
        }
        // Only a label with a buddy treats "&" as a shortcut sign; in any other label it is drawn
        // and stays in the text.
        const QString text = label->buddy() ? withoutMnemonic(label->text()) : label->text();
        int flags = int(alignment) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        if (label->buddy())
            flags |= Qt::TextShowMnemonic;
        const std::optional<QRectF> drawn = labelInk(label, content.toRect(), flags);
        if (!drawn)
            return;
        const QRectF ink = *drawn;
        // At 150 % a logical pixel is a pixel and a half: the edge of a glyph
        // may round half a pixel either way.
        if (!inside(ink, bounds.adjusted(-PixelRounding, -PixelRounding, PixelRounding, PixelRounding))) {
            add(label, QStringLiteral("text \"%1\" inks %2 x %3 at %4,%5 in a label of %6 x %7")
                           .arg(text, number(ink.width()), number(ink.height()), number(ink.left()),
                                number(ink.top()))
                           .arg(label->width()).arg(label->height()));
        }
        // A lone mark (a dot, an arrow) is no word: it keeps the distance of a frame.
        const bool mark = text.size() == 1 && !text[0].isLetterOrNumber();
        // The gap of a word is one blank of its own font, so larger type asks for more distance. A
        // mark gets 0 and is held to FrameGap in checkOverlaps instead.
        paint(label, ink, mark ? 0 : metrics.horizontalAdvance(QLatin1Char(' ')), mark);
    }

    // Compares the caption's size with the room the style leaves inside the button. Push buttons,
    // check boxes and radio buttons each have their own contents area; other kinds of button
    // return without being measured.
    void checkButton(QAbstractButton *button)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton *>(button))
            return;
        const QRect place = button->style()->subElementRect(contents, &option, button);
        const QFontMetricsF metrics(button->font());
        qreal width = metrics.horizontalAdvance(withoutMnemonic(button->text()));
        // An icon takes its width plus 4 pixels from the caption's room: with an icon 16 wide, a
        // text of 50 needs 70.
        if (!button->icon().isNull())
            width += button->iconSize().width() + 4;
        if (width > place.width() + Slack || metrics.height() > place.height() + Slack) {
            add(button, QStringLiteral("caption \"%1\" needs %2 x %3, the button gives %4 x %5")
                            .arg(button->text(), number(width), number(metrics.height()))
                            .arg(place.width()).arg(place.height()));
        }
    }

    // Checks the caption's room, the height of the frame's top line against the caption, and the
    // place of the children. checkPlacement leaves children of a group box to this method, because
    // the drawn frame and not the widget's edge is their limit.
    void checkGroupBox(QGroupBox *box)
    {
        const QStyleOptionGroupBox option = groupBoxOption(box);
        QStyle *style = box->style();
        const QRect caption = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        if (!box->title().isEmpty()) {
            const QFontMetricsF metrics(box->font());
            const qreal width = metrics.horizontalAdvance(withoutMnemonic(box->title()));
            if (width > caption.width() + Slack || !inside(caption, box->rect())) {
                add(box, QStringLiteral("caption \"%1\" needs %2 pixels, its place is %3 wide")
                             .arg(box->title(), number(width)).arg(caption.width()));
            }
        }

        const TDrawnFrame frame = drawnFrame(box, caption);
        if (!frame.found) {
            add(box, QStringLiteral("no frame drawn"));
            return;
        }
        // Taken through QRectF because the centre of a QRect is rounded to whole pixels: for a
        // caption from 0 with a height of 17 this gives 8.5, not 8.
        const qreal middle = QRectF(caption).center().y();
        if (!box->title().isEmpty()
            && (middle < frame.topLineFrom - 1 || middle > frame.topLineTo + 1)) {
            add(box, QStringLiteral("the frame's top line (y %1 to %2) does not run through the caption's middle (y %3)")
                         .arg(number(frame.topLineFrom), number(frame.topLineTo), number(middle)));
        }
        // Children start below the caption, or directly below the top line when there is no title.
        // QRect::bottom() is the last row inside, so a caption from 0 with a height of 17 has its
        // bottom at 16, and the first free row is 17.
        const qreal captionLine = box->title().isEmpty() ? frame.inner.top() : caption.bottom() + 1;
        for (QWidget *child : shownChildren(box)) {
            const QRectF place = child->geometry();
            if (!inside(place, frame.inner) || place.top() < captionLine - Slack) {
                add(child, QStringLiteral("stands outside its group box's frame (%1,%2 %3 x %4; inside the frame %5,%6 to %7,%8, caption down to %9)")
                               .arg(child->x()).arg(child->y()).arg(child->width()).arg(child->height())
                               .arg(number(frame.inner.left()), number(frame.inner.top()),
                                    number(frame.inner.right()), number(frame.inner.bottom()),
                                    number(captionLine)));
            }
        }
    }

    // The place a view gives an item's text, as QStyledItemDelegate draws it.
    static qreal itemTextWidth(const QAbstractItemView *view, const QRect &cell, const QFont &font,
                               const QString &text)
    {
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = cell;
        option.font = font;
        option.fontMetrics = QFontMetrics(font);
        option.text = text;
        option.features = QStyleOptionViewItem::HasDisplay;
        QStyle *style = view->style();
        const QRect place = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
        // The item's text is drawn with this margin on both sides within the place the style
        // gives. A focus margin of 2 makes it 3 a side, so a place 100 wide leaves 94.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        return place.width() - 2 * margin;
    }

    // A cell not drawn whole must offer its whole text as tooltip (a value
    // followed by its unit counts) and to assistive technology (there without
    // its trailing blanks, and with its unit before or after it as the
    // language puts it).
    void checkWholeTextReachable(QTableWidget *grid, const QTableWidgetItem *item, const QRect &cell)
    {
        // Asks the way a resting pointer would, by a help event to the viewport at the cell's
        // centre. This tests what the user gets to see, not merely what the item stores; if no
        // tooltip comes up, the text compared is empty.
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(grid->viewport(), &help);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        const QString own = item->toolTip();
        // For a cell "12.5 " whose item has the tooltip "12.5 g", the tooltip starts with the
        // trimmed text, so "12.5 g" is the expected answer. When the item's tooltip does not build
        // on the text, the stored text itself is expected.
        const bool withUnit = !item->text().trimmed().isEmpty() && own.startsWith(item->text().trimmed());
        const bool heardWithUnit = !item->text().trimmed().isEmpty() && own.contains(item->text().trimmed());
        if (tip != (withUnit ? own : item->text())) {
            add(grid, QStringLiteral("cell %1,%2 \"%3\" is not drawn whole, and its tooltip is \"%4\"")
                          .arg(item->row()).arg(item->column()).arg(item->text(), tip));
        }
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
        QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
        // If any link of this chain is missing, the name read is empty. It then differs from the
        // expected text and is reported, since checkGrid sends only cells with visible text here.
        QAccessibleInterface *reader = cells ? cells->cellAt(item->row(), item->column()) : nullptr;
        const QString read = reader ? reader->text(QAccessible::Name) : QString();
        // Read without the stored trailing blanks, and with the unit where
        // the tooltip gives one.
        QString whole = item->text();
        while (whole.endsWith(QLatin1Char(' ')))
            whole.chop(1);
        if (read != (heardWithUnit ? own : whole)) {
            add(grid, QStringLiteral("cell %1,%2 reads \"%3\" to assistive technology")
                          .arg(item->row()).arg(item->column()).arg(read));
        }
    }

    void checkGrid(QTableWidget *grid)
    {
        const QRect viewport = grid->viewport()->rect();
        // Null when the grid uses another delegate. The stored text is then measured in the item's
        // own font, and the tooltip is not asked for.
        const auto *fitting = qobject_cast<const TFittedTextDelegate *>(grid->itemDelegate());
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QTableWidgetItem *item = grid->item(row, column);
                if (!item)
                    continue;
                const QRect cell = grid->visualItemRect(item);
                // A cell that is not wholly in the viewport gets this one report; its text is not
                // measured as well.
                if (!inside(cell, viewport)) {
                    add(grid, QStringLiteral("cell %1,%2 lies outside the grid").arg(row).arg(column));
                    continue;
                }
                if (visiblePart(item->text()).isEmpty())
                    continue;
                // Attributes the item's font does not set are taken from the grid's font.
                QFont font = item->font().resolve(grid->font());
                QString shown = item->text();
                if (fitting) {
                    QStyleOptionViewItem option;
                    // As the view fills it for its delegate.
                    option.initFrom(grid);
                    option.font = grid->font();
                    option.rect = cell;
                    option.widget = grid;
                    // The delegate itself says which font and text it would show, so a text it has
                    // shrunk or cut is measured as drawn. A cut or condensed one must in turn be
                    // reachable in full elsewhere.
                    const TFittedText fitted = fitting->cellText(option, grid->model()->index(row, column));
                    font = fitted.font;
                    shown = fitted.shown;
                    if (!fitted.whole || fitted.condensed)
                        checkWholeTextReachable(grid, item, cell);
                }
                const QFontMetricsF metrics(font);
                const QString text = visiblePart(shown);
                const qreal room = itemTextWidth(grid, cell, font, text);
                const qreal width = metrics.horizontalAdvance(text);
                // The height may exceed the cell by one pixel: in a cell 17 high, a font of 18
                // passes and one of 18.5 is reported.
                if (width > room + Slack || metrics.ascent() + metrics.descent() > cell.height() + 1) {
                    add(grid, QStringLiteral("cell %1,%2 \"%3\" needs %4 x %5, has %6 x %7")
                                  .arg(row).arg(column).arg(text, number(width),
                                                          number(metrics.ascent() + metrics.descent()),
                                                          number(room))
                                  .arg(cell.height()));
                }
            }
        }
    }

    // Measures every entry, scrolled out of view or not, against the full width of the viewport.
    // Only widths are compared; how many entries fit in height is not judged here.
    void checkList(QListWidget *list)
    {
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            QRect cell = list->visualItemRect(item);
            cell.setWidth(list->viewport()->width());
            const QFont font = item->font().resolve(list->font());
            const qreal width = QFontMetricsF(font).horizontalAdvance(item->text());
            const qreal room = itemTextWidth(list, cell, font, item->text());
            if (width > room + Slack) {
                add(list, QStringLiteral("entry \"%1\" needs %2 pixels, has %3")
                              .arg(item->text(), number(width), number(room)));
            }
        }
    }

    // All entries must fit the edit field, not only the current one, since each of them can be
    // chosen.
    void checkCombo(QComboBox *combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        option.subControls = QStyle::SC_All;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, combo);
        // A line edit keeps two pixels either side of its text.
        const qreal room = field.width() - 4;
        const QFontMetricsF metrics(combo->font());
        for (int i = 0; i < combo->count(); ++i) {
            const qreal width = metrics.horizontalAdvance(combo->itemText(i));
            if (width > room + Slack) {
                add(combo, QStringLiteral("entry \"%1\" needs %2 pixels, has %3")
                               .arg(combo->itemText(i), number(width), number(room)));
            }
        }
    }

    // Without wrapping, every line must fit in width; with wrapping, the lines the layout has made
    // are counted instead. In both cases the sum of the lines must fit in height, so a memo that
    // would have to scroll is reported.
    void checkMemo(QPlainTextEdit *memo)
    {
        const QFontMetricsF metrics(memo->font());
        const qreal margin = memo->document()->documentMargin();
        const QSize viewport = memo->viewport()->size();
        qreal lines = 0;
        const bool wraps = memo->lineWrapMode() != QPlainTextEdit::NoWrap;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            if (wraps) {
                // A block whose layout has no lines yet still counts as one.
                lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
                continue;
            }
            lines += 1;
            const qreal width = metrics.horizontalAdvance(visiblePart(block.text())) + 2 * margin;
            if (width > viewport.width() + Slack) {
                add(memo, QStringLiteral("line \"%1\" needs %2 pixels, has %3")
                              .arg(block.text(), number(width)).arg(viewport.width()));
            }
        }
        // Three lines with a spacing of 16 and a document margin of 4 need 3 * 16 + 2 * 4 = 56
        // pixels.
        const qreal height = lines * metrics.lineSpacing() + 2 * margin;
        if (height > viewport.height() + Slack) {
            add(memo, QStringLiteral("%1 lines need %2 pixels, the memo shows %3")
                          .arg(lines).arg(number(height)).arg(viewport.height()));
        }
    }

    // The electron dot diagram draws its dots close about the symbol, as
    // one picture: there a dot must only keep clear of the letters
    // (tst_readability checks that by pixels).
    static bool dotAndItsSymbol(const TPainted &a, const TPainted &b)
    {
        // Recognised by object names and in either order, as the pair comes in the order of the
        // walk. Two dots are no such pair and keep the ordinary distance of marks.
        const auto isSymbol = [](const TPainted &p) { return p.widget->objectName() == QLatin1String("LSymbol"); };
        const auto isDot = [](const TPainted &p) {
            return p.mark && p.widget->objectName().startsWith(QLatin1String("Dot"));
        };
        return (isSymbol(a) && isDot(b)) || (isSymbol(b) && isDot(a));
    }

    // Their boxes meet: whether their pixels do.
    static bool dotMeetsItsSymbol(const TPainted &a, const TPainted &b)
    {
        auto *one = qobject_cast<QLabel *>(a.widget);
        auto *other = qobject_cast<QLabel *>(b.widget);
        // Without two labels there is no ink to compare, so the meeting of the boxes decides.
        if (!one || !other)
            return true;
        // Two pixels around both areas leave room for ink that was rounded outwards and for the
        // neighbours inksMeet looks at.
        const QRect both = a.area.united(b.area).toAlignedRect().adjusted(-2, -2, 2, 2);
        // Rounds down to a multiple of four, also below zero: 7 becomes 4 and -3 becomes -4. The
        // sheet then starts on a whole device pixel, as inkInWindow requires: four logical pixels
        // are 5 device pixels at 125 % and 6 at 150 %.
        const auto whole = [](int at) { return at - (((at % 4) + 4) % 4); };
        const QRect area(QPoint(whole(both.left()), whole(both.top())), both.bottomRight());
        return inksMeet(inkInWindow(one, area), inkInWindow(other, area));
    }

    // Compares each pair of noted areas once and reports those closer than their kinds allow. The
    // work grows with the square of the number of entries.
    void checkOverlaps()
    {
        for (qsizetype i = 0; i < m_painted.size(); ++i) {
            for (qsizetype j = i + 1; j < m_painted.size(); ++j) {
                const TPainted &a = m_painted[i];
                const TPainted &b = m_painted[j];
                if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                    continue;
                const bool aText = a.textGap > 0;
                const bool bText = b.textGap > 0;
                // Two texts with blanks of 3 and 4 pixels need 3 between them, and a text or mark
                // beside a framed control needs FrameGap. Two framed controls need nothing and may
                // share an edge. The dot and its symbol come first, as the later cases would ask
                // too much of them.
                const qreal gap = dotAndItsSymbol(a, b)                 ? DotGap
                                : aText && bText                         ? std::min(a.textGap, b.textGap)
                                : aText || bText || a.mark || b.mark ? FrameGap
                                                                     : 0;
                // Down the window one pixel is enough wherever a gap is asked for, because lines
                // of text may stand closely one above the other.
                const qreal vertical = dotAndItsSymbol(a, b) ? DotGap : gap > 0 ? 1 : 0;
                // One area is widened by the gap and must then not intersect the other. Areas that
                // only touch do not intersect, so a distance of exactly the gap passes.
                if (!a.area.adjusted(-gap, -vertical, gap, vertical).intersects(b.area))
                    continue;
                if (dotAndItsSymbol(a, b) && !dotMeetsItsSymbol(a, b))
                    continue;
                // The distance along each axis, negative when the two overlap there: areas from 0
                // to 10 and from 8 to 20 give -2, and from 13 on they give 3.
                const qreal dx = std::max(b.area.left() - a.area.right(), a.area.left() - b.area.right());
                const qreal dy = std::max(b.area.top() - a.area.bottom(), a.area.top() - b.area.bottom());
                // The report is filed under the text or mark and names the other as what it runs
                // into. If a is neither, b takes the first place.
                const TPainted &text = aText || a.mark ? a : b;
                const TPainted &other = aText || a.mark ? b : a;
                add(text.widget, QStringLiteral("%1 %2 (%3 px apart across, %4 down; needs %5)")
                                     .arg(aText && bText ? QStringLiteral("text runs into the text of")
                                          : aText || bText ? QStringLiteral("text runs into")
                                                           : QStringLiteral("overlaps"),
                                          pathOf(other.widget), number(dx), number(dy), number(gap)));
            }
        }
    }

    // Not owned; it must outlive the checker, as must the widgets m_painted points to.
    QWidget *m_window;
    QList<TPainted> m_painted;
    QList<TLayoutProblem> m_problems;
};
} // namespace

// Each call uses a new checker, so results of different windows do not mix. The widgets' geometry
// is judged as it stands at the time of the call.
QList<TLayoutProblem> layoutProblems(QWidget *window)
{
    return TLayoutChecker(window).run();
}

// One line for each problem, without a line break at the end. No problems give an empty string.
QString describeProblems(const QList<TLayoutProblem> &problems)
{
    QStringList lines;
    for (const TLayoutProblem &p : problems)
        lines << p.control + QStringLiteral(": ") + p.problem;
    return lines.join(QLatin1Char('\n'));
}
