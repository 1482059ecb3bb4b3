/*
 * Shows the form for a new logbook, checks it, sends it to the server and leads on to the next
 * step through a popup. The choice of manufacturer and equipment type goes to LogbookLookups,
 * whose signals bring back the type list, the model, the ranges and the lock. The range list lives
 * in those lookups, while the accessories and the contract document are kept here. Saving runs in
 * order: fill empty range values, validate, create the logbook, open the popup, and signal the
 * result. Grids are never updated in place, so each change to a list is followed by a rebuild.
 */
#include "presentation/screens/logbook/LogbookWidget.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/CommonHelperUi.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoDatePicker.h"
#include "presentation/form-controls/TulvoFileManager.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/form-controls/TulvoSelectionBox.h"
#include "presentation/form-controls/WorkAreaFit.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/layouts/ExpandFullScreenIcon.h"
#include "presentation/screens/logbook/LogbookProceedPopup.h"
#include "presentation/screens/logbook/LogbookRangeDialog.h"
#include "presentation/screens/logbook/LogbookViewParts.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/components/RegExHelper.h"
#include "servicelayer/logbook/LogbookDateRules.h"
#include "servicelayer/logbook/LogbookLookups.h"
#include "servicelayer/logbook/LogbookProceed.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/writes/QualificationWrites.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// These two have to stay above logbookWidgetErrors, which is built from them: globals of one
// source file are initialised in the order they are written.
const QString logbookWidgetLabel = QStringLiteral("logbook widget");
const QString logbookFileLabel = QStringLiteral("logbook");

// ASCII letters, digits, white space and = _ - & . /
const InputFormat identifierFilter{QRegularExpression(QStringLiteral(R"([A-Za-z0-9\s=_\-&./]*)")), 250};
const InputFormat dateFilter = InputFormat::screenDate();
// Plus sign, digits, white space, hyphen and slash: "+1 23-4/5" fits, "12 ext 3" does not.
const InputFormat telephoneFilter{QRegularExpression(QStringLiteral(R"([+0-9\s\-/]*)")), 0};

InputFormat limit(int maxLength)
{
    // An empty pattern with a length: the field is limited in size only, not in its characters.
    return {QRegularExpression(), maxLength};
}

// The rules of the core give their messages already translated.
std::optional<TrText> asFieldError(const std::optional<QString> &message)
{
    // No message means the field passed. TrText::plain keeps the text from being looked up as a
    // translation key a second time.
    if (!message)
        return std::nullopt;
    return TrText::plain(*message);
}

// The returned validator keeps the bare pointer and reads it each time the check fails, so
// errorKey must outlive the field. String literals do.
FieldValidator requiredEntry(const char *errorKey)
{
    return [errorKey](const QString &text) -> std::optional<TrText> {
        // Only a text of length zero fails; a blank counts as an entry.
        if (text.isEmpty())
            return TrText::key(QString::fromUtf8(errorKey));
        return std::nullopt;
    };
}

TulvoFormTextBox::Params textField(const char *label, const char *hint, InputFormat format,
                                   FieldValidator validator = {})
{
    // A field is marked mandatory exactly when it is given a validator here. The flag has to be
    // read before the validator is moved away, which holds because designated initialisers run in
    // the order written. A validator set on the returned parameters later does not mark the field,
    // as the out-of-service date below relies on.
    return {.isMandatory = bool(validator),
            .labelText = label,
            .hintText = hint,
            .validator = std::move(validator),
            .inputFormatters = std::move(format),
            .maxLines = 1};
}

// The file name of a picked path: its last part after "/" or "\".
QString fileNameOf(const QString &path)
{
    // Both separators are searched and the later one wins. In "C:\docs\a.pdf" the last backslash
    // is at 7, so the name starts at 8 and is "a.pdf". Without a separator both searches give -1
    // and mid(0) returns the whole text.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QVariantList asItems(const QStringList &names)
{
    QVariantList items;
    items.reserve(names.size());
    for (const QString &name : names)
        items << name;
    return items;
}

const Errorlog::Source logbookWidgetErrors{logbookWidgetLabel, logbookFileLabel};

} // namespace

// The lookups have to exist before build(), which asks them for the manufacturer names, the type
// names and the ranges. The signals are connected first as well; their handlers use fields that
// build() creates.
LogbookWidget::LogbookWidget(Json manufacturers, QString officerName, QWidget *parent)
    : TulvoWidget(parent), _officerName(std::move(officerName))
{
    setObjectName(QStringLiteral("LogbookWidget"));
    _lookups = new LogbookLookups(std::move(manufacturers), this, this);
    connect(_lookups, &LogbookLookups::equipmentTypesChanged, this, [this] { rebuildTypeBox(); });
    connect(_lookups, &LogbookLookups::modelChanged, this, [this](const QString &model) { _model->setText(model); });
    connect(_lookups, &LogbookLookups::rangesChanged, this, [this] { rebuildRanges(); });
    // The lock covers two things: the model can no longer be typed over, and no range can be
    // added. The button asks the lookups for the lock itself, because it also depends on the
    // number of ranges.
    connect(_lookups, &LogbookLookups::lockChanged, this, [this](bool locked) {
        _model->setReadOnly(locked);
        updateAddRangeButton();
    });
    build();
}

LogbookWidget::~LogbookWidget() = default;

// ---- layout -------------------------------------------------------------------------

