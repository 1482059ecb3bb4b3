/*
 * Builds the form for the balance and weighing system and turns its state into the saved body or
 * into single recorded changes. The constructor copies the record into members, builds the
 * controls from them and then sets which may be edited. Ticks, choices and the temperature range
 * write to the members at once, while text boxes reach _texts only through saveForm, so a full
 * save needs checkBeforeSave, saveForm and body in that order. On a read-only step each bound
 * control is edited through its own icon, whose callbacks supply the new value and the changes
 * that go with it.
 */
#include "presentation/screens/dq/DQBalanceWeighingSystemStep2Widget.h"

#include "domain/model/common/DateTimeHelper.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoDropDownSelection.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoNumericSlider.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/form-controls/WrapLayout.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/dq/AccessoryRowEditor.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/steps/StepRules.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int balanceMaxLength = 500;
constexpr int rowSpacing = 10;
constexpr int columnSpacing = 40;

QString trId(const char *key)
{
    return tulvoText(QString::fromLatin1(key));
}

// Gives the answer in the current language without looking at a stored text. windshieldChanges
// uses it because the answer there differs from the record's, so there is no stored wording to
// keep.
QString yesNo(bool ticked)
{
    return trId(ticked ? "LBLYes" : "LBLNo");
}

// A box's Yes or No as stored: the stored text while it still says the same
// (whatever language it was saved in), else the answer in the current language.
QString keptYesNo(bool ticked, const std::optional<QString> &stored)
{
    return ChoiceOption::keptText(ticked ? ChoiceOption("LBLYes") : ChoiceOption("LBLNo"), stored.value_or(QString()));
}

// A windshield kind as stored: its text while ticked (the stored one while it
// names the kind), nothing while unticked.
QString keptKind(bool ticked, const char *key, const std::optional<QString> &stored)
{
    // The empty text for an unticked kind matters: windshieldChanges takes an empty stored kind as
    // not chosen and a filled one as chosen, so a word such as "No" would be read back as a chosen
    // kind.
    return ticked ? ChoiceOption::keptText(ChoiceOption(key), stored.value_or(QString())) : QString();
}

// The order matters: pickMinimumSampleWeight takes index 0 as the choice that needs no figures and
// each later index as one that does. A new option must therefore go after the first.
const QList<ChoiceOption> &minimumSampleWeightChoices()
{
    // The fifth option joins two options with an " and " that is the same in every language.
    static const QList<ChoiceOption> options{
        "dq.LBLNotrelevant", "dq.LBLAsperusp", "dq.LBLAsperdakks", "dq.LBLAsPer",
        ChoiceOption::joined({QStringLiteral("dq.LBLAsperusp"), QStringLiteral("dq.LBLAsperdakks")},
                             QStringLiteral(" and "))};
    return options;
}

Json textList(const QStringList &texts)
{
    // Starts as an array because a default Json is null; an empty list is thus sent as [] and not
    // as null.
    Json list = Json::array();
    for (const QString &text : texts)
        list.push_back(text.toStdString());
    return list;
}

// Reduces rows to the one text that field points to, so one function serves the interfaces,
// adjustments, technical features and applications. A row without a text still gives an entry, the
// empty string, so the result has as many entries as there are rows.
template <class Row>
Json rowTexts(const std::vector<Row> &rows, std::optional<QString> Row::*field)
{
    Json list = Json::array();
    for (const Row &row : rows)
        list.push_back((row.*field).value_or(QString()).toStdString());
    return list;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: rgba(43,43,43,40);"));
    return line;
}

// One half of a row: the control at its left, up to its greatest width.
QWidget *halfOfRow(QWidget *control)
{
    // The half takes the control's present parent as its own; adding the control to the layout
    // below then makes the control a child of the half. The parent therefore has to be read before
    // that step.
    auto *half = new QWidget(control->parentWidget());
    auto *line = new QHBoxLayout(half);
    line->setContentsMargins(0, 0, 0, 0);
    // The control has stretch 1 and the spacer after it stretch 0, so the control grows first and
    // the spacer only takes what is left once the control has reached its greatest width.
    line->addWidget(control, 1, Qt::AlignTop);
    line->addStretch(0);
    return half;
}

// Two controls side by side, each in its half of the row (a text box up to
// its greatest width), so that a hint reads whole; one control keeps the
// row's other half empty. Every row's halves are alike, so the controls of
// all rows stand in the same two columns, whatever their greatest widths.
QHBoxLayout *pairRow(QWidget *left, QWidget *right = nullptr)
{
    // Returned without a parent: the caller must add it to another layout or set it on a widget,
    // which then owns it.
    auto *row = new QHBoxLayout;
    row->setSpacing(columnSpacing);
    row->addWidget(halfOfRow(left), 1);
    if (right)
        row->addWidget(halfOfRow(right), 1);
    else
        row->addStretch(1);
    return row;
}

// A whole number of degrees as stored; the fallback for an empty or unreadable text.
int degrees(const QString &text, int fallback)
{
    // Reads whole numbers only, with blanks around them allowed: " 25 " gives 25, while "25.5" and
    // an empty text give the fallback.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// The order in each of these tables is the order of the boxes on the form and gives the number at
// the end of a box's object name, so the third unit's box ends in Box2. The record holds texts and
// not positions, so a changed order does not alter what saved records mean.
const char *const unitKeys[] = {"dq.LBLug", "dq.LBLmg", "dq.LBLg", "dq.LBLkg"};
const char *const techFeatureKeys[] = {"dq.LBLMeasuringuncertainityreadout", "dq.LBLIoniser", "dq.LBLAlphanumeric"};
const char *const applicationKeys[] = {
    "dq.LBLWeighing",         "dq.LBLSecondtarememory",   "dq.LBLUnitCommunication",
    "dq.LBLCounting",         "dq.LBLNeutralMeasuring",   "dq.LBLMeanValuegeneration",
    "dq.LBLPercentweighing",  "dq.LBLWeighingvalueidentification", "dq.LBLISOcomplaintlogbook",
    "dq.LBLInspection",       "dq.LBLClassifying",        "dq.LBLTotalization",
    "dq.LBLAccounting",       "dq.LBLStatistics",         "dq.LBLDensitydetermination",
    "dq.LBLDifferentialweighing", "dq.LBLFormulation",    "dq.LBLVolumecontrol",
    "dq.LBLDosing"};
const char *const calibratingKeys[] = {"dq.LBLUsingExternalWeights", "dq.LBLFullyAutomatedInternalWeights",
                                       "dq.LBLUsingInternalWeights"};
const char *const deviceRangeKeys[] = {"LogBook.LBLSinglerangedevice", "LogBook.LBLMultirangedevice",
                                       "LogBook.LBLMultiintervaldevice"};
// These two tables hold the texts themselves and not translation keys, so fillFromRecord passes
// them on with translated set to false.
const char *const protectionClassLiterals[] = {"0", "I", "II", "III"};
const char *const cleanroomClassLiterals[] = {"A", "B", "C", "D"};

} // namespace

