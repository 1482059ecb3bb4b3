/*
 * Keeps the whole state of one form screen in a single widget: pointers to its controls, flags and
 * lists for what has been entered, and the outcome of the last create call. Slow work such as
 * creating the logbook is declared as coroutines, while the editing handlers are plain functions,
 * so the event loop can turn in the middle of the former but not by itself in the latter.
 * Read-only accessors expose the controls and the state, and signals report the points at which a
 * dialog opened or a request ended.
 */
#pragma once

#include "domain/model/common/Json.h"
#include "domain/model/dashboard/Accessories.h"
#include "presentation/screens/logbook/LogbookProceedPopup.h"
#include "presentation/startup/TulvoWidget.h"
#include "servicelayer/logbook/LogbookRequest.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <optional>
#include <vector>

// Declaring these is enough for the pointers below. LogbookProceedPopup needs its full header
// instead, because the inline proceedPopup() makes a plain pointer from a QPointer, which casts
// down from QObject.
class LogbookLookups;
class QGridLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TrLabel;
class TulvoButton;
class TulvoCheckBox;
class TulvoFormTextBox;
class TulvoGridLabelText;
class TulvoIconButton;
class TulvoSelectionBox;
class WorkAreaFit;

// The logbook creation form: the instrument and its owner, the equipment
// details (verified flag, weighing ranges with their classification),
// service data and dates, connected accessories; saving creates the logbook
// on the server and asks whether to go on online or offline.
class LogbookWidget : public TulvoWidget {
    Q_OBJECT
public:
    // Both values are taken by copy, so the caller's need not outlive the call. The officer's name
    // has a member of its own here; the manufacturers do not.
    LogbookWidget(Json manufacturers, QString officerName, QWidget *parent = nullptr);
    ~LogbookWidget() override;

    LogbookLookups *lookups() const { return _lookups; }

    // The control accessors hand out borrowed pointers: callers must not delete them, and each is
    // null until the control has been made.
    TulvoSelectionBox *manufacturerBox() const { return _manufacturer; }
    TulvoSelectionBox *equipmentTypeBox() const { return _equipmentType; }
    TulvoFormTextBox *modelField() const { return _model; }
    TulvoFormTextBox *serialNumberField() const { return _serialNumber; }
    TulvoFormTextBox *inventoryNumberField() const { return _inventoryNumber; }
    TulvoFormTextBox *companyNameField() const { return _companyName; }
    TulvoFormTextBox *companyEmailField() const { return _companyEmail; }
    TulvoFormTextBox *forerunnerField() const { return _forerunner; }
    TulvoFormTextBox *subsequentField() const { return _subsequent; }
    TulvoFormTextBox *contractUploadField() const { return _contractUpload; }
    TulvoFormTextBox *serviceContractField() const { return _serviceContract; }
    TulvoFormTextBox *installationDateField() const { return _installationDate; }
    TulvoFormTextBox *outOfServiceDateField() const { return _outOfServiceDate; }
    TulvoFormTextBox *telephoneField() const { return _telephone; }
    TulvoFormTextBox *instructionsField() const { return _instructions; }
    TulvoCheckBox *verifiedBox() const { return _verifiedBox; }
    TulvoIconButton *addRangeButton() const { return _addRange; }
    TulvoIconButton *addAccessoryButton() const { return _addAccessory; }
    QWidget *rangesGrid() const { return _rangesGrid; }
    QWidget *accessoriesGrid() const { return _accessoriesGrid; }
    QWidget *rangeIndicators() const { return _indicators; }
    QLabel *deviceTypeError() const { return _deviceTypeError; }
    TulvoGridLabelText *deviceTypeLabel() const { return _deviceTypeLabel; }
    TulvoButton *createButton() const { return _create; }
    TulvoButton *exitButton() const { return _exit; }
    QScrollArea *scrollArea() const { return _scroll; }
    // Null before a popup is set and again once it has been destroyed, so test it on every use.
    LogbookProceedPopup *proceedPopup() const { return _popup; }

    // A reference to the live list, not a snapshot: adding or removing an entry can invalidate
    // iterators a caller still holds.
    const std::vector<Accessories> &accessories() const { return _accessories; }
    bool isVerified() const { return _verified; }
    bool isMultiInterval() const { return _isMultiInterval; }
    bool hasServiceContract() const { return _isContractUploaded; }
    qint64 serverAttachmentId() const { return _serverAttachmentId; }
    qint64 localAttachmentId() const { return _localAttachmentId; }
    // The request of the last create call and the logbook it made.
    const Json &request() const { return _request; }
    // Empty until a logbook has been stored, so check it before dereferencing.
    const std::optional<NewLogbook> &createdLogbook() const { return _created; }
    // The first field that failed the last validation (nullptr when none).
    QWidget *firstFailingField() const { return _firstFailing; }

