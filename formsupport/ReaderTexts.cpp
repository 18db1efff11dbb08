// SPDX-License-Identifier: MIT
#include "formsupport/ReaderTexts.h"

#include <QAccessible>
#include <QHash>

#include <utility>

namespace {
class TPendingReaderTexts : public QAccessible::ActivationObserver
{
public:
    TPendingReaderTexts() { QAccessible::installActivationObserver(this); }

    void keep(QObject *owner, std::function<void()> build)
    {
        if (!m_builds.contains(owner)) {
            QObject::connect(owner, &QObject::destroyed, [this](QObject *gone) { m_builds.remove(gone); });
        }
        m_builds.insert(owner, std::move(build));
    }

    [[nodiscard]] bool listening() const { return m_listening; }

    void accessibilityActiveChanged(bool active) override
    {
        m_listening = active;
        if (!active)
            return;
        // A build may make further owners wait; those run on the next turn.
        const QHash<QObject *, std::function<void()>> builds = std::exchange(m_builds, {});
        for (const auto &build : builds)
            build();
    }

private:
    QHash<QObject *, std::function<void()>> m_builds;
    bool m_listening = false;
};

// From the start, so that no activation goes unseen.
TPendingReaderTexts pending;
} // namespace

void buildForReaders(QObject *owner, std::function<void()> build)
{
    if (QAccessible::isActive() || pending.listening()) {
        build();
        return;
    }
    pending.keep(owner, std::move(build));
}
