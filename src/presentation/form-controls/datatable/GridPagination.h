#pragma once

#include "presentation/startup/TulvoWidget.h"

#include <functional>

class QPushButton;
class TrLabel;
class TulvoDropDownSelection;
class TulvoIconButton;

// The page bar under a paged list: "Rows per page" (left out on tablet
// widths, 800 to below 1200), a drop-down with the page sizes 25, 50, 75 and
// 100, and a bar with a left arrow, up to three page buttons (previous,
// current, next) and a right arrow; with fewer than two pages only an empty
// space 180 wide stands in for the bar.
//
//   auto *pager = new GridPagination({.pageClickEvent = [this](int page) { loadPage(page); },
//                                     .rowsPerPageClickEvent = [this](const QString &size) {
//                                         pageSize = size.toInt(); loadPage(1); },
//                                     .totalRecords = total, .rowsPerPage = pageSize,
//                                     .pageNo = page, .selectedRowsPerPage = pageSize});
//   pager->setPaging(total, pageSize, page, pageSize);   // after every reload
//
// The bar holds no data and loads nothing: it shows what its owner gives it
// and asks the owner for a page (numbered from 1) or a page size (the
// chosen text); it keeps showing the page it was given until the owner
// gives it another. Clicking an arrow that leads nowhere asks for nothing.
class GridPagination : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        std::function<void(int pageNo)> pageClickEvent;
        std::function<void(const QString &rowsPerPage)> rowsPerPageClickEvent;
        int totalRecords = 0;
        int rowsPerPage = 25;          // page size for the page count
        int pageNo = 1;                // the current page, from 1
        int selectedRowsPerPage = 25;  // the page size shown in the drop-down
    };

    explicit GridPagination(Params params, QWidget *parent = nullptr);

    // New values from the owner after a reload.
    void setPaging(int totalRecords, int rowsPerPage, int pageNo, int selectedRowsPerPage);

    // The state the bar shows.
    int currentPage() const { return _currentPage; }
    int pageCount() const { return _pageCount; }
    int pageSize() const { return _pageSize; }
    int shownPageSize() const { return _shownPageSize; }
    int total() const { return _total; }
    bool isLeftArrowEnabled() const { return _currentPage > 1; }
    bool isRightArrowEnabled() const { return _currentPage + 1 <= _pageCount; }

    // The page counts (whole pages needed; 1 when either number is below 1).
    static int pageCountFor(int totalRecords, int rowsPerPage);
    static const QStringList &pageSizes(); // "25", "50", "75", "100"

    TrLabel *rowsPerPageLabel() const { return _label; }
    TulvoDropDownSelection *dropDown() const { return _dropDown; }
    TulvoIconButton *leftArrow() const { return _left; }
    TulvoIconButton *rightArrow() const { return _right; }
    QPushButton *previousPageButton() const { return _previous; }
    QPushButton *currentPageButton() const { return _current; }
    QPushButton *nextPageButton() const { return _next; }
    QWidget *pageBar() const { return _bar; }
    QWidget *emptyBar() const { return _empty; }

protected:
    void restyle() override;

private:
    void _updatePaginationSettings();
    void loadGridFilter();
    void _checkForFirstPage();
    void _checkForLastPage();
    void _onPaginationclick(int pageNo);
    void _onRecordPerPageDDClick(const QString &value);
    void logFailure(const char *method);

    Params _params;
    int _currentPage = 1;
    int _pageCount = 1;
    int _pageSize = 25;
    int _shownPageSize = 25;
    int _total = 1;

    TrLabel *_label = nullptr;
    TulvoDropDownSelection *_dropDown = nullptr;
    QWidget *_bar = nullptr;
    QWidget *_empty = nullptr;
    TulvoIconButton *_left = nullptr;
    TulvoIconButton *_right = nullptr;
    QPushButton *_previous = nullptr;
    QPushButton *_current = nullptr;
    QPushButton *_next = nullptr;
};
