#pragma once

#include "presentation/startup/LocalisationModel.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>
#include <functional>

class QLabel;
class TulvoFlagCircleAvatar;

// One language tile: the flag (dimmed unless selected) and the language's
// name; every tile but the last ends with a thin divider.
class LocaleKeyTile : public QWidget {
    Q_OBJECT
public:
    LocaleKeyTile(const LocalisationModel &model, bool selected, std::function<void()> onTap, int index, int count,
                  QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    QLabel *nameLabel() const { return _name; }
    TulvoFlagCircleAvatar *flag() const { return _flag; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    LocalisationModel _model;
    bool _selected;
    std::function<void()> _onTap;
    TulvoFlagCircleAvatar *_flag;
    QLabel *_name;
};

// The login screen's row of language tiles; the tile of the stored language
// is selected, and a tap switches the interface to the tapped language.
class LocaleKeyWidget : public QWidget {
    Q_OBJECT
public:
    explicit LocaleKeyWidget(QWidget *parent = nullptr);

    int selectedIndex() const { return _selectedIndex; }
    QList<LocaleKeyTile *> tiles() const { return _tiles; }
    void tap(int index);

    // Selected index of a stored language code (0 for anything unknown).
    static int indexOfCode(const std::optional<QString> &code);

private:
    QCoro::Task<> readStoredLanguage();
    void select(int index);

    int _selectedIndex = 0;
    QList<LocalisationModel> _models;
    QList<LocaleKeyTile *> _tiles;
};
