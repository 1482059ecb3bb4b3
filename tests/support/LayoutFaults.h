#pragma once

// What a user would see as a broken screen, looked for in a widget tree:
// a visible widget that reaches past the visible area of its page or dialog,
// or past its own parent (which cuts it off), a page that scrolls sideways,
// a label, button, title or heading that shows less than its text without an
// ellipsis, a word of a wrapped label wider than the label, an option whose
// text does not show whole (options wrap, they are never cut), a wrapped line
// (an error under a field or an option group) cut at the bottom, a text box
// narrower than its hint, a read-only box that shows only the tail of its
// text, a grid that cuts a text or heading while another column (the action
// column too) has room, and in a dialog a button not wholly in sight (below
// the visible part of a scrolling form, say). Each fault is one line naming
// the widget, its text and its sizes.

#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/form-controls/TulvoStepper.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/datatable/DalmiDataGridParts.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/Responsive.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTableView>
#include <QTextDocument>
#include <QWidget>

namespace layoutfaults {

inline constexpr QChar ellipsis(0x2026);
inline constexpr QChar softHyphen(0x00AD);

// "QLabel errorText \"…\"" or the chain of object names up to the root.
inline QString describe(const QWidget *widget, const QString &text = QString())
{
    QStringList path;
    for (const QWidget *w = widget; w && !w->isWindow() && path.size() < 4; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            path.prepend(w->objectName());
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!path.isEmpty())
        name += QLatin1Char(' ') + path.join(QLatin1Char('/'));
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.left(60));
    return name;
}

