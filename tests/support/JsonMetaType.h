#pragma once

// Records' JSON as a column of a test's data table.
#include "domain/model/common/Json.h"

#include <QMetaType>

Q_DECLARE_METATYPE(Json)
