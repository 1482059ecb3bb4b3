#pragma once

#include "presentation/startup/TrText.h"

#include <QList>
#include <memory>

// One column's description for DalmiDataGrid: a mutable record owned by the
// caller, shared with the grid, which writes isAscending and isActiveSort
// when the user sorts.
struct ColumnConfig {
    bool isSortable = false;   // the heading shows a sort arrow and answers taps
    bool isAscending = false;  // false: upward arrow, grey title; true: downward arrow
    bool isActiveSort = false; // the column the list is sorted by (blue arrow)
    double columnWidth = 0;    // the column's share of spare width (its weight); 0: as wide as it wants
    bool isArrowMuted = false; // the active column's arrow stays dark grey
};

using ColumnConfigPtr = std::shared_ptr<ColumnConfig>;

// One entry of the grid's ordered column map: the heading as shown (a
// localisation key, or TrText::plain for a text) and the column's description.
struct GridColumn {
    TrText title;
    ColumnConfigPtr config = std::make_shared<ColumnConfig>();
};

using ColumnConfigs = QList<GridColumn>;
