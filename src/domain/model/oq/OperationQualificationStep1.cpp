/*
 * Maps the basic function test and its grid of special functions to and from JSON. The step's io
 * passes the rows as a vector, and the io of SpecialFunctions names the keys of one row.
 */
#include "domain/model/oq/OperationQualificationStep1.h"

using namespace record;

template <class IO>
void SpecialFunctions::io(IO &f)
{
    // The qint64 cast gives the default the member's value type; a bare 0 would be an int.
    f("functionID", functionID, Default{qint64(0)});
    f("newFunction", newFunction);
    f("functionDescription", functionDescription);
    f("functionCondition", functionCondition);
    // Passed in both directions, whereas isSelected has no key in this list.
    f("isDefault", isDefault);
}
TULVO_RECORD_IO(SpecialFunctions)

template <class IO>
void OperationQualificationStep1::io(IO &f)
{
    f("operationQualificationID", operationQualificationID);
    // The step-1 request carries no flag; a missing one means submitted.
    f("isSavedForLater", isSavedForLater, ReadDefault{false});
    f("logBookID", logBookID);
    f("oqSwitchCondition", oqSwitchCondition);
    f("oqApplianceCondition", oqApplianceCondition);
    f("oqTareFunction", oqTareFunction);
    f("oqPrintFunction", oqPrintFunction);
    f("specialFunctions", specialFunctions);
    f("oqStep1Remarks", oqStep1Remarks);
    f("language", language);
}
TULVO_RECORD_IO(OperationQualificationStep1)
