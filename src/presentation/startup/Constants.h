#pragma once

// Shared look of every screen: colours, text styles, field widths and the
// short value lists of the design qualification. Sizes follow the window's
// size class (the smaller value below a width of 1200, the larger from 1200).

#include <QColor>
#include <QFont>
#include <QStringList>

class QWidget;

namespace TulvoColors {
inline constexpr QRgb blue = 0xFF2A58AD;
inline constexpr QRgb white = 0xFFFEFEFE;
inline constexpr QRgb screenBackground = 0xFFF3F9FF;
inline constexpr QRgb darkGrey = 0xFF2B2B2B;
inline constexpr QRgb green = 0xFF68BF7D;
inline constexpr QRgb listGreen = 0xFF14872B;
inline constexpr QRgb orange = 0xFFF79211;
inline constexpr QRgb red = 0xFFE95758;
inline constexpr QRgb lightRed = 0xFFFF8282;
inline constexpr QRgb errorRed = 0xFFE57373;
inline constexpr QRgb hintGrey = 0xFFBDBDBD;
inline constexpr QRgb hintGreyReadOnly = 0xFFC8C8C8;
inline constexpr QRgb lightGrey = 0xFFE9E9E9;
inline constexpr QRgb buttonGrey = 0xFF999999;
inline constexpr QRgb toggleBlue = 0xFF3666A8;
inline constexpr QRgb avatarGreen = 0xFF2D6544;
inline constexpr QRgb avatarFill = 0xFFD3EBDE;
} // namespace TulvoColors

// A colour at an opacity; the alpha byte is 255 times the opacity rounded
// half away from zero.
QColor withOpacity(QRgb color, double opacity);

// A colour as a style sheet writes it: rgba(red,green,blue,alpha).
QString styleSheetColor(const QColor &color);

// Gives the widget the style sheet unless it has it already: a sheet set
// again, even the same text, is parsed again and polishes the widget (and
// everything inside it) again.
void setStyleSheetIfChanged(QWidget *widget, const QString &sheet);

// Colours, each made once.
const QColor &loaderBackground();    // black at 50 %
const QColor &borderColor();         // dark grey at 50 %
const QColor &borderColorReadOnly(); // dark grey at 10 %
const QColor &buttonInActiveColor(); // dark grey at 20 %

struct TextStyle {
    QFont font;
    QColor color;
};

// The font of the program ("Poppins", or the closest sans-serif installed).
QFont tulvoFont(double pixelSize, int weight = QFont::Normal);

TextStyle labelTextStyle(const QWidget *context);
TextStyle inputTextStyle(const QWidget *context);
TextStyle hintTextStyle(const QWidget *context);
TextStyle errorLabelTextStyle(const QWidget *context);
TextStyle toggleEditTextStyle(const QWidget *context);
TextStyle titleValueTextStyle(const QWidget *context);
TextStyle subtitleStyle(const QWidget *context);
TextStyle subSubtitleStyle(const QWidget *context);
TextStyle headerlabel1(const QWidget *context);
TextStyle headerlabel2(const QWidget *context);

// Applies a style's font and colour to a widget's text.
void applyTextStyle(QWidget *widget, const TextStyle &style);

// Field widths as shares of the window width.
double textBoxWidth(const QWidget *context);
double widthOfTextBox(const QWidget *context);
double textBoxFullWidth(const QWidget *context);
double textBoxFullWidthFor(double windowWidth);

// Supply voltages of the design qualification's second step.
const QStringList &voltageFrom();
const QStringList &voltageTo();

inline constexpr bool isAndroid = false;

class QLabel;

// The one-line hint that points to the help icon: "Please click on the (i) icon
// to view all the information related to the current chapter", centred, in the
// current language. The caller owns the label.
QLabel *helpInfoRichText(QWidget *context);
