// SPDX-License-Identifier: MIT
#include "BareForms.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

#include <utility>
#include <vector>

// Builds a plain Qt window and a plain Qt dialog that serve as the baseline for measurements. The
// dialog works in two steps: its constructor lays out empty widgets at fixed pixel places, and
// fill() copies the texts of a TBareContent into them, so the two can be timed apart.
// sampleContent() makes such a content from literals. Widgets are freed through their Qt parents;
// the member pointers own nothing.
TBareWindow::TBareWindow(const QString &picturePath, bool withBars)
    : m_picture(new QLabel)
{
    setWindowTitle(QStringLiteral("Bare window"));
    // A file that can't be read gives a null pixmap and an empty label, with no error raised.
    m_picture->setPixmap(QPixmap(picturePath));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(m_picture);
    // menuBar() and statusBar() create their bar on first call, so returning here leaves a window
    // that has neither.
    if (!withBars)
        return;
    const std::array<std::pair<const char *, std::vector<const char *>>, 4> menus = {{
        {"&File", {"E&xit"}},
        {"&Edit", {"Cu&t", "&Copy", "&Paste"}},
        {"&Options", {"Search by &Atomic Number", "Search by &Name", "Search by &Symbol", "&Options"}},
        {"&Help", {"&About..."}},
    }};
    for (const auto &[title, entries] : menus) {
        QMenu *menu = menuBar()->addMenu(QString::fromLatin1(title));
        for (const char *entry : entries)
            menu->addAction(QString::fromLatin1(entry));
    }
    statusBar()->addWidget(new QLabel);
}

TBareContent sampleContent()
{
    TBareContent content;
    // Both arrays run in parallel: index k is one table row, so "Atomic number" at 0 belongs to
    // "26".
    const char *captions[16] = {"Atomic number", "Symbol", "Name", "Av. atomic mass",
                                "Electronegativity", "Ionization energy", "Density",
                                "Mass of most stable isotope", "No. of stable isotopes",
                                "No. of isotopes", "Discoverer", "Half-life of most stable iso.",
                                "Year of discovery", "Melting point", "Boiling point",
                                "Earth crust content"};
    const char *values[16] = {"26", "Fe", "IRON", "55.847", "1.83", "7.870", "7.874",
                              "55.935", "4", "10", "-", "stable", "ancient times",
                              "1535      ", "2750      ", "5.0E4"};
    for (std::size_t k = 0; k < 16; ++k) {
        content.captions[k] = QString::fromLatin1(captions[k]);
        content.values[k] = QString::fromLatin1(values[k]);
    }
    // Electron counts above, subshells below, lined up by spaces: 2+2+6+2+6+6+2 gives iron's 26.
    // It needs a fixed-width font and no wrapping to stay aligned.
    content.configuration = QStringLiteral(
        " 2   2   6   2   6   6   2\n1s  2s  2p  3s  3p  3d  4s");
    content.level = QStringLiteral("4");
    content.orbital = QStringLiteral("s");
    content.electrons = QStringLiteral("2");
    // One pair of arrows in the first box for the two 4s electrons; the three p boxes stay empty.
    content.boxes = {QStringLiteral("\u2191\u2193"), QString(), QString(), QString()};
    content.sLabel = QStringLiteral("4s");
    content.pLabel = QStringLiteral("4p");
    content.symbol = QStringLiteral("Fe");
    content.dots = 2;
    return content;
}

namespace {
QGroupBox *groupBox(QWidget *parent, const char *title, int x, int y, int w, int h)
{
    auto *box = new QGroupBox(QString::fromLatin1(title), parent);
    box->setGeometry(x, y, w, h);
    return box;
}

QLabel *label(QWidget *parent, const QString &text, int x, int y, int w, int h)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    return l;
}
} // namespace

