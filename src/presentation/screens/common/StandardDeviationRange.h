#pragma once

#include <QWidget>

class QLabel;
class TulvoFormTextBox;

// A standard deviation's range on one line: the lower value, "≤±" and the
// upper value. Only the lower value has a label; the upper value's box keeps
// level with the lower value's box however that label wraps, and the sign
// sits between the two boxes, level with them.
class StandardDeviationRange : public QWidget {
public:
    // besides: a box beside the range on the same line (none: nothing) that
    // keeps level with the range's boxes too.
    StandardDeviationRange(TulvoFormTextBox *from, TulvoFormTextBox *to, TulvoFormTextBox *besides,
                           QWidget *parent);

    QLabel *sign() const { return _sign; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void align();

    TulvoFormTextBox *_from;
    TulvoFormTextBox *_to;
    TulvoFormTextBox *_besides;
    QLabel *_sign;
};
