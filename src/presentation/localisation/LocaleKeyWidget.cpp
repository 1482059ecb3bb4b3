/*
 * Builds the row of language tiles and keeps exactly one highlighted as the language is read or
 * changed. The first tile starts out selected; the constructor then starts a coroutine that reads
 * the stored code and moves the selection when the answer arrives. A tap runs from the tile's
 * callback to tap(), which sets the language and then moves the selection. Models and tiles share
 * one index, on which selection and taps both rely.
 */
#include "presentation/localisation/LocaleKeyWidget.h"

#include "presentation/form-controls/FilledWidget.h"
#include "presentation/form-controls/TulvoAvatar.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

LocaleKeyTile::LocaleKeyTile(const LocalisationModel &model, bool selected, std::function<void()> onTap, int index,
                             int count, QWidget *parent)
    : QWidget(parent), _model(model), _selected(selected), _onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("LocaleKeyTile_") + model.code);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(6);
    _flag = new TulvoFlagCircleAvatar({.assetPath = model.image, .hideShadow = false, .diameter = 22}, this);
    row->addWidget(_flag);
    _name = new TulvoLabel(model.language, this);
    row->addWidget(_name);
    // The last tile gets no divider: with a count of 5, indexes 0 to 3 have one and index 4 does
    // not.
    if (index < count - 1) {
        auto *divider = new FilledWidget(QColor(43, 43, 43, 64), this);
        divider->setFixedSize(1, 20);
        row->addSpacing(4);
        row->addWidget(divider);
    }
    // Comes last because it sets the image and text style on the flag and label created above.
    setSelected(selected);
}

// The unselected look combines the model's shaded image with a lighter, faded name; both are set
// on every call, so repeating a call does no harm.
void LocaleKeyTile::setSelected(bool selected)
{
    _selected = selected;
    _flag->setAssetPath(selected ? _model.image : _model.shadedImage);
    if (selected)
        applyTextStyle(_name, {tulvoFont(12, QFont::Medium), QColor::fromRgb(TulvoColors::darkGrey)});
    else
        applyTextStyle(_name, {tulvoFont(12), withOpacity(TulvoColors::darkGrey, 0.25)});
}

void LocaleKeyTile::mouseReleaseEvent(QMouseEvent *event)
{
    // Reacts to the release of the left button only, and an empty callback makes the tile inert.
    if (event->button() == Qt::LeftButton && _onTap)
        _onTap();
}

LocaleKeyWidget::LocaleKeyWidget(QWidget *parent) : QWidget(parent), _models(Localisation::getLocaleModel())
{
    setObjectName(QStringLiteral("LocaleKeyWidget"));
    // Up to 500 wide, never more than its place (the login form) has.
    setMaximumWidth(500);
    setFixedHeight(40);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < _models.size(); ++i) {
        // The lambda captures the index by value, so each tile reports its own position. The tiles
        // are children of this widget, which owns them.
        auto *tile = new LocaleKeyTile(_models[i], i == 0, [this, i] { tap(i); }, i, int(_models.size()), this);
        _tiles << tile;
        row->addWidget(tile);
    }
    row->addStretch();
    // Has to follow the loop, since the read may finish without suspending and select() needs the
    // tiles. The returned task is dropped: a QCoro task starts at once and carries on without its
    // handle.
    readStoredLanguage();
}

int LocaleKeyWidget::indexOfCode(const std::optional<QString> &code)
{
    // This order must agree with that of Localisation::getLocaleModel(), because the result is
    // used as a tile index. "es" gives 2; no code or an unlisted one gives 0.
    static const QStringList order{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                   QStringLiteral("it"), QStringLiteral("fr")};
    const int index = code ? int(order.indexOf(*code)) : -1;
    return index < 0 ? 0 : index;
}

QCoro::Task<> LocaleKeyWidget::readStoredLanguage()
{
    // The widget may be destroyed while the read is pending, so after co_await it is touched only
    // if this pointer is still set.
    QPointer<LocaleKeyWidget> self(this);
    try {
        const std::optional<QString> code = co_await Localisation::getCurrentLanguage();
        if (self)
            select(indexOfCode(code));
    } catch (...) {
        // Nobody awaits this task, so an exception has to be logged here or it would go unnoticed.
        Errorlog::capture(QStringLiteral("LocalisationModel"), QStringLiteral("create"),
                          QStringLiteral("localisationkeys"), Errorlog::currentErrorText(), QString(), self);
    }
}

// Updates every tile, not just the two that change, so the highlight always agrees with
// _selectedIndex.
void LocaleKeyWidget::select(int index)
{
    _selectedIndex = index;
    for (int i = 0; i < _tiles.size(); ++i)
        _tiles[i]->setSelected(i == index);
}

// The tile switches at once; the texts follow when the layer has the new table.
void LocaleKeyWidget::tap(int index)
{
    // tap() is public, so an index may come from elsewhere than a tile; one out of range changes
    // nothing.
    if (index < 0 || index >= _models.size())
        return;
    // Not awaited: the locale is set before the coroutine first suspends, and writing to the store
    // goes on afterwards. It catches and logs its own errors.
    Localisation::setCurrentLanguage(_models[index].code);
    select(index);
}