// ---- fixed values ---------------------------------------------------------------------

QStringList DQBalanceWeighingSystemStep2Widget::minimumSampleWeightOptions()
{
    return ChoiceOption::texts(minimumSampleWeightChoices());
}

// ---- the form ------------------------------------------------------------------------

DQBalanceWeighingSystemStep2Widget::DQBalanceWeighingSystemStep2Widget(StepView *view) : StepForm(view)
{
    setObjectName(QStringLiteral("balanceWeighingSystemForm"));
    // Has to come first: the builders below take the starting values of their controls from the
    // members filled here, and look up groups that do not exist before it.
    fillFromRecord();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(rowSpacing);
    buildWeighingData(column);
    buildEquipment(column);
    column->addStretch(1);
    // Runs once all controls exist. They were made with the plain read-only state of the step, and
    // the three dependent figures are still visible whatever the stored choice is; this call
    // settles both.
    updateEnabledStates();

    connect(view, &StepView::editModeChanged, this, &DQBalanceWeighingSystemStep2Widget::onEditModeChanged);
}

DQBalanceWeighingSystemStep2Widget::~DQBalanceWeighingSystemStep2Widget() = default;

bool DQBalanceWeighingSystemStep2Widget::isLocked() const
{
    // Asked of the view at each call and not kept. Controls take the answer when they are made,
    // and updateEnabledStates combines it with the edit flags later on.
    return view()->isReadOnly();
}

// Reads the record the view holds and not the user's input. It supplies the old value of a
// recorded change and the stored wording that keptYesNo and keptKind try to preserve.
QString DQBalanceWeighingSystemStep2Widget::recordText(const char *key) const
{
    return StepRules::fieldText(view()->record(), QString::fromLatin1(key));
}

// Copies the record into the members that the controls start from and body reads. A value missing
// from the record becomes an empty text or an empty list here, so the code after it need not deal
// with absent values.
void DQBalanceWeighingSystemStep2Widget::fillFromRecord()
{
    const Json &raw = view()->record();
    const DesignQualificationStep2 record = DesignQualificationStep2::fromJson(raw);
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };

    _texts[QStringLiteral("dqMaxWeight")] = text(record.dqMaxWeight);
    _texts[QStringLiteral("readoutAccuracy")] = text(record.readoutAccuracy);
    _texts[QStringLiteral("netInitialWeight")] = text(record.netInitialWeight);
    _texts[QStringLiteral("tareWeight")] = text(record.tareWeight);
    _texts[QStringLiteral("requiredAccuracy")] = text(record.requiredAccuracy);
    _texts[QStringLiteral("reproducibility")] = text(record.reproducibility);
    _texts[QStringLiteral("linearity")] = text(record.linearity);
    _texts[QStringLiteral("stabilizationTime")] = text(record.stabilizationTime);
    _texts[QStringLiteral("weighingPlatform")] = text(record.weighingPlatform);
    _texts[QStringLiteral("weighingPlatformHeight")] = text(record.weighingPlatformHeight);

    _minSampleWeight = text(record.minSampleWeight);
    // Any stored choice but "not relevant" asks for the three figures, also one no option matches.
    _isSampleWeightRelevant =
        !_minSampleWeight.isEmpty() && !ChoiceOption("dq.LBLNotrelevant").matches(_minSampleWeight);
    _supplyVoltageFrom = text(record.supplyVoltageFrom);
    _supplyVoltageTo = text(record.supplyVoltageTo);
    _supplyVoltageHz = text(record.supplyVoltageHz);

    // The boxes by option: a Yes or a kind saved in any language ticks its box.
    const auto says = [](const std::optional<QString> &stored, const char *key) {
        return ChoiceOption(key).matches(stored.value_or(QString()));
    };
    _hasWindshield = says(record.winshield, "LBLYes");
    _isAutomaticWindshield = says(record.automaticWinshield, "dq.LBLAutomatic");
    _isManualWindshield = says(record.manualWinshield, "dq.LBLManual");
    _isVerifiable = says(record.verifiability, "LBLYes");
    _isVerified = says(record.dqVerified, "LBLYes");

    // The form stores whole degrees only; another stored text stays as it is
    // until the range is moved, and the slider starts from the full range.
    _temperatureFromText = text(record.temperatureRangeFrom);
    _temperatureToText = text(record.temperatureRangeTo);
    // The texts keep what was stored and the numbers serve the slider and the range check. With
    // "15" and "25.5" stored, the numbers become 15 and 200, while the text "25.5" stays in
    // _temperatureToText.
    _temperatureFrom = degrees(_temperatureFromText, 0);
    _temperatureTo = degrees(_temperatureToText, 200);

    // Pairs each label with a flag telling whether it is a translation key. groupBoxesWidget needs
    // the flag again later to build the matching ChoiceOption, as a key or as a literal.
    const auto options = [](const char *const *keys, std::size_t count, bool translated) {
        QList<QPair<TrText, bool>> list;
        for (std::size_t i = 0; i < count; ++i)
            list << qMakePair(translated ? TrText::key(QString::fromLatin1(keys[i]))
                                         : TrText::plain(QString::fromLatin1(keys[i])),
                              translated);
        return list;
    };
    // Takes the stored texts over as they are. A text that matches no option gets no box, but it
    // stays in the group's list, so body sends it back instead of dropping it.
    const auto addGroup = [this](const char *key, const std::optional<QStringList> &stored,
                                 QList<QPair<TrText, bool>> groupOptions) {
        CheckGroup g;
        g.key = QString::fromLatin1(key);
        g.values = stored.value_or(QStringList());
        g.options = std::move(groupOptions);
        _groups.push_back(std::move(g));
    };
    // Room for the seven groups added below. All groups must be added before the builders run,
    // because group hands out references into this container and a later addition could move its
    // elements.
    _groups.reserve(7);
    addGroup(units, record.unit, options(unitKeys, std::size(unitKeys), true));
    addGroup(protectionClasses, record.electricalProtectionClass,
             options(protectionClassLiterals, std::size(protectionClassLiterals), false));
    addGroup(cleanroomClasses, record.cleanroomClass,
             options(cleanroomClassLiterals, std::size(cleanroomClassLiterals), false));
    addGroup(calibratingMethods, record.calibratingMethods, options(calibratingKeys, std::size(calibratingKeys), true));
    addGroup(techFeatures, record.techFeatures, options(techFeatureKeys, std::size(techFeatureKeys), true));
    addGroup(applications, record.applications, options(applicationKeys, std::size(applicationKeys), true));
    addGroup(deviceRange, record.deviceRange, options(deviceRangeKeys, std::size(deviceRangeKeys), true));

    // The form edits its own copies of the row lists. The record stays as loaded, and body reads
    // the rows from these vectors.
    _interfaces = record.interfaces.value_or(std::vector<Interface>{});
    _otherWeights = record.dqOtherWeights.value_or(std::vector<Adjustment>{});
    _otherFeatures = record.dqOtherFeatures.value_or(std::vector<Technical>{});
    _otherApplications = record.dqOtherApplications.value_or(std::vector<Application>{});
    // The built-in accessories only for a step that never held a list; a stored empty list stays empty.
    const auto stored = raw.is_object() ? raw.find("accessories") : raw.end();
    // A null entry counts as no list as well. The object test comes first, so the iterator is read
    // only when it came from a real search and found something.
    if (raw.is_object() && stored != raw.end() && !stored->is_null())
        _accessories = record.accessories.value_or(std::vector<AccessoriesStep>{});
    else
        _accessories = AccessoryRowEditor::defaultAccessories();
}

