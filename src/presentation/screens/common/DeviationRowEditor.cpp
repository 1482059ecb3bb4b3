/*
 * Builds, checks and writes back the dialog that edits one deviation. buildFields lays out the
 * fields and lets showSignatureBoxContent decide whether the signature box holds the stored image
 * or a drawing pad. check then collects the pad's drawing into _newSignature and marks the failing
 * fields; writeFields copies the texts and that drawing into the row, so it relies on check having
 * run before it. clearFields brings the pad back, and forgetFields drops the pointers and flags.
 * New and deleted rows are numbered through DeviationNumber, which works on the same list the rows
 * live in.
 */
#include "presentation/screens/common/DeviationRowEditor.h"

#include "presentation/form-controls/CommonHelperUi.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/DeviationNumber.h"
#include "servicelayer/components/Errorlog.h"

#include <QVBoxLayout>

namespace deviationdialog {

constexpr int signatureBoxHeight = 170;

QString cssColor(const QColor &c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// A mandatory text field of the deviation dialog; message is shown while it is empty.
TulvoFormTextBox *deviationField(const StepRowEditor::TextField &field, const QString &text, std::optional<int> lines,
                                 bool isReadOnly, bool hasFocus, QWidget *parent)
{
    // The validator runs after this call has returned, when a field passed as a temporary is gone,
    // so it holds its own copy of the message.
    const TrText message = field.emptyMessage;
    return new TulvoFormTextBox({.isMandatory = true,
                                 .labelText = field.label,
                                 .hintText = field.hint,
                                 .initialValue = text,
                                 .validator = [message](const QString &t) -> std::optional<TrText> {
                                     if (t.isEmpty())
                                         return message;
                                     return std::nullopt;
                                 },
                                 .maxLines = lines,
                                 .autofocus = hasFocus && !isReadOnly,
                                 .isReadOnly = isReadOnly,
                                 .isAlwaysReadOnly = isReadOnly,
                                 .maxWidth = QWIDGETSIZE_MAX},
                                parent);
}

} // namespace deviationdialog

// The number is worked out from the list as it stands at this call, with the IQ or OQ choice of
// the Spec; the dialog only has to show it.
Deviation DeviationRowEditor::newRow() const
{
    Deviation row = RowEditorOf::newRow();
    row.deviationID = 0;
    row.deviationNo = DeviationNumber::getDeviationNumber(*_deviations, _spec.isIQ);
    return row;
}

void DeviationRowEditor::remove(int row)
{
    // The row has to go first: the numbers are then reset over the rows that remain and not over
    // the deleted one as well.
    RowEditorOf::remove(row);
    DeviationNumber::resetDeviationNumber(*_deviations, _spec.isIQ);
}

void DeviationRowEditor::buildFields(QWidget *content, const Dialog &dialog)
{
    // The same editor serves one dialog after another, so a Clear, an error or a drawing from the
    // last one must not carry over.
    _cleared = false;
    _signatureError = false;
    _newSignature.clear();
    const bool readOnly = dialog.isReadOnly();
    const Deviation &row = copy();

    // The form lies on the dialog's white, not on the scroll area's grey.
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(0xFE, 0xFE, 0xFE));
    content->setPalette(palette);
    // A plain child widget does not paint its Window colour by itself; without this the palette
    // set above would not show.
    content->setAutoFillBackground(true);

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // The number is made from the list, never typed.
    _number = deviationdialog::deviationField({"oq.LBLDeviationnumber", "oq.LBLEnterthedeviationnumber",
                                       "iq.LBLPleaseProvideInputfordeviationnumber"},
                                      row.deviationNo.value_or(QString()), 1, true, false, content);
    _number->setObjectName(QStringLiteral("deviationNo"));
    column->addWidget(_number);
    // While editable the description gets the Spec's line count, 5 by default; read-only it gets
    // none. It asks for the focus because it is the first field that can be typed in.
    _description = deviationdialog::deviationField(
        {"LBLDescription", "LBLEnterTheDescription", "iq.LBLPleaseProvideInputfordescription"},
        row.description.value_or(QString()), readOnly ? std::nullopt : std::optional<int>(_spec.descriptionLines), readOnly, true, content);
    _description->setObjectName(QStringLiteral("description"));
    column->addWidget(_description);
    _page = deviationdialog::deviationField({"LBLParagraph", "LBLEnterPage", "ERREnterpage"},
                                    row.deviationPageNo.value_or(QString()), 1, readOnly, false, content);
    _page->setObjectName(QStringLiteral("deviationPageNo"));
    column->addWidget(_page);

    column->addWidget(new TulvoLabelText({.isMandatory = true, .labelText = "LBLSignature"}, content));
    _box = new QFrame(content);
    // The style sheet in showSignatureError picks the frame by this name, so both must change
    // together or the border is lost.
    _box->setObjectName(QStringLiteral("signatureBox"));
    _box->setFixedHeight(deviationdialog::signatureBoxHeight);
    auto *boxLayout = new QVBoxLayout(_box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_box);
    _signatureMessage = new TulvoLabel(tulvoText(QStringLiteral("iq.LBLPleaseProvideInputforsignature")), content);
    _signatureMessage->setObjectName(QStringLiteral("signatureError"));
    column->addWidget(_signatureMessage);
    column->addStretch(1);

