#include "presentation/startup/SplashScreen.h"

#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/SvgPicture.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

TextStyle productNameStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 22, 28), QFont::Bold), QColor::fromRgb(TulvoColors::blue)};
}

// The splash's bar shows no text and is sized by the splash: its size hints
// need no font (QProgressBar's measure one), so the logos-only first frame
// loads none.
class SplashProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }
};

} // namespace

SplashScreen::SplashScreen(QWidget *parent, Texts texts) : TulvoWidget(parent)
{
    setObjectName(QStringLiteral("SplashScreen"));
    // White, painted by itself (paintEvent): by a style sheet, the logos and
    // texts would be polished and painted by the slower style-sheet style.
    setAttribute(Qt::WA_OpaquePaintEvent);
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(20, 20, 20, 20);
    _column->addStretch(3);
    auto *logo = new TulvoLabel(this);
    logo->setObjectName(QStringLiteral("productLogo"));
    logo->setPixmap(svgPicture(QStringLiteral(":/assets/images/factory/tulvologo.svg"), QSize(180, 48)));
    _column->addWidget(logo, 0, Qt::AlignHCenter);
    _logo = logo;
    // The product's name goes below the logo.
    _column->addStretch(2);
    _progress = new SplashProgressBar(this);
    _progress->setObjectName(QStringLiteral("splashProgress"));
    _progress->setRange(0, 0);
    _progress->setTextVisible(false);
    _progress->setFixedHeight(7);
    _progress->setStyleSheet(QStringLiteral("QProgressBar { background: #D9EAFF; border: none; border-radius: 3px; }"
                                            "QProgressBar::chunk { background: #2A58AD; border-radius: 3px; }"));
    _column->addWidget(_progress, 0, Qt::AlignHCenter);
    _column->addStretch(3);
    auto *credit = new QWidget(this);
    auto *creditRow = new QHBoxLayout(credit);
    creditRow->setContentsMargins(0, 0, 0, 0);
    creditRow->setSpacing(8);
    // The credit's text goes before the maker's logo.
    auto *maker = new TulvoLabel(credit);
    maker->setObjectName(QStringLiteral("makerLogo"));
    maker->setPixmap(svgPicture(QStringLiteral(":/assets/images/customer/Brivaneblue.svg"), QSize(80, 20)));
    creditRow->addWidget(maker);
    _column->addWidget(credit, 0, Qt::AlignHCenter);
    _makerLogo = maker;
    if (texts == Texts::Now)
        showTexts();
}

void SplashScreen::showTexts()
{
    if (_textsShown)
        return;
    _textsShown = true;
    auto *name = new TrLabel("Login.LBLTULVO", productNameStyle, this);
    name->setObjectName(QStringLiteral("productName"));
    _column->insertWidget(_column->indexOf(_logo) + 1, name, 0, Qt::AlignHCenter);
    QWidget *credit = _makerLogo->parentWidget();
    auto *creditText = new TrLabel("Login.LBLPoweredby", subtitleStyle, credit);
    static_cast<QHBoxLayout *>(credit->layout())->insertWidget(0, creditText);
    // Added to a splash on screen: shown now, drawn in the next frame.
    if (isVisible()) {
        name->show();
        creditText->show();
    }
}

void SplashScreen::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), Qt::white);
}

void SplashScreen::restyle()
{
    _progress->setFixedWidth(int(width() * 0.27));
}

void SplashScreen::resizeEvent(QResizeEvent *event)
{
    TulvoWidget::resizeEvent(event);
    _progress->setFixedWidth(qMax(40, int(window()->width() * 0.27)));
    // The login route builds its splash before the page is in the window: its
    // texts take the window's size class once it is there.
    const bool desktop = Responsive::isDesktop(this);
    if (_sizedForDesktop != desktop) {
        _sizedForDesktop = desktop;
        broadcastSizeClassChange(this);
    }
}
