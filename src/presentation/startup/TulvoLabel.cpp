#include "presentation/startup/TulvoLabel.h"

#include <QPoint>
#include <QTextDocument>
#include <QToolTip>

TulvoLabel::TulvoLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

TulvoLabel::TulvoLabel(const QString &text, QWidget *parent) : TulvoLabel(parent)
{
    setText(text);
}

void TulvoLabel::showOwnRichText()
{
    setProperty(ownRichTextProperty, true);
    setTextFormat(Qt::RichText);
}

bool TulvoLabel::showsOwnRichText() const
{
    return property(ownRichTextProperty).toBool() && textFormat() == Qt::RichText;
}

QString plainToolTipText(const QString &text)
{
    // A text Qt would not take for markup is shown as it is; any other goes
    // in escaped, inside a paragraph that keeps its line breaks.
    if (text.isEmpty() || !Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void setPlainToolTip(QWidget *widget, const QString &text)
{
    widget->setToolTip(plainToolTipText(text));
}

void showPlainToolTip(const QPoint &globalPosition, const QString &text, QWidget *widget)
{
    QToolTip::showText(globalPosition, plainToolTipText(text), widget);
}

void showPlainMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
