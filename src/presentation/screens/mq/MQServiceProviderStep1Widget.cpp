/*
 * Builds the step 1 form from the loaded record and the route's common values, validates it and
 * turns it into the JSON of the save. Each text box holds its own text, while the contract answer
 * is kept in _contract and handed to the radio button for display. The constructor reads the
 * answer first and then creates the fields, binding each one to the view for later edits. After
 * the save, the identifier in the answer decides which MQ step 2 opens for.
 */
#include "presentation/screens/mq/MQServiceProviderStep1Widget.h"

#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Localisation.h"
#include "servicelayer/components/RegExHelper.h"
#include "servicelayer/steps/StepRules.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace mqstep1 {

constexpr int addressMaxLength = 500;
const QString contractKey = QStringLiteral("mqStep1MaintenanceAvailable");

} // namespace mqstep1

const QStringList &MQServiceProviderStep1Widget::textKeys()
{
    static const QStringList keys{"mqStep1PersonName", "mqStep1PhoneNumber", "mqStep1Address", "mqStep1City",
                                  "mqStep1PostalCode", "mqStep1Country",     "mqStep1Email",   "mqStep1Fax"};
    return keys;
}

QString MQServiceProviderStep1Widget::startValue(const Json &record, const QString &key,
                                                 const std::optional<CommonValues> &values)
{
    const auto stored = record.is_object() ? record.find(key.toStdString()) : record.end();
    // A stored empty text is returned as it is, so a field that was saved empty is not filled
    // again from the installation address. A stored null or number does not count as a text and
    // falls through to the common values.
    if (record.is_object() && stored != record.end() && stored->is_string())
        return QString::fromStdString(stored->get<std::string>());
    if (!values)
        return QString();
    if (key == QLatin1String("mqStep1Address"))
        return values->installationAddress.value_or(QString());
    if (key == QLatin1String("mqStep1City"))
        return values->installationCity.value_or(QString());
    if (key == QLatin1String("mqStep1PostalCode"))
        return values->installationPostalCode.value_or(QString());
    if (key == QLatin1String("mqStep1Country"))
        return values->installationCountry.value_or(QString());
    // Contact person, phone number, e-mail and fax have no source in the common values, so they
    // start empty on a new MQ.
    return QString();
}

MQServiceProviderStep1Widget::MQServiceProviderStep1Widget(StepView *view) : StepForm(view)
{
    // Must be read before the radio button is built below, which takes it as its start value.
    _contract = StepRules::fieldText(view->record(), mqstep1::contractKey);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(12);
    column->addLayout(grid);
    // Created in form order: the validators run in it.
    grid->addWidget(makeText("mqStep1PersonName", "mq.LBLNameofthecontactperson", "mq.LBLEnterthenameofcontactperson",
                             "mq.LBLPleaseprovideinputforNameofthecontactperson", 0),
                    0, 0);
    grid->addWidget(makeText("mqStep1PhoneNumber", "mq.LBLContactnumber", "mq.LBLEnterthecontactnumber",
                             "mq.LBLPleaseproivdeinputforcontactnumber", 0),
                    0, 1);
    grid->addWidget(makeText("mqStep1Address", "iq.LBLStreet", "iq.LBLEnterTheStreet",
                             "iq.LBLPleaseProvideInputForStreet", 0),
                    1, 0);
    grid->addWidget(makeText("mqStep1City", "iq.LBLCity", "iq.LBLEnterTheCity", "iq.LBLPleaseProvideInputForCity",
                             mqstep1::addressMaxLength),
                    1, 1);
    grid->addWidget(makeText("mqStep1PostalCode", "iq.LBLPostalcode", "iq.LBLEnterThePostalcode",
                             "iq.LBLPleaseProvideInputForPostalcode", mqstep1::addressMaxLength),
                    2, 0);
    grid->addWidget(makeText("mqStep1Country", "iq.LBLCountry", "iq.LBLEnterTheCountry",
                             "iq.LBLPleaseProvideInputForCountry", mqstep1::addressMaxLength),
                    2, 1);
    // Neither field passes an error key: makeText() has its own messages for the e-mail, and the
    // fax gets no validator, so it may stay empty.
    grid->addWidget(makeText("mqStep1Email", "mq.LBLEmail", "mq.LBLEntertheemailaddress", nullptr, 0), 3, 0);
    grid->addWidget(makeText("mqStep1Fax", "mq.LBLFax", "mq.LBLEnterthefax", nullptr, 0, false), 3, 1);

    _contractField = new TulvoRadioButton({.optionSet = 0,
                                           .value = _contract,
                                           .onChanged = [this](int, const QString &text) { chooseContract(text); },
                                           .labelText = "mq.LBLMaintenancecontactavailable",
                                           .isMandatory = true,
                                           .errorText = "mq.LBLPleaseprovideinputformaintenancecontact",
                                           .isReadOnly = view->isReadOnly()},
                                          this);
    _contractField->setObjectName(mqstep1::contractKey);
    column->addWidget(_contractField);
    // The lambda reads _contract when it is called, so an edit gets the latest choice and not the
    // one the form opened with.
    view->bindEditField(_contractField, {.key = mqstep1::contractKey,
                                         .newValue = [this] { return _contract; },
                                         .check = [this] { return checkBeforeEdit(); }});
    column->addStretch(1);
}