    // Handlers of the form's buttons, icons and grids.
    QCoro::Task<> _saveLogBook();
    QWidget *_mandatoryValidation();
    // Destroying a QCoro task does not cancel its coroutine. The widget may be gone when one
    // resumes, so members may be touched after a co_await only if a QPointer taken beforehand is
    // still set.
    QCoro::Task<> _createNewLogBook();
    void _proceedPopup();
    // The result arrives only through co_await; the call itself returns a task, not a bool.
    QCoro::Task<bool> _proceedCall(bool isOffline);
    void _exitPopup();
    // Position 0 is a real argument: _addDeviceRange(0) passes a set optional, _addDeviceRange()
    // an empty one. Test whether it has a value, never whether the number is non-zero.
    void _addDeviceRange(std::optional<int> i = std::nullopt);
    void _addConnectedAccessories(std::optional<int> i = std::nullopt);
    void _selectDatePicker(TulvoFormTextBox *dateField, bool isFutureDate);
    QCoro::Task<> _uploadServiceDocument();
    void _removeServiceDocument();

    // These are ordinary public methods, not declared slots, so connect them by member pointer or
    // lambda; a string-based SLOT() would not find them.
    void addRangeClicked();
    void editRange(int i);
    void viewRange(int i);
    void deleteRange(int i);
    void addAccessoryClicked();
    void editAccessory(int i);
    void deleteAccessory(int i);
    void toggleMultiInterval();

signals:
    // A dialog of the form was opened (ranges, accessories, exit, proceed).
    void dialogOpened(QWidget *dialog);
    // A create request has been answered (or failed).
    void createFinished();
    // A road has succeeded and the new logbook's identifier went to the
    // qualification progress.
    void proceeded(bool isOffline);

protected:
    void retranslate() override;
    void restyle() override;

private:
    void build();
    QWidget *buildHeader();
    QWidget *formfieldSet1();
    QWidget *equipmentDetails();
    QWidget *formfieldSet2();
    QWidget *accessoriesSection();
    QWidget *buttonRow();
    void rebuildTypeBox();
    void rebuildRanges();
    void rebuildAccessories();
    void updateAddRangeButton();
    void updateContractField();
    // Const and returned by value, so collecting the values cannot reassign the form's own
    // members.
    LogbookFormValues formValues() const;
    void sizeFields();

    QString _officerName;
    LogbookLookups *_lookups = nullptr;

    QScrollArea *_scroll = nullptr;
    WorkAreaFit *_fit = nullptr;
    QWidget *_content = nullptr;
    QGridLayout *_group1 = nullptr;
    TulvoSelectionBox *_manufacturer = nullptr;
    TulvoSelectionBox *_equipmentType = nullptr;
    TulvoFormTextBox *_model = nullptr;
    TulvoFormTextBox *_serialNumber = nullptr;
    TulvoFormTextBox *_inventoryNumber = nullptr;
    TulvoFormTextBox *_companyName = nullptr;
    TulvoFormTextBox *_companyEmail = nullptr;
    TulvoFormTextBox *_forerunner = nullptr;
    TulvoFormTextBox *_subsequent = nullptr;
    TulvoFormTextBox *_contractUpload = nullptr;
    TulvoFormTextBox *_serviceContract = nullptr;
    TulvoFormTextBox *_installationDate = nullptr;
    TulvoFormTextBox *_outOfServiceDate = nullptr;
    TulvoFormTextBox *_telephone = nullptr;
    TulvoFormTextBox *_instructions = nullptr;
    TulvoCheckBox *_verifiedBox = nullptr;
    TulvoGridLabelText *_deviceTypeLabel = nullptr;
    TulvoIconButton *_addRange = nullptr;
    QVBoxLayout *_rangesArea = nullptr;
    QWidget *_rangesGrid = nullptr;
    QWidget *_indicators = nullptr;
    QLabel *_deviceTypeError = nullptr;
    TulvoIconButton *_addAccessory = nullptr;
    QVBoxLayout *_accessoriesArea = nullptr;
    QWidget *_accessoriesGrid = nullptr;
    TulvoButton *_exit = nullptr;
    TulvoButton *_create = nullptr;
    // Clears itself when the popup is destroyed, unlike the plain pointers above, which would be
    // left dangling if their widget were deleted alone.
    QPointer<LogbookProceedPopup> _popup;

    // Form state.
    QString _equipmentTypeText;  // the text in the type box
    bool _verified = false;
    bool _isMultiInterval = false;
    bool _isRangeEdit = false;
    bool _deviceTypeErrorShown = false;
    std::vector<Accessories> _accessories;
    bool _isAccessoryEdit = false;
    bool _isContractUploaded = false;
    qint64 _serverAttachmentId = 0;
    qint64 _localAttachmentId = 0;
    QString _contractFileName;
    // A borrowed pointer that does not clear itself, so it must not outlast the control it points
    // to.
    QWidget *_firstFailing = nullptr;
    // A member, so that a second call arriving while a coroutine is suspended sees the same value;
    // a local flag would be separate for each call.
    bool _saving = false;
    // Held here because request() returns a reference to it; assigning a new request changes what
    // earlier callers see through theirs.
    Json _request;
    std::optional<NewLogbook> _created;
};
