#pragma once

// Types the tests' data tables hold, declared once: a test file declaring
// one itself would clash with another file's declaration in its batch.
#include "domain/model/common/Json.h"

#include <QMetaType>
#include <QString>
#include <optional>

Q_DECLARE_METATYPE(Json)
Q_DECLARE_METATYPE(std::optional<QString>)
