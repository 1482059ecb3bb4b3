/*
 * Asks two questions about the balance, each with a description that shows only while the answer
 * is Yes, and takes remarks. _answers, _answerFields and _descriptions share one index, 0 or 1,
 * which answerIndex() derives from the JSON key. A pick runs through answer(), which updates all
 * three; checkBeforeSave(), body() and answerChanges() then read that state. Saving or next()
 * leads on to step 2.
 */
#include "presentation/screens/pq/PQBasicFunctionsStep1Widget.h"

#include "domain/model/common/DateTimeHelper.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/steps/StepRules.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString pqText(const char *key)
{
    return tulvoText(QString::fromLatin1(key));
}

} // namespace

// The position of a key here is the index into the widget's arrays, so the order must match the
// two makeQuestion() calls and descriptionKey().
const QStringList &PQBasicFunctionsStep1Widget::answerKeys()
{
    static const QStringList keys{"pqStep1WeighingBalance", "pqStep1BalanceConditions"};
    return keys;
}

QString PQBasicFunctionsStep1Widget::descriptionKey(const QString &answerKey)
{
    return answerIndex(answerKey) == 0 ? QStringLiteral("descriptionOfBalance") : QStringLiteral("descriptionOfCondition");
}

// Any key other than the second one gives 0, so an unknown key is taken for the first question.
int PQBasicFunctionsStep1Widget::answerIndex(const QString &key)
{
    return key == answerKeys().at(1) ? 1 : 0;
}

QCoro::Task<CommonValues> PQBasicFunctionsStep1Widget::prepare(QString logBookID)
{
    co_return co_await StepFlow::commonValues(std::move(logBookID));
}

PQBasicFunctionsStep1Widget::PQBasicFunctionsStep1Widget(StepView *view, const CommonValues &commonValues)
    : StepForm(view)
{
    const Json &record = view->record();
    // The stored answers are read before the questions are built, because makeQuestion() uses them
    // for the starting value and for showing the description.
    for (int i = 0; i < 2; ++i)
        _answers[i] = StepRules::fieldText(record, answerKeys().at(i));
    // The translations carry their own blanks around the model.
    _question = pqText("pq.LBLPerformanceOfPQ1") + commonValues.model.value_or(QString()) + pqText("pq.LBLPerformanceOfPQ2");
    const bool readOnly = view->isReadOnly();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(16);
    // The question is already translated and has the model inserted, so it is passed as plain text
    // and not as a translation key.
    column->addWidget(makeQuestion(0, TrText::plain(_question), "pq.LBLPleaseProvidePerformanceOfPQ"));
    column->addWidget(makeQuestion(1, "pq.LBLBalanceWeighingIsOperationalPQ",
                                   "pq.LBLPleaseProvideBalanceWeighingIsOperationalPQ"));

    _remarks = makeRemarksBox(view, this, {.key = QStringLiteral("pqStep1Remarks"), .maxLines = 12, .minHeight = 100});
    column->addWidget(_remarks);
    column->addStretch(1);

    // Leaving edit mode clears both flags, so on a read-only step no description stays open for
    // input after its question's editing has ended.
    connect(view, &StepView::editModeChanged, this, [this](bool isEditMode) {
        if (isEditMode)
            return;
        _isQuestionEditing[0] = _isQuestionEditing[1] = false;
        updateEditable();
    });
    updateEditable();
}

// Builds one row: the radio button on the left and its description on the right. The index picks
// the slots in the member arrays and, through the key, the JSON fields of both controls.
QWidget *PQBasicFunctionsStep1Widget::makeQuestion(int index, const TrText &label, const char *error)
{
    const QString key = answerKeys().at(index);
    const QString descKey = descriptionKey(key);
    const bool readOnly = view()->isReadOnly();
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);

    auto *radio = new TulvoRadioButton({.optionSet = 0,
                                        .value = _answers[index],
                                        .onChanged = [this, key](int, const QString &text) { answer(key, text); },
                                        .labelText = label,
                                        .isMandatory = true,
                                        .errorText = error,
                                        .isReadOnly = readOnly},
                                       row);
    radio->setObjectName(key);
    _answerFields[index] = radio;
    // An edit of the answer can also change the description, so answerChanges() supplies both
    // changes together. onEditing opens the description along with its question, letting the user
    // fill it in right after picking Yes.
    view()->bindEditField(radio, {.key = key,
                                  .newValue = [this, index] { return _answers[index]; },
                                  .dependentChanges = [this, key] { return answerChanges(key); },
                                  .onEditing =
                                      [this, index](bool isEditing) {
                                          _isQuestionEditing[index] = isEditing;
                                          updateEditable();
                                      }});
    layout->addWidget(radio, 0, Qt::AlignTop);

    // The validator looks at the current answer each time it runs: an empty description is an
    // error with Yes but passes with No or N/A, where the box is hidden.
    auto *description = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "LBLDescription",
         .hintText = "LBLEnterTheDescription",
         .initialValue = StepRules::fieldText(view()->record(), descKey),
         .validator = [this, index](const QString &text) -> std::optional<TrText> {
             if (YesNo::isYes(_answers[index]) && text.isEmpty())
                 return TrText("pq.LBLPleaseProvideTheDescription");
             return std::nullopt;
         },
         .maxLines = 1,
         .isReadOnly = readOnly},
        row);
    description->setObjectName(descKey);
    description->setVisible(YesNo::isYes(_answers[index]));
    _descriptions[index] = description;
    view()->bindEditField(description, {.key = descKey, .newValue = [description] { return description->text(); }});
    // The description takes the row's room beside its question (up to its
    // usual width): its hint and a stored text read whole.
    layout->addWidget(description, 1, Qt::AlignTop);
    return row;
}

