/*
 * Maps the three members to JSON keys of the same names, both ways.
 */
#include "EditedFieldInfo.h"

template <class IO>
void EditedFieldInfo::io(IO &f)
{
    f("fieldName", fieldName);
    f("fieldID", fieldID);
    f("stepNo", stepNo);
}

TULVO_RECORD_IO(EditedFieldInfo)
