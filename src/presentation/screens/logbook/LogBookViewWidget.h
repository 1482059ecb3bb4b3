/*
 * Holds one logbook record, taken by value, beside a list of ranges and a list of accessories, and
 * shows them through child widgets. The getters give the data out as const references and the
 * widgets as plain pointers, so outside code can inspect both, while the lists change only through
 * the class's own methods. A signal passes a dialog's widget on to whoever listens.
 */
#pragma once

#include "domain/model/dashboard/Accessories.h"
#include "domain/model/dashboard/LogBookDetails.h"
#include "presentation/startup/TulvoWidget.h"

#include <optional>
#include <vector>

class QScrollArea;
class QVBoxLayout;
class TulvoButton;
class TulvoFormTextBox;
class TulvoLinkLabel;
class WorkAreaFit;

// A logbook's start data, read-only, under the labels of the creation form.
class LogBookViewWidget : public TulvoWidget {
    Q_OBJECT
public:
    explicit LogBookViewWidget(LogBookDetails record, QWidget *parent = nullptr);

    // The three data getters refer into this widget, so a caller that outlives it or keeps the
    // data across a change must copy.
    const LogBookDetails &record() const { return _record; }
    const std::vector<Range> &ranges() const { return _ranges; }
    const std::vector<Accessories> &accessoryList() const { return _accessories; }

    // The read-only field under the given JSON key ("manufacturer" ...).
    TulvoFormTextBox *field(const QString &key) const;
    QWidget *verifiedIndicator() const { return _verified; }
    QWidget *rangesGrid() const { return _rangesGrid; }
    QWidget *rangeIndicators() const { return _indicators; }
    QWidget *accessoriesGrid() const { return _accessoriesGrid; }
    TulvoLinkLabel *contractLink() const { return _contract; }
    TulvoButton *exitButton() const { return _exit; }

    std::optional<std::vector<Accessories>> _getConnectedAccesories(const QString &accessories);
    void _addDeviceRange(int i);
    void _addConnectedAccessories(int i);
    void _onExitClick();

signals:
    void dialogOpened(QWidget *dialog);

protected:
    void restyle() override;

private:
    void build();
    TulvoFormTextBox *readOnlyField(const char *key, const char *label, const std::optional<QString> &value,
                                    bool isMandatory, const char *hint = nullptr);
    void rebuildGrids();

    LogBookDetails _record;
    std::vector<Range> _ranges;
    std::vector<Accessories> _accessories;
    // Each pointer starts as null and its getter returns it unchecked, so a getter gives null
    // until the widget behind it is assigned.
    QScrollArea *_scroll = nullptr;
    QWidget *_content = nullptr;
    QWidget *_verified = nullptr;
    QVBoxLayout *_rangesArea = nullptr;
    QWidget *_rangesGrid = nullptr;
    QWidget *_indicators = nullptr;
    QVBoxLayout *_accessoriesArea = nullptr;
    QWidget *_accessoriesGrid = nullptr;
    TulvoLinkLabel *_contract = nullptr;
    TulvoButton *_exit = nullptr;
    WorkAreaFit *_fit = nullptr;
};
