#pragma once

#include "domain/model/dashboard/DashboardView.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>
#include <optional>

class DashboardWidget;

// The first screen of the home frame: the logbook list, online from the
// server one page at a time, offline from the local store all at once. It
// hides the qualification-progress column, performs the first load (showing
// the table placeholder meanwhile, the error box when it fails) and then shows
// the list body.
class DashboardScreen : public TulvoWidget {
    Q_OBJECT
public:
    explicit DashboardScreen(bool showSampleLogBookWarning = false, QWidget *parent = nullptr);

    // The list body once the first load has succeeded.
    DashboardWidget *listBody() const { return _body; }
    bool isLoaded() const { return _loaded; }
    bool showSampleLogBookWarning() const { return _showSampleLogBookWarning; }
    // The mode text read at the first load ("true" when offline).
    const QString &modeText() const { return _modeText; }
    // The body of the first online load as last sent.
    const Json &firstLoadRequest() const { return _firstLoadRequest; }

signals:
    // The first load has ended (with the list body or the error box).
    void firstLoadFinished(bool succeeded);

private:
    QCoro::Task<> load();
    QCoro::Task<std::optional<DashboardView>> _getLogbooks();
    QCoro::Task<DashboardView> _getOfflineLogbooks();
    void _dashboardAlertPopup();
    void showContent(QWidget *content);

    bool _showSampleLogBookWarning;
    bool _loaded = false;
    QString _modeText;
    Json _firstLoadRequest;
    DashboardView _view;
    QWidget *_content = nullptr;
    DashboardWidget *_body = nullptr;
};
