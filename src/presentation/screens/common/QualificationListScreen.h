#pragma once

// The list of a logbook's maintenance or repair qualifications, configured by
// a small description (QualificationListDescription): it loads the rows
// online or offline, shows them in a grid, starts a new qualification,
// resumes or views a listed one, switches between online and offline work,
// uploads a completed offline row, and leads back to the dashboard. It shows
// only while its route is on top, and every notification of ProgressProvider
// loads it again (the newest load wins).

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/JsonRecord.h"
#include "presentation/form-controls/datatable/ColumnConfig.h"
#include "presentation/routes/StepRouteTable.h"
#include "presentation/startup/TulvoWidget.h"
#include "servicelayer/steps/QualificationListRules.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <memory>
#include <vector>

class DalmiDataGrid;
class OnlineOfflineToggle;
class TulvoButton;

// One loaded row: what the list reads of it and the record the grid shows.
struct ListedQualification {
    ListedQualificationRow row;
    std::shared_ptr<GridRow> record;
};

// What a load brings: the rows (nothing: the list could not be read) and the
// logbook's common values (empty when they could not be read offline).
struct QualificationListLoad {
    std::optional<std::vector<ListedQualification>> rows;
    CommonValues commonValues;
};

struct QualificationListDescription {
    QualificationType kind = QualificationType::MQ;  // its step routes, its upload
    QString routeName;                       // the list's own route
    TrText title;
    TrText performLabel;
    TrText emptyLabel;
    QString numberMarker;                    // "_MQ"
    int lastStep = 0;
    ColumnConfigs columns;
    QStringList columnKeys;
    // Error-log labels: the loading part, the list view, the source file.
    QString screenLabel;
    QString widgetLabel;
    QString source;
    // The method a failed load is logged under ("getMQList", "_getRQList").
    QString loadMethod;
    // The rows and common values, online or offline; failures pass on.
    std::function<QCoro::Task<QualificationListLoad>(QString logBookID, bool offline)> load;
    // The rows only (the reload after a switch or an upload); nothing when
    // the list could not be read.
    std::function<QCoro::Task<std::optional<std::vector<ListedQualification>>>(QString logBookID, bool offline)>
        reloadRows;
    // The identifier a new qualification takes: online the listed rows plus
    // one; offline the local store's next one, never one it holds.
    std::function<QCoro::Task<qint64>(QString logBookID, bool offline, qint64 listedRows, qint64 largestListedID)>
        newIdentifier;
    // The route of a new qualification with its identifier (also its number).
    std::function<PageRouteInfo(qint64 id, const CommonValues &commonValues)> createRoute;
};

class QualificationListScreen : public TulvoWidget {
    Q_OBJECT
public:
    enum class State { Hidden, Loading, Failed, Shown };
    Q_ENUM(State)

    explicit QualificationListScreen(const QualificationListDescription &description, QWidget *parent = nullptr);
    ~QualificationListScreen() override;

    State state() const { return _state; }
    const QString &logBookID() const { return _logBookID; }
    bool isOffline() const { return _isOffline; }
    const std::vector<ListedQualification> &rows() const { return _rows; }
    const CommonValues &commonValues() const { return _commonValues; }
    bool isPerformEnabled() const;

    // Starts a new load when the list's route is on top.
    void reload();

    // ---- the actions ----
    QCoro::Task<> perform();
    // Opens the row (nothing for a row the rules do not open).
    void openRow(int index);
    QCoro::Task<> uploadRow(int index);
    QCoro::Task<> switchMode(int index);
    void exit();

    // ---- parts (for tests) ----
    DalmiDataGrid *grid() const { return _grid; }
    TulvoButton *performButton() const { return _perform; }
    OnlineOfflineToggle *toggle() const { return _toggle; }
    TulvoButton *exitButton() const { return _exit; }
    QWidget *uploadDialog() const { return _upload; }

signals:
    void stateChanged(QualificationListScreen::State state);
    // A reload of the rows (switch, upload) ended.
    void rowsReloaded();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> runLoad(quint64 generation);
    QCoro::Task<bool> reloadRows();
    bool isTopRoute() const;
    void readLogBookID();
    void setState(State state);
    void clearContent();
    void buildList();
    void refreshPerform();
    void logFailure(const QString &label, const QString &method);
    QList<ListedQualificationRow> listedRows() const;

    const QualificationListDescription &_d;
    State _state = State::Hidden;
    quint64 _generation = 0;
    bool _firstShow = true;
    QString _logBookID;
    bool _isOffline = false;
    bool _rowInProgress = false;
    std::vector<ListedQualification> _rows;
    std::vector<std::shared_ptr<GridRow>> _gridRows;
    CommonValues _commonValues;
    QWidget *_content = nullptr;
    DalmiDataGrid *_grid = nullptr;
    TulvoButton *_perform = nullptr;
    OnlineOfflineToggle *_toggle = nullptr;
    TulvoButton *_exit = nullptr;
    QPointer<QWidget> _upload;
};
