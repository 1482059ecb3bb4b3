#pragma once

#include <QObject>
#include <QTimer>

// State of the frame that many screens agree on: menu selection and size,
// full screen, online/offline indicator, internet state, the global loader,
// the qualification-progress column and the sample-logbook flag. Every
// setter stores its value and then notifies (its own signal, then changed()).
class LayoutProvider : public QObject {
    Q_OBJECT
public:
    explicit LayoutProvider(QObject *parent = nullptr);
    ~LayoutProvider() override;

    // The instance the root object created (the first one alive).
    static LayoutProvider *current();

    bool isFullScreen() const { return _isFullScreen; }
    bool isMenuCollapsed() const { return _isMenuCollapsed; }
    bool isOfflineMode() const { return _isOfflineMode; }
    int selectedMenu() const { return _selectedMenu; } // 1 dashboard, 2 logbook, 3 settings, 0 none
    bool isSampleLogbook() const { return _isSampleLogbook; }
    bool isInternetAvailable() const { return _isInternetAvailable; }
    bool showLoader() const { return _showLoader; }
    bool isLoaderTimerActive() const { return _loaderTimer.isActive(); }
    int loaderTimerRemaining() const { return _loaderTimer.remainingTime(); }

    // One value for the whole program (screens set it directly, without
    // notification, when they start).
    static bool showQualificationProgress;

    void setLayoutDimension(bool isFullScreen);
    void setMenuDimension(bool isMenuCollapsed);
    void setIndicatorMode(bool isOfflineMode);
    void selectVerticalMenuBar(int menu);
    void setIsLogbookEditmodeAllowed(bool isSampleLogbook);
    void setInternetAvailability(bool isAvailable);
    // Shows or hides the loader; a shown loader hides itself after the
    // configured request time-out ("apiTimeoutSeconds"), and each new show
    // restarts that time-out.
    void setShowLoader(bool show);
    void setQualificationProgress(bool show);

signals:
    void changed();
    void layoutDimensionChanged(bool isFullScreen);
    void menuDimensionChanged(bool isMenuCollapsed);
    void indicatorModeChanged(bool isOfflineMode);
    void selectedMenuChanged(int menu);
    void sampleLogbookChanged(bool isSampleLogbook);
    void internetAvailabilityChanged(bool isAvailable);
    void showLoaderChanged(bool show);
    void qualificationProgressChanged(bool show);

private:
    // Notifies; a failing listener is logged under the setter's name and the
    // failure goes on to the caller.
    template <class Emit>
    void notifyGuarded(const char *setter, Emit emitSignal);

    bool _isFullScreen = false;
    bool _isMenuCollapsed = true;
    bool _isOfflineMode = false;
    int _selectedMenu = 0;
    bool _isSampleLogbook = false;
    bool _isInternetAvailable = false;
    bool _showLoader = false;
    QTimer _loaderTimer;
};
