/*
 * Fits a one-line title into its width by trying smaller fonts before cutting the text. The
 * untouched title and the style's font are kept apart from what the label shows, so each fit
 * starts afresh after a resize, a new translation or a new style.
 */
#include "presentation/form-controls/FittedTitle.h"

#include "presentation/startup/TulvoLabel.h"

#include <QResizeEvent>

namespace {
constexpr double smallestShare = 0.75;  // of the style's size
}

FittedTitle::FittedTitle(TrText text, TextStyleFn style, QWidget *parent) : TrLabel(std::move(text), style, parent)
{
    setWordWrap(false);
    _whole = TrLabel::text();
    _styleFont = font();
}

void FittedTitle::retranslate()
{
    TrLabel::retranslate();
    _whole = text();
    fit();
}

void FittedTitle::restyle()
{
    TrLabel::restyle();
    // Taken before fit() shrinks the font again, since every later fit and size hint starts from
    // it.
    _styleFont = font();
    fit();
}

void FittedTitle::resizeEvent(QResizeEvent *event)
{
    TrLabel::resizeEvent(event);
    fit();
}

QSize FittedTitle::sizeHint() const
{
    const QFontMetrics fm(_styleFont);
    return {fm.horizontalAdvance(_whole) + 2 * margin() + 2, fm.height() + 2 * margin()};
}

QSize FittedTitle::minimumSizeHint() const
{
    const QFontMetrics fm(_styleFont);
    return {std::min(sizeHint().width(), fm.horizontalAdvance(QStringLiteral("Www…"))), sizeHint().height()};
}

void FittedTitle::fit()
{
    // Setting the font or text below may resize the label and lead back here.
    if (_fitting)
        return;
    _fitting = true;
    const int room = contentsRect().width() - 2 * margin();
    QFont font = _styleFont;
    const bool inPixels = font.pixelSize() > 0;
    const double start = inPixels ? font.pixelSize() : font.pointSizeF();
    QString shown = _whole;
    // A 16 pixel font is tried at 16, 15, 14, 13 and 12; the last size tried stays.
    for (double size = start; size >= start * smallestShare; size -= inPixels ? 1.0 : 0.5) {
        if (inPixels)
            font.setPixelSize(int(size));
        else
            font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(_whole) <= room || room <= 0)
            break;
    }
    if (room > 0 && QFontMetrics(font).horizontalAdvance(_whole) > room)
        shown = QFontMetrics(font).elidedText(_whole, Qt::ElideRight, room);
    if (this->font() != font)
        setFont(font);
    if (text() != shown)
        setText(shown);
    setPlainToolTip(this, shown != _whole ? _whole : QString());
    _fitting = false;
}
