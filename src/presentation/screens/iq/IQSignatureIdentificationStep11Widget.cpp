/*
 * Supplies the IQ's member key and its two success texts to the shared signature form, and builds
 * the request body of the step.
 */
#include "presentation/screens/iq/IQSignatureIdentificationStep11Widget.h"

IQSignatureIdentificationStep11Widget::IQSignatureIdentificationStep11Widget(StepView *view,
                                                                             const CommonValues &prepared)
    : SignatureIdentificationStepForm(view, prepared,
                                      {.membersKey = QStringLiteral("teamMembers"),
                                       .successText = QStringLiteral("iq.LBLInstallationqualificationsuccess1"),
                                       .successText2 = QStringLiteral("iq.LBLInstallationqualificationsuccess2")})
{
}

// The IQ's identifier goes out as qualificationID, and the members are stamped from the same
// values as the other two fields.
Json IQSignatureIdentificationStep11Widget::body(const StepBodyValues &values)
{
    return Json{{"qualificationID", values.qualificationID},
                {"userID", values.userID.toStdString()},
                {"teamMembers", stampedMembers(values)}};
}
