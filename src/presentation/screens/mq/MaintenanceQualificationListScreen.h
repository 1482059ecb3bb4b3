#pragma once

#include "presentation/screens/common/QualificationListScreen.h"

// The list of the open logbook's maintenance qualifications (QualificationType::MQ): the
// qualification list with the MQ's services, columns and routes. Its load
// also keeps the logbook's common values in the local store up to date, with
// the maintenance schedule, because the offline MQ steps read them there.
const QualificationListDescription &maintenanceQualificationList();

class MaintenanceQualificationListScreen : public QualificationListScreen {
    Q_OBJECT
public:
    explicit MaintenanceQualificationListScreen(QWidget *parent = nullptr);
};
