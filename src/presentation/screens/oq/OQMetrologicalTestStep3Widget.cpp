#include "presentation/screens/oq/OQMetrologicalTestStep3Widget.h"

#include "domain/model/oq/OperationQualificationStep3.h"
#include "presentation/common/Constants.h"
#include "presentation/common/TrLabel.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/helpers/DateTimeHelper.h"
#include "presentation/helpers/StepRules.h"
#include "presentation/screens/common/HalfAndHalfRow.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "servicelayer/edit/EditDataManager.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oqstep3 {

QString notApplicable()
{
    return tulvoText(QStringLiteral("LBLNA"));
}

bool isCertified(const QString &text)
{
    return !text.isEmpty() && !YesNo::isNA(text);
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace oqstep3

const QStringList &OQMetrologicalTestStep3Widget::bodyKeys()
{
    static const QStringList keys{"oqStep3Readability",
                                  "oqStep3ReadabilityMeets",
                                  "oqStep3WeighingRange",
                                  "oqStep3WeighingRangeMeets",
                                  "oqStep3USPLogNumber",
                                  "oqStep3MinimumInitialWeight",
                                  "oqStep3USPMinimumInitialWeight",
                                  "oqStep3USPReadoutError",
                                  "oqStep3DakksLogNumber",
                                  "oqStep3DakksRequirements",
                                  "oqStep3DakksSpecifications",
                                  "oqStep3ReProducibilityLogNumber",
                                  "oqStep3SdReproducibilityFrom",
                                  "oqStep3SdReproducibilityTo",
                                  "oqStep3SdCalibration",
                                  "oqStep3MetrologicalRemarks"};
    return keys;
}

QCoro::Task<CommonValues> OQMetrologicalTestStep3Widget::prepare(QString logBookID)
{
    co_return co_await StepFlow::commonValues(std::move(logBookID));
}

OQMetrologicalTestStep3Widget::OQMetrologicalTestStep3Widget(StepView *view, const CommonValues &commonValues)
    : StepForm(view), _answers(view)
{
    const Json &record = view->record();
    const bool readOnly = view->isReadOnly();
    const OperationQualificationStep3 step = OperationQualificationStep3::fromJson(record);
    const bool neverSaved = !step.metrologicalTests.has_value();
    _rows = neverSaved ? MetrologicalTestRowEditor::defaultTests() : *step.metrologicalTests;
    // Read-only, a certificate shows as its log number, a missing one as N/A.
    if (readOnly)
        for (MetrologicalTests &row : _rows) {
            const QString name = row.documentName.value_or(QString());
            row.documentName = name.isEmpty() ? oqstep3::notApplicable() : MetrologicalTestRowEditor::logNumberOf(name);
        }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);

    _editor = std::make_shared<MetrologicalTestRowEditor>(
        _rows, view->logBookID(), [this](int index) { testStored(index); },
        MetrologicalTestRowEditor::Options{.logScreen = QStringLiteral("metrologicaltest widget"),
                                           .logSource = QStringLiteral("metrologicalteststep3")});
    // The list is not part of edit mode: a completed OQ shows it read-only.
    _tests = new StepEntryList(metrologicalTestListParams(_editor, readOnly, view), this);
    _tests->setObjectName(QStringLiteral("metrologicalTests"));
    column->addWidget(_tests);

    const auto heading = [this, column](const char *key) {
        column->addWidget(oqstep3::divider(this));
        auto *label = new TrLabel(key, subtitleStyle, this);
        label->setWordWrap(true);
        column->addWidget(label);
    };
    // Created in form order: the validators run in it.
    heading("oq.LBLReadability");
    addHalfAndHalfRow(column,
                      makeText("oqStep3Readability", "oq.LBLReadabilityasperspecifications",
                               "oq.LBLEnterthereadability", true, "oq.LBLPleaseprovideinputforreadability"),
                      makeAnswer("oqStep3ReadabilityMeets", "oq.LBLReadabilityofequipmentmeetsspecifications",
                                 "oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications"));
    heading("oq.LBLWeighingrange");
    addHalfAndHalfRow(column,
                      makeText("oqStep3WeighingRange", "oq.LBLWeighingrangeasperspecifications",
                               "oq.LBLEntertheweighingrange", true, "oq.LBLPleaseprovideinputforweighingrange"),
                      makeAnswer("oqStep3WeighingRangeMeets", "oq.LBLWeighingrangeofequipmentmeetsspecifications",
                                 "oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications"));

    // The USP section.
    _usp = new QWidget(this);
    {
        auto *box = new QVBoxLayout(_usp);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(12);
        box->addWidget(oqstep3::divider(_usp));
        box->addWidget(new TrLabel("oq.LBLMinimuminitialweightasperUSP", subtitleStyle, _usp));
        TulvoFormTextBox *log = makeText("oqStep3USPLogNumber", "oq.LBLLognumber", "oq.LBLEnterthelognumber", true,
                                         nullptr, true);
        TulvoFormTextBox *weight = makeText("oqStep3MinimumInitialWeight", "oq.LBLMinimuminitialweightasperrequirements",
                                            "oq.LBLEntertheminimuminitialweightasperrequirements", true,
                                            "oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements");
        log->setParent(_usp);
        weight->setParent(_usp);
        addHalfAndHalfRow(box, log, weight);
        TulvoRadioButton *meets =
            makeAnswer("oqStep3USPMinimumInitialWeight", "oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements",
                       "oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements");
        TulvoRadioButton *readout =
            makeAnswer("oqStep3USPReadoutError", "oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements",
                       "oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements");
        meets->setParent(_usp);
        readout->setParent(_usp);
        addHalfAndHalfRow(box, meets, readout);
    }
    column->addWidget(_usp);

    // The DAkkS section: nothing in it is required.
    _dakks = new QWidget(this);
    {
        auto *box = new QVBoxLayout(_dakks);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(12);
        box->addWidget(oqstep3::divider(_dakks));
        box->addWidget(new TrLabel("oq.LBLMinimuminitialweightasperDAkkS", subtitleStyle, _dakks));
        TulvoFormTextBox *log =
            makeText("oqStep3DakksLogNumber", "oq.LBLLognumber", "oq.LBLEnterthelognumber", false, nullptr);
        TulvoFormTextBox *requirements =
            makeText("oqStep3DakksRequirements", "oq.LBLMinimuminitialweightasperrequirements",
                     "oq.LBLEntertheminimuminitialweightasperrequirements", false, nullptr);
        log->setParent(_dakks);
        requirements->setParent(_dakks);
        addHalfAndHalfRow(box, log, requirements);
        TulvoRadioButton *meets =
            makeAnswer("oqStep3DakksSpecifications", "oq.LBLMinimuminitialweightofequipmentmeetsspecifications", nullptr);
        meets->setParent(_dakks);
        box->addWidget(meets);
    }
    column->addWidget(_dakks);

    // The reproducibility section.
    _reproducibility = new QWidget(this);
    {
        auto *box = new QVBoxLayout(_reproducibility);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(12);
        box->addWidget(oqstep3::divider(_reproducibility));
        auto *title =
            new TrLabel("oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight", subtitleStyle, _reproducibility);
        title->setWordWrap(true);
        box->addWidget(title);
        auto *texts = new QHBoxLayout;
        texts->setSpacing(20);
        TulvoFormTextBox *log = makeText("oqStep3ReProducibilityLogNumber", "oq.LBLLognumber", "oq.LBLEnterthelognumber",
                                         true, nullptr, true);
        log->setParent(_reproducibility);
        texts->addWidget(log, 1, Qt::AlignTop);
        // The standard deviation: lower value "≤±" upper value, one field of edit mode.
        TulvoFormTextBox *from =
            makeText("oqStep3SdReproducibilityFrom", "oq.LBLStandarddeviationsforreproducibilityasperrequirements",
                     nullptr, false, nullptr);
        TulvoFormTextBox *to = makeText("oqStep3SdReproducibilityTo", "", nullptr, false, nullptr);
        from->setParent(_reproducibility);
        to->setParent(_reproducibility);
        auto *range = new QHBoxLayout;
        range->setSpacing(8);
        range->addWidget(from, 1, Qt::AlignBottom);
        range->addWidget(new QLabel(QStringLiteral("≤±"), _reproducibility), 0, Qt::AlignBottom);
        range->addWidget(to, 1, Qt::AlignBottom);
        texts->addLayout(range, 1);
        box->addLayout(texts);
        TulvoRadioButton *calibration = makeAnswer(
            "oqStep3SdCalibration",
            "oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment",
            "oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate");
        calibration->setParent(_reproducibility);
        box->addWidget(calibration);
    }
    column->addWidget(_reproducibility);

    column->addWidget(oqstep3::divider(this));
    auto *remarks = makeRemarksBox(
        view, this, {.key = QStringLiteral("oqStep3MetrologicalRemarks"), .label = "oq.LBLRemarks", .maxLines = 12});
    _texts.insert(QStringLiteral("oqStep3MetrologicalRemarks"), remarks);
    column->addWidget(remarks);
    column->addStretch(1);

    // The pair is edited and recorded as one field: the lower value's label
    // carries the icons; the upper value opens with it.
    TulvoFormTextBox *from = _texts.value(QStringLiteral("oqStep3SdReproducibilityFrom"));
    view->bindEditField(from, {.key = QStringLiteral("oqStep3SdReproducibilityFrom"),
                               .newValue = [from] { return from->text(); },
                               .onEditing = [this](bool isEditing) { setPairEditing(isEditing); },
                               .historyOptions = {.isMultipleAPICallRequired = true,
                                                  .secondFieldName = QStringLiteral("oqStep3SdReproducibilityTo")},
                               .save = [this] { this->view()->recordFieldsTogether(reproducibilityChanges()); }});
    connect(view, &StepView::editModeChanged, this, [this](bool isEditMode) {
        if (!isEditMode)
            setPairEditing(false);
    });

    if (neverSaved)
        prefill(commonValues);
    updateSections();
}

