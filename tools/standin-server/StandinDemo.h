#pragma once

// The demo set of the stand-in server: logbooks of several companies, makers,
// languages and states, so that the dashboard's paging, sorting, filters and
// row actions have something to show.
//
//   tulvo-standin-server --demo          starts with the demo set
//   POST /__control {"demo": true}       adds it now (tests, after a reset)

#include "StandinStore.h"

// How many logbooks the demo set holds.
inline constexpr int standinDemoLogbooks = 72;

// Adds the demo logbooks with their qualifications; returns their identifiers,
// in creation order.
QList<qint64> seedDemoLogbooks(StandinStore &store);
