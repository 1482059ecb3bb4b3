/*
 * Keeps a form of Yes/No/NA questions and the text boxes that depend on some of them in step with
 * each other, and turns both into the JSON to save. The saved record fills the answers first, and
 * the controls are then built from those values. From then on a pick goes through answer(), which
 * updates the stored value, the set of shown texts and the boxes. Validation, the saved body and
 * the edit-mode changes all read that shared state. After a save, the identifier in the response
 * is carried into the route to step 2.
 */
#include "presentation/screens/iq/IQVisualCheckStep1Widget.h"

#include "domain/model/common/DateTimeHelper.h"
#include "presentation/dialogs/InformationPopup.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/steps/StepRules.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace iqstep1 {

using YesNo::isNoOrNA;
using YesNo::isYes;

} // namespace iqstep1

// The identifier is taken by value so that the coroutine owns it while suspended; a reference
// could dangle by then.
QCoro::Task<CommonValues> IQVisualCheckStep1Widget::prepare(QString logBookID)
{
    co_return co_await StepFlow::commonValues(std::move(logBookID));
}

IQVisualCheckStep1Widget::IQVisualCheckStep1Widget(StepView *view, const CommonValues &commonValues)
    : StepForm(view), _commonValues(commonValues)
{
    const Json &record = view->record();
    // The order matters: the constructor picks entries by position 0 to 5, and checkBeforeSave()
    // treats entry 0 apart from the rest. Each key serves to read the record, to write the body
    // and to name the control, so it has to match the stored spelling.
    _answers = {{.key = QStringLiteral("deliveryBill"), .dependents = {QStringLiteral("deliveryNoteNumber")}},
                {.key = QStringLiteral("iqEquipmentType"),
                 .dependents = {QStringLiteral("iqType"), QStringLiteral("iqEquipmentSerialnumber")}},
                {.key = QStringLiteral("supplyUnit")},
                {.key = QStringLiteral("weighingPlate")},
                {.key = QStringLiteral("operatingInstructions"), .dependents = {QStringLiteral("publicationNumber")}},
                {.key = QStringLiteral("ceConfirmity")}};
    // This has to run before the controls are made, because makeAnswer() hands the value to its
    // radio button. A record with Yes for deliveryBill puts deliveryNoteNumber in _shownTexts;
    // with another answer the text stays out and its box starts hidden.
    for (Answer &a : _answers) {
        a.value = StepRules::fieldText(record, a.key);
        if (iqstep1::isYes(a.value))
            for (const QString &text : a.dependents)
                _shownTexts.insert(text);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    const auto row = [column](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        line->setSpacing(20);
        for (QWidget *w : widgets)
            line->addWidget(w, 0, Qt::AlignTop);
        line->addStretch(1);
        column->addLayout(line);
    };
    // Created in form order: the validators run in it.
    TulvoRadioButton *delivery = makeAnswer(_answers[0], "iq.LBLDeliveryBill", "iq.LBLPleaseProvideInputForDeliveryBill");
    row({delivery, makeText(QStringLiteral("deliveryNoteNumber"), "iq.LBLDeliveryNoteNumber",
                            "iq.LBLEnterTheDeliveryNoteNumber", "iq.LBLPleaseProvideInputForDeliveryNoteNumber", 500,
                            true)});
    TulvoRadioButton *type =
        makeAnswer(_answers[1], "iq.LBLTypeOfEquipment", "iq.LBLPleaseProvideInputForTypeOfEquipment");
    row({type,
         makeText(QStringLiteral("iqType"), "iq.LBLType", "iq.LBLEnterTheType", "iq.LBLPleaseProvideInputForType", 200,
                  false),
         makeText(QStringLiteral("iqEquipmentSerialnumber"), "iq.LBLSerialNo", "iq.LBLEnterTheSerialNo",
                  "iq.LBLPleaseProvideInputForSerialNo", 500, false)});
    row({makeAnswer(_answers[2], "iq.LBLPowerSupplyUnit", "iq.LBLPleaseProvideInputForPowerSupplyUnit")});
    row({makeAnswer(_answers[3], "iq.LBLWeighingPlate", "iq.LBLPleaseProvideInputForWeighingPlate")});
    TulvoRadioButton *instructions = makeAnswer(_answers[4], "iq.LBLInstallationOrOperationInstructions",
                                                "iq.LBLPleaseProvideInputForInstallationOperationInstructions");
    row({instructions, makeText(QStringLiteral("publicationNumber"), "iq.LBLPublicationNumber",
                                "iq.LBLEnterThePublicationNumber", "iq.LBLPleaseProvideInputForPublicationNumber", 500,
                                true)});
    row({makeAnswer(_answers[5], "iq.LBLCEDeclarationOfConformity",
                    "iq.LBLPleaseProvideInputForCEDeclarationOfConformity")});
    column->addStretch(1);
    // Visibility is set only now because each answer is made before its texts, so their boxes were
    // not yet in _texts at that point.
    for (const Answer &a : _answers)
        showDependents(a);

    // Leaving edit mode locks the dependent texts again if the view is read-only; otherwise they
    // stay open for input.
    connect(view, &StepView::editModeChanged, this, [this](bool isEditMode) {
        if (!isEditMode)
            for (const Answer &a : _answers)
                setDependentsEditing(a.key, false);
    });

    // A new or continued IQ opens with the help on how to fill it in (not over
    // the notice of a restored backup).
    if (!view->isReadOnly() && !view->isFromBackup()) {
        // The zero timer delays the popup until the constructor has returned and the event loop
        // runs again. The guard pointer turns null if the form is destroyed first.
        const QPointer<IQVisualCheckStep1Widget> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                informationPopup(self, helpInfoRichText(self), tulvoText(QStringLiteral("LBLHelpinfo")));
        });
    }
}

