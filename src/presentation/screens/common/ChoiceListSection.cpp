/*
 * Keeps the ticked choices and the typed items of a section and builds the widgets that change
 * them. A box edits the working list of choices directly, while the loaded list stays as it was,
 * so the edit history can set the new text against the old one. The typed items are changed
 * through the entry list and its row editor. A missing required choice is reported on two paths,
 * the edit field's own check and check(), which share one message.
 */
#include "presentation/screens/common/ChoiceListSection.h"

#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"

#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The texts of a list joined for the edit history: in order, blanks left out.
QString joinedChoices(const QStringList &texts)
{
    // Trimming serves the test only, and a kept text goes in unchanged: "A", " ", "B" gives "A;B".
    QStringList kept;
    for (const QString &text : texts)
        if (!text.trimmed().isEmpty())
            kept << text;
    return kept.join(QLatin1Char(';'));
}

} // namespace

Json ChoiceListEntry::get(const QString &k) const
{
    // The grid's one column and its rows are given the same row key, so another key means a wiring
    // mistake and throws instead of showing an empty cell.
    if (k != key)
        throw ArgumentError("propery not found");
    return text.value_or(QString()).toStdString();
}

// The choices are copied into _choices before the parameter is moved into _storedChoices. Members
// are initialised in the order the class declares them, so swapping the two fields would make the
// copy read a moved-from list.
ChoiceListSection::ChoiceListSection(StepView *view, ChoiceListSpec spec, QStringList choices,
                                     const QStringList &others, QWidget *parent)
    : TulvoWidget(parent), _view(view), _spec(std::move(spec)), _choices(choices), _storedChoices(std::move(choices))
{
    setObjectName(QStringLiteral("choiceList"));
    // The loaded rows are in place before the list below is built on them.
    for (const QString &text : others)
        _otherRows.emplace_back(_spec.rowKey, text);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    _choicesLabel = new TulvoLabelText({.isMandatory = _spec.isChoiceRequired, .labelText = _spec.choicesLabel}, this);
    _choicesLabel->setObjectName(QStringLiteral("choicesLabel"));
    column->addWidget(_choicesLabel);
    const QPointer<ChoiceListSection> self(this);
    view->bindEditField(_choicesLabel,
                        {.key = _spec.choicesKey,
                         .newValue = [this] { return joinedChoices(_choices); },
                         .oldValue = [this] { return joinedChoices(_storedChoices); },
                         .check =
                             [this] {
                                 // An optional choice passes even when empty, and passing also
                                 // hides a message left by an earlier attempt. Unlike check(),
                                 // this path does not point at the label.
                                 const bool passes = !_spec.isChoiceRequired || !_choices.isEmpty();
                                 setNoChoiceShown(!passes);
                                 return passes;
                             },
                         .onEditing =
                             [self](bool isEditing) {
                                 if (self && isEditing)
                                     self->unlockBoxes();
                             }});
    // The boxes go into the column before the message, so the message stands below them. _noChoice
    // is still null while they are built.
    buildBoxes(column);

    _noChoice = new TrLabel(_spec.noChoiceMessage, errorLabelTextStyle, this);
    _noChoice->setObjectName(QStringLiteral("noChoiceMessage"));
    _noChoice->setWordWrap(true);
    _noChoice->hide();
    column->addWidget(_noChoice);

    // A local copy lets the row factory below hold the key itself instead of reaching through the
    // section.
    const QString rowKey = _spec.rowKey;
    _others = new StepEntryList(
        {.title = _spec.othersLabel,
         .addTooltip = _spec.addTooltip,
         .dialogTitle = _spec.dialogTitle,
         .columns = {GridColumn{_spec.columnTitle, std::make_shared<ColumnConfig>()}},
         .columnKeys = {rowKey},
         .editor = textRowEditor(_otherRows, &ChoiceListEntry::text,
                                 {_spec.entryLabel, _spec.entryHint, _spec.entryMessage},
                                 [rowKey] { return ChoiceListEntry(rowKey, QString()); }),
         .isReadOnly = view->isReadOnly(),
         .hidesEmptyGrid = _spec.hidesEmptyGrid,
         .dialogWidth = 500,
         .fitTo = view},
        this);
    _others->setObjectName(QStringLiteral("others"));
    column->addWidget(_others);
}

