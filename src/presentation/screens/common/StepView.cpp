#include "presentation/screens/common/StepView.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/providers/LayoutProvider.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/CommonHelperUi.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoEditToggleSwitch.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/common/QualificationStepper.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/layouts/ExpandFullScreenIcon.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/HelpDocuments.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/edit/EditDataManager.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

qint64 integerIn(const Json &object, const QString &key)
{
    if (!object.is_object())
        return 0;
    const auto it = object.find(key.toStdString());
    return it != object.end() && it->is_number_integer() ? it->get<qint64>() : 0;
}

// The identifier a qualification record names itself by: its key is spelled
// "...ID" or "...Id" (the design qualification's record).
qint64 ownIdentifierIn(const Json &record, const QString &idKey)
{
    if (!record.is_object())
        return 0;
    for (const auto &[name, value] : record.items())
        if (value.is_number_integer() && QString::fromStdString(name).compare(idKey, Qt::CaseInsensitive) == 0)
            return value.get<qint64>();
    return 0;
}

TextStyle stepTitleStyle(const QWidget *context)
{
    return headerlabel1(context);
}

} // namespace

StepView::StepView(const StepDescription &step, StepViewInput input, FormFactory createForm, QWidget *parent)
    : TulvoWidget(parent), _step(step), _input(std::move(input)), _createForm(std::move(createForm)),
      _isReadOnly(step.options.readOnlyFromRoute ? _input.route.isReadOnly : _input.load.isReadOnly), _record(_input.load.stepRecord),
      _editedFields(_input.load.editedFields), _status(_input.load.status)
{
    setObjectName(QStringLiteral("stepView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 20, 10);
    column->setSpacing(6);
    buildHeader(column);

    _stepperStrip = new QWidget(this);
    _stepperStrip->setObjectName(QStringLiteral("stepperStrip"));
    _stepperStrip->setFixedHeight(50);
    _stepperSlot = new QVBoxLayout(_stepperStrip);
    _stepperSlot->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_stepperStrip);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: rgba(43,43,43,40);"));
    column->addWidget(divider);
    buildTestTexts(column);

    _scroll = new QScrollArea(this);
    _scroll->setObjectName(QStringLiteral("stepScrollArea"));
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    _scroll->viewport()->setAutoFillBackground(false);
    _scroll->viewport()->installEventFilter(this);
    column->addWidget(_scroll, 1);

    auto *footerStrip = new QWidget(this);
    footerStrip->setFixedHeight(50);
    _footerSlot = new QVBoxLayout(footerStrip);
    _footerSlot->setContentsMargins(0, 5, 0, 5);
    column->addWidget(footerStrip);

    rebuildStepper();
    rebuildForm();
    rebuildFooter();

    // The user's first key or click into the form fixes what counts as unchanged.
    qApp->installEventFilter(this);
    // Typed work is kept when the program ends with this step open.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &StepView::keepTypedWork);

    // In full screen the home frame's header is gone: keep the title off the window's edge.
    if (LayoutProvider *layout = LayoutProvider::current()) {
        const auto follow = [this, column, layout] {
            column->setContentsMargins(20, layout->isFullScreen() ? 20 : 10, 20, 10);
        };
        follow();
        connect(layout, &LayoutProvider::layoutDimensionChanged, this, follow);
    }
}

StepView::~StepView() = default;

void StepView::buildHeader(QVBoxLayout *column)
{
    _headerRow = new QHBoxLayout;
    _headerRow->setSpacing(12);
    _title = new TrLabel(_step.headerTitle(), stepTitleStyle, this);
    _title->setObjectName(QStringLiteral("stepTitle"));
    _headerRow->addWidget(_title);
    _headerRow->addStretch(1);
    rebuildEditSwitch();
    if (!_step.helpTopic().isEmpty()) {
        auto *help = new TulvoIconButton(TulvoIcon::info, 24, QColor::fromRgb(TulvoColors::blue), "LBLHelpinfo", this);
        help->setObjectName(QStringLiteral("helpIcon"));
        const QString topic = _step.helpTopic();
        connect(help, &QToolButton::clicked, this, [this, topic] { HelpDocuments::openHelpInfo(topic, this); });
        _helpIcon = help;
        _headerRow->addWidget(help);
    }
    _headerRow->addWidget(new ExpandFullScreenIcon(this));
    column->addLayout(_headerRow);
}

void StepView::buildTestTexts(QVBoxLayout *column)
{
    if (!_step.options.testTexts)
        return;
    const auto line = [this, column](const char *label, const TrText &text, const QString &name) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(new TrLabel(label, titleValueTextStyle, this), 0, Qt::AlignTop);
        auto *value = new TrLabel(text, labelTextStyle, this);
        value->setObjectName(name);
        value->setWordWrap(true);
        row->addWidget(value, 1);
        column->addLayout(row);
    };
    line("LBLTestdescription", _step.options.testTexts->description, QStringLiteral("testDescription"));
    line("LBLAcceptancecriterion", _step.options.testTexts->criterion, QStringLiteral("acceptanceCriterion"));
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: rgba(43,43,43,40);"));
    column->addWidget(divider);
}

