// SPDX-License-Identifier: MIT
#include "platform/SettingsStore.h"

#include <QMetaType>

TSettingsStore::TSettingsStore()
    : m_settings(new QSettings(QSettings::NativeFormat, QSettings::UserScope,
                               QString::fromLatin1(SettingsOrganization),
                               QString::fromLatin1(SettingsApplication)))
{
    // A system-wide or organisation-wide file must never leak values in.
    m_settings->setFallbacksEnabled(false);
}

TSettingsStore::~TSettingsStore()
{
    release();
}

void TSettingsStore::release()
{
    delete m_settings;
    m_settings = nullptr;
}

QString TSettingsStore::keyOf(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

bool parseStoredInteger(const QString &text, int &value)
{
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = parsed;
    return ok;
}

bool TSettingsStore::reachedDisk() const
{
    if (m_settings->status() == QSettings::NoError)
        return true;
    if (m_settings->status() == QSettings::AccessError)
        return false;
    // A broken file leaves FormatError set for good, which hides the outcome of
    // the write. A fresh object retries whatever is still pending in Qt's shared
    // cache and so reports AccessError exactly when the write did not land.
    QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                    QString::fromLatin1(SettingsOrganization),
                    QString::fromLatin1(SettingsApplication));
    probe.setFallbacksEnabled(false);
    probe.sync();
    return probe.status() != QSettings::AccessError;
}

int TSettingsStore::readInteger(const QString &section, const QString &name, int def)
{
    Q_ASSERT(m_settings);
    const QString key = keyOf(section, name);
    if (!m_settings->contains(key))
        return def;
    const QVariant stored = m_settings->value(key);
    if (stored.typeId() != QMetaType::QString)
        throw ESettingsError(QStringLiteral("Invalid data type for '%1'").arg(name));
    int value = def;
    return parseStoredInteger(stored.toString(), value) ? value : def;
}

void TSettingsStore::writeInteger(const QString &section, const QString &name, int value)
{
    writeIntegers(section, {{name, value}});
}

void TSettingsStore::writeIntegers(const QString &section,
                                   const std::vector<std::pair<QString, int>> &values)
{
    Q_ASSERT(m_settings);
    if (values.empty())
        return;

    // Remember what is there, so a failed write can be taken back in Qt's
    // in-process cache too; otherwise the next reader in this run would see
    // values the disk never got.
    struct Previous { QString key; bool existed; QVariant value; };
    std::vector<Previous> previous;
    previous.reserve(values.size());
    for (const auto &[name, value] : values) {
        const QString key = keyOf(section, name);
        previous.push_back({key, m_settings->contains(key), m_settings->value(key)});
        // Always text: an int written here would read back as an int in this run.
        m_settings->setValue(key, QString::number(value));
    }
    m_settings->sync();
    if (reachedDisk())
        return;

    for (const Previous &p : previous) {
        if (p.existed)
            m_settings->setValue(p.key, p.value);
        else
            m_settings->remove(p.key);
    }
    throw ESettingsError(QStringLiteral("Failed to set data for '%1'").arg(values.front().first));
}