ChoiceListSection *ChoiceListSection::fill(StepForm *form, ChoiceListSpec spec, QStringList choices,
                                           const QStringList &others)
{
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 10, 10, 10);
    auto *section = new ChoiceListSection(form->view(), std::move(spec), std::move(choices), others, form);
    column->addWidget(section);
    column->addStretch(1);
    return section;
}

void ChoiceListSection::buildBoxes(QVBoxLayout *column)
{
    auto *boxes = new QGridLayout;
    boxes->setHorizontalSpacing(20);
    boxes->setVerticalSpacing(4);
    // The number of columns is settled once, when the boxes are built; a later change of the
    // window's width does not rearrange them.
    const int columns = _spec.twoColumnsOnDesktop && Responsive::isDesktop(this) ? 2 : 1;
    const bool locked = _view->isReadOnly();
    for (int i = 0; i < _spec.choices.size(); ++i) {
        const TrText label = _spec.choices[i];
        // A text stored in any language ticks its box; unticking takes out that text.
        const ChoiceOption option = label.isKey() ? ChoiceOption::key(label.value()) : ChoiceOption::literal(label.value());
        // The handler gets the state before the click, so false means the box is being ticked.
        // Unticking A in "A, B" leaves "B", and ticking it again gives "B, A". The search for the
        // position is repeated at each click because earlier clicks shift the list.
        auto *box = new TulvoCheckBox({.value = option.indexIn(_choices) >= 0,
                                       .onChanged =
                                           [this, option](bool before) {
                                               // The text in the language of the moment of ticking.
                                               if (!before)
                                                   _choices.append(option.text());
                                               else if (const qsizetype at = option.indexIn(_choices); at >= 0)
                                                   _choices.removeAt(at);
                                           },
                                       .labelText = label,
                                       .height = 20,
                                       .width = 500,
                                       .isReadOnly = locked},
                                      this);
        box->setObjectName(QStringLiteral("choice%1").arg(i + 1));
        // Boxes fill row by row: with two columns, the box at index 3 lands in row 1, column 1,
        // counted from zero.
        boxes->addWidget(box, i / columns, i % columns);
        _boxes << box;
    }
    column->addLayout(boxes);
}

// The edit icon of the choice's label unlocks the boxes of a read-only step;
// they stay unlocked until the screen is left.
void ChoiceListSection::unlockBoxes()
{
    // as_const keeps the loop from detaching the Qt list; the boxes it points to can still be
    // changed.
    for (TulvoCheckBox *box : std::as_const(_boxes))
        box->setReadOnly(false);
}

QStringList ChoiceListSection::otherTexts() const
{
    // An entry without a text is returned as an empty string, so the result has as many items as
    // there are rows.
    QStringList texts;
    for (const ChoiceListEntry &entry : _otherRows)
        texts << entry.text.value_or(QString());
    return texts;
}

bool ChoiceListSection::isNoChoiceShown() const
{
    // isHidden looks at the message's own flag. isVisible would also be false while a parent is
    // not shown, even with the message switched on.
    return _noChoice && !_noChoice->isHidden();
}

void ChoiceListSection::setNoChoiceShown(bool shown)
{
    if (_noChoice)
        _noChoice->setVisible(shown);
}

bool ChoiceListSection::check()
{
    if (!_spec.isChoiceRequired)
        return true;
    // Ticking a box does not remove the message: only the next attempt does.
    const bool passes = !_choices.isEmpty();
    // Set on success too, so a passing attempt clears the message of a failed one.
    setNoChoiceShown(!passes);
    if (!passes)
        _view->pointAtError(_choicesLabel);
    return passes;
}

TulvoButton *ChoiceListSection::addButton() const
{
    return _others->addButton();
}

DalmiDataGrid *ChoiceListSection::grid() const
{
    return _others->grid();
}

StepEntryDialog *ChoiceListSection::dialog() const
{
    return _others->dialog();
}

TulvoFormTextBox *ChoiceListSection::entryField() const
{
    // Without any dialog field this yields a null pointer, so callers need the dialog to be open
    // before they use the result.
    return _others->dialogFields().value(0);
}