    // Both calls come last because they work on the box, its layout and the message label created
    // above, and return without effect while the box is null.
    showSignatureBoxContent(readOnly);
    showSignatureError();
}

// The stored signature shows as its image until Clear; without one (or when
// it cannot be read) the pad takes its place, so an unsigned row cannot pass
// as signed.
void DeviationRowEditor::showSignatureBoxContent(bool isReadOnly)
{
    if (!_box)
        return;
    std::optional<QImage> stored;
    const std::optional<QString> &signature = copy().deviationSignature;
    // After a Clear the stored signature still stands in the copy; _cleared alone keeps it from
    // being shown again.
    if (!_cleared && !isBlankSignatureText(signature, SignatureLimits::deviation))
        stored = convertBytesToImage(signature);
    QLayout *boxLayout = _box->layout();
    if (stored) {
        // Image and pad never share the box. Deleting through a QPointer also sets it to null,
        // which the tests for an existing pad or label here rely on.
        delete _pad;
        if (!_storedImage) {
            _storedImage = new TulvoLabel(_box);
            _storedImage->setObjectName(QStringLiteral("storedSignature"));
            _storedImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            boxLayout->addWidget(_storedImage);
        }
        // The border takes 1 pixel on each side, so 598 x 168 remain of 600 x 170. An image of
        // 1000 x 400 is shrunk by the tighter ratio, 168 / 400, to 420 x 168; a smaller image
        // keeps its size.
        const QSize room(DeviationRowEditor::dialogWidth - 2, deviationdialog::signatureBoxHeight - 2);
        QImage shown = *stored;
        if (shown.width() > room.width() || shown.height() > room.height())
            shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        _storedImage->setPixmap(QPixmap::fromImage(shown));
        return;
    }
    delete _storedImage;
    // A pad that is already there is kept with its drawing, so calling this again loses no
    // strokes.
    if (!_pad) {
        _pad = new Signaturepad(_box);
        _pad->setReadOnly(isReadOnly);
        boxLayout->addWidget(_pad);
    }
}

void DeviationRowEditor::showSignatureError()
{
    if (!_box || !_signatureMessage)
        return;
    const QColor red = QColor::fromRgb(TulvoColors::errorRed);
    // Frame and message follow the same flag: red border with visible text, or the normal border
    // with the text hidden.
    _box->setStyleSheet(
        QStringLiteral("#signatureBox { border: 1px solid %1; border-radius: 5px; background: transparent; }")
            .arg(deviationdialog::cssColor(_signatureError ? red : borderColor())));
    applyTextStyle(_signatureMessage, {tulvoFont(responsiveWidgetSizer(_signatureMessage, 10, 12)), red});
    _signatureMessage->setVisible(_signatureError);
}

bool DeviationRowEditor::check(QWidget *content, const Dialog &dialog)
{
    if (dialog.isReadOnly())
        return true;
    // Only a pad with a stroke gives a new signature.
    _newSignature.clear();
    try {
        if (_pad && _pad->hasStroke())
            _newSignature = _pad->signatureText();
    } catch (...) {
        Errorlog::capture(QStringLiteral("deviations widget"), QStringLiteral("_showDialogBox"),
                          _spec.logSource, Errorlog::currentErrorText(), QString(), content);
        return false;
    }
    // Every failing field shows its message; the view goes to the first.
    QWidget *first = TulvoForm::validate(content);
    // No pad means that the stored signature is on show, which is enough. With a pad, an empty
    // drawing is an error.
    _signatureError = _pad && _newSignature.isEmpty();
    // The box lies below the text fields, so it is the first failure only when none of them
    // failed.
    if (_signatureError && !first)
        first = _box;
    showSignatureError();
    if (!first)
        return true;
    CommonHelperUi::errorPointer(first, content, {}, true);
    return false;
}

void DeviationRowEditor::clearFields(const Dialog &dialog)
{
    if (dialog.isReadOnly())
        return;
    if (_pad)
        _pad->clear();
    // The typed texts stay; only the signature is reset. From here on check demands a stroke, as
    // the pad has replaced the stored image.
    _cleared = true;
    _signatureError = false;
    showSignatureBoxContent(false);
    showSignatureError();
}

// A field whose widget is gone is written as an empty text. The signature comes from _newSignature
// as check left it, not from the pad.
void DeviationRowEditor::writeFields(Deviation &row, const Dialog &)
{
    row.deviationNo = _number ? _number->text() : QString();
    row.description = _description ? _description->text() : QString();
    row.deviationPageNo = _page ? _page->text() : QString();
    // Without a new drawing the stored signature stays.
    if (!_newSignature.isEmpty())
        row.deviationSignature = _newSignature;
}

// Nothing is deleted here: the widgets are children of the dialog's content or of the signature
// box. The null pointers make later calls of the signature methods return early.
void DeviationRowEditor::forgetFields()
{
    _number = nullptr;
    _description = nullptr;
    _page = nullptr;
    _box = nullptr;
    _pad = nullptr;
    _storedImage = nullptr;
    _signatureMessage = nullptr;
    _newSignature.clear();
    _cleared = false;
    _signatureError = false;
}
