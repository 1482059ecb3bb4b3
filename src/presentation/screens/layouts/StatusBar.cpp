/*
 * Draws the strip that shows online or offline mode, the internet state, the build text and the
 * credits link. StatusBar takes its state from the LayoutProvider that is current when the bar is
 * built, and its changed signal runs refresh(), which recolours the dot and the icon and ends in
 * retranslate(). restyle() sets height, fonts and icon size for the desktop or the smaller layout.
 * Without a provider the bar shows online mode with a red internet icon.
 */
#include "presentation/screens/layouts/StatusBar.h"

#include "domain/providers/LayoutProvider.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/configuration/AppSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Changes one role in a copy of the widget's palette and sets the copy back, so the other colours
// stay as they were.
void setColor(QWidget *w, const QColor &color)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, color);
    w->setPalette(palette);
}

// A setting that raises ConfigurationError reads as an empty text, so buildText() then ends after
// its two blanks instead of failing. Other exceptions pass through to the caller.
QString configured(const QString &key)
{
    try {
        return AppSettings::instance().getValue(key);
    } catch (const ConfigurationError &) {
        return QString();
    }
}

} // namespace

InternetIcon::InternetIcon(QWidget *parent) : TulvoLabel(parent)
{
    setObjectName(QStringLiteral("internetIcon"));
    setAvailable(false, 16);
}

void InternetIcon::setAvailable(bool available, int pixelSize)
{
    _available = available;
    setFont(TulvoIcon::font(pixelSize));
    setText(TulvoIcon::glyph(available ? TulvoIcon::internetOn : TulvoIcon::internetOff));
    setColor(this, QColor::fromRgb(available ? TulvoColors::green : TulvoColors::red));
}

BuildCredits::BuildCredits(QWidget *parent) : TulvoWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    _build = new TulvoLabel(this);
    _build->setObjectName(QStringLiteral("buildVersion"));
    _credits = new TulvoLabel(this);
    _credits->setObjectName(QStringLiteral("creditsLink"));
    _credits->setCursor(Qt::PointingHandCursor);
    // The link is a plain label without a click signal, so its mouse events are taken in
    // eventFilter().
    _credits->installEventFilter(this);
    row->addWidget(_build);
    row->addWidget(_credits);
    setPixelSize(12);
    retranslate();
}

QString BuildCredits::buildText()
{
    return tulvoText(QStringLiteral("Login.LBLBuildversion")) + QStringLiteral("  ")
        + configured(QStringLiteral("buildnumber"));
}

// Sets the colours together with the fonts; the underline is added to a copy of the font meant for
// the link, so the build text stays without one.
void BuildCredits::setPixelSize(int size)
{
    _pixelSize = size;
    _build->setFont(tulvoFont(size, QFont::Light));
    QFont link = tulvoFont(size);
    link.setUnderline(true);
    _credits->setFont(link);
    setColor(_build, QColor::fromRgb(TulvoColors::darkGrey));
    setColor(_credits, QColor::fromRgb(TulvoColors::blue));
}

void BuildCredits::retranslate()
{
    _build->setText(buildText());
    _credits->setText(tulvoText(QStringLiteral("Login.LBLHandcrafted")));
}

bool BuildCredits::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _credits && event->type() == QEvent::MouseButtonRelease) {
        LayoutProvider *layout = LayoutProvider::current();
        // Without a layout provider the link still opens; only a shown loader holds it back.
        if (!(layout && layout->showLoader())) {
            try {
                // A missing address or a failed opening throws; the exception is logged here
                // because none may leave a Qt event handler.
                DesktopOpener::navigateURL(AppSettings::instance().getValue(QStringLiteral("quorbitaneurl")));
            } catch (...) {
                Errorlog::capture(QStringLiteral("StatusBar"), QStringLiteral("openCredits"),
                                  QStringLiteral("tulvolayout"), Errorlog::currentErrorText(), QString(), this);
            }
        }
        // The release counts as handled even when the loader blocked the link or opening it
        // failed.
        return true;
    }
    return TulvoWidget::eventFilter(watched, event);
}

StatusBar::StatusBar(QWidget *parent) : TulvoWidget(parent), _layout(LayoutProvider::current())
{
    setObjectName(QStringLiteral("statusBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    _dot = new TulvoLabel(this);
    _dot->setObjectName(QStringLiteral("modeDot"));
    _modeText = new TulvoLabel(this);
    _modeText->setObjectName(QStringLiteral("modeText"));
    row->addWidget(_dot);
    row->addWidget(_modeText);
    row->addStretch(1);
    _internet = new InternetIcon(this);
    _credits = new BuildCredits(this);
    row->addWidget(_internet);
    row->addWidget(_credits);
    if (_layout)
        connect(_layout, &LayoutProvider::changed, this, &StatusBar::refresh);
    refresh();
}

void StatusBar::refresh()
{
    // Must be set before the retranslate() at the end, which chooses the mode text by it.
    _offline = _layout && _layout->isOfflineMode();
    const bool internet = _layout && _layout->isInternetAvailable();
    const bool desktop = Responsive::isDesktop(this);
    _internet->setAvailable(internet, desktop ? 18 : 16);
    // In offline mode the user works without the server by choice of mode, so the reachability
    // icon is hidden rather than shown red.
    _internet->setVisible(!_offline);
    const int size = desktop ? 12 : 10;
    const QRgb color = _offline ? TulvoColors::lightRed : TulvoColors::green;
    // The layout's state changes with every loader shown and hidden; a new
    // picture, even the same one, has the bar and the window above it laid
    // out again. The dot is drawn again only when it looks different.
    if (size != _dotSize || color != _dotColor) {
        _dotSize = size;
        _dotColor = color;
        // Drawn at double resolution: on the desktop size is 12, so the pixmap has 24 by 24 pixels
        // with a ratio of 2, and the painter still works in coordinates from 0 to 12.
        QPixmap dot(size * 2, size * 2);
        dot.setDevicePixelRatio(2);
        dot.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is handed to the label.
            QPainter p(&dot);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgb(color));
            p.drawEllipse(QRectF(0, 0, size, size));
        }
        _dot->setPixmap(dot);
    }
    retranslate();
}

void StatusBar::retranslate()
{
    _modeText->setText(tulvoText(_offline ? QStringLiteral("dashboard.LBLOffline") : QStringLiteral("dashboard.LBLOnline")));
}

// The icon is a glyph whose size is set together with its state, so a change of size has to pass
// the present internet state again.
void StatusBar::restyle()
{
    const bool desktop = Responsive::isDesktop(this);
    setFixedHeight(desktop ? 40 : 30);
    _modeText->setFont(tulvoFont(desktop ? 14 : 11));
    _credits->setPixelSize(desktop ? 14 : 11);
    if (_layout)
        _internet->setAvailable(_layout->isInternetAvailable(), desktop ? 18 : 16);
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor::fromRgb(TulvoColors::white));
}
