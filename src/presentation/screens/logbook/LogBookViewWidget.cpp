/*
 * Shows the stored start data of a logbook as a read-only form. The constructor takes the ranges
 * and accessories out of the record, build() lays out the fixed fields once, and rebuildGrids()
 * fills the two grid areas, again at each restyle(). A view action in a grid opens a dialog for
 * that row, and the exit button resets the shared layout and report state before it goes to the
 * dashboard.
 */
#include "presentation/screens/logbook/LogBookViewWidget.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/WorkAreaFit.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/logbook/LogbookRangeDialog.h"
#include "presentation/screens/logbook/LogbookViewParts.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/logbook/LogbookRequest.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString viewWidgetLabel = QStringLiteral("logBookview widget");
const QString viewWidgetFileLabel = QStringLiteral("logbookview");

// No date, an empty one and the server's own form of an empty date all give the "LBLNA" text, so
// the placeholder date never reaches the user.
QString outOfServiceText(const std::optional<QString> &serverDate)
{
    if (!serverDate || serverDate->isEmpty() || *serverDate == QLatin1String(DateTimeHelper::emptyServerDate))
        return qtTrId("LBLNA");
    return DateTimeHelper::toShortDateForUI(serverDate);
}

// An add button that is shown as on the creation form but does nothing here.
QWidget *inertAddButton(const char *tooltip, QWidget *parent)
{
    auto *button = new TulvoIconButton(TulvoIcon::add, 22, QColor::fromRgb(TulvoColors::blue), tooltip, parent);
    button->setObjectName(QStringLiteral("inertAdd"));
    return button;
}

} // namespace

LogBookViewWidget::LogBookViewWidget(LogBookDetails record, QWidget *parent)
    : TulvoWidget(parent), _record(std::move(record))
{
    setObjectName(QStringLiteral("LogBookViewWidget"));
    // The grids are given the addresses of _ranges and _accessories, so both lists are filled
    // before build() and have to live as long as the grids.
    _ranges = _record.ranges.value_or(std::vector<Range>{});
    _accessories = _getConnectedAccesories(_record.connectedAccessories.value_or(QString()))
                       .value_or(std::vector<Accessories>{});
    build();
}

// A text that cannot be split is logged and gives no value; the constructor turns that into an
// empty list, so the form still opens, without an accessories grid.
std::optional<std::vector<Accessories>> LogBookViewWidget::_getConnectedAccesories(const QString &accessories)
{
    try {
        return LogbookRequest::splitAccessories(accessories);
    } catch (...) {
        Errorlog::capture(viewWidgetLabel, QStringLiteral("_getConnectedAccesories"), viewWidgetFileLabel,
                          Errorlog::currentErrorText(), QString());
        return std::nullopt;
    }
}

// The key becomes the object name, by which field() finds the box again. A missing value shows as
// an empty text, and a null hint as no hint.
TulvoFormTextBox *LogBookViewWidget::readOnlyField(const char *key, const char *label,
                                                   const std::optional<QString> &value, bool isMandatory,
                                                   const char *hint)
{
    auto *box = new TulvoFormTextBox({.isMandatory = isMandatory,
                                      .labelText = label,
                                      .hintText = hint ? TrText(hint) : TrText(),
                                      .initialValue = value.value_or(QString()),
                                      .maxLines = 1,
                                      .isReadOnly = true,
                                      .isAlwaysReadOnly = true},
                                     _content);
    box->setObjectName(QString::fromLatin1(key));
    return box;
}

// The search goes through all levels below _content, so it also finds boxes that were moved into a
// grid's widget. An unknown key gives null.
TulvoFormTextBox *LogBookViewWidget::field(const QString &key) const
{
    return _content ? _content->findChild<TulvoFormTextBox *>(key) : nullptr;
}