void StepView::retranslate()
{
    // The controls retranslate themselves; the stepper is made of the titles of the current language.
    rebuildStepper();
}

// ---- parts ----------------------------------------------------------------------

void StepView::rebuildEditSwitch()
{
    delete _editSwitch;
    _editSwitch = nullptr;
    if (!_step.options.hasEditMode || _status != 3)
        return;
    const QPointer<StepView> self(this);
    auto *toggle = new TulvoEditToggleSwitch({.value = _isEditMode,
                                              .onChanged =
                                                  [self](bool isEditMode) {
                                                      if (self)
                                                          self->setEditMode(isEditMode);
                                                  }},
                                             this);
    toggle->setObjectName(QStringLiteral("editSwitch"));
    _editSwitch = toggle;
    // After the title and the stretch, before the help and full-screen icons.
    _headerRow->insertWidget(2, _editSwitch);
}

void StepView::rebuildStepper()
{
    if (!_stepperSlot)
        return;
    delete _stepper;
    _stepper = nullptr;
    if (!_step.q().steps)
        return;
    _stepper = new QualificationStepper(_step.q(),
                                        {.qualificationID = _input.route.qualificationID,
                                         .currentStep = _step.number,
                                         .isCompleted = _input.route.isCompleted,
                                         .isSavedDraft = _savedLater.isSavedDraft(_input.route),
                                         .stepNo = _savedLater.stepNo(_input.route),
                                         .qualificationNo = _input.route.qualificationNo,
                                         .isRCSkipped = _input.route.isRCSkipped},
                                        this);
    _stepperSlot->addWidget(_stepper);
}

void StepView::rebuildFooter()
{
    delete _footer;
    const QPointer<StepView> self(this);
    _footer = new BottomNavigationBarWidget(
        {.onSaveAndNext =
             [self] {
                 if (self && self->_form)
                     self->runFooterSave(false);
             },
         .onSaveForLater =
             [self] {
                 if (self)
                     self->runFooterSave(true);
             },
         .onBack =
             [self] {
                 if (self && self->_form)
                     self->_form->back();
             },
         .onNext =
             [self] {
                 if (self && self->_form)
                     self->_form->next();
             },
         .showBack = _step.showBack(),
         .isReadOnly = _isReadOnly || _footerReadOnly,
         .showSaveForLater = _step.showSaveForLater(),
         .showNext = _showNext.value_or(_step.showNext()),
         .outlineSaveButton = _outlineSaveButton,
         .isExitOnly = _isExitOnly,
         .isSubmit = _step.isSubmit(),
         .exitRoute = _step.q().listRoute ? std::optional(_step.q().listRoute()) : std::nullopt},
        this);
    _footerSlot->addWidget(_footer);
    applySaving();
}

