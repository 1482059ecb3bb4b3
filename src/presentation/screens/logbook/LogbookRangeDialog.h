#pragma once

#include "domain/model/dashboard/Range.h"
#include "presentation/dialogs/TulvoDialog.h"


class TulvoDialogbox;
class TulvoFormTextBox;

// The dialog of one weighing range: adds a range, edits one, or only shows
// it (read-only, Cancel alone). A click beside the dialog closes it like
// Cancel, as do Escape and the window's close. Done validates; the caller
// takes the texts with range() after the dialog was accepted.
class LogbookRangeDialog : public TulvoDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Edit, View };

    LogbookRangeDialog(Mode mode, const Range &range, QWidget *parent = nullptr);

    // The dialog's range: the given one with the four texts as they stand.
    Range range() const;

    TulvoDialogbox *box() const { return _box; }
    TulvoFormTextBox *maxWeightField() const { return _maxWeight; }
    TulvoFormTextBox *readOutWeightField() const { return _readOutWeight; }
    TulvoFormTextBox *verificationValueField() const { return _verificationValue; }
    TulvoFormTextBox *minWeightField() const { return _minWeight; }

    void done();
    void clear();

private:
    Mode _mode;
    Range _range;
    QWidget *_content = nullptr;
    TulvoDialogbox *_box = nullptr;
    TulvoFormTextBox *_maxWeight = nullptr;
    TulvoFormTextBox *_readOutWeight = nullptr;
    TulvoFormTextBox *_verificationValue = nullptr;
    TulvoFormTextBox *_minWeight = nullptr;
};

// The dialog of one connected accessory: adds or edits its name, or only shows
// it. Escape and the window's close are Cancel. A name may not hold ";", the
// separator the names travel joined with.
class LogbookAccessoryDialog : public TulvoDialog {
    Q_OBJECT
public:
    LogbookAccessoryDialog(bool isReadOnly, const QString &name, QWidget *parent = nullptr);

    QString name() const;
    TulvoDialogbox *box() const { return _box; }
    TulvoFormTextBox *nameField() const { return _name; }

    void done();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *_content = nullptr;
    TulvoDialogbox *_box = nullptr;
    TulvoFormTextBox *_name = nullptr;
};