void LogBookViewWidget::build()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 20, 10);
    column->addWidget(logbookHeader(this));
    _scroll = new QScrollArea(this);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    // Made without a parent; the scroll area takes ownership at setWidget() once the form is
    // filled.
    _content = new QWidget;
    _content->setObjectName(QStringLiteral("logbookView"));
    auto *form = new QVBoxLayout(_content);
    form->setContentsMargins(0, 0, 20, 20);
    form->setSpacing(8);
    const LogBookDetails &r = _record;

    form->addWidget(sectionTitle("LogBook.LBLDocumentinformation", _content));
    auto *group1 = new QWidget(_content);
    QGridLayout *grid1 = twoColumnGrid(group1);
    // readOnlyField() makes each box a child of _content; here it moves to the widget that carries
    // the grid, so that it belongs to the group it is laid out in.
    const auto place = [](QGridLayout *grid, QWidget *w, int row, int col) {
        w->setParent(grid->parentWidget());
        grid->addWidget(w, row, col);
    };
    place(grid1, readOnlyField("manufacturer", "LogBook.LBLEquipmentmanufacturername", r.manufacturer, true), 0, 0);
    place(grid1, readOnlyField("equipmentType", "LogBook.LBLEquipmenttype", r.equipmentType, true), 1, 0);
    place(grid1, readOnlyField("model", "LogBook.LBLModel", r.model, true), 1, 1);
    place(grid1, readOnlyField("serialNumber", "LogBook.LBLEquipmentserialnumber", r.serialNumber, true), 2, 0);
    place(grid1, readOnlyField("inventoryNumber", "LogBook.LBLInventorynumber", r.inventoryNumber, false), 2, 1);
    place(grid1, readOnlyField("companyName", "LogBook.LBLCompanyname", r.companyName, true), 3, 0);
    place(grid1,
          readOnlyField("companyEmailId", "LogBook.LBLCompanyemailid", r.companyEmailId, true,
                        "LogBook.LBLEnterCompanyemailid"),
          3, 1);
    place(grid1, readOnlyField("forerunnerNo", "LogBook.LBLForerunnerlogbooknumber", r.forerunnerNo, false), 4, 0);
    place(grid1, readOnlyField("subsequentNo", "LogBook.LBLSubsequentlogbooknumber", r.subsequentNo, false), 4, 1);
    form->addWidget(group1);

    form->addWidget(sectionTitle("LogBook.LBLEquipmentdetails", _content));
    _verified = checkIndicator(LogbookRequest::isVerified(r), "LogBook.LBLVerifieddevice", _content);
    _verified->setObjectName(QStringLiteral("verified"));
    form->addWidget(_verified);
    auto *deviceRow = new QHBoxLayout;
    deviceRow->addWidget(new TulvoGridLabelText({.isMandatory = true, .labelText = "LogBook.LBLDevicetype"}, _content));
    deviceRow->addWidget(inertAddButton("LogBook.LBLAdddivision", _content));
    deviceRow->addStretch(1);
    form->addLayout(deviceRow);
    // Left empty here and filled by rebuildGrids(); as a layout of its own it keeps the grid's
    // place in the form when the grid is replaced.
    _rangesArea = new QVBoxLayout;
    form->addLayout(_rangesArea);

    auto *group2 = new QWidget(_content);
    QGridLayout *grid2 = twoColumnGrid(group2);
    auto *contract = new QWidget(group2);
    contract->setObjectName(QStringLiteral("serviceContractLink"));
    auto *contractColumn = new QVBoxLayout(contract);
    contractColumn->setContentsMargins(0, 0, 0, 0);
    contractColumn->addWidget(new TulvoGridLabelText({.labelText = "LogBook.LBLUploadservicecontract"}, contract));
    // The attachment's id is a JSON value: null gives an empty id, a string is taken as it is, and
    // anything else as its JSON text, so the number 42 becomes "42". Strings need their own case
    // because dump() would put quotation marks around them.
    _contract = new TulvoLinkLabel({.fileName = r.serviceContractFileName.value_or(QString()),
                                    .attachmentID = r.uploadServiceContract.is_null()
                                                        ? QString()
                                                        : (r.uploadServiceContract.is_string()
                                                               ? QString::fromStdString(
                                                                     r.uploadServiceContract.get<std::string>())
                                                               : QString::fromStdString(r.uploadServiceContract.dump())),
                                    .isInDialog = false},
                                   contract);
    contractColumn->addWidget(_contract);
    contractColumn->addStretch(1);
    grid2->addWidget(contract, 0, 0);
    place(grid2, readOnlyField("serviceContract", "LogBook.LBLServicecontract", r.serviceContract, false), 0, 1);
    place(grid2,
          readOnlyField("dateofInstallation", "LogBook.LBLInstallationdate",
                        DateTimeHelper::toShortDateForGrid(r.dateofInstallation), true),
          1, 0);
    // The box gets finished text rather than a date, since it may have to show the "LBLNA" text.
    place(grid2,
          readOnlyField("dateofPuttingOOS", "LogBook.LBLDateofputtingoutofservice",
                        outOfServiceText(r.dateofPuttingOOS), false),
          1, 1);
    place(grid2,
          readOnlyField("serviceCaseTelephone", "LogBook.LBLServicetelephonenumber", r.serviceCaseTelephone, false), 2,
          0);
    place(grid2,
          readOnlyField("operatingInstructionsManagedby", "LogBook.LBLOperatinginstructionsmanagedby",
                        r.operatingInstructionsManagedby, true),
          2, 1);
    form->addWidget(group2);

    auto *accessoryRow = new QHBoxLayout;
    accessoryRow->addWidget(new TulvoGridLabelText({.labelText = "LogBook.LBLConnectedaccessories"}, _content));
    accessoryRow->addWidget(inertAddButton("LogBook.LBLAddaccessories", _content));
    accessoryRow->addStretch(1);
    form->addLayout(accessoryRow);
    // Like the ranges area, this holds the place of a grid that exists only while there are
    // accessories.
    _accessoriesArea = new QVBoxLayout;
    form->addLayout(_accessoriesArea);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 20, 0, 0);
    buttons->addStretch(1);
    _exit = new TulvoButton(TulvoButton::secondary("LBLExit", [this] { _onExitClick(); }), _content);
    _exit->setObjectName(QStringLiteral("exitButton"));
    buttons->addWidget(_exit);
    form->addLayout(buttons);
    form->addStretch(1);

    _scroll->setWidget(_content);
    column->addWidget(_scroll, 1);
    // Has to exist before rebuildGrids(), which ends by applying it.
    _fit = new WorkAreaFit(_scroll, logbookGridWidth);
    rebuildGrids();
}