void LogbookWidget::build()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 20, 10);
    column->setSpacing(6);
    column->addWidget(buildHeader());

    _scroll = new QScrollArea(this);
    _scroll->setObjectName(QStringLiteral("logbookScroll"));
    _scroll->setFrameShape(QFrame::NoFrame);
    // Lets the form follow the width of the scroll area instead of keeping its own size.
    _scroll->setWidgetResizable(true);
    _content = new QWidget;
    _content->setObjectName(QStringLiteral("logbookForm"));
    auto *form = new QVBoxLayout(_content);
    // A little room beside the scroll bar; the fields take the rest (a
    // long hint, Italian at 1000 px, reads whole).
    form->setContentsMargins(0, 0, 10, 20);
    form->setSpacing(8);
    form->addWidget(sectionTitle("LogBook.LBLDocumentinformation", _content));
    form->addWidget(formfieldSet1());
    form->addWidget(sectionTitle("LogBook.LBLEquipmentdetails", _content));
    form->addWidget(equipmentDetails());
    form->addWidget(formfieldSet2());
    form->addWidget(accessoriesSection());
    form->addWidget(buttonRow());
    form->addStretch(1);
    // _content was made without a parent; the scroll area takes ownership of it here.
    _scroll->setWidget(_content);
    column->addWidget(_scroll, 1);
    // Has to come after setWidget and after the sections are built, since its callback resizes
    // their fields. The callback ignores the width it is given because sizeFields asks _fit for
    // it.
    _fit = new WorkAreaFit(_scroll, logbookGridWidth, [this](double) { sizeFields(); });
    // The field sizes set during the build used the fallback width, as _fit did not exist yet.
    // This pass puts the fitted width in its place.
    sizeFields();
}

QWidget *LogbookWidget::buildHeader()
{
    return logbookHeader(this);
}

QWidget *LogbookWidget::formfieldSet1()
{
    auto *group = new QWidget(_content);
    // The name matters: sizeFields picks the fields to resize by the prefix "formfieldSet" of
    // their parent's name. A renamed group would keep its starting widths.
    group->setObjectName(QStringLiteral("formfieldSet1"));
    _group1 = twoColumnGrid(group);
    _manufacturer = new TulvoSelectionBox(
        {.items = asItems(_lookups->manufacturerNames()),
         .onSelected =
             [this](const std::optional<QVariant> &name) {
                 // An empty selection is ignored, so the lookups keep the manufacturer chosen
                 // last. What follows from a choice comes back through the signals connected in
                 // the constructor.
                 if (name)
                     _lookups->chooseManufacturer(name->toString());
             },
         .onSaved = [](const QString &) {},
         .validator = [this](const QString &text) { return asFieldError(_lookups->manufacturerError(text)); },
         .labelText = "LogBook.LBLEquipmentmanufacturername",
         .hintText = "LogBook.LBLEnterEquipmentmanufacturername",
         .width = int(widthOfTextBox(this))},
        group);
    _manufacturer->setObjectName(QStringLiteral("manufacturer"));
    _group1->addWidget(_manufacturer, 0, 0);
    // Fills row 1, column 0. It needs _group1 to be set, and is the same method that later
    // replaces the box, so both cases share one set of parameters.
    rebuildTypeBox();
    _model = new TulvoFormTextBox(textField("LogBook.LBLModel", "LogBook.LBLEnterModel", limit(250),
                                            requiredEntry("LogBook.ERREnterModel")),
                                  group);
    _model->setObjectName(QStringLiteral("model"));
    _group1->addWidget(_model, 1, 1);
    _serialNumber = new TulvoFormTextBox(textField("LogBook.LBLEquipmentserialnumber",
                                                   "LogBook.LBLEnterequipmentserialnumber", identifierFilter,
                                                   requiredEntry("LogBook.ERREnterequipmentserialnumber")),
                                         group);
    _serialNumber->setObjectName(QStringLiteral("serialNumber"));
    _group1->addWidget(_serialNumber, 2, 0);
    _inventoryNumber = new TulvoFormTextBox(
        textField("LogBook.LBLInventorynumber", "LogBook.LBLEnterInventorynumber", identifierFilter), group);
    _inventoryNumber->setObjectName(QStringLiteral("inventoryNumber"));
    _group1->addWidget(_inventoryNumber, 2, 1);
    _companyName = new TulvoFormTextBox(textField("LogBook.LBLCompanyname", "LogBook.LBLEnterCompanyname", limit(500),
                                                  requiredEntry("LogBook.ERREntercompanyname")),
                                        group);
    _companyName->setObjectName(QStringLiteral("companyName"));
    _group1->addWidget(_companyName, 3, 0);
    _companyEmail = new TulvoFormTextBox(
        textField("LogBook.LBLCompanyemailid", "LogBook.LBLEnterCompanyemailid", limit(500),
                  [](const QString &text) -> std::optional<TrText> {
                      // Tested before the format, so an empty field asks for an address instead of
                      // calling it invalid.
                      if (text.isEmpty())
                          return TrText::key(QStringLiteral("LogBook.ERREntercompanyemailid"));
                      if (!RegExHelper::isEmailAddressCompliant(text))
                          return TrText::key(QStringLiteral("LogBook.ERRInvalidemail"));
                      return std::nullopt;
                  }),
        group);
    _companyEmail->setObjectName(QStringLiteral("companyEmailId"));
    _group1->addWidget(_companyEmail, 3, 1);
    _forerunner = new TulvoFormTextBox(
        textField("LogBook.LBLForerunnerlogbooknumber", "LogBook.LBLEnterForerunnerlogbooknumber", limit(500)), group);
    _forerunner->setObjectName(QStringLiteral("forerunnerNo"));
    _group1->addWidget(_forerunner, 4, 0);
    _subsequent = new TulvoFormTextBox(
        textField("LogBook.LBLSubsequentlogbooknumber", "LogBook.LBLEnterSubsequentlogbooknumber", limit(500)), group);
    _subsequent->setObjectName(QStringLiteral("subsequentNo"));
    _group1->addWidget(_subsequent, 4, 1);
    return group;
}

