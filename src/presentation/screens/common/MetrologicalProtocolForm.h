#pragma once

// The form of a protocol with a metrological part (MetrologicalProtocol): the
// maintenance log of MQ step 3, and the repair protocol of RQ step 1, which
// builds on it. Both lay out one column (createColumn(): its title first),
// their own fields, then the same metrological part (addMetrology(): the
// tests, readability, weighing range, the USP/DAkkS/reproducibility sections
// and the remarks), and send it as one body (protocolBody()).
// It keeps the protocol's answers, text and date fields and test rows, makes
// their controls in the order the step lays them out, checks them (the
// fields' validators first, then the answers in the order they were made)
// and writes them back into the protocol's JSON.
//
// The metrological tests have one place of their own, testsBlock(): a label
// and a grid listing the rows (createTestsBlock() builds it; a step may
// build another one in its place).

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/MetrologicalTests.h"
#include "presentation/screens/common/StepAnswers.h"
#include "presentation/screens/common/StepForm.h"
#include "servicelayer/logbook/MaintenanceDateRules.h"

#include <QMap>
#include <vector>

class DalmiDataGrid;
class MetrologicalProtocolParts;
class QBoxLayout;
class QVBoxLayout;
class TulvoFormTextBox;
class TulvoRadioButton;

class MetrologicalProtocolForm : public StepForm {
    Q_OBJECT
public:
    // What a protocol step reads before its load: the logged-in user's full
    // name (a user without first or last name fails the load) and the
    // logbook's common values (empty when it has none).
    struct Prepared {
        QString userFullName;
        CommonValues commonValues;
    };
    static QCoro::Task<Prepared> prepare(QString logBookID);

    // protocolKey: the step record's key of the protocol ("maintenanceLog").
    MetrologicalProtocolForm(StepView *view, QString protocolKey);

    // The step's title (createColumn()).
    QWidget *sectionTitle() const { return _title; }
    // The test list with its certificates and the USP, DAkkS and
    // reproducibility sections (addMetrology(); none before).
    MetrologicalProtocolParts *metrology() const { return _metrology; }

    // The protocol as loaded (null for a new one).
    const Json &loadedProtocol() const { return _loaded; }
    bool isNewProtocol() const { return !_loaded.is_object(); }

    // An answer as the user picks it (key: its JSON key).
    void answer(const QString &key, const QString &text) { _answers.set(key, text); }
    QString answerOf(const QString &key) const { return _answers.value(key); }
    TulvoRadioButton *answerField(const QString &key) const { return _answers.field(key); }
    TulvoFormTextBox *textField(const QString &key) const { return _texts.value(key); }

    std::vector<MetrologicalTests> &testRows() { return _testRows; }
    QWidget *testsBlock() const { return _testsBlock; }
    DalmiDataGrid *testsGrid() const { return _testsGrid; }

    // The four tests a new protocol starts with, titled in the current language.
    static std::vector<MetrologicalTests> defaultTests();
    // A stored date as the field shows it: empty for none ("1753-01-01T00:00:00").
    static QString screenDate(const QString &serverDate);
    // A field's date as the protocol stores it: the empty date for none or
    // for a day typed only in part (a draft).
    static QString serverDate(const QString &screenDate);

    // Validators first (the first failing field in form order), then the
    // answers in the order they were made; points at the first and shows the
    // error snack bar.
    bool checkBeforeSave() override;
    // Marks every unanswered answer, then the sections' while they are asked
    // for; the first of them, or nothing.
    QWidget *missingAnswer() override;
    // Edit mode: the fields' values lie in the protocol of the step record
    // as last loaded (reloaded after every recorded change).
    QString recordedValue(const QString &key) const override;

protected:
    // The protocol's value of a key as text (empty when absent or null).
    QString loadedText(const QString &key) const;

    // The controls, each under its JSON key; the answers are required in the
    // order they are made.
    TulvoRadioButton *makeAnswer(const QString &key, const char *label, const char *error);
    TulvoFormTextBox *makeText(const QString &key, const char *label, const char *hint, const char *error,
                               const QString &initial, bool isMultiLine = false);
    TulvoFormTextBox *makeDate(const QString &key, MaintenanceDate which, const char *label, const char *error);
    // Label and grid of the metrological tests (the place testsBlock() names).
    virtual QWidget *createTestsBlock();
    // A step's own block of the tests in that place.
    void useTestsBlock(QWidget *block) { _testsBlock = block; }

    // The form's column with the step's title (never translated; object name
    // titleName). Its margins leave the 10 px to the right that
    // StepView::gridWidth() keeps, so the tests grid fits the viewport.
    QVBoxLayout *createColumn(const QString &title, const QString &titleName);

    // A read-only name under key (object name too): the stored one when the
    // step is read-only, else userFullName. protocol() writes its text.
    TulvoFormTextBox *makePerson(const QString &key, const char *label, const char *hint,
                                 const QString &userFullName);

    // The metrological part, after the step's own fields: the tests (the
    // place testsBlock() names), readability and weighing range (a new
    // protocol starts with the common values' equipment range), the
    // sections, the remarks, and the stretch that ends the column.
    struct MetrologyLabels {
        QString logScreen;  // "maintenanceprotocol widget"
        QString logSource;  // "maintenanceprotocolstep3"
    };
    void addMetrology(QVBoxLayout *column, const MetrologyLabels &labels, const CommonValues &commonValues);

    // A divider with a title.
    void addHeading(QBoxLayout *column, const char *key);

    // The protocol as the form holds it now, over the loaded one: answers,
    // texts, dates in server form, the names (makePerson()), the test rows
    // (an empty performed state becomes the translated "LBLNA" unless saved
    // for later; rows change in place) and the remarks (empty: the
    // translated "LBLNA").
    Json protocol(bool isSavedForLater);

    // The step's body: the user and the protocol (protocol() with the
    // sections' texts where shown and their answers always; the rows as
    // protocol() sends them; idKey 0 when it has none), read through Record.
    template <class Record>
    Json protocolBody(const StepBodyValues &values, const char *idKey)
    {
        const Json protocol = sectionsProtocol(values.isSavedForLater, idKey);
        Json body = Json::object();
        body["userID"] = values.userID.toStdString();
        body[_protocolKey.toStdString()] = Record::fromJson(protocol).toJson();
        return body;
    }

    // A text field whose empty text is saved as the translated "LBLNA" (the
    // metrological remarks always are).
    void savesEmptyAsNotApplicable(const QString &key) { _notApplicableWhenEmpty << key; }

    // Values a new protocol starts with for keys the form shows elsewhere
    // (sections built later keep them).
    Json &startValues() { return _startValues; }

    void openDatePicker(const QString &key, MaintenanceDate which);

private:
    bool checkBeforeEdit();
    Json sectionsProtocol(bool isSavedForLater, const char *idKey);

    QString _protocolKey;
    Json _loaded;
    Json _startValues = Json::object();
    StepAnswers _answers;
    QMap<QString, TulvoFormTextBox *> _texts;
    QMap<QString, TulvoFormTextBox *> _people;
    QStringList _dateKeys;
    QStringList _notApplicableWhenEmpty{QStringLiteral("metrologicalRemarks")};
    std::vector<MetrologicalTests> _testRows;
    QWidget *_testsBlock = nullptr;
    DalmiDataGrid *_testsGrid = nullptr;
    QWidget *_title = nullptr;
    MetrologicalProtocolParts *_metrology = nullptr;
};
