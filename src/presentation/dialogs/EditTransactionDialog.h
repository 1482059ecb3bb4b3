#pragma once

#include "domain/model/edit/EditedFieldDetails.h"

#include <QDialog>

// The history of one field of a completed qualification: its changes in the
// order of the list, each with the user's badge and name, the date, the new
// and the old value ("None" for an empty one) and the comment. It has no
// title and no buttons; a click beside it or Escape closes it, and it
// deletes itself when closed.
//
// Its content is 35 % of the program window's width wide and 20 % of its
// height high for at most one change, 31 % for more; changes scroll.
class EditTransactionDialog : public QDialog {
    Q_OBJECT
public:
    EditTransactionDialog(const EditedFieldDetails &history, QWidget *parent = nullptr);

    // One widget per change, in list order.
    QList<QWidget *> changes() const { return _changes; }

private:
    QWidget *changeWidget(const EditedFieldTransaction &change, QWidget *parent);
    QList<QWidget *> _changes;
};

// Opens the history dialog over the context's window.
EditTransactionDialog *showEditTransaction(QWidget *context, const EditedFieldDetails &history);
