#include "presentation/startup/SplashScreen.h"

#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/SvgPicture.h"
#include "presentation/startup/TrLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

TextStyle productNameStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 22, 28), QFont::Bold), QColor::fromRgb(TulvoColors::blue)};
}

} // namespace

SplashScreen::SplashScreen(QWidget *parent) : TulvoWidget(parent)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#SplashScreen { background: #FFFFFF; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->addStretch(3);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("productLogo"));
    logo->setPixmap(svgPicture(QStringLiteral(":/assets/images/factory/tulvologo.svg"), QSize(180, 48)));
    column->addWidget(logo, 0, Qt::AlignHCenter);
    auto *name = new TrLabel("Login.LBLTULVO", productNameStyle, this);
    name->setObjectName(QStringLiteral("productName"));
    column->addWidget(name, 0, Qt::AlignHCenter);
    column->addStretch(2);
    _progress = new QProgressBar(this);
    _progress->setObjectName(QStringLiteral("splashProgress"));
    _progress->setRange(0, 0);
    _progress->setTextVisible(false);
    _progress->setFixedHeight(7);
    _progress->setStyleSheet(QStringLiteral("QProgressBar { background: #D9EAFF; border: none; border-radius: 3px; }"
                                            "QProgressBar::chunk { background: #2A58AD; border-radius: 3px; }"));
    column->addWidget(_progress, 0, Qt::AlignHCenter);
    column->addStretch(3);
    auto *credit = new QWidget(this);
    auto *creditRow = new QHBoxLayout(credit);
    creditRow->setContentsMargins(0, 0, 0, 0);
    creditRow->setSpacing(8);
    creditRow->addWidget(new TrLabel("Login.LBLPoweredby", subtitleStyle, credit));
    auto *maker = new QLabel(credit);
    maker->setObjectName(QStringLiteral("makerLogo"));
    maker->setPixmap(svgPicture(QStringLiteral(":/assets/images/customer/Brivaneblue.svg"), QSize(80, 20)));
    creditRow->addWidget(maker);
    column->addWidget(credit, 0, Qt::AlignHCenter);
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