// Makes a text box for one record field and uses the key for four things: its starting text in
// _texts, its object name, its entry in _textFields and the field of its edit icon. Handlers find
// the box again by this key, so it must match the name used in fillFromRecord and body. With
// isDependent the box becomes mandatory and gets a check that reports emptyMessage; without it
// there is no validator.
TulvoFormTextBox *DQBalanceWeighingSystemStep2Widget::textBox(const char *key, const char *label, const char *hint,
                                                              bool isDependent, const char *emptyMessage)
{
    const QString name = QString::fromLatin1(key);
    FieldValidator validator;
    if (isDependent) {
        // Required only while the minimum sample weight asks for its figures; blanks count as input.
        validator = [this, emptyMessage](const QString &t) -> std::optional<TrText> {
            // The flag is read when the check runs and not when the box is made, so a new choice
            // of minimum sample weight takes effect without building the box again.
            if (_isSampleWeightRelevant && t.isEmpty())
                return TrText::key(QString::fromLatin1(emptyMessage));
            return std::nullopt;
        };
    }
    auto *box = new TulvoFormTextBox({.isMandatory = isDependent,
                                      .labelText = TrText::key(QString::fromLatin1(label)),
                                      .hintText = TrText::key(QString::fromLatin1(hint)),
                                      .initialValue = _texts.value(name),
                                      .validator = std::move(validator),
                                      .onSaved = [this, name](const QString &t) { _texts[name] = t; },
                                      .inputFormatters = {.maxLength = balanceMaxLength},
                                      .maxLines = 1,
                                      .isReadOnly = isLocked()},
                                     this);
    box->setObjectName(name);
    _textFields.insert(name, box);
    // Reads the live text of the box, since _texts still holds the earlier value until onSaved has
    // run. Saving a single field through its icon therefore does not depend on saveForm.
    view()->bindEditField(box, {.key = name, .newValue = [box] { return box->text(); }});
    return box;
}

// Finds a group by its key with a plain search. An unknown key is a programming mistake and
// throws, whereas groupTitle and groupBoxes answer it with null or an empty list.
DQBalanceWeighingSystemStep2Widget::CheckGroup &DQBalanceWeighingSystemStep2Widget::group(const QString &key)
{
    for (CheckGroup &g : _groups)
        if (g.key == key)
            return g;
    throw std::out_of_range("no check-box group " + key.toStdString());
}

// Also null for a known group until groupTitleWidget has made its title.
TulvoLabelText *DQBalanceWeighingSystemStep2Widget::groupTitle(const QString &key) const
{
    for (const CheckGroup &g : _groups)
        if (g.key == key)
            return g.title;
    return nullptr;
}

// Lists the boxes in the order of the options. The group holds guarded pointers, so an entry is
// null if its box has been destroyed, and callers have to check for that.
QList<TulvoCheckBox *> DQBalanceWeighingSystemStep2Widget::groupBoxes(const QString &key) const
{
    QList<TulvoCheckBox *> boxes;
    for (const CheckGroup &g : _groups)
        if (g.key == key)
            for (const QPointer<TulvoCheckBox> &box : g.boxes)
                boxes << box.data();
    return boxes;
}

// The group's title carries the edit, save and history icons of its list.
TulvoLabelText *DQBalanceWeighingSystemStep2Widget::groupTitleWidget(CheckGroup &g, const char *title, bool isGridLabel)
{
    const TulvoLabelText::Params params{.labelText = TrText::key(QString::fromLatin1(title))};
    TulvoLabelText *label = isGridLabel ? new TulvoGridLabelText(params, this) : new TulvoLabelText(params, this);
    label->setObjectName(g.key + QStringLiteral("Title"));
    g.title = label;
    // The callbacks below keep the key and look the group up each time they run, so they hold no
    // reference into _groups.
    const QString key = g.key;
    // The edit icon records the whole list as one text joined by semicolons: "mg" and "g" become
    // "mg;g". A full save differs, as body sends the same list as a JSON array.
    view()->bindEditField(label, {.key = key,
                                  .newValue = [this, key] { return group(key).values.join(QLatin1Char(';')); },
                                  .onEditing =
                                      [this, key](bool isEditing) {
                                          // Marks only this group as being edited;
                                          // updateEnabledStates then unlocks its boxes and leaves
                                          // the other groups as they are.
                                          group(key).isEditing = isEditing;
                                          updateEnabledStates();
                                      }});
    return label;
}

// The boxes of a group in rows of `columns`; each adds its value to the group's
// list when ticked (in the order of ticking) and takes it out when unticked.
QWidget *DQBalanceWeighingSystemStep2Widget::groupBoxesWidget(CheckGroup &g, int columns)
{
    auto *area = new QWidget(this);
    area->setObjectName(g.key + QStringLiteral("Boxes"));
    // Left to right, wrapped at the form's width: a narrow form (1000 px
    // beside the menu and the progress column) takes the boxes onto further
    // rows instead of hiding the last ones past its edge. `columns` is how
    // many a row held when rows were fixed; the width decides now.
    auto *grid = new WrapLayout(16, 8, area);
    grid->setContentsMargins(0, 0, 0, 0);
    // Copied for the callbacks of the boxes, which outlive this method.
    const QString key = g.key;
    for (int i = 0; i < g.options.size(); ++i) {
        const TrText label = g.options[i].first;
        const bool translated = g.options[i].second;
        // A stored text of any language ticks its box; unticking takes out that text.
        const ChoiceOption option = translated ? ChoiceOption::key(label.value()) : ChoiceOption::literal(label.value());
        // The box starts ticked when the group's list holds the option. After that the list is
        // what counts: each click changes it directly, and both body and the edit icon read it
        // from there.
        auto *box = new TulvoCheckBox({.value = option.indexIn(g.values) >= 0,
                                       .onChanged =
                                           [this, key, option](bool before) {
                                               // The callback gets the state before the click.
                                               // False means the box is now ticked, so the option's
                                               // text in the current language goes to the end of
                                               // the list; true means it is now unticked, so the
                                               // matching entry is removed. If no entry matches,
                                               // the list stays as it is.
                                               QStringList &values = group(key).values;
                                               if (!before)
                                                   values.append(option.text());
                                               else if (const qsizetype at = option.indexIn(values); at >= 0)
                                                   values.removeAt(at);
                                           },
                                       .labelText = label,
                                       .height = 20,
                                       .isReadOnly = isLocked()},
                                      area);
        box->setObjectName(key + QStringLiteral("Box%1").arg(i));
        g.boxes << box;
        grid->addWidget(box);
    }
    Q_UNUSED(columns);
    return area;
}

