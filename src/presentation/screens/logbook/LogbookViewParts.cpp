/*
 * Builds the pieces the logbook form and the logbook view are put together from, each as a plain
 * function that returns a new widget or layout under the given parent. The two grids go through
 * one helper, which turns the caller's row actions into grid options and callbacks, and the three
 * range indicators go through the same check-box widget. Nothing is kept between calls. The grids
 * hold a pointer to the caller's list, so whoever changes that list has to build a new grid.
 */
#include "presentation/screens/logbook/LogbookViewParts.h"

#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/screens/layouts/ExpandFullScreenIcon.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/HelpDocuments.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Like the two style functions below, passed to TrLabel as a function and not as a finished style.
// The font size depends on the context widget, so it cannot be a constant.
TextStyle headerTitleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 16, 20), QFont::DemiBold), QColor::fromRgb(TulvoColors::darkGrey)};
}

TextStyle sectionTitleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 13, 15), QFont::Medium), QColor::fromRgb(TulvoColors::blue)};
}

TextStyle indicatorStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 10, 12)), QColor::fromRgb(TulvoColors::darkGrey)};
}

// A check-box icon and its text; a tap calls onTapped when there is one.
class CheckIndicator : public TulvoWidget {
public:
    CheckIndicator(bool checked, TrText text, std::function<void()> onTapped, QWidget *parent)
        : TulvoWidget(parent), _onTapped(std::move(onTapped))
    {
        setObjectName(QStringLiteral("checkIndicator"));
        // The state is fixed at construction. To show another one the owner builds a new
        // indicator, as LogbookWidget does in rebuildRanges.
        setProperty("checked", checked);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        auto *icon = new TulvoLabel(this);
        icon->setObjectName(QStringLiteral("checkIcon"));
        // The glyph is also kept as a property, because a pixmap alone does not tell which icon
        // was drawn.
        icon->setProperty("codePoint", checked ? TulvoIcon::checkBoxTicked : TulvoIcon::checkBoxBlank);
        icon->setPixmap(TulvoIcon::pixmap(checked ? TulvoIcon::checkBoxTicked : TulvoIcon::checkBoxBlank, 20,
                                          QColor::fromRgb(TulvoColors::blue), 2.0));
        row->addWidget(icon);
        auto *label = new TrLabel(std::move(text), indicatorStyle, this);
        label->setObjectName(QStringLiteral("checkText"));
        row->addWidget(label);
        row->addStretch(1);
        if (_onTapped)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release has to be inside the widget, so a press that is dragged off it before
        // letting go does nothing. Without a callback the click is ignored, just as no hand cursor
        // was set.
        if (_onTapped && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onTapped();
    }

private:
    std::function<void()> _onTapped;
};

// A grid row callback that calls the action with the row's position.
DalmiDataGrid::RowCallback rowAction(std::function<void(int)> action)
{
    // An absent action has to stay an absent callback. Wrapping an empty std::function would give
    // a callback that looks present and throws std::bad_function_call when a row is clicked.
    if (!action)
        return {};
    // The grid also passes the row, which is dropped: the screens look the entry up in their own
    // list by its position.
    return [action = std::move(action)](GridRow &, int index) { action(index); };
}

QWidget *logbookGrid(ColumnConfigs columns, QStringList keys, GridRows rows, QWidget *parent, bool isView,
                     LogbookGridActions actions)
{
    DalmiDataGrid::Options options;
    options.rightViewIconEvent = isView;
    // View and Edit exclude each other: with isView the edit icon is off even when an edit action
    // is given. Delete depends on its action alone and can appear beside either of them.
    options.rightEditIconEvent = !isView && bool(actions.onEdit);
    options.rightDeleteIconEvent = bool(actions.onDelete);
    options.rowEditEvent = rowAction(actions.onEdit);
    options.rowDeleteEvent = rowAction(actions.onDelete);
    // Nothing of these lists is sortable: the sort callback has nothing to do.
    auto *grid = new DalmiDataGrid(std::move(columns), std::move(keys), rows, rowAction(actions.onView),
                                   [](int, bool) {}, logbookGridWidth(parent), std::move(options), parent);
    return grid;
}

} // namespace

double logbookGridWidth(const QWidget *context)
{
    // For a window 1200 wide this asks for 960.
    return 0.8 * Responsive::windowWidth(context);
}

