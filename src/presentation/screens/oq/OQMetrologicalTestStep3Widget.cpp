/*
 * Builds the form for the metrological tests: a list of tests, a table-driven set of text and
 * answer sections, a hand-built reproducibility section and the remarks. Text boxes are registered
 * by key in _texts and answers in _answers, and validation, prefill and body() all find them
 * there. The certificates of the first two tests decide which sections show: the row editor
 * reports a stored test to testStored(), which copies log numbers into the form and refreshes the
 * visibility. prepare() must run first, since the constructor needs its common values to prefill a
 * step without saved tests.
 */
#include "presentation/screens/oq/OQMetrologicalTestStep3Widget.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/oq/OperationQualificationStep3.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/screens/common/HalfAndHalfRow.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/common/StandardDeviationRange.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/steps/StepRules.h"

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

// N/A has to count as no certificate, because the read-only form writes N/A into rows without one
// and isDakksShown() then reads those same rows.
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

// A field of the form: a text box with its hint, or a Yes/No/NA answer.
struct Field {
    enum class Kind { none, text, answer };
    // Slots a section's table leaves out get this kind, and addFieldRow() passes over them.
    Kind kind = Kind::none;
    const char *key = nullptr;
    const char *label = nullptr;
    const char *hint = nullptr;      // a text box's
    const char *message = nullptr;   // an empty text's or a missing answer's; none: nothing asked for
    bool isMandatory = false;        // a text box's asterisk (an answer has one when it is asked for)
    bool isNeverEditable = false;    // filled in from the first test's certificate
};

// The message comes after isMandatory here but before it in Field. Without a message, makeText()
// gives the box no validator, whatever isMandatory says.
constexpr Field text(const char *key, const char *label, const char *hint, bool isMandatory,
                     const char *message = nullptr, bool isNeverEditable = false)
{
    return {Field::Kind::text, key, label, hint, message, isMandatory, isNeverEditable};
}

// The message decides whether an answer is asked for: with one the field is mandatory, without
// one, as for oqStep3DakksSpecifications, it is optional.
constexpr Field answer(const char *key, const char *label, const char *message = nullptr)
{
    return {Field::Kind::answer, key, label, nullptr, message, message != nullptr, false};
}

// When a section shows: always, with the first test's certificate (USP), or
// with the second's (DAkkS).
enum class ShownWith { always, uspCertificate, dakksCertificate };

// A section under its heading: up to two rows of two fields side by side; a
// row of one field takes the whole width.
struct Section {
    const char *heading;
    ShownWith shownWith;
    // Rows that are not listed are filled with empty fields, so the readability section, which
    // lists one row, simply has a second row that builds nothing.
    Field rows[2][2];
};

// In form order (the validators run in it); the reproducibility follows them.
const Section sections[] = {
    {"oq.LBLReadability",
     ShownWith::always,
     {{text("oqStep3Readability", "oq.LBLReadabilityasperspecifications", "oq.LBLEnterthereadability", true,
             "oq.LBLPleaseprovideinputforreadability"),
        answer("oqStep3ReadabilityMeets", "oq.LBLReadabilityofequipmentmeetsspecifications",
               "oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications")}}},
    {"oq.LBLWeighingrange",
     ShownWith::always,
     {{text("oqStep3WeighingRange", "oq.LBLWeighingrangeasperspecifications", "oq.LBLEntertheweighingrange", true,
             "oq.LBLPleaseprovideinputforweighingrange"),
        answer("oqStep3WeighingRangeMeets", "oq.LBLWeighingrangeofequipmentmeetsspecifications",
               "oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications")}}},
    {"oq.LBLMinimuminitialweightasperUSP",
     ShownWith::uspCertificate,
     {{text("oqStep3USPLogNumber", "oq.LBLLognumber", "oq.LBLEnterthelognumber", true, nullptr, true),
        text("oqStep3MinimumInitialWeight", "oq.LBLMinimuminitialweightasperrequirements",
             "oq.LBLEntertheminimuminitialweightasperrequirements", true,
             "oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements")},
       {answer("oqStep3USPMinimumInitialWeight", "oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements",
               "oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements"),
        answer("oqStep3USPReadoutError", "oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements",
               "oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements")}}},
    // Nothing in it is required.
    {"oq.LBLMinimuminitialweightasperDAkkS",
     ShownWith::dakksCertificate,
     {{text("oqStep3DakksLogNumber", "oq.LBLLognumber", "oq.LBLEnterthelognumber", false),
        text("oqStep3DakksRequirements", "oq.LBLMinimuminitialweightasperrequirements",
             "oq.LBLEntertheminimuminitialweightasperrequirements", false)},
       {answer("oqStep3DakksSpecifications", "oq.LBLMinimuminitialweightofequipmentmeetsspecifications")}}},
};

} // namespace oqstep3

