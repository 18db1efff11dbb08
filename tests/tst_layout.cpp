// SPDX-License-Identifier: MIT
// The layout check over every window the program shows, in every style Qt
// offers here; registered at scale 1, 1.5 and 2. Each row prints its count of
// problems, so a run gives the figures per window.
#include "app/forms/PictureControl.h"
#include "app/forms/UMain.h"
#include "data/ElementData.h"
#include "dialogs/forms/UOptions.h"
#include "formsupport/FittedText.h"
#include "formsupport/FormFonts.h"
#include "FormTestSupport.h"
#include "formsupport/Translations.h"
#include "LayoutCheck.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QListWidget>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>

// Opens one window through the program's own path and hands it, shown, to check.
using Opener = std::function<void(TMain &main, TTemporarySettings &settings,
                                  const std::function<void(QWidget *)> &check)>;
Q_DECLARE_METATYPE(Opener)

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyWindowFits_data();
    void everyWindowFits();
    void gridCaptionsAreDrawnWhole_data();
    void gridCaptionsAreDrawnWhole();
    void cleanupTestCase();

private:
    int m_checked = 0;
    int m_failed = 0;
    int m_problems = 0;
};

namespace {
// Lets a modal window settle: shown, laid out and painted once.
void settle(QWidget *window)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
}

// The elements whose texts are the widest in the form font, property by
// property, and those whose symbols have three letters.
std::set<int> elementsToCheck()
{
    std::set<int> elements;
    for (int a = 104; a <= ElementCount; ++a)
        elements.insert(a);
    const QFontMetricsF metrics(formFont());
    for (int property = 1; property <= PropertyCount; ++property) {
        int widest = 1;
        qreal width = -1;
        for (int a = 1; a <= ElementCount; ++a) {
            const qreal w = metrics.horizontalAdvance(propertyText(a, property).trimmed());
            if (w > width) {
                width = w;
                widest = a;
            }
        }
        elements.insert(widest);
    }
    return elements;
}

Opener elementDialog(int dialogKind, int atomicNumber)
{
    return [=](TMain &main, TTemporarySettings &settings, const std::function<void(QWidget *)> &check) {
        settings.writeRaw(elementInfoFile({dialogKind == 1 ? "Dialog=1" : "Dialog=2"}));
        TModalScript script;
        script.then("QDialog", [&](QWidget *dialog) {
            settle(dialog);
            check(dialog);
            clickButton(dialog, "OKButton");
        });
        main.DisplayElement(atomicNumber);
    };
}

// Runs command on the main window and checks the first modal window of that class.
Opener modal(const char *className, void (TMain::*command)())
{
    return [=](TMain &main, TTemporarySettings &, const std::function<void(QWidget *)> &check) {
        TModalScript script;
        script.then(className, [&](QWidget *window) {
            settle(window);
            check(window);
            window->close();
        });
        (main.*command)();
    };
}

// A message box, reached the way a user reaches it: prepare queues the steps
// for any window before it, command opens the way to it.
Opener messageBox(const std::function<void(TTemporarySettings &, TModalScript &)> &prepare,
                  const std::function<void(TMain &)> &command)
{
    return [=](TMain &main, TTemporarySettings &settings, const std::function<void(QWidget *)> &check) {
        TModalScript script;
        prepare(settings, script);
        script.then("QMessageBox", [&](QWidget *box) {
            settle(box);
            check(box);
            box->close(); // the escape button: No for the question, OK for the rest
        });
        command(main);
    };
}
} // namespace

void TestLayout::initTestCase()
{
    QVERIFY2(!QStyleFactory::keys().isEmpty(), "no style to check with");
    // The language the run checks, as start-up would install it; English by default.
    const QString language = qEnvironmentVariable("ORVANTIS_TEST_LANGUAGE", QStringLiteral("en"));
    QVERIFY2(language == QLatin1String("en") || translatedLanguages().contains(language),
             qPrintable(QStringLiteral("no catalogue for ") + language));
    QVERIFY2(useLanguage(language), qPrintable(QStringLiteral("no Qt catalogue for ") + language));
}

