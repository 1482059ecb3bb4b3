/*
 * Joins a text box and a search button around one shared text, _searchText, and hands that text to
 * the caller's callbacks. Typing updates _searchText and then the look. The button and the clear
 * icon both end in onSearchTextClick, which passes the text to onSearch, while Enter goes straight
 * to onSubmitted.
 */
#include "presentation/form-controls/TulvoSearchBox.h"

#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

// _searchText reads _params, not params, which the move has already emptied; this works because
// _params is declared before _searchText in the class.
TulvoSearchBox::TulvoSearchBox(Params params, QWidget *parent)
    : TulvoWidget(parent), _params(std::move(params)), _searchText(_params.initialText)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    _box = new TextBox({.hintText = "dashboard.LBLSearch",
                        .initialValue = _searchText,
                        .onChanged = [this](const QString &t) {
                            _searchText = t;
                            updateLook();
                        },
                        .onFieldSubmitted = [this](const QString &t) {
                            if (_params.onSubmitted)
                                _params.onSubmitted(t);
                        },
                        .suffixIcon = std::nullopt,
                        .onSuffixIconPressed = [this] {
                            // The box empties with the search it clears.
                            _searchText.clear();
                            // _searchText is emptied before onSearchTextClick runs, so onSearch
                            // receives an empty text and the caller can drop its filter.
                            _box->lineEdit()->clear();
                            updateLook();
                            onSearchTextClick();
                        },
                        .autofocus = _params.autofocus},
                       this);
    row->addWidget(_box);
    _button = new QPushButton(this);
    _button->setObjectName(QStringLiteral("searchButton"));
    _button->setFixedSize(45, 45);
    _button->setCursor(Qt::PointingHandCursor);
    _button->setIcon(TulvoIcon::icon(TulvoIcon::search, 22, Qt::white));
    _button->setIconSize(QSize(22, 22));
    row->addWidget(_button);
    row->addStretch();
    connect(_button, &QPushButton::clicked, this, &TulvoSearchBox::onSearchTextClick);
    updateLook();
}

void TulvoSearchBox::updateLook()
{
    // Look and text have to change together: each place that alters _searchText calls updateLook
    // afterwards, or the clear icon and the button colour would show the old state.
    _box->setSuffixIcon(_searchText.isEmpty() ? std::nullopt : std::optional<int>(TulvoIcon::remove));
    const QString fill = _searchText.isEmpty() ? QStringLiteral("#999999") : QStringLiteral("#2A58AD");
    _button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; border-top-right-radius: 6px;"
                                          " border-bottom-right-radius: 6px; }")
                               .arg(fill));
}

void TulvoSearchBox::onSearchTextClick()
{
    if (_params.onSearch)
        _params.onSearch(_searchText);
    // The search has already run at this point, so the dialog may go. A box that stands directly
    // in a page has no QDialog as its window, and nothing closes.
    if (Responsive::isMobile(this) || Responsive::isTablet(this)) {
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->reject();
    }
}
