/*
 * Passes the envelope's keys and the stored report's keys through one io list, so the role of a
 * record shows only in which fields are set.
 */
#include "domain/model/qr/QualificationReportDetails.h"

template <class IO>
void QualificationReportDetails::io(IO &f)
{
    f("version", version);
    f("responseCode", responseCode);
    f("error", error);
    f("data", data);
    f("reviewer", reviewer);
    f("executor", executor);
    f("logBookID", logBookID);
    f("createdDate", createdDate);
    f("status", status);
    f("scheduleMaintenance", scheduleMaintenance);
    f("qualificationReportStep1", qualificationReportStep1);
}

TULVO_RECORD_IO(QualificationReportDetails)
