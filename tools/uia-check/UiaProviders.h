// SPDX-License-Identifier: MIT
#pragma once

// The UI Automation providers of this process as a Windows screen reader
// gets them: the provider Qt hands to UiaReturnRawElementProvider when a
// window is asked for WM_GETOBJECT with UiaRootObjectId, and the tree below
// it walked through the provider interfaces themselves, with no UI
// Automation client in between. Under Wine that client is what fails (its
// UiaNavigate hangs, its pattern properties answer E_NOTIMPL, IUIAutomation
// is not registered); the providers are the program's own.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <ole2.h>
// Not <uiautomation.h>: its API header does not compile as C++.
#include <uiautomationclient.h>
#include <uiautomationcore.h>

// UIAutomationCoreApi.h: the object id of a window's UI Automation root.
constexpr LPARAM UiaRootObjectId = -25;

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QWidget;

// An owned COM reference.
template <typename T>
class TComRef
{
public:
    TComRef() = default;
    // Takes over a reference the caller owns.
    explicit TComRef(T *owned)
        : m_p(owned)
    {
    }
    TComRef(const TComRef &other)
        : m_p(other.m_p)
    {
        if (m_p)
            m_p->AddRef();
    }
    TComRef(TComRef &&other) noexcept
        : m_p(std::exchange(other.m_p, nullptr))
    {
    }
    TComRef &operator=(TComRef other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }
    ~TComRef()
    {
        if (m_p)
            m_p->Release();
    }

    [[nodiscard]] T *get() const { return m_p; }
    T *operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // For an out parameter: releases what is held first.
    T **out()
    {
        *this = TComRef();
        return &m_p;
    }

    // The same object as another interface, or none.
    template <typename U>
    [[nodiscard]] TComRef<U> as(const IID &iid) const
    {
        TComRef<U> other;
        if (m_p)
            m_p->QueryInterface(iid, reinterpret_cast<void **>(other.out()));
        return other;
    }

private:
    T *m_p = nullptr;
};

using TProvider = TComRef<IRawElementProviderSimple>;

// Replaces, in Qt's GUI library, the lookup of UiaReturnRawElementProvider,
// so that what Qt hands it comes here. Call before the application object
// exists. False when the library or its import is not found.
[[nodiscard]] bool captureRootProviders();

// The provider of a shown top-level window, as a screen reader's first
// request gets it; empty when Qt answers with none.
[[nodiscard]] TProvider rootProvider(QWidget *window);

// One element's properties as a reader asks for them.
[[nodiscard]] QString stringProperty(const TProvider &element, PROPERTYID property);
[[nodiscard]] int intProperty(const TProvider &element, PROPERTYID property);
[[nodiscard]] bool boolProperty(const TProvider &element, PROPERTYID property);

// The Value pattern's value; nothing where the element has no Value pattern.
[[nodiscard]] std::optional<QString> patternValue(const TProvider &element);
// The whole text of the Text pattern's document range; nothing where the
// element has no Text pattern.
[[nodiscard]] std::optional<QString> patternText(const TProvider &element);
// The Grid pattern's size and cells; size -1, -1 where it has none.
[[nodiscard]] std::pair<int, int> gridSize(const TProvider &element);
[[nodiscard]] TProvider gridCell(const TProvider &element, int row, int column);

// The tree through IRawElementProviderFragment::Navigate.
[[nodiscard]] TProvider parentOf(const TProvider &element);
[[nodiscard]] std::vector<TProvider> childrenOf(const TProvider &element);
// Every element below root, depth first, root excluded.
[[nodiscard]] std::vector<TProvider> descendantsOf(const TProvider &root);
// The focused element, as the fragment root tells it.
[[nodiscard]] TProvider focusOf(const TProvider &root);

// The last part of an element's AutomationId, which Qt makes from the object
// names from the window down: the widget's own object name.
[[nodiscard]] QString objectNameOf(const TProvider &element);
// The first element below root whose object name is name.
[[nodiscard]] TProvider findByObjectName(const TProvider &root, const QString &name);

// Control type ids the checks name (UIAutomationClient.h).
constexpr int ListControlType = 50008;
constexpr int ListItemControlType = 50007;
constexpr int WindowControlType = 50032;
