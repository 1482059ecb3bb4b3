/*
 * Lays out the place of installation as text boxes in two columns, then six radio questions and a
 * remarks box, and turns them into the step's JSON body. The constructor fills the controls from
 * the view's record; makeAddressField files each text box in _texts under its JSON key, and the
 * questions go into _answers. Later calls find the controls again through the keys of addressKeys
 * and answerKeys: checkBeforeSave points at the first gap, and body reads the values. A change to
 * a single field in edit mode is guarded by checkBeforeEdit instead.
 */
#include "presentation/screens/iq/IQPlaceOfInstallationStep2Widget.h"

#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "servicelayer/steps/StepRules.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace iqstep2 {

// Given to every address box but the street's, which passes 0.
constexpr int addressMaxLength = 500;
// An empty remark is sent as this text, drafts included, in every language.
const char *const emptyRemark = "N/A";

} // namespace iqstep2

// Each key here needs a box that makeAddressField has filed under the same key: body() looks the
// box up with value(), which gives null for an unknown key, and calls text() on it at once. A new
// address field therefore goes both here and into the constructor.
const QStringList &IQPlaceOfInstallationStep2Widget::addressKeys()
{
    static const QStringList keys{"installationBuilding", "installationRoom",  "installationFloor",
                                  "installationPlace",    "installationAddress", "installationCity",
                                  "installationPostalCode", "installationCountry"};
    return keys;
}

// checkBeforeSave() hands these keys to showMissing() and body() hands them to writeTo(), so a
// question added in the constructor but not here would be left out of both calls.
const QStringList &IQPlaceOfInstallationStep2Widget::answerKeys()
{
    static const QStringList keys{"heatRadiation",           "windowFan",           "operatorInstructions",
                                  "temperatureInstallation", "voltageInstallation", "frequencyInstallation"};
    return keys;
}

IQPlaceOfInstallationStep2Widget::IQPlaceOfInstallationStep2Widget(StepView *view) : StepForm(view), _answers(view)
{
    const Json &record = view->record();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    // Adds a wrapped title and an empty grid below it to the column, and hands the grid back for
    // the caller to fill. The grid is created without a parent because addLayout() gives it to the
    // column.
    const auto section = [this, column](const char *title) {
        auto *label = new TrLabel(title, subtitleStyle, this);
        label->setWordWrap(true);
        column->addWidget(label);
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(20);
        grid->setVerticalSpacing(12);
        column->addLayout(grid);
        return grid;
    };
    // Created in form order: the validators run in it.
    QGridLayout *place = section("iq.LBLSubtitlePOI");
    place->addWidget(makeAddressField("installationBuilding", "iq.LBLBuilding", "iq.LBLEnterTheBuildingName",
                                      "iq.LBLPleaseProvideInputForBuildingName", iqstep2::addressMaxLength), 0, 0);
    place->addWidget(makeAddressField("installationRoom", "iq.LBLRoom", "iq.LBLEnterTheRoomNumber",
                                      "iq.LBLPleaseProvideInputForRoom", iqstep2::addressMaxLength), 0, 1);
    place->addWidget(makeAddressField("installationFloor", "iq.LBLFloor", "iq.LBLEnterTheFloorNumber",
                                      "iq.LBLPleaseProvideInputForFloorNumber", iqstep2::addressMaxLength), 1, 0);
    place->addWidget(makeAddressField("installationPlace", "iq.LBLPlaceOfInstallation",
                                      "iq.LBLEnterThePlaceOfInstallation",
                                      "iq.LBLPleaseProvideInputForPlaceOfInstallation", iqstep2::addressMaxLength),
                     1, 1);
    QGridLayout *address = section("iq.LBLAddress");
    address->addWidget(makeAddressField("installationAddress", "iq.LBLStreet", "iq.LBLEnterTheStreet",
                                        "iq.LBLPleaseProvideInputForStreet", 0), 0, 0);
    address->addWidget(makeAddressField("installationCity", "iq.LBLCity", "iq.LBLEnterTheCity",
                                        "iq.LBLPleaseProvideInputForCity", iqstep2::addressMaxLength), 0, 1);
    address->addWidget(makeAddressField("installationPostalCode", "iq.LBLPostalcode", "iq.LBLEnterThePostalcode",
                                        "iq.LBLPleaseProvideInputForPostalcode", iqstep2::addressMaxLength), 1, 0);
    address->addWidget(makeAddressField("installationCountry", "iq.LBLCountry", "iq.LBLEnterTheCountry",
                                        "iq.LBLPleaseProvideInputForCountry", iqstep2::addressMaxLength), 1, 1);

    QGridLayout *conditions = section("iq.LBLSubtitlePOICondition");
    // Builds one question, its title above its radio buttons, and places it by index in two
    // columns: index 3 lands in row 3 / 2 = 1, column 3 % 2 = 1. Only the ambient condition
    // question passes option set 1; the others pass 0.
    const auto question = [this, conditions, &record](int index, const char *subtitle, const char *key, int optionSet,
                                                      const char *label, const char *error) {
        auto *cell = new QWidget(this);
        auto *cellColumn = new QVBoxLayout(cell);
        cellColumn->setContentsMargins(0, 0, 0, 0);
        auto *title = new TrLabel(subtitle, subtitleStyle, cell);
        title->setWordWrap(true);
        cellColumn->addWidget(title);
        cellColumn->addWidget(_answers.add(cell, QString::fromLatin1(key), StepRules::fieldText(record, key),
                                           {.optionSet = optionSet, .label = label, .missing = error},
                                           {.check = [this] { return checkBeforeEdit(); }}));
        // Aligned to the top, a question with short texts keeps its own height instead of being
        // stretched to that of its neighbour in the row.
        conditions->addWidget(cell, index / 2, index % 2, Qt::AlignTop);
    };
    question(0, "iq.LBLSubsubtitleheatradiation", "heatRadiation", 0, "iq.LBLIsCloseToHeatOrWarm",
             "iq.LBLPleaseProvideInputForIsCloseToHeatOrWarm");
    question(1, "iq.LBLSubsubtitledirectdraft", "windowFan", 0, "iq.LBLIsPlacedBelowWindowOrFan",
             "iq.LBLPleaseProvideInputForIsPlacedBelowWindowOrFan");
    question(2, "iq.LBLSubsubtitleambientcondition", "operatorInstructions", 1,
             "iq.LBLAmbientConditionAccordingOwneroperator",
             "iq.LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator");
    question(3, "iq.LBLSubsubtitletemperature", "temperatureInstallation", 0,
             "iq.LBLIsTemperatureWithinInstallationOrOperation",
             "iq.LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation");
    question(4, "iq.LBLSubsubtitlemainsvoltage", "voltageInstallation", 0,
             "iq.LBLIsMainVoltageWithinInstallationOrOperationInstructions",
             "iq.LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions");
    question(5, "iq.LBLSubsubtitlemainsfrequency", "frequencyInstallation", 0,
             "iq.LBLIsMainFrequencyWithinInstallationOrOperation",
             "iq.LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation");

    _remarks = makeRemarksBox(view, this, {.key = QStringLiteral("installationRemarks"),
                                           .check = [this] { return checkBeforeEdit(); }});
    column->addWidget(_remarks);
    column->addStretch(1);
}

