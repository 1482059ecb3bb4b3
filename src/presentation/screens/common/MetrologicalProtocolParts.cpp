/*
 * Builds the test list and the three certificate-driven sections of a protocol form, fills them
 * from one part of the step record and writes them back to JSON. The constructor settles the rows,
 * makes the editor and the list, then the sections, and only after that reads the text boxes, so
 * its order matters. A Done in the row editor comes back through testStored, which copies log
 * numbers into the boxes and shows or hides the sections. In edit mode a field reaches the view as
 * an EditField that pairs its current value with the recorded one.
 */
#include "presentation/screens/common/MetrologicalProtocolParts.h"

#include "domain/model/common/DateTimeHelper.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/screens/common/HalfAndHalfRow.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/common/StandardDeviationRange.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrLabel.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/steps/StepRules.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace protocolparts {

// Looked up at each call, so the text follows the language in use at that moment.
QString notApplicable()
{
    return tulvoText(QStringLiteral("LBLNA"));
}

// A real certificate: neither empty nor N/A in any language.
bool isCertificate(const QString &text)
{
    return !text.isEmpty() && !YesNo::isNA(text);
}

// Lets loadedProtocol return a reference even when the record has no such part; the static keeps
// that reference valid after the call.
const Json &emptyObject()
{
    static const Json empty = Json::object();
    return empty;
}

// Each of these strings is at once the key in the protocol's JSON, the key in _texts, the object
// name of the box and the name of the edit field. Changing one would stop older records from
// filling their box.
const QString uspLog = QStringLiteral("uspLogNumber");
const QString uspWeight = QStringLiteral("minimumInitialWeight");
const QString dakksLog = QStringLiteral("dakksLogNumber");
const QString dakksWeight = QStringLiteral("dakksRequirements");
const QString reproducibilityLog = QStringLiteral("reProducibilityLogNumber");
const QString rangeFrom = QStringLiteral("sdReproducibilityFrom");
const QString rangeTo = QStringLiteral("sdReproducibilityTo");

} // namespace protocolparts

// ---- edit fields ------------------------------------------------------------------

QString ProtocolEditField::oldValue(const StepView *view, const QString &recordKey, const QString &key)
{
    // A record that is not an object is mapped to its own end(), so one comparison below covers
    // both that case and a missing part.
    const Json &record = view->record();
    const auto part = record.is_object() ? record.find(recordKey.toStdString()) : record.end();
    return part == record.end() ? QString() : StepRules::fieldText(*part, key);
}

EditField ProtocolEditField::text(StepView *view, const QString &recordKey, const QString &key, TulvoFormTextBox *box)
{
    // The guard lets the returned functions outlive the box: once it is deleted, the new value
    // reads as an empty string instead of following a dangling pointer. The view is captured as a
    // plain pointer and must live as long as the field.
    QPointer<TulvoFormTextBox> guard(box);
    return {.key = key,
            .newValue = [guard] { return guard ? guard->text() : QString(); },
            .oldValue = [view, recordKey, key] { return oldValue(view, recordKey, key); }};
}

EditField ProtocolEditField::answer(StepView *view, const QString &recordKey, const QString &key,
                                    std::function<QString()> answer)
{
    // There is no box to guard here; the caller supplies the way to read the answer, and it is
    // called when the value is wanted, not now.
    return {.key = key,
            .newValue = std::move(answer),
            .oldValue = [view, recordKey, key] { return oldValue(view, recordKey, key); }};
}

EditField ProtocolEditField::date(StepView *view, const QString &recordKey, const QString &key, TulvoFormTextBox *box)
{
    // Only the new value is converted to the server form. The old value is handed over just as the
    // record holds it.
    QPointer<TulvoFormTextBox> guard(box);
    return {.key = key,
            .newValue = [guard] { return DateTimeHelper::toLongDateTimeForServer(guard ? guard->text() : QString()); },
            .oldValue = [view, recordKey, key] { return oldValue(view, recordKey, key); },
            .historyOptions = {.isDatePickerField = true}};
}

// ---- the parts ----------------------------------------------------------------------

const QStringList &MetrologicalProtocolParts::textKeys()
{
    using namespace protocolparts;
    static const QStringList keys{uspLog,           uspWeight,          dakksLog, dakksWeight,
                                  reproducibilityLog, rangeFrom,        rangeTo};
    return keys;
}

