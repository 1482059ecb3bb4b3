#include "presentation/dialogs/SignatureDialog.h"

#include "presentation/form-controls/CommonHelperUi.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int formWidth = 500;
// Room kept free above and below the dialog in the program's window.
constexpr int windowMargin = 20;
// The fields' area never shows less than about one field.
constexpr int smallestFormHeight = 110;

} // namespace

SignatureDialog::SignatureDialog(Layout layout, std::shared_ptr<Reviewer> record, bool isReadOnly,
                                 std::function<void()> onCancel, std::function<void(Reviewer &)> onSubmit,
                                 const QString &errorLabel, QWidget *parent)
    : TulvoDialog(parent), _layout(std::move(layout)), _record(record ? std::move(record) : std::make_shared<Reviewer>()),
      _isReadOnly(isReadOnly), _onCancel(std::move(onCancel)), _onSubmit(std::move(onSubmit)),
      _errorLabel(errorLabel)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(_layout.title);
    setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);
    auto *title = new TrLabel(TrText::plain(_layout.title), headerlabel1, this);
    title->setObjectName(QStringLiteral("dialogTitle"));
    column->addWidget(title);

    _scroll = new QScrollArea(this);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setFixedWidth(formWidth);
    _form = new QWidget;
    _form->setObjectName(QStringLiteral("signatureForm"));
    _scroll->setStyleSheet(QStringLiteral("QScrollArea, #signatureForm { background: transparent; }"));
    auto *form = new QVBoxLayout(_form);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(6);

    const Reviewer &r = *_record;
    _firstName = addField(form, _layout.firstName, r.reviewerFirstName, true, true);
    _lastName = addField(form, _layout.lastName, r.reviewerLastName, false, true);
    if (_layout.company)
        _company = addField(form, *_layout.company, r.reviewerCompanyName, false, false);
    // The designation says what the signer is, not who: filling it in or
    // correcting it keeps the signature.
    _designation = addField(form, _layout.designation, r.reviewerDesignation, false, false);
    form->addStretch();
    _scroll->setWidget(_form);
    column->addWidget(_scroll);

    // The signature, its message and Clear stay in sight under the fields,
    // however low the window: only the fields scroll.
    _signaturePart = new QWidget(this);
    _signaturePart->setObjectName(QStringLiteral("signaturePart"));
    _signaturePart->setFixedWidth(formWidth);
    auto *signature = new QVBoxLayout(_signaturePart);
    signature->setContentsMargins(0, 0, 0, 0);
    signature->setSpacing(6);
    signature->addWidget(new TulvoLabelText({.isMandatory = true, .labelText = "LBLSignature"}, _signaturePart));
    _box = new QFrame(_signaturePart);
    _box->setObjectName(QStringLiteral("signatureBox"));
    _box->setFixedHeight(_layout.signatureBoxHeight);
    auto *boxLayout = new QVBoxLayout(_box);
    boxLayout->setContentsMargins(0, 0, 0, 0); // the frame's border lies outside its contents
    signature->addWidget(_box);

    _signatureMessage = new TulvoLabel(tulvoText(_layout.signatureMessage), _signaturePart);
    _signatureMessage->setObjectName(QStringLiteral("signatureError"));
    signature->addWidget(_signatureMessage);

    if (!_isReadOnly) {
        _clear = new TulvoButton(TulvoButton::secondary("LBLClear", [this] { clear(); }), _signaturePart);
        _clear->setObjectName(QStringLiteral("clearButton"));
        signature->addWidget(_clear, 0, Qt::AlignRight);
    }
    column->addWidget(_signaturePart);

    // The agreement stays in sight under the form, however low the window:
    // the signer sees what the signature stands for without scrolling.
    _agreementRow = new QWidget(this);
    _agreementRow->setObjectName(QStringLiteral("agreementRow"));
    auto *agreement = new QHBoxLayout(_agreementRow);
    agreement->setContentsMargins(0, 6, 0, 6);
    agreement->setSpacing(8);
    _tick = new TulvoIconButton(TulvoIcon::checkBoxBlank, 24, Qt::black, {}, _agreementRow);
    _tick->setObjectName(QStringLiteral("agreementTick"));
    connect(_tick, &QToolButton::clicked, this, &SignatureDialog::toggleTick);
    agreement->addWidget(_tick, 0, Qt::AlignTop);
    _statement = new TulvoLabel(_layout.agreementStatement.text(), _agreementRow);
    _statement->setObjectName(QStringLiteral("agreementStatement"));
    _statement->setWordWrap(true);
    agreement->addWidget(_statement, 1);
    _agreementRow->setFixedWidth(formWidth);
    column->addWidget(_agreementRow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    _cancel = new TulvoButton(TulvoButton::secondary("LBLCancel", [this] { reject(); }), this);
    _cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(_cancel);
    if (!_isReadOnly) {
        _submit = new TulvoButton(TulvoButton::primary("LBLSubmit", [this] { submit(); }), this);
        _submit->setObjectName(QStringLiteral("submitButton"));
        buttons->addWidget(_submit);
    }
    column->addLayout(buttons);
    setCancelButton(_cancel);

    showSignatureBoxContent();
    refresh();
    fitFormHeight();
}

