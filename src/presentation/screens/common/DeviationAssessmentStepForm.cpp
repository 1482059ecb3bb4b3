/*
 * Supplies and runs the step in which recorded deviations are assessed. An empty record is first
 * filled with one row per deviation, from the server when online and from the local record when
 * offline. The form then reads the view's record into a vector of rows, and that vector, not the
 * controls, holds the answers. Panel contents are built from a row and write back to it through
 * callbacks, so controls can come and go without losing input. On saving, the check opens the
 * panels and marks what is missing, and body() turns the rows back into JSON, adjusted for drafts
 * and offline saves.
 */
#include "presentation/screens/common/DeviationAssessmentStepForm.h"

#include "domain/model/iq/Deviation.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoDropDownSelection.h"
#include "presentation/form-controls/TulvoExpansionPanel.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/localisation/ChoiceOption.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrLabel.h"
#include "servicelayer/steps/StepRules.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <stdexcept>
#include <string>

namespace deviationassessment {

// The option sets of the eliminated answer (Yes, No) and of who resolved it.
constexpr int eliminatedOptions = 7;
constexpr int resolvedByOptions = 6;
constexpr int textMaxLength = 2000;

// The validator keeps the pointer, not a copy of the text, so error has to outlive it; the string
// literals passed in this form do. Text is not trimmed, so a single space counts as input.
FieldValidator requiredText(const char *error)
{
    return [error](const QString &text) -> std::optional<TrText> {
        if (text.isEmpty())
            return TrText(error);
        return std::nullopt;
    };
}

// Unset and empty count as the same here. Code that has to tell them apart, as the check of the
// eliminated answer does, tests has_value() instead.
bool isEmptyText(const std::optional<QString> &value)
{
    return !value || value->isEmpty();
}

// The list is built on the first call and shared by the drop-down, the constructor and the check
// before saving, so all three work from the same entries. It lives until the program ends, which
// makes the returned reference lasting.
const QList<ChoiceOption> &typeOptions()
{
    static const QList<ChoiceOption> options{"iq.LBLCritical", "iq.LBLMajor", "iq.LBLNormal", "iq.LBLMinor"};
    return options;
}

// The eliminated answer is Yes (or No) in whichever language it was saved.
bool isAnswer(const std::optional<QString> &answer, const char *key)
{
    // An unset answer matches neither Yes nor No; the test in front also keeps the dereference
    // from touching an empty optional.
    return answer && ChoiceOption(key).matches(*answer);
}

// The deviations recorded offline in the deviations step, as rows to assess.
QCoro::Task<std::vector<Deviations>> localDeviationsToAssess(const QualificationSteps *qualification,
                                                             int deviationsStep, QString logBookID)
{
    // The qualification pointer is used again after this suspension, so the object it points to
    // has to live until the task ends.
    const Json record = co_await qualification->loadOffline(logBookID, 0);
    const std::string stepKey = qualification->stepKey(deviationsStep).toStdString();
    // Points into record, which stays in the coroutine's frame until the end, so the list is read
    // without copying it.
    const Json *list = nullptr;
    // The const operator[] of the JSON library must not be used with a missing key, so each lookup
    // comes after a contains() test.
    if (record.is_object() && record.contains(stepKey) && record[stepKey].is_object()) {
        const Json &step = record[stepKey];
        if (step.contains("deviations") && !step["deviations"].is_null())
            list = &step["deviations"];
    }
    // A missing or null list is an error, while an empty list passes and gives no rows. This keeps
    // "nothing was recorded" apart from "the record cannot be read".
    if (!list)
        throw std::runtime_error("the local " + qualification->code.toStdString() + " has no deviation list of step "
                                 + std::to_string(deviationsStep));
    std::vector<Deviations> rows;
    // A recorded deviation hands over its number and description, and the confirmation starts as
    // false. The other members of the row keep their defaults until the user answers.
    for (const Json &item : *list) {
        const Deviation deviation = Deviation::fromJson(item);
        Deviations row;
        row.deviationNo = deviation.deviationNo;
        row.description = deviation.description;
        row.isCustomerConfirmed = false;
        rows.push_back(row);
    }
    co_return rows;
}

// Everything but the qualification is taken by value, because a coroutine's reference parameters
// could dangle once it suspends. The qualification is a plain pointer and has to outlive the task.
QCoro::Task<Json> fillDeviationsToAssess(const QualificationSteps *qualification, int deviationsStep,
                                         DeviationAssessmentStepForm::DeviationsRequest request, Json emptyRecord,
                                         QString logBookID, StepRouteValues route)
{
    std::vector<Deviations> rows;
    const bool offline = co_await StepFlow::isOffline();
    if (offline) {
        rows = co_await localDeviationsToAssess(qualification, deviationsStep, logBookID);
    } else {
        const Json id = StepRules::logBookIDValue(logBookID);
        // The type is checked before get<qint64>(), so an identifier that is not an integer ends
        // in a clear error and no request is sent.
        if (!id.is_number_integer())
            throw std::runtime_error("the logbook identifier is not a number");
        const GetAssessmentDeviation answer = co_await request(id.get<qint64>(), route.qualificationID);
        if (!answer.data)
            throw std::runtime_error("the deviations answer holds no list");
        rows = *answer.data;
    }
    // Both sources go through Deviations::toJson(), so the constructor can read the rows back with
    // Deviations::fromJson() without knowing where they came from. With no rows the result is an
    // empty array, not null.
    Json list = Json::array();
    for (const Deviations &row : rows)
        list.push_back(row.toJson());
    emptyRecord["deviations"] = std::move(list);
    co_return emptyRecord;
}

} // namespace deviationassessment

