/*
 * Builds the form for the four function checks, the list of special functions and the remarks, and
 * turns the input back into a request body. The constructor fills everything from the view's
 * record; after that the answers are held in _answers and the special functions in _rows. The keys
 * from answerKeys() link the parts, as the same keys are used to show, check and write the
 * answers. After a successful save, step 2 is opened with the identifier of the OQ.
 */
#include "presentation/screens/oq/OQTestBasicFunctionStep1Widget.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/RemarksBox.h"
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
    // A further question needs both a key here and a cell in the constructor. Without the key its
    // answer would be neither checked nor sent.
    static const QStringList keys{"oqSwitchCondition", "oqApplianceCondition", "oqTareFunction", "oqPrintFunction"};
    return keys;
}

OQTestBasicFunctionStep1Widget::OQTestBasicFunctionStep1Widget(StepView *view) : StepForm(view), _answers(view)
{
    const Json &record = view->record();
    // The rows have to be loaded before the list below is made from them. A record without special
    // functions gives an empty list.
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

    _remarks = makeRemarksBox(view, this, {.key = QStringLiteral("oqStep1Remarks"), .label = "oq.LBLRemarks"});
    column->addWidget(_remarks);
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
    // The saved answer is read from the record under the same key that body() later writes, so a
    // stored step shows its answers again.
    cellColumn->addWidget(_answers.add(cell, key, StepRules::fieldText(view()->record(), key),
                                       {.label = question, .missing = error}));
    return cell;
}

QWidget *OQTestBasicFunctionStep1Widget::missingAnswer()
{
    // Only the four answers are checked here; the special functions and the remarks may be left
    // empty.
    return _answers.showMissing(answerKeys());
}

Json OQTestBasicFunctionStep1Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    _answers.writeTo(body, answerKeys());
    // The array is sent even when there are no rows, so the key is present in every body.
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
    // An integer in the answer replaces the identifier taken from the route: an answer with 57
    // opens step 2 for OQ 57, and an OQ created offline passes on its 0. Any other answer leaves
    // the value that afterSave gave. This has to happen before openStep, which receives the
    // values.
    if (answer.data.is_object() && answer.data.contains(key) && answer.data[key].is_number_integer())
        values.qualificationID = answer.data[key].get<qint64>();
    view()->openStep(2, values);
}
