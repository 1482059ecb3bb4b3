#pragma once

#include "presentation/form-controls/EditModeParams.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/startup/TrLabel.h"

#include <QPair>

class QLabel;
class QStackedWidget;
class RangeSlider;
class TulvoLabelText;
class TulvoTextBox;

// The balance's operative temperature range: a two-thumb slider over 0 to
// 200 °C in whole degrees, coupled with a From and a To box.
class TulvoNumericSlider : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        QPair<double, double> initialRange{0, 200};
        bool isReadOnly = false;
        QString minText;   // shown while read-only
        QString maxText;
        TextCallback onMinChanged;     // the applied From value, whole number
        TextCallback onMaxChanged;
        TextCallback onMinTextChanged; // the From box's text
        TextCallback onMaxTextChanged;
        EditModeParams edit;
    };

    explicit TulvoNumericSlider(Params params, QWidget *parent = nullptr);

    QPair<double, double> currentRange() const { return _currentRangeValues; }
    double currentSliderMinValue() const { return _currentSliderMinValue; }
    double currentSliderMaxValue() const { return _currentSliderMaxValue; }
    bool isEditing() const { return _isEditing; }
    bool isInteractive() const { return _isEditing || !_params.isReadOnly; }

    void setEditModeParams(EditModeParams edit);

    // A change of the slider (each drag step).
    void sliderChanged(double start, double end);
    // A typed change of the From / To box.
    void minSliderValue(const QString &text);
    void maxSliderValue(const QString &text);

    RangeSlider *slider() const { return _slider; }
    TulvoTextBox *fromBox() const { return _fromBox; }
    TulvoTextBox *toBox() const { return _toBox; }
    QLabel *fromValue() const { return _fromValue; }
    QLabel *toValue() const { return _toValue; }
    TulvoLabelText *label() const { return _label; }

private:
    void updateMode();

    Params _params;
    QPair<double, double> _currentRangeValues;
    double _currentSliderMinValue = 0;
    double _currentSliderMaxValue = 0;
    bool skipNextMinText = false;
    bool skipNextMaxText = false;
    bool skipNextSlide = false;
    bool _isEditing = false;

    TulvoLabelText *_label = nullptr;
    RangeSlider *_slider = nullptr;
    QStackedWidget *_fromStack = nullptr;
    QStackedWidget *_toStack = nullptr;
    TulvoTextBox *_fromBox = nullptr;
    TulvoTextBox *_toBox = nullptr;
    QLabel *_fromValue = nullptr;
    QLabel *_toValue = nullptr;
};
