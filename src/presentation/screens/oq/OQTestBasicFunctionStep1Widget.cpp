#include "presentation/screens/oq/OQTestBasicFunctionStep1Widget.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/oq/SpecialFunctionRowEditor.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "servicelayer/steps/StepRules.h"

#include <QGridLayout>
#include <QVBoxLayout>

const QStringList &OQTestBasicFunctionStep1Widget::answerKeys()
{
    static const QStringList keys{"oqSwitchCondition", "oqApplianceCondition", "oqTareFunction", "oqPrintFunction"};
    return keys;
}

OQTestBasicFunctionStep1Widget::OQTestBasicFunctionStep1Widget(StepView *view) : StepForm(view)
{
    const Json &record = view->record();
    for (const QString &key : answerKeys())
        _answers.insert(key, StepRules::fieldText(record, key));
    _rows = OperationQualificationStep1::fromJson(record).specialFunctions.value_or(std::vector<SpecialFunctions>{});

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *title = new TrLabel("oq.LBLSubtitlebasicfunction", subtitleStyle, this);
    title->setWordWrap(true);
    column->addWidget(title);

    auto *questions = new QGridLayout;
    questions->setHorizontalSpacing(20);
    questions->setVerticalSpacing(12);
    questions->addWidget(makeQuestion("oqSwitchCondition", "oq.LBLSubsubtitleswitchunit",
                                      "oq.LBLIstheswitchontheunitingoodworkingcondition",
                                      "oq.LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition"),
                         0, 0, Qt::AlignTop);
    questions->addWidget(makeQuestion("oqApplianceCondition", "oq.LBLSubsubtitleturnappliance",
                                      "oq.LBLIsturningofftheapplianceingoodworkingcondition",
                                      "oq.LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition"),
                         0, 1, Qt::AlignTop);
    questions->addWidget(makeQuestion("oqTareFunction", "oq.LBLSubsubtitletarefunction",
                                      "oq.LBLIsthetarefunctionontheunitingoodworkingcondition",
                                      "oq.LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition"),
                         1, 0, Qt::AlignTop);
    questions->addWidget(makeQuestion("oqPrintFunction", "oq.LBLSubsubtitleprintfunction",
                                      "oq.LBLIstheprintfunctionontheunitingoodworkingcondition",
                                      "oq.LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition"),
                         1, 1, Qt::AlignTop);
    column->addLayout(questions);

    // The list is not part of edit mode: a completed OQ shows it read-only.
    const bool readOnly = view->isReadOnly();
    _functions = new StepEntryList(specialFunctionListParams(_rows, readOnly, view), this);
    _functions->setObjectName(QStringLiteral("specialFunctions"));
    column->addWidget(_functions);

    _remarks = new TulvoFormTextBox({.labelText = "oq.LBLRemarks",
                                     .hintText = "iq.LBLEnterTheRemarks",
                                     .initialValue = StepRules::fieldText(record, "oqStep1Remarks"),
                                     .maxLines = readOnly ? std::nullopt : std::optional<int>(6),
                                     .isReadOnly = readOnly,
                                     .maxWidth = QWIDGETSIZE_MAX},
                                    this);
    _remarks->setObjectName(QStringLiteral("oqStep1Remarks"));
    column->addWidget(_remarks);
    view->bindEditField(_remarks, {.key = QStringLiteral("oqStep1Remarks"), .newValue = [this] { return _remarks->text(); }});
    column->addStretch(1);
}

QWidget *OQTestBasicFunctionStep1Widget::makeQuestion(const QString &key, const char *subtitle, const char *question,
                                                      const char *error)
{
    auto *cell = new QWidget(this);
    auto *cellColumn = new QVBoxLayout(cell);
    cellColumn->setContentsMargins(0, 0, 0, 0);
    auto *label = new TrLabel(subtitle, subtitleStyle, cell);
    label->setWordWrap(true);
    cellColumn->addWidget(label);
    auto *radio = new TulvoRadioButton({.optionSet = 0,
                                        .value = _answers.value(key),
                                        .onChanged = [this, key](int, const QString &text) { answer(key, text); },
                                        .labelText = question,
                                        .isMandatory = true,
                                        .errorText = error,
                                        .isReadOnly = view()->isReadOnly()},
                                       cell);
    radio->setObjectName(key);
    _answerFields.insert(key, radio);
    view()->bindEditField(radio, {.key = key, .newValue = [this, key] { return _answers.value(key); }});
    cellColumn->addWidget(radio);
    return cell;
}

void OQTestBasicFunctionStep1Widget::answer(const QString &key, const QString &text)
{
    if (!_answerFields.contains(key))
        return;
    _answers[key] = text;
    _answerFields.value(key)->setValue(text);
}

QWidget *OQTestBasicFunctionStep1Widget::missingAnswer()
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

Json OQTestBasicFunctionStep1Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    for (const QString &key : answerKeys())
        body[key.toStdString()] = _answers.value(key).toStdString();
    Json rows = Json::array();
    for (const SpecialFunctions &row : _rows)
        rows.push_back(row.toJson());
    body["specialFunctions"] = std::move(rows);
    body["oqStep1Remarks"] = values.remark(_remarks->text()).toStdString();
    return body;
}

void OQTestBasicFunctionStep1Widget::afterSaveAndNext(const TulvoResponse &answer)
{
    const std::string key = view()->step().q().idKey.toStdString();
    StepRouteValues values = StepRules::afterSave(view()->route(), 2);
    if (answer.data.is_object() && answer.data.contains(key) && answer.data[key].is_number_integer())
        values.qualificationID = answer.data[key].get<qint64>();
    view()->openStep(2, values);
}