TBareDialog::TBareDialog()
{
    setWindowTitle(QStringLiteral("Information about the element"));
    // Sized in pixels, not points, so the text keeps to the fixed pixel layout whatever the
    // screen's resolution.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(565, 371);

    QGroupBox *list = groupBox(this, "List of properties:", 8, 8, 329, 273);
    m_grid = new QTableWidget(16, 2, list);
    m_grid->setGeometry(8, 16, 313, 249);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // The header's minimum has to drop first, or it could hold the rows above 14 pixels. Sixteen
    // rows of 14 take 224 of the table's 249 pixels, which is why it can do without scroll bars.
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setDefaultSectionSize(14);
    m_grid->setColumnWidth(0, 150);
    m_grid->setColumnWidth(1, 156);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A new table has no items, and item() returns null for such cells; fill() dereferences them
    // unchecked, so all 32 must exist.
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 2; ++column)
            m_grid->setItem(row, column, new QTableWidgetItem);
    }

    QGroupBox *configuration = groupBox(this, "Electron configuration:", 8, 296, 545, 57);
    m_memo = new QPlainTextEdit(configuration);
    m_memo->setGeometry(8, 16, 529, 33);
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont courier(QStringLiteral("Courier"));
    courier.setPixelSize(11);
    m_memo->setFont(courier);

    QGroupBox *valence = groupBox(this, "Valence electrons:", 352, 48, 201, 65);
    label(valence, QStringLiteral("Valence energy level:"), 8, 16, 121, 13);
    m_level = label(valence, QString(), 130, 16, 60, 13);
    label(valence, QStringLiteral("Valence orbital:"), 8, 32, 93, 13);
    m_orbital = label(valence, QString(), 130, 32, 60, 13);
    label(valence, QStringLiteral("No. of valence electrons:"), 8, 48, 144, 13);
    m_electrons = label(valence, QString(), 130, 48, 60, 13);

    QGroupBox *orbitals = groupBox(this, "Orbital box diagram:", 352, 128, 137, 57);
    // The s box stands apart at 13; the p boxes follow at 53, 77 and 101, each 20 wide with gaps
    // of 4.
    const int boxX[4] = {13, 53, 77, 101};
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = new QLineEdit(orbitals);
        m_boxes[i]->setGeometry(boxX[i], 16, 20, 21);
        m_boxes[i]->setReadOnly(true);
        m_boxes[i]->setAlignment(Qt::AlignCenter);
    }
    m_sLabel = label(orbitals, QString(), 14, 40, 20, 13);
    m_pLabel = label(orbitals, QString(), 80, 40, 20, 13);

    QGroupBox *dots = groupBox(this, "Electron dot diagram:", 352, 200, 201, 81);
    m_symbol = label(dots, QString(), 72, 32, 33, 31);
    m_symbol->setAlignment(Qt::AlignCenter);
    QFont symbolFont(QStringLiteral("Courier New"));
    symbolFont.setPixelSize(27);
    symbolFont.setBold(true);
    m_symbol->setFont(symbolFont);
    // The order matters because fill() shows dots from the front. The first four take one place
    // each at top, right, bottom and left; the next four add the second place on the same sides.
    // Two dots therefore land at the top and the right.
    const int dotPlace[8][2] = {{92, 24}, {104, 44}, {84, 56}, {64, 35},
                                {84, 24}, {104, 35}, {92, 56}, {64, 44}};
    for (std::size_t i = 0; i < m_dots.size(); ++i) {
        m_dots[i] = label(dots, QStringLiteral("\u2022"), dotPlace[i][0], dotPlace[i][1], 5, 13);
        // Hidden explicitly, a dot stays hidden when the dialog appears, until fill() shows it.
        m_dots[i]->hide();
    }

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(480, 16, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TBareDialog::fill(const TBareContent &content)
{
    for (int row = 0; row < 16; ++row) {
        m_grid->item(row, 0)->setText(content.captions[std::size_t(row)]);
        m_grid->item(row, 1)->setText(content.values[std::size_t(row)]);
    }
    m_memo->setPlainText(content.configuration);
    m_level->setText(content.level);
    m_orbital->setText(content.orbital);
    m_electrons->setText(content.electrons);
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setText(content.boxes[i]);
    m_sLabel->setText(content.sLabel);
    m_pLabel->setText(content.pLabel);
    m_symbol->setText(content.symbol);
    // A count above eight is cut to the dots there are, and zero or less shows none.
    for (int i = 0; i < content.dots && i < int(m_dots.size()); ++i)
        m_dots[std::size_t(i)]->show();
}