const QStringList &MetrologicalProtocolParts::answerKeys()
{
    // writeTo passes this list to the answers, so the key of a question added in buildSections
    // belongs here too.
    static const QStringList keys{QStringLiteral("uspMinimumInitialWeight"), QStringLiteral("uspReadOutError"),
                                  QStringLiteral("dakksSpecifications"), QStringLiteral("sdCalibration")};
    return keys;
}

// _view and _answers are initialised from _params.view after params has been moved into _params,
// so _params must stay declared before them in the class. The steps in the body also depend on
// each other: rows before editor, editor before list, sections before anything that calls
// textField.
MetrologicalProtocolParts::MetrologicalProtocolParts(Params params, QWidget *form)
    : QObject(form), _params(std::move(params)), _view(_params.view), _answers(_params.view)
{
    Q_ASSERT(_view);
    const Json &protocol = loadedProtocol();
    // New means that the part is missing, is not an object or is an empty object; loadedProtocol
    // returns the same empty object for the first two.
    const bool isNew = protocol.empty();
    const bool readOnly = _view->isReadOnly();

    if (_params.rows) {
        // The form's own rows are used in place: nothing is loaded, and the read-only N/A names
        // are left to the form. The vector must outlive this object and the editor, which both
        // keep pointing at it.
        _rows = _params.rows;
    } else {
        // A new protocol starts with the fixed tests; a loaded one with its own list.
        if (isNew) {
            // _rows already points at _ownRows by its default initialiser, so filling the member
            // is enough.
            _ownRows = MetrologicalTestRowEditor::defaultTests();
        } else {
            // A loaded protocol without an array under this key gets an empty list, not the
            // default tests.
            const auto tests = protocol.find("metrologicalTests");
            if (tests != protocol.end() && tests->is_array())
                for (const Json &row : *tests)
                    _ownRows.push_back(MetrologicalTests::fromJson(row));
        }
        // Read-only, a certificate shows as its log number, a missing one as N/A.
        if (readOnly)
            MetrologicalTestRules::showNamesReadOnly(_ownRows, protocolparts::notApplicable());
    }

    // The editor takes the vector by reference, so _rows must have its final target by now. It is
    // shared with the list, and calls testStored with the row's index after each Done.
    _editor = std::make_shared<MetrologicalTestRowEditor>(
        *_rows, _view->logBookID(), [this](int index) { testStored(index); },
        MetrologicalTestRowEditor::Options{.logScreen = _params.logScreen,
                                           .logSource = _params.logSource,
                                           .marksTitle = _params.marksTestTitle});
    // The tests take no part in edit mode: a completed protocol shows them read-only.
    _list = new StepEntryList(metrologicalTestListParams(_editor, readOnly, _view), form);
    _list->setObjectName(QStringLiteral("metrologicalTests"));

    buildSections(form);
    // Hands the editor the loaded numbers, because each Done passes its set to the rules and
    // testStored copies from that set into the boxes. Without this, a number that a Done leaves
    // alone would replace the loaded text with the editor's initial value. It must follow
    // buildSections, which makes the boxes.
    _editor->setLogNumbers({.usp = textField(protocolparts::uspLog)->text(),
                            .reproducibility = textField(protocolparts::reproducibilityLog)->text(),
                            .dakks = textField(protocolparts::dakksLog)->text()});

    // A new protocol proposes the minimum initial weights from the DQ's choice.
    if (isNew) {
        // The DQ's choice by option, in whichever language the DQ was saved.
        const QStringList both{QStringLiteral("dq.LBLAsperusp"), QStringLiteral("dq.LBLAsperdakks")};
        // Stays unset when the common values hold no choice, and the rules then get it that way.
        // Otherwise the stored text is turned into the current language first, since prefillOf is
        // given the two option labels in that language to match against.
        std::optional<QString> choice = _params.commonValues.minSampleWeight;
        if (choice)
            choice = ChoiceOption::shownText(
                {"dq.LBLAsperusp", "dq.LBLAsperdakks", ChoiceOption::joined(both, QStringLiteral(" and "))}, *choice);
        const MetrologicalTestRules::WeightPrefill prefill = MetrologicalTestRules::prefillOf(
            choice, _params.commonValues.netInitialWeight, tulvoText(QStringLiteral("dq.LBLAsperusp")),
            tulvoText(QStringLiteral("dq.LBLAsperdakks")));
        // The proposals go into the boxes even while their sections are hidden. writeTo leaves
        // them out until a certificate opens the section.
        textField(protocolparts::uspWeight)->setText(prefill.usp);
        textField(protocolparts::dakksWeight)->setText(prefill.dakks);
    }
    // Leaving edit mode in any way locks the To box again, also when the range was being edited
    // and never saved.
    connect(_view, &StepView::editModeChanged, this, [this](bool isEditMode) {
        if (!isEditMode)
            setRangeEditing(false);
    });
    // A recorded change ends the range's editing as well, although edit mode itself may go on.
    connect(_view, &StepView::editRecorded, this, [this] { setRangeEditing(false); });
    // Comes last because it needs the section widgets, the USP log box and the rows.
    updateSections();
}