QCoro::Task<> StepView::runFooterSave(bool isSavedForLater)
{
    if (_saving)
        co_return;
    const QPointer<StepView> self(this);
    _saving = true;
    applySaving();
    try {
        if (isSavedForLater)
            co_await saveForLater();
        else if (_form)
            co_await _form->submit();
    } catch (...) {
        // A form's submit tells its own failures; one that escapes it is
        // told here, and the buttons come back for another try.
        if (self)
            self->logFailure(self->_step.method("_save"));
    }
    if (!self)
        co_return;
    _saving = _form && _form->hasSubmitted();
    applySaving();
}

void StepView::applySaving()
{
    if (!_footer)
        return;
    using Button = BottomNavigationBarWidget::Button;
    for (const Button kind : {Button::SaveAndNext, Button::SaveForLater})
        if (TulvoButton *button = _footer->button(kind))
            button->setEnabled(!_saving);
}

void StepView::pointAtError(QWidget *field, const QString &errorText)
{
    // A check may just have opened a closed panel or shown an error line: the
    // field's place and the page's height are known once the layouts have
    // run, so they run now (a layout may ask its parent's to run again).
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    CommonHelperUi::errorPointer(field, this, errorText);
}

double StepView::gridWidth() const
{
    // The form keeps 10 px to the right of its content.
    const double visible = _scroll->viewport()->width() - 10;
    return std::max(0.0, std::min(visible, 0.8 * Responsive::windowWidth(this)));
}

void StepView::fitToForm(DalmiDataGrid *grid)
{
    _fittedGrids.removeAll(nullptr);
    _fittedGrids.append(grid);
}

void StepView::showEvent(QShowEvent *event)
{
    TulvoWidget::showEvent(event);
    // The scroll area chose its bars when it was first sized, while its
    // viewport still had the vertical bar's width: a form whose height
    // follows its width (wrapped labels) then seemed that much wider than
    // the viewport and got a horizontal bar, which Qt takes away only in a
    // later layout pass, after the first paint. Choosing again now, at the
    // viewport's final width, paints the step once as it stays.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(_scroll, &request);
}

bool StepView::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!_formBaseline && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && _form) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && (widget == _form || _form->isAncestorOf(widget)))
            noteFormBaseline();
    }
    if (event->type() == QEvent::Resize && watched == _scroll->viewport()) {
        _fittedGrids.removeAll(nullptr);
        const double width = gridWidth();
        for (DalmiDataGrid *grid : std::as_const(_fittedGrids))
            if (grid->params().gridWidth != width)
                grid->setGridWidth(width);
    }
    return QWidget::eventFilter(watched, event);
}

void StepView::setFooterReadOnly(bool readOnly)
{
    if (readOnly == _footerReadOnly)
        return;
    _footerReadOnly = readOnly;
    rebuildFooter();
}

void StepView::setFooterNext(bool showNext, bool isExitOnly)
{
    if (_showNext == showNext && _isExitOnly == isExitOnly)
        return;
    _showNext = showNext;
    _isExitOnly = isExitOnly;
    rebuildFooter();
}

void StepView::setStepperShown(bool shown)
{
    _stepperStrip->setVisible(shown);
}

bool StepView::isStepperShown() const
{
    return !_stepperStrip->isHidden();
}

void StepView::setSaveButtonOutlined(bool outlined)
{
    if (outlined == _outlineSaveButton)
        return;
    _outlineSaveButton = outlined;
    rebuildFooter();
}

QWidget *StepView::formParent() const
{
    return _scroll->viewport();
}

void StepView::rebuildForm()
{
    _bindings.clear();
    if (_form)
        _form->deleteLater();
    _form = _createForm(this);
    _scroll->setWidget(_form);
    // setWidget gives the form an opaque window-coloured background; the step
    // page's own colour shows through instead.
    _form->setAutoFillBackground(false);
}

