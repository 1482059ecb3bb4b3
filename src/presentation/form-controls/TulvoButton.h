#pragma once

#include "presentation/form-controls/CaptionButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <functional>
#include <optional>

class TulvoIconButton;

// The button of every dialog and footer: an optional icon and an optional
// flat text button sharing one action; without an action it is disabled.
class TulvoButton : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        std::optional<TrText> text;
        std::optional<int> icon;            // code point (the callers use add, 59650)
        std::function<void()> onPressed;    // none: disabled
        QColor backgroundColor = QColor::fromRgb(TulvoColors::blue);
        QColor textColor = QColor::fromRgb(TulvoColors::white);
        QColor outlineColor = QColor::fromRgb(TulvoColors::blue);
        QColor iconColor = QColor::fromRgb(TulvoColors::blue);
        int fontWeight = 400;
        std::optional<int> width;
        std::optional<int> height;
    };

    explicit TulvoButton(Params params, QWidget *parent = nullptr);

    // The two looks of the system: blue with a white caption, and white with a
    // blue caption and outline.
    static Params primary(TrText text, std::function<void()> onPressed, int width = 120, int height = 40);
    static Params secondary(TrText text, std::function<void()> onPressed, int width = 120, int height = 40);

    void setOnPressed(std::function<void()> onPressed);
    // Takes the colours of another look (primary, secondary) and redraws.
    void setLookOf(const Params &look);
    // Drawn in the background colour so that the button vanishes (busy dialogs).
    void setVanished(bool vanished);
    bool isVanished() const { return _vanished; }
    CaptionButton *textButton() const { return _textButton; }
    TulvoIconButton *iconButton() const { return _iconButton; }

protected:
    void retranslate() override;
    void restyle() override;

private:
    void press();
    // The given width, or wider where the caption needs more at its font.
    void fitWidthToText();
    Params _params;
    bool _vanished = false;
    CaptionButton *_textButton = nullptr;
    TulvoIconButton *_iconButton = nullptr;
};