MetrologicalProtocolParts::~MetrologicalProtocolParts() = default;

// Always gives an object, so callers can use find and empty without checking the type. The
// reference points into the view's record when the part exists, so it should not be kept across a
// reload of that record.
const Json &MetrologicalProtocolParts::loadedProtocol() const
{
    const Json &record = _view->record();
    if (!record.is_object())
        return protocolparts::emptyObject();
    const auto part = record.find(_params.recordKey.toStdString());
    return part != record.end() && part->is_object() ? *part : protocolparts::emptyObject();
}

// Makes an empty section: a rule and a heading in a vertical layout. The rule and the heading are
// children of the returned widget, so hiding the section hides them too. buildSections casts this
// layout to its box type, so it must remain a QVBoxLayout.
QWidget *MetrologicalProtocolParts::section(QWidget *parent, const char *title)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    column->addWidget(line);
    auto *heading = new TrLabel(title, subtitleStyle, box);
    heading->setWordWrap(true);
    column->addWidget(heading);
    return box;
}

void MetrologicalProtocolParts::buildSections(QWidget *form)
{
    using namespace protocolparts;
    // The sections share one host widget, so the form can place them as a block while
    // updateSections hides them one by one.
    _sections = new QWidget(form);
    _sections->setObjectName(QStringLiteral("metrologicalSections"));
    auto *column = new QVBoxLayout(_sections);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The cast holds because each host passed in comes from section(), which installs a
    // QVBoxLayout.
    const auto pair = [](QWidget *host, QWidget *left, QWidget *right) {
        addHalfAndHalfRow(static_cast<QBoxLayout *>(host->layout()), left, right);
    };

    // USP: its log number comes from the first test's certificate only.
    _usp = section(_sections, "oq.LBLMinimuminitialweightasperUSP");
    _usp->setObjectName(QStringLiteral("uspSection"));
    // The last two arguments are isMandatory and isNeverTyped: this box stays read-only on an
    // editable step as well, and testStored fills it.
    pair(_usp, makeText(_usp, uspLog, "oq.LBLLognumber", "oq.LBLEnterthelognumber", true, true),
         makeText(_usp, uspWeight, "oq.LBLMinimuminitialweightasperrequirements",
                  "oq.LBLEntertheminimuminitialweightasperrequirements", true, false,
                  "oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements"));
    pair(_usp,
         makeAnswer(_usp, QStringLiteral("uspMinimumInitialWeight"),
                    "oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements",
                    "oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements"),
         makeAnswer(_usp, QStringLiteral("uspReadOutError"), "oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements",
                    "oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements"));
    column->addWidget(_usp);

    // DAkkS: nothing in it is required; its log number may be typed.
    _dakks = section(_sections, "oq.LBLMinimuminitialweightasperDAkkS");
    _dakks->setObjectName(QStringLiteral("dakksSection"));
    pair(_dakks, makeText(_dakks, dakksLog, "oq.LBLLognumber", "oq.LBLEnterthelognumber", false, false),
         makeText(_dakks, dakksWeight, "oq.LBLMinimuminitialweightasperrequirements",
                  "oq.LBLEntertheminimuminitialweightasperrequirements", false, false));
    _dakks->layout()->addWidget(makeAnswer(_dakks, QStringLiteral("dakksSpecifications"),
                                           "oq.LBLMinimuminitialweightofequipmentmeetsspecifications", nullptr));
    column->addWidget(_dakks);

    // Reproducibility: the log number as USP's; the range "From ≤± To" is one field of edit mode.
    _reproducibility = section(_sections, "oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight");
    _reproducibility->setObjectName(QStringLiteral("reproducibilitySection"));
    {
        auto *line = new QHBoxLayout;
        line->setSpacing(20);
        // Kept in a variable because the range widget below takes the log box along with its two
        // ends.
        TulvoFormTextBox *log = makeText(_reproducibility, reproducibilityLog, "oq.LBLLognumber",
                                         "oq.LBLEnterthelognumber", true, true);
        line->addWidget(log, 1, Qt::AlignTop);
        TulvoFormTextBox *from = makeText(_reproducibility, rangeFrom,
                                          "oq.LBLStandarddeviationsforreproducibilityasperrequirements", nullptr,
                                          false, false);
        // makeText leaves both ends unbound, so neither gets an edit field of its own before the
        // joint binding at the end.
        TulvoFormTextBox *to = makeText(_reproducibility, rangeTo, "", nullptr, false, false);
        // The range takes two thirds: its label wraps in a box a third wide.
        line->addWidget(new StandardDeviationRange(from, to, log, _reproducibility), 2, Qt::AlignTop);
        static_cast<QVBoxLayout *>(_reproducibility->layout())->addLayout(line);
    }
    _reproducibility->layout()->addWidget(makeAnswer(
        _reproducibility, QStringLiteral("sdCalibration"),
        "oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment",
        "oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate"));
    column->addWidget(_reproducibility);

    // The range: the From field's label carries the icons of both; To opens with it.
    TulvoFormTextBox *from = _texts.value(rangeFrom);
    // Only From is bound, and it acts for both ends: onEditing unlocks To along with it, the
    // history options name To as the second field, and save replaces the single-field recording
    // with rangeChanges. Binding To separately would let one end be recorded without the other.
    _view->bindEditField(from, {.key = rangeFrom,
                                .newValue = [from] { return from->text(); },
                                .oldValue = [this] { return ProtocolEditField::oldValue(_view, _params.recordKey, rangeFrom); },
                                .onEditing = [this](bool isEditing) { setRangeEditing(isEditing); },
                                .historyOptions = {.isMultipleAPICallRequired = true, .secondFieldName = rangeTo},
                                .save = [this] { _view->recordFieldsTogether(rangeChanges()); }});
}

