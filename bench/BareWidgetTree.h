/*
 * Builds a second widget tree by walking a live one. bareCopy is the entry: it lets bareWidget
 * make one widget, puts sizes, font and hidden state on it, then hands the source's layout to
 * bareItem, which calls bareCopy again for the widgets it meets. Children that no layout holds
 * come last and are placed by geometry. The source is only read and nothing is kept between calls.
 * The copies hang below the parent passed in; with a null parent the caller owns the result.
 */
#pragma once

// The bare counterpart of a widget tree, for the floors of the benchmarks
// that build screens: the same tree with plain Qt widgets (each class's bare
// counterpart with its text, font, sizes and size policy; tables with the
// same cells; the same layouts, margins and spacings; no style sheets,
// effects or translations).

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

// Declared ahead because the recursion runs both ways: bareItem and bareWidget call it, and it
// calls them.
inline QWidget *bareCopy(const QWidget *source, QWidget *parent);

// Returns a new item that belongs to nobody until the caller adds it to a layout, while the
// widgets inside it are already children of owner. The result is null for a window or an item with
// no content, so callers check before adding.
inline QLayoutItem *bareItem(QLayoutItem *item, QWidget *owner)
{
    if (QWidget *widget = item->widget()) {
        if (widget->isWindow())
            return nullptr;
        // Widgets of nested layouts get the same owner, as Qt wants the widgets of a whole layout
        // tree to be children of the widget that carries it.
        return new QWidgetItem(bareCopy(widget, owner));
    }
    // A box's stretch arrives here too, as an empty spacer with an expanding policy. Its factor is
    // held by the box, not the item, and is copied in the box branch.
    if (QSpacerItem *spacer = item->spacerItem()) {
        const QSizePolicy policy = spacer->sizePolicy();
        return new QSpacerItem(spacer->sizeHint().width(), spacer->sizeHint().height(), policy.horizontalPolicy(),
                               policy.verticalPolicy());
    }
    QLayout *layout = item->layout();
    if (!layout)
        return nullptr;
    QLayout *copy = nullptr;
    if (auto *grid = qobject_cast<const QGridLayout *>(layout)) {
        auto *g = new QGridLayout;
        // The two spacings are read apart because spacing() gives -1 for a grid whose horizontal
        // and vertical values differ.
        g->setHorizontalSpacing(grid->horizontalSpacing());
        g->setVerticalSpacing(grid->verticalSpacing());
        for (int c = 0; c < grid->columnCount(); ++c)
            g->setColumnStretch(c, grid->columnStretch(c));
        copy = g;
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, rows, columns;
            // The item index says nothing about the cell, so position and spans are asked for: a
            // heading across three columns gives 0, 0, 1, 3 and keeps that span in the copy.
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (QLayoutItem *child = bareItem(grid->itemAt(i), owner)) {
                child->setAlignment(grid->itemAt(i)->alignment());
                g->addItem(child, row, column, rows, columns, grid->itemAt(i)->alignment());
            }
        }
    } else if (auto *box = qobject_cast<const QBoxLayout *>(layout)) {
        auto *b = new QBoxLayout(box->direction());
        b->setSpacing(box->spacing());
        copy = b;
        for (int i = 0; i < box->count(); ++i)
            if (QLayoutItem *child = bareItem(box->itemAt(i), owner)) {
                child->setAlignment(box->itemAt(i)->alignment());
                b->addItem(child);
                // The index is the copy's own, since items without a copy are left out: if item 1
                // of three gives null, item 2 lands at index 1 and still gets stretch(2).
                b->setStretch(b->count() - 1, box->stretch(i));
            }
    } else if (auto *form = qobject_cast<const QFormLayout *>(layout)) {
        auto *f = new QFormLayout;
        copy = f;
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole);
            QLayoutItem *spanning = form->itemAt(row, QFormLayout::SpanningRole);
            for (auto [item, role] : {std::pair{label, QFormLayout::LabelRole}, std::pair{field, QFormLayout::FieldRole},
                                      std::pair{spanning, QFormLayout::SpanningRole}})
                if (QLayoutItem *copied = item ? bareItem(item, owner) : nullptr)
                    f->setItem(row, role, copied);
        }
    } else {
        // Any other layout: its items in a column.
        auto *b = new QVBoxLayout;
        copy = b;
        for (int i = 0; i < layout->count(); ++i)
            if (QLayoutItem *child = bareItem(layout->itemAt(i), owner))
                b->addItem(child);
    }
    copy->setContentsMargins(layout->contentsMargins());
    copy->setSizeConstraint(layout->sizeConstraint());
    return copy;
}

