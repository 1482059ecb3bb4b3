/*
 * Builds two form dialogs, one for a weighing range with four texts and one for an accessory with
 * a single name. Each puts its fields into a content widget and hands that to a dialog box whose
 * Cancel, Done and Clear call back into the dialog. Done validates, saves and accepts, in that
 * order, and the caller reads the texts afterwards. In the read-only form the fields are locked
 * and the box is told to leave out Done and Clear.
 */
#include "presentation/screens/logbook/LogbookRangeDialog.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "servicelayer/logbook/LogbookRequest.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// Length limit given to the input formatter of all the fields in both dialogs; the empty
// expression beside it sets no pattern.
constexpr int maxLength = 500;

// Makes a validator that returns the error text for an empty field and nothing for a filled one. A
// single space counts as filled, since the text is not trimmed. The validator keeps the bare
// pointer, so the key must outlive it, as a string literal does.
FieldValidator required(const char *errorKey)
{
    return [errorKey](const QString &text) -> std::optional<TrText> {
        if (text.isEmpty())
            return TrText::key(QString::fromUtf8(errorKey));
        return std::nullopt;
    };
}

// The read-only view marks all four fields, the editable dialog its two
// required ones.
TulvoFormTextBox *rangeField(const char *label, const char *hint, const std::optional<QString> &value,
                             bool isReadOnly, FieldValidator validator, QWidget *parent)
{
    // Read before the validator is moved into the field, because a moved-from function can no
    // longer be tested reliably. When adding, the maximum weight has a validator and is marked,
    // while the minimum weight gets an empty one and is not; in the view both are marked.
    const bool isMandatory = isReadOnly || bool(validator);
    return new TulvoFormTextBox({.isMandatory = isMandatory,
                                 .labelText = label,
                                 .hintText = hint,
                                 .initialValue = value.value_or(QString()),
                                 .validator = std::move(validator),
                                 .inputFormatters = {QRegularExpression(), maxLength},
                                 .maxLines = 1,
                                 .isReadOnly = isReadOnly,
                                 .isAlwaysReadOnly = isReadOnly},
                                parent);
}

// Shared set-up of both dialogs. It must run before the box is added, because layout() returns the
// column created here and would be null without it.
QDialog *frame(QDialog *dialog, const char *name)
{
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setModal(true);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 0);
    return dialog;
}

} // namespace

LogbookRangeDialog::LogbookRangeDialog(Mode mode, const Range &range, QWidget *parent)
    : TulvoDialog(parent), _mode(mode), _range(range)
{
    frame(this, "LogbookRangeDialog");
    // A click beside it closes the dialog, as Cancel does: a popup window
    // (the popup flag added to the dialog's would make it a tool window).
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Popup);
    const bool view = mode == Mode::View;
    _content = new QWidget;
    auto *fields = new QVBoxLayout(_content);
    fields->setContentsMargins(0, 0, 10, 0);
    fields->setSpacing(4);
    // When adding, the fields start empty even if the given range has texts. That range is still
    // stored, and range() builds on it.
    const bool filled = mode != Mode::Add;
    const std::optional<QString> none;
    _maxWeight = rangeField("LogBook.LBLWeighingrange", "LogBook.LBLEnterweighingrange",
                            filled ? range.maxWeight : none, view, required("LogBook.ERREnterweighingrange"), _content);
    _readOutWeight = rangeField("LogBook.LBLScaleinterval", "LogBook.LBLEnterscaleinterval",
                                filled ? range.readOutWeight : none, view, required("LogBook.ERREnterscaleinterval"),
                                _content);
    // Both optional: an empty one is sent as not applicable.
    _verificationValue = rangeField("LogBook.LBLVerficationvalue", "LogBook.LBLEnterverficationvalue",
                                    filled ? range.verificationValue : none, view, {}, _content);
    _minWeight = rangeField("LogBook.LBLMinimumvalue", "LogBook.LBLEnterminimumvalue", filled ? range.minWeight : none,
                            view, {}, _content);
    _verificationValue->setObjectName(QStringLiteral("verificationValue"));
    _minWeight->setObjectName(QStringLiteral("minWeight"));
    _maxWeight->setObjectName(QStringLiteral("maxWeight"));
    _readOutWeight->setObjectName(QStringLiteral("readOutWeight"));
    // This order is the one on screen: maximum weight, scale interval, verification value, minimum
    // weight. It differs from the order in which the fields are created.
    for (TulvoFormTextBox *field : {_maxWeight, _readOutWeight, _verificationValue, _minWeight})
        fields->addWidget(field);
    fields->addStretch(1);
    // The focus is queued so that it is set from the event loop, after the constructor has
    // finished. With this dialog as the context object, the call is dropped if the dialog is
    // destroyed first.
    if (!view)
        QMetaObject::invokeMethod(this, [this] { _maxWeight->field()->setFocus(); }, Qt::QueuedConnection);

    // Three switches follow the one view flag, so a shown range offers neither Done nor Clear,
    // while adding and editing offer both.
    _box = new TulvoDialogbox({.title = "LogBook.LBLAdddevicedetails",
                               .content = _content,
                               .contentWidth = 510,
                               .contentHeight = 415,
                               .showDone = !view,
                               .isClearEnabled = !view,
                               .hasClear = !view,
                               .onCancel = [this] { reject(); },
                               .onDone = [this] { done(); },
                               .onClear = [this] { clear(); }},
                              this);
    layout()->addWidget(_box);
    setCancelButton(_box->cancelButton());
}