TulvoFormTextBox *MQServiceProviderStep1Widget::makeText(const QString &key, const char *label, const char *hint,
                                                         const char *error, int maxLength, bool isMandatory)
{
    // Stays unset for a field that is not the e-mail and has no error key. The e-mail is tested
    // first because it needs a format check on top of the check for an empty text.
    FieldValidator validator;
    if (key == QLatin1String("mqStep1Email")) {
        validator = [](const QString &text) -> std::optional<TrText> {
            // Tested before the format, so that an empty field asks for an address instead of
            // calling it invalid.
            if (text.isEmpty())
                return TrText("LogBook.ERREntercompanyemailid");
            if (!RegExHelper::isEmailAddressCompliant(text))
                return TrText("LogBook.ERRInvalidemail");
            return std::nullopt;
        };
    } else if (error) {
        // A text of blanks counts as given.
        validator = [error](const QString &text) -> std::optional<TrText> {
            // The lambda keeps the pointer and no copy of the key, so the key must outlive the
            // box; the constructor passes string literals.
            if (text.isEmpty())
                return TrText(error);
            return std::nullopt;
        };
    }
    auto *box = new TulvoFormTextBox(
        {.isMandatory = isMandatory,
         .labelText = label,
         .hintText = hint,
         .initialValue = startValue(view()->record(), key, view()->routeCommonValues()),
         .validator = std::move(validator),
         .inputFormatters = {.maxLength = maxLength},
         .maxLines = 1,
         .isReadOnly = view()->isReadOnly(),
         // Each field fills its column: one narrower than the column would
         // sit in its middle, indented against the title of the contract
         // question below.
         .maxWidth = QWIDGETSIZE_MAX},
        this);
    box->setObjectName(key);
    // The map does not own the boxes: each is a child of this widget and is deleted with it.
    // body() and textField() find them here by their JSON key.
    _texts.insert(key, box);
    view()->bindEditField(box, {.key = key,
                                .newValue = [box] { return box->text(); },
                                .check = [this] { return checkBeforeEdit(); }});
    return box;
}

void MQServiceProviderStep1Widget::chooseContract(const QString &text)
{
    // The radio button's callback ends here too, so a click and a direct call leave the same
    // state. The member has to change along with the button, because body(), missingAnswer() and
    // the edit binding read the member.
    _contract = text;
    _contractField->setValue(text);
}

QWidget *MQServiceProviderStep1Widget::missingAnswer()
{
    const bool missing = _contract.isEmpty();
    // Set on both outcomes, so that a call after the question has been answered also removes the
    // error shown earlier. The text boxes are not looked at here; they have their validators.
    _contractField->setShowError(missing);
    return missing ? _contractField : nullptr;
}

bool MQServiceProviderStep1Widget::checkBeforeEdit()
{
    // Takes the whole form, not just the field being edited: the text boxes and the contract
    // question share this check.
    return !TulvoForm::validate(this);
}

Json MQServiceProviderStep1Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    body["userID"] = values.userID.toStdString();
    // value() returns a null pointer for a key without a box, so each key in textKeys() needs its
    // makeText() call in the constructor. An empty fax is sent as an empty text and not left out.
    for (const QString &key : textKeys())
        body[key.toStdString()] = _texts.value(key)->text().toStdString();
    body[mqstep1::contractKey.toStdString()] = _contract.toStdString();
    return body;
}

void MQServiceProviderStep1Widget::afterSaveAndNext(const TulvoResponse &answer)
{
    const std::string key = view()->step().q().idKey.toStdString();
    StepRouteValues values = StepRules::afterSave(view()->route(), 2);
    // The answer's identifier replaces the route's only when it is a whole number: 57 opens step 2
    // for MQ 57, while a missing key or the text "57" leaves the identifier that afterSave()
    // returned. contains() has to come before the [] reads, because [] on a const JSON object
    // cannot add a missing key.
    if (answer.data.is_object() && answer.data.contains(key) && answer.data[key].is_number_integer())
        values.qualificationID = answer.data[key].get<qint64>();
    view()->openStep(2, values);
}