// A plain Qt widget standing for the source: the bare counterpart of its
// class with its text, font, sizes and size policy.
inline QWidget *bareWidget(const QWidget *source, QWidget *parent)
{
    // The order of the casts matters, as the first match wins. QLabel, the text edits, QTableView
    // and QScrollArea are all QFrames, and radio, check and tool buttons are all QAbstractButtons,
    // so the base classes are tested after them; moved up, they would swallow the special cases.
    if (auto *label = qobject_cast<const QLabel *>(source)) {
        auto *copy = new QLabel(parent);
        if (!label->pixmap().isNull())
            copy->setPixmap(label->pixmap());
        else
            copy->setText(label->text());
        copy->setWordWrap(label->wordWrap());
        copy->setAlignment(label->alignment());
        copy->setTextFormat(label->textFormat());
        return copy;
    }
    if (auto *radio = qobject_cast<const QRadioButton *>(source)) {
        auto *copy = new QRadioButton(radio->text(), parent);
        copy->setChecked(radio->isChecked());
        return copy;
    }
    if (auto *check = qobject_cast<const QCheckBox *>(source)) {
        auto *copy = new QCheckBox(check->text(), parent);
        copy->setChecked(check->isChecked());
        return copy;
    }
    if (auto *tool = qobject_cast<const QToolButton *>(source)) {
        auto *copy = new QToolButton(parent);
        copy->setText(tool->text());
        copy->setIcon(tool->icon());
        copy->setIconSize(tool->iconSize());
        return copy;
    }
    // Any other button, custom ones included, becomes a push button with the same icon and text.
    if (auto *button = qobject_cast<const QAbstractButton *>(source)) {
        auto *copy = new QPushButton(button->icon(), button->text(), parent);
        copy->setIconSize(button->iconSize());
        return copy;
    }
    if (auto *line = qobject_cast<const QLineEdit *>(source)) {
        auto *copy = new QLineEdit(line->text(), parent);
        copy->setPlaceholderText(line->placeholderText());
        copy->setReadOnly(line->isReadOnly());
        return copy;
    }
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(source)) {
        auto *copy = new QPlainTextEdit(plain->toPlainText(), parent);
        copy->setPlaceholderText(plain->placeholderText());
        copy->setReadOnly(plain->isReadOnly());
        return copy;
    }
    if (auto *rich = qobject_cast<const QTextEdit *>(source)) {
        auto *copy = new QTextEdit(parent);
        // Only the characters are taken; the formatting of the document is dropped.
        copy->setPlainText(rich->toPlainText());
        copy->setReadOnly(rich->isReadOnly());
        return copy;
    }
    if (auto *combo = qobject_cast<const QComboBox *>(source)) {
        auto *copy = new QComboBox(parent);
        for (int i = 0; i < combo->count(); ++i)
            copy->addItem(combo->itemText(i));
        // Set after the items, because the first item added to an empty box becomes current by
        // itself. A source with no selection (-1) is brought back to that here.
        copy->setCurrentIndex(combo->currentIndex());
        return copy;
    }
    if (auto *table = qobject_cast<const QTableView *>(source)) {
        // A table of the same cells (their texts), headings, widths and heights.
        auto *copy = new QTableView(parent);
        const QAbstractItemModel *cells = table->model();
        // Parented to the view, since setModel does not take ownership. A source without a model
        // gives an empty 0 x 0 one, and the cells checks in the loops below keep the null pointer
        // from being used.
        auto *model = new QStandardItemModel(cells ? cells->rowCount() : 0, cells ? cells->columnCount() : 0, copy);
        for (int column = 0; cells && column < cells->columnCount(); ++column)
            model->setHorizontalHeaderItem(column,
                                           new QStandardItem(cells->headerData(column, Qt::Horizontal).toString()));
        for (int row = 0; cells && row < cells->rowCount(); ++row)
            for (int column = 0; column < cells->columnCount(); ++column)
                model->setItem(row, column, new QStandardItem(cells->index(row, column).data().toString()));
        copy->setModel(model);
        copy->setShowGrid(table->showGrid());
        copy->horizontalHeader()->setVisible(table->horizontalHeader()->isVisible());
        copy->verticalHeader()->setVisible(table->verticalHeader()->isVisible());
        // Widths and heights come after setModel: before it the headers have no sections to
        // resize.
        for (int column = 0; cells && column < cells->columnCount(); ++column)
            copy->setColumnWidth(column, table->columnWidth(column));
        for (int row = 0; cells && row < cells->rowCount(); ++row)
            copy->setRowHeight(row, table->rowHeight(row));
        return copy;
    }
    if (auto *scroll = qobject_cast<const QScrollArea *>(source)) {
        auto *copy = new QScrollArea(parent);
        copy->setWidgetResizable(scroll->widgetResizable());
        copy->setHorizontalScrollBarPolicy(scroll->horizontalScrollBarPolicy());
        copy->setVerticalScrollBarPolicy(scroll->verticalScrollBarPolicy());
        // Built without a parent because setWidget moves the finished widget into the area's
        // viewport and takes ownership.
        if (scroll->widget())
            copy->setWidget(bareCopy(scroll->widget(), nullptr));
        return copy;
    }
    if (auto *frame = qobject_cast<const QFrame *>(source)) {
        auto *copy = new QFrame(parent);
        copy->setFrameShape(frame->frameShape());
        return copy;
    }
    return new QWidget(parent);
}