SignatureDialog::~SignatureDialog() = default;

// The fields' area is as high as the fields, or as the program's window
// leaves room for beside the rest of the dialog, so that the whole dialog
// with its buttons lies inside the window.
void SignatureDialog::fitFormHeight()
{
    const int fields = _form->sizeHint().height();
    const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    int height = std::min(fields, _layout.formHeight);
    if (window && window->height() > 0) {
        _scroll->setFixedHeight(0);
        const int rest = layout()->totalSizeHint().height();
        const int room = window->height() - 2 * windowMargin - rest;
        height = std::clamp(room, std::min(smallestFormHeight, height), height);
    }
    _scroll->setFixedHeight(height);
}

TulvoFormTextBox *SignatureDialog::addField(QVBoxLayout *form, const Field &field,
                                            const std::optional<QString> &value, bool autofocus, bool namesTheSigner)
{
    TextCallback onEdited;
    if (namesTheSigner)
        onEdited = [this](const QString &) { forgetSignature(); };
    const QString message = QString::fromUtf8(field.message);
    auto *box = new TulvoFormTextBox({.isMandatory = true,
                                      .labelText = field.label,
                                      .hintText = field.hint,
                                      .initialValue = value.value_or(QString()),
                                      // Blanks count as text.
                                      .validator = [message](const QString &text) -> std::optional<TrText> {
                                          if (text.isEmpty())
                                              return TrText::key(message);
                                          return std::nullopt;
                                      },
                                      .onChanged = std::move(onEdited),
                                      .maxLines = 1,
                                      .autofocus = autofocus && !_isReadOnly,
                                      .isReadOnly = _isReadOnly},
                                     _form);
    form->addWidget(box);
    return box;
}

// A stored signature shows as its image until Clear; without one (or when it
// cannot be read, or holds no drawing) the pad takes its place, so that an
// unsigned record cannot pass as signed.
void SignatureDialog::showSignatureBoxContent()
{
    std::optional<QImage> stored;
    if (!_cleared && !isBlankSignatureText(_record->signature, _layout.blankLimit))
        stored = convertBytesToImage(_record->signature);
    QLayout *boxLayout = _box->layout();
    if (stored) {
        if (_pad) {
            delete _pad;
            _pad = nullptr;
        }
        if (!_storedImage) {
            _storedImage = new TulvoLabel(_box);
            _storedImage->setObjectName(QStringLiteral("storedSignature"));
            _storedImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            boxLayout->addWidget(_storedImage);
        }
        const QSize room(formWidth - 2, _layout.signatureBoxHeight - 2);
        QImage shown = *stored;
        if (shown.width() > room.width() || shown.height() > room.height())
            shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        _storedImage->setPixmap(QPixmap::fromImage(shown));
        return;
    }
    if (_storedImage) {
        delete _storedImage;
        _storedImage = nullptr;
    }
    if (!_pad) {
        _pad = new Signaturepad(_box);
        _pad->setReadOnly(_isReadOnly);
        boxLayout->addWidget(_pad);
    }
}

