/*
 * Shows where the user is in a paged list and passes page and page-size requests to the owner
 * through two callbacks. The owner's numbers live in _params; _updatePaginationSettings() copies
 * them into the display members and derives the page count, then loadGridFilter() puts them on the
 * buttons. Clicks on arrows and page buttons meet in _onPaginationclick(), which calls the owner
 * and then reads _params again. Failures are caught inside the methods and logged, so they do not
 * travel up into Qt's event handling.
 */
#include "presentation/form-controls/datatable/GridPagination.h"

#include "presentation/form-controls/TulvoDropDownSelection.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/Errorlog.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr QRgb arrowGrey = 0xFF555555;
constexpr QRgb neighbourFill = 0xFFF3F2F1;
constexpr int dropDownLabelArea = 28;  // the drop-down's field starts below its (empty) label
constexpr int dropDownFieldHeight = 45;

TextStyle rowsPerPageStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 10, 14)), QColor::fromRgb(TulvoColors::darkGrey)};
}

} // namespace

GridPagination::GridPagination(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    try {
        // Must come first: the drop-down below takes _shownPageSize as its initial value, and the
        // final loadGridFilter() call needs the page count.
        _updatePaginationSettings();
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        row->addStretch(1);

        // The label and the page bar stand level with the drop-down's field.
        auto *labelBox = new QWidget(this);
        auto *labelLayout = new QHBoxLayout(labelBox);
        labelLayout->setContentsMargins(0, dropDownLabelArea, 0, 0);
        _label = new TrLabel("dashboard.LBLRowsPerPage", rowsPerPageStyle, labelBox);
        _label->setObjectName(QStringLiteral("rowsPerPage"));
        _label->setFixedHeight(dropDownFieldHeight);
        labelLayout->addWidget(_label);
        row->addWidget(labelBox, 0, Qt::AlignTop);

        QVariantList sizes;
        for (const QString &size : pageSizes())
            sizes << size;
        _dropDown = new TulvoDropDownSelection({.items = sizes,
                                                .value = QString::number(_shownPageSize),
                                                .onSelected = [this](const QVariant &entry) {
                                                    _onRecordPerPageDDClick(entry.toString());
                                                },
                                                .width = 90,
                                                .listHeight = 3 * 40},
                                               this);
        _dropDown->setObjectName(QStringLiteral("rowsPerPageDropDown"));
        row->addWidget(_dropDown, 0, Qt::AlignTop);

        auto *barBox = new QWidget(this);
        auto *barBoxLayout = new QHBoxLayout(barBox);
        barBoxLayout->setContentsMargins(0, dropDownLabelArea, 0, 0);
        barBoxLayout->setSpacing(0);
        // The placeholder and the bar share one box, and loadGridFilter() shows exactly one of
        // them.
        _empty = new QWidget(barBox);
        _empty->setObjectName(QStringLiteral("emptyPageBar"));
        _empty->setFixedSize(180, dropDownFieldHeight);
        barBoxLayout->addWidget(_empty);
        _bar = new QWidget(barBox);
        _bar->setObjectName(QStringLiteral("pageBar"));
        _bar->setFixedHeight(dropDownFieldHeight);
        auto *bar = new QHBoxLayout(_bar);
        bar->setContentsMargins(0, 0, 0, 0);
        bar->setSpacing(4);
        _left = new TulvoIconButton(TulvoIcon::arrowLeft, 14, QColor::fromRgb(arrowGrey), {}, _bar);
        _left->setObjectName(QStringLiteral("leftArrow"));
        connect(_left, &QToolButton::clicked, this, &GridPagination::_checkForFirstPage);
        bar->addWidget(_left);
        // The button joins the layout when it is made, so the order of the calls below is the
        // order on screen.
        const auto makeButton = [this, bar](const char *name) {
            auto *button = new QPushButton(_bar);
            button->setObjectName(QLatin1String(name));
            button->setCursor(Qt::PointingHandCursor);
            bar->addWidget(button);
            return button;
        };
        _previous = makeButton("previousPage");
        _current = makeButton("currentPage");
        _next = makeButton("nextPage");
        // The lambdas read _currentPage at the time of the click, so the connections stay right
        // when the page changes.
        connect(_previous, &QPushButton::clicked, this, [this] { _onPaginationclick(_currentPage - 1); });
        connect(_current, &QPushButton::clicked, this, [this] { _onPaginationclick(_currentPage); });
        connect(_next, &QPushButton::clicked, this, [this] { _onPaginationclick(_currentPage + 1); });
        _right = new TulvoIconButton(TulvoIcon::arrowRight, 14, QColor::fromRgb(arrowGrey), {}, _bar);
        _right->setObjectName(QStringLiteral("rightArrow"));
        connect(_right, &QToolButton::clicked, this, &GridPagination::_checkForLastPage);
        bar->addWidget(_right);
        barBoxLayout->addWidget(_bar);
        row->addWidget(barBox, 0, Qt::AlignTop);
        loadGridFilter();
    } catch (...) {
        logFailure("initState");
    }
}

const QStringList &GridPagination::pageSizes()
{
    static const QStringList sizes{"25", "50", "75", "100"};
    return sizes;
}

int GridPagination::pageCountFor(int totalRecords, int rowsPerPage)
{
    // Rounds up in integers: 100 records at 25 give 124 / 25 = 4 pages, 101 give 125 / 25 = 5. The
    // check also keeps a page size of 0 away from the division.
    if (rowsPerPage >= 1 && totalRecords >= 1)
        return (totalRecords + rowsPerPage - 1) / rowsPerPage;
    return 1;
}

