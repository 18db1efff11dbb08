// SPDX-License-Identifier: MIT
//
// The store on Linux: the settings file, read once when the store opens and
// replaced whole by a save (SettingsFile.h), as text (IniText.h).
#include "settings/SettingsStore.h"

#include "settings/IniText.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QStringDecoder>

#include <memory>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// How Qt compares keys in a settings file here.
constexpr Qt::CaseSensitivity FileKeyCase = Qt::CaseSensitive;

QString keyOf(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

// An absolute path in UTF-8, or nothing: the XDG rules ignore a relative
// one, and a path that no text holds cannot be given back to the system.
QString absolutePathOf(const QByteArray &bytes)
{
    if (!bytes.startsWith('/'))
        return {};
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString path = fromUtf8(bytes);
    return fromUtf8.hasError() ? QString() : QDir::cleanPath(path);
}

// The user's settings folder: XDG_CONFIG_HOME, else .config in the home
// folder from HOME, else from the password database. Empty when none fits.
QString userConfigFolder()
{
    if (const QString xdg = absolutePathOf(qgetenv("XDG_CONFIG_HOME")); !xdg.isEmpty())
        return xdg;
    QString home = absolutePathOf(qgetenv("HOME"));
    if (home.isEmpty()) {
        const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        std::vector<char> buffer(std::size_t(size > 0 ? size : 16384));
        struct passwd entry {};
        struct passwd *found = nullptr;
        if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
            home = absolutePathOf(QByteArray(found->pw_dir));
    }
    return home.isEmpty() ? QString() : home + QStringLiteral("/.config");
}

} // namespace

struct TSettingsStore::TOpened
{
    // The file as read when the store opened, if it could be.
    std::unique_ptr<TIniText> file;
    QString path;
};

TSettingsStore::TSettingsStore()
{
    open();
}

TSettingsStore::~TSettingsStore()
{
    release();
}

void TSettingsStore::release()
{
    m_opened.reset();
}

QString settingsFilePath()
{
    const QString folder = userConfigFolder();
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + QLatin1String(SettingsOrganization) + QLatin1Char('/')
        + QLatin1String(SettingsApplication) + QStringLiteral(".conf");
}

void TSettingsStore::open()
{
    // Read once: every read of this store answers from these bytes, whatever
    // stands at the path meanwhile.
    m_opened = std::make_unique<TOpened>();
    m_opened->path = settingsFilePath();
    const TSettingsFileRead file = readSettingsFile(m_opened->path);
    reachSettingsStep(TSettingsStep::Checked);
    if (file.state == TSettingsFileRead::TState::Read)
        m_opened->file = std::make_unique<TIniText>(file.bytes, FileKeyCase);
}

int TSettingsStore::readInteger(const QString &section, const QString &name, int def)
{
    // No file, one that could not be read, or one in another encoding where
    // the section's lines are.
    const TIniText *file = m_opened ? m_opened->file.get() : nullptr;
    if (!file || !file->isUtf8Where(section))
        return def;
    const TIniValue stored = file->value(keyOf(section, name));
    switch (stored.kind) {
    case TIniValue::TKind::Stored:
        failType(name);
    case TIniValue::TKind::Text:
        return storedInteger(stored.text, def);
    default:
        // Missing, no value, or a list of texts: no whole number.
        return def;
    }
}

// A settings file is changed as text: the lines of the values written are
// replaced, every other byte stays (IniText.h), and the result takes the
// file's place in one rename (SettingsFile.h).
void TSettingsStore::writeIntegers(const QString &section, const std::vector<std::pair<QString, int>> &values)
{
    if (values.empty())
        return;
    std::vector<std::pair<QString, QString>> texts;
    texts.reserve(values.size());
    for (const auto &[name, value] : values)
        texts.emplace_back(name, QString::number(value));
    const auto edit = [&](const QByteArray &current) -> std::optional<QByteArray> {
        const TIniText text(current, FileKeyCase);
        if (!text.isUtf8Where(section))
            return std::nullopt;
        return text.withValues(section, texts);
    };
    const QString path = m_opened ? m_opened->path : settingsFilePath();
    if (path.isEmpty() || !saveSettingsFile(path, edit))
        failToSet(values.front().first);
    // Let this store's view follow the new file at once.
    release();
    open();
}
