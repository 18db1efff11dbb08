// SPDX-License-Identifier: MIT
#include "formsupport/FormFonts.h"

#include "dialogs/core/ElectronViews.h" // the arrows the font must draw
#include "formsupport/Ink.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>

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

namespace {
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