// Makes a check box tied to one bool of the form. The callbacks keep the pointers flag and editing
// after this method has returned, so both must point to members and never to local variables. The
// optional onToggled runs after the flag has changed and can therefore read the new state.
TulvoCheckBox *DQBalanceWeighingSystemStep2Widget::flagBox(const char *label, bool *flag, bool *editing,
                                                           EditField field, std::function<void()> onToggled)
{
    auto *box = new TulvoCheckBox({.value = *flag,
                                   .onChanged =
                                       [flag, onToggled](bool before) {
                                           *flag = !before;
                                           if (onToggled)
                                               onToggled();
                                       },
                                   .labelText = TrText::key(QString::fromLatin1(label)),
                                   .height = 20,
                                   .isReadOnly = isLocked()},
                                  this);
    box->setObjectName(field.key + QStringLiteral("Box"));
    // Replaces an onEditing the caller may have set in field. Callers give the key, the new value
    // and any dependent changes, while the edit state is handled here for all flag boxes alike.
    field.onEditing = [this, editing](bool isEditing) {
        *editing = isEditing;
        updateEnabledStates();
    };
    // Field is moved away here, so its key has to be used for the object name before this line.
    view()->bindEditField(box, std::move(field));
    return box;
}

// Rows 0 to 12: weighing figures, units, verification, the minimum sample
// weight, temperature range, platform and power supply.
void DQBalanceWeighingSystemStep2Widget::buildWeighingData(QVBoxLayout *column)
{
    column->addLayout(pairRow(textBox("dqMaxWeight", "LogBook.LBLWeighingrange", "dq.LBLEntertheweighingrange"),
                              textBox("readoutAccuracy", "dq.LBLReadoutaccuracy", "dq.LBLEnterTheReadoutaccuracy")));

    CheckGroup &unitGroup = group(QString::fromLatin1(units));
    column->addWidget(groupTitleWidget(unitGroup, "dq.LBLUnit"));
    // The two verification boxes share one widget, because pairRow takes a single widget for each
    // half of the row.
    auto *verification = new QWidget(this);
    auto *verificationColumn = new QVBoxLayout(verification);
    verificationColumn->setContentsMargins(0, 0, 0, 0);
    verificationColumn->setSpacing(8);
    // The new value is worked out when the icon asks for it, from the flag at that moment and the
    // text in the record. An unchanged answer thus keeps the wording it was saved with.
    _verifiabilityBox =
        flagBox("dq.LBLVerifiability", &_isVerifiable, &_editingVerifiability,
                {.key = QStringLiteral("verifiability"),
                 .newValue = [this] { return keptYesNo(_isVerifiable, recordText("verifiability")); }});
    _verifiedBox = flagBox("dq.LBLVerified", &_isVerified, &_editingVerified,
                           {.key = QStringLiteral("dqVerified"),
                            .newValue = [this] { return keptYesNo(_isVerified, recordText("dqVerified")); }});
    verificationColumn->addWidget(_verifiabilityBox);
    verificationColumn->addWidget(_verifiedBox);
    column->addLayout(pairRow(groupBoxesWidget(unitGroup, 4), verification));

    // The minimum sample weight and, when it asks for them, its three figures.
    _minSampleWeightField = new TulvoDropDownSelection(
        {.options = minimumSampleWeightChoices(),
         .value = _minSampleWeight,
         .onSelected = [this](const QVariant &entry) { pickMinimumSampleWeight(entry.toString()); },
         .labelText = "dq.LBLMinimumsampleweight",
         .width = int(widthOfTextBox(this)),
         .listHeight = 150,
         .isReadOnly = isLocked()},
        this);
    _minSampleWeightField->setObjectName(QStringLiteral("minSampleWeight"));
    // One save of the drop-down records four fields: a new choice empties the three figures, so
    // their new texts have to be recorded together with the choice.
    view()->bindEditField(_minSampleWeightField, {.key = QStringLiteral("minSampleWeight"),
                                                   .newValue = [this] { return _minSampleWeight; },
                                                   .dependentChanges = [this] { return minimumSampleWeightChanges(); }});
    // This figure stands beside the drop-down and outside _dependentRow, which holds the other
    // two. That is why updateEnabledStates shows and hides the three boxes one by one and not
    // through the row.
    TulvoFormTextBox *netInitialWeight =
        textBox("netInitialWeight", "dq.LBLSmallestnetinitialweight", "dq.LBLSmallestnetinitialweight", true,
                "dq.LBLPleaseprovideinputforSmallestnetinitialweight");
    column->addLayout(pairRow(_minSampleWeightField, netInitialWeight));
    _dependentRow = new QWidget(this);
    auto *dependentLayout = pairRow(textBox("tareWeight", "dq.LBLTareweight", "dq.LBLEntertareweight", true,
                                            "dq.LBLPleaseprovideinputforTareweight"),
                                    textBox("requiredAccuracy", "dq.LBLRequiredAccuracy", "dq.LBLEnterrequiredaccuracy",
                                            true, "dq.LBLPleaseprovideinputforRequiredAccuracy"));
    // This layout is the top layout of its own widget and would take the style's default margins
    // there, which the rows nested in the column do not have. Zero margins keep its boxes in line
    // with them.
    dependentLayout->setContentsMargins(0, 0, 0, 0);
    _dependentRow->setLayout(dependentLayout);
    column->addWidget(_dependentRow);

    column->addLayout(pairRow(textBox("reproducibility", "dq.LBLReproducibilty", "dq.LBLEnterReproducibilty"),
                              textBox("linearity", "dq.LBLLinearity", "dq.LBLEnterthelinearity")));

    // The temperature range: the texts saved are those the boxes show (a typed
    // From above To is kept and stopped by the range check, never stored as
    // its first keystroke); the numbers compared follow every move and typed value.
    _temperatureSlider = new TulvoNumericSlider(
        {.initialRange = {double(_temperatureFrom), double(_temperatureTo)},
         .isReadOnly = isLocked(),
         .minText = _temperatureFromText,
         .maxText = _temperatureToText,
         .onMinChanged = [this](const QString &t) { _temperatureFromText = t; },
         .onMaxChanged = [this](const QString &t) { _temperatureToText = t; },
         .onMinTextChanged =
             [this](const QString &t) {
                 // Text and number can part here. Typing "30" into From while To is 25 stores "30"
                 // and 30, and the range check then refuses the save. A text that is no whole
                 // number is kept as typed, while the number stays at its last value.
                 _temperatureFromText = t;
                 _temperatureFrom = degrees(t, _temperatureFrom);
             },
         .onMaxTextChanged =
             [this](const QString &t) {
                 _temperatureToText = t;
                 _temperatureTo = degrees(t, _temperatureTo);
             }},
        this);
    _temperatureSlider->setObjectName(QStringLiteral("temperatureRange"));
    // One control and one icon stand for two record fields. The key names only the lower end, so
    // the history options add the upper one, and a save of its own replaces the single-field save
    // in order to record both ends.
    view()->bindEditField(_temperatureSlider,
                          {.key = QStringLiteral("temperatureRangeFrom"),
                           .newValue = [this] { return _temperatureFromText; },
                           .historyOptions = {.isMultipleAPICallRequired = true,
                                              .secondFieldName = QStringLiteral("temperatureRangeTo")},
                           .save = [this] { _updateEditedTemperature(); }});
    column->addLayout(pairRow(textBox("stabilizationTime", "dq.LBLStabilizationtime", "dq.LBLEnterthestabilizationtime"),
                              _temperatureSlider));

    column->addLayout(pairRow(textBox("weighingPlatform", "dq.LBLDimensionplatform", "dq.LBLEnterDimensionweighing"),
                              textBox("weighingPlatformHeight", "dq.LBLWeighingplatformheight",
                                      "dq.LBLEnterweighingplatformheight")));

    // Power supply: two independent voltage choices and the frequency.
    auto *supply = new QWidget(this);
    auto *supplyColumn = new QVBoxLayout(supply);
    supplyColumn->setContentsMargins(0, 0, 0, 0);
    supplyColumn->setSpacing(4);
    auto *supplyTitle = new TulvoLabelText({.labelText = "dq.LBLSupplyvoltage"}, supply);
    supplyColumn->addWidget(supplyTitle);
    const int voltageWidth = responsiveWidgetSizer(this, 100, 150);
    // Makes one voltage drop-down. The callbacks keep the pointer choice after this method has
    // returned, so it must point to a member; the lambda itself is used only within this method.
    const auto voltageField = [this, supply, voltageWidth](const char *label, const QStringList &values, QString *choice,
                                                           const char *key) {
        QVariantList items;
        for (const QString &v : values)
            items << v;
        auto *field = new TulvoDropDownSelection({.items = items,
                                                  .value = *choice,
                                                  .onSelected = [choice](const QVariant &entry) { *choice = entry.toString(); },
                                                  .labelText = TrText::key(QString::fromLatin1(label)),
                                                  .width = voltageWidth,
                                                  .listHeight = 120,
                                                  .isReadOnly = isLocked()},
                                                 supply);
        field->setObjectName(QString::fromLatin1(key));
        view()->bindEditField(field, {.key = QString::fromLatin1(key), .newValue = [choice] { return *choice; }});
        return field;
    };
    _voltageFromField = voltageField("dq.LBLFrom", voltageFrom(), &_supplyVoltageFrom, "supplyVoltageFrom");
    _voltageToField = voltageField("dq.LBLTo", voltageTo(), &_supplyVoltageTo, "supplyVoltageTo");
    auto *voltages = new QHBoxLayout;
    voltages->setSpacing(20);
    voltages->addWidget(_voltageFromField);
    voltages->addWidget(_voltageToField);
    voltages->addStretch(1);
    supplyColumn->addLayout(voltages);
    _frequencyField = new TulvoRadioButton({.optionSet = 5,
                                            .value = _supplyVoltageHz,
                                            .onChanged =
                                                [this](int, const QString &text) {
                                                    // The text goes into the member that body and the
                                                    // edit icon read, and then back to the control, so
                                                    // that the option shown and the value saved agree.
                                                    _supplyVoltageHz = text;
                                                    _frequencyField->setValue(text);
                                                },
                                            .labelText = "dq.LBLSupplyfrequency",
                                            .isReadOnly = isLocked()},
                                           this);
    _frequencyField->setObjectName(QStringLiteral("supplyVoltageHz"));
    view()->bindEditField(_frequencyField,
                          {.key = QStringLiteral("supplyVoltageHz"), .newValue = [this] { return _supplyVoltageHz; }});
    column->addLayout(pairRow(supply, _frequencyField));
}

