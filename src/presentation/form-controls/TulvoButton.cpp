/*
 * Builds a button from up to two child buttons, an icon and a caption, whose clicks both end in
 * press(), which runs the one stored action. The constructor creates just the children its
 * parameters ask for, so the other methods check each pointer before use. retranslate() sets the
 * caption and restyle() the font and colours; both refit the width, because it depends on the
 * caption and the font together.
 */
#include "presentation/form-controls/TulvoButton.h"

#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/Responsive.h"

#include <QHBoxLayout>
#include <QFontMetrics>

#include <algorithm>

TulvoButton::Params TulvoButton::primary(TrText text, std::function<void()> onPressed, int width, int height)
{
    return {.text = std::move(text), .onPressed = std::move(onPressed), .width = width, .height = height};
}

TulvoButton::Params TulvoButton::secondary(TrText text, std::function<void()> onPressed, int width, int height)
{
    return {.text = std::move(text),
            .onPressed = std::move(onPressed),
            .backgroundColor = QColor::fromRgb(TulvoColors::white),
            .textColor = QColor::fromRgb(TulvoColors::blue),
            .outlineColor = QColor::fromRgb(TulvoColors::blue),
            .width = width,
            .height = height};
}

TulvoButton::TulvoButton(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // Centred without an icon; with one the space is spread evenly.
    if (_params.icon) {
        row->addStretch();
        _iconButton = new TulvoIconButton(*_params.icon, 20, _params.iconColor, {}, this);
        _iconButton->setObjectName(QStringLiteral("buttonIcon"));
        row->addWidget(_iconButton);
        connect(_iconButton, &QToolButton::clicked, this, &TulvoButton::press);
    }
    row->addStretch();
    if (_params.text) {
        _textButton = new CaptionButton(this);
        _textButton->setObjectName(QStringLiteral("buttonText"));
        _textButton->setCursor(Qt::PointingHandCursor);
        if (_params.height)
            _textButton->setFixedHeight(*_params.height);
        row->addWidget(_textButton);
        row->addStretch();
        connect(_textButton, &CaptionButton::clicked, this, &TulvoButton::press);
    }
    // Needs both children in place, since it sets their enabled state from whether an action is
    // present.
    setOnPressed(_params.onPressed);
    retranslate();
}

void TulvoButton::setOnPressed(std::function<void()> onPressed)
{
    _params.onPressed = std::move(onPressed);
    if (_textButton)
        _textButton->setEnabled(bool(_params.onPressed));
    if (_iconButton)
        _iconButton->setEnabled(bool(_params.onPressed));
}

void TulvoButton::setVanished(bool vanished)
{
    // Only the look changes; the action and the enabled state stay as they were.
    _vanished = vanished;
    restyle();
}

void TulvoButton::setLookOf(const Params &look)
{
    // The text, action, sizes and font weight of the given look are ignored. While the button is
    // vanished the new colours are merely stored, and they show after setVanished(false).
    _params.backgroundColor = look.backgroundColor;
    _params.textColor = look.textColor;
    _params.outlineColor = look.outlineColor;
    _params.iconColor = look.iconColor;
    restyle();
}

void TulvoButton::press()
{
    if (_params.onPressed)
        _params.onPressed();
}

void TulvoButton::retranslate()
{
    // Qt button captions read a lone "&" as a shortcut marker, so each one is doubled: "R&D" is
    // set as "R&&D" and shows as "R&D".
    if (_textButton)
        _textButton->setText(QString(_params.text->text()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    fitWidthToText();
}

void TulvoButton::fitWidthToText()
{
    if (!_textButton || !_params.width)
        return;
    // A longer caption (another language, the larger desktop font) widens the
    // button rather than losing its first and last letters.
    const QString caption = _params.text ? _params.text->text() : QString();
    // Measures the caption before its "&" is doubled, so each counts once, as it is shown. Padding
    // and outline count for both sides. The given width is the lower bound: with 120 given, a need
    // of 150 yields 150 and a need of 90 yields 120.
    const int needed = QFontMetrics(_textButton->font()).horizontalAdvance(caption)
        + 2 * (CaptionButton::standardPadding + CaptionButton::outlineWidth) + 2;
    _textButton->setFixedWidth(std::max(*_params.width, needed));
}

void TulvoButton::restyle()
{
    if (_iconButton)
        _iconButton->setGlyphSize(Responsive::isDesktop(this) ? 25 : 20);
    if (!_textButton)
        return;
    // The font must be set before the width is fitted, because the fitting measures with the
    // button's current font.
    _textButton->setFont(tulvoFont(responsiveWidgetSizer(this, 11, 14), _params.fontWeight));
    fitWidthToText();
    if (_vanished) {
        // Everything in the ground's colour, square.
        const QColor white = QColor::fromRgb(TulvoColors::white);
        _textButton->setLook({.background = white,
                              .text = white,
                              .outline = white,
                              .disabledBackground = white,
                              .disabledText = white,
                              .cornerRadius = 0,
                              .padding = 0});
        return;
    }
    _textButton->setLook({.background = _params.backgroundColor,
                          .text = _params.textColor,
                          .outline = _params.outlineColor,
                          .disabledBackground = buttonInActiveColor(),
                          .disabledText = withOpacity(TulvoColors::darkGrey, 0.5)});
}