// The form built again where the user was: the page keeps its scroll
// position (a recorded edit far down the page does not jump to its top).
void StepView::rebuildFormInPlace()
{
    QScrollBar *bar = _scroll->verticalScrollBar();
    const int place = bar->value();
    rebuildForm();
    if (place <= 0)
        return;
    bar->setValue(place);
    // The new form's height is known once its layout has run, which on a
    // busy machine can take a while: the place is kept until the page is
    // tall enough for it, the user scrolls, or the form is built again.
    delete _keepPlace;
    _keepPlace = new QObject(this);
    QObject *keep = _keepPlace;
    connect(bar, &QScrollBar::rangeChanged, keep, [bar, place, keep](int, int maximum) {
        bar->setValue(std::min(place, maximum));
        if (maximum >= place)
            keep->deleteLater();
    });
    connect(bar, &QAbstractSlider::actionTriggered, keep, &QObject::deleteLater);
    // A page that never grows that tall stops being held after a while.
    QTimer::singleShot(10000, keep, &QObject::deleteLater);
}

// ---- the flow --------------------------------------------------------------------

void StepView::logFailure(const QString &method)
{
    Errorlog::capture(_step.labels.view, _step.labels.method(method), _step.labels.formSource(),
                      Errorlog::currentErrorText(), QString(), this);
}

QCoro::Task<std::optional<Json>> StepView::buildBody(bool isSavedForLater)
{
    const QPointer<StepView> self(this);
    // Awaited into a local, not inside the braces below (CoroutineRules.h).
    const QString language = co_await InterfaceLanguage::getCurrentLanguage();
    if (!self || !_form)
        co_return std::nullopt;
    StepBodyValues values{.isSavedForLater = isSavedForLater,
                          .language = language,
                          .logBookID = StepRules::logBookIDValue(_input.logBookID),
                          .qualificationID = _input.route.qualificationID,
                          .idKey = _step.q().idKey,
                          .userID = _input.userID,
                          .now = DateTimeHelper::toLongDateTimeForServer(QString()),
                          .notApplicable = tulvoText(QStringLiteral("LBLNA"))};
    co_return StepFlow::composeBody(_step, values, _form->body(values));
}

Json StepView::comparableBody()
{
    // The values every body carries, the same each time: only the form's own part can differ.
    const StepBodyValues values{.isSavedForLater = true,
                                .logBookID = StepRules::logBookIDValue(_input.logBookID),
                                .qualificationID = _input.route.qualificationID,
                                .idKey = _step.q().idKey,
                                .userID = _input.userID};
    _form->saveForm();
    return StepFlow::composeBody(_step, values, _form->body(values));
}

void StepView::noteFormBaseline()
{
    if (!_form || _isReadOnly)
        return;
    try {
        _formBaseline = comparableBody();
    } catch (...) {
        _formBaseline.reset();
    }
}

bool StepView::isFormEdited()
{
    if (!_form || _isReadOnly || !_formBaseline || _isEditMode)
        return false;
    try {
        return comparableBody() != *_formBaseline;
    } catch (...) {
        return false;
    }
}

void StepView::keepTypedWork()
{
    if (!isFormEdited())
        return;
    try {
        // The body as a save would send it; the language is the one shown.
        const StepBodyValues values{.isSavedForLater = true,
                                    .language = Localisation::instance().currentLocale(),
                                    .logBookID = StepRules::logBookIDValue(_input.logBookID),
                                    .qualificationID = _input.route.qualificationID,
                                    .idKey = _step.q().idKey,
                                    .userID = _input.userID,
                                    .now = DateTimeHelper::toLongDateTimeForServer(QString()),
                                    .notApplicable = tulvoText(QStringLiteral("LBLNA"))};
        _form->saveForm();
        Json body = StepFlow::composeBody(_step, values, _form->body(values));
        // The store answers at once: the backup is written before this returns.
        BackupDataManager::addBackupData(this, _input.logBookID, _input.route.stepNo, _step.q().typeID, std::move(body));
        _formBaseline.reset();
    } catch (...) {
        logFailure(_step.method("_keepBackup"));
    }
}