// Rows 13 to 50: classes, windshield, calibration, the lists of further
// entries, features, applications, accessories and device range.
void DQBalanceWeighingSystemStep2Widget::buildEquipment(QVBoxLayout *column)
{
    // Puts a title above its boxes in one widget, because pairRow takes a single widget for each
    // half of the row.
    const auto titled = [this](TulvoLabelText *title, QWidget *boxes) {
        auto *area = new QWidget(this);
        auto *layout = new QVBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        layout->addWidget(title);
        layout->addWidget(boxes);
        return area;
    };
    CheckGroup &protection = group(QString::fromLatin1(protectionClasses));
    CheckGroup &cleanroom = group(QString::fromLatin1(cleanroomClasses));
    QWidget *protectionArea = titled(groupTitleWidget(protection, "dq.LBLElectricalprotectionclass", false),
                                     groupBoxesWidget(protection, 4));
    QWidget *cleanroomArea =
        titled(groupTitleWidget(cleanroom, "dq.LBLCleanroomclass"), groupBoxesWidget(cleanroom, 4));
    column->addLayout(pairRow(protectionArea, cleanroomArea));

    // The windshield; its two kinds only while it is ticked.
    auto *windshieldRow = new QHBoxLayout;
    windshieldRow->setSpacing(columnSpacing);
    // Its save icon records the kinds that change with it; nothing when it agrees with the record.
    _windshieldBox = flagBox(
        "dq.LBLWindshield", &_hasWindshield, &_editingWindshield,
        {.key = QStringLiteral("winshield"),
         .newValue = [this] { return keptYesNo(_hasWindshield, recordText("winshield")); },
         .check = [this] { return !windshieldChanges().empty() && TulvoForm::validate(this) == nullptr; },
         .dependentChanges = [this] { return windshieldChanges(); }},
        [this] {
            // Both kinds are cleared before the boxes are rebuilt. body then sends them as empty
            // texts, and ticking the windshield again starts with neither kind chosen.
            if (!_hasWindshield) {
                _isAutomaticWindshield = false;
                _isManualWindshield = false;
            }
            buildWindshieldKinds();
        });
    windshieldRow->addWidget(_windshieldBox);
    _windshieldKinds = new QWidget(this);
    // The layout is set once and used again by each call of buildWindshieldKinds, which adds its
    // boxes to it. It must exist before the first call below.
    _windshieldKinds->setLayout(new QHBoxLayout);
    _windshieldKinds->layout()->setContentsMargins(0, 0, 0, 0);
    _windshieldKinds->layout()->setSpacing(columnSpacing);
    windshieldRow->addWidget(_windshieldKinds);
    windshieldRow->addStretch(1);
    column->addLayout(windshieldRow);
    // Needed for a record that already has a windshield, as the toggle callback runs only when the
    // user clicks.
    buildWindshieldKinds();
    column->addWidget(divider(this));

    CheckGroup &calibrating = group(QString::fromLatin1(calibratingMethods));
    column->addWidget(groupTitleWidget(calibrating, "dq.LBLChoosethecalibratingoptions"));
    column->addWidget(groupBoxesWidget(calibrating, 3));
    // Each of these lists edits one of the form's own row vectors, and the pointer to a field
    // names the text shown in its single column. body must use the same vector and the same field,
    // or entries would show on the form without being saved.
    column->addWidget(textEntryList(QStringLiteral("dqOtherWeights"), _otherWeights, &Adjustment::adjustment,
                                    "dq.LBLOthercalibrating", "dq.LBLAddAdjustments", "dq.LBLAddCalibrate",
                                    "dq.LBLCalibrate", "dq.LBLEnterthecalibrate", "dq.LBLPleaseprovideinputforCalibrate",
                                    "dq.LBLAdjustment", "adjustment", true));
    column->addWidget(divider(this));
    column->addWidget(textEntryList(QStringLiteral("interfaces"), _interfaces, &Interface::interfaceName,
                                    "dq.LBLInterface", "dq.LBLAddinterface", "dq.LBLAddinterface", "dq.LBLInterface",
                                    "dq.LBLEntertheinterface", "dq.LBLPleaseprovideinputforInterface",
                                    "dq.LBLInterface", "interface", true));
    column->addWidget(divider(this));

    const int featureColumns = 2;
    CheckGroup &features = group(QString::fromLatin1(techFeatures));
    column->addWidget(groupTitleWidget(features, "dq.LBLChoosethetechnicalfeatures"));
    column->addWidget(groupBoxesWidget(features, featureColumns));
    column->addWidget(textEntryList(QStringLiteral("dqOtherFeatures"), _otherFeatures, &Technical::technical,
                                    "dq.LBLOthertechnicalfeatures", "dq.LBLAddtechnicalfeatures",
                                    "dq.LBLAddtechnicalfeatures", "dq.LBLTechnicalfeature", "dq.LBLEnterthetechfeature",
                                    "dq.LBLPleaseprovideinputforTechnicalfeature", "dq.LBLTechnical", "technical",
                                    false));
    column->addWidget(divider(this));

    CheckGroup &applicationGroup = group(QString::fromLatin1(applications));
    column->addWidget(groupTitleWidget(applicationGroup, "dq.LBLChooseyourserviceprovider"));
    column->addWidget(groupBoxesWidget(applicationGroup, featureColumns));
    column->addWidget(textEntryList(QStringLiteral("dqOtherApplications"), _otherApplications,
                                    &Application::application, "dq.LBLOtherApplications", "dq.LBLAddApplications",
                                    "dq.LBLAddApplications", "dq.LBLApplicationName", "dq.LBLEntertheapplicationname",
                                    "dq.LBLPleaseprovideinputforApplicationName", "dq.LBLApplicationName",
                                    "application", true));
    column->addWidget(divider(this));

    // The accessories have their own builder because their rows carry more than one text, among
    // them a type and whether the row is selected.
    column->addWidget(accessoryList());
    column->addWidget(divider(this));

    CheckGroup &range = group(QString::fromLatin1(deviceRange));
    column->addWidget(groupTitleWidget(range, "dq.LBLDeviceRange"));
    column->addWidget(groupBoxesWidget(range, 3));
}

