// SPDX-License-Identifier: MIT
#include "UiaProviders.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

// The pattern interfaces the checks read, which MinGW's headers leave out;
// laid out as UIAutomationCore.idl has them, up to the last method used.
// Outside the anonymous namespace: there, with no class of this file
// implementing them, GCC would take every call for a pure virtual one.
struct TPoint
{
    double x;
    double y;
};

struct ITextRange : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE Clone(ITextRange **) = 0;
    virtual HRESULT STDMETHODCALLTYPE Compare(ITextRange *, BOOL *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareEndpoints(int, ITextRange *, int, int *) = 0;
    virtual HRESULT STDMETHODCALLTYPE ExpandToEnclosingUnit(int) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAttribute(int, VARIANT, BOOL, ITextRange **) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindText(BSTR, BOOL, BOOL, ITextRange **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAttributeValue(int, VARIANT *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetBoundingRectangles(SAFEARRAY **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetEnclosingElement(IRawElementProviderSimple **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR *text) = 0;
};

struct ITextPattern : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVisibleRanges(SAFEARRAY **) = 0;
    virtual HRESULT STDMETHODCALLTYPE RangeFromChild(IRawElementProviderSimple *, ITextRange **) = 0;
    virtual HRESULT STDMETHODCALLTYPE RangeFromPoint(TPoint, ITextRange **) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DocumentRange(ITextRange **range) = 0;
};

struct IValuePattern : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR *value) = 0;
};

struct IGridPattern : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple **cell) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowCount(int *rows) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(int *columns) = 0;
};

namespace {
constexpr IID ValuePatternIid = {0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};
constexpr IID TextPatternIid = {0x3589c92c, 0x63f3, 0x4367, {0x99, 0xbb, 0xad, 0xa6, 0x53, 0xb7, 0x7c, 0xf2}};
constexpr IID GridPatternIid = {0xb17d6187, 0x0907, 0x464b, {0xa1, 0x68, 0x0e, 0xf1, 0x7a, 0x15, 0x72, 0xb1}};

using TReturnProvider = LRESULT(WINAPI *)(HWND, WPARAM, LPARAM, IRawElementProviderSimple *);
using TGetProcAddress = FARPROC(WINAPI *)(HMODULE, LPCSTR);

TGetProcAddress realGetProcAddress = nullptr;
IRawElementProviderSimple *captured = nullptr;

// Keeps the provider instead of handing it to a client: the caller of
// WM_GETOBJECT is this process.
LRESULT WINAPI keepProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple *provider)
{
    if (captured)
        captured->Release();
    captured = provider;
    if (captured)
        captured->AddRef();
    return 0;
}

FARPROC WINAPI resolveCapturing(HMODULE module, LPCSTR name)
{
    FARPROC found = realGetProcAddress(module, name);
    // A name, not an ordinal.
    if (found && reinterpret_cast<ULONG_PTR>(name) > 0xffff
        && std::strcmp(name, "UiaReturnRawElementProvider") == 0)
        return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&keepProvider));
    return found;
}

// Points the import of function in module's import table at replacement;
// returns what it pointed at, or null.
void *patchImport(HMODULE module, const char *function, void *replacement)
{
    auto *base = reinterpret_cast<BYTE *>(module);
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress)
        return nullptr;
    void *original = nullptr;
    for (auto *library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
         library->Name; ++library) {
        if (!library->OriginalFirstThunk)
            continue;
        const auto *names = reinterpret_cast<const IMAGE_THUNK_DATA *>(base + library->OriginalFirstThunk);
        auto *entries = reinterpret_cast<IMAGE_THUNK_DATA *>(base + library->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++entries) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto *byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char *>(byName->Name), function) != 0)
                continue;
            DWORD protection = 0;
            if (!VirtualProtect(&entries->u1.Function, sizeof entries->u1.Function, PAGE_READWRITE, &protection))
                continue;
            original = reinterpret_cast<void *>(entries->u1.Function);
            entries->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(&entries->u1.Function, sizeof entries->u1.Function, protection, &protection);
        }
    }
    return original;
}

QString fromBstr(BSTR text)
{
    return text ? QString::fromWCharArray(text, int(SysStringLen(text))) : QString();
}

// The Navigate results are fragments; the checks read them as simple providers.
TComRef<IRawElementProviderFragment> fragmentOf(const TProvider &element)
{
    return element.as<IRawElementProviderFragment>(IID_IRawElementProviderFragment);
}

TProvider navigate(const TProvider &element, NavigateDirection direction)
{
    const TComRef<IRawElementProviderFragment> fragment = fragmentOf(element);
    TComRef<IRawElementProviderFragment> target;
    if (!fragment || FAILED(fragment->Navigate(direction, target.out())))
        return {};
    return target.as<IRawElementProviderSimple>(IID_IRawElementProviderSimple);
}

template <typename T>
TComRef<T> pattern(const TProvider &element, PATTERNID id, const IID &iid)
{
    TComRef<IUnknown> unknown;
    if (!element || FAILED(element->GetPatternProvider(id, unknown.out())))
        return {};
    return unknown.as<T>(iid);
}
} // namespace