// The pointer leads into _answers, so it holds only while that vector is not resized; after the
// constructor fills it, nothing here does. An unknown key gives null.
IQVisualCheckStep1Widget::Answer *IQVisualCheckStep1Widget::findAnswer(const QString &key)
{
    for (Answer &a : _answers)
        if (a.key == key)
            return &a;
    return nullptr;
}

// The cast only shares the lookup; the other overload changes nothing itself.
const IQVisualCheckStep1Widget::Answer *IQVisualCheckStep1Widget::findAnswer(const QString &key) const
{
    return const_cast<IQVisualCheckStep1Widget *>(this)->findAnswer(key);
}

TulvoRadioButton *IQVisualCheckStep1Widget::answerField(const QString &key) const
{
    const Answer *a = findAnswer(key);
    return a ? a->field : nullptr;
}

TulvoFormTextBox *IQVisualCheckStep1Widget::textField(const QString &key) const
{
    return _texts.value(key);
}

TulvoRadioButton *IQVisualCheckStep1Widget::makeAnswer(Answer &answer, const char *label, const char *error)
{
    const QString key = answer.key;
    // The callback captures a copy of the key and looks the answer up again on each pick. It needs
    // this-> because the parameter named answer hides the method.
    answer.field = new TulvoRadioButton({.optionSet = 0,
                                         .value = answer.value,
                                         .onChanged = [this, key](int, const QString &text) { this->answer(key, text); },
                                         .labelText = label,
                                         .isMandatory = true,
                                         .errorText = error,
                                         .isReadOnly = view()->isReadOnly()},
                                        this);
    answer.field->setObjectName(key);
    EditField edit{.key = key, .newValue = [this, key] { return findAnswer(key)->value; }};
    // An answer without dependents, such as supplyUnit, gets neither hook and is edited on its
    // own.
    if (!answer.dependents.isEmpty()) {
        edit.dependentChanges = [this, key] { return dependentChanges(key); };
        edit.onEditing = [this, key](bool isEditing) { setDependentsEditing(key, isEditing); };
    }
    view()->bindEditField(answer.field, std::move(edit));
    return answer.field;
}

// The validator consults _shownTexts when it runs, not when the box is made, so a later pick
// switches the check on or off without rebuilding the box.
TulvoFormTextBox *IQVisualCheckStep1Widget::makeText(const QString &key, const char *label, const char *hint,
                                                     const char *error, int maxLength, bool fullWidth)
{
    auto *box = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = label,
         .hintText = hint,
         .initialValue = StepRules::fieldText(view()->record(), key),
         // A hidden text is not asked for.
         .validator = [this, key, error](const QString &text) -> std::optional<TrText> {
             if (_shownTexts.contains(key) && text.isEmpty())
                 return TrText(error);
             return std::nullopt;
         },
         .inputFormatters = {.maxLength = maxLength},
         .maxLines = 2,
         .isReadOnly = view()->isReadOnly(),
         .maxWidth = fullWidth ? 500 : 250},
        this);
    box->setObjectName(key);
    _texts.insert(key, box);
    view()->bindEditField(box, {.key = key, .newValue = [box] { return box->text(); }});
    return box;
}

void IQVisualCheckStep1Widget::showDependents(const Answer &answer)
{
    for (const QString &key : answer.dependents)
        if (TulvoFormTextBox *box = _texts.value(key))
            box->setVisible(_shownTexts.contains(key));
}

