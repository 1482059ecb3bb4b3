#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/oq/OperationQualificationStep4.h"
#include "presentation/screens/common/StepForm.h"

#include <QCoro/QCoroTask>

class StepEntryList;
class TulvoFormTextBox;

// OQ step 4: the test protocols. The test documents with their availability
// and protocol number (four predefined, the first two proposed from the log
// numbers of the metrological test) and remarks. Nothing is required.
class OQTestProtocolStep4Widget : public StepForm {
    Q_OBJECT
public:
    // The logbook's common values, read before the step loads; empty when there are none.
    using Prepared = CommonValues;
    static QCoro::Task<CommonValues> prepare(QString logBookID);

    OQTestProtocolStep4Widget(StepView *view, const CommonValues &commonValues);

    Json body(const StepBodyValues &values) override;

    // The four predefined documents, titled in the current language; the
    // minimum initial weight and the calibration certificate take their log
    // numbers from the common values (available when there is one).
    static std::vector<TestDocuments> defaultDocuments(const CommonValues &commonValues);

    StepEntryList *documents() const { return _documents; }
    TulvoFormTextBox *remarks() const { return _remarks; }
    const std::vector<TestDocuments> &rows() const { return _rows; }

private:
    std::vector<TestDocuments> _rows;
    StepEntryList *_documents = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};
