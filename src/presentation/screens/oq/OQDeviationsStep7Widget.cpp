/*
 * Hands the shared deviations form its settings for this step, namely labels, the remarks key,
 * line counts and column widths; DeviationsStepForm supplies the behaviour, and this class adds
 * only the constructor.
 */
#include "presentation/screens/oq/OQDeviationsStep7Widget.h"

OQDeviationsStep7Widget::OQDeviationsStep7Widget(StepView *view)
    : DeviationsStepForm(view, {.dialog = {.isIQ = false, .descriptionLines = 10, .logSource = QStringLiteral("deviationstep7")},
                                .title = "oq.LBLEnterthedeviations",
                                .numberColumn = "oq.LBLDeviationnumber",
                                .remarksKey = QStringLiteral("oqStep7DeviationRemarks"),
                                .remarksLabel = "oq.LBLRemarks",
                                .remarksLines = 12,
                                .descriptionWidths = std::make_pair(300.0, 100.0)})
{
}
