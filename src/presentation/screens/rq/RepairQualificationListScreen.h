#pragma once

#include "presentation/screens/common/QualificationListScreen.h"

// The list of the open logbook's repair qualifications (QualificationType::RQ): the
// qualification list with the RQ's services, columns and routes. It has no
// maintenance schedule; online its load keeps the logbook's common values in
// the local store (read there, else fetched and stored), because an offline
// RQ step 1 raises their RQ reference counter. It uses them for nothing else.
const QualificationListDescription &repairQualificationList();

class RepairQualificationListScreen : public QualificationListScreen {
    Q_OBJECT
public:
    explicit RepairQualificationListScreen(QWidget *parent = nullptr);
};