inline QString plainText(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The widest of the text's words (between blanks).
inline int widestWord(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    return widest;
}

// The room a widget's text has: its contents less the style sheet's padding,
// which Qt keeps in the contents rectangle of labels only.
inline int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

class Finder {
public:
    QStringList faults;
    // A dialog's buttons must be wholly in sight, a scrolling form's too.
    bool buttonsInSight = false;

    // The widget tree under root, whose visible area is `area` (in root's
    // coordinates); a scroll area that holds a page of its own (not a list)
    // bounds its page sideways only.
    void check(QWidget *root, const QRect &area, bool vertical = true)
    {
        const QRect visible(root->mapToGlobal(area.topLeft()), area.size());
        visit(root, visible, vertical, root, visible);
    }

private:
    // sight: what of the window the user sees at this depth (the visible
    // parts of the scroll areas around the widget).
    void visit(QWidget *widget, const QRect &clip, bool vertical, QWidget *root, const QRect &sight)
    {
        if (widget != root) {
            if (widget->isWindow() || !widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
                return;
            const QRect at(widget->mapToGlobal(QPoint()), widget->size());
            if (buttonsInSight && qobject_cast<QAbstractButton *>(widget)
                && !sight.adjusted(-1, -1, 1, 1).contains(at)) {
                faults << QStringLiteral("%1 at y %2..%3 is not wholly in sight (%4..%5 shows)")
                              .arg(describe(widget, textOf(widget)))
                              .arg(at.top() - clip.top())
                              .arg(at.bottom() - clip.top())
                              .arg(sight.top() - clip.top())
                              .arg(sight.bottom() - clip.top());
                return;
            }
            if (const QWidget *parent = widget->parentWidget(); parent && !parent->isWindow() && !isScrollPart(widget)) {
                const QRect inParent(widget->mapTo(parent, QPoint()), widget->size());
                if (!parent->rect().adjusted(-1, -1, 1, 1).contains(inParent)) {
                    faults << QStringLiteral("%1 at x %2..%3, y %4..%5 reaches past its parent %6 (%7x%8), which cuts it off")
                                  .arg(describe(widget, textOf(widget)))
                                  .arg(inParent.left())
                                  .arg(inParent.right())
                                  .arg(inParent.top())
                                  .arg(inParent.bottom())
                                  .arg(describe(parent))
                                  .arg(parent->width())
                                  .arg(parent->height());
                    return;
                }
            }
            const bool across = at.left() >= clip.left() - 1 && at.right() <= clip.right() + 1;
            const bool upDown = !vertical || (at.top() >= clip.top() - 1 && at.bottom() <= clip.bottom() + 1);
            if (!across || !upDown) {
                faults << QStringLiteral("%1 at x %2..%3, y %4..%5 outside the visible %6..%7, %8..%9")
                              .arg(describe(widget, textOf(widget)))
                              .arg(at.left() - clip.left())
                              .arg(at.right() - clip.left())
                              .arg(at.top() - clip.top())
                              .arg(at.bottom() - clip.top())
                              .arg(0)
                              .arg(clip.width() - 1)
                              .arg(0)
                              .arg(clip.height() - 1);
                return;  // its children would repeat the fault
            }
            checkText(widget);
        }
        if (auto *option = qobject_cast<LabeledRadio *>(widget))
            checkOption(option);
        if (auto *stepper = qobject_cast<TulvoStepper *>(widget))
            checkStepper(stepper);
        if (auto *scroll = qobject_cast<QScrollArea *>(widget); scroll && scroll->widget()) {
            if (scroll->horizontalScrollBar()->isVisible() || scroll->widget()->width() > scroll->viewport()->width() + 1)
                faults << QStringLiteral("%1 scrolls sideways (content %2, visible %3; its widest parts: %4)")
                              .arg(describe(scroll))
                              .arg(scroll->widget()->width())
                              .arg(scroll->viewport()->width())
                              .arg(widestParts(scroll->widget(), scroll->viewport()->width()));
            QWidget *viewport = scroll->viewport();
            const QRect visible(viewport->mapToGlobal(QPoint()), viewport->size());
            visit(scroll->widget(), visible.intersected(clip.adjusted(0, -100000, 0, 100000)), false, root,
                  visible.intersected(sight));
            return;
        }
        if (auto *grid = qobject_cast<DalmiDataGrid *>(widget))
            checkGrid(grid);
        // Lists, tables and text editors manage what they show themselves.
        if (qobject_cast<QAbstractScrollArea *>(widget))
            return;
        for (QObject *child : widget->children())
            if (auto *w = qobject_cast<QWidget *>(child))
                visit(w, clip, vertical, root, sight);
    }

    // A scroll area's page and viewport are larger than what shows of them
    // on purpose.
    static bool isScrollPart(const QWidget *widget)
    {
        const QWidget *parent = widget->parentWidget();
        return qobject_cast<const QAbstractScrollArea *>(parent)
            || (parent && qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()));
    }

    // An option shows its whole text: broken between words into as many
    // lines as its room needs, never cut.
    void checkOption(LabeledRadio *option)
    {
        const QString text = option->params().optionText;
        const QRect room = option->textRect();
        if (text.isEmpty() || room.isEmpty())
            return;
        const QFontMetrics fm(option->font());
        const int widestWord = layoutfaults::widestWord(fm, text);
        const int needed =
            fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::AlignLeft | Qt::TextWordWrap, text).height();
        if (widestWord > room.width() + 1 || needed > room.height() + 1)
            faults << QStringLiteral("%1: the option's text needs %2 px high (a word %3 px wide), it has %4x%5")
                          .arg(describe(option, text))
                          .arg(needed)
                          .arg(widestWord)
                          .arg(room.width())
                          .arg(room.height());
    }

    // A title of the horizontal stepper is whole or ends in an ellipsis,
    // never cut off at its edge.
    void checkStepper(TulvoStepper *stepper)
    {
        if (stepper->type() != TulvoStepperType::horizontal)
            return;
        for (int i = 0; i < stepper->steps().size(); ++i) {
            QWidget *entry = stepper->stepEntry(i);
            if (!entry || !entry->isVisible())
                continue;
            const TulvoStepper::TitleLines shown = stepper->shownTitle(i);
            const QString line = shown.lines.value(0);
            // The dot, its gap, then the title.
            const int room = entry->width() - 8;
            const int needed = QFontMetrics(shown.font).horizontalAdvance(line);
            if (shown.lines.size() != 1 || (needed > room + 1 && !line.contains(ellipsis))
                || (shown.cut && !line.endsWith(ellipsis)))
                faults << QStringLiteral("%1: the step title \"%2\" shows as \"%3\", %4 px in %5")
                              .arg(describe(entry))
                              .arg(stepper->titleText(i), shown.lines.join(QLatin1Char('|')))
                              .arg(needed)
                              .arg(room);
        }
    }

    // The parts of a page that need more than the visible width, innermost first.
    static QString widestParts(QWidget *page, int visible)
    {
        QStringList parts;
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->isVisible() && w->minimumSizeHint().width() > visible && parts.size() < 6
                && !qobject_cast<QAbstractScrollArea *>(w->parentWidget()))
                parts << QStringLiteral("%1 needs %2").arg(describe(w)).arg(w->minimumSizeHint().width());
        return parts.isEmpty() ? QStringLiteral("none found") : parts.join(QStringLiteral(", "));
    }

    static QString textOf(const QWidget *widget)
    {
        if (auto *label = qobject_cast<const QLabel *>(widget))
            return label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            return button->text();
        if (auto *edit = qobject_cast<const QLineEdit *>(widget))
            return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        return QString();
    }

    void checkText(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(label);
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            checkLineEdit(edit);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            checkButton(button);
    }

    void checkLabel(QLabel *label)
    {
        const QString text = label->text();
        if (text.isEmpty() || text.contains(ellipsis) || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            return;
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        const QFontMetrics fm(label->font());
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height() + 2)
                faults << QStringLiteral("%1 wraps to %2 px but is %3 high")
                              .arg(describe(label, text))
                              .arg(needed)
                              .arg(label->height());
            // A word wider than the label is cut at its edge ("Qualifizierungspro").
            else if (const int word = widestWord(fm, text); word > room.width() + 1)
                faults << QStringLiteral("%1: a word needs %2 px, the label shows %3")
                              .arg(describe(label, text))
                              .arg(word)
                              .arg(room.width());
            return;
        }
        const int needed = widestLine(fm, text);
        if (needed > room.width() + 1)
            faults << QStringLiteral("%1 needs %2 px, shows %3").arg(describe(label, text)).arg(needed).arg(room.width());
        else if (fm.height() > room.height() + 3)
            faults << QStringLiteral("%1 is %2 px high, its font %3").arg(describe(label, text)).arg(room.height()).arg(fm.height());
    }

    void checkButton(QAbstractButton *button)
    {
        const QString text = plainText(button->text());
        if (text.isEmpty() || text.contains(ellipsis))
            return;
        int needed = QFontMetrics(button->font()).horizontalAdvance(text);
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            needed = button->sizeHint().width() - 2;
        else
            needed += 4;
        if (needed > button->width())
            faults << QStringLiteral("%1 needs %2 px, is %3").arg(describe(button, text)).arg(needed).arg(button->width());
    }

    void checkLineEdit(QLineEdit *edit)
    {
        const QFontMetrics fm(edit->font());
        // What the box shows of its text: its width less frame and margins.
        const QMargins margins = edit->textMargins();
        const int room = edit->width() - margins.left() - margins.right() - 8
                         - (edit->hasFrame() ? 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0);
        if (edit->text().isEmpty()) {
            const QString hint = edit->placeholderText();
            if (!hint.isEmpty() && fm.horizontalAdvance(hint) > room)
                faults << QStringLiteral("%1: its hint needs %2 px, the box has %3")
                              .arg(describe(edit, hint))
                              .arg(fm.horizontalAdvance(hint))
                              .arg(room);
            return;
        }
        if (edit->isReadOnly() && fm.horizontalAdvance(edit->text()) > room && edit->cursorPosition() > 0)
            faults << QStringLiteral("%1: read-only, shows only the end of its text (%2 px in %3)")
                          .arg(describe(edit, edit->text()))
                          .arg(fm.horizontalAdvance(edit->text()))
                          .arg(room);
    }

    void checkGrid(DalmiDataGrid *grid)
    {
        QHeaderView *header = grid->header();
        if (!header || !header->isVisible())
            return;
        const int columns = grid->params().columnConfigs.size();
        const QFontMetrics fm(tulvoFont(responsiveWidgetSizer(header, 12.0, 13.5)));
        for (int i = 0; i < columns; ++i) {
            const QString shown = grid->shownHeading(i);
            const int lines = int(shown.count(QLatin1Char('\n'))) + 1;
            if (lines * fm.lineSpacing() > header->height())
                faults << QStringLiteral("%1 heading \"%2\" in %3 lines, the header is %4 high")
                              .arg(describe(grid))
                              .arg(shown)
                              .arg(lines)
                              .arg(header->height());
        }
        checkGridColumns(grid, fm);
    }

    // The narrowest a heading can be drawn in two lines, broken between
    // words, after a hyphen inside a word or at a soft hyphen (which then
    // shows as "-"); a heading without such a break, on one line.
    static int twoLineWidth(const QFontMetrics &fm, const QString &heading)
    {
        const QString text = heading.simplified();
        const auto advance = [&fm](QString line) { return fm.horizontalAdvance(line.remove(softHyphen)); };
        int narrowest = advance(text);
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (text.at(at) == QLatin1Char(' '))
                narrowest = std::min(narrowest, std::max(advance(text.left(at)), advance(text.mid(at + 1))));
            else if (text.at(at) == softHyphen)
                narrowest = std::min(narrowest, std::max(advance(text.left(at) + QLatin1Char('-')),
                                                         advance(text.mid(at + 1))));
            else if (text.at(at) == QLatin1Char('-') && at > 0 && at + 1 < text.size()
                     && text.at(at - 1).isLetterOrNumber() && text.at(at + 1).isLetter())
                narrowest = std::min(narrowest, std::max(advance(text.left(at + 1)), advance(text.mid(at + 1))));
        }
        return narrowest;
    }

    // Columns are sized by what they hold: a text or heading is cut only
    // where no other column has room to spare, and a column that has room
    // to give is one wider than its texts and its heading in two lines need
    // (its heading would wrap; the header grows for all). Read are the first
    // rows, which a list always shows, and texts of text columns.
    void checkGridColumns(DalmiDataGrid *grid, const QFontMetrics &headingMetrics)
    {
        QTableView *view = grid->view();
        const DalmiDataGridModel *model = grid->model();
        if (!view || !model || view->horizontalScrollBar()->isVisible())
            return;
        constexpr int padding = 2 * 12;       // the cells' padding
        constexpr int spareEnough = 16;       // room a column could give away
        const QFontMetrics cellMetrics(tulvoFont(responsiveWidgetSizer(view, 12, 14)));
        const int rows = std::min(model->rowCount(), 10);
        QStringList cut;
        QStringList spare;
        for (int i = 0; i < model->contentColumns(); ++i) {
            if (model->cellKind(i) != DalmiDataGridModel::CellKind::text)
                continue;
            const QString heading = grid->params().columnConfigs.at(i).title.text().remove(softHyphen);
            const int room = view->columnWidth(i) - padding;
            int widest = 0;
            QString widestText;
            int cutTexts = 0;
            for (int r = 0; r < rows; ++r) {
                const DalmiDataGridModel::Row *row = model->row(r);
                const QString text = row ? row->texts.value(i) : QString();
                const int needed = cellMetrics.horizontalAdvance(text);
                if (needed > widest) {
                    widest = needed;
                    widestText = text;
                }
                cutTexts += needed > room ? 1 : 0;
            }
            if (cutTexts > 0)
                cut << QStringLiteral("%1 texts of \"%2\" (\"%3\" needs %4 px, has %5)")
                           .arg(cutTexts)
                           .arg(heading, widestText.left(40))
                           .arg(widest)
                           .arg(room);
            if (!grid->headingToolTip(i).isEmpty())
                cut << QStringLiteral("heading \"%1\"").arg(heading);
            const int arrow = grid->sortArrowRect(i).isEmpty() ? 0 : grid->sortArrowRect(i).width() + 4;
            const int headingNeeds =
                twoLineWidth(headingMetrics, grid->params().columnConfigs.at(i).title.text()) + arrow;
            const int left = room - std::max(widest, headingNeeds);
            if (left > spareEnough)
                spare << QStringLiteral("\"%1\" (%2 px wide, its texts need %3, its heading in two lines %4)")
                             .arg(heading)
                             .arg(room)
                             .arg(widest)
                             .arg(headingNeeds);
        }
        // The action column: the icons its first rows show, from the
        // leftmost to the rightmost with the room right of them, and its
        // heading.
        const int actions = model->actionColumn();
        int icons = 0;
        for (int r = 0; r < rows; ++r) {
            QRect shown;
            for (GridAction action : {GridAction::view, GridAction::edit, GridAction::deleteRow, GridAction::pdf,
                                      GridAction::email, GridAction::maintenance, GridAction::sync})
                if (const QRect at = grid->actionRect(r, action); !at.isEmpty())
                    shown = shown.united(at);
            if (!shown.isEmpty())
                icons = std::max(icons, shown.width() + dalmigrid::actionInset(grid->params().options));
        }
        const int actionsHeading = model->showsActionsHeading()
            ? headingMetrics.horizontalAdvance(tulvoText(QStringLiteral("LBLActions"))) + padding
            : 0;
        if (const int left = view->columnWidth(actions) - std::max(icons, actionsHeading); left > spareEnough)
            spare << QStringLiteral("the actions (%1 px wide, their icons need %2, their heading %3)")
                         .arg(view->columnWidth(actions))
                         .arg(icons)
                         .arg(actionsHeading);
        if (!cut.isEmpty() && !spare.isEmpty())
            faults << QStringLiteral("%1 cuts %2 while %3 has room")
                          .arg(describe(grid), cut.join(QStringLiteral(", ")), spare.join(QStringLiteral(", ")));
    }
};

// The faults of a page or a dialog: everything under root inside area (in
// root's coordinates; root's own rectangle when empty).
inline QStringList find(QWidget *root, QRect area = QRect())
{
    Finder finder;
    finder.check(root, area.isEmpty() ? root->rect() : area);
    return finder.faults;
}

// The faults of a dialog, whose buttons must also be wholly in sight.
inline QStringList findInDialog(QWidget *dialog)
{
    Finder finder;
    finder.buttonsInSight = true;
    finder.check(dialog, dialog->rect());
    return finder.faults;
}

} // namespace layoutfaults
