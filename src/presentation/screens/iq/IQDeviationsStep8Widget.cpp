/*
 * Configures the shared deviations form for IQ: dialog options, title and number column labels,
 * and a remarks field under the key deviationRemarks. All behaviour comes from DeviationsStepForm.
 */
#include "presentation/screens/iq/IQDeviationsStep8Widget.h"

IQDeviationsStep8Widget::IQDeviationsStep8Widget(StepView *view)
    : DeviationsStepForm(view, {.dialog = {.isIQ = true, .descriptionLines = 5, .logSource = QStringLiteral("deviationsstep8")},
                                .title = "iq.LBLEnterTheDeviations",
                                .numberColumn = "iq.LBLDeviationNumber",
                                .remarksKey = QStringLiteral("deviationRemarks"),
                                .remarksLabel = "iq.LBLRemarks",
                                .remarksLines = 6})
{
}
