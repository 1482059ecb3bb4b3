#pragma once

// The form of a protocol with a metrological part (MetrologicalProtocol): the
// maintenance log of MQ step 3, and the repair protocol, which builds on it.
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
#include "presentation/helpers/MaintenanceDateRules.h"
#include "presentation/screens/common/StepForm.h"

#include <QMap>
#include <vector>

class DalmiDataGrid;
class QBoxLayout;
class TulvoFormTextBox;
class TulvoRadioButton;

class MetrologicalProtocolForm : public StepForm {
    Q_OBJECT
public:
    // protocolKey: the step record's key of the protocol ("maintenanceLog").
    MetrologicalProtocolForm(StepView *view, QString protocolKey);

    // The protocol as loaded (null for a new one).
    const Json &loadedProtocol() const { return _loaded; }
    bool isNewProtocol() const { return !_loaded.is_object(); }

    // An answer as the user picks it (key: its JSON key).
    void answer(const QString &key, const QString &text);
    QString answerOf(const QString &key) const { return _answers.value(key); }
    TulvoRadioButton *answerField(const QString &key) const { return _answerFields.value(key); }
    TulvoFormTextBox *textField(const QString &key) const { return _texts.value(key); }

    std::vector<MetrologicalTests> &testRows() { return _testRows; }
    QWidget *testsBlock() const { return _testsBlock; }
    DalmiDataGrid *testsGrid() const { return _testsGrid; }

    // The four tests a new protocol starts with, titled in the current language.
    static std::vector<MetrologicalTests> defaultTests();
    // A stored date as the field shows it: empty for none ("1753-01-01T00:00:00").
    static QString screenDate(const QString &serverDate);
    // A field's date as the protocol stores it: the empty date for none.
    static QString serverDate(const QString &screenDate);

    // Validators first (the first failing field in form order), then the
    // answers in the order they were made; points at the first and shows the
    // error snack bar.
    bool checkBeforeSave() override;
    // Marks every unanswered answer; the first of them, or nothing.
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

    // Two controls side by side (right may be none) and a divider with a title.
    void addPair(QBoxLayout *column, QWidget *left, QWidget *right);
    void addHeading(QBoxLayout *column, const char *key);

    // The protocol as the form holds it now, over the loaded one: answers,
    // texts, dates in server form, the test rows (an empty performed state
    // becomes the translated "LBLNA" unless saved for later; rows change in
    // place) and the remarks (empty: the translated "LBLNA").
    Json protocol(bool isSavedForLater);

    // A text field whose empty text is saved as the translated "LBLNA" (the
    // metrological remarks always are).
    void savesEmptyAsNotApplicable(const QString &key) { _notApplicableWhenEmpty << key; }

    // Values a new protocol starts with for keys the form shows elsewhere
    // (sections built later keep them).
    Json &startValues() { return _startValues; }

    void openDatePicker(const QString &key, MaintenanceDate which);

private:
    bool checkBeforeEdit();

    QString _protocolKey;
    Json _loaded;
    Json _startValues = Json::object();
    QStringList _answerOrder;
    QMap<QString, QString> _answers;
    QMap<QString, TulvoRadioButton *> _answerFields;
    QMap<QString, TulvoFormTextBox *> _texts;
    QStringList _dateKeys;
    QStringList _notApplicableWhenEmpty{QStringLiteral("metrologicalRemarks")};
    std::vector<MetrologicalTests> _testRows;
    QWidget *_testsBlock = nullptr;
    DalmiDataGrid *_testsGrid = nullptr;
};