TulvoFormTextBox *OQMetrologicalTestStep3Widget::makeText(const QString &key, const char *label, const char *hint,
                                                          bool isMandatory, const char *emptyMessage,
                                                          bool isNeverEditable)
{
    FieldValidator validator;
    if (emptyMessage) {
        const TrText message(emptyMessage);
        const bool inUSPSection = key == QLatin1String("oqStep3MinimumInitialWeight");
        validator = [this, message, inUSPSection](const QString &text) -> std::optional<TrText> {
            // The USP section's weight is asked for only while the section is shown.
            if (text.isEmpty() && (!inUSPSection || isUSPShown()))
                return message;
            return std::nullopt;
        };
    }
    const bool readOnly = view()->isReadOnly() || isNeverEditable;
    auto *box = new TulvoFormTextBox({.isMandatory = isMandatory,
                                      .labelText = label && *label ? TrText(label) : TrText(),
                                      .hintText = hint ? TrText(hint) : TrText(),
                                      .initialValue = StepRules::fieldText(view()->record(), key),
                                      .validator = validator,
                                      .maxLines = 1,
                                      .isReadOnly = readOnly,
                                      .maxWidth = QWIDGETSIZE_MAX},
                                     this);
    box->setObjectName(key);
    _texts.insert(key, box);
    // The standard deviation's pair is bound as one field by the form.
    if (key != QLatin1String("oqStep3SdReproducibilityFrom") && key != QLatin1String("oqStep3SdReproducibilityTo"))
        view()->bindEditField(box, {.key = key, .newValue = [box] { return box->text(); }});
    return box;
}