void TestLayout::everyWindowFits_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<Opener>("open");

    struct Window { QString name; Opener open; };
    QList<Window> windows;
    windows.append({QStringLiteral("main window"),
                    [](TMain &main, TTemporarySettings &, const std::function<void(QWidget *)> &check) {
                        main.show();
                        settle(&main);
                        // The widest press point the chart reports.
                        QTest::mousePress(main.image1(), Qt::LeftButton, Qt::NoModifier, QPoint(591, 399));
                        QTest::mouseRelease(main.image1(), Qt::RightButton, Qt::NoModifier, QPoint(-5, 399));
                        check(&main);
                    }});
    for (const int a : elementsToCheck()) {
        windows.append({QStringLiteral("normal dialog %1").arg(a), elementDialog(2, a)});
        windows.append({QStringLiteral("simplified dialog %1").arg(a), elementDialog(1, a)});
    }
    windows.append({QStringLiteral("search by atomic number"), modal("TSrchNumber", &TMain::SearchbyAtomicNumber1Click)});
    windows.append({QStringLiteral("search by name"), modal("TSrchName", &TMain::Searchby1Click)});
    windows.append({QStringLiteral("search by symbol"), modal("TSrchSymbol", &TMain::SearchbySymbol1Click)});
    windows.append({QStringLiteral("options"), modal("TOptions", &TMain::Options2Click)});
    windows.append({QStringLiteral("about"), modal("TAboutBox", &TMain::About1Click)});
    const auto nothing = [](TTemporarySettings &, TModalScript &) {};
    windows.append({QStringLiteral("message: exit question"),
                    messageBox(nothing, [](TMain &main) { main.Exit1Click(); })});
    windows.append({QStringLiteral("message: no such element"),
                    messageBox(nothing, [](TMain &main) { main.DisplayElement(0); })});
    windows.append({QStringLiteral("message: not found"),
                    messageBox([](TTemporarySettings &, TModalScript &script) {
                        script.then("TSrchName", [](QWidget *dialog) {
                            QTimer::singleShot(0, dialog, [dialog] { clickButton(dialog, "OKButton"); });
                        });
                    }, [](TMain &main) { main.Searchby1Click(); })});
    windows.append({QStringLiteral("message: nothing selected"),
                    messageBox([](TTemporarySettings &, TModalScript &script) {
                        script.then("TOptions", [](QWidget *window) {
                            auto *options = qobject_cast<TOptions *>(window);
                            control<QListWidget>(options, "ListBox1")->clearSelection();
                            // After the step, so the script can act on the box it opens.
                            QTimer::singleShot(0, options, [options] { clickButton(options, "MoveUpButton"); });
                        });
                    }, [](TMain &main) { main.Options2Click(); })});
    windows.append({QStringLiteral("message: settings error"),
                    messageBox([](TTemporarySettings &settings, TModalScript &) {
                        settings.writeRaw("[ElementInfo]\nDialog=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n");
                    }, [](TMain &main) {
                        // A release over hydrogen, whose display reads the broken value.
                        QTest::mouseRelease(main.image1(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
                    })});

    for (const QString &style : QStyleFactory::keys()) {
        for (const Window &window : windows)
            QTest::newRow(qPrintable(style + QStringLiteral(": ") + window.name)) << style << window.open;
    }
}

void TestLayout::everyWindowFits()
{
    QFETCH(QString, style);
    QFETCH(Opener, open);
    if (QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(style);

    TTemporarySettings settings;
    TMain main;
    Main = &main;
    QList<TLayoutProblem> problems;
    bool checked = false;
    open(main, settings, [&](QWidget *window) {
        problems = layoutProblems(window);
        checked = true;
    });
    Main = nullptr;
    QVERIFY2(checked, "the window did not appear");

    ++m_checked;
    m_problems += int(problems.size());
    m_failed += problems.isEmpty() ? 0 : 1;
    qInfo("figure: %s: %d", QTest::currentDataTag(), int(problems.size()));
    // One line each: a failure message is cut short.
    for (const TLayoutProblem &problem : problems)
        qInfo("problem: %s: %s", qPrintable(problem.control), qPrintable(problem.problem));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems, listed above").arg(problems.size())));
}

void TestLayout::gridCaptionsAreDrawnWhole_data()
{
    QTest::addColumn<QString>("style");
    for (const QString &style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

// Every caption of the normal dialog's grid fits its column, condensed at
// most to 90 %, as every English one does: none is cut short, in any
// language, style or scale.
void TestLayout::gridCaptionsAreDrawnWhole()
{
    QFETCH(QString, style);
    if (QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(style);
    TTemporarySettings settings;
    TMain main;
    Main = &main;
    QStringList cut;
    int rows = 0;
    elementDialog(2, 1)(main, settings, [&](QWidget *window) {
        auto *grid = window->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
        const auto *delegate = grid ? qobject_cast<const TFittedTextDelegate *>(grid->itemDelegate()) : nullptr;
        if (!delegate)
            return;
        for (int row = 0; row < grid->rowCount(); ++row, ++rows) {
            QStyleOptionViewItem option;
            // As the view fills it for its delegate.
            option.initFrom(grid);
            option.font = grid->font();
            option.rect = grid->visualItemRect(grid->item(row, 0));
            option.widget = grid;
            const TFittedText fitted = delegate->cellText(option, grid->model()->index(row, 0));
            if (!fitted.whole)
                cut << QStringLiteral("\"%1\" as \"%2\"").arg(grid->item(row, 0)->text(), fitted.shown);
        }
    });
    Main = nullptr;
    QCOMPARE(rows, PropertyCount);
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut short: ") + cut.join(QStringLiteral(", "))));
}

void TestLayout::cleanupTestCase()
{
    qInfo("figure: total in %s at scale %s: %d problems in %d of %d windows",
          qPrintable(qEnvironmentVariable("ORVANTIS_TEST_LANGUAGE", QStringLiteral("en"))),
          qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"))), m_problems,
          m_failed, m_checked);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
