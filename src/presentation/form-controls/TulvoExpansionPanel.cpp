#include "presentation/form-controls/TulvoExpansionPanel.h"

#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// The panel's title: the section style, bold and 18 px.
TextStyle expansionPanelTitleStyle(const QWidget *context)
{
    TextStyle style = headerlabel2(context);
    style.font.setPixelSize(18);
    style.font.setWeight(QFont::Bold);
    return style;
}

} // namespace

TulvoExpansionPanel::TulvoExpansionPanel(Params params, QWidget *parent)
    : TulvoWidget(parent), _params(std::move(params))
{
    setObjectName(QStringLiteral("expansionPanel"));
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(8);

    _header = new QWidget(this);
    _header->setObjectName(QStringLiteral("expansionPanelHeader"));
    _header->setCursor(Qt::PointingHandCursor);
    _header->installEventFilter(this);
    auto *row = new QHBoxLayout(_header);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    _title = new TrLabel(_params.title, expansionPanelTitleStyle, _header);
    _title->setObjectName(QStringLiteral("expansionPanelTitle"));
    row->addWidget(_title, 1);
    _chevron = new TulvoIconButton(TulvoIcon::arrowRight, 24, QColor::fromRgb(TulvoColors::blue), {}, _header);
    _chevron->setObjectName(QStringLiteral("expansionPanelChevron"));
    connect(_chevron, &QToolButton::clicked, this, &TulvoExpansionPanel::toggle);
    row->addWidget(_chevron);
    _column->addWidget(_header);
    updateChevron();
    if (_params.isExpanded)
        setExpanded(true);
}

void TulvoExpansionPanel::setExpanded(bool expanded)
{
    if (expanded == isExpanded())
        return;
    if (expanded) {
        _content = _params.buildContent ? _params.buildContent(this) : new QWidget(this);
        _content->setParent(this);
        _column->addWidget(_content);
        // In a panel not shown yet the content shows with it, laid out once
        // at its size (a show now would lay it out at a size it never has).
        if (isVisible() || _content->isHidden())
            _content->show();
    } else {
        // Out of the tree at once (a form that walks its fields no longer meets
        // it), deleted once the current event is handled.
        QWidget *content = _content;
        _content = nullptr;
        _column->removeWidget(content);
        content->hide();
        content->setParent(nullptr);
        content->deleteLater();
    }
    updateChevron();
    emit expandedChanged(expanded);
}

void TulvoExpansionPanel::updateChevron()
{
    _chevron->setGlyph(isExpanded() ? TulvoIcon::dropDown : TulvoIcon::arrowRight, QColor::fromRgb(TulvoColors::blue));
}

bool TulvoExpansionPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _header && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        toggle();
        return true;
    }
    return TulvoWidget::eventFilter(watched, event);
}
