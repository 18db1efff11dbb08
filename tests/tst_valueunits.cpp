// SPDX-License-Identifier: MIT
#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "formsupport/TextFieldAccessible.h"
#include "formsupport/Translations.h"
#include "FormTestSupport.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <memory>

// The units the captions leave out, where a reader looks for them: each
// value's tooltip and what a screen reader hears of it, in both element
// dialogs and in the reader's language; the shown texts stay as they were.
// A screen reader hears each value once, with its unit, and none of the
// stored trailing blanks.
class TestValueUnits : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name, once, before the first test function and its data.
    void initTestCase();
    void gridValuesCarryTheirUnits_data();
    void gridValuesCarryTheirUnits();
    void fieldsCarryTheirUnits_data();
    void fieldsCarryTheirUnits();

private:
    // Empty until initTestCase() fills it, then kept until the test object goes, so it outlasts
    // the dialogs of all rows.
    std::unique_ptr<TTemporarySettings> m_settings;
};

void TestValueUnits::initTestCase()
{
    m_settings = std::make_unique<TTemporarySettings>();
    // As the application object does, before any field is asked for.
    installTextFieldAccessibility();
    // Switched on by hand, as a test run cannot count on a screen reader being there to do it.
    QAccessible::setActive(true);
}

// The column "shown" is the cell's text with its stored blanks, "withUnit" the tooltip, empty
// where none may appear, and "heard" the accessible name of the cell. Where there is no unit,
// "heard" is still the value without its blanks.
void TestValueUnits::gridValuesCarryTheirUnits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("withUnit");
    QTest::addColumn<QString>("heard");

    QTest::newRow("en: mass") << "en" << 26 << int(Property::Mass) << "55.847" << "55.847 u" << "55.847 u";
    QTest::newRow("en: density") << "en" << 26 << int(Property::Density) << "7.87      " << "7.87 g/cm³"
                                 << "7.87 g/cm³";
    QTest::newRow("en: melting point") << "en" << 26 << int(Property::MeltingPoint) << "1535   " << "1535 °C"
                                       << "1535 °C";
    QTest::newRow("en: crust content") << "en" << 14 << int(Property::CrustContent) << "27                        "
                                       << "27 % of the earth's crust by mass" << "27 % of the earth's crust by mass";
    QTest::newRow("en: count has none") << "en" << 26 << int(Property::Isotopes) << "15" << "" << "15";
    QTest::newRow("en: year, its blanks left out") << "en" << 1 << int(Property::Year) << "1766        " << ""
                                                   << "1766";
    // A dash stands in for the value here. It gets no tooltip, for "- on Pauling's scale" would
    // say nothing, but it is still read out.
    QTest::newRow("en: missing value has none") << "en" << 2 << int(Property::Electronegativity) << "-  " << ""
                                                << "-";
    QTest::newRow("fr: density") << "fr" << 26 << int(Property::Density) << "7,87      " << "7,87\u00a0g/cm³"
                                 << "7,87\u00a0g/cm³";
    QTest::newRow("es: ionization energy") << "es" << 26 << int(Property::IonizationEnergy) << "761 "
                                           << "761\u00a0kJ/mol" << "761\u00a0kJ/mol";
    // Italian sets the percent sign right after the figure, so the space before a unit cannot be
    // the same for all languages.
    QTest::newRow("it: crust content") << "it" << 14 << int(Property::CrustContent) << "27                        "
                                       << "27% in massa della crosta terrestre" << "27% in massa della crosta terrestre";
    QTest::newRow("pl: electronegativity") << "pl" << 26 << int(Property::Electronegativity) << "1,9"
                                           << "1,9 w skali Paulinga" << "1,9 w skali Paulinga";
    QTest::newRow("pt_BR: crust content") << "pt_BR" << 14 << int(Property::CrustContent)
                                          << "27                        "
                                          << "27\u00a0% da crosta terrestre, em massa"
                                          << "27\u00a0% da crosta terrestre, em massa";
}

