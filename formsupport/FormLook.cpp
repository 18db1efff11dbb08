// SPDX-License-Identifier: MIT
#include "formsupport/FormLook.h"

#include "formsupport/FocusRing.h"
#include "formsupport/ReaderEvents.h"
#include "formsupport/ScreenFit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <cmath>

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

// Tab into a line edit or spin box selects its whole text, which a screen
// reader speaks as a selection before the field's label, and again as
// unselected when the focus leaves. Nothing in a read-only text is typed
// over, so such a field is entered as a click enters it, selecting nothing;
// Shift with the arrow keys selects.
bool hasReadOnlyText(QObject *field)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(field)) {
        const auto *edit = spin->findChild<QLineEdit *>();
        return spin->isReadOnly() || (edit && edit->isReadOnly());
    }
    const auto *edit = qobject_cast<QLineEdit *>(field);
    return edit && edit->isReadOnly();
}

class TPlainTabEntry : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && hasReadOnlyText(watched)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                || reason == Qt::ShortcutFocusReason) {
                // Sent again, so every other watcher of the focus sees it.
                QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(watched, &plain);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

namespace {
// Where the classic fonts are missing, the stand-ins chosen by measuring the
// layouts take their place rather than fontconfig's first guess (a much wider
// sans): Liberation Sans for MS Sans Serif, so captions fit their places, and
// the metric relative of Courier and Courier New, so the configuration line
// keeps its width and the electron dot symbol its size.
void preferCloseRelatives()
{
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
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

namespace {
#ifndef Q_OS_WIN
// The layouts' own font where it is installed, else the first of its stand-ins
// that is, looked up once. Asked for by a name that is not installed, Qt has
// fontconfig sort every font as a fallback before it takes the substitution,
// which cost start-up a tenth of its time; a name that is there matches at once.
QString formFamily()
{
    const QString classic = QStringLiteral("MS Sans Serif");
    static QString family;
    if (family.isEmpty() && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        family = classic; // none installed: Qt's own choice, as before
        // The list of installed families rather than hasFamily(), which has
        // fontconfig resolve the name as an alias first.
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate : QStringList{classic} + QFont::substitutes(classic)) {
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
                family = candidate;
                break;
            }
        }
    }
    return family.isEmpty() ? classic : family;
}
#endif
} // namespace

QFont formFont()
{
    preferCloseRelatives();
    QFont font;
#ifdef Q_OS_WIN
    // Tahoma for a Wine without the Liberation fonts.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Tahoma")});
#else
    // The layouts' own font by name, or its stand-in (see preferCloseRelatives).
    font.setFamilies({formFamily()});
#endif
    font.setPixelSize(FormPixelSize);
    return font;
}

QImage inkMask(const QImage &sheet, QRgb ground, QRgb ink, qreal share)
{
    const QImage pixels = sheet.convertToFormat(QImage::Format_ARGB32);
    const auto channels = [](QRgb c) { return std::array<int, 4>{qAlpha(c), qRed(c), qGreen(c), qBlue(c)}; };
    const std::array<int, 4> from = channels(ground), to = channels(ink);
    std::array<int, 4> toward{};
    qint64 span = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        toward[i] = to[i] - from[i];
        span += qint64(toward[i]) * toward[i];
    }
    QImage mask(pixels.size(), QImage::Format_Alpha8);
    mask.fill(0);
    if (span == 0)
        return mask;
    const qint64 least = qint64(std::ceil(share * qreal(span)));
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        uchar *out = mask.scanLine(y);
        for (int x = 0; x < pixels.width(); ++x) {
            const std::array<int, 4> at = channels(line[x]);
            qint64 along = 0;
            for (std::size_t i = 0; i < 4; ++i)
                along += qint64(at[i] - from[i]) * toward[i];
            out[x] = along >= least ? 255 : 0;
        }
    }
    return mask;
}

