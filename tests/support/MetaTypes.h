#pragma once

// Types the tests' data tables hold, declared once: a test file declaring
// one itself would clash with another file's declaration in its batch.
#include "domain/model/common/Json.h"

#include <QMetaType>
#include <QString>
#include <optional>

// Json's id is registered out of line (MetaTypes.cpp). Declared with
// Q_DECLARE_METATYPE, whose registration is inline, every batch of every
// test program instantiated the record type's comparisons, streams and
// conversions (about 3 s of CPU a batch), also where no test holds a Json;
// now only the batches whose tests use it in a table do.
QT_BEGIN_NAMESPACE
template <>
struct QMetaTypeId<Json> {
    enum { Defined = 1 };
    static int qt_metatype_id();
};
QT_END_NAMESPACE

Q_DECLARE_METATYPE(std::optional<QString>)