// The automatic and manual boxes, made anew whenever the windshield is ticked or unticked.
void DQBalanceWeighingSystemStep2Widget::buildWindshieldKinds()
{
    // The old boxes are removed before new ones are made, as the members would otherwise lose
    // track of them. Deleting a widget also takes it out of its layout, and deleting null does
    // nothing, so the first call needs no special case.
    delete _automaticBox;
    delete _manualBox;
    // Without a windshield the row stays empty.
    if (!_hasWindshield)
        return;
    _automaticBox = flagBox("dq.LBLAutomatic", &_isAutomaticWindshield, &_editingAutomatic,
                            {.key = QStringLiteral("automaticWinshield"),
                             .newValue =
                                 [this] {
                                     return keptKind(_isAutomaticWindshield, "dq.LBLAutomatic",
                                                     recordText("automaticWinshield"));
                                 }});
    _manualBox = flagBox("dq.LBLManual", &_isManualWindshield, &_editingManual,
                         {.key = QStringLiteral("manualWinshield"),
                          .newValue =
                              [this] {
                                  return keptKind(_isManualWindshield, "dq.LBLManual", recordText("manualWinshield"));
                              }});
    // flagBox makes its boxes as children of the form, so they are moved to the row of kinds here.
    // Qt hides a widget when its parent changes, which is why show is called on both below.
    _automaticBox->setParent(_windshieldKinds);
    _manualBox->setParent(_windshieldKinds);
    _windshieldKinds->layout()->addWidget(_automaticBox);
    _windshieldKinds->layout()->addWidget(_manualBox);
    _automaticBox->show();
    _manualBox->show();
    // New boxes start with the step's read-only state alone. While the windshield is being edited
    // on a read-only step, this call is what unlocks them.
    updateEnabledStates();
}

// Builds a list whose rows are edited through one text. The vector is taken by reference and must
// be a member, because body reads the rows from the members when the step is saved. The key names
// the record field, the widget and its entry in _entryLists.
template <class Row>
StepEntryList *DQBalanceWeighingSystemStep2Widget::textEntryList(
    const QString &key, std::vector<Row> &rows, std::optional<QString> Row::*field, const char *title,
    const char *addTooltip, const char *dialogTitle, const char *fieldLabel, const char *hint, const char *emptyMessage,
    const char *columnTitle, const char *columnKey, bool showsHistory)
{
    // These titles never offer an edit icon: the lists change only on an editable step.
    EditModeParams titleEdit;
    if (showsHistory) {
        // Asked once, while the list is being built, so the history icon reflects the view's state
        // at that time.
        titleEdit.hasHistory = view()->hasHistory(key);
        titleEdit.onHistory = [this, key] { view()->getTransactions(key); };
    }
    const auto trKey = [](const char *k) { return TrText::key(QString::fromLatin1(k)); };
    auto *list = new StepEntryList(
        {.title = trKey(title),
         .addTooltip = trKey(addTooltip),
         .dialogTitle = trKey(dialogTitle),
         .columns = {GridColumn{trKey(columnTitle)}},
         .columnKeys = {QString::fromLatin1(columnKey)},
         .editor = textRowEditor(rows, field, {trKey(fieldLabel), trKey(hint), trKey(emptyMessage)}),
         .isReadOnly = isLocked(),
         .titleEdit = titleEdit},
        this);
    list->setObjectName(key);
    _entryLists.insert(key, list);
    return list;
}

StepEntryList *DQBalanceWeighingSystemStep2Widget::accessoryList()
{
    // Works on _accessories, the vector that checkBeforeSave and body read.
    auto *list = new StepEntryList(accessoryListParams(_accessories, isLocked()), this);
    list->setObjectName(QStringLiteral("accessories"));
    _entryLists.insert(QStringLiteral("accessories"), list);
    // Kept so that checkBeforeSave can show its message at this list and lead the user to it.
    _accessorySection = list;
    return list;
}

// ---- handlers -------------------------------------------------------------------------

