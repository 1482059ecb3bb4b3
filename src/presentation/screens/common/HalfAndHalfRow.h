#pragma once

class QBoxLayout;
class QWidget;

// Adds a row of two controls side by side to a form's column, each at the
// left of its own half of the row; without a right control its half stays
// empty. A control narrower than its half (text boxes keep to 500 px) leaves
// the rest of the half empty instead of being centred in it, so the second
// controls of a form line up with each other.
void addHalfAndHalfRow(QBoxLayout *column, QWidget *left, QWidget *right);
