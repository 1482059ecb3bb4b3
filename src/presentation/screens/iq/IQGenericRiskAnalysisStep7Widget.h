#pragma once

#include "domain/model/common/CommonValues.h"
#include "presentation/screens/common/StepForm.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QPointer>

class QHBoxLayout;
class TulvoButton;
class TulvoFormTextBox;
class TulvoPDFViewer;

// What IQ step 7 reads before it loads: the logbook's common values (empty
// when there are none) and the logged-in user's full name, the author.
struct IQRiskAnalysisPrefill {
    CommonValues commonValues;
    QString author;
};

// IQ step 7: the generic risk analysis. The user reads the analysis (a PDF
// in the interface language) and confirms having read it; the step records
// the instrument's manufacturer and type, the date the analysis was created
// and its author. The confirmation lives only in the open form: every new
// opening of the step asks for it again before save and next.
class IQGenericRiskAnalysisStep7Widget : public StepForm {
    Q_OBJECT
public:
    using Prepared = IQRiskAnalysisPrefill;
    static QCoro::Task<IQRiskAnalysisPrefill> prepare(QString logBookID);

    IQGenericRiskAnalysisStep7Widget(StepView *view, const IQRiskAnalysisPrefill &prefill);

    Json body(const StepBodyValues &values) override;
    // The fields, then the confirmation, each with its error snack bar.
    bool checkBeforeSave() override;

    // Opens the analysis of the current language in the PDF viewer.
    QCoro::Task<> _openRiskAnalysis();
    // The date picker of the created date.
    void _selectDatePicker();
    // The viewer confirmed the analysis as read.
    void confirmRead();

    bool isRead() const { return _isRead; }
    TulvoFormTextBox *manufacturerField() const { return _manufacturer; }
    TulvoFormTextBox *modelField() const { return _model; }
    TulvoFormTextBox *createdDateField() const { return _createdDate; }
    TulvoFormTextBox *authorField() const { return _author; }
    TulvoButton *readButton() const { return _readButton; }
    // The viewer opened last, while it is open.
    TulvoPDFViewer *viewer() const;

    // The analysis document of a language below the help documents; none for
    // a language without one.
    static std::optional<QString> riskAnalysisAsset(const QString &language);
    // A stored date as the created-date box shows it: "dd-MM-yyyy", empty
    // for none (absent, empty or the server's empty date).
    static QString shownDate(const std::optional<QString> &serverDate);
    // The created-date text as a save sends it: that day at 11:59:00, or
    // the server's empty date for an empty or partly typed text (a draft).
    static QString serverDate(const QString &screenDate);

private:
    void rebuildReadButton();
    // Edit mode: the form's checks before the comment is asked for.
    bool checkBeforeEdit();
    // The help notice, once per screen, over a new step that is no draft.
    void scheduleHelpNotice();

    bool _isRead = false;
    bool _readTick = false;
    QByteArray _document;
    QHBoxLayout *_buttonRow = nullptr;
    TulvoButton *_readButton = nullptr;
    QPointer<TulvoPDFViewer> _viewer;
    TulvoFormTextBox *_manufacturer = nullptr;
    TulvoFormTextBox *_model = nullptr;
    TulvoFormTextBox *_createdDate = nullptr;
    TulvoFormTextBox *_author = nullptr;
};
