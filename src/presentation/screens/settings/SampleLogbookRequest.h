#pragma once

#include "domain/model/common/TulvoResponse.h"

#include <QCoro/QCoroTask>

// GET api/v1/LogBook/Sample: the envelope whose data is the sample logbook's
// identifier (empty when the server keeps none). The logbook repository will
// offer this call as LogBookRepo::getSampleLogbook; until then the settings
// screen makes it here.
QCoro::Task<TulvoResponse> requestSampleLogbook();
