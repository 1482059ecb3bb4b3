#pragma once

#include "domain/model/common/QualificationType.h"
#include "domain/model/dashboard/LogBookStatusDetails.h"
#include "presentation/form-controls/TulvoStepper.h"
#include "presentation/routes/QualificationOpening.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <array>
#include <functional>

class LayoutProvider;
class PageRouteInfo;
class ProgressProvider;
class QLabel;
class QStackedWidget;
class TulvoFlagCircleAvatar;

// The qualification-progress column beside the work area: the stages of a
// logbook (logbook start, DQ, IQ, OQ, PQ, RC, QR, MQ list, RQ list) drawn by
// the vertical stepper. On a reload request of ProgressProvider it loads the
// logbook's status record (from the local store while "isOffline" reads
// "true", else from the server), switches the interface to the logbook's
// language and opens the qualification where the logbook stands; a tap on a
// finished or current stage opens that stage. The home layout creates a new
// column each time it shows one.
class QualificationProgress : public TulvoWidget {
    Q_OBJECT
public:
    // The stages, by their place in the column: the logbook's start, then one
    // per kind of the registry in its order (the chain's qualifications, then
    // the lists of the recurring kinds, MQ and RQ).
    using Stage = int;
    static constexpr Stage LogBookStart = 0;
    static constexpr int StageCount = 1 + int(qualificationtype::all.size());
    // The stage of a kind: a chain kind's qualification, a recurring kind's list.
    static constexpr Stage stageOf(QualificationType type) { return 1 + int(qualificationtype::indexOf(type)); }

    explicit QualificationProgress(QWidget *parent = nullptr);
    ~QualificationProgress() override;

    // Where the column navigates; by default the top route of the home
    // layout's outlet is replaced.
    using Navigator = std::function<void(const PageRouteInfo &route)>;
    void setNavigator(Navigator navigator) { _navigator = std::move(navigator); }

    TulvoStepper *stepper() const { return _stepper; }
    TulvoStepState stageState(int stage) const { return _states.at(std::size_t(stage)); }
    const LogBookStatusDetails &statusRecord() const { return _record; }
    bool isRCSkipped() const { return _isRCSkipped; }
    // The stage whose screen the user has opened: one mark for the whole
    // program, so a new column shows the mark last set until it sets its own.
    static bool isActive(int stage);
    static int activeStage();
    // The card under the logbook-start stage and its language mark.
    QWidget *logBookCard() const { return _card; }
    QString cardText(int row) const;
    // "en" ... "it", "sample", or "" when no mark shows.
    QString languageMark() const { return _markKind; }

    // The stage titles as the stepper shows them (localisation keys).
    static const std::array<const char *, StageCount> &stageTitles();

signals:
    // A run of managing the status has ended (loaded, reset, jumped or failed).
    void statusManaged();
    // A stage tap has been handled.
    void stageTapHandled(int stage);
    // The MQ/RQ-only mode has been applied.
    void mqrqModeApplied(bool on);

private:
    void dependencyChanged();
    QCoro::Task<> manageQualificationStatus();
    QCoro::Task<> reloadStatus();
    QCoro::Task<> setStepperStatus();
    void setStatesFromQualifications();
    void setStatesFromEntry(QualificationType qualification, const std::optional<QualificationStatus> &entry);
    QCoro::Task<> checkMQRQMode();
    QCoro::Task<> onStageTapped(int stage);
    QCoro::Task<> openQualification(QualificationType qualification, bool refresh);
    void openList(Stage stage);
    QCoro::Task<std::optional<LogBookStatusDetails>> loadStatusRecord();
    void resetToEmpty();
    void showReloadFailure();

    void setState(Stage stage, TulvoStepState state) { _states.at(std::size_t(stage)) = state; }
    static void markActive(Stage stage);
    void navigate(const PageRouteInfo &route);
    void publishRecord();
    void redraw();
    void updateCard();
    void updateLanguageMark();

    LayoutProvider *_layout;
    ProgressProvider *_progress;
    Navigator _navigator;

    QString _logBookID;
    LogBookStatusDetails _record;
    std::array<TulvoStepState, StageCount> _states{};
    bool _isRCSkipped = false;
    bool _initialised = false;
    bool _isReloading = false;
    bool _reloadRequestUp = false;
    bool _reloadAgain = false;
    bool _appliedMQRQMode = false;

    // Copies of the shared values, taken at each dependency change.
    bool _isFullScreen = false;
    bool _isSampleLogbook = false;
    QMap<QString, QString> _logBookDetails;
    bool _reloadStepper = false;
    bool _isFromQualificationReport = false;
    bool _isMQRQMode = false;

    TulvoStepper *_stepper = nullptr;
    QWidget *_card = nullptr;
    std::array<QLabel *, 4> _cardIcons{};
    std::array<QLabel *, 4> _cardTexts{};
    QStackedWidget *_markStack = nullptr;
    QLabel *_sampleMark = nullptr;
    TulvoFlagCircleAvatar *_flagMark = nullptr;
    QString _markKind;
};