// The stored value and _shownTexts are updated first, since showDependents() and the validators
// work from them.
void IQVisualCheckStep1Widget::answer(const QString &key, const QString &text)
{
    Answer *a = findAnswer(key);
    if (!a)
        return;
    a->value = text;
    a->field->setValue(text);
    const bool isYes = iqstep1::isYes(text);
    for (const QString &dependent : a->dependents) {
        TulvoFormTextBox *box = _texts.value(dependent);
        if (isYes) {
            _shownTexts.insert(dependent);
        } else {
            _shownTexts.remove(dependent);
            // Clearing the box keeps a number typed under Yes from being saved with a No or NA
            // answer.
            box->setText(QString());
        }
    }
    // Yes proposes the type and serial number of the logbook's common values.
    if (key == QLatin1String("iqEquipmentType") && isYes) {
        // This replaces whatever the two boxes hold. A missing common value leaves its box empty,
        // and as the box is now shown, the user has to fill it in before saving.
        _texts.value(QStringLiteral("iqType"))->setText(_commonValues.equipmentType.value_or(QString()));
        _texts.value(QStringLiteral("iqEquipmentSerialnumber"))->setText(_commonValues.serialNumber.value_or(QString()));
    }
    showDependents(*a);
}

// No early return: each field is checked so that all errors show together, and only the first one
// found is pointed at.
bool IQVisualCheckStep1Widget::checkBeforeSave()
{
    QWidget *first = nullptr;
    const auto mark = [&first](const Answer &a) {
        const bool missing = a.value.isEmpty();
        a.field->setShowError(missing);
        if (missing && !first)
            first = a.field;
    };
    mark(_answers[0]);
    // Texts are checked before the remaining answers. With the delivery note in order, an empty
    // shown publication number is therefore pointed at before an unanswered supplyUnit, although
    // that stands higher on the form.
    QWidget *invalidText = TulvoForm::validate(this);
    if (invalidText && !first)
        first = invalidText;
    for (std::size_t i = 1; i < _answers.size(); ++i)
        mark(_answers[i]);
    if (!first)
        return true;
    view()->pointAtError(first);
    return false;
}

// Ten keys are always written, six answers and four texts. A text cleared by answer() goes out as
// an empty string, not as a missing key.
Json IQVisualCheckStep1Widget::body(const StepBodyValues &)
{
    Json body = Json::object();
    const auto put = [&body](const QString &key, const QString &value) {
        body[key.toStdString()] = value.toStdString();
    };
    for (const Answer &a : _answers) {
        put(a.key, a.value);
        for (const QString &dependent : a.dependents)
            put(dependent, _texts.value(dependent)->text());
    }
    return body;
}

void IQVisualCheckStep1Widget::afterSaveAndNext(const TulvoResponse &answer)
{
    const std::string key = view()->step().q().idKey.toStdString();
    StepRouteValues values = StepRules::afterSave(view()->route(), 2);
    // The identifier is taken only if it is present and an integer; otherwise the route values
    // from afterSave() stand as they are. The checks run in this order because each one makes the
    // next access valid.
    if (answer.data.is_object() && answer.data.contains(key) && answer.data[key].is_number_integer())
        values.qualificationID = answer.data[key].get<qint64>();
    view()->openStep(2, values);
}

// Compares the saved answer with the current one; key must name one of the answers. From No to Yes
// on iqEquipmentType gives three changes: the answer, then the type and the serial number. From No
// to NA gives none, as the texts are not affected.
std::vector<EditedFieldTransaction> IQVisualCheckStep1Widget::dependentChanges(const QString &key) const
{
    const Answer *a = findAnswer(key);
    const QString saved = StepRules::fieldText(view()->record(), key);
    const bool toYes = iqstep1::isNoOrNA(saved) && iqstep1::isYes(a->value);
    const bool fromYes = iqstep1::isYes(saved) && iqstep1::isNoOrNA(a->value);
    if (!toYes && !fromYes)
        return {};
    std::vector<EditedFieldTransaction> changes{EditDataManager::fieldChange(key, a->value, saved)};
    // After a move away from Yes the new text is empty, because answer() has already cleared the
    // box, while the old one still comes from the record.
    for (const QString &dependent : a->dependents)
        changes.push_back(EditDataManager::fieldChange(dependent, _texts.value(dependent)->text(),
                                              StepRules::fieldText(view()->record(), dependent)));
    return changes;
}

void IQVisualCheckStep1Widget::setDependentsEditing(const QString &key, bool isEditing)
{
    const Answer *a = findAnswer(key);
    if (!a)
        return;
    // A text is locked only when the view is read-only and its answer is not being edited, so on a
    // writable form this call never locks anything.
    for (const QString &dependent : a->dependents)
        _texts.value(dependent)->setReadOnly(view()->isReadOnly() && !isEditing);
}
