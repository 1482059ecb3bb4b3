#pragma once

#include "presentation/startup/LocalisationModel.h"
#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class LayoutProvider;
class PageRouteInfo;
class ProgressProvider;
class QLabel;
class QToolButton;
class QVariantAnimation;
class QVBoxLayout;
class TrLabel;
class TulvoAvatar;
class TulvoFlagCircleAvatar;

// One entry of the side menu.
struct NavigationModel {
    enum Entry { Dashboard = 1, Logbook = 2, Settings = 3, Logout = 4 };
    int number;
    const char *titleKey;
    int icon;
};

// One entry's tile: a rounded box, light blue while selected, with the
// entry's icon and, once the menu is (nearly) fully open, its title.
class MenuDrawerListTile : public TulvoWidget {
    Q_OBJECT
public:
    MenuDrawerListTile(const NavigationModel &model, std::function<void()> onTap, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    // progress: 0 collapsed .. 1 expanded (the menu's animation).
    void setProgress(double progress, bool fullScreen);
    bool showsTitle() const;
    int number() const { return _model.number; }
    QLabel *titleLabel() const { return _title; }

    static constexpr int minWidth = 70;
    static constexpr int maxWidth = 200;

protected:
    void retranslate() override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void render();

    NavigationModel _model;
    std::function<void()> _onTap;
    bool _selected = false;
    double _animatedWidth = minWidth;
    bool _fullScreen = false;
    QLabel *_icon;
    QLabel *_title;
};

// The side menu of the home layout: the logged-in user, the four entries
// (dashboard, logbook, settings, logout), the language choice and the maker's
// logo; collapsed to a 70-wide strip of icons or expanded to 210 with texts.
// A tap on an entry is refused while offline (but for the dashboard) or
// while the server cannot be reached.
class MenuDrawer : public TulvoWidget {
    Q_OBJECT
public:
    // Replaces the child screen of the home layout's outlet.
    using ReplaceChild = std::function<void(const PageRouteInfo &route)>;

    static constexpr int minWidth = 70;
    static constexpr int maxWidth = 210;
    static constexpr int expandedLineWidth = 130;

    MenuDrawer(bool collapsed, ReplaceChild replaceChild, QWidget *parent = nullptr);

    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return _collapsed; }
    bool isUserDataRead() const { return _userDataRead; }
    int animatedWidth() const;
    int selectedMenu() const { return _selectedMenu; }
    const QString &languageName() const { return _languageName; }
    const QString &flagPicture() const { return _flagPicture; }

    QList<MenuDrawerListTile *> tiles() const { return _tiles; }
    MenuDrawerListTile *tile(int number) const;
    QToolButton *languageButton() const { return _languageButton; }
    QLabel *nameLine() const { return _nameLine; }

    // The tap guard and the entry's action.
    QCoro::Task<> _onMenuTap(int number);
    // Chooses a language by its name ("Francais").
    void chooseLanguage(const QString &name);

    static QString languageNameOf(const std::optional<QString> &code);
    static QString languageCodeOf(const QString &name);

signals:
    void userDataRead();
    // A tap has been handled (navigated, refused or logged out).
    void menuTapHandled(int number);

protected:
    void retranslate() override;

private:
    QCoro::Task<> readUserData();
    QCoro::Task<> readLanguage();
    void refresh();
    void applyWidth(double progress);
    void runAction(int number);
    void renderLanguage();
    void buildLanguageMenu();

    ReplaceChild _replaceChild;
    LayoutProvider *_layout;
    ProgressProvider *_progress;
    bool _collapsed;
    bool _fullScreen = false;
    bool _userDataRead = false;
    int _selectedMenu = 1;
    double _progressValue = 0;
    QString _firstName, _lastName, _visa, _fullName;
    QString _languageName;
    QString _flagPicture = QStringLiteral(":/assets/images/factory/enlogo.svg");
    QList<LocalisationModel> _languages;

    QVariantAnimation *_animation;
    QWidget *_badge;
    TulvoAvatar *_avatar = nullptr;
    QLabel *_nameLine;
    TrLabel *_roleLine;
    QLabel *_fullNameLine;
    QList<MenuDrawerListTile *> _tiles;
    QToolButton *_languageButton;
    TulvoFlagCircleAvatar *_languageFlag;
    QLabel *_languageLabel;
};
