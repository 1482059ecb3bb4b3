#pragma once

#include <QLabel>
#include <QMessageBox>

class QPoint;

// The program's label. It shows its text as it stands (Qt::PlainText), so a
// text from the server, the local store or the user never turns into markup:
// "<b>" stays "<b>", a link is no link and an image source is never read.
// Every label of the program is one of these (or derives from it); a bare
// QLabel guesses the format from the text and would render such a text.
//
// Rich text is for the program's own translated texts alone, and only by
// asking for it with showOwnRichText(); a value from outside that goes into
// such a text is escaped first (ownRichText::escaped).
class TulvoLabel : public QLabel {
    Q_OBJECT
public:
    explicit TulvoLabel(QWidget *parent = nullptr);
    explicit TulvoLabel(const QString &text, QWidget *parent = nullptr);

    // From now on the text is the program's own markup (Qt::RichText).
    void showOwnRichText();
    bool showsOwnRichText() const;

    // The property that marks a label showing the program's own markup, for
    // checks that walk the widgets.
    static constexpr const char *ownRichTextProperty = "tulvoOwnRichText";
};

namespace ownRichText {

// A value from outside, escaped for a place in the program's own markup.
inline QString escaped(const QString &outside) { return outside.toHtmlEscaped(); }

} // namespace ownRichText

// Tool tips are drawn as rich text whenever their text looks like markup:
// these show a text as it stands, whatever it holds.
void setPlainToolTip(QWidget *widget, const QString &text);
void showPlainToolTip(const QPoint &globalPosition, const QString &text, QWidget *widget);
// The text a widget's tool tip must be given to show the plain text as it stands.
QString plainToolTipText(const QString &text);

// A message box whose text is shown as it stands.
void showPlainMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent = nullptr);
