/*
 * Shows three choice questions and a remarks box, filled from the step's record, and turns them
 * back into JSON for saving. The constructor registers each question in _answers under its JSON
 * key; missingAnswer() and body() later reach the answers through the same keys, so a key must be
 * spelled alike in all these places.
 */
#include "presentation/screens/oq/OQAdjustmentStep2Widget.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepView.h"
#include "servicelayer/steps/StepRules.h"

#include <QGridLayout>
#include <QVBoxLayout>

const QStringList &OQAdjustmentStep2Widget::answerKeys()
{
    // body() writes just the keys listed here, so a new question needs its key in this list to be
    // saved.
    static const QStringList keys{"oqStep2BalanceAdjustedBy", "oqStep2PrintMessage", "oqStep2AdjustmentSuccessfull"};
    return keys;
}

OQAdjustmentStep2Widget::OQAdjustmentStep2Widget(StepView *view) : StepForm(view), _answers(view)
{
    const Json &record = view->record();
    // Makes one question, preset with the record's text. A null missing text goes with the two
    // questions that may stay unanswered.
    const auto question = [&](const char *key, int optionSet, const char *label, const char *missing) {
        return _answers.add(this, QString::fromLatin1(key), StepRules::fieldText(record, key),
                            {.optionSet = optionSet, .label = label, .missing = missing});
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *answers = new QGridLayout;
    answers->setHorizontalSpacing(20);
    answers->setVerticalSpacing(12);
    // Option set 8: internally adjusted, externally adjusted, N/A.
    answers->addWidget(question("oqStep2BalanceAdjustedBy", 8, "oq.LBLWasthebalanceadjusted",
                                "oq.LBLPleaseprovideinputforwasthebalanceadjusted"),
                       0, 0, Qt::AlignTop);
    answers->addWidget(question("oqStep2PrintMessage", 0, "oq.LBLGMPGLPprint", nullptr), 0, 1, Qt::AlignTop);
    answers->addWidget(question("oqStep2AdjustmentSuccessfull", 0, "oq.LBLWastheadjustmentsuccessful", nullptr), 1, 0,
                       Qt::AlignTop);
    answers->setColumnStretch(0, 1);
    answers->setColumnStretch(1, 1);
    column->addLayout(answers);

    _remarks = makeRemarksBox(view, this, {.key = QStringLiteral("oqStep2Remarks"), .label = "oq.LBLRemarks"});
    column->addWidget(_remarks);
    column->addStretch(1);
}

QWidget *OQAdjustmentStep2Widget::missingAnswer()
{
    // Naming one key is what leaves the other two questions optional.
    return _answers.showMissing({QStringLiteral("oqStep2BalanceAdjustedBy")});
}

Json OQAdjustmentStep2Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    _answers.writeTo(body, answerKeys());
    body["oqStep2Remarks"] = values.remark(_remarks->text()).toStdString();
    return body;
}
