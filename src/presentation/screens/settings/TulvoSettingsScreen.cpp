/*
 * Shows the settings page, whose single tile opens the sample logbook. The constructor starts
 * getSampleLogbook, which waits for the server and then builds either the page or an error
 * container in the screen's layout. A tap on the tile runs _viewSampleLogbook, which hands the
 * stored identifier to ProgressProvider and switches the frame through LayoutProvider. The grid,
 * panel and tile exist only once the page is built, so restyling before that changes nothing. Work
 * that resumes after a wait or from the event loop first checks that the screen still exists.
 */
#include "presentation/screens/settings/TulvoSettingsScreen.h"

#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"

#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QRgb subtitleGrey = 0xFF909090;

TextStyle settingsTitleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 14, 22), QFont::DemiBold), QColor::fromRgb(TulvoColors::darkGrey)};
}

TextStyle tileTitleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 13.5, 16.0), QFont::Medium), Qt::black};
}

TextStyle tileSubtitleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 11, 12)), QColor::fromRgb(subtitleGrey)};
}

// The identifier in the envelope's data; 0 when the data are empty.
qint64 sampleIdentifier(const Json &data)
{
    // Empty data are a valid answer meaning that there is no sample, so they give 0 and not an
    // error; the tile then reports that none is available.
    if (data.is_null() || (data.is_string() && data.get_ref<const std::string &>().empty()))
        return 0;
    if (data.is_number_integer())
        return data.get<qint64>();
    // The identifier may also arrive as text: "57" gives 57, while "abc" or a number too large for
    // 64 bits leaves ok false and falls through to the throw.
    if (data.is_string()) {
        bool ok = false;
        const qint64 id = QString::fromStdString(data.get<std::string>()).toLongLong(&ok);
        if (ok)
            return id;
    }
    // Reached by fractions, booleans, objects and unreadable text. getSampleLogbook catches it, so
    // such an answer shows the error container and not a page without a sample.
    throw JsonTypeError("the sample logbook's identifier is no whole number: " + data.dump());
}

} // namespace

// ---- tile ------------------------------------------------------------------

SettingsMenuTile::SettingsMenuTile(TrText title, TrText subtitle, int icon, std::function<void()> onTap,
                                   QWidget *parent)
    : TulvoWidget(parent), _icon(icon), _onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("SettingsMenuTile"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(125);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(10);
    _iconLabel = new TulvoLabel(this);
    _iconLabel->setObjectName(QStringLiteral("tileIcon"));
    row->addWidget(_iconLabel);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(8);
    _title = new TrLabel(std::move(title), tileTitleStyle, this);
    _title->setObjectName(QStringLiteral("tileTitle"));
    _title->setWordWrap(true);
    _subtitle = new TrLabel(std::move(subtitle), tileSubtitleStyle, this);
    _subtitle->setObjectName(QStringLiteral("tileSubtitle"));
    _subtitle->setWordWrap(true);
    texts->addStretch(1);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    // Must come last: render() uses the icon label, the title and the subtitle, which have no
    // value before the lines above create them.
    render();
}

void SettingsMenuTile::restyle()
{
    // The icon's size comes from the responsive sizer, so its font has to be set again when the
    // style is refreshed.
    render();
}

// Brings the icon, both texts and the frame in line with _highlighted. Whoever changes that flag
// must call this afterwards, because the label colours are stored in the labels and do not follow
// the flag by themselves.
void SettingsMenuTile::render()
{
    const QColor light = QColor::fromRgb(TulvoColors::lightGrey);
    _iconLabel->setFont(TulvoIcon::font(responsiveWidgetSizer(this, 40, 50)));
    _iconLabel->setText(TulvoIcon::glyph(_icon));
    QPalette iconPalette = _iconLabel->palette();
    iconPalette.setColor(QPalette::WindowText, _highlighted ? light : QColor::fromRgb(TulvoColors::blue));
    _iconLabel->setPalette(iconPalette);
    _title->setColor(_highlighted ? light : QColor(Qt::black));
    _subtitle->setColor(_highlighted ? light : QColor::fromRgb(subtitleGrey));
    // The labels are set above, but the fill is drawn from _highlighted in paintEvent, so the tile
    // itself needs a repaint too.
    update();
}

void SettingsMenuTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgb(TulvoColors::blue), 1));
    p.setBrush(_highlighted ? QBrush(QColor::fromRgb(TulvoColors::blue)) : QBrush(Qt::transparent));
    // The one-pixel pen is centred on the outline, so the rectangle is drawn in by half a pixel to
    // keep the whole line inside the widget. At the fixed height of 125 the outline runs from 0.5
    // to 124.5 and the line covers 0 to 125.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

// Each crossing of the tile's edge inverts the highlight.
void SettingsMenuTile::enterEvent(QEnterEvent *event)
{
    TulvoWidget::enterEvent(event);
    _highlighted = !_highlighted;
    render();
}

void SettingsMenuTile::leaveEvent(QEvent *event)
{
    TulvoWidget::leaveEvent(event);
    _highlighted = !_highlighted;
    render();
}

void SettingsMenuTile::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt keeps sending mouse events to the pressed widget while the button is held, so a release
    // can arrive from outside the tile; checking the position lets the user cancel a tap by
    // dragging away. An empty callback is skipped, since calling an empty std::function throws.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
}

// ---- screen ----------------------------------------------------------------

TulvoSettingsScreen::TulvoSettingsScreen(QWidget *parent) : TulvoWidget(parent)
{
    setObjectName(QStringLiteral("TulvoSettingsRoute"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 20, 10);
    // The static flag changes at once, whereas the provider's setter runs from the event loop
    // after construction. With this as the timer's context, that call is dropped if the screen is
    // destroyed first.
    LayoutProvider::showQualificationProgress = false;
    QTimer::singleShot(0, this, [] {
        if (LayoutProvider *layout = LayoutProvider::current())
            layout->setQualificationProgress(false);
    });
    // The task is not awaited: a QCoro task starts at once and goes on after its task object is
    // gone, so the constructor returns while the request is under way.
    getSampleLogbook();
}

QCoro::Task<> TulvoSettingsScreen::getSampleLogbook()
{
    QPointer<TulvoSettingsScreen> self(this);
    // Stays empty when the request or the parsing fails, which keeps a failure apart from the
    // valid answer 0.
    std::optional<qint64> identifier;
    try {
        // Lives only in the try block, so it is destroyed on success and failure alike before
        // anything is added to the layout.
        const LoaderScope loader(this);
        const TulvoResponse answer = co_await LogBookRepo().getSampleLogbook();
        identifier = sampleIdentifier(answer.data);
    } catch (...) {
        Errorlog::capture(QStringLiteral("TulvoSettingsScreenState"), QStringLiteral("getSampleLogbook"),
                          QStringLiteral("settings"), Errorlog::currentErrorText(), QString(), self.data());
    }
    // The screen may have been destroyed during the wait; from here on members are used, so the
    // coroutine must stop.
    if (!self)
        co_return;
    // Set before the signal below, so that a receiver asking isRequestFinished() gets true.
    _requestFinished = true;
    if (identifier) {
        _sampleLogbookID = *identifier;
        showPage();
    } else {
        showFailure();
    }
    emit sampleLogbookRequestFinished();
}

void TulvoSettingsScreen::showFailure()
{
    layout()->addWidget(new TulvoErrorContainer(this));
}

// Builds the page and catches its own exceptions. One that escaped would end getSampleLogbook
// before it emits its finished signal, in a task that nobody awaits.
void TulvoSettingsScreen::showPage()
{
    try {
        _page = new QWidget(this);
        _page->setObjectName(QStringLiteral("settingsPage"));
        auto *column = new QVBoxLayout(_page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        _title = new TrLabel("LBLSettings", settingsTitleStyle, _page);
        _title->setObjectName(QStringLiteral("settingsTitle"));
        column->addWidget(_title);
        _panel = new QWidget(_page);
        _panel->setObjectName(QStringLiteral("settingsPanel"));
        _panel->setAttribute(Qt::WA_StyledBackground);
        // The id selector limits the background and the rounded corners to the panel; without it
        // the rule would also apply to the widgets inside.
        _panel->setStyleSheet(QStringLiteral("#settingsPanel { background: #FFFFFF; border-radius: 8px; }"));
        auto *panelLayout = new QVBoxLayout(_panel);
        panelLayout->setContentsMargins(20, 20, 20, 20);
        _grid = new QGridLayout;
        _grid->setHorizontalSpacing(30);
        _grid->setVerticalSpacing(30);
        panelLayout->addLayout(_grid);
        panelLayout->addStretch(1);
        // The callback may hold a bare this because the tile is a descendant of the screen and is
        // destroyed with it.
        _sampleTile = new SettingsMenuTile("LBLViewsamplelogbook", "LBLAllowtheusertoviewsamplelogbook",
                                           TulvoIcon::sampleLogbook, [this] { _viewSampleLogbook(); }, _panel);
        column->addWidget(_panel);
        column->addStretch(1);
        layout()->addWidget(_page);
        // Shown now, not on the layout's deferred show: the page is usable as
        // soon as the request has finished.
        _page->show();
        // Needs the grid, the panel and the tile, so it runs after all three have been created.
        layoutGrid();
    } catch (...) {
        Errorlog::capture(QStringLiteral("TulvoSettingsScreen"), QStringLiteral("build"), QStringLiteral("settings"),
                          Errorlog::currentErrorText(), QString(), this);
        layout()->addWidget(new TulvoErrorContainer(this));
    }
}

// Three columns, four on a desktop-wide window; the panel is as high as the
// window less 135.
void TulvoSettingsScreen::layoutGrid()
{
    // A restyle can come while the request is still running or after it failed, when there is no
    // grid.
    if (!_grid)
        return;
    const int columns = Responsive::isDesktop(this) ? 4 : 3;
    // Every restyle places the same tile again, so it is taken out of the grid first; on the first
    // call there is nothing to remove.
    _grid->removeWidget(_sampleTile);
    _grid->addWidget(_sampleTile, 0, 0);
    // All four stretches are set each time, so that the fourth column gives up its share when a
    // window stops being desktop-wide. The empty columns keep theirs, which holds the single tile
    // to about a third or a quarter of the width.
    for (int c = 0; c < 4; ++c)
        _grid->setColumnStretch(c, c < columns ? 1 : 0);
    // The height never falls below 200: a window 900 high gives 765, one 300 high would give 165
    // and gets 200.
    if (QWidget *w = window())
        _panel->setFixedHeight(qMax(200, w->height() - 135));
}

void TulvoSettingsScreen::restyle()
{
    layoutGrid();
}

// Opens the sample logbook, or shows an error bar when the identifier is 0 or negative.
void TulvoSettingsScreen::_viewSampleLogbook()
{
    if (_sampleLogbookID < 1) {
        errorSnackBar(this, tulvoText(QStringLiteral("LBLNosamplelogbookavailable")));
        return;
    }
    QPointer<TulvoSettingsScreen> self(this);
    // Deferred to the event loop, so that the tile's mouse handler, which calls this method, has
    // returned before the page around it is hidden.
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->_sampleOpened = true;
        if (self->_page)
            self->_page->hide();
        // The identifier is handed over before the menu entry is selected, so it is already in
        // place when the selection takes effect.
        if (ProgressProvider *progress = ProgressProvider::current())
            progress->setLogBookDetails(QStringLiteral("logBookID"), QString::number(self->_sampleLogbookID));
        if (LayoutProvider *layout = LayoutProvider::current()) {
            layout->setQualificationProgress(true);
            layout->selectVerticalMenuBar(2);
            layout->setIsLogbookEditmodeAllowed(true);
        }
    });
}
