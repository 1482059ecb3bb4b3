#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QRadioButton;
class TulvoButton;
class TulvoSearchBox;

// The row above the dashboard's grid (online only): the page bar, the search
// (a box on a desktop-wide window, else a button that opens one), the status
// filter and the export button. The bar only reports; the dashboard reloads
// and then shows the status it chose.
class DashboardOptionBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int statusAll = 1;
    static constexpr int statusInProgress = 2;
    static constexpr int statusCompleted = 3;

    struct Options {
        QString searchText;
        int statusChoice = statusAll;
        std::function<void(const QString &)> onSearch;
        std::function<void()> onOpenSearch;  // the search button, below desktop width
        // A status radio clicked: the status text sent and its choice.
        std::function<void(const QString &, int)> onStatus;
        std::function<void()> onExport;
    };

    // The bar takes the pager as its first control. Its sizes follow the
    // window of parent, the dashboard.
    DashboardOptionBar(Options options, QWidget *pager, QWidget *parent);

    // The chosen status shows checked and highlighted.
    void showStatus(int choice);

    TulvoSearchBox *searchBox() const { return _searchBox; }
    QWidget *searchButton() const { return _searchButton; }
    QRadioButton *statusRadio(int choice) const;
    TulvoButton *exportButton() const { return _exportButton; }

protected:
    // The status radios follow a change of language.
    void changeEvent(QEvent *event) override;

private:
    void addSearch(QHBoxLayout *line);
    void addStatusRadios(QHBoxLayout *line);

    Options _options;
    int _shownChoice;
    TulvoSearchBox *_searchBox = nullptr;
    QWidget *_searchButton = nullptr;
    QRadioButton *_radios[3] = {nullptr, nullptr, nullptr};
    TulvoButton *_exportButton = nullptr;
};