// Makes a text box filled from the loaded protocol, registers it in _texts under its key and binds
// it for edit mode. The other methods find boxes through _texts, so a field made elsewhere would
// be missed by writeTo and updateSections.
TulvoFormTextBox *MetrologicalProtocolParts::makeText(QWidget *parent, const QString &key, const char *label,
                                                      const char *hint, bool isMandatory, bool isNeverTyped,
                                                      const char *emptyMessage)
{
    // Stays empty when no message is given, so the box is then made without a check of its own.
    FieldValidator validator;
    if (emptyMessage) {
        const TrText message(emptyMessage);
        // Asked for only while its section shows (a hidden field cannot be filled in).
        validator = [this, message](const QString &text) -> std::optional<TrText> {
            // Evaluated at each validation, not when the box is made, so it follows a certificate
            // added or removed later. For instance, an empty weight passes while the USP log
            // number is N/A and is refused once it names a certificate.
            if (text.isEmpty() && isUSPShown())
                return message;
            return std::nullopt;
        };
    }
    // A box is read-only if the step is, or if its value is never typed. On an editable step the
    // USP log number is therefore locked while the USP weight is open.
    auto *box = new TulvoFormTextBox({.isMandatory = isMandatory,
                                      .labelText = label && *label ? TrText(label) : TrText(),
                                      .hintText = hint ? TrText(hint) : TrText(),
                                      .initialValue = StepRules::fieldText(loadedProtocol(), key),
                                      .validator = validator,
                                      .maxLines = 1,
                                      .isReadOnly = _view->isReadOnly() || isNeverTyped,
                                      .maxWidth = QWIDGETSIZE_MAX},
                                     parent);
    // The object name equals the record key, which lets the box be found among the form's children
    // by that key.
    box->setObjectName(key);
    _texts.insert(key, box);
    // The range is bound as one field.
    if (key != protocolparts::rangeFrom && key != protocolparts::rangeTo)
        _view->bindEditField(box, ProtocolEditField::text(_view, _params.recordKey, key, box));
    return box;
}

TulvoRadioButton *MetrologicalProtocolParts::makeAnswer(QWidget *parent, const QString &key, const char *label,
                                                        const char *missing)
{
    // The answer is read back through _answers by key when the view asks for it, so the edit field
    // sees the option chosen last and not the loaded one.
    return _answers.add(parent, key, StepRules::fieldText(loadedProtocol(), key), {.label = label, .missing = missing},
                        ProtocolEditField::answer(_view, _params.recordKey, key,
                                                  [this, key] { return _answers.value(key); }));
}

// The USP log box decides for the USP section, the reproducibility section and the required
// answers alike. The box cannot be typed in, so its text changes only through the loaded record
// and testStored.
bool MetrologicalProtocolParts::isUSPShown() const
{
    // value() gives a null pointer while the box has not been made yet, and the section then
    // counts as hidden.
    const TulvoFormTextBox *log = _texts.value(protocolparts::uspLog);
    return log && protocolparts::isCertificate(log->text());
}