// Holds the keys body() writes besides the test list. body() looks for each one in _answers and
// otherwise in _texts, so a key added here also needs a field registered under it.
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

// The order of the steps matters. The sections and the remarks must exist before the standard
// deviation pair is bound, the prefill writes into boxes found by key, and updateSections() needs
// all three conditional sections built.
OQMetrologicalTestStep3Widget::OQMetrologicalTestStep3Widget(StepView *view, const CommonValues &commonValues)
    : StepForm(view), _answers(view)
{
    const Json &record = view->record();
    const bool readOnly = view->isReadOnly();
    const OperationQualificationStep3 step = OperationQualificationStep3::fromJson(record);
    // body() writes the test list on each save, so its absence marks a step that was not saved
    // yet. A saved list, even an empty one, keeps the prefill from overwriting stored values.
    const bool neverSaved = !step.metrologicalTests.has_value();
    _rows = neverSaved ? MetrologicalTestRowEditor::defaultTests() : *step.metrologicalTests;
    // Read-only, a certificate shows as its log number, a missing one as N/A.
    if (readOnly)
        for (MetrologicalTests &row : _rows) {
            // The name in the row itself is replaced by the text to show, so code that reads
            // documentName afterwards gets a log number or N/A in a read-only form.
            const QString name = row.documentName.value_or(QString());
            row.documentName = name.isEmpty() ? oqstep3::notApplicable() : MetrologicalTestRowEditor::logNumberOf(name);
        }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);

    column->addWidget(makeTestList());

    for (const oqstep3::Section &section : oqstep3::sections) {
        QWidget *built = makeSection(section.heading, this);
        for (const auto &row : section.rows)
            addFieldRow(static_cast<QBoxLayout *>(built->layout()), row[0], row[1]);
        // Only the conditional sections are kept in members, because updateSections() has to show
        // and hide them later; the others stay visible.
        if (section.shownWith == oqstep3::ShownWith::uspCertificate)
            _usp = built;
        else if (section.shownWith == oqstep3::ShownWith::dakksCertificate)
            _dakks = built;
        column->addWidget(built);
    }
    _reproducibility = makeReproducibilitySection();
    column->addWidget(_reproducibility);

    column->addWidget(oqstep3::divider(this));
    auto *remarks = makeRemarksBox(
        view, this, {.key = QStringLiteral("oqStep3MetrologicalRemarks"), .label = "oq.LBLRemarks", .maxLines = 12});
    // The remarks box is not made by makeText(), so it is registered by hand; body() would not
    // find it otherwise.
    _texts.insert(QStringLiteral("oqStep3MetrologicalRemarks"), remarks);
    column->addWidget(remarks);
    column->addStretch(1);

    // Must follow makeReproducibilitySection(), which registers the two boxes looked up here.
    bindStandardDeviationPair();

    if (neverSaved)
        prefill(commonValues);
    // testStored() runs only for tests stored from now on, so the visibility for the loaded values
    // has to be set once here.
    updateSections();
}

// The editor reports a stored test through the callback with the index of its row. testStored()
// uses boxes and sections that the constructor builds after this list, so the callback must not
// run before the constructor is done.
StepEntryList *OQMetrologicalTestStep3Widget::makeTestList()
{
    _editor = std::make_shared<MetrologicalTestRowEditor>(
        _rows, view()->logBookID(), [this](int index) { testStored(index); },
        MetrologicalTestRowEditor::Options{.logScreen = QStringLiteral("metrologicaltest widget"),
                                           .logSource = QStringLiteral("metrologicalteststep3")});
    // The list is not part of edit mode: a completed OQ shows it read-only.
    _tests = new StepEntryList(metrologicalTestListParams(_editor, view()->isReadOnly(), view()), this);
    _tests->setObjectName(QStringLiteral("metrologicalTests"));
    return _tests;
}

// Gives a section its divider and heading; the caller adds the fields below. Callers fetch the
// layout back and cast it to a box layout, so it has to remain a QVBoxLayout.
QWidget *OQMetrologicalTestStep3Widget::makeSection(const char *heading, QWidget *parent)
{
    auto *section = new QWidget(parent);
    auto *box = new QVBoxLayout(section);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(12);
    box->addWidget(oqstep3::divider(section));
    auto *title = new TrLabel(heading, subtitleStyle, section);
    title->setWordWrap(true);
    box->addWidget(title);
    return section;
}