Range LogbookRangeDialog::range() const
{
    // Starting from the stored range keeps whatever else it carries; only the four texts are
    // replaced. The fields are read as they stand, so a call before Done returns unvalidated text.
    Range r = _range;
    r.maxWeight = _maxWeight->text();
    r.readOutWeight = _readOutWeight->text();
    r.verificationValue = _verificationValue->text();
    r.minWeight = _minWeight->text();
    return r;
}

void LogbookRangeDialog::done()
{
    if (_mode == Mode::View) {
        accept();
        return;
    }
    // A true result means that a field was refused: the dialog stays open, and nothing is saved or
    // accepted.
    if (TulvoForm::validate(_content))
        return;
    TulvoForm::save(_content);
    accept();
}

void LogbookRangeDialog::clear()
{
    // Empties the fields but leaves the stored range alone. When editing, Cancel afterwards still
    // drops the change, since the caller takes the texts only after an accept.
    for (TulvoFormTextBox *field : {_maxWeight, _readOutWeight, _verificationValue, _minWeight})
        field->setText(QString());
}

// ---- accessories ------------------------------------------------------------------

LogbookAccessoryDialog::LogbookAccessoryDialog(bool isReadOnly, const QString &name, QWidget *parent)
    : TulvoDialog(parent)
{
    frame(this, "LogbookAccessoryDialog");
    _content = new QWidget;
    auto *fields = new QVBoxLayout(_content);
    fields->setContentsMargins(0, 0, 10, 0);
    _name = new TulvoFormTextBox({.isMandatory = true,
                                  .labelText = "LogBook.LBLAccessoryname",
                                  .hintText = "LogBook.LBLEnteraccessoryname",
                                  .initialValue = name,
                                  .validator = [](const QString &text) -> std::optional<TrText> {
                                      // The empty check comes first, so a missing name gets its
                                      // own message and the second check sees only real text.
                                      if (text.isEmpty())
                                          return TrText::key(QStringLiteral("LogBook.ERREnteraccessoryname"));
                                      if (!LogbookRequest::isAccessoryNameAllowed(text))
                                          return TrText::key(QStringLiteral("LogBook.ERRAccessorynamesemicolon"));
                                      return std::nullopt;
                                  },
                                  .inputFormatters = {QRegularExpression(), maxLength},
                                  .maxLines = 1,
                                  .isReadOnly = isReadOnly,
                                  .isAlwaysReadOnly = isReadOnly},
                                 _content);
    _name->setObjectName(QStringLiteral("accessoryName"));
    fields->addWidget(_name);
    fields->addStretch(1);
    // Queued for the same reason as in the range dialog; a read-only name gets no focus.
    if (!isReadOnly)
        QMetaObject::invokeMethod(this, [this] { _name->field()->setFocus(); }, Qt::QueuedConnection);

    _box = new TulvoDialogbox({.title = "LogBook.LBLAddconnectedaccessories",
                               .content = _content,
                               .contentWidth = 510,
                               .contentHeight = 150,
                               .showDone = !isReadOnly,
                               .isClearEnabled = !isReadOnly,
                               .hasClear = !isReadOnly,
                               .onCancel = [this] { reject(); },
                               .onDone = [this] { done(); },
                               .onClear = [this] { _name->setText(QString()); }},
                              this);
    layout()->addWidget(_box);
    setCancelButton(_box->cancelButton());
}

QString LogbookAccessoryDialog::name() const
{
    return _name->text();
}

void LogbookAccessoryDialog::done()
{
    if (TulvoForm::validate(_content))
        return;
    TulvoForm::save(_content);
    accept();
}

// Any key but Enter goes to the base class, and so does Enter while a button has the focus, so
// that a focused Cancel or Clear can still be pressed from the keyboard. No focus at all counts as
// not being on a button.
void LogbookAccessoryDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter in the name means Done with its checks, not the first button (Cancel), which would drop the name.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !qobject_cast<QAbstractButton *>(focusWidget())) {
        // With Done hidden, as in the read-only form, Enter is swallowed and does nothing.
        if (!_box->doneButton()->isHidden())
            done();
        return;
    }
    TulvoDialog::keyPressEvent(event);
}