QCoro::Task<std::optional<TulvoResponse>> StepView::update(bool isSavedForLater)
{
    const QPointer<StepView> self(this);
    std::optional<Json> body = co_await buildBody(isSavedForLater);
    if (!self || !body)
        co_return std::nullopt;
    StepSaveRequest request;
    request.logBookID = _input.logBookID;
    request.route = _input.route;
    request.isSavedForLater = isSavedForLater;
    request.body = std::move(*body);
    request.userID = _input.userID;
    request.logBookNumber = _input.logBookNumber;
    request.commonValues = _input.routeCommonValues;
    std::optional<TulvoResponse> answer = co_await StepFlow::save(_step, request, this);
    co_return answer;
}

QCoro::Task<std::optional<TulvoResponse>> StepView::saveWithLoader(bool isSavedForLater)
{
    const QPointer<StepView> self(this);
    if (_form) {
        _form->saveForm();
        // A refused check sends nothing and keeps no backup; it shows its own message.
        if (!_form->checkBeforeAnySave())
            co_return std::nullopt;
    }
    LoaderScope loader(this);
    std::optional<TulvoResponse> accepted = co_await update(isSavedForLater);
    if (!self)
        co_return std::nullopt;
    loader.dismiss();
    if (!accepted) {
        // Kept as the step backup; the step stays open and must not read as saved.
        errorlogSnackBar(this, true);
    }
    co_return accepted;
}

QCoro::Task<> StepView::saveAndNext()
{
    const QPointer<StepView> self(this);
    const QString method = _step.method("_save");
    try {
        if (!_form || !_form->checkBeforeSave())
            co_return;
        const std::optional<TulvoResponse> accepted = co_await saveWithLoader(false);
        if (!self || !accepted)
            co_return;
        _savedLater.forget();
        if (_form)
            _form->afterSaveAndNext(*accepted);
    } catch (...) {
        if (self)
            self->logFailure(method);
    }
}

QCoro::Task<> StepView::saveForLater()
{
    const QPointer<StepView> self(this);
    const QString method = _step.method("_saveLater");
    try {
        const std::optional<TulvoResponse> accepted = co_await saveWithLoader(true);
        if (!self || !accepted)
            co_return;
        successSnackBar(this);
        // What was saved for later is the form's state to compare with from now on.
        noteFormBaseline();
        _savedLater.rememberDraft(_step.number);
        rebuildStepper();
    } catch (...) {
        if (self)
            self->logFailure(method);
    }
}

void StepView::openStep(int stepNumber, const StepRouteValues &values)
{
    StackRouter *router = StackRouter::of(this);
    if (!router)
        throw std::logic_error("the step is not shown by a router");
    router->replace(_step.q().route(stepNumber, values));
}

void StepView::next()
{
    try {
        openStep(_step.number + 1, StepRules::next(_input.route, _step.number));
    } catch (...) {
        logFailure(_step.method("_next"));
    }
}

void StepView::back()
{
    // The step is left unsaved: what the user typed stays as its backup.
    keepTypedWork();
    try {
        openStep(_step.number - 1, StepRules::back(_input.route, _savedLater));
    } catch (...) {
        logFailure(_step.method("_back"));
    }
}

// ---- edit mode of a completed qualification ----------------------------------------

bool StepView::hasHistory(const QString &key) const
{
    return std::any_of(_editedFields.begin(), _editedFields.end(),
                       [&key](const EditedFieldInfo &info) { return info.fieldName == key; });
}

EditModeParams StepView::editParams(const EditField &field)
{
    const QPointer<StepView> self(this);
    return {.isEditMode = _isEditMode,
            .hasHistory = hasHistory(field.key),
            .onSave =
                [self, field] {
                    if (!self)
                        return;
                    if (field.save)
                        field.save();
                    else
                        self->showCommentsSection(field);
                },
            .onHistory =
                [self, key = field.key, options = field.historyOptions] {
                    if (self)
                        self->getTransactions(key, options);
                },
            .onEditingChanged =
                [self, onEditing = field.onEditing](bool isEditing) {
                    if (onEditing)
                        onEditing(isEditing);
                    if (self)
                        self->onEditIconClick(isEditing);
                },
            .hideEditIcon = _isFieldEditing};
}