void GridPagination::setPaging(int totalRecords, int rowsPerPage, int pageNo, int selectedRowsPerPage)
{
    try {
        _params.totalRecords = totalRecords;
        _params.rowsPerPage = rowsPerPage;
        _params.pageNo = pageNo;
        _params.selectedRowsPerPage = selectedRowsPerPage;
        // The members must be refreshed before the drop-down and the bar are filled from them.
        _updatePaginationSettings();
        _dropDown->setValue(QString::number(_shownPageSize));
        loadGridFilter();
    } catch (...) {
        logFailure("build");
    }
}

void GridPagination::_updatePaginationSettings()
{
    _pageSize = _params.rowsPerPage;
    _currentPage = _params.pageNo;
    _total = _params.totalRecords;
    _shownPageSize = _params.selectedRowsPerPage;
    // Has to stay last, since it uses the _total and _pageSize set above.
    _pageCount = pageCountFor(_total, _pageSize);
}

void GridPagination::loadGridFilter()
{
    try {
        const bool bar = _pageCount >= 2;
        _empty->setVisible(!bar);
        _bar->setVisible(bar);
        // With one page the buttons keep their old texts; they are hidden along with the bar and
        // are rewritten once there are two pages again.
        if (!bar)
            return;
        // On page 1 of 4 the buttons read 1 and 2, on page 3 they read 2, 3 and 4, and on page 4
        // they read 3 and 4.
        _previous->setVisible(_currentPage > 1);
        _previous->setText(QString::number(_currentPage - 1));
        _current->setText(QString::number(_currentPage));
        _next->setVisible(_currentPage + 1 <= _pageCount);
        _next->setText(QString::number(_currentPage + 1));
        // The arrows keep their look; one that leads nowhere has no action.
        _left->setCursor(isLeftArrowEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        _right->setCursor(isRightArrowEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        restyle();
    } catch (...) {
        logFailure("loadGridFilter");
    }
}

void GridPagination::restyle()
{
    // Nothing can be styled until the constructor has made the label.
    if (!_label)
        return;
    // The whole label box is hidden, not just the label, so its space in the row goes too.
    _label->parentWidget()->setVisible(!Responsive::isTablet(this));
    const int arrow = responsiveWidgetSizer(this, 14, 16);
    _left->setGlyphSize(arrow);
    _right->setGlyphSize(arrow);
    const QSize button(responsiveWidgetSizer(this, 25, 35), responsiveWidgetSizer(this, 30, 35));
    const QFont font = tulvoFont(responsiveWidgetSizer(this, 12, 14));
    const auto style = [](QRgb fill) {
        return QStringLiteral("QPushButton { background: %1; color: #2a58ad; border: none; border-radius: 3px;"
                              " padding: 0px; }")
            .arg(QColor::fromRgb(fill).name());
    };
    // The three buttons share size and font; the fill alone sets the current page apart from its
    // neighbours.
    for (QPushButton *b : {_previous, _current, _next}) {
        b->setFixedSize(button);
        b->setFont(font);
    }
    setStyleSheetIfChanged(_previous, style(neighbourFill));
    setStyleSheetIfChanged(_next, style(neighbourFill));
    setStyleSheetIfChanged(_current, style(0xFFFFFFFF));
}

void GridPagination::_checkForFirstPage()
{
    try {
        // The arrow stays clickable on the first page, so the limit is checked here and the owner
        // never gets a request for page 0 from it.
        if (_currentPage <= 1)
            return;
        _onPaginationclick(_currentPage - 1);
    } catch (...) {
        logFailure("_checkForFirstPage");
    }
}

void GridPagination::_checkForLastPage()
{
    try {
        // On page 4 of 4, 4 + 1 > 4 holds and the click is dropped.
        if (_currentPage + 1 > _pageCount)
            return;
        _onPaginationclick(_currentPage + 1);
    } catch (...) {
        logFailure("_checkForLastPage");
    }
}

// Asks the owner for a page without checking its range: the arrows check before they call, and the
// previous and next buttons are hidden where their page does not exist. A click on the current
// page asks for that same page again.
void GridPagination::_onPaginationclick(int pageNo)
{
    try {
        // A missing handler is thrown as an error with a readable text and ends in the catch
        // below, so it is logged and the bar stays as it was.
        if (!_params.pageClickEvent)
            throw std::logic_error("no pageClickEvent given");
        _params.pageClickEvent(pageNo);
        // Re-read: the bar shows the page it was given until the owner gives another.
        _updatePaginationSettings();
        loadGridFilter();
    } catch (...) {
        logFailure("_onPaginationclick");
    }
}

void GridPagination::_onRecordPerPageDDClick(const QString &value)
{
    try {
        // pageSize() gives the new size while the owner's handler runs. The page count is not
        // recalculated here; that happens with the next read of _params. A text that is not a
        // number becomes 0.
        _pageSize = value.toInt();
        if (!_params.rowsPerPageClickEvent)
            throw std::logic_error("no rowsPerPageClickEvent given");
        _params.rowsPerPageClickEvent(value);
    } catch (...) {
        logFailure("_onRecordPerPageDDClick");
    }
}

void GridPagination::logFailure(const char *method)
{
    // The callers are all catch blocks, so the exception is still the current one when its text is
    // fetched here.
    Errorlog::capture(QStringLiteral("GridPagination"), QString::fromLatin1(method), QStringLiteral("gridpagination"),
                      Errorlog::currentErrorText(), QString(), this);
}