// The type box takes its entries when it is made: a new type list makes a
// new, empty box in the same place.
void LogbookWidget::rebuildTypeBox()
{
    // On the first call there is no box to remove. Later the old one leaves the layout at once,
    // freeing the cell for its successor, but is destroyed only when control is back in the event
    // loop, so that a handler still running on it can finish.
    if (_equipmentType) {
        _group1->removeWidget(_equipmentType);
        _equipmentType->deleteLater();
    }
    _equipmentTypeText.clear();
    _equipmentType = new TulvoSelectionBox(
        {.items = asItems(_lookups->equipmentTypeNames()),
         .onSelected =
             [this](const std::optional<QVariant> &name) {
                 if (name)
                     _lookups->chooseEquipmentType(name->toString());
             },
         .onSaved = [this](const QString &text) { _equipmentTypeText = text; },
         .validator = requiredEntry("LogBook.ERREnterequipmenttype"),
         .labelText = "LogBook.LBLEquipmenttype",
         .hintText = "LogBook.LBLEnterEquipmenttype",
         .width = int(widthOfTextBox(this))},
        _group1->parentWidget());
    _equipmentType->setObjectName(QStringLiteral("equipmentType"));
    _group1->addWidget(_equipmentType, 1, 0);
    sizeFields();
    // A widget created under a parent that is already visible starts hidden. During the first
    // build the form is not shown yet, and the box then appears together with it.
    if (isVisible())
        _equipmentType->show();
}

