#include "support/MetaTypes.h"

int QMetaTypeId<Json>::qt_metatype_id()
{
    // Known by its short name too, as Q_DECLARE_METATYPE would register it.
    static const int id = qRegisterMetaType<Json>("Json");
    return id;
}
