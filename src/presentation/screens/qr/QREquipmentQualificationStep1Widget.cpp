#include "presentation/screens/qr/QREquipmentQualificationStep1Widget.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepView.h"
#include "servicelayer/steps/StepRules.h"

#include <QGridLayout>
#include <QVBoxLayout>

const QStringList &QREquipmentQualificationStep1Widget::answerKeys()
{
    static const QStringList keys{"qrRequirements", "qrBalanceOperation"};
    return keys;
}

QREquipmentQualificationStep1Widget::QREquipmentQualificationStep1Widget(StepView *view) : StepForm(view)
{
    const Json &record = view->record();
    for (const QString &key : answerKeys())
        _answers.insert(key, StepRules::fieldText(record, key));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *answers = new QGridLayout;
    answers->setHorizontalSpacing(20);
    answers->addWidget(makeAnswer("qrRequirements", "pq.LBLEquipmentMeetAll", "pq.LBLPleaseProvideEquipmentMeetAll"), 0,
                       0, Qt::AlignTop);
    answers->addWidget(
        makeAnswer("qrBalanceOperation", "pq.LBLBalanceWeighing", "pq.LBLPleaseProvideBalanceWeighing"), 0, 1,
        Qt::AlignTop);
    answers->setColumnStretch(0, 1);
    answers->setColumnStretch(1, 1);
    column->addLayout(answers);

    const bool readOnly = view->isReadOnly();
    _remarks = new TulvoFormTextBox({.labelText = "iq.LBLRemarks",
                                     .hintText = "iq.LBLEnterTheRemarks",
                                     .initialValue = StepRules::fieldText(record, "qrRemarks"),
                                     .maxLines = readOnly ? std::nullopt : std::optional<int>(12),
                                     .isReadOnly = readOnly,
                                     .maxWidth = QWIDGETSIZE_MAX,
                                     .minHeight = 100},
                                    this);
    _remarks->setObjectName(QStringLiteral("qrRemarks"));
    column->addWidget(_remarks);
    view->bindEditField(_remarks, {.key = QStringLiteral("qrRemarks"), .newValue = [this] { return _remarks->text(); }});
    column->addStretch(1);
}

TulvoRadioButton *QREquipmentQualificationStep1Widget::makeAnswer(const QString &key, const char *label,
                                                                  const char *error)
{
    // Option set 0: Yes, No, N/A.
    auto *radio = new TulvoRadioButton({.optionSet = 0,
                                        .value = _answers.value(key),
                                        .onChanged = [this, key](int, const QString &text) { answer(key, text); },
                                        .labelText = label,
                                        .isMandatory = true,
                                        .errorText = TrText(error),
                                        .isReadOnly = view()->isReadOnly()},
                                       this);
    radio->setObjectName(key);
    _answerFields.insert(key, radio);
    view()->bindEditField(radio, {.key = key, .newValue = [this, key] { return _answers.value(key); }});
    return radio;
}

void QREquipmentQualificationStep1Widget::answer(const QString &key, const QString &text)
{
    if (!_answerFields.contains(key))
        return;
    _answers[key] = text;
    _answerFields.value(key)->setValue(text);
    _answerFields.value(key)->setShowError(false);
}

QWidget *QREquipmentQualificationStep1Widget::missingAnswer()
{
    QWidget *first = nullptr;
    for (const QString &key : answerKeys()) {
        const bool missing = _answers.value(key).isEmpty();
        _answerFields.value(key)->setShowError(missing);
        if (missing && !first)
            first = _answerFields.value(key);
    }
    return first;
}

Json QREquipmentQualificationStep1Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    for (const QString &key : answerKeys())
        body[key.toStdString()] = _answers.value(key).toStdString();
    body["qrRemarks"] = values.remark(_remarks->text()).toStdString();
    body["userId"] = values.userID.toStdString();
    return body;
}

void QREquipmentQualificationStep1Widget::afterSaveAndNext(const TulvoResponse &answer)
{
    const std::string key = view()->step().q().idKey.toStdString();
    StepRouteValues values = StepRules::afterSave(view()->route(), 2);
    if (answer.data.is_object() && answer.data.contains(key) && answer.data[key].is_number_integer())
        values.qualificationID = answer.data[key].get<qint64>();
    view()->openStep(2, values);
}