TulvoRadioButton *OQMetrologicalTestStep3Widget::makeAnswer(const QString &key, const char *label, const char *error)
{
    return _answers.add(this, key, StepRules::fieldText(view()->record(), key), {.label = label, .missing = error});
}

void OQMetrologicalTestStep3Widget::prefill(const CommonValues &values)
{
    // Without the equipment's range there is nothing to propose.
    if (!values.equipmentRange)
        return;
    _texts.value(QStringLiteral("oqStep3Readability"))->setText(values.equipmentRange->readOutWeight.value_or(QString()));
    _texts.value(QStringLiteral("oqStep3WeighingRange"))->setText(values.equipmentRange->maxWeight.value_or(QString()));
    const QString sample = values.minSampleWeight.value_or(QString());
    const QString usp = tulvoText(QStringLiteral("dq.LBLAsperusp"));
    const QString dakks = tulvoText(QStringLiteral("dq.LBLAsperdakks"));
    const QString weight = values.netInitialWeight.value_or(QString());
    const bool both = sample == usp + QStringLiteral(" and ") + dakks;
    if (sample == usp || both)
        _texts.value(QStringLiteral("oqStep3MinimumInitialWeight"))->setText(weight);
    if (sample == dakks || both)
        _texts.value(QStringLiteral("oqStep3DakksRequirements"))->setText(weight);
}

