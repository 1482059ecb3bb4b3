/*
 * Supplies the colours, fonts, text styles and box widths that the widgets share, along with two
 * voltage lists and a ready-made help label. The named text styles go through style(), which picks
 * a size for the context's window and builds the font with tulvoFont; applyTextStyle then puts the
 * result on a widget. Fixed colours and lists are built once on first use, while styles and widths
 * are worked out on each call because they depend on the window.
 */
#include "presentation/startup/Constants.h"

#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"

#include <QLabel>
#include <QWidget>
#include <cmath>

// Takes an opacity from 0 to 1 and rounds it to an alpha from 0 to 255, so 0.5 gives 127.5 and
// thus 128. An alpha already contained in the colour is ignored.
QColor withOpacity(QRgb color, double opacity)
{
    QColor c = QColor::fromRgb(color);
    c.setAlpha(int(std::lround(255.0 * opacity)));
    return c;
}

QString styleSheetColor(const QColor &c)
{
    // The alpha is written as a whole number up to 255: black at half opacity becomes
    // rgba(0,0,0,128).
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

void setStyleSheetIfChanged(QWidget *widget, const QString &sheet)
{
    // Setting a style sheet makes Qt polish the widget and its children again even when the text
    // is the same, so an equal sheet is skipped.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

const QColor &loaderBackground()
{
    static const QColor c = withOpacity(0xFF000000, 0.5);
    return c;
}

const QColor &borderColor()
{
    static const QColor c = withOpacity(TulvoColors::darkGrey, 0.5);
    return c;
}

const QColor &borderColorReadOnly()
{
    static const QColor c = withOpacity(TulvoColors::darkGrey, 0.1);
    return c;
}

const QColor &buttonInActiveColor()
{
    static const QColor c = withOpacity(TulvoColors::darkGrey, 0.2);
    return c;
}

QFont tulvoFont(double pixelSize, int weight)
{
    QFont font;
    // Qt tries the families in this order and uses the next one when a font is not installed.
    font.setFamilies({QStringLiteral("Poppins"), QStringLiteral("URW Gothic"), QStringLiteral("DejaVu Sans")});
    // Pixel sizes are whole numbers and halves round up, so 13.5 becomes 14. The result must be at
    // least 1, since Qt refuses a size of zero or less.
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setWeight(QFont::Weight(weight));
    return font;
}

namespace {

TextStyle style(const QWidget *context, double small, double desktop, int weight, QColor color)
{
    return {tulvoFont(responsiveWidgetSizer(context, small, desktop), weight), color};
}

} // namespace

TextStyle labelTextStyle(const QWidget *c) { return style(c, 10, 12, QFont::Normal, withOpacity(TulvoColors::darkGrey, 0.6)); }
TextStyle inputTextStyle(const QWidget *c) { return style(c, 12, 14, QFont::Normal, Qt::black); }
TextStyle hintTextStyle(const QWidget *c) { return style(c, 11, 14, QFont::Normal, withOpacity(TulvoColors::darkGrey, 0.38)); }
TextStyle errorLabelTextStyle(const QWidget *c) { return style(c, 10, 12, QFont::Normal, QColor::fromRgb(TulvoColors::lightRed)); }
TextStyle toggleEditTextStyle(const QWidget *c) { return style(c, 12, 14, QFont::Normal, QColor::fromRgb(TulvoColors::toggleBlue)); }
TextStyle titleValueTextStyle(const QWidget *c) { return style(c, 10, 12, QFont::Normal, QColor::fromRgb(TulvoColors::darkGrey)); }
TextStyle subtitleStyle(const QWidget *c) { return style(c, 12, 14, QFont::Normal, QColor::fromRgb(TulvoColors::darkGrey)); }
TextStyle subSubtitleStyle(const QWidget *c) { return style(c, 10, 13.5, QFont::Normal, withOpacity(TulvoColors::darkGrey, 0.6)); }
TextStyle headerlabel1(const QWidget *c) { return style(c, 14, 18, QFont::DemiBold, QColor::fromRgb(TulvoColors::darkGrey)); }
TextStyle headerlabel2(const QWidget *c) { return style(c, 12, 14, QFont::Medium, QColor::fromRgb(TulvoColors::darkGrey)); }

void applyTextStyle(QWidget *widget, const TextStyle &style)
{
    widget->setFont(style.font);
    QPalette palette = widget->palette();
    // Labels draw with WindowText, input fields with Text and buttons with ButtonText, so setting
    // all three lets one function serve each kind.
    palette.setColor(QPalette::WindowText, style.color);
    palette.setColor(QPalette::Text, style.color);
    palette.setColor(QPalette::ButtonText, style.color);
    widget->setPalette(palette);
}

double textBoxWidth(const QWidget *c) { return 0.32 * Responsive::windowWidth(c); }

// Unlike textBoxWidth, which keeps 0.32 throughout, the share shrinks with the window class: of
// 1000 pixels a box gets 320 at desktop width, 280 at tablet width and 240 below.
double widthOfTextBox(const QWidget *c)
{
    const double width = Responsive::windowWidth(c);
    if (Responsive::isDesktopWidth(width))
        return 0.32 * width;
    return (Responsive::isTabletWidth(width) ? 0.28 : 0.24) * width;
}

// Gives a full-width box slightly more than two boxes of widthOfTextBox: of 1000 pixels 695, 640
// or 570, against 640, 560 or 480 for the pair.
double textBoxFullWidthFor(double width)
{
    if (Responsive::isDesktopWidth(width))
        return 0.695 * width;
    return (Responsive::isTabletWidth(width) ? 0.64 : 0.57) * width;
}

double textBoxFullWidth(const QWidget *c) { return textBoxFullWidthFor(Responsive::windowWidth(c)); }

const QStringList &voltageFrom()
{
    static const QStringList values{QStringLiteral("100"), QStringLiteral("110"), QStringLiteral("220")};
    return values;
}

const QStringList &voltageTo()
{
    static const QStringList values{QStringLiteral("120"), QStringLiteral("230"), QStringLiteral("240"),
                                    QStringLiteral("265")};
    return values;
}

QLabel *helpInfoRichText(QWidget *context)
{
    const double textSize = responsiveWidgetSizer(context, 13.5, 15.0);
    const int iconSize = responsiveWidgetSizer(context, 16, 18);
    TulvoIcon::loadFont();
    const auto span = [](const QString &text, const QString &family, double size, QRgb color) {
        // The text is escaped so that a translation containing < or & is not read as markup.
        // Passing all values to one arg() call also keeps a %1 inside a text from being replaced.
        return QStringLiteral("<span style=\"font-family:'%1'; font-size:%2px; color:%3;\">%4</span>")
            .arg(family, QString::number(size), QColor::fromRgb(color).name(), ownRichText::escaped(text));
    };
    // The separator closes and reopens the quotes that the span template puts around %1, so each
    // family ends up in its own pair.
    const QString textFamily = tulvoFont(textSize).families().join(QStringLiteral("','"));
    const QString iconFamily = TulvoIcon::font(iconSize).family();
    auto *label = new TulvoLabel(context);
    label->setObjectName(QStringLiteral("helpInfoRichText"));
    label->showOwnRichText();
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = tulvoFont(textSize);
    // The spans set only family, size and colour, so the letter spacing has to come from the
    // label's own font.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    label->setFont(font);
    // Translations and sizes are read once, here, so the text does not follow a later change of
    // language or window size by itself.
    label->setText(span(qtTrId("oq.LBLPLeaseclickonthe"), textFamily, textSize, TulvoColors::darkGrey)
                   + QStringLiteral(" ")
                   + span(TulvoIcon::glyph(TulvoIcon::info), iconFamily, iconSize, TulvoColors::blue)
                   + QStringLiteral(" ")
                   + span(qtTrId("oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter"), textFamily,
                          textSize, TulvoColors::darkGrey));
    return label;
}
