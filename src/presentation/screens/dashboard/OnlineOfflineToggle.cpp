/*
 * Draws a two-part switch and passes presses to a callback. A press does not change the selection
 * by itself: the owner calls select(), which stores the index and redraws. Construction, a
 * language change, a style change and a selection all end in render(), which derives the whole
 * look from the stored index.
 */
#include "presentation/screens/dashboard/OnlineOfflineToggle.h"

#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {

// The first byte of a QRgb is the alpha value, so 0xFF makes these colours opaque; render() thins
// them where it needs a tint.
constexpr QRgb onlineGreen = 0xFF68BF7D;
constexpr QRgb offlineRed = 0xFFFF8282;
constexpr QRgb offlineBorder = 0xFFFC4343;

} // namespace

OnlineOfflineToggle::OnlineOfflineToggle(int selected, std::function<void(int)> onPressed, QWidget *parent)
    : TulvoWidget(parent), _selected(selected), _onPressed(std::move(onPressed))
{
    setObjectName(QStringLiteral("onlineOfflineToggle"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The loop index is at once the segment's place in the row, its slot in the array and the
    // value reported on a press, so it must agree with the constants online (0, left) and offline
    // (1, right).
    for (int i = 0; i < 2; ++i) {
        auto *segment = new QToolButton(this);
        segment->setObjectName(i == online ? QStringLiteral("onlineSegment") : QStringLiteral("offlineSegment"));
        segment->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        segment->setCursor(Qt::PointingHandCursor);
        segment->setMinimumSize(80, 30);
        connect(segment, &QToolButton::clicked, this, [this, i] {
            if (_onPressed)
                _onPressed(i);
        });
        _segments[i] = segment;
        row->addWidget(segment);
    }
    // Sets the first texts and the first look. It has to follow the loop, because it and render()
    // dereference both segments.
    retranslate();
}

void OnlineOfflineToggle::select(int index)
{
    // The index is not checked: a value other than 0 or 1 leaves both segments in the unselected
    // look.
    _selected = index;
    render();
}

void OnlineOfflineToggle::retranslate()
{
    _segments[online]->setText(tulvoText(QStringLiteral("dashboard.LBLOnline")));
    _segments[offline]->setText(tulvoText(QStringLiteral("dashboard.LBLOffline")));
    render();
}

void OnlineOfflineToggle::restyle()
{
    render();
}

void OnlineOfflineToggle::render()
{
    // Sizes are worked out afresh on every call, which is why a restyle needs nothing more than
    // render().
    const int iconSize = responsiveWidgetSizer(this, 14, 16);
    for (int i = 0; i < 2; ++i) {
        const bool chosen = i == _selected;
        // These are the unselected colours; the branches below override them for the chosen
        // segment. With _selected = 1, segment 0 keeps grey text on a transparent ground, and
        // segment 1 takes the red text, border and tint.
        QColor text = QColor::fromRgb(TulvoColors::darkGrey);
        QColor border = borderColor();
        QColor fill = Qt::transparent;
        if (chosen && i == online) {
            text = border = QColor::fromRgb(onlineGreen);
            fill = withOpacity(onlineGreen, 0.2);
        } else if (chosen) {
            text = QColor::fromRgb(offlineBorder);
            border = withOpacity(offlineBorder, 0.8);
            fill = withOpacity(offlineRed, 0.2);
        }
        QToolButton *segment = _segments[i];
        segment->setIcon(TulvoIcon::icon(i == online ? TulvoIcon::online : TulvoIcon::offline, iconSize, text));
        segment->setIconSize(QSize(iconSize, iconSize));
        segment->setFont(tulvoFont(responsiveWidgetSizer(this, 11, 13), chosen ? QFont::Medium : QFont::Normal));
        // Rounding just the outer corners makes the two adjoining buttons read as one control.
        const QString corners = i == online ? QStringLiteral("border-top-left-radius: 5px; border-bottom-left-radius: 5px;")
                                            : QStringLiteral("border-top-right-radius: 5px; border-bottom-right-radius: 5px;");
        setStyleSheetIfChanged(segment, QStringLiteral("QToolButton { color: %1; background: %2; border: 1px solid %3; %4"
                                                       " padding: 2px 10px; }")
                                            .arg(styleSheetColor(text), styleSheetColor(fill), styleSheetColor(border),
                                                 corners));
        segment->setChecked(chosen);
    }
}