// Replaces the grids instead of adjusting them, so it serves both the first build and every later
// change of style.
void LogBookViewWidget::rebuildGrids()
{
    // Goes through the addresses of the members so that each pointer is cleared along with its
    // widget; a list that shows no grid then leaves null behind. deleteLater() puts the deletion
    // off until control is back in the event loop, so a widget whose event is still being handled
    // is not destroyed under it.
    for (QWidget **part : {&_rangesGrid, &_indicators, &_accessoriesGrid}) {
        if (*part) {
            (*part)->deleteLater();
            *part = nullptr;
        }
    }
    // An empty list shows no grid at all.
    if (!_ranges.empty()) {
        // The grid reports a row by its index in _ranges, which _addDeviceRange() takes up.
        // Viewing is the one action given to it.
        _rangesGrid = ::rangesGrid(&_ranges, _content, true, {.onView = [this](int i) { _addDeviceRange(i); }});
        _rangesArea->addWidget(_rangesGrid);
        // The stored classification, not one counted from the ranges.
        _indicators = ::rangeIndicators(_record.singleRangeDevice == QLatin1String(LogbookRequest::yes),
                                      _record.multiRangeDevice == QLatin1String(LogbookRequest::yes),
                                      _record.multiIntervalDevice == QLatin1String(LogbookRequest::yes), _content);
        _rangesArea->addWidget(_indicators);
    }
    // Independent of the ranges: either grid can be there without the other.
    if (!_accessories.empty()) {
        _accessoriesGrid =
            ::accessoriesGrid(&_accessories, _content, true, {.onView = [this](int i) { _addConnectedAccessories(i); }});
        _accessoriesArea->addWidget(_accessoriesGrid);
    }
    // Comes last, so that the fit is applied to the new grids and not to those just removed.
    _fit->apply();
}

void LogBookViewWidget::restyle()
{
    // Without _content the form is not built yet, and there are no areas to fill.
    if (_content)
        rebuildGrids();
}

// Opens the range for viewing only, despite the name. The dialog gets the range at that index;
// with three ranges 0 to 2 are accepted, while -1 and 3 do nothing.
void LogBookViewWidget::_addDeviceRange(int i)
{
    try {
        if (i < 0 || i >= int(_ranges.size()))
            return;
        auto *dialog = new LogbookRangeDialog(LogbookRangeDialog::Mode::View, _ranges[size_t(i)], this);
        // open() returns at once, so the dialog has to delete itself on closing. The signal after
        // it is therefore sent while the dialog is still up.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        emit dialogOpened(dialog);
    } catch (...) {
        Errorlog::capture(QStringLiteral("logbookview screen"), QStringLiteral("_addDeviceRange"), viewWidgetFileLabel,
                          Errorlog::currentErrorText(), QString());
    }
}

// Works like _addDeviceRange(), but hands over just the accessory's name; a missing name becomes
// an empty text.
void LogBookViewWidget::_addConnectedAccessories(int i)
{
    try {
        if (i < 0 || i >= int(_accessories.size()))
            return;
        auto *dialog =
            new LogbookAccessoryDialog(true, _accessories[size_t(i)].accessoryName.value_or(QString()), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        emit dialogOpened(dialog);
    } catch (...) {
        Errorlog::capture(QStringLiteral("logbookview screen"), QStringLiteral("addConnectedAccessories"), viewWidgetFileLabel,
                          Errorlog::currentErrorText(), QString());
    }
}

// Each step is skipped when its provider or router is not there. The shared state is reset before
// the route changes, because the router is looked up from this widget and replacing the route can
// end the widget's life.
void LogBookViewWidget::_onExitClick()
{
    try {
        // Clears the mark of having come from a qualification report, which would otherwise
        // outlast this view in the shared provider.
        if (ProgressProvider *progress = ProgressProvider::current())
            progress->setFromQualificationReport(false, QString());
        if (LayoutProvider *layout = LayoutProvider::current()) {
            layout->setLayoutDimension(false);
            layout->selectVerticalMenuBar(1);
        }
        // The dashboard takes the place of this route instead of lying on top of it, so going back
        // does not lead here again.
        if (StackRouter *router = StackRouter::of(this))
            router->replace(DashboardRoute());
    } catch (...) {
        Errorlog::capture(viewWidgetLabel, QStringLiteral("_onExitClick"), viewWidgetFileLabel, Errorlog::currentErrorText(),
                          QString());
    }
}