void StepView::addEditBinding(EditField field, std::function<void(const EditModeParams &)> apply)
{
    apply(editParams(field));
    _bindings.push_back({std::move(field), std::move(apply)});
}

void StepView::applyEditParams()
{
    _editRefreshPending = false;
    for (const EditBinding &binding : _bindings)
        binding.apply(editParams(binding.field));
}

// The controls call in while running their own handlers; their parameters are
// replaced once those have returned.
void StepView::scheduleEditRefresh()
{
    if (_editRefreshPending)
        return;
    _editRefreshPending = true;
    QTimer::singleShot(0, this, &StepView::applyEditParams);
}

void StepView::setEditMode(bool isEditMode)
{
    const bool leaves = _isEditMode && !isEditMode;
    _isEditMode = isEditMode;
    if (!isEditMode)
        _isFieldEditing = false;
    // A field opened and left without its save keeps what was typed into it
    // (an invalid date, a changed choice): leaving edit mode shows the stored
    // record again, with the form built from it where the user was.
    if (leaves && _fieldOpened) {
        _fieldOpened = false;
        rebuildFormInPlace();
    }
    if (auto *toggle = qobject_cast<TulvoEditToggleSwitch *>(_editSwitch))
        toggle->setValue(isEditMode);
    scheduleEditRefresh();
    emit editModeChanged(isEditMode);
}

void StepView::onEditIconClick(bool isEditing)
{
    try {
        _isFieldEditing = isEditing;
        if (isEditing) {
            _fieldOpened = true;
            scheduleEditRefresh();
        }
    } catch (...) {
        logFailure(QStringLiteral("_onEditIconClick"));
    }
}

qint64 StepView::recordLogBookID() const
{
    const qint64 fromRecord = integerIn(_record, QStringLiteral("logBookID"));
    if (fromRecord != 0)
        return fromRecord;
    const Json parsed = StepRules::logBookIDValue(_input.logBookID);
    return parsed.is_number_integer() ? parsed.get<qint64>() : 0;
}

qint64 StepView::recordQualificationID() const
{
    // The qualification's own identifier first: the step records of one
    // recorded offline and uploaded still name its local identifier, which
    // the server does not know it by.
    const qint64 own = ownIdentifierIn(_input.load.qualificationRecord, _step.q().idKey);
    if (own > 0)
        return own;
    const qint64 fromRecord = integerIn(_record, _step.q().idKey);
    return fromRecord != 0 ? fromRecord : _input.route.qualificationID;
}

QCoro::Task<> StepView::showCommentsSection(EditField field)
{
    const QPointer<StepView> self(this);
    try {
        const bool passes = field.check ? field.check() : (!_form || TulvoForm::validate(_form) == nullptr);
        if (!passes)
            co_return;
        const QString oldValue = field.oldValue ? field.oldValue()
                                 : _form        ? _form->recordedValue(field.key)
                                                : StepRules::fieldText(_record, field.key);
        const EditedFieldTransaction change =
            EditDataManager::fieldChange(field.key, field.newValue ? field.newValue() : QString(), oldValue);
        std::vector<EditedFieldTransaction> dependents;
        if (field.dependentChanges)
            dependents = field.dependentChanges();
        const auto onDone = [self] {
            if (self)
                self->reloadAfterEdit();
        };
        co_await EditDataManager::showEditedComments(this, field.key, change, recordLogBookID(),
                                                     recordQualificationID(), _step.q().typeID, _step.number,
                                                     onDone, std::move(dependents));
    } catch (...) {
        if (self)
            self->logFailure(QStringLiteral("_showCommentsSection"));
    }
}