bool MetrologicalProtocolParts::isDakksShown() const
{
    // Goes by the certificate's name in the row and not by the DAkkS log box. That box can be
    // typed in, and emptying it must not close the section that holds it.
    return protocolparts::isCertificate(
        MetrologicalTestRules::documentNameAt(*_rows, MetrologicalTestRules::linkingRow));
}

void MetrologicalProtocolParts::updateSections()
{
    const bool usp = isUSPShown();
    _usp->setVisible(usp);
    // Reproducibility has no condition of its own; missingAnswer relies on this when it asks for
    // the calibration question together with the two USP ones.
    _reproducibility->setVisible(usp);
    _dakks->setVisible(isDakksShown());
}

// Called by the editor once the row and the log numbers are stored. The first test feeds two
// boxes, the linking test one, and other rows change no log number. The sections are updated last
// because their visibility depends on the texts set here.
void MetrologicalProtocolParts::testStored(int index)
{
    const MetrologicalTestRules::LogNumbers &numbers = _editor->logNumbers();
    if (index == 0) {
        _texts.value(protocolparts::uspLog)->setText(numbers.usp);
        _texts.value(protocolparts::reproducibilityLog)->setText(numbers.reproducibility);
    } else if (index == MetrologicalTestRules::linkingRow) {
        // Overwrites what was typed into this box, but only after a Done on the linking test
        // itself.
        _texts.value(protocolparts::dakksLog)->setText(numbers.dakks);
    }
    // A Done on the second test may have changed the third and the fourth,
    // one on those the second's links.
    for (int row = 1; row < int(_rows->size()) && row < MetrologicalTestRules::fixedRows; ++row)
        if (row != index)
            _list->rowChanged(row);
    updateSections();
}

// Only To is handled here, since From is the field bound to the view. On a read-only step, To is
// open while isEditing is true and locked otherwise; on an editable step it stays open in both
// cases.
void MetrologicalProtocolParts::setRangeEditing(bool isEditing)
{
    _rangeEditing = isEditing;
    if (TulvoFormTextBox *to = _texts.value(protocolparts::rangeTo))
        to->setReadOnly(_view->isReadOnly() && !isEditing);
}

QWidget *MetrologicalProtocolParts::missingAnswer()
{
    // The order decides which question is returned when several are missing. The DAkkS question is
    // left out because it is not required.
    static const QStringList required{QStringLiteral("uspMinimumInitialWeight"), QStringLiteral("uspReadOutError"),
                                      QStringLiteral("sdCalibration")};
    // With the USP section hidden nothing is marked, as the user could not see or answer the
    // questions.
    return isUSPShown() ? _answers.showMissing(required) : nullptr;
}

void MetrologicalProtocolParts::writeTo(Json &protocol) const
{
    using namespace protocolparts;
    Json tests = Json::array();
    for (const MetrologicalTests &row : *_rows)
        tests.push_back(row.toJson());
    // Replaces the whole array, so rows deleted from the list vanish from the record too.
    protocol["metrologicalTests"] = std::move(tests);
    // Uses the box without a null check, so each key written below needs a box made in
    // buildSections.
    const auto write = [&](const QString &key) { protocol[key.toStdString()] = _texts.value(key)->text().toStdString(); };
    // Keys of a hidden section are not touched: whatever the given JSON already holds under them
    // stays, and nothing is blanked.
    if (isUSPShown()) {
        write(uspLog);
        write(uspWeight);
        write(reproducibilityLog);
        write(rangeFrom);
        write(rangeTo);
    }
    if (isDakksShown()) {
        write(dakksLog);
        write(dakksWeight);
    }
    // Not tied to the sections' visibility, unlike the texts above.
    _answers.writeTo(protocol, answerKeys());
}

std::vector<EditedFieldTransaction> MetrologicalProtocolParts::rangeChanges() const
{
    using namespace protocolparts;
    // Both ends are always listed, even when only one was changed, so they are recorded together.
    // Old values come from the view's record, so this must run before that record takes the new
    // ones.
    return {EditDataManager::fieldChange(rangeFrom, _texts.value(rangeFrom)->text(),
                        ProtocolEditField::oldValue(_view, _params.recordKey, rangeFrom)),
            EditDataManager::fieldChange(rangeTo, _texts.value(rangeTo)->text(),
                        ProtocolEditField::oldValue(_view, _params.recordKey, rangeTo))};
}