namespace {
const QChar UpArrow(0x2191);
const QChar DownArrow(0x2193);

// The height of the pixels text covers at least half, drawn at 1:1: font
// metrics round small glyphs out to whole pixels.
int inkHeight(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    QImage image(int(metrics.horizontalAdvance(text)) + 8, int(metrics.height()) + 8, QImage::Format_Alpha8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(QPointF(4, 4 + metrics.ascent()), text);
    }
    const QImage ink = inkMask(image, qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255));
    int top = ink.height(), bottom = -1;
    for (int y = 0; y < ink.height(); ++y) {
        const uchar *line = ink.constScanLine(y);
        if (std::any_of(line, line + ink.width(), [](uchar inked) { return inked != 0; })) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    return bottom < top ? 0 : bottom - top + 1;
}

QFont chooseArrowFont()
{
    const QFont form = formFont();
    const int capitals = inkHeight(form, QStringLiteral("H"));
    // Fonts whose arrows reach the capitals' height, on Linux, Windows and Wine.
    const QStringList candidates = {QStringLiteral("DejaVu Sans"), QStringLiteral("Segoe UI Symbol"),
                                    QStringLiteral("Segoe UI"), QStringLiteral("Lucida Sans Unicode"),
                                    QStringLiteral("Arial Unicode MS")};
    for (const QString &family : candidates) {
        QFont font(family);
        font.setPixelSize(FormPixelSize);
        font.setStyleStrategy(QFont::NoFontMerging);
        const QFontMetricsF metrics(font);
        if (QFontInfo(font).family().compare(family, Qt::CaseInsensitive) == 0
            && metrics.inFont(UpArrow) && metrics.inFont(DownArrow)
            && inkHeight(font, QString(UpArrow)) >= capitals) {
            font.setStyleStrategy(QFont::PreferDefault);
            return font;
        }
    }
    // None installed: whichever font draws the form font's arrows, larger.
    QFont font = form;
    for (int size = FormPixelSize; size <= FormPixelSize + 4; ++size) {
        font.setPixelSize(size);
        if (inkHeight(font, QString(UpArrow)) >= capitals)
            break;
    }
    return font;
}

// The width a line edit leaves its text: inside its frame, less the two
// pixels QLineEdit keeps on either side.
qreal textRoom(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - 4;
}
} // namespace

QFont arrowFont(const QLineEdit *box)
{
    // The installed fonts do not change while the program runs.
    static const QFont chosen = chooseArrowFont();
    QFont font = chosen;
    const QString both = QString(UpArrow) + DownArrow;
    const qreal room = textRoom(box);
    const qreal width = QFontMetricsF(font).horizontalAdvance(both);
    if (width > room)
        font.setLetterSpacing(QFont::AbsoluteSpacing, (room - width) / both.size());
    return font;
}

namespace {
// The contrast of two colours as the accessibility guidelines count it.
qreal contrast(const QColor &one, const QColor &other)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const qreal a = luminance(one) + 0.05, b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// The line a field's or group box's frame is drawn with: the window's ground
// blended towards its text colour until it stands out from the ground as far
// as the text then stands out from it, at least 3:1 where the palette allows,
// so the frame shows and a focus ring in the text colour still shows on it.
// Styles take a lighter shade (Fusion's is 2:1 on its own light ground), and
// high-contrast schemes set every shade to the ground.
QColor outlineColour(const QPalette &palette)
{
    const QColor ground = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const qreal wanted = std::max(3.0, std::sqrt(contrast(text, ground)));
    for (int step = 1; step < 64; ++step) {
        const qreal t = step / 64.0;
        const QColor line = QColor::fromRgbF(float(ground.redF() + (text.redF() - ground.redF()) * t),
                                             float(ground.greenF() + (text.greenF() - ground.greenF()) * t),
                                             float(ground.blueF() + (text.blueF() - ground.blueF()) * t));
        if (contrast(line, ground) >= wanted)
            return line;
    }
    return text;
}

} // namespace

void keepToolTipReadable()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->inherits("QTipLabel"))
            continue;
        const QPalette palette = window->palette();
        const QColor ground = palette.color(window->backgroundRole());
        if (contrast(palette.color(window->foregroundRole()), ground) >= 4.5)
            continue;
        QPalette readable = palette;
        const QColor text = contrast(Qt::black, ground) >= contrast(Qt::white, ground) ? Qt::black : Qt::white;
        readable.setColor(window->foregroundRole(), text);
        window->setPalette(readable);
    }
}

