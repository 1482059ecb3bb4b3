#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class InterfaceLanguage {
public:
    // The interface language code stored under "language" ("0" when never
    // stored). Throws when the stored value is empty.
    static QCoro::Task<QString> getCurrentLanguage();
};