QCoro::Task<> StepView::recordFieldsTogether(std::vector<EditedFieldTransaction> changes)
{
    const QPointer<StepView> self(this);
    // Logged also when the view is gone by then.
    const QString logView = _step.labels.view;
    const QString logSource = _step.labels.formSource();
    try {
        EditPrompts *prompts = EditDataManager::prompts();
        if (!prompts)
            throw std::logic_error("no comment dialog is installed");
        const bool offline = co_await StepFlow::isOffline();
        if (!self)
            co_return;
        const std::optional<QString> comment = co_await prompts->askForComment(this);
        if (!comment || !self)
            co_return;
        LoaderScope loader(this);
        const qint64 logBookID = recordLogBookID();
        const qint64 qualificationID = recordQualificationID();
        const qint64 typeID = _step.q().typeID;
        const qint64 stepNo = _step.number;
        // Recorded one by one: once a recording is not taken (or fails), the
        // rest are not sent, and what was recorded before it stays recorded.
        QStringList failedFields;
        for (EditedFieldTransaction change : changes) {
            change.comments = *comment;
            change.hasDependentFields = false;
            const QString key = change.fieldKey.value_or(QString());
            std::vector<EditedFieldTransaction> one{change};
            qint64 result = EditDataManager::notRecorded;
            try {
                result = co_await EditDataManager::updateEditedField(
                    key, std::move(one), logBookID, qualificationID, typeID, stepNo,
                    offline ? QStringLiteral("true") : QStringLiteral("false"));
            } catch (...) {
                result = EditDataManager::notRecorded;
            }
            if (result != EditDataManager::recorded) {
                failedFields << key;
                break;
            }
        }
        if (!failedFields.isEmpty())
            Errorlog::capture(logView, QStringLiteral("recordFieldsTogether"), logSource,
                              QStringLiteral("fields not recorded: %1").arg(failedFields.join(QStringLiteral(", "))),
                              QString());
        if (!self)
            co_return;
        co_await reloadAfterEdit();
        loader.dismiss();
        if (failedFields.isEmpty())
            prompts->showMessage(self.data(), qtTrId("LBLDataHasBeenChangedSuccessfully"), false);
        else
            prompts->showMessage(self.data(), qtTrId("LBLErrorwhileChangingTheData"), true);
    } catch (...) {
        if (self)
            self->logFailure(QStringLiteral("_showCommentsSection"));
    }
}

QCoro::Task<> StepView::reloadAfterEdit()
{
    const QPointer<StepView> self(this);
    try {
        const std::optional<TulvoResponse> answer = co_await EditDataManager::getQualificationDetails(
            QString::number(recordLogBookID()), recordQualificationID(), _step.q().typeID, _step.number);
        if (!self)
            co_return;
        if (answer && answer->data.is_object()) {
            const Json &data = answer->data;
            const auto stepRecord = data.find(_step.stepKey().toStdString());
            if (stepRecord != data.end() && stepRecord->is_object())
                _record = *stepRecord;
            const Json &holder = _step.q().statusInStepRecord ? _record : data;
            const auto edited = holder.find("editedFields");
            if (edited != holder.end() && edited->is_array()) {
                _editedFields.clear();
                for (const Json &entry : *edited)
                    _editedFields.push_back(EditedFieldInfo::fromJson(entry));
            }
        }
    } catch (...) {
        if (self)
            self->logFailure(QStringLiteral("_showCommentsSection"));
    }
    if (!self)
        co_return;
    _isEditMode = false;
    _isFieldEditing = false;
    _fieldOpened = false;
    rebuildEditSwitch();
    rebuildFormInPlace();
    emit editModeChanged(false);
    emit editRecorded();
}

QCoro::Task<> StepView::getTransactions(QString key, FieldHistoryOptions options)
{
    const QPointer<StepView> self(this);
    try {
        co_await EditDataManager::getEditedFieldDetails(this, key, recordLogBookID(), recordQualificationID(),
                                                        _step.q().typeID, _step.number, options);
    } catch (...) {
        if (self)
            self->logFailure(QStringLiteral("_getTransactions"));
    }
}
