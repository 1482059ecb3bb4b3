#pragma once

// Parts the logbook creation form and the read-only logbook view share: the
// heading, section titles, the two-column field grid, the ranges and
// accessories grids and the three range-type indicators.

#include "domain/model/dashboard/Accessories.h"
#include "domain/model/dashboard/Range.h"
#include "presentation/startup/TrText.h"

#include <functional>
#include <vector>

class QGridLayout;
class QWidget;

// The row actions a grid offers; an absent one is not offered.
struct LogbookGridActions {
    std::function<void(int row)> onView;
    std::function<void(int row)> onEdit;
    std::function<void(int row)> onDelete;
};

// "Logbook start" with the help icon and the full-screen toggle, a divider below.
QWidget *logbookHeader(QWidget *parent);
QWidget *sectionTitle(TrText title, QWidget *parent);
// Two columns of fields, filled row by row.
QGridLayout *twoColumnGrid(QWidget *group);
// Space between the two columns of twoColumnGrid.
constexpr int twoColumnSpacing = 40;
// The width the ranges and accessories grids ask for: 80 % of the window's.
// The screens cap it at their body's width.
double logbookGridWidth(const QWidget *context);

// The ranges grid: weighing range, scale interval, verification value and
// minimum value. With isView every row offers View, otherwise Edit; Delete on
// rows the user added, when a delete action is given. The grid reads the
// caller's list, which must outlive it.
QWidget *rangesGrid(std::vector<Range> *ranges, QWidget *parent, bool isView, LogbookGridActions actions);
// The accessories grid: the accessory names.
QWidget *accessoriesGrid(std::vector<Accessories> *accessories, QWidget *parent, bool isView,
                         LogbookGridActions actions);

// Single-range, multi-range and multi-interval as check-box icons; only the
// last answers a tap, and only when onMultiIntervalTapped is given.
QWidget *rangeIndicators(bool isSingleRange, bool isMultiRange, bool isMultiInterval, QWidget *parent,
                         std::function<void()> onMultiIntervalTapped = {});

// A check-box icon with its text that cannot be tapped (the view's flags).
QWidget *checkIndicator(bool isChecked, TrText text, QWidget *parent, std::function<void()> onTapped = {});