void SignatureDialog::refresh()
{
    const QColor red = QColor::fromRgb(TulvoColors::errorRed);
    _box->setStyleSheet(QStringLiteral("#signatureBox { border: 1px solid %1; border-radius: 5px; background: transparent; }")
                            .arg(styleSheetColor(_signatureError ? red : borderColor())));
    applyTextStyle(_signatureMessage, {tulvoFont(responsiveWidgetSizer(this, 10, 12)), red});
    _signatureMessage->setVisible(_signatureError);
    if (_scroll && _scroll->widget())
        fitFormHeight();

    const bool shownTicked = _ticked || _isReadOnly;
    _tick->setGlyph(shownTicked ? TulvoIcon::checkBoxTicked : TulvoIcon::checkBoxBlank,
                    !shownTicked && _agreementError ? red : QColor(Qt::black));
    applyTextStyle(_statement, {tulvoFont(responsiveWidgetSizer(this, 10, 12)),
                                _agreementError ? red : withOpacity(TulvoColors::darkGrey, 0.38)});
}

// Writes the new state into the record at once; a read-only dialog keeps
// both as they are.
void SignatureDialog::toggleTick()
{
    if (_isReadOnly)
        return;
    _ticked = !_ticked;
    _record->reviewerIsAgreementSigned = _ticked;
    refresh();
}

void SignatureDialog::clear()
{
    if (_isReadOnly)
        return;
    if (_pad)
        _pad->clear();
    _ticked = false;
    _cleared = true;
    if (_layout.clearResetsErrors) {
        _signatureError = false;
        _agreementError = false;
    }
    showSignatureBoxContent();
    refresh();
}

// Another person is named now: what was drawn or stored, and the agreement,
// were someone else's. The pad opens empty and the tick unticked.
void SignatureDialog::forgetSignature()
{
    if (_isReadOnly)
        return;
    if (_pad)
        _pad->clear();
    _cleared = true;
    if (_ticked) {
        _ticked = false;
        _record->reviewerIsAgreementSigned = false;
    }
    showSignatureBoxContent();
    refresh();
}

// First or last name differ from the record's (neither the company nor the
// designation names the signer).
bool SignatureDialog::isAnotherSigner() const
{
    const auto differs = [](TulvoFormTextBox *field, const std::optional<QString> &stored) {
        return field->text() != stored.value_or(QString());
    };
    const Reviewer &r = *_record;
    return differs(_firstName, r.reviewerFirstName) || differs(_lastName, r.reviewerLastName);
}

void SignatureDialog::submit()
{
    if (_isReadOnly || _finished)
        return;
    // Names set without typing (nothing cleared the box) still never pass
    // with the signature of the one named before.
    const bool anotherSigner = isAnotherSigner();
    if (anotherSigner && !_cleared)
        forgetSignature();
    // Only a pad with a stroke gives a new signature.
    QString newSignature;
    try {
        if (_pad && _pad->hasStroke())
            newSignature = _pad->signatureText();
    } catch (...) {
        Errorlog::capture(_errorLabel, QStringLiteral("submit"), _errorLabel.toLower(), Errorlog::currentErrorText(),
                          QString(), this);
        return;
    }

    // Every missing input is marked at once; the view goes to the first.
    QWidget *firstError = TulvoForm::validate(_form);
    _signatureError = _pad && newSignature.isEmpty();
    if (_signatureError && !firstError)
        firstError = _box;
    _agreementError = !_ticked;
    if (_agreementError && !firstError)
        firstError = _agreementRow;
    refresh();
    if (firstError) {
        CommonHelperUi::errorPointer(firstError, this, {}, true);
        return;
    }

    Reviewer &record = *_record;
    if (!newSignature.isEmpty())
        record.signature = newSignature;
    // The dates told when the one named before signed.
    if (anotherSigner) {
        record.reviewedDate.reset();
        record.showReviewedDate.reset();
    }
    saveFields(record);
    completeRecord(record);
    _finished = true;
    if (_onSubmit)
        _onSubmit(record);
    accept();
}

// Each field with text writes it into the record; an empty one cannot pass
// the validation, so the record is written whole.
void SignatureDialog::saveFields(Reviewer &record) const
{
    const auto save = [](TulvoFormTextBox *field, std::optional<QString> &target) {
        if (field && !field->text().isEmpty())
            target = field->text();
    };
    save(_firstName, record.reviewerFirstName);
    save(_lastName, record.reviewerLastName);
    save(_company, record.reviewerCompanyName);
    save(_designation, record.reviewerDesignation);
}

void SignatureDialog::reject()
{
    if (!_finished) {
        _finished = true;
        if (_onCancel)
            _onCancel();
    }
    TulvoDialog::reject();
}
