// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// The version information of the built orvantis-table.exe, read back through
// the version API that Explorer's Properties use, against the version of
// project() that CMake hands to both the resource and this test.
namespace {
constexpr std::array<WORD, 4> ProjectVersion{ORVANTIS_VERSION_FIELDS};

QString fieldText(DWORD high, DWORD low)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(HIWORD(high)).arg(LOWORD(high)).arg(HIWORD(low)).arg(LOWORD(low));
}
} // namespace

class TestVersionInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translation();
    void strings_data();
    void strings();
    void fixedVersion_data();
    void fixedVersion();
    void fileKind();
    void iconSizes();

private:
    [[nodiscard]] const void *value(const QString &path, UINT *length) const;
    [[nodiscard]] const VS_FIXEDFILEINFO *fixedInfo() const;

    QByteArray m_block;
    std::wstring m_path;
};

void TestVersionInfo::initTestCase()
{
    const QString exe = qEnvironmentVariable("ORVANTIS_EXE");
    QVERIFY2(QFileInfo::exists(exe), qPrintable(QStringLiteral("no program at \"%1\"").arg(exe)));
    const std::wstring path = QDir::toNativeSeparators(QFileInfo(exe).absoluteFilePath()).toStdWString();
    m_path = path;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    QVERIFY2(size > 0, "orvantis-table.exe carries no version information");
    m_block.resize(qsizetype(size));
    QVERIFY(GetFileVersionInfoW(path.c_str(), 0, size, m_block.data()));
}

const void *TestVersionInfo::value(const QString &path, UINT *length) const
{
    void *found = nullptr;
    *length = 0;
    if (!VerQueryValueW(m_block.constData(), reinterpret_cast<const wchar_t *>(path.utf16()), &found, length))
        return nullptr;
    return found;
}

const VS_FIXEDFILEINFO *TestVersionInfo::fixedInfo() const
{
    UINT length = 0;
    const auto *info = static_cast<const VS_FIXEDFILEINFO *>(value(QStringLiteral("\\"), &length));
    return info && length >= sizeof(VS_FIXEDFILEINFO) && info->dwSignature == VS_FFI_SIGNATURE ? info : nullptr;
}

// Explorer looks the strings up under the language and code page that the
// Translation entry names; a block under any other name stays unseen.
void TestVersionInfo::translation()
{
    struct LanguageCodePage { WORD language; WORD codePage; };
    UINT length = 0;
    const auto *entry = static_cast<const LanguageCodePage *>(
        value(QStringLiteral("\\VarFileInfo\\Translation"), &length));
    QVERIFY(entry);
    QCOMPARE(length, UINT(sizeof(LanguageCodePage)));
    QCOMPARE(entry->language, WORD(0x0409)); // U.S. English
    QCOMPARE(entry->codePage, WORD(1200));   // Unicode
}

void TestVersionInfo::strings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const QString version = QStringLiteral(ORVANTIS_VERSION_STRING);
    QTest::newRow("company") << "CompanyName" << "Velmora";
    QTest::newRow("product name") << "ProductName" << "Orvantis table of elements";
    QTest::newRow("file description") << "FileDescription" << "Orvantis table of elements";
    QTest::newRow("product version from project()") << "ProductVersion" << version;
    QTest::newRow("file version from project()") << "FileVersion" << version;
    QTest::newRow("original file name") << "OriginalFilename" << "orvantis-table.exe";
    QTest::newRow("copyright") << "LegalCopyright" << "Copyright (c) 2026 Velmora";
}

void TestVersionInfo::strings()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    UINT length = 0;
    const auto *text = static_cast<const wchar_t *>(
        value(QStringLiteral("\\StringFileInfo\\040904B0\\") + name, &length));
    QVERIFY2(text, qPrintable(name + QStringLiteral(" is missing")));
    QCOMPARE(QString::fromWCharArray(text), expected);
}

// The numeric version that Windows compares (Explorer's "File version" and
// the installer's file rules use it, not the strings).
void TestVersionInfo::fixedVersion_data()
{
    QTest::addColumn<bool>("product");
    QTest::newRow("file version") << false;
    QTest::newRow("product version") << true;
}

void TestVersionInfo::fixedVersion()
{
    QFETCH(bool, product);
    const VS_FIXEDFILEINFO *info = fixedInfo();
    QVERIFY2(info, "no fixed version information");
    const QString expected = fieldText(MAKELONG(ProjectVersion[1], ProjectVersion[0]),
                                       MAKELONG(ProjectVersion[3], ProjectVersion[2]));
    const QString got = product ? fieldText(info->dwProductVersionMS, info->dwProductVersionLS)
                                : fieldText(info->dwFileVersionMS, info->dwFileVersionLS);
    QCOMPARE(got, expected);
    QVERIFY2(expected.startsWith(QStringLiteral(ORVANTIS_VERSION_STRING)),
             "the numeric and the text version differ");
}

void TestVersionInfo::fileKind()
{
    const VS_FIXEDFILEINFO *info = fixedInfo();
    QVERIFY2(info, "no fixed version information");
    QCOMPARE(info->dwFileType, DWORD(VFT_APP));
    QCOMPARE(info->dwFileOS, DWORD(VOS_NT_WINDOWS32));
    QCOMPARE(info->dwFileFlags & info->dwFileFlagsMask, DWORD(0)); // no debug, pre-release or patched build
}

// The program's icon holds every size Windows shows it in (lists and title
// bars 16, menus 24, the desktop 32 and 48, large views 256), each image one
// Windows can load at its size.
void TestVersionInfo::iconSizes()
{
    const HMODULE module = LoadLibraryExW(m_path.c_str(), nullptr,
                                          LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    QVERIFY2(module, "cannot open the program's resources");
    const auto unload = qScopeGuard([module] { FreeLibrary(module); });
    const HRSRC group = FindResourceW(module, L"IDI_ICON1", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    QVERIFY2(group, "the program has no icon");
    const auto *directory = static_cast<const BYTE *>(LockResource(LoadResource(module, group)));
    QVERIFY(directory && SizeofResource(module, group) >= 6);
    // The group's header (reserved, type, count), then 14 bytes an image:
    // width, height (0 for 256), colours, reserved, planes, bits, bytes, id.
    const int count = directory[4] | directory[5] << 8;
    QCOMPARE(SizeofResource(module, group), DWORD(6 + 14 * count));
    QList<int> sizes;
    for (int i = 0; i < count; ++i) {
        const BYTE *entry = directory + 6 + 14 * i;
        const int size = entry[0] == 0 ? 256 : entry[0];
        QCOMPARE(entry[1] == 0 ? 256 : entry[1], size);
        QCOMPARE(entry[6] | entry[7] << 8, 32); // bits per pixel: colour with alpha
        sizes << size;
        const WORD id = WORD(entry[12] | entry[13] << 8);
        const HRSRC imageResource = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)); // RT_ICON
        QVERIFY(imageResource);
        auto *image = static_cast<BYTE *>(LockResource(LoadResource(module, imageResource)));
        const HICON icon = CreateIconFromResourceEx(image, SizeofResource(module, imageResource), TRUE,
                                                    0x00030000, size, size, LR_DEFAULTCOLOR);
        QVERIFY2(icon, qPrintable(QStringLiteral("the %1-pixel image does not load").arg(size)));
        ICONINFO info{};
        QVERIFY(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
        QCOMPARE(int(bitmap.bmWidth), size);
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 256}));
}

QTEST_GUILESS_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