// On a read-only step a description takes input while its own edit icon, or
// that of its question, is on.
void PQBasicFunctionsStep1Widget::updateEditable()
{
    // On an editable step both boxes take input. On a read-only one with only question 0 being
    // edited, description 0 opens and description 1 stays locked.
    const bool readOnly = view()->isReadOnly();
    for (int i = 0; i < 2; ++i)
        if (_descriptions[i])
            _descriptions[i]->setReadOnly(readOnly && !_isQuestionEditing[i]);
}

void PQBasicFunctionsStep1Widget::answer(const QString &key, const QString &text)
{
    const int index = answerIndex(key);
    // Nothing is stored while the question's field does not exist, since the lines below use the
    // field and its description unchecked.
    if (!_answerFields[index])
        return;
    _answers[index] = text;
    _answerFields[index]->setValue(text);
    const bool isYes = YesNo::isYes(text);
    // Leaving Yes drops the description.
    if (!isYes)
        _descriptions[index]->setText(QString());
    _descriptions[index]->setVisible(isYes);
}

// Reports changes only when the answer crosses the border between Yes and No or N/A. No to Yes
// gives two entries, the answer and its description; No to N/A gives an empty list. From Yes to No
// the description's new value is empty, because answer() has already cleared it.
std::vector<EditedFieldTransaction> PQBasicFunctionsStep1Widget::answerChanges(const QString &key) const
{
    const int index = answerIndex(key);
    const QString oldAnswer = StepRules::fieldText(view()->record(), key);
    const QString &newAnswer = _answers[index];
    const bool toYes = YesNo::isNoOrNA(oldAnswer) && YesNo::isYes(newAnswer);
    const bool fromYes = YesNo::isYes(oldAnswer) && YesNo::isNoOrNA(newAnswer);
    if (!toYes && !fromYes)
        return {};
    const QString descKey = descriptionKey(key);
    return {EditDataManager::fieldChange(key, newAnswer, oldAnswer),
            EditDataManager::fieldChange(descKey, _descriptions[index]->text(), StepRules::fieldText(view()->record(), descKey))};
}

bool PQBasicFunctionsStep1Widget::checkBeforeSave()
{
    // The loop does not stop at the first missing answer, so both questions show their error at
    // once, and an answered one has its error removed.
    bool anyMissing = false;
    for (int i = 0; i < 2; ++i) {
        const bool missing = _answers[i].isEmpty();
        _answerFields[i]->setShowError(missing);
        anyMissing = anyMissing || missing;
    }
    if (anyMissing)
        errorSnackBar(this);
    // The form is validated even when an answer is missing, so an empty description is marked in
    // the same pass. A null result means that no field failed.
    const bool valid = TulvoForm::validate(this) == nullptr;
    return valid && !anyMissing;
}

Json PQBasicFunctionsStep1Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    for (int i = 0; i < 2; ++i)
        body[answerKeys().at(i).toStdString()] = _answers[i].toStdString();
    // The description is sent only with Yes; otherwise its key still goes out, with an empty text,
    // so the body has the same keys for every answer.
    for (int i = 0; i < 2; ++i)
        body[descriptionKey(answerKeys().at(i)).toStdString()] =
            (YesNo::isYes(_answers[i]) ? _descriptions[i]->text() : QString()).toStdString();
    body["pqStep1Remarks"] = values.remark(_remarks->text()).toStdString();
    body["userId"] = values.userID.toStdString();
    return body;
}

void PQBasicFunctionsStep1Widget::afterSaveAndNext(const TulvoResponse &answer)
{
    const std::string key = view()->step().q().idKey.toStdString();
    // The route from afterSave() is the fallback: its qualificationID is replaced only if the
    // reply holds an integer under the step's identifier key.
    StepRouteValues values = StepRules::afterSave(view()->route(), 2);
    // The order of the tests matters: answer is const, and reading a key from a const Json
    // requires that the key exists.
    if (answer.data.is_object() && answer.data.contains(key) && answer.data[key].is_number_integer())
        values.qualificationID = answer.data[key].get<qint64>();
    view()->openStep(2, values);
}

// Moves on without saving. Step 2 opens read-only exactly when the route is marked completed,
// whatever the route's isReadOnly was here. An exception is logged and does not leave this method.
void PQBasicFunctionsStep1Widget::next()
{
    try {
        StepRouteValues values = view()->route();
        values.isReadOnly = values.isCompleted;
        view()->openStep(2, values);
    } catch (...) {
        const StepLogLabels &labels = view()->step().labels;
        Errorlog::capture(labels.view, QStringLiteral("_nextPQ2"), labels.formSource(), Errorlog::currentErrorText(),
                          QString(), this);
    }
}
