#pragma once

#include "domain/model/common/JsonRecord.h"

// A grid row holding one text under one key (further interfaces, documents,
// services... that the user adds). The step screens hand such rows over as
// bare texts and the stored JSON keeps them as objects; both read back alike.
// A row never reads back as predefined: isDefault is false after reading.
//
// Derived names its key and field:
//     static constexpr const char *valueKey = "interface";
//     static constexpr auto valueField = &Interface::interfaceName;
template <class Derived>
struct TextValueRow : GridRowRecord<Derived> {
    TextValueRow()
    {
        this->isDefault = false;
        this->isSelected = false;
    }

    static Derived fromText(const QString &text)
    {
        Derived row;
        row.*Derived::valueField = text;
        row.afterRead(Json());
        return row;
    }

    template <class IO>
    void io(IO &f)
    {
        f(Derived::valueKey, static_cast<Derived &>(*this).*Derived::valueField);
        f("isDefault", this->isDefault, record::WriteOnly{});  // never read back
    }

    void afterRead(const Json &)
    {
        this->isDefault = false;
        this->isSelected.reset();
    }
};