bool OQMetrologicalTestStep3Widget::isUSPShown() const
{
    const TulvoFormTextBox *log = _texts.value(QStringLiteral("oqStep3USPLogNumber"));
    return log && oqstep3::isCertified(log->text());
}

bool OQMetrologicalTestStep3Widget::isDakksShown() const
{
    return _rows.size() > 1 && oqstep3::isCertified(_rows[1].documentName.value_or(QString()));
}

void OQMetrologicalTestStep3Widget::updateSections()
{
    const bool usp = isUSPShown();
    _usp->setVisible(usp);
    _reproducibility->setVisible(usp);
    _dakks->setVisible(isDakksShown());
}

void OQMetrologicalTestStep3Widget::testStored(int index)
{
    const QString name = index >= 0 && size_t(index) < _rows.size() ? _rows[size_t(index)].documentName.value_or(QString())
                                                                     : QString();
    const QString logNumber = MetrologicalTestRowEditor::logNumberOf(name);
    if (index == 0) {
        _texts.value(QStringLiteral("oqStep3USPLogNumber"))->setText(logNumber);
        _texts.value(QStringLiteral("oqStep3ReProducibilityLogNumber"))->setText(logNumber);
    } else if (index == 1) {
        _texts.value(QStringLiteral("oqStep3DakksLogNumber"))->setText(logNumber);
    }
    // A Done on the second test may have changed the third and the fourth,
    // one on those the second's links.
    for (int row = 1; row < int(_rows.size()) && row < MetrologicalTestRowEditor::predefinedRows; ++row)
        if (row != index)
            _tests->rowChanged(row);
    updateSections();
}

void OQMetrologicalTestStep3Widget::setPairEditing(bool isEditing)
{
    if (TulvoFormTextBox *to = _texts.value(QStringLiteral("oqStep3SdReproducibilityTo")))
        to->setReadOnly(view()->isReadOnly() && !isEditing);
}

bool OQMetrologicalTestStep3Widget::checkBeforeSave()
{
    // The texts come first, whatever their place on the screen.
    QWidget *first = TulvoForm::validate(this);
    QStringList required{QStringLiteral("oqStep3ReadabilityMeets"), QStringLiteral("oqStep3WeighingRangeMeets")};
    if (isUSPShown())
        required << QStringLiteral("oqStep3USPMinimumInitialWeight") << QStringLiteral("oqStep3USPReadoutError")
                 << QStringLiteral("oqStep3SdCalibration");
    QWidget *missing = _answers.showMissing(required);
    if (!first)
        first = missing;
    if (!first)
        return true;
    view()->pointAtError(first);
    return false;
}

Json OQMetrologicalTestStep3Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    // An unanswered test goes out as N/A; the rows on screen keep what the user chose.
    Json rows = Json::array();
    for (MetrologicalTests row : _rows) {
        if (row.performedState.value_or(QString()).isEmpty() && !values.isSavedForLater)
            row.performedState = values.notApplicable;
        rows.push_back(row.toJson());
    }
    body["metrologicalTests"] = std::move(rows);
    // Every field as it stands, shown or not.
    for (const QString &key : bodyKeys()) {
        QString value = _answers.field(key) ? _answers.value(key) : _texts.value(key)->text();
        if (key == QLatin1String("oqStep3MetrologicalRemarks"))
            value = values.remark(value);
        body[key.toStdString()] = value.toStdString();
    }
    return body;
}

std::vector<EditedFieldTransaction> OQMetrologicalTestStep3Widget::reproducibilityChanges() const
{
    const Json &record = view()->record();
    return {EditDataManager::fieldChange(QStringLiteral("oqStep3SdReproducibilityFrom"),
                                _texts.value(QStringLiteral("oqStep3SdReproducibilityFrom"))->text(),
                                StepRules::fieldText(record, QStringLiteral("oqStep3SdReproducibilityFrom"))),
            EditDataManager::fieldChange(QStringLiteral("oqStep3SdReproducibilityTo"),
                                _texts.value(QStringLiteral("oqStep3SdReproducibilityTo"))->text(),
                                StepRules::fieldText(record, QStringLiteral("oqStep3SdReproducibilityTo")))};
}
