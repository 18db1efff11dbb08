// SPDX-License-Identifier: MIT
//
// The registry store against values Qt's decoder cannot take: binary or
// untyped data that Qt would read as text in its stream form, nested
// forty thousand levels deep. Reading one is the type error any other type
// gives, and a save replaces it, putting back the raw data on failure, without
// ever handing it to Qt. Runs against the real key, set aside and put back,
// never at the same time as tst_windowsregistry.
#include "settings/DisplaySettings.h"
#include "settings/SettingsStore.h"
#include "RegistryTestSupport.h"

#include <QSettings>
#include <QTest>


namespace {
const wchar_t *const SavedKey = L"Software\\Velmora\\OrvantisTable (saved by tst_windowsregistryhostile)";

// The UTF-16 data Qt reads binary data as: a QVariant holding a QVariant,
// levels deep, in Qt's stream form.
QByteArray deepStreamAsText(int levels)
{
    QString text = QStringLiteral("@Variant(");
    for (int i = 0; i < levels; ++i)
        text += QString(QChar(0)).repeated(3) + QLatin1Char(')');
    text += QLatin1Char(')');
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}
} // namespace

class TestWindowsRegistryHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void valueQtCannotDecode_data();
    void valueQtCannotDecode();

private:
    bool m_hadKey = false;
};

void TestWindowsRegistryHostile::initTestCase()
{
    QCOMPARE(QSettings::defaultFormat(), QSettings::NativeFormat);
    m_hadKey = keyExists(HKEY_CURRENT_USER, ProgramKey) || keyExists(HKEY_CURRENT_USER, SavedKey);
    if (keyExists(HKEY_CURRENT_USER, ProgramKey) && !keyExists(HKEY_CURRENT_USER, SavedKey))
        QVERIFY(copyKey(ProgramKey, SavedKey));
}

void TestWindowsRegistryHostile::cleanupTestCase()
{
    deleteKey(HKEY_CURRENT_USER, ProgramKey);
    if (m_hadKey) {
        QVERIFY(copyKey(SavedKey, ProgramKey));
        deleteKey(HKEY_CURRENT_USER, SavedKey);
    }
}

void TestWindowsRegistryHostile::init()
{
    deleteKey(HKEY_CURRENT_USER, ProgramKey);
}

void TestWindowsRegistryHostile::valueQtCannotDecode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("Dialog as binary data") << QStringLiteral("Dialog") << int(REG_BINARY);
    QTest::newRow("Dialog as untyped data") << QStringLiteral("Dialog") << int(REG_NONE);
    QTest::newRow("Prop3 as binary data") << QStringLiteral("Prop3") << int(REG_BINARY);
}

void TestWindowsRegistryHostile::valueQtCannotDecode()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QVERIFY(setRaw(HKEY_CURRENT_USER, SectionKey, name, DWORD(type), deepStreamAsText(40000)));
    const QString typeError = QStringLiteral("Invalid data type for '%1'").arg(name);

    {
        TSettingsStore store;
        QString error;
        try {
            if (name == QStringLiteral("Dialog"))
                (void)readDisplayDialogKind(store);
            else
                (void)readPropertyOrder(store);
        } catch (const ESettingsError &e) {
            error = e.message();
        }
        QCOMPARE(error, typeError);
    }
    {
        TSettingsStore store;
        QCOMPARE(loadOptions(store).failure, typeError);
    }
    // OK replaces it with text, and every value reads back.
    TPropertyOrder order = catalogueOrder();
    std::reverse(order.begin(), order.end());
    {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, order);
    }
    TSettingsStore store;
    QCOMPARE(readDisplayDialogKind(store), SimplifiedDialogKind);
    QVERIFY(readPropertyOrder(store) == order);
}

QTEST_GUILESS_MAIN(TestWindowsRegistryHostile)
#include "tst_windowsregistryhostile.moc"
