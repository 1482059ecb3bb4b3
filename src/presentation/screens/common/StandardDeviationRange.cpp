#include "presentation/screens/common/StandardDeviationRange.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/startup/TulvoLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

StandardDeviationRange::StandardDeviationRange(TulvoFormTextBox *from, TulvoFormTextBox *to,
                                               TulvoFormTextBox *besides, QWidget *parent)
    : QWidget(parent), _from(from), _to(to), _besides(besides), _sign(new TulvoLabel(QStringLiteral("≤±"), this))
{
    _sign->setObjectName(QStringLiteral("rangeSign"));
    _sign->setAlignment(Qt::AlignCenter);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(from, 1, Qt::AlignTop);
    row->addWidget(_sign, 0, Qt::AlignTop);
    row->addWidget(to, 1, Qt::AlignTop);
    // The lower value's label wraps with the width and shows the edit icons
    // in edit mode: its height moves the boxes.
    from->label()->installEventFilter(this);
    from->field()->installEventFilter(this);
    align();
}

bool StandardDeviationRange::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show)
        align();
    return QWidget::eventFilter(watched, event);
}

void StandardDeviationRange::align()
{
    const QWidget *box = _from->field();
    if (!box)
        return;
    // The upper value's label, empty, takes the lower value's height: the
    // boxes start at the same height.
    const int labelHeight = std::max(TulvoLabelText::fieldLabelHeight, _from->label()->height());
    _to->label()->setMinimumHeight(labelHeight);
    // A box beside the range, with a shorter label, starts there too.
    if (_besides)
        _besides->label()->setMinimumHeight(labelHeight);
    const int top = box->mapTo(_from, QPoint()).y();
    _sign->setContentsMargins(0, top, 0, 0);
    _sign->setFixedHeight(top + box->height());
}
