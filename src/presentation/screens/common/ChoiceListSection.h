#pragma once

// A section of a step's form that records a choice among fixed items (check
// boxes) and any number of further items the user types in (a list with its
// entry dialog): the documentation and the service performance of the
// design qualification. A form holds one, names its texts and keys in a
// ChoiceListSpec and writes its own request body from choices() and
// otherTexts().
//
// A ticked box adds its label's text in the current language to the end of
// the choices; a text stored in any language ticks its box, and unticking
// removes the text that named it, so what nobody changed is sent as stored. In edit mode of a completed
// qualification only the choice is changed (through the edit icon of its
// label, which unlocks the boxes); the further items stay as they were.

#include "domain/model/common/JsonRecord.h"
#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <optional>
#include <vector>

class DalmiDataGrid;
class QVBoxLayout;
class StepEntryDialog;
class StepEntryList;
class StepForm;
class StepView;
class TrLabel;
class TulvoButton;
class TulvoCheckBox;
class TulvoFormTextBox;
class TulvoLabelText;

struct ChoiceListSpec {
    QString choicesKey;               // "dqDocuments": the edited field of edit mode
    TrText choicesLabel;              // the label above the boxes
    QList<TrText> choices;            // the fixed items, in the order shown
    // At least one fixed item must be chosen for save and next and for a
    // recorded edit; the label carries the mandatory star.
    bool isChoiceRequired = false;
    TrText noChoiceMessage;           // shown in red below the boxes while none is chosen
    bool twoColumnsOnDesktop = false; // the boxes in two columns on a desktop-wide window
    QString rowKey;                   // "dqotherDocuments": the grid's cell key
    TrText othersLabel;               // the label of the further items
    TrText columnTitle;               // the grid's one heading
    bool hidesEmptyGrid = false;      // no grid at all while there is no further item
    TrText addTooltip;
    // The entry dialog.
    TrText dialogTitle;
    TrText entryLabel;
    TrText entryHint;
    TrText entryMessage;              // for an empty entry
};

// One further item as the grid reads it: its text under the step's row key.
struct ChoiceListEntry : GridRow {
    QString key;
    std::optional<QString> text;

    ChoiceListEntry() = default;
    ChoiceListEntry(QString key, QString text) : key(std::move(key)), text(std::move(text)) {}
    Json get(const QString &k) const override;
    bool selected() const override { return false; }
    void setSelected(bool) override {}
    bool deletable() const override { return true; }
    std::optional<bool> defaultFlag() const override { return false; }
};

class ChoiceListSection : public TulvoWidget {
    Q_OBJECT
public:
    // choices and others: as the step record holds them.
    ChoiceListSection(StepView *view, ChoiceListSpec spec, QStringList choices, const QStringList &others,
                      QWidget *parent);
    // A section that is the whole of the form (the form's margins, the rest below it empty).
    static ChoiceListSection *fill(StepForm *form, ChoiceListSpec spec, QStringList choices,
                                   const QStringList &others);

    // The chosen fixed items' texts, in the order chosen.
    const QStringList &choices() const { return _choices; }
    // The further items' texts, in list order.
    QStringList otherTexts() const;
    // The choices as stored in the loaded step record.
    const QStringList &storedChoices() const { return _storedChoices; }

    // The check of save and next: the required choice (the message and the
    // pointer to the label when it is missing).
    bool check();

    bool isNoChoiceShown() const;
    QList<TulvoCheckBox *> checkBoxes() const { return _boxes; }
    TulvoLabelText *choicesLabel() const { return _choicesLabel; }
    // The further items: their list, and its parts.
    StepEntryList *othersList() const { return _others; }
    TulvoButton *addButton() const;
    DalmiDataGrid *grid() const;
    StepEntryDialog *dialog() const;
    // The entry field of the open dialog.
    TulvoFormTextBox *entryField() const;

private:
    void buildBoxes(QVBoxLayout *column);
    void setNoChoiceShown(bool shown);
    void unlockBoxes();

    StepView *_view;
    ChoiceListSpec _spec;
    QStringList _choices;
    QStringList _storedChoices;
    std::vector<ChoiceListEntry> _otherRows;

    QList<TulvoCheckBox *> _boxes;
    TulvoLabelText *_choicesLabel = nullptr;
    TrLabel *_noChoice = nullptr;
    StepEntryList *_others = nullptr;
};