// Follows one value through the three places it reaches: the cell's text, the tooltip and the
// accessible table.
void TestValueUnits::gridValuesCarryTheirUnits()
{
    QFETCH(QString, language);
    QFETCH(int, atomicNumber);
    QFETCH(int, property);
    QFETCH(QString, shown);
    QFETCH(QString, withUnit);
    QFETCH(QString, heard);
    // A failing QCOMPARE or QVERIFY returns from the function at once, so English is restored by a
    // guard and not by a last line. Declared before the dialog, the guard runs after the dialog is
    // destroyed.
    const auto english = qScopeGuard([] { useLanguage(QStringLiteral("en")); });
    // Must come before propertyTexts() and the dialog, so that both are made in the row's
    // language.
    useLanguage(language);

    TEInfo2 dialog;
    dialog.Props = propertyTexts(atomicNumber);
    // The table counts from 0 and atomic numbers from 1: iron, 26, is at index 25.
    dialog.Occupancy = ElectronTable[std::size_t(atomicNumber - 1)];
    dialog.show();
    // The cell's rectangle and its place on the screen are used below, so the window has to be up
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget *grid = control<QTableWidget>(&dialog, "StringGrid1");
    // Catalogue order: row k - 1 shows property k.
    const QTableWidgetItem *item = grid->item(property - 1, 1);
    // Compared with the trailing blanks, since the units must not alter the stored text.
    QCOMPARE(item->text(), shown);

    // The rectangle is in the viewport's coordinates, so the event goes to the viewport and not to
    // the grid. Sending it directly spares the wait for a hover, and sendEvent() returns after it
    // is handled, so the tip can be read at once.
    const QRect cell = grid->visualItemRect(item);
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(grid->viewport(), &help);
    // No visible tip counts as an empty text, which is what rows without a unit expect.
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    // Asked for before the comparison, which may return, so that a failing row does not leave its
    // tip up for the next.
    QToolTip::hideText();
    QCOMPARE(tip, withUnit);

    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    // A reader reads the row: the caption's cell and the value's, each by
    // its name and description. The value comes once, with its unit.
    QAccessibleInterface *caption = table->tableInterface()->cellAt(property - 1, 0);
    QAccessibleInterface *reader = table->tableInterface()->cellAt(property - 1, 1);
    QVERIFY(caption && reader);
    // The caption's cell must give its own text and nothing more; the unit belongs to the value's
    // cell.
    QCOMPARE(caption->text(QAccessible::Name), grid->item(property - 1, 0)->text());
    QCOMPARE(reader->text(QAccessible::Name), heard);
    // Trimmed, because a description would hardly repeat the blanks: "7.87" is looked for, not
    // "7.87" with six blanks. Each row needs a value that is not blank, as an empty text is found
    // in any other.
    const QString value = shown.trimmed();
    for (const QString &told : {caption->text(QAccessible::Description), reader->text(QAccessible::Description)})
        QVERIFY2(!told.contains(value), qPrintable(told));
}

// The column "unit" is the accessible description, which is read after the field's own text. It
// therefore leaves out the value and the space before the unit: the tooltip "55.847 u" goes with
// the description "u".
void TestValueUnits::fieldsCarryTheirUnits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("withUnit");
    QTest::addColumn<QString>("unit");

    // Iron in the simplified dialog.
    QTest::newRow("en: mass") << "en" << "MassEdit" << "55.847" << "55.847 u" << "u";
    QTest::newRow("en: ionization energy") << "en" << "EnergyEdit" << "761 " << "761 kJ/mol" << "kJ/mol";
    QTest::newRow("en: electronegativity") << "en" << "ElectronegativityEdit" << "1.9"
                                           << "1.9 on Pauling's scale" << "on Pauling's scale";
    QTest::newRow("en: boiling point") << "en" << "BoilingEdit" << "2750    " << "2750 °C" << "°C";
    QTest::newRow("en: year has none") << "en" << "YearEdit" << "ancient times" << "" << "";
    // A dash and 24 blanks, 25 characters in all, built this way so that the count can be read.
    QTest::newRow("en: half-life missing") << "en" << "IsoLifeEdit"
                                           << QString(QLatin1Char('-')) + QString(24, QLatin1Char(' ')) << "" << "";
    QTest::newRow("de: mass") << "de" << "MassEdit" << "55,847" << "55,847\u00a0u" << "u";
    // Here words stand on both sides of the figure, so no text put after the value would do, and
    // the description is the whole phrase, the same as the tooltip.
    QTest::newRow("de: crust content") << "de" << "CrustEdit" << "6,14                      "
                                       << "Massenanteil 6,14\u00a0%" << "Massenanteil 6,14\u00a0%";
    QTest::newRow("it: ionization energy") << "it" << "EnergyEdit" << "761 " << "761\u00a0kJ/mol" << "kJ/mol";
    QTest::newRow("pl: density") << "pl" << "DensityEdit" << "7,87      " << "7,87\u00a0g/cm³" << "g/cm³";
}

// Unlike the grid's test, this one never shows the dialog: text, tooltip and accessible texts are
// read from the field itself.
void TestValueUnits::fieldsCarryTheirUnits()
{
    QFETCH(QString, language);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    QFETCH(QString, withUnit);
    QFETCH(QString, unit);
    const auto english = qScopeGuard([] { useLanguage(QStringLiteral("en")); });
    useLanguage(language);

    TEInfo dialog;
    // Iron in all rows, so the data has no column for the element.
    dialog.showProperties(propertyTexts(26));
    // The column holds object names. A field renamed in the form is not found, and the check below
    // ends the row before the pointer is used.
    auto *edit = dialog.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->toolTip(), withUnit);
    // A reader reads the field's text, without the stored blanks, then its
    // description: the unit after the value, the value once.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(edit);
    QAccessibleTextInterface *text = reader->textInterface();
    QVERIFY(text);
    // The range runs to characterCount(), so the reported length has to leave out the blanks as
    // well. The value is checked apart from it, as a reader may ask for either.
    QCOMPARE(text->text(0, text->characterCount()), shown.trimmed());
    QCOMPARE(reader->text(QAccessible::Value), shown.trimmed());
    QCOMPARE(reader->text(QAccessible::Description), unit);
}

// Dialogs and tooltips are widgets, so this test needs the main that creates a full QApplication.
QTEST_MAIN(TestValueUnits)
#include "tst_valueunits.moc"