// Built by hand because the standard deviation needs two boxes in one range, which the table of
// fields cannot express. The log number here is never editable and is filled by testStored() from
// the first test.
QWidget *OQMetrologicalTestStep3Widget::makeReproducibilitySection()
{
    QWidget *section = makeSection("oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight", this);
    section->setObjectName(QStringLiteral("reproducibilitySection"));
    auto *box = static_cast<QVBoxLayout *>(section->layout());
    auto *texts = new QHBoxLayout;
    texts->setSpacing(20);
    TulvoFormTextBox *log = makeText("oqStep3ReProducibilityLogNumber", "oq.LBLLognumber", "oq.LBLEnterthelognumber",
                                     true, nullptr, true);
    texts->addWidget(log, 1, Qt::AlignTop);
    // The standard deviation: lower value "≤±" upper value, one field of edit mode.
    TulvoFormTextBox *from = makeText("oqStep3SdReproducibilityFrom",
                                      "oq.LBLStandarddeviationsforreproducibilityasperrequirements", nullptr, false,
                                      nullptr);
    // The upper box has an empty label, as the lower one's label speaks for the pair.
    TulvoFormTextBox *to = makeText("oqStep3SdReproducibilityTo", "", nullptr, false, nullptr);
    // The range takes two thirds: its label wraps in a box a third wide.
    texts->addWidget(new StandardDeviationRange(from, to, log, section), 2, Qt::AlignTop);
    box->addLayout(texts);
    box->addWidget(makeAnswer(
        "oqStep3SdCalibration",
        "oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment",
        "oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate"));
    return section;
}

// A row whose left slot is empty adds nothing, and a lone left field takes the full width. In the
// DAkkS section the first row puts two texts side by side, while the second holds one answer
// across the whole width.
void OQMetrologicalTestStep3Widget::addFieldRow(QBoxLayout *box, const oqstep3::Field &left,
                                                const oqstep3::Field &right)
{
    const auto make = [this](const oqstep3::Field &field) -> QWidget * {
        const QString key = QString::fromLatin1(field.key);
        switch (field.kind) {
        case oqstep3::Field::Kind::text:
            return makeText(key, field.label, field.hint, field.isMandatory, field.message, field.isNeverEditable);
        case oqstep3::Field::Kind::answer: return makeAnswer(key, field.label, field.message);
        case oqstep3::Field::Kind::none: break;
        }
        return nullptr;
    };
    if (left.kind == oqstep3::Field::Kind::none)
        return;
    // The left field is made before the right one, which keeps the creation in form order.
    QWidget *first = make(left);
    if (right.kind == oqstep3::Field::Kind::none)
        box->addWidget(first);
    else
        addHalfAndHalfRow(box, first, make(right));
}

// The pair is edited and recorded as one field: the lower value's label
// carries the icons; the upper value opens with it.
void OQMetrologicalTestStep3Widget::bindStandardDeviationPair()
{
    TulvoFormTextBox *from = _texts.value(QStringLiteral("oqStep3SdReproducibilityFrom"));
    // Only the lower box is bound, but its save hands over the changes of both boxes, so an edit
    // to the upper value is recorded with it.
    view()->bindEditField(from, {.key = QStringLiteral("oqStep3SdReproducibilityFrom"),
                                 .newValue = [from] { return from->text(); },
                                 .onEditing = [this](bool isEditing) { setPairEditing(isEditing); },
                                 .historyOptions = {.isMultipleAPICallRequired = true,
                                                    .secondFieldName = QStringLiteral("oqStep3SdReproducibilityTo")},
                                 .save = [this] { view()->recordFieldsTogether(reproducibilityChanges()); }});
    // Leaving edit mode ends the editing of the pair as well; otherwise the upper box, which has
    // no binding of its own, could stay open.
    connect(view(), &StepView::editModeChanged, this, [this](bool isEditMode) {
        if (!isEditMode)
            setPairEditing(false);
    });
}

// Makes a text box with its value from the record and registers it under its key, which is also
// its object name. A box made here is bound to edit mode under the same key, apart from the two of
// the standard deviation.
TulvoFormTextBox *OQMetrologicalTestStep3Widget::makeText(const QString &key, const char *label, const char *hint,
                                                          bool isMandatory, const char *emptyMessage,
                                                          bool isNeverEditable)
{
    FieldValidator validator;
    if (emptyMessage) {
        const TrText message(emptyMessage);
        // The key is compared once, but isUSPShown() is asked at each validation, because the
        // first test's certificate can change while the form is open.
        const bool inUSPSection = key == QLatin1String("oqStep3MinimumInitialWeight");
        validator = [this, message, inUSPSection](const QString &text) -> std::optional<TrText> {
            // The USP section's weight is asked for only while the section is shown.
            if (text.isEmpty() && (!inUSPSection || isUSPShown()))
                return message;
            return std::nullopt;
        };
    }
    // Read-only here concerns the user's typing: testStored() still sets the log numbers of never
    // editable boxes through setText().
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

// Answers are registered in _answers and not in _texts, and body() relies on a key being in one or
// the other. A null error marks an answer that is not asked for.
TulvoRadioButton *OQMetrologicalTestStep3Widget::makeAnswer(const QString &key, const char *label, const char *error)
{
    return _answers.add(this, key, StepRules::fieldText(view()->record(), key), {.label = label, .missing = error});
}

// Runs only for a step without saved tests. A missing readout or maximum weight leaves its box
// empty.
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
    // The sample text must match a translated label exactly, or both joined by the fixed " and ".
    // With a weight of 20, USP alone fills the USP box, DAkkS alone the DAkkS box, the joined text
    // puts 20 into both, and other texts fill neither.
    const bool both = sample == usp + QStringLiteral(" and ") + dakks;
    if (sample == usp || both)
        _texts.value(QStringLiteral("oqStep3MinimumInitialWeight"))->setText(weight);
    if (sample == dakks || both)
        _texts.value(QStringLiteral("oqStep3DakksRequirements"))->setText(weight);
}

