#pragma once

// The core's description of every qualification kind: the keys of its
// registry entry (QualificationType.h) with its services, online (its
// repository), offline (its local store) and for the upload (its
// synchroniser). The step flow loads and saves through these, the edit
// manager reads and rewrites records through them, the uploads send through
// them; the screens' descriptions (QualificationSteps) start from them.

#include "domain/model/common/QualificationType.h"
#include "servicelayer/steps/StepSpec.h"

// The description of a kind.
const QualificationSpec &qualificationSpec(QualificationType type);

// The description of the kind with this type identifier; nullptr for an
// identifier that names none.
const QualificationSpec *findQualificationSpec(qint64 typeID);