std::function<QCoro::Task<Json>(Json emptyRecord, QString logBookID, StepRouteValues route)>
DeviationAssessmentStepForm::deviationsToAssess(const QualificationSteps &qualification, int deviationsStep,
                                                DeviationsRequest request)
{
    // The address of qualification is captured, so the caller has to keep that object alive as
    // long as the returned function and its running tasks. The lambda is no coroutine itself: it
    // passes copies of its captures on as parameters, so a running task does not depend on the
    // lambda still existing, and the function can be called repeatedly.
    return [qualification = &qualification, deviationsStep, request = std::move(request)](
               Json emptyRecord, QString logBookID, StepRouteValues route) {
        return deviationassessment::fillDeviationsToAssess(qualification, deviationsStep, request,
                                                           std::move(emptyRecord), std::move(logBookID), route);
    };
}

DeviationAssessmentStepForm::DeviationAssessmentStepForm(StepView *view) : StepForm(view)
{
    // The type options in the language of the moment the step opens.
    _deviationTypes = ChoiceOption::texts(deviationassessment::typeOptions());
    // A record without a "deviations" array leaves the vector empty, and the form then takes the
    // path for no deviations.
    const Json &record = view->record();
    const auto list = record.find("deviations");
    if (list != record.end() && list->is_array())
        for (const Json &row : *list)
            _deviations.push_back(Deviations::fromJson(row));
    // The rows, their controls and both error lists get the same size here and are not resized
    // later. One row index therefore fits all four, and references into _deviations and _fields
    // stay valid. This has to come before the panels, whose content builder writes to
    // _fields[row].
    const std::size_t count = _deviations.size();
    _fields.resize(count);
    _eliminatedErrors.assign(count, false);
    _resolvedByErrors.assign(count, false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(16);
    if (_deviations.empty()) {
        _noDeviations = new TrLabel("iq.LBLNodeviations", subtitleStyle, this);
        _noDeviations->setObjectName(QStringLiteral("noDeviations"));
        _noDeviations->setAlignment(Qt::AlignCenter);
        column->addWidget(_noDeviations);
        // Nothing to assess: Back and Next, and Next saves.
        if (!view->isReadOnly())
            view->setFooterReadOnly(true);
    }
    for (int row = 0; row < int(count); ++row) {
        // The title is set once from the deviation number. It cannot go out of date through this
        // form, since the number box is not editable.
        auto *panel = new TulvoExpansionPanel(
            {.title = TrText::plain(_deviations[row].deviationNo.value_or(QString())),
             .isExpanded = row == 0,
             .buildContent = [this, row](QWidget *parent) { return buildRow(row, parent); }},
            this);
        panel->setObjectName(QStringLiteral("deviationPanel%1").arg(row));
        _panels << panel;
        column->addWidget(panel);
    }
    column->addStretch(1);
}

// Builds a text box bound to one member of a row, chosen by the member pointer. The other
// arguments decide its behaviour: an error text makes it mandatory and gives it a validator, and a
// hint allows several lines. Remarks has a hint but no error, so it is optional and multi-line;
// the number has an error but no hint, so it is mandatory and a single line.
TulvoFormTextBox *DeviationAssessmentStepForm::rowText(int row, QWidget *parent,
                                                              std::optional<QString> Deviations::*member,
                                                              const char *label, const char *hint, const char *error,
                                                              bool editable)
{
    const bool readOnly = !editable || view()->isReadOnly();
    // Decides maxLines below. The impact box gets 6 lines while the step can be edited and no
    // limit when it is read-only, so that long text can be shown whole; the number and description
    // stay at 1 line in both cases.
    const bool multiLine = hint != nullptr && editable;
    // The callback holds a guarded pointer, which turns null when the form is destroyed, so a late
    // change is dropped instead of writing to a deleted form.
    const QPointer<DeviationAssessmentStepForm> self(this);
    auto *box = new TulvoFormTextBox(
        {.isMandatory = error != nullptr,
         .labelText = label,
         .hintText = hint ? TrText(hint) : TrText(),
         .initialValue = (_deviations[row].*member).value_or(QString()),
         .validator = error ? deviationassessment::requiredText(error) : FieldValidator(),
         .onChanged =
             [self, row, member, editable](const QString &text) {
                 // Boxes that are not editable never write back. A number that was unset is shown
                 // as empty text but stays unset in the row.
                 if (self && editable)
                     self->_deviations[row].*member = text;
             },
         .inputFormatters = {.maxLength = deviationassessment::textMaxLength},
         .maxLines = multiLine && !readOnly ? std::optional<int>(6) : (multiLine ? std::nullopt : std::optional<int>(1)),
         .isReadOnly = readOnly,
         .maxWidth = QWIDGETSIZE_MAX},
        parent);
    return box;
}

// Builds the content of one panel from the stored row, so content built again shows the current
// answers. The controls are remembered in _fields through QPointers, which clear themselves when
// the content is deleted.
QWidget *DeviationAssessmentStepForm::buildRow(int row, QWidget *parent)
{
    const bool readOnly = view()->isReadOnly();
    const Deviations &deviation = _deviations[row];
    RowFields &fields = _fields[row];
    auto *content = new QWidget(parent);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(12);

    auto *first = new QHBoxLayout;
    first->setSpacing(20);
    const QPointer<DeviationAssessmentStepForm> self(this);
    fields.type = new TulvoDropDownSelection({.options = deviationassessment::typeOptions(),
                                              .value = deviation.deviationType.value_or(QString()),
                                              .onSelected =
                                                  [self, row](const QVariant &entry) {
                                                      if (self)
                                                          self->chooseType(row, entry.toString());
                                                  },
                                              .validator = deviationassessment::requiredText("oq.LBLPleaseprovideinputfordeviationtype"),
                                              .labelText = "iq.LBLDeviationType",
                                              .isMandatory = true,
                                              .isReadOnly = readOnly},
                                             content);
    fields.type->setObjectName(QStringLiteral("deviationType"));
    first->addWidget(fields.type);
    // The number and description come from the recorded deviation, so both are passed as not
    // editable even when the step itself can be edited.
    fields.number = rowText(row, content, &Deviations::deviationNo, "oq.LBLDeviationnumber", nullptr,
                            "oq.LBLPleaseprovideinputfordeviationnumber", false);
    fields.number->setObjectName(QStringLiteral("deviationNo"));
    first->addWidget(fields.number);
    first->addStretch(1);
    column->addLayout(first);

    fields.description = rowText(row, content, &Deviations::description, "LBLDescription", nullptr,
                                 "oq.LBLPleaseprovideinputfordescription", false);
    fields.description->setObjectName(QStringLiteral("description"));
    column->addWidget(fields.description);
    fields.impact = rowText(row, content, &Deviations::impactOfDeviation, "oq.LBLImpactofdeviation",
                            "oq.LBLEntertheimpactofdeviation", "oq.LBLPleaseprovideinputforimpactofdeviation", true);
    fields.impact->setObjectName(QStringLiteral("impactOfDeviation"));
    column->addWidget(fields.impact);
    fields.assessment = rowText(row, content, &Deviations::assessmentOfDeviation, "oq.LBLAssessmentofdeviation",
                                "oq.LBLEntertheassessmentofdeviation",
                                "oq.LBLPleaseprovideinputforassessmentofdeviation", true);
    fields.assessment->setObjectName(QStringLiteral("assessmentOfDeviation"));
    column->addWidget(fields.assessment);
    fields.measure = rowText(row, content, &Deviations::descriptionOfMeasureOfElimination,
                             "oq.LBLDescriptionofmeasureofelimination",
                             "oq.LBLEnterthedescriptionofmeasureofelimination",
                             "oq.LBLPleaseprovideinputfordescriptionofmeasureofelimination", true);
    fields.measure->setObjectName(QStringLiteral("descriptionOfMeasureOfElimination"));
    column->addWidget(fields.measure);
    // No error text is passed, so remarks may stay empty; body() fills the gap on save and next.
    fields.remarks = rowText(row, content, &Deviations::remarks, "oq.LBLRemarks", "oq.LBLEnteryourremarks", nullptr,
                             true);
    fields.remarks->setObjectName(QStringLiteral("remarks"));
    column->addWidget(fields.remarks);

    // The order in this row matters: the eliminated answer is at index 0 and the stretch follows
    // it. showBesideAnswer() inserts its control at index 1, between the two.
    auto *answers = new QWidget(content);
    answers->setObjectName(QStringLiteral("answers"));
    auto *answerRow = new QHBoxLayout(answers);
    answerRow->setContentsMargins(0, 0, 0, 0);
    answerRow->setSpacing(40);
    // showError takes the result of the last check from _eliminatedErrors, so a message is not
    // lost when the content is built again.
    fields.eliminated = new TulvoRadioButton({.optionSet = deviationassessment::eliminatedOptions,
                                              .value = deviation.isDeviationEliminated.value_or(QString()),
                                              .onChanged =
                                                  [self, row](int, const QString &text) {
                                                      if (self)
                                                          self->chooseEliminated(row, text);
                                                  },
                                              .labelText = "LBLDeviationeliminated",
                                              .isMandatory = true,
                                              .errorText = "ERREnterdeviationeliminated",
                                              .showError = _eliminatedErrors[row],
                                              .isReadOnly = readOnly},
                                             answers);
    fields.eliminated->setObjectName(QStringLiteral("isDeviationEliminated"));
    answerRow->addWidget(fields.eliminated, 0, Qt::AlignTop);
    answerRow->addStretch(1);
    column->addWidget(answers);
    // Comes last because it needs fields.eliminated to be set and already placed in the answers
    // row; without that control it returns at once.
    showBesideAnswer(row);
    return content;
}

// Beside the eliminated answer: who resolved it (Yes) or the customer's confirmation (No).
void DeviationAssessmentStepForm::showBesideAnswer(int row)
{
    RowFields &fields = _fields[row];
    // The content does not exist, so there is nothing to update. The stored answer is picked up
    // when buildRow() runs.
    if (!fields.eliminated)
        return;
    // Whatever stood beside the answer goes first, so that at most one of the two controls exists.
    // Deleting a null pointer does nothing, and the QPointers reset themselves. The eliminated
    // radio is kept, as its own callback may be what led here.
    delete fields.resolvedBy;
    delete fields.customerConfirmed;
    QWidget *answers = fields.eliminated->parentWidget();
    // The cast relies on buildRow() giving the answers widget a QHBoxLayout; changing the layout
    // there means changing it here too.
    auto *answerRow = static_cast<QHBoxLayout *>(answers->layout());
    const Deviations &deviation = _deviations[row];
    const QString answer = deviation.isDeviationEliminated.value_or(QString());
    const bool readOnly = view()->isReadOnly();
    const QPointer<DeviationAssessmentStepForm> self(this);
    // An answer that matches neither Yes nor No gets no control beside it.
    if (deviationassessment::isAnswer(answer, "LBLYes")) {
        fields.resolvedBy = new TulvoRadioButton({.optionSet = deviationassessment::resolvedByOptions,
                                                  .value = deviation.resolvedBy.value_or(QString()),
                                                  .onChanged =
                                                      [self, row](int, const QString &text) {
                                                          if (self)
                                                              self->chooseResolvedBy(row, text);
                                                      },
                                                  .labelText = "LBLResolvedby",
                                                  .isMandatory = true,
                                                  .errorText = "ERREnterresolvedby",
                                                  .showError = _resolvedByErrors[row],
                                                  .isReadOnly = readOnly},
                                                 answers);
        fields.resolvedBy->setObjectName(QStringLiteral("resolvedBy"));
        answerRow->insertWidget(1, fields.resolvedBy, 0, Qt::AlignTop);
    } else if (deviationassessment::isAnswer(answer, "LBLNo")) {
        fields.customerConfirmed = new TulvoCheckBox({.value = deviation.isCustomerConfirmed.value_or(false),
                                                      .onChanged =
                                                          [self, row](bool before) {
                                                              // The callback's value is inverted before it is
                                                              // stored: when it reports false, the row is set to
                                                              // confirmed.
                                                              if (self)
                                                                  self->setCustomerConfirmed(row, !before);
                                                          },
                                                      .labelText = "LBLCustomerconfirm",
                                                      .height = 20,
                                                      .width = 300,
                                                      .isReadOnly = readOnly},
                                                     answers);
        fields.customerConfirmed->setObjectName(QStringLiteral("isCustomerConfirmed"));
        answerRow->insertWidget(1, fields.customerConfirmed, 0, Qt::AlignVCenter);
    }
}

// The row is written first and the control follows if it exists, so a type can be set while the
// panel is closed. at() throws for a row out of range, before _fields is indexed unchecked.
void DeviationAssessmentStepForm::chooseType(int row, const QString &type)
{
    _deviations.at(row).deviationType = type;
    if (TulvoDropDownSelection *box = _fields[row].type)
        box->setValue(type);
}

// Stores the answer and swaps the control beside it. Going from Yes to No empties resolvedBy,
// stores No and replaces the resolved-by radio with the check box; going back to Yes resets the
// confirmation to false. Choosing the same answer again keeps the detail that belongs to it.
void DeviationAssessmentStepForm::chooseEliminated(int row, const QString &answer)
{
    Deviations &deviation = _deviations.at(row);
    // A switch empties what belonged to the other answer.
    if (deviationassessment::isAnswer(answer, "LBLNo"))
        deviation.resolvedBy = QString();
    if (deviationassessment::isAnswer(answer, "LBLYes"))
        deviation.isCustomerConfirmed = false;
    deviation.isDeviationEliminated = answer;
    if (TulvoRadioButton *radio = _fields[row].eliminated)
        radio->setValue(answer);
    // Reads the answer and its details from the row, so it has to run after they have been stored
    // and emptied.
    showBesideAnswer(row);
}

void DeviationAssessmentStepForm::chooseResolvedBy(int row, const QString &answer)
{
    _deviations.at(row).resolvedBy = answer;
    if (TulvoRadioButton *radio = _fields[row].resolvedBy)
        radio->setValue(answer);
}

void DeviationAssessmentStepForm::setCustomerConfirmed(int row, bool confirmed)
{
    _deviations.at(row).isCustomerConfirmed = confirmed;
}

void DeviationAssessmentStepForm::expandAll()
{
    for (TulvoExpansionPanel *panel : std::as_const(_panels))
        panel->setExpanded(true);
}

// Goes through all rows instead of stopping at the first failure, so the messages appear
// everywhere at once. If row 0 lacks its impact and row 1 its type, both are marked and the view
// is pointed at the impact box of row 0. With no rows the check passes.
bool DeviationAssessmentStepForm::checkBeforeSave()
{
    expandAll();
    QWidget *first = nullptr;
    // Keeps the first failing field and ignores later ones. The calls to validate() are arguments
    // of this function, so they still run, and show their messages, after a failure has been
    // found.
    const auto mark = [&first](QWidget *field, bool passes) {
        if (!passes && !first)
            first = field;
    };
    for (int row = 0; row < int(_deviations.size()); ++row) {
        const Deviations &deviation = _deviations[row];
        RowFields &fields = _fields[row];
        // The type as chosen (its box shows a choice only once the event that made it is handled).
        if (fields.type) {
            TulvoFormTextBox *box = fields.type->textBox();
            // The stored type decides, not the text in the box. With no type, the box's verdict
            // counts against the save. With a type that the box already shows, validating merely
            // refreshes its message. If the box still lags behind, it is left alone, since
            // validating would judge outdated text.
            if (deviationassessment::isEmptyText(deviation.deviationType))
                mark(fields.type, box->validate());
            else if (box->text()
                     == ChoiceOption::shownText(deviationassessment::typeOptions(), *deviation.deviationType))
                box->validate();
        }
        // The number shows its message but does not stop the save.
        if (fields.number)
            fields.number->validate();
        // Remarks is missing from this list because it is optional. The order follows the layout
        // from top to bottom, so the first failure found is also the topmost of these.
        for (TulvoFormTextBox *box : {fields.description.data(), fields.impact.data(), fields.assessment.data(),
                                      fields.measure.data()})
            if (box)
                mark(box, box->validate());
        // An answer present but empty passes.
        _eliminatedErrors[row] = !deviation.isDeviationEliminated.has_value();
        if (fields.eliminated) {
            fields.eliminated->setShowError(_eliminatedErrors[row]);
            mark(fields.eliminated, !_eliminatedErrors[row]);
        }
        // Who resolved it is required for a Yes alone. Yes with an empty resolvedBy sets the flag,
        // while No or no answer clears it.
        _resolvedByErrors[row] =
            deviationassessment::isAnswer(deviation.isDeviationEliminated, "LBLYes")
            && deviationassessment::isEmptyText(deviation.resolvedBy);
        if (fields.resolvedBy) {
            fields.resolvedBy->setShowError(_resolvedByErrors[row]);
            mark(fields.resolvedBy, !_resolvedByErrors[row]);
        }
    }
    if (!first)
        return true;
    view()->pointAtError(first);
    return false;
}

QCoro::Task<> DeviationAssessmentStepForm::submit()
{
    // The form may be destroyed while this coroutine is suspended, so self is tested after each
    // co_await before a member is touched.
    const QPointer<DeviationAssessmentStepForm> self(this);
    expandAll();
    const bool offline = co_await StepFlow::isOffline();
    if (!self)
        co_return;
    // The local store numbers nothing: the server gives the identifiers on
    // upload. Only the body of a save that passed its checks goes without
    // them; a refused save leaves the rows as they are.
    _sendsWithoutIdentifiers = offline;
    // The flag has to be set before this call, because body() reads it while the save is running.
    // It is reset afterwards so that later bodies carry the identifiers again.
    co_await view()->saveAndNext();
    if (self)
        self->_sendsWithoutIdentifiers = false;
}

void DeviationAssessmentStepForm::next()
{
    // This path goes straight to the view instead of through submit(); with no rows there are no
    // panels to open and no identifiers to leave out. Nothing awaits the save, so code added after
    // the call could not rely on it being finished.
    if (_deviations.empty() && !view()->isReadOnly()) {
        view()->saveAndNext();
        return;
    }
    StepForm::next();
}

// Builds the JSON to save without changing the form. For a row with identifier 12 and empty
// remarks, an offline save and next sends identifier 0 and the not-applicable text, an online one
// sends 12 and that text, and a draft sends 12 with the remarks still empty.
Json DeviationAssessmentStepForm::body(const StepBodyValues &values)
{
    Json rows = Json::array();
    for (const Deviations &deviation : _deviations) {
        // The changes below go to a copy, so if the save fails the form still has its identifiers
        // and the remarks as the user left them.
        Deviations sent = deviation;
        if (_sendsWithoutIdentifiers && !values.isSavedForLater)
            sent.deviationID = 0;
        // Save and next fills every empty remark; a draft keeps them as they stand.
        if (!values.isSavedForLater && deviationassessment::isEmptyText(sent.remarks))
            sent.remarks = values.notApplicable;
        rows.push_back(sent.toJson());
    }
    return Json{{"deviations", rows}};
}