// Another choice clears the three figures: a change from USP to DAkkS asks for them again.
void DQBalanceWeighingSystemStep2Widget::pickMinimumSampleWeight(const QString &choice)
{
    _minSampleWeight = choice;
    // Index 0 is "not relevant" and a text that is no option gives -1, so both count as needing no
    // figures. This differs from fillFromRecord, where a stored text that matches no option does
    // ask for them.
    _isSampleWeightRelevant = minimumSampleWeightOptions().indexOf(choice) > 0;
    // Opens the three figures on a read-only step too. They have just become required and are
    // about to be emptied, so the user must be able to fill them in before the choice is recorded.
    _isDependentEdit = _isSampleWeightRelevant;
    for (const char *key : {"netInitialWeight", "tareWeight", "requiredAccuracy"})
        _textFields.value(QString::fromLatin1(key))->setText(QString());
    updateEnabledStates();
}

void DQBalanceWeighingSystemStep2Widget::onEditModeChanged(bool isEditMode)
{
    // Nothing is unlocked when edit mode starts: each control waits for its own icon. Only the end
    // of edit mode matters here, and it clears all flags, so that no control stays open on a
    // read-only step.
    if (isEditMode)
        return;
    for (CheckGroup &g : _groups)
        g.isEditing = false;
    _editingVerifiability = _editingVerified = false;
    _editingWindshield = _editingAutomatic = _editingManual = false;
    _isDependentEdit = false;
    updateEnabledStates();
}

// What may be changed: everything on an editable step; on a read-only one the
// control whose edit icon is on (the windshield's kinds with the windshield,
// the minimum sample weight's figures after a new choice).
void DQBalanceWeighingSystemStep2Widget::updateEnabledStates()
{
    // Each line below follows one pattern: read-only if the step is locked and no flag opens the
    // control. On an editable step locked is false, so the edit flags have no effect.
    const bool locked = isLocked();
    // A group whose boxes are not built yet has an empty list and is passed over. This happens
    // during construction, when buildWindshieldKinds calls this method for a record with a
    // windshield before the later groups have their boxes.
    for (CheckGroup &g : _groups)
        for (const QPointer<TulvoCheckBox> &box : g.boxes)
            if (box)
                box->setReadOnly(locked && !g.isEditing);
    if (_verifiabilityBox)
        _verifiabilityBox->setReadOnly(locked && !_editingVerifiability);
    if (_verifiedBox)
        _verifiedBox->setReadOnly(locked && !_editingVerified);
    if (_windshieldBox)
        _windshieldBox->setReadOnly(locked && !_editingWindshield);
    // Either flag is enough to open a kind: with the step locked and the windshield's icon on, the
    // box can be changed even though its own icon is off.
    if (_automaticBox)
        _automaticBox->setReadOnly(locked && !_editingWindshield && !_editingAutomatic);
    if (_manualBox)
        _manualBox->setReadOnly(locked && !_editingWindshield && !_editingManual);
    for (const char *key : {"netInitialWeight", "tareWeight", "requiredAccuracy"}) {
        if (TulvoFormTextBox *box = _textFields.value(QString::fromLatin1(key))) {
            // Visibility depends only on the choice and editing only on the lock and the flag, so
            // a read-only step still shows figures that are required but keeps them closed.
            box->setReadOnly(locked && !_isDependentEdit);
            box->setVisible(_isSampleWeightRelevant);
        }
    }
}

// ---- checks and body -------------------------------------------------------------------

bool DQBalanceWeighingSystemStep2Widget::_numericSliderValidator()
{
    // Equal ends are a valid range: 20 to 20 passes and 30 to 25 does not. A failed check leaves
    // its result in _firstErrorField and _temperatureError, which the caller has to reset after
    // showing it. A passed check changes neither, so an error found earlier stays.
    if (_temperatureFrom <= _temperatureTo)
        return true;
    _firstErrorField = _temperatureSlider;
    _temperatureError = true;
    return false;
}

// Returns true if the step may be saved; otherwise it leads the user to one error and returns
// false. The accessory check comes first and ends the method, so errors in other fields appear
// only on a later attempt.
bool DQBalanceWeighingSystemStep2Widget::checkBeforeSave()
{
    // A chosen built-in accessory needs its type; the built-in rows lead the list.
    for (int i = 0; i < AccessoryRowEditor::defaultRows && i < int(_accessories.size()); ++i) {
        const AccessoriesStep &row = _accessories[i];
        // A row that is not selected may lack its type, and a type that is absent counts the same
        // as an empty one.
        if (row.selected() && row.accessoryType.value_or(QString()).isEmpty()) {
            if (auto *list = qobject_cast<StepEntryList *>(_accessorySection))
                list->setError(TrText("dq.LBLPleaseprovideinputforaccessorytype"));
            view()->pointAtError(_accessorySection, trId("dq.LBLPleaseprovideinputforaccessorytype"));
            return false;
        }
    }
    _firstErrorField = TulvoForm::validate(this);
    // Its return value is not needed, because a failure shows in _firstErrorField. A wrong range
    // replaces a field found by the line above, so the user is led to the temperature first.
    _numericSliderValidator();
    if (!_firstErrorField)
        return true;
    // Only the temperature range needs its message passed on here; for other fields the text is
    // left empty.
    view()->pointAtError(_firstErrorField,
                         _temperatureError ? trId("dq.LBLPleaseprovidecorrecttemperaturerangevalues") : QString());
    // Both are cleared for the next attempt. A _temperatureError left set would attach the
    // temperature message to an error in some other field.
    _firstErrorField = nullptr;
    _temperatureError = false;
    return false;
}

// Makes the text boxes hand their contents to _texts through onSaved. body reads _texts and not
// the boxes, so it gives the earlier texts unless this has run.
void DQBalanceWeighingSystemStep2Widget::saveForm()
{
    TulvoForm::save(this);
}