namespace {
// A field's outermost pixels drawn over in that line once the style has
// drawn it, so an empty orbital box still shows where it stands.
class TOutline : public QObject
{
public:
    explicit TOutline(QWidget *field) : QObject(field), m_field(field) { field->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field || event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        static_cast<QObject *>(m_field)->event(event);
        // Filled, not stroked: a pen's line falls between device pixels at 150 %.
        QPainter painter(m_field);
        const QColor line = outlineColour(m_field->palette());
        const QRect box = m_field->rect();
        painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), line);
        painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), line);
        painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), line);
        painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), line);
        return true;
    }

private:
    QWidget *m_field;
};
} // namespace

namespace {
// Group boxes as the layouts were drawn: the caption at the top left, the
// frame's top line through its middle, the classic etched frame. Fusion would
// put the frame below the caption, through the first row of fields.
class TClassicGroupBoxStyle : public QProxyStyle
{
public:
    TClassicGroupBoxStyle(QStyle *base, const QString &baseName)
        : QProxyStyle(base), m_baseName(baseName)
    {
    }

    [[nodiscard]] const QString &baseName() const { return m_baseName; }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl part, const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox))
            return QProxyStyle::subControlRect(control, option, part, widget);
        const int captionHeight = box->text.isEmpty() ? 0 : box->fontMetrics.height();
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
        QRegion around(box->rect);
        if (!caption.isEmpty())
            around -= caption;
        painter->setClipRegion(around);
        QPalette etched = box->palette;
        etched.setColor(QPalette::Dark, outlineColour(box->palette));
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), etched, true, 1, 0);
        painter->restore();
        if (!caption.isEmpty()) {
            drawItemText(painter, caption, Qt::TextShowMnemonic | Qt::AlignCenter, box->palette,
                         box->state & State_Enabled, box->text, QPalette::WindowText);
        }
    }

private:
    QString m_baseName;
};

// One per application style, made when first needed.
QStyle *classicGroupBoxStyle()
{
    static QPointer<TClassicGroupBoxStyle> style;
    const QString name = QApplication::style()->name();
    if (!style || style->baseName() != name) {
        style = new TClassicGroupBoxStyle(QStyleFactory::create(name), name);
        style->setParent(qApp);
    }
    return style;
}
} // namespace

void prepareDialog(QDialog *dialog, bool escapeCloses)
{
    tellReadersOfShownWindowsOnly();
    dialog->setFont(formFont());
    keepOnScreenWhenShown(dialog);
    for (QGroupBox *box : dialog->findChildren<QGroupBox *>())
        box->setStyle(classicGroupBoxStyle());
    // The default button's frame hides the focus most styles draw, and the
    // fields' own is one faint pixel: every stop shows the same ring.
    showFocusRingsOnButtons(dialog);
    for (QWidget *field : dialog->findChildren<QWidget *>()) {
        const bool isField = qobject_cast<QLineEdit *>(field) || qobject_cast<QPlainTextEdit *>(field)
                          || qobject_cast<QAbstractSpinBox *>(field) || qobject_cast<QComboBox *>(field)
                          || qobject_cast<QAbstractItemView *>(field);
        // The edit inside a spin box or drop-down shows its focus as its owner.
        QWidget *owner = field->parentWidget();
        if (isField && !qobject_cast<QAbstractSpinBox *>(owner) && !qobject_cast<QComboBox *>(owner)
            && field->focusPolicy() != Qt::NoFocus)
            showFocusRingAround(field, [field] { return field->geometry(); });
        // Text fields with a frame of their own, so an empty one still shows.
        const auto *edit = qobject_cast<QLineEdit *>(field);
        const auto *memo = qobject_cast<QPlainTextEdit *>(field);
        if ((edit && edit->hasFrame() && !qobject_cast<QAbstractSpinBox *>(owner) && !qobject_cast<QComboBox *>(owner))
            || (memo && memo->frameShape() != QFrame::NoFrame))
            new TOutline(field);
    }
    auto *plainEntry = new TPlainTabEntry(dialog);
    for (QWidget *field : dialog->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(field) || qobject_cast<QAbstractSpinBox *>(field))
            field->installEventFilter(plainEntry);
    }
    // A close request that arrives all the same (Alt+F4, a task bar's menu)
    // reaches QDialog, which answers it with reject(), its Cancel; the title
    // bar offers no more than the dialog asks for.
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
} // namespace

namespace {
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
