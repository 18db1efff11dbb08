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

#include <QSettings>
#include <QTest>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {
const wchar_t *const ProgramKey = L"Software\\Velmora\\OrvantisTable";
const wchar_t *const SectionKey = L"Software\\Velmora\\OrvantisTable\\ElementInfo";
const wchar_t *const SavedKey = L"Software\\Velmora\\OrvantisTable (saved by tst_windowsregistryhostile)";

bool keyExists(const wchar_t *path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

void deleteKey(const wchar_t *path)
{
    RegDeleteTreeW(HKEY_CURRENT_USER, path);
    RegDeleteKeyW(HKEY_CURRENT_USER, path);
}

bool copyKey(const wchar_t *from, const wchar_t *to)
{
    HKEY source = nullptr;
    HKEY target = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, from, 0, KEY_READ, &source) != ERROR_SUCCESS)
        return false;
    const bool copied = RegCreateKeyExW(HKEY_CURRENT_USER, to, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &target,
                                        nullptr) == ERROR_SUCCESS
        && RegCopyTreeW(source, nullptr, target) == ERROR_SUCCESS;
    if (target)
        RegCloseKey(target);
    RegCloseKey(source);
    return copied;
}

bool setRaw(const QString &name, DWORD type, const QByteArray &data)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, SectionKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    const LONG result = RegSetValueExW(key, reinterpret_cast<const wchar_t *>(name.utf16()), 0, type,
                                       reinterpret_cast<const BYTE *>(data.constData()), DWORD(data.size()));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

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
    m_hadKey = keyExists(ProgramKey) || keyExists(SavedKey);
    if (keyExists(ProgramKey) && !keyExists(SavedKey))
        QVERIFY(copyKey(ProgramKey, SavedKey));
}

void TestWindowsRegistryHostile::cleanupTestCase()
{
    deleteKey(ProgramKey);
    if (m_hadKey) {
        QVERIFY(copyKey(SavedKey, ProgramKey));
        deleteKey(SavedKey);
    }
}

void TestWindowsRegistryHostile::init()
{
    deleteKey(ProgramKey);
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
    QVERIFY(setRaw(name, DWORD(type), deepStreamAsText(40000)));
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
