/*
 * Sets up the shared signature form for the OQ, with its member key and success texts, and builds
 * the request that submits the signatures.
 */
#include "presentation/screens/oq/OQSignatureIdentificationStep10Widget.h"

OQSignatureIdentificationStep10Widget::OQSignatureIdentificationStep10Widget(StepView *view,
                                                                             const CommonValues &prepared)
    : SignatureIdentificationStepForm(view, prepared,
                                      {.membersKey = QStringLiteral("identifications"),
                                       .successText = QStringLiteral("oq.LBLOperationqualificationsuccess1"),
                                       .successText2 = QStringLiteral("oq.LBLOperationqualificationsuccess2")})
{
}

// The server reads the members from "identifications"; "teamMembers" and the
// lower-case flag go along as its request expects them.
Json OQSignatureIdentificationStep10Widget::body(const StepBodyValues &values)
{
    // The draft flag is fixed at false, so this form only ever submits. These key spellings
    // reappear in the step's bodyLeadingKeys and bodyOnlyKeys, so a key renamed here has to be
    // renamed there too.
    return Json{{"operationqualificationID", values.qualificationID},
                {"userID", values.userID.toStdString()},
                {"issavedforlater", false},
                {"teamMembers", Json::array()},
                {"identifications", stampedMembers(values)}};
}
