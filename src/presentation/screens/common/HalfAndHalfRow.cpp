/*
 * Lays out a form row as two equally stretched halves, each control top-aligned with an empty
 * stretch behind it that takes the width a control limited in size leaves over.
 */
#include "presentation/screens/common/HalfAndHalfRow.h"

#include <QBoxLayout>
#include <QHBoxLayout>

namespace {

QHBoxLayout *half(QWidget *control)
{
    auto *cell = new QHBoxLayout;
    cell->setSpacing(0);
    cell->addWidget(control, 1, Qt::AlignTop);
    cell->addStretch(0);
    return cell;
}

} // namespace

void addHalfAndHalfRow(QBoxLayout *column, QWidget *left, QWidget *right)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(20);
    line->addLayout(half(left), 1);
    if (right)
        line->addLayout(half(right), 1);
    else
        line->addStretch(1);
    column->addLayout(line);
}