QWidget *LogbookWidget::equipmentDetails()
{
    auto *section = new QWidget(_content);
    section->setObjectName(QStringLiteral("equipmentDetails"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The callback receives the value from before the click, hence the negation: ticking an empty
    // box passes false and makes _verified true.
    _verifiedBox = new TulvoCheckBox({.value = false,
                                      .onChanged = [this](bool previous) { _verified = !previous; },
                                      .labelText = "LogBook.LBLVerifieddevice",
                                      .height = 20,
                                      .width = 500},
                                     section);
    _verifiedBox->setObjectName(QStringLiteral("verified"));
    column->addWidget(_verifiedBox);

    auto *labelRow = new QHBoxLayout;
    _deviceTypeLabel = new TulvoGridLabelText({.isMandatory = true, .labelText = "LogBook.LBLDevicetype"}, section);
    _deviceTypeLabel->setObjectName(QStringLiteral("deviceTypeLabel"));
    _addRange = new TulvoIconButton(TulvoIcon::add, 22, QColor::fromRgb(TulvoColors::blue), "LogBook.LBLAdddivision",
                                    section);
    _addRange->setObjectName(QStringLiteral("addRange"));
    connect(_addRange, &QToolButton::clicked, this, [this] { addRangeClicked(); });
    labelRow->addWidget(_deviceTypeLabel);
    labelRow->addWidget(_addRange);
    labelRow->addStretch(1);
    column->addLayout(labelRow);

    _rangesArea = new QVBoxLayout;
    _rangesArea->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_rangesArea);
    // Unlike the TrLabel titles this label gets a finished text, so retranslate has to set it
    // again after a change of language.
    _deviceTypeError = new TulvoLabel(qtTrId("LogBook.ERRDevicetype"), section);
    _deviceTypeError->setObjectName(QStringLiteral("deviceTypeError"));
    _deviceTypeError->hide();
    column->addWidget(_deviceTypeError);
    // Comes last because rebuildRanges also sets the visibility of the error label and the state
    // of the add button; both have to exist by now.
    rebuildRanges();
    return section;
}

QWidget *LogbookWidget::formfieldSet2()
{
    auto *group = new QWidget(_content);
    group->setObjectName(QStringLiteral("formfieldSet2"));
    QGridLayout *grid = twoColumnGrid(group);
    // The text cannot be typed; it only shows the name of the uploaded file. One icon serves both
    // directions: it attaches while there is no document and removes the one there is.
    _contractUpload = new TulvoFormTextBox({.labelText = "LogBook.LBLUploadservicecontract",
                                            .hintText = "LogBook.LBLUploadyourservicecontract",
                                            .maxLines = 1,
                                            .isReadOnly = true,
                                            .isAlwaysReadOnly = true,
                                            .suffixIcon = TulvoIcon::attach,
                                            .onSuffixIconPressed =
                                                [this] {
                                                    if (_isContractUploaded)
                                                        _removeServiceDocument();
                                                    else
                                                        _uploadServiceDocument();
                                                },
                                            .isSuffixIconEnabled = true},
                                           group);
    _contractUpload->setObjectName(QStringLiteral("uploadServiceContract"));
    grid->addWidget(_contractUpload, 0, 0);
    _serviceContract = new TulvoFormTextBox(
        textField("LogBook.LBLServicecontract", "LogBook.LBLEnterServicecontract", limit(500)), group);
    _serviceContract->setObjectName(QStringLiteral("serviceContract"));
    grid->addWidget(_serviceContract, 0, 1);

    // Passing the validator to textField marks this date as mandatory. The icon is added to the
    // parameters before the box is made from them.
    TulvoFormTextBox::Params installation =
        textField("LogBook.LBLInstallationdate", "LBLDatepattern", dateFilter,
                  [](const QString &text) { return asFieldError(LogbookDateRules::installationDateError(text)); });
    installation.suffixIcon = TulvoIcon::date;
    installation.isSuffixIconEnabled = true;
    // The lambda reads _installationDate when the icon is pressed, not now, so it may be written
    // before the member is assigned.
    installation.onSuffixIconPressed = [this] { _selectDatePicker(_installationDate, false); };
    _installationDate = new TulvoFormTextBox(std::move(installation), group);
    _installationDate->setObjectName(QStringLiteral("dateofInstallation"));
    grid->addWidget(_installationDate, 1, 0);

    TulvoFormTextBox::Params outOfService = textField("LogBook.LBLDateofputtingoutofservice", "LBLDatepattern",
                                                      dateFilter);
    // Set after textField on purpose: the date is checked but not marked as mandatory.
    outOfService.validator = [this](const QString &text) {
        // Takes the installation date as it stands when the check runs, so a later change of that
        // field counts too. The installation box therefore has to be created first.
        return asFieldError(LogbookDateRules::outOfServiceDateError(text, _installationDate->text()));
    };
    outOfService.suffixIcon = TulvoIcon::date;
    outOfService.isSuffixIconEnabled = true;
    // True selects the out-of-service bounds in _selectDatePicker, which also take the
    // installation date into account.
    outOfService.onSuffixIconPressed = [this] { _selectDatePicker(_outOfServiceDate, true); };
    _outOfServiceDate = new TulvoFormTextBox(std::move(outOfService), group);
    _outOfServiceDate->setObjectName(QStringLiteral("dateofPuttingOOS"));
    grid->addWidget(_outOfServiceDate, 1, 1);

    _telephone = new TulvoFormTextBox(
        textField("LogBook.LBLServicetelephonenumber", "LogBook.LBLEnterServicetelephonenumber", telephoneFilter),
        group);
    _telephone->setObjectName(QStringLiteral("serviceCaseTelephone"));
    grid->addWidget(_telephone, 2, 0);
    _instructions = new TulvoFormTextBox(
        textField("LogBook.LBLOperatinginstructionsmanagedby", "LogBook.LBLEnterOperatinginstructionsmanagedby",
                  limit(250), requiredEntry("LogBook.ERROperatinginstructionsmanagedby")),
        group);
    _instructions->setObjectName(QStringLiteral("operatingInstructionsManagedby"));
    grid->addWidget(_instructions, 2, 1);
    return group;
}

QWidget *LogbookWidget::accessoriesSection()
{
    auto *section = new QWidget(_content);
    section->setObjectName(QStringLiteral("accessoriesSection"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    auto *labelRow = new QHBoxLayout;
    labelRow->addWidget(new TulvoGridLabelText({.labelText = "LogBook.LBLConnectedaccessories"}, section));
    _addAccessory = new TulvoIconButton(TulvoIcon::add, 22, QColor::fromRgb(TulvoColors::blue),
                                        "LogBook.LBLAddaccessories", section);
    _addAccessory->setObjectName(QStringLiteral("addAccessory"));
    connect(_addAccessory, &QToolButton::clicked, this, [this] { addAccessoryClicked(); });
    labelRow->addWidget(_addAccessory);
    labelRow->addStretch(1);
    column->addLayout(labelRow);
    _accessoriesArea = new QVBoxLayout;
    _accessoriesArea->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_accessoriesArea);
    // With no accessories yet this adds nothing; the empty area keeps the place below the label
    // for a later grid.
    rebuildAccessories();
    return section;
}

QWidget *LogbookWidget::buttonRow()
{
    auto *row = new QWidget(_content);
    auto *buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 20, 0, 0);
    buttons->setSpacing(20);
    buttons->addStretch(1);
    _exit = new TulvoButton(TulvoButton::secondary("LBLExit", [this] { _exitPopup(); }), row);
    _exit->setObjectName(QStringLiteral("exitButton"));
    // The save is a coroutine whose task is dropped, so it goes on after the click handler
    // returns. The flags in _saveLogBook hold back a second run.
    _create = new TulvoButton(TulvoButton::primary("LogBook.LBLCreatenewlogbook", [this] { _saveLogBook(); }, 220),
                              row);
    _create->setObjectName(QStringLiteral("createButton"));
    buttons->addWidget(_exit);
    buttons->addWidget(_create);
    return row;
}

// Gives the text and selection boxes of the two field groups one common width. With a fitted width
// of 840 each column gets (840 - 40) / 2 = 400. A narrow area of 200 would give 80 and is raised
// to the minimum of 100. Until _fit exists the general text box width is used.
void LogbookWidget::sizeFields()
{
    // The two columns of a field group share the body's width.
    const int width = int(_fit ? std::max(100.0, (_fit->width() - twoColumnSpacing) / 2) : widthOfTextBox(this));
    for (TulvoWidget *field : findChildren<TulvoWidget *>()) {
        // findChildren searches the whole tree, so both tests are needed: the kind of control here
        // and the group it sits in below. Boxes elsewhere in the form keep their own width.
        if (qobject_cast<TulvoFormTextBox *>(field) || qobject_cast<TulvoSelectionBox *>(field)) {
            if (field->parentWidget() && field->parentWidget()->objectName().startsWith(QLatin1String("formfieldSet")))
                field->setFixedWidth(width);
        }
    }
}

void LogbookWidget::retranslate()
{
    _deviceTypeError->setText(qtTrId("LogBook.ERRDevicetype"));
}

void LogbookWidget::restyle()
{
    applyTextStyle(_deviceTypeError, errorLabelTextStyle(this));
    sizeFields();
    // The grids get their width when they are created, so a new window size needs new grids. The
    // lists themselves are not touched.
    rebuildRanges();
    rebuildAccessories();
}

// ---- ranges ----------------------------------------------------------------------

void LogbookWidget::updateAddRangeButton()
{
    // Needs both room for another range and no lock. With exactly maxRanges entries the button is
    // already off.
    const bool enabled = _lookups->ranges().size() < size_t(LogbookRequest::maxRanges) && !_lookups->isLocked();
    _addRange->setEnabled(enabled);
    // The glyph is drawn in a fixed colour, so the disabled look has to be set along with the
    // state.
    _addRange->setGlyph(TulvoIcon::add, enabled ? QColor::fromRgb(TulvoColors::blue) : borderColor());
}

// Replaces the range grid and the indicators with new ones for the current list, then brings the
// error message and the add button in line. Whoever changes the range list, _isMultiInterval or
// _deviceTypeErrorShown has to call this for the change to be seen.
void LogbookWidget::rebuildRanges()
{
    if (!_rangesArea)
        return;
    // deleteLater and not delete: the call may come from a row action of this very grid, or from a
    // tap on the indicators below, and the sender must survive until its handler returns.
    if (_rangesGrid) {
        _rangesArea->removeWidget(_rangesGrid);
        _rangesGrid->deleteLater();
        _rangesGrid = nullptr;
    }
    if (_indicators) {
        _rangesArea->removeWidget(_indicators);
        _indicators->deleteLater();
        _indicators = nullptr;
    }
    QWidget *section = _rangesArea->parentWidget();
    const std::vector<Range> &ranges = _lookups->ranges();
    if (!ranges.empty()) {
        const bool view = _lookups->isRangeView();
        // The grid keeps the address of the lookups' list, and its callbacks pass positions in
        // that list. After an erase the old positions no longer fit, which is one more reason for
        // a new grid.
        _rangesGrid = ::rangesGrid(&_lookups->ranges(), section, view,
                                 {.onView = [this](int i) { viewRange(i); },
                                  .onEdit = [this](int i) { editRange(i); },
                                  .onDelete = [this](int i) { deleteRange(i); }});
        _rangesArea->addWidget(_rangesGrid);
        const int count = int(ranges.size());
        // One range ticks single-range, two or more tick multi-range, so exactly one of the two is
        // set here. Multi-interval is independent of the count and keeps its value across
        // rebuilds.
        _indicators = ::rangeIndicators(count == 1, count >= 2, _isMultiInterval, section,
                                      [this] { toggleMultiInterval(); });
        _rangesArea->addWidget(_indicators);
    }
    if (_fit)
        _fit->apply();
    _deviceTypeError->setVisible(_deviceTypeErrorShown);
    updateAddRangeButton();
}

void LogbookWidget::addRangeClicked()
{
    // The same condition as in updateAddRangeButton, checked again here so that the limit does not
    // rest on the button's state alone.
    if (_lookups->ranges().size() >= size_t(LogbookRequest::maxRanges) || _lookups->isLocked())
        return;
    // Both flags are cleared before the dialog is opened, since _addDeviceRange derives the mode
    // from them and a value left from an earlier row action would count.
    _isRangeEdit = false;
    _lookups->setRangeView(false);
    _addDeviceRange();
}

void LogbookWidget::editRange(int i)
{
    _isRangeEdit = true;
    _addDeviceRange(i);
}

void LogbookWidget::viewRange(int i)
{
    // The view flag is kept in the lookups and is also what rebuildRanges reads to offer View or
    // Edit on the rows.
    _lookups->setRangeView(true);
    _addDeviceRange(i);
}

void LogbookWidget::deleteRange(int i)
{
    std::vector<Range> &ranges = _lookups->ranges();
    if (i < 0 || i >= int(ranges.size()))
        return;
    // The later ranges move down by one: with A, B, C, deleting position 1 leaves C there. The
    // rebuild gives the rows their new positions.
    ranges.erase(ranges.begin() + i);
    rebuildRanges();
}

void LogbookWidget::toggleMultiInterval()
{
    // The indicator shows a fixed state, so the flag is turned here and a new indicator drawn from
    // it.
    _isMultiInterval = !_isMultiInterval;
    rebuildRanges();
}

void LogbookWidget::_addDeviceRange(std::optional<int> i)
{
    try {
        std::vector<Range> &ranges = _lookups->ranges();
        // A row counts as existing only with a flag set and a position inside the list; everything
        // else opens the dialog for a new range. When both flags are set, View wins over Edit.
        const bool existing = (_isRangeEdit || _lookups->isRangeView()) && i && *i >= 0 && *i < int(ranges.size());
        const LogbookRangeDialog::Mode mode = !existing               ? LogbookRangeDialog::Mode::Add
                                              : _lookups->isRangeView() ? LogbookRangeDialog::Mode::View
                                                                        : LogbookRangeDialog::Mode::Edit;
        Range working;
        if (existing) {
            // The dialog gets a copy, so cancelling it leaves the list as it was.
            working = ranges[size_t(*i)];
        } else {
            // Marks the range as added by the user and not as a preset one.
            working.isDefault = false;
            working.isSelected = false;
        }
        auto *dialog = new LogbookRangeDialog(mode, working, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<LogbookWidget> self(this);
        // Connected to accepted, so a cancelled dialog changes nothing. The mode and position are
        // captured by value because this method has returned long before the dialog closes.
        connect(dialog, &QDialog::accepted, this, [this, dialog, mode, i] {
            if (mode == LogbookRangeDialog::Mode::View)
                return;
            std::vector<Range> &list = _lookups->ranges();
            const Range result = dialog->range();
            // The list is fetched and checked again, as it may have changed while the dialog was
            // open. An edit whose position no longer exists is appended, like a new range, if
            // there is still room.
            if (mode == LogbookRangeDialog::Mode::Edit && i && *i < int(list.size()))
                list[size_t(*i)] = result;
            else if (list.size() < size_t(LogbookRequest::maxRanges))
                list.push_back(result);
            // The list has an entry now, so the message about a missing range goes; rebuildRanges
            // does the actual hiding.
            _deviceTypeErrorShown = false;
            rebuildRanges();
        });
        // open() returns at once, unlike exec(). The result is handled in the connection above,
        // which therefore has to be made first.
        dialog->open();
        emit dialogOpened(dialog);
    } catch (...) {
        logbookWidgetErrors.captureCurrent("_addDeviceRange", this);
    }
}

// ---- accessories -------------------------------------------------------------------

void LogbookWidget::rebuildAccessories()
{
    if (!_accessoriesArea)
        return;
    // Deferred deletion for the same reason as with the ranges: a row's delete action ends up here
    // while the grid is still calling it.
    if (_accessoriesGrid) {
        _accessoriesArea->removeWidget(_accessoriesGrid);
        _accessoriesGrid->deleteLater();
        _accessoriesGrid = nullptr;
    }
    // The old grid is gone by now, so after the last accessory is deleted only the label with its
    // add button remains.
    if (_accessories.empty())
        return;
    // Accessories have no view mode here, so no view action is given. The grid points at
    // _accessories, which has to be followed by a rebuild after each change.
    _accessoriesGrid = ::accessoriesGrid(&_accessories, _accessoriesArea->parentWidget(), false,
                                       {.onEdit = [this](int i) { editAccessory(i); },
                                        .onDelete = [this](int i) { deleteAccessory(i); }});
    _accessoriesArea->addWidget(_accessoriesGrid);
    if (_fit)
        _fit->apply();
}

void LogbookWidget::addAccessoryClicked()
{
    _isAccessoryEdit = false;
    _addConnectedAccessories();
}

void LogbookWidget::editAccessory(int i)
{
    _isAccessoryEdit = true;
    _addConnectedAccessories(i);
}

void LogbookWidget::deleteAccessory(int i)
{
    if (i < 0 || i >= int(_accessories.size()))
        return;
    _accessories.erase(_accessories.begin() + i);
    rebuildAccessories();
}

void LogbookWidget::_addConnectedAccessories(std::optional<int> i)
{
    try {
        // Worked out once and captured below, so the handler does not depend on the flag at the
        // time the dialog closes. When it is true, i holds a value.
        const bool editing = _isAccessoryEdit && i && *i >= 0 && *i < int(_accessories.size());
        const QString name = editing ? _accessories[size_t(*i)].accessoryName.value_or(QString()) : QString();
        auto *dialog = new LogbookAccessoryDialog(false, name, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Uses finished and not accepted, because the edit flag has to be cleared after a
        // cancelled dialog as well.
        connect(dialog, &QDialog::finished, this, [this, dialog, editing, i](int result) {
            if (result == QDialog::Accepted) {
                // If the entry has been removed in the meantime, the name is added as a new one.
                // The number of accessories is not limited here.
                if (editing && *i < int(_accessories.size())) {
                    _accessories[size_t(*i)].accessoryName = dialog->name();
                } else {
                    Accessories added;
                    added.accessoryName = dialog->name();
                    _accessories.push_back(std::move(added));
                }
                rebuildAccessories();
            }
            _isAccessoryEdit = false;
        });
        dialog->open();
        emit dialogOpened(dialog);
    } catch (...) {
        logbookWidgetErrors.captureCurrent("addConnectedAccessories", this);
    }
}

// ---- dates and service contract ------------------------------------------------------

void LogbookWidget::_selectDatePicker(TulvoFormTextBox *dateField, bool isFutureDate)
{
    try {
        // The out-of-service bounds take both dates, the installation bounds only the field's own
        // text.
        const DatePickerBounds bounds =
            isFutureDate ? LogbookDateRules::outOfServicePicker(dateField->text(), _installationDate->text())
                         : LogbookDateRules::installationPicker(dateField->text());
        const std::optional<QDate> picked = TulvoDatePicker::pick(this, bounds.initial, bounds.first, bounds.last);
        // Without a picked date the field keeps its text. Midnight is there only because the
        // formatter takes a date with a time; the short date does not show it.
        if (picked)
            dateField->setText(DateTimeHelper::toShortDateForUIFromDatePicker(QDateTime(*picked, QTime(0, 0))));
    } catch (...) {
        logbookWidgetErrors.captureCurrent("_selectDatePicker", this);
    }
}

// Uploads the picked file twice, the second time with the flag set, and keeps both identifiers:
// the server one goes into the request, the local one into the created logbook. No member changes
// until both are known, so a failed attempt leaves the field as it was.
QCoro::Task<> LogbookWidget::_uploadServiceDocument()
{
    // The form can be closed during each wait. The pointer is then null and has to be checked
    // before a member is used again.
    QPointer<LogbookWidget> self(this);
    try {
        TulvoFileManager files(this);
        const std::optional<QString> path = co_await files.pickFile();
        if (!self || !path)
            co_return;
        // Starts after the file was chosen, so the loader does not run while the user is still
        // picking.
        LoaderScope loader(this);
        const std::optional<QString> serverId = co_await files.uploadFile(*path, QString());
        if (!self)
            co_return;
        const std::optional<QString> localId = co_await files.uploadFile(*path, QString(), true);
        if (!self)
            co_return;
        bool serverOk = false;
        bool localOk = false;
        const qint64 server = serverId.value_or(QString()).toLongLong(&serverOk);
        const qint64 local = localId.value_or(QString()).toLongLong(&localOk);
        // A missing identifier becomes an empty text, which toLongLong rejects in the same way as
        // letters. Zero would be a valid number, so the flags are tested and not the values.
        if (!serverOk || !localOk)
            throw std::runtime_error("the service contract upload returned no identifier");
        _serverAttachmentId = server;
        _localAttachmentId = local;
        _contractFileName = fileNameOf(*path);
        _isContractUploaded = true;
        updateContractField();
    } catch (...) {
        if (self)
            logbookWidgetErrors.captureCurrent("_uploadServiceDocument", self.data());
    }
}

// Forgets the document in the form only; no request is sent. From then on formValues passes 0 as
// the attachment.
void LogbookWidget::_removeServiceDocument()
{
    _serverAttachmentId = 0;
    _localAttachmentId = 0;
    _contractFileName.clear();
    _isContractUploaded = false;
    updateContractField();
}

void LogbookWidget::updateContractField()
{
    _contractUpload->setText(_isContractUploaded ? _contractFileName : QString());
    // The icon shows what the next press will do: remove when a document is there, attach when
    // not. The field may have no icon action, hence the check.
    if (QAction *icon = _contractUpload->suffixAction())
        icon->setIcon(TulvoIcon::icon(_isContractUploaded ? TulvoIcon::remove : TulvoIcon::attach, 20,
                                      QColor::fromRgb(TulvoColors::blue)));
}

// ---- saving ------------------------------------------------------------------------------

QWidget *LogbookWidget::_mandatoryValidation()
{
    // Faulty fields come before a missing range: the label is pointed at only when all fields have
    // passed. The range list is not a form field, so validate cannot find it empty by itself.
    QWidget *first = TulvoForm::validate(_content);
    if (!first && _lookups->ranges().empty())
        first = _deviceTypeLabel;
    _firstFailing = first;
    return first;
}

// Collects what the form itself knows. The user and the language have to be read asynchronously
// and are added in _createNewLogBook.
LogbookFormValues LogbookWidget::formValues() const
{
    LogbookFormValues v;
    v.serialNumber = _serialNumber->text();
    v.inventoryNumber = _inventoryNumber->text();
    v.companyName = _companyName->text();
    v.companyEmailId = _companyEmail->text();
    v.forerunnerNo = _forerunner->text();
    v.subsequentNo = _subsequent->text();
    v.operatingInstructionsManagedby = _instructions->text();
    v.dateofInstallation = _installationDate->text();
    v.dateofPuttingOOS = _outOfServiceDate->text();
    v.serviceContract = _serviceContract->text();
    v.manufacturer = _manufacturer->text();
    v.manufacturerID = _lookups->manufacturerID();
    // 0 stands for no document. The same flag guards the local identifier and the file name when
    // the created logbook is built.
    v.uploadServiceContract = _isContractUploaded ? _serverAttachmentId : 0;
    v.serviceCaseTelephone = _telephone->text();
    v.ranges = _lookups->ranges();
    v.equipmentType = _equipmentType->text();
    v.model = _model->text();
    v.verified = _verified;
    v.isMultiInterval = _isMultiInterval;
    v.accessories = _accessories;
    return v;
}

QCoro::Task<> LogbookWidget::_saveLogBook()
{
    // A logbook this form created is never created again: its popup leads on.
    if (_saving || _created)
        co_return;
    QPointer<LogbookWidget> self(this);
    // Done before the rebuild, so that the grid shows the filled values, and before formValues
    // reads the list.
    LogbookRequest::fillEmptyRangeValues(_lookups->ranges(), qtTrId("LBLNA"));
    // Set before validation and regardless of its result: with a faulty field and no range the
    // message is shown too, although the pointer goes to the field.
    _deviceTypeErrorShown = _lookups->ranges().empty();
    rebuildRanges();
    if (QWidget *failing = _mandatoryValidation()) {
        CommonHelperUi::errorPointer(failing, this);
        _firstFailing = nullptr;
        // Signalled after a failed check as well, so a listener hears of the end of each attempt
        // that got past the guard above.
        emit createFinished();
        co_return;
    }
    // Set before the first wait. A second press in the meantime finds it and returns.
    _saving = true;
    // Disabled from the press until the answer has been handled; for good
    // once the logbook exists.
    _create->setEnabled(false);
    LoaderScope loader(this);
    // Runs only after validation has passed, so the fields never hand over a faulty entry.
    TulvoForm::save(_content);
    co_await _createNewLogBook();
    // If the form was closed during the wait, its members are gone and no signal can be sent.
    if (!self)
        co_return;
    _saving = false;
    // Without a created logbook the user can correct the form and try again; with one the button
    // stays off.
    _create->setEnabled(!_created);
    // Ended by hand and not at the end of the scope, so that the loader is gone before listeners
    // hear of the result.
    loader.dismiss();
    emit createFinished();
}

QCoro::Task<> LogbookWidget::_createNewLogBook()
{
    QPointer<LogbookWidget> self(this);
    try {
        // Taken before the first wait, so changes to the form made later do not reach the request.
        LogbookFormValues values = formValues();
        values.userID = (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"))).value_or(QString());
        values.language = co_await InterfaceLanguage::getCurrentLanguage();
        const Json request = LogbookRequest::createRequest(values);
        // Only the copy in the form depends on the form still being there. The request itself is
        // local and is sent even if the form was closed while the user and language were read.
        if (self)
            _request = request;
        // The server creates one logbook, whatever becomes of its answers (QualificationWrites).
        const TulvoResponse answer = co_await QualificationWrites::createLogBook(request);
        if (!self)
            co_return;
        // An empty result means the answer held no new logbook. A filled one also serves as the
        // mark that this form is done, which _saveLogBook tests.
        _created = LogbookRequest::createdLogbook(answer, request, _isContractUploaded ? _localAttachmentId : 0,
                                                  _isContractUploaded ? _contractFileName : QString(), _officerName);
        if (!_created) {
            // The server answered without the new logbook: say so instead of
            // leaving the user without a word.
            errorSnackBar(this, qtTrId("LBLErrorduringcommunication"));
            co_return;
        }
        _proceedPopup();
    } catch (...) {
        // _saveLogBook goes on as usual after this. If _created was not set yet, the create button
        // is enabled again.
        if (self)
            Errorlog::capture(QStringLiteral("logbook screen"), QStringLiteral("_createNewLogBook"), logbookFileLabel,
                              Errorlog::currentErrorText(), QString(), self.data());
    }
}

void LogbookWidget::_proceedPopup()
{
    if (!_created)
        return;
    // The popup gets the call as a function and awaits its result, so it needs to know nothing
    // about the created logbook except its number.
    _popup = new LogbookProceedPopup(_created->number, [this](bool isOffline) { return _proceedCall(isOffline); },
                                     this);
    _popup->setAttribute(Qt::WA_DeleteOnClose);
    // The identifier is copied before the timer is started, so the later step does not depend on
    // _created. With the form as context, the timer does nothing if the form is destroyed first.
    connect(_popup, &LogbookProceedPopup::proceeded, this, [this](bool isOffline) {
        const QString id = _created ? _created->id : QString();
        // After the popup is gone, so the progress starts from the form.
        QTimer::singleShot(0, this, [this, id, isOffline] {
            if (ProgressProvider *progress = ProgressProvider::current())
                progress->setLogBookDetails(QStringLiteral("logBookID"), id);
            emit proceeded(isOffline);
        });
    });
    _popup->open();
    emit dialogOpened(_popup);
}

// Tells the popup whether the logbook could be opened for work: true only when proceed ended
// without an exception, false without a logbook or after an error, which is logged here.
QCoro::Task<bool> LogbookWidget::_proceedCall(bool isOffline)
{
    QPointer<LogbookWidget> self(this);
    if (!_created)
        co_return false;
    try {
        const LoaderScope loader(this);
        co_await LogbookProceed::proceed(*_created, isOffline);
        co_return true;
    } catch (...) {
        Errorlog::capture(logbookWidgetLabel, QStringLiteral("_proceedCall"), logbookFileLabel, Errorlog::currentErrorText(), QString(),
                          self.data(), true);
        co_return false;
    }
}

void LogbookWidget::_exitPopup()
{
    try {
        if (ProgressProvider *progress = ProgressProvider::current())
            progress->setFromQualificationReport(false, QString());
        QPointer<LogbookWidget> self(this);
        // The dialog runs this after the user confirms. It holds a guarded pointer, because the
        // form may be gone by then and the router is looked up from it.
        auto *dialog = new ExitConfirmationDialog(this, [self] {
            if (!self)
                return;
            if (LayoutProvider *layout = LayoutProvider::current()) {
                // The layout and the menu are set before the route is replaced, since replacing it
                // can take this form off the screen.
                layout->setLayoutDimension(false);
                layout->selectVerticalMenuBar(1);
            }
            if (StackRouter *router = StackRouter::of(self))
                router->replace(DashboardRoute());
        });
        dialog->open();
        emit dialogOpened(dialog);
    } catch (...) {
        logbookWidgetErrors.captureCurrent("_exitPopup", this);
    }
}