// Gives the whole step as one object, with empty texts and empty arrays for what is not filled in.
// The offline save reads the same object back through DesignQualificationStep2, so the keys have
// to match that type's names, including the spelling of the windshield fields.
Json DQBalanceWeighingSystemStep2Widget::body(const StepBodyValues &)
{
    const auto text = [this](const char *key) { return _texts.value(QString::fromLatin1(key)).toStdString(); };
    // The three figures count only while the minimum sample weight asks for them.
    const auto figure = [this, &text](const char *key) {
        // _texts can still hold figures from the record when the choice is "not relevant". They
        // are sent as empty texts then, so figures the form hides are not saved again.
        return _isSampleWeightRelevant ? text(key) : std::string();
    };
    const auto list = [this](const char *key) { return textList(group(QString::fromLatin1(key)).values); };
    Json accessories = Json::array();
    // Accessories are sent through their own toJson, whereas the other row lists are reduced to
    // one text for each row.
    for (const AccessoriesStep &row : _accessories)
        accessories.push_back(row.toJson());

    Json body = Json::object();
    body["dqMaxWeight"] = text("dqMaxWeight");
    body["readoutAccuracy"] = text("readoutAccuracy");
    body["unit"] = list(units);
    body["verifiability"] = keptYesNo(_isVerifiable, recordText("verifiability")).toStdString();
    body["dqVerified"] = keptYesNo(_isVerified, recordText("dqVerified")).toStdString();
    body["minSampleWeight"] = _minSampleWeight.toStdString();
    body["netInitialWeight"] = figure("netInitialWeight");
    body["tareWeight"] = figure("tareWeight");
    body["requiredAccuracy"] = figure("requiredAccuracy");
    body["reproducibility"] = text("reproducibility");
    body["linearity"] = text("linearity");
    body["stabilizationTime"] = text("stabilizationTime");
    // The texts are sent and not the compared numbers, so a stored "20.5" that nobody touched goes
    // back as "20.5".
    body["temperatureRangeFrom"] = _temperatureFromText.toStdString();
    body["temperatureRangeTo"] = _temperatureToText.toStdString();
    body["weighingPlatform"] = text("weighingPlatform");
    body["weighingPlatformHeight"] = text("weighingPlatformHeight");
    body["supplyVoltageFrom"] = _supplyVoltageFrom.toStdString();
    body["supplyVoltageTo"] = _supplyVoltageTo.toStdString();
    body["supplyVoltageHz"] = _supplyVoltageHz.toStdString();
    body["electricalProtectionClass"] = list(protectionClasses);
    body["cleanroomClass"] = list(cleanroomClasses);
    body["winshield"] = keptYesNo(_hasWindshield, recordText("winshield")).toStdString();
    body["automaticWinshield"] =
        keptKind(_isAutomaticWindshield, "dq.LBLAutomatic", recordText("automaticWinshield")).toStdString();
    body["manualWinshield"] = keptKind(_isManualWindshield, "dq.LBLManual", recordText("manualWinshield")).toStdString();
    body["interfaces"] = rowTexts(_interfaces, &Interface::interfaceName);
    body["calibratingMethods"] = list(calibratingMethods);
    body["dqOtherWeights"] = rowTexts(_otherWeights, &Adjustment::adjustment);
    body["techFeatures"] = list(techFeatures);
    body["dqOtherFeatures"] = rowTexts(_otherFeatures, &Technical::technical);
    body["applications"] = list(applications);
    body["dqOtherApplications"] = rowTexts(_otherApplications, &Application::application);
    body["accessories"] = std::move(accessories);
    body["deviceRange"] = list(deviceRange);
    return body;
}

// ---- edit mode: changes of several fields -----------------------------------------------

// The windshield with its kinds: ticking it on a record that says no records the
// kinds newly ticked with it; unticking it on a record that says yes records the
// stored kinds as removed. Nothing when the box agrees with the record.
std::vector<EditedFieldTransaction> DQBalanceWeighingSystemStep2Widget::windshieldChanges() const
{
    // The record's answers by option, whatever language they were saved in;
    // the old values recorded are the texts the record holds.
    const QString automatic = trId("dq.LBLAutomatic");
    const QString manual = trId("dq.LBLManual");
    const QString stored = recordText("winshield");
    const QString storedManual = recordText("manualWinshield");
    const QString storedAutomatic = recordText("automaticWinshield");
    const auto change = &EditDataManager::fieldChange;
    std::vector<EditedFieldTransaction> changes;
    // With "no" stored, the box ticked and the manual kind ticked, the result has two entries: the
    // windshield from the stored text to yes, and the manual kind from empty to its name. A kind
    // that already has a stored text is left out.
    if (_hasWindshield && YesNo::isNo(stored)) {
        changes.push_back(change(QStringLiteral("winshield"), yesNo(true), stored));
        if (_isManualWindshield && storedManual.isEmpty())
            changes.push_back(change(QStringLiteral("manualWinshield"), manual, QString()));
        if (_isAutomaticWindshield && storedAutomatic.isEmpty())
            changes.push_back(change(QStringLiteral("automaticWinshield"), automatic, QString()));
    } else if (!_hasWindshield && YesNo::isYes(stored)) {
        changes.push_back(change(QStringLiteral("winshield"), yesNo(false), stored));
        if (!storedManual.isEmpty())
            changes.push_back(change(QStringLiteral("manualWinshield"), QString(), storedManual));
        if (!storedAutomatic.isEmpty())
            changes.push_back(change(QStringLiteral("automaticWinshield"), QString(), storedAutomatic));
    }
    // An empty result also keeps the windshield's icon from saving, as its check asks for at least
    // one change.
    return changes;
}

// Pairs the new choice and the three figures with their values in the record. The figures are read
// from the boxes, because _texts does not have them until saveForm runs. All four are listed, so a
// figure emptied by the new choice is recorded as empty.
std::vector<EditedFieldTransaction> DQBalanceWeighingSystemStep2Widget::minimumSampleWeightChanges() const
{
    const auto current = [this](const char *key) { return _textFields.value(QString::fromLatin1(key))->text(); };
    const auto change = &EditDataManager::fieldChange;
    return {change(QStringLiteral("minSampleWeight"), _minSampleWeight, recordText("minSampleWeight")),
            change(QStringLiteral("netInitialWeight"), current("netInitialWeight"), recordText("netInitialWeight")),
            change(QStringLiteral("tareWeight"), current("tareWeight"), recordText("tareWeight")),
            change(QStringLiteral("requiredAccuracy"), current("requiredAccuracy"), recordText("requiredAccuracy"))};
}

// Lists both ends even if only one was moved, so that the range is recorded as a pair.
std::vector<EditedFieldTransaction> DQBalanceWeighingSystemStep2Widget::temperatureChanges() const
{
    const auto change = &EditDataManager::fieldChange;
    return {change(QStringLiteral("temperatureRangeFrom"), _temperatureFromText, recordText("temperatureRangeFrom")),
            change(QStringLiteral("temperatureRangeTo"), _temperatureToText, recordText("temperatureRangeTo"))};
}

// The two ends of the range are one value: the range check, then both ends
// recorded under the user's one comment (the step reloads afterwards).
void DQBalanceWeighingSystemStep2Widget::_updateEditedTemperature()
{
    StepView *stepView = view();
    try {
        // The range check runs here as well, because this save starts from the slider's icon and
        // does not pass through checkBeforeSave.
        if (!_numericSliderValidator()) {
            stepView->pointAtError(_temperatureSlider, trId("dq.LBLPleaseprovidecorrecttemperaturerangevalues"));
            // Resets what the failed check left behind; otherwise the next checkBeforeSave would
            // start with _temperatureError still set.
            _firstErrorField = nullptr;
            _temperatureError = false;
            return;
        }
        stepView->recordFieldsTogether(temperatureChanges());
    } catch (...) {
        // Any exception ends here and is logged with the step's own labels, so it does not reach
        // the code that called the save.
        Errorlog::capture(stepView->step().labels.view, QStringLiteral("_updateEditedTemperature"),
                          stepView->step().labels.source, Errorlog::currentErrorText(), QString(), stepView);
    }
}
