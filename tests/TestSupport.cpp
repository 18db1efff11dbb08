// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "app/DisplaySettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>

TTemporarySettings::TTemporarySettings()
{
#ifdef Q_OS_WIN
    // The registry cannot be moved to a folder; the program's store follows
    // Qt's default format, so tests keep it in a file like on Linux.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, m_dir.path() + QStringLiteral("/user"));
        QSettings::setPath(format, QSettings::SystemScope, m_dir.path() + QStringLiteral("/system"));
    }
}

QString TTemporarySettings::filePath() const
{
#ifdef Q_OS_WIN
    return m_dir.path() + QStringLiteral("/user/Velmora/OrvantisTable.ini");
#else
    return m_dir.path() + QStringLiteral("/user/Velmora/OrvantisTable.conf");
#endif
}

void TTemporarySettings::writeRaw(const QByteArray &text) const
{
    QFile::remove(filePath());
    if (text.isEmpty())
        return;
    QDir().mkpath(m_dir.path() + QStringLiteral("/user/Velmora"));
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the settings fixture");
    file.write(text);
    // Qt's settings cache spots outside edits by size and time; a fixture of
    // the same size written within the same millisecond must still count.
    static int bump = 0;
    file.flush(); // bytes written at close would set the time to now again
    file.setFileTime(QDateTime::currentDateTime().addSecs(++bump), QFileDevice::FileModificationTime);
}

QByteArray TTemporarySettings::readRaw() const
{
    QFile file(filePath());
    QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
#ifdef Q_OS_WIN
    // Qt ends the lines it writes there with CR LF; the tests compare text.
    text.replace("\r\n", "\n");
#endif
    return text;
}

void TTemporarySettings::clear() const
{
    writeRaw({});
}

namespace {
// Only the newest script acts, so one left alive by a test cannot swallow
// the windows meant for the next.
TModalScript *currentScript = nullptr;
} // namespace

TModalScript::TModalScript()
    : m_timer(new QTimer), m_previous(currentScript)
{
    currentScript = this;
    m_timer->setInterval(10);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { poll(); });
    m_timer->start();
}

TModalScript::~TModalScript()
{
    if (currentScript == this)
        currentScript = m_previous;
    delete m_timer;
}

TModalScript &TModalScript::then(const char *className, Step step)
{
    m_steps.push_back({QByteArray(className), std::move(step)});
    return *this;
}

namespace {
void closeWindow(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->done(QDialog::Rejected);
    else
        window->close();
}
} // namespace

void TModalScript::poll()
{
    if (currentScript != this)
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == m_last) {
        // A window left open by a step is closed after a grace period.
        if (modal && modal == m_last && ++m_idleTicks > 300)
            closeWindow(modal);
        return;
    }
    m_idleTicks = 0;
    m_last = modal;
    m_seen << QString::fromLatin1(modal->metaObject()->className());
    if (m_steps.empty() || !modal->inherits(m_steps.front().className.constData())) {
        ++m_unexpected;
        closeWindow(modal);
        return;
    }
    Pending step = std::move(m_steps.front());
    m_steps.pop_front();
    QPointer<QWidget> guard(modal);
    step.step(modal);
    // Let the step's clicks take effect before deciding the window was left open.
    QTimer::singleShot(200, modal, [guard] { closeWindow(guard); });
}

QString messageText(QWidget *box)
{
    auto *message = qobject_cast<QMessageBox *>(box);
    return message ? message->text() : QString();
}

QString messageTitle(QWidget *box)
{
    return box ? box->windowTitle() : QString();
}

int messageIcon(QWidget *box)
{
    auto *message = qobject_cast<QMessageBox *>(box);
    return message ? int(message->icon()) : -1;
}

void pressMessageButton(QWidget *box, int standardButton)
{
    auto *message = qobject_cast<QMessageBox *>(box);
    if (!message)
        return;
    if (QAbstractButton *button = message->button(QMessageBox::StandardButton(standardButton)))
        button->click();
}

void clickButton(QWidget *window, const char *objectName)
{
    if (auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(objectName)))
        QTest::mouseClick(button, Qt::LeftButton);
}

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
// Read-only attributes do not stop Wine running as root, and a folder's do not
// stop Windows: there is no portable way to make a path unwritable here.
bool makeUnwritable(const QString &)
{
    return false;
}

void makeWritable(const QString &)
{
}
#else
#include <unistd.h>

namespace {
bool runChattr(const char *flag, const QString &path)
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {QString::fromLatin1(flag), path});
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit
        && chattr.exitCode() == 0;
}
} // namespace

bool makeUnwritable(const QString &path)
{
    if (::geteuid() != 0) {
        const QFileInfo info(path);
        QFile::Permissions p = QFile::ReadOwner | QFile::ReadUser;
        if (info.isDir())
            p |= QFile::ExeOwner | QFile::ExeUser;
        return QFile::setPermissions(path, p);
    }
    return runChattr("+i", path);
}

void makeWritable(const QString &path)
{
    if (::geteuid() != 0) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        return;
    }
    runChattr("-i", path);
}
#endif

QList<int> catalogueList()
{
    const TPropertyOrder order = catalogueOrder();
    return QList<int>(order.begin(), order.end());
}