QWidget *logbookHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("logbookHeader"));
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    // The row is made without a parent; addLayout below hands it to the column, while its widgets
    // already belong to the header.
    auto *row = new QHBoxLayout;
    auto *title = new TrLabel("LogBook.LBLLogbookstart", headerTitleStyle, header);
    title->setObjectName(QStringLiteral("logbookTitle"));
    row->addWidget(title);
    auto *help = new TulvoIconButton(TulvoIcon::info, 22, QColor::fromRgb(TulvoColors::blue), "LBLHelpinfo", header);
    help->setObjectName(QStringLiteral("helpIcon"));
    // The header is the context object of the connection, so the lambda cannot run once the header
    // it captures is destroyed.
    QObject::connect(help, &QToolButton::clicked, header, [header] { HelpDocuments::openHelpInfo(QStringLiteral("logbook"), header); });
    row->addWidget(help);
    // The stretch keeps title and help icon together on the left and pushes the full-screen toggle
    // to the right edge.
    row->addStretch(1);
    row->addWidget(new ExpandFullScreenIcon(header));
    column->addLayout(row);
    auto *divider = new QFrame(header);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: rgba(43,43,43,40);"));
    column->addWidget(divider);
    return header;
}

QWidget *sectionTitle(TrText title, QWidget *parent)
{
    auto *label = new TrLabel(std::move(title), sectionTitleStyle, parent);
    label->setObjectName(QStringLiteral("sectionTitle"));
    label->setContentsMargins(0, 10, 0, 4);
    return label;
}

QGridLayout *twoColumnGrid(QWidget *group)
{
    // Constructed on the group, the grid becomes its layout at once, so the group must not have
    // another layout yet.
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(twoColumnSpacing);
    grid->setVerticalSpacing(6);
    // Keeps the cells packed in the top left corner when the group is larger than its fields,
    // instead of spreading them out.
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return grid;
}

QWidget *checkIndicator(bool isChecked, TrText text, QWidget *parent, std::function<void()> onTapped)
{
    return new CheckIndicator(isChecked, std::move(text), std::move(onTapped), parent);
}

QWidget *rangeIndicators(bool isSingleRange, bool isMultiRange, bool isMultiInterval, QWidget *parent,
                         std::function<void()> onMultiIntervalTapped)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("rangeIndicators"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(30);
    QWidget *single = checkIndicator(isSingleRange, "LogBook.LBLSinglerangedevice", row);
    // Replaces the general name "checkIndicator" set in the constructor, so that the three can be
    // told apart.
    single->setObjectName(QStringLiteral("singleRangeDevice"));
    QWidget *multi = checkIndicator(isMultiRange, "LogBook.LBLMultirangedevice", row);
    multi->setObjectName(QStringLiteral("multiRangeDevice"));
    QWidget *interval =
        checkIndicator(isMultiInterval, "LogBook.LBLMultiintervaldevice", row, std::move(onMultiIntervalTapped));
    interval->setObjectName(QStringLiteral("multiIntervalDevice"));
    layout->addWidget(single);
    layout->addWidget(multi);
    layout->addWidget(interval);
    layout->addStretch(1);
    return row;
}

QWidget *rangesGrid(std::vector<Range> *ranges, QWidget *parent, bool isView, LogbookGridActions actions)
{
    // Headings and keys are matched by position: the first heading stands over maxWeight, the last
    // over minWeight. A column added to one list needs its key at the same place in the other.
    QWidget *grid = logbookGrid({{"LogBook.LBLWeighingrange"},
                                 {"LogBook.LBLScaleinterval"},
                                 {"LogBook.LBLVerficationvalue"},
                                 {"LogBook.LBLMinimumvalue"}},
                                {QStringLiteral("maxWeight"), QStringLiteral("readOutWeight"),
                                 QStringLiteral("verificationValue"), QStringLiteral("minWeight")},
                                ranges, parent, isView, std::move(actions));
    grid->setObjectName(QStringLiteral("rangesGrid"));
    return grid;
}

QWidget *accessoriesGrid(std::vector<Accessories> *accessories, QWidget *parent, bool isView,
                         LogbookGridActions actions)
{
    QWidget *grid = logbookGrid({{"Login.LBLAccessoryname"}}, {QStringLiteral("connectedAccessories")}, accessories,
                                parent, isView, std::move(actions));
    grid->setObjectName(QStringLiteral("accessoriesGrid"));
    return grid;
}