bool captureRootProviders()
{
    HMODULE gui = GetModuleHandleW(L"Qt6Gui.dll");
    if (!gui)
        return false;
    realGetProcAddress = reinterpret_cast<TGetProcAddress>(
        patchImport(gui, "GetProcAddress", reinterpret_cast<void *>(&resolveCapturing)));
    return realGetProcAddress != nullptr;
}

TProvider rootProvider(QWidget *window)
{
    if (captured)
        captured->Release();
    captured = nullptr;
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    SendMessageW(hwnd, WM_GETOBJECT, 0, UiaRootObjectId);
    return TProvider(std::exchange(captured, nullptr));
}

QString stringProperty(const TProvider &element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    if (!element || FAILED(element->GetPropertyValue(property, &value)))
        return {};
    const QString text = value.vt == VT_BSTR ? fromBstr(value.bstrVal) : QString();
    VariantClear(&value);
    return text;
}

int intProperty(const TProvider &element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    if (!element || FAILED(element->GetPropertyValue(property, &value)))
        return 0;
    const int number = value.vt == VT_I4 ? int(value.lVal) : 0;
    VariantClear(&value);
    return number;
}

bool boolProperty(const TProvider &element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    if (!element || FAILED(element->GetPropertyValue(property, &value)))
        return false;
    const bool set = value.vt == VT_BOOL && value.boolVal != VARIANT_FALSE;
    VariantClear(&value);
    return set;
}

std::optional<QString> patternValue(const TProvider &element)
{
    const TComRef<IValuePattern> value = pattern<IValuePattern>(element, UIA_ValuePatternId, ValuePatternIid);
    BSTR text = nullptr;
    if (!value || FAILED(value->get_Value(&text)))
        return std::nullopt;
    const QString result = fromBstr(text);
    SysFreeString(text);
    return result;
}

std::optional<QString> patternText(const TProvider &element)
{
    const TComRef<ITextPattern> textPattern = pattern<ITextPattern>(element, UIA_TextPatternId, TextPatternIid);
    TComRef<ITextRange> range;
    if (!textPattern || FAILED(textPattern->get_DocumentRange(range.out())) || !range)
        return std::nullopt;
    BSTR text = nullptr;
    if (FAILED(range->GetText(-1, &text)))
        return std::nullopt;
    const QString result = fromBstr(text);
    SysFreeString(text);
    return result;
}

std::pair<int, int> gridSize(const TProvider &element)
{
    const TComRef<IGridPattern> grid = pattern<IGridPattern>(element, UIA_GridPatternId, GridPatternIid);
    int rows = -1;
    int columns = -1;
    if (!grid || FAILED(grid->get_RowCount(&rows)) || FAILED(grid->get_ColumnCount(&columns)))
        return {-1, -1};
    return {rows, columns};
}

TProvider gridCell(const TProvider &element, int row, int column)
{
    const TComRef<IGridPattern> grid = pattern<IGridPattern>(element, UIA_GridPatternId, GridPatternIid);
    TProvider cell;
    if (!grid || FAILED(grid->GetItem(row, column, cell.out())))
        return {};
    return cell;
}

TProvider parentOf(const TProvider &element)
{
    return navigate(element, NavigateDirection_Parent);
}

std::vector<TProvider> childrenOf(const TProvider &element)
{
    std::vector<TProvider> children;
    // Bounded, so that a sibling chain that loops cannot hang the check.
    constexpr std::size_t MaxChildren = 1000;
    for (TProvider child = navigate(element, NavigateDirection_FirstChild); child && children.size() < MaxChildren;
         child = navigate(child, NavigateDirection_NextSibling))
        children.push_back(child);
    return children;
}

std::vector<TProvider> descendantsOf(const TProvider &root)
{
    std::vector<TProvider> found;
    std::vector<TProvider> pending = childrenOf(root);
    std::reverse(pending.begin(), pending.end());
    constexpr std::size_t MaxElements = 5000;
    while (!pending.empty() && found.size() < MaxElements) {
        TProvider next = pending.back();
        pending.pop_back();
        std::vector<TProvider> children = childrenOf(next);
        pending.insert(pending.end(), children.rbegin(), children.rend());
        found.push_back(std::move(next));
    }
    return found;
}

TProvider focusOf(const TProvider &root)
{
    const auto fragmentRoot = root.as<IRawElementProviderFragmentRoot>(IID_IRawElementProviderFragmentRoot);
    TComRef<IRawElementProviderFragment> focus;
    if (!fragmentRoot || FAILED(fragmentRoot->GetFocus(focus.out())))
        return {};
    return focus.as<IRawElementProviderSimple>(IID_IRawElementProviderSimple);
}

QString objectNameOf(const TProvider &element)
{
    const QString id = stringProperty(element, UIA_AutomationIdPropertyId);
    return id.mid(id.lastIndexOf(QLatin1Char('.')) + 1);
}

TProvider findByObjectName(const TProvider &root, const QString &name)
{
    for (const TProvider &element : descendantsOf(root)) {
        if (objectNameOf(element) == name)
            return element;
    }
    return {};
}
