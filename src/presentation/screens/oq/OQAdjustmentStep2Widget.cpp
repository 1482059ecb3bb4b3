#include "presentation/screens/oq/OQAdjustmentStep2Widget.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepView.h"
#include "servicelayer/steps/StepRules.h"

#include <QGridLayout>
#include <QVBoxLayout>

const QStringList &OQAdjustmentStep2Widget::answerKeys()
{
    static const QStringList keys{"oqStep2BalanceAdjustedBy", "oqStep2PrintMessage", "oqStep2AdjustmentSuccessfull"};
    return keys;
}

OQAdjustmentStep2Widget::OQAdjustmentStep2Widget(StepView *view) : StepForm(view)
{
    const Json &record = view->record();
    for (const QString &key : answerKeys())
        _answers.insert(key, StepRules::fieldText(record, key));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *answers = new QGridLayout;
    answers->setHorizontalSpacing(20);
    answers->setVerticalSpacing(12);
    // Option set 8: internally adjusted, externally adjusted, N/A.
    answers->addWidget(makeAnswer("oqStep2BalanceAdjustedBy", 8, "oq.LBLWasthebalanceadjusted", true,
                                  "oq.LBLPleaseprovideinputforwasthebalanceadjusted"),
                       0, 0, Qt::AlignTop);
    answers->addWidget(makeAnswer("oqStep2PrintMessage", 0, "oq.LBLGMPGLPprint", false, nullptr), 0, 1, Qt::AlignTop);
    answers->addWidget(makeAnswer("oqStep2AdjustmentSuccessfull", 0, "oq.LBLWastheadjustmentsuccessful", false, nullptr),
                       1, 0, Qt::AlignTop);
    answers->setColumnStretch(0, 1);
    answers->setColumnStretch(1, 1);
    column->addLayout(answers);

    const bool readOnly = view->isReadOnly();
    _remarks = new TulvoFormTextBox({.labelText = "oq.LBLRemarks",
                                     .hintText = "iq.LBLEnterTheRemarks",
                                     .initialValue = StepRules::fieldText(record, "oqStep2Remarks"),
                                     .maxLines = readOnly ? std::nullopt : std::optional<int>(6),
                                     .isReadOnly = readOnly,
                                     .maxWidth = QWIDGETSIZE_MAX},
                                    this);
    _remarks->setObjectName(QStringLiteral("oqStep2Remarks"));
    column->addWidget(_remarks);
    view->bindEditField(_remarks, {.key = QStringLiteral("oqStep2Remarks"), .newValue = [this] { return _remarks->text(); }});
    column->addStretch(1);
}

TulvoRadioButton *OQAdjustmentStep2Widget::makeAnswer(const QString &key, int optionSet, const char *label,
                                                      bool isRequired, const char *error)
{
    auto *radio = new TulvoRadioButton({.optionSet = optionSet,
                                        .value = _answers.value(key),
                                        .onChanged = [this, key](int, const QString &text) { answer(key, text); },
                                        .labelText = label,
                                        .isMandatory = isRequired,
                                        .errorText = error ? TrText(error) : TrText(),
                                        .isReadOnly = view()->isReadOnly()},
                                       this);
    radio->setObjectName(key);
    _answerFields.insert(key, radio);
    view()->bindEditField(radio, {.key = key, .newValue = [this, key] { return _answers.value(key); }});
    return radio;
}

void OQAdjustmentStep2Widget::answer(const QString &key, const QString &text)
{
    if (!_answerFields.contains(key))
        return;
    _answers[key] = text;
    _answerFields.value(key)->setValue(text);
}

QWidget *OQAdjustmentStep2Widget::missingAnswer()
{
    TulvoRadioButton *adjusted = _answerFields.value(QStringLiteral("oqStep2BalanceAdjustedBy"));
    const bool missing = _answers.value(QStringLiteral("oqStep2BalanceAdjustedBy")).isEmpty();
    adjusted->setShowError(missing);
    return missing ? adjusted : nullptr;
}

Json OQAdjustmentStep2Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    for (const QString &key : answerKeys())
        body[key.toStdString()] = _answers.value(key).toStdString();
    body["oqStep2Remarks"] = values.remark(_remarks->text()).toStdString();
    return body;
}