// The source's bare copy with its children: those in its layout in a copy
// of the layout, the others at their place.
inline QWidget *bareCopy(const QWidget *source, QWidget *parent)
{
    QWidget *copy = bareWidget(source, parent);
    copy->setSizePolicy(source->sizePolicy());
    copy->setMinimumSize(source->minimumSize());
    copy->setMaximumSize(source->maximumSize());
    // A font is copied only where the source set its own; elsewhere the copy goes on inheriting
    // from its parent.
    if (source->testAttribute(Qt::WA_SetFont))
        copy->setFont(source->font());
    // isHidden rather than !isVisible: a child that is out of sight only because its parent is not
    // shown yet must not be hidden for good in the copy.
    if (source->isHidden())
        copy->hide();
    // The children of these two are their viewport, scroll bars and headers, which the new widget
    // makes for itself.
    if (qobject_cast<const QScrollArea *>(source) || qobject_cast<const QTableView *>(source))
        return copy;  // its widget, or its cells, are copied with it
    if (QLayout *layout = source->layout()) {
        // A QLayout is itself a QLayoutItem, so the top layout takes the same path as nested ones
        // and comes back through layout().
        auto *item = bareItem(layout, copy);
        if (auto *copied = item ? item->layout() : nullptr)
            copy->setLayout(copied);
    }
    const QLayout *layout = source->layout();
    for (QObject *child : source->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // Layouts, models and other plain objects are children as well and are passed over, as are
        // dialogs and other windows.
        if (!widget || widget->isWindow())
            continue;
        if (layout && layout->indexOf(widget) >= 0)
            continue;
        bool inNested = false;
        if (layout) {
            // indexOf sees direct items only. A button in a row inside a column gives -1 there, so
            // the nested layouts are searched too; otherwise it would be copied a second time as a
            // loose child. The std::function gives the lambda a name by which it can call itself.
            std::function<bool(const QLayout *)> holds = [&](const QLayout *l) {
                for (int i = 0; i < l->count(); ++i) {
                    QLayoutItem *it = l->itemAt(i);
                    if (it->widget() == widget || (it->layout() && holds(it->layout())))
                        return true;
                }
                return false;
            };
            inNested = holds(layout);
        }
        if (inNested)
            continue;
        QWidget *loose = bareCopy(widget, copy);
        // Geometry is relative to the parent, so the same numbers give the same place. No layout
        // will move this widget, so the source must have been laid out before it is copied.
        loose->setGeometry(widget->geometry());
    }
    return copy;
}