// The one key ties the box to everything else: its starting text in the record, its entry in
// _texts that body() reads, and its binding for edit mode.
TulvoFormTextBox *IQPlaceOfInstallationStep2Widget::makeAddressField(const QString &key, const char *label,
                                                                     const char *hint, const char *error,
                                                                     int maxLength)
{
    // The validator keeps the error pointer beyond this call, so the caller must pass text that
    // lives at least as long as the box, as the constructor's string literals do.
    auto *box = new TulvoFormTextBox({.isMandatory = true,
                                      .labelText = label,
                                      .hintText = hint,
                                      .initialValue = StepRules::fieldText(view()->record(), key),
                                      .validator = [error](const QString &text) -> std::optional<TrText> {
                                          if (text.isEmpty())
                                              return TrText(error);
                                          return std::nullopt;
                                      },
                                      .inputFormatters = {.maxLength = maxLength},
                                      .maxLines = 1,
                                      .isReadOnly = view()->isReadOnly()},
                                     this);
    box->setObjectName(key);
    _texts.insert(key, box);
    // newValue reads the box when it is called, not now, so it gives the text as edited.
    view()->bindEditField(box, {.key = key,
                                .newValue = [box] { return box->text(); },
                                .check = [this] { return checkBeforeEdit(); }});
    return box;
}

bool IQPlaceOfInstallationStep2Widget::checkBeforeSave()
{
    // Both checks run before either result is used, so showMissing() still gets to the questions
    // when an address box has already failed.
    QWidget *first = TulvoForm::validate(this);
    QWidget *missing = _answers.showMissing(answerKeys());
    // The address box wins when both checks fail, because it stands higher on the form.
    if (!first)
        first = missing;
    if (!first)
        return true;
    view()->pointAtError(first);
    return false;
}

bool IQPlaceOfInstallationStep2Widget::checkBeforeEdit()
{
    // A null result means that no field failed. Otherwise the edit is refused with a message,
    // without pointing at the field as checkBeforeSave() does.
    if (!TulvoForm::validate(this))
        return true;
    errorSnackBar(this, tulvoText(QStringLiteral("LBLErrorwhileChangingTheData")));
    return false;
}

Json IQPlaceOfInstallationStep2Widget::body(const StepBodyValues &)
{
    Json body = Json::object();
    for (const QString &key : addressKeys())
        body[key.toStdString()] = _texts.value(key)->text().toStdString();
    _answers.writeTo(body, answerKeys());
    const QString remark = _remarks->text();
    // With nothing typed the body carries "N/A"; a remark such as "dry room" goes out unchanged.
    body["installationRemarks"] = remark.isEmpty() ? std::string(iqstep2::emptyRemark) : remark.toStdString();
    return body;
}
