/*
 * Builds the form of QR step 1 from the view's record and turns what the user entered into the
 * body of the save. StepAnswers holds both questions under their JSON keys; the constructor adds
 * them there, and the missing-answer check and the body look them up through answerKeys(), so the
 * two key lists must agree. After a save, step 2 opens with the new report's identifier in its
 * route values.
 */
#include "presentation/screens/qr/QREquipmentQualificationStep1Widget.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepView.h"
#include "servicelayer/steps/StepRules.h"

#include <QGridLayout>
#include <QVBoxLayout>

const QStringList &QREquipmentQualificationStep1Widget::answerKeys()
{
    static const QStringList keys{"qrRequirements", "qrBalanceOperation"};
    return keys;
}

QREquipmentQualificationStep1Widget::QREquipmentQualificationStep1Widget(StepView *view)
    : StepForm(view), _answers(view)
{
    const Json &record = view->record();
    // Each question starts with the text the record holds under its key, so an answer already
    // stored shows again.
    const auto question = [&](const char *key, const char *label, const char *missing) {
        return _answers.add(this, QString::fromLatin1(key), StepRules::fieldText(record, key),
                            {.label = label, .missing = missing});
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *answers = new QGridLayout;
    answers->setHorizontalSpacing(20);
    answers->addWidget(question("qrRequirements", "pq.LBLEquipmentMeetAll", "pq.LBLPleaseProvideEquipmentMeetAll"), 0,
                       0, Qt::AlignTop);
    answers->addWidget(question("qrBalanceOperation", "pq.LBLBalanceWeighing", "pq.LBLPleaseProvideBalanceWeighing"),
                       0, 1, Qt::AlignTop);
    answers->setColumnStretch(0, 1);
    answers->setColumnStretch(1, 1);
    column->addLayout(answers);

    _remarks = makeRemarksBox(view, this, {.key = QStringLiteral("qrRemarks"), .maxLines = 12, .minHeight = 100});
    column->addWidget(_remarks);
    column->addStretch(1);
}

QWidget *QREquipmentQualificationStep1Widget::missingAnswer()
{
    return _answers.showMissing(answerKeys());
}

Json QREquipmentQualificationStep1Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    _answers.writeTo(body, answerKeys());
    body["qrRemarks"] = values.remark(_remarks->text()).toStdString();
    body["userId"] = values.userID.toStdString();
    return body;
}

void QREquipmentQualificationStep1Widget::afterSaveAndNext(const TulvoResponse &answer)
{
    const std::string key = view()->step().q().idKey.toStdString();
    StepRouteValues values = StepRules::afterSave(view()->route(), 2);
    // The tests run in this order because operator[] on a const Json needs an object that has the
    // key. An integer 42 under the key becomes the qualificationID; the text "42" is passed over,
    // and the values from afterSave stay as they are.
    if (answer.data.is_object() && answer.data.contains(key) && answer.data[key].is_number_integer())
        values.qualificationID = answer.data[key].get<qint64>();
    view()->openStep(2, values);
}
