#pragma once

#include "domain/model/common/JsonRecord.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// The caller's list of row records as DalmiDataGrid sees it: the grid reads
// the list itself, not a copy, so rows added, removed or edited in place show
// at the grid's next refresh(). Accepts a pointer to a std::vector or QList of
// records (or of pointers to them), optionally wrapped in std::optional; an
// absent list (default-constructed, a null pointer or an empty optional)
// counts as empty. The list must outlive the grid or be replaced first.
// A record with a member `signature` (Base64 PNG, whatever its JSON key), or
// a deviation with its `deviationSignature`, offers it to the grid's
// signature column; other records offer nothing.
class GridRows {
public:
    GridRows() = default;

    template <class Container>
    GridRows(Container *rows) // NOLINT: a list pointer converts implicitly
    {
        if (!rows)
            return;
        _size = [rows] { return sizeOf(*rows); };
        _at = [rows](int i) { return rowAt(*rows, i); };
        _signatureAt = [rows](int i) { return signatureOf(elementAt(*rows, i)); };
    }

    int size() const { return _size ? _size() : 0; }
    GridRow *at(int index) const { return _at && index >= 0 && index < size() ? _at(index) : nullptr; }
    bool isAbsent() const { return !_size; }
    std::optional<QString> signatureAt(int index) const
    {
        return _signatureAt && index >= 0 && index < size() ? _signatureAt(index) : std::nullopt;
    }

private:
    template <class T>
    static GridRow *asRow(T &element)
    {
        if constexpr (std::is_pointer_v<T>)
            return element;
        else if constexpr (requires { element.get(); element.operator->(); })
            return element.get();
        else
            return &element;
    }

    template <class C>
    static int sizeOf(C &rows)
    {
        if constexpr (requires { rows.has_value(); })
            return rows.has_value() ? int(rows->size()) : 0;
        else
            return int(rows.size());
    }

    template <class C>
    static auto &elementAt(C &rows, int i)
    {
        if constexpr (requires { rows.has_value(); })
            return (*rows)[i];
        else
            return rows[i];
    }

    template <class C>
    static GridRow *rowAt(C &rows, int i)
    {
        return asRow(elementAt(rows, i));
    }

    template <class T>
    static std::optional<QString> signatureOf(T &element)
    {
        if constexpr (std::is_pointer_v<T> || requires { element.get(); element.operator->(); })
            return signatureOf(*element);
        else if constexpr (requires { std::optional<QString>(element.signature); })
            return element.signature;
        else if constexpr (requires { std::optional<QString>(element.deviationSignature); })
            return element.deviationSignature;
        else
            return std::nullopt;
    }

    std::function<int()> _size;
    std::function<GridRow *(int)> _at;
    std::function<std::optional<QString>(int)> _signatureAt;
};