// Goes by the log number box and not by the first row, so on opening, the saved log number
// decides. Until that box exists the answer is false.
bool OQMetrologicalTestStep3Widget::isUSPShown() const
{
    const TulvoFormTextBox *log = _texts.value(QStringLiteral("oqStep3USPLogNumber"));
    return log && oqstep3::isCertified(log->text());
}

// Unlike the USP check this reads the second row itself, so a list with fewer than two rows hides
// the section.
bool OQMetrologicalTestStep3Widget::isDakksShown() const
{
    return _rows.size() > 1 && oqstep3::isCertified(_rows[1].documentName.value_or(QString()));
}

// The reproducibility has no condition of its own and follows the USP section. Hidden sections
// keep their fields and values, and body() still sends them.
void OQMetrologicalTestStep3Widget::updateSections()
{
    const bool usp = isUSPShown();
    _usp->setVisible(usp);
    _reproducibility->setVisible(usp);
    _dakks->setVisible(isDakksShown());
}

// Carries a stored test's certificate into the form. An index outside the rows is treated like a
// test without a document name.
void OQMetrologicalTestStep3Widget::testStored(int index)
{
    const QString name = index >= 0 && size_t(index) < _rows.size() ? _rows[size_t(index)].documentName.value_or(QString())
                                                                     : QString();
    const QString logNumber = MetrologicalTestRowEditor::logNumberOf(name);
    // The first test supplies two log numbers, for the USP and the reproducibility sections, and
    // the second test one for DAkkS. Later tests change no box.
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
    // Has to come after the log numbers are set, since isUSPShown() reads the box just filled.
    updateSections();
}

// In a form that is not read-only the upper box stays open whatever is passed; in a read-only one
// it opens only while the pair is being edited.
void OQMetrologicalTestStep3Widget::setPairEditing(bool isEditing)
{
    if (TulvoFormTextBox *to = _texts.value(QStringLiteral("oqStep3SdReproducibilityTo")))
        to->setReadOnly(view()->isReadOnly() && !isEditing);
}

bool OQMetrologicalTestStep3Widget::checkBeforeSave()
{
    // The texts come first, whatever their place on the screen.
    QWidget *first = TulvoForm::validate(this);
    // These two sections always show, so their answers are always required. The USP and
    // reproducibility answers join them only while visible, as the user could not answer a hidden
    // question; the DAkkS answer is never asked for.
    QStringList required{QStringLiteral("oqStep3ReadabilityMeets"), QStringLiteral("oqStep3WeighingRangeMeets")};
    if (isUSPShown())
        required << QStringLiteral("oqStep3USPMinimumInitialWeight") << QStringLiteral("oqStep3USPReadoutError")
                 << QStringLiteral("oqStep3SdCalibration");
    // Called even when a text has already failed, so both checks run on each attempt. A failing
    // text still takes precedence as the field to point at.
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
    // The row is a copy, so the N/A set below goes into the JSON only. When the step is saved for
    // later, an open test stays empty instead.
    for (MetrologicalTests row : _rows) {
        if (row.performedState.value_or(QString()).isEmpty() && !values.isSavedForLater)
            row.performedState = values.notApplicable;
        rows.push_back(row.toJson());
    }
    body["metrologicalTests"] = std::move(rows);
    // Every field as it stands, shown or not.
    for (const QString &key : bodyKeys()) {
        // The key's place decides the source: oqStep3ReadabilityMeets is found among the answers,
        // oqStep3Readability is not and is read from its text box.
        QString value = _answers.field(key) ? _answers.value(key) : _texts.value(key)->text();
        if (key == QLatin1String("oqStep3MetrologicalRemarks"))
            value = values.remark(value);
        body[key.toStdString()] = value.toStdString();
    }
    return body;
}

// Pairs each box's present text with the value in the record, lower value first. Both changes are
// returned even if only one box was edited, and the record must still hold the old values when
// this runs.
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
