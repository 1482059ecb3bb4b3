/*
 * Builds one row of controls and passes each click or entry on to the callbacks in Options,
 * loading nothing itself. The constructor places the pager, the search, the status radios and the
 * export button from left to right. _shownChoice holds the status on display, and a click leaves
 * it alone: the owner calls showStatus() once it has the new list. Each callback is tested before
 * its call, so an option left unset makes its control do nothing.
 */
#include "presentation/screens/dashboard/DashboardOptionBar.h"

#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoSearchBox.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The status filter's radios: choice, label key, status text sent.
struct DashboardStatusOption {
    int choice;
    const char *label;
    const char *status;
};
// The choices must run from 1 upwards without a gap, since choice - 1 is the index into _radios:
// "Completed" with choice 3 sits in slot 2, the last of the three.
constexpr DashboardStatusOption dashboardStatusOptions[] = {
    {DashboardOptionBar::statusAll, "dashboard.LBLAll", "All"},
    {DashboardOptionBar::statusInProgress, "dashboard.LBLInprogress", "In-Progress"},
    {DashboardOptionBar::statusCompleted, "dashboard.LBLCompleted", "Completed"}};

// The empty text for a radio that is not chosen takes away a highlight set earlier.
QString chosenStatusStyle(bool chosen)
{
    return chosen ? QStringLiteral("QRadioButton { color: #2A58AD; }") : QString();
}

} // namespace

// _options is declared before _shownChoice and so is initialised first; the choice is read from
// the member because the parameter has been moved from by then. The layout makes the pager a child
// of this bar, which from then on deletes it.
DashboardOptionBar::DashboardOptionBar(Options options, QWidget *pager, QWidget *parent)
    : QWidget(parent), _options(std::move(options)), _shownChoice(_options.statusChoice)
{
    setObjectName(QStringLiteral("dashboardOptionBar"));
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(pager);
    addSearch(line);
    line->addStretch(1);
    addStatusRadios(line);
    _exportButton = new TulvoButton(TulvoButton::secondary("dashboard.LBLExport",
                                                           [this] {
                                                               if (_options.onExport)
                                                                   _options.onExport();
                                                           },
                                                           100, 32),
                                    this);
    _exportButton->setObjectName(QStringLiteral("exportButton"));
    line->addWidget(_exportButton);
}

void DashboardOptionBar::addSearch(QHBoxLayout *line)
{
    // The width is looked at once, when the bar is built, so a later change of width needs a new
    // bar. Just one of _searchBox and _searchButton is set; the other stays null, and callers of
    // their getters must allow for that.
    if (Responsive::isDesktop(this)) {
        const auto search = [this](const QString &text) {
            if (_options.onSearch)
                _options.onSearch(text);
        };
        _searchBox = new TulvoSearchBox(
            {.initialText = _options.searchText, .onSubmitted = search, .onSearch = search, .autofocus = true}, this);
        _searchBox->setObjectName(QStringLiteral("dashboardSearch"));
        line->addWidget(_searchBox);
        return;
    }
    auto *button = new QToolButton(this);
    button->setObjectName(QStringLiteral("dashboardSearchButton"));
    button->setFixedSize(45, 45);
    button->setIcon(TulvoIcon::icon(TulvoIcon::search, 22, QColor::fromRgb(TulvoColors::buttonGrey)));
    button->setIconSize(QSize(22, 22));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { background: #FFFFFF; border: 1px solid #CCCCCC;"
                                         " border-radius: 5px; }"));
    connect(button, &QToolButton::clicked, this, [this] {
        if (_options.onOpenSearch)
            _options.onOpenSearch();
    });
    _searchButton = button;
    line->addWidget(button);
}

void DashboardOptionBar::addStatusRadios(QHBoxLayout *line)
{
    for (const DashboardStatusOption &option : dashboardStatusOptions) {
        auto *radio = new QRadioButton(tulvoText(QString::fromLatin1(option.label)), this);
        radio->setObjectName(QStringLiteral("statusRadio%1").arg(option.choice));
        radio->setChecked(_shownChoice == option.choice);
        radio->setCursor(Qt::PointingHandCursor);
        radio->setFont(tulvoFont(responsiveWidgetSizer(this, 11, 13)));
        if (_shownChoice == option.choice)
            radio->setStyleSheet(chosenStatusStyle(true));
        // The choice shows once the reload has succeeded.
        const QString status = QString::fromLatin1(option.status);
        const int choice = option.choice;
        // clicked comes from the user, not from setChecked(), so showStatus() can check a radio
        // without starting another reload.
        connect(radio, &QRadioButton::clicked, this, [this, radio, status, choice] {
            radio->setChecked(_shownChoice == choice);
            if (_options.onStatus)
                _options.onStatus(status, choice);
        });
        _radios[option.choice - 1] = radio;
        line->addWidget(radio);
    }
}

void DashboardOptionBar::showStatus(int choice)
{
    _shownChoice = choice;
    // Radio buttons under one parent uncheck each other, but their style sheets know nothing of
    // that, so the loop visits each radio to move the highlight as well.
    for (int each = statusAll; each <= statusCompleted; ++each) {
        if (QRadioButton *radio = _radios[each - 1]) {
            radio->setChecked(choice == each);
            setStyleSheetIfChanged(radio, chosenStatusStyle(choice == each));
        }
    }
}

void DashboardOptionBar::changeEvent(QEvent *event)
{
    // The labels were looked up as plain text when the radios were made, so they have to be looked
    // up again in the new language. A change that arrives before the radios exist finds null slots
    // and skips them.
    if (event->type() == QEvent::LanguageChange)
        for (const DashboardStatusOption &option : dashboardStatusOptions)
            if (QRadioButton *radio = _radios[option.choice - 1])
                radio->setText(tulvoText(QString::fromLatin1(option.label)));
    QWidget::changeEvent(event);
}

QRadioButton *DashboardOptionBar::statusRadio(int choice) const
{
    // A choice outside 1 to 3, such as 0 or 4, gives null instead of reading past the array.
    return choice >= statusAll && choice <= statusCompleted ? _radios[choice - 1] : nullptr;
}
