#pragma once

#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class TrLabel;

// A hoverable tile of the settings grid: icon, title and subtitle.
class SettingsMenuTile : public TulvoWidget {
    Q_OBJECT
public:
    SettingsMenuTile(TrText title, TrText subtitle, int icon, std::function<void()> onTap, QWidget *parent = nullptr);
    bool isHighlighted() const { return _highlighted; }

protected:
    void restyle() override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void render();

    int _icon;
    std::function<void()> _onTap;
    bool _highlighted = false;
    QLabel *_iconLabel;
    TrLabel *_title;
    TrLabel *_subtitle;
};

// The settings page of the home frame: one tile, which opens the read-only
// sample logbook kept on the server.
class TulvoSettingsScreen : public TulvoWidget {
    Q_OBJECT
public:
    explicit TulvoSettingsScreen(QWidget *parent = nullptr);

    // The sample's identifier as last returned; 0 when there is none.
    qint64 sampleLogbookID() const { return _sampleLogbookID; }
    bool isSampleOpened() const { return _sampleOpened; }
    bool isRequestFinished() const { return _requestFinished; }
    QWidget *page() const { return _page; }
    SettingsMenuTile *sampleTile() const { return _sampleTile; }

    void _viewSampleLogbook();

signals:
    void sampleLogbookRequestFinished();

protected:
    void restyle() override;

private:
    QCoro::Task<> getSampleLogbook();
    void showPage();
    void showFailure();
    void layoutGrid();

    qint64 _sampleLogbookID = 0;
    bool _sampleOpened = false;
    bool _requestFinished = false;
    QWidget *_page = nullptr;
    QWidget *_panel = nullptr;
    QGridLayout *_grid = nullptr;
    SettingsMenuTile *_sampleTile = nullptr;
    TrLabel *_title = nullptr;
};
