#pragma once

#include "presentation/startup/TulvoWidget.h"

#include <QPointer>

class ExpandMenuIcon;
class InternetStatus;
class LayoutProvider;
class MenuDrawer;
class PageRouteInfo;
class QStackedWidget;
class QualificationProgress;
class QVariantAnimation;
class StackRouter;
class StatusBar;
class TrLabel;
class TulvoHeaderSection;

// The frame of every screen a logged-in user works with: the side menu, the
// qualification-progress column (while a logbook is open), the header with
// the window buttons, the work area holding the home route's child screens,
// and the status bar. It follows the layout state and feeds it the internet
// state while it exists.
class HomeScreen : public TulvoWidget {
    Q_OBJECT
public:
    explicit HomeScreen(QWidget *parent = nullptr);
    ~HomeScreen() override;

    MenuDrawer *menuDrawer() const { return _menu; }
    TulvoHeaderSection *headerSection() const { return _header; }
    StatusBar *statusBar() const { return _statusBar; }
    ExpandMenuIcon *expandMenuIcon() const { return _menuIcon; }
    QStackedWidget *outlet() const { return _outlet; }
    QWidget *workArea() const { return _workArea; }
    QWidget *qualificationProgressColumn() const { return _progressColumn; }
    // Where the qualification progress is placed.
    QWidget *qualificationProgressSlot() const { return _progressSlot; }
    // The progress itself while the column shows, else nullptr.
    QualificationProgress *qualificationProgress() const;

    // The router of the nested outlet (the home route's children).
    StackRouter *childRouter() const;
    // Replaces the child screen shown in the work area.
    void replaceChild(const PageRouteInfo &route);

    // Width of the qualification-progress column for a window width.
    static int progressColumnWidth(double windowWidth, bool fullScreen);

protected:
    void paintEvent(QPaintEvent *event) override;
    void restyle() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void updateProgressColumn(bool animated);

    LayoutProvider *_layout;
    InternetStatus *_internetListener;
    MenuDrawer *_menu;
    QWidget *_progressColumn;
    TrLabel *_progressTitle;
    QWidget *_progressSlot;
    QPointer<QualificationProgress> _progress;
    TulvoHeaderSection *_header;
    QWidget *_workArea;
    QStackedWidget *_outlet;
    StatusBar *_statusBar;
    ExpandMenuIcon *_menuIcon;
    QVariantAnimation *_columnAnimation;
    bool _isFullScreen = false;
    bool _buildingProgress = false;
};
