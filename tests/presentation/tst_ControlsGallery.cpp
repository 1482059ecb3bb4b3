/*
 * Builds one window full of controls for each width, grabs it as a picture, then reads sizes from
 * the live widgets and colours out of the picture. The data function supplies the widths,
 * gallery() lays the controls out in a grid, and two helpers serve the colour checks and the
 * saving. The order in the second half matters: the window must be active before focus can open a
 * list, the type-ahead picture is taken before the focus moves on, and the drop-down is open in
 * the picture that the colour checks read.
 */
#include "domain/model/dq/AccessoriesStep.h"
#include "domain/providers/LayoutProvider.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/datatable/GridPagination.h"
#include "presentation/form-controls/SelectionListOverlay.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoDropDownSelection.h"
#include "presentation/form-controls/TulvoEditToggleSwitch.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/form-controls/TulvoSelectionBox.h"
#include "presentation/form-controls/TulvoStepper.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoTheme.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "support/GridSamples.h"
#include "support/TestMain.h"

namespace {

// The folder has to exist already, because QImage::save() creates none and the QVERIFY around it
// would then fail. With /tmp as the folder and a width of 1000, the second picture goes to
// /tmp/tulvo-type-ahead-1000.png.
QString shotPath(const QString &name)
{
    const QString dir = qEnvironmentVariableIsSet("TULVO_SHOT_DIR") ? qEnvironmentVariable("TULVO_SHOT_DIR")
                                                                     : QDir::tempPath();
    return dir + QLatin1Char('/') + name;
}

// Gives the colour drawn at a point of w, counted from the top left corner of w. QWidget::mapTo()
// demands that w is a descendant of window, and shot must be a grab of that same window. The image
// is read at the mapped point without scaling, so the grab needs one image pixel for each widget
// pixel.
QColor pixelOf(QWidget *window, QWidget *w, const QPoint &at, const QImage &shot)
{
    // For a widget whose corner lies at (400, 300) in the window, the point (2, 2) becomes the
    // image position (402, 302).
    const QPoint p = w->mapTo(window, at);
    // A QColor made from a QRgb ignores its alpha, so the checks compare red, green and blue only.
    return QColor(shot.pixel(p));
}

} // namespace

// Draws the choice controls, the steppers, the grid and the page bar on a
// narrow (1000) and a wide (1600) window and saves the pictures
// (TULVO_SHOT_DIR or the temporary folder) so that their look can be checked
// by eye; checks the sizes and colours that must come out right.
class tst_ControlsGallery : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first data row, so the theme and the language are in
    // place before any control is built.
    void initTestCase()
    {
        TulvoTheme::apply(*qApp);
        Localisation::instance().setLocale(QStringLiteral("en"));
    }

    // Qt Test runs gallery() once for each row added here and reports the row by its name. The
    // column's name and type must match the QFETCH in gallery(), which looks the value up by that
    // name.
    void gallery_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 1000;
        QTest::newRow("wide") << 1600;
    }

    // Each run builds everything anew. A failed check returns from the function at once, so the
    // later checks do not run; both pictures are saved ahead of the size and colour checks and are
    // still there to look at when one of those fails.
    void gallery()
    {
        QFETCH(int, width);
        // Picks the expected values further down: 1000 gives false and 1600 gives true. The limit
        // has to put both widths in the same class as the controls do, or the size checks fail.
        const bool wide = width >= 1200;
        // Not used by name again; what counts is its lifetime. Declared before the window, it
        // exists before any control is built and is destroyed after the window and its children.
        LayoutProvider layoutState;
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(width, 1000);
        // The layout makes the window the parent of the widgets added to it, so the bare new calls
        // below need no delete.
        auto *grid = new QGridLayout(&window);
        // The order is left, top, right, bottom. The right margin of 16 and the column spacing of
        // 24 come back as the 40 in gridWidth.
        grid->setContentsMargins(0, 0, 16, 16);
        grid->setHorizontalSpacing(24);
        grid->setVerticalSpacing(12);

        // The qualification-progress column: the vertical stepper on the frame's background.
        auto *card = new QWidget;
        auto *cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(0, 4, 0, 4);
        cardLayout->addWidget(new QLabel(QStringLiteral("LB-0001")));
        cardLayout->addWidget(new QLabel(QStringLiteral("Lab Services Ltd")));
        // Nine states for the nine titles, in the same order. The loop runs over the states and
        // reads the titles by the same index, so a state added without a title would read past the
        // end of the list.
        const QList<TulvoStepState> progressStates{TulvoStepState::complete, TulvoStepState::complete,
                                                   TulvoStepState::error,    TulvoStepState::editing,
                                                   TulvoStepState::disabled, TulvoStepState::disabled,
                                                   TulvoStepState::disabled, TulvoStepState::disabled,
                                                   TulvoStepState::disabled};
        const QStringList progressTitles{"Logbook start", "Design qualification", "Installation qualification",
                                         "Operational qualification", "Performance qualification", "Routine check",
                                         "Qualification report", "Maintenance qualification", "Repair qualification"};
        QList<TulvoStep> progress;
        for (int i = 0; i < progressStates.size(); ++i)
            progress << TulvoStep{.title = TrText::plain(progressTitles.at(i)), .content = i == 0 ? card : nullptr,
                                  .state = progressStates.at(i), .isActive = i == 3};
        // Step 0 alone carries content, and step 3 is both the editing and the active one; the
        // checks below find the steps by these indexes.
        auto *vertical = new TulvoStepper({.steps = progress, .type = TulvoStepperType::vertical,
                                           .showFirstStepContent = true});
        // gridWidth subtracts this same 300, so the two must change together.
        vertical->setFixedWidth(300);
        grid->addWidget(vertical, 0, 0, 6, 1, Qt::AlignTop);

        // A step screen's progress line.
        QList<TulvoStep> iqSteps;
        QList<TrText> tooltips;
        // Steps 0 to 2 become complete, step 3 the error, step 4 editing and steps 5 to 10
        // disabled. The colour checks rely on this order when they pick steps 0, 3 and 4.
        for (int i = 0; i < 11; ++i) {
            const TulvoStepState state = i < 3 ? TulvoStepState::complete
                : i == 3                       ? TulvoStepState::error
                : i == 4                       ? TulvoStepState::editing
                                               : TulvoStepState::disabled;
            iqSteps << TulvoStep{.title = TrText::plain(QStringLiteral("Visual check")), .state = state,
                                 .isActive = i == 4};
            tooltips << TrText::plain(QStringLiteral("Step title %1").arg(i + 1));
        }
        // currentStep is the loop index of the step marked active above. The tool tips count from
        // 1, so that step has the tip "Step title 5".
        auto *horizontal = new TulvoStepper({.steps = iqSteps, .currentStep = 4, .stepTooltips = tooltips});
        horizontal->setFixedHeight(40);
        grid->addWidget(horizontal, 0, 1, 1, 2);

        // Choice controls.
        auto *choices = new QWidget;
        auto *choiceLayout = new QVBoxLayout(choices);
        choiceLayout->setContentsMargins(0, 0, 0, 0);
        // Designated initialisers must follow the order in which the fields are declared; fields
        // left out keep their defaults.
        auto *ticked = new TulvoCheckBox({.value = true, .onChanged = [](bool) {}, .labelText = "LBLYes",
                                          .height = 20, .width = 500, .edit = {.isEditMode = true}});
        choiceLayout->addWidget(ticked);
        choiceLayout->addWidget(new TulvoCheckBox({.onChanged = [](bool) {}, .labelText = "LBLNo", .height = 20,
                                                   .width = 500, .edit = {.hasHistory = true}}));
        auto *yesNo = new TulvoRadioButton({.optionSet = 0, .value = QStringLiteral("N/A"),
                                            .labelText = TrText::plain("Is the balance levelled?"),
                                            .isMandatory = true, .edit = {.isEditMode = true}});
        choiceLayout->addWidget(yesNo);
        auto *withError = new TulvoRadioButton({.optionSet = 2, .labelText = TrText::plain("Final assessment"),
                                                .isMandatory = true, .errorText = TrText::plain("Please choose one"),
                                                .showError = true});
        choiceLayout->addWidget(withError);
        choiceLayout->addWidget(new TulvoRadioButton({.optionSet = 5, .value = QStringLiteral("60"),
                                                      .labelText = TrText::plain("Frequency (Hz)"),
                                                      .isVertical = true}));
        auto *toggle = new TulvoEditToggleSwitch({.value = true});
        // The alignment keeps the switch at its own size instead of stretching it across the
        // column; its colour is later read at a fixed point.
        choiceLayout->addWidget(toggle, 0, Qt::AlignLeft);
        grid->addWidget(choices, 1, 1, Qt::AlignTop);

        auto *pickers = new QWidget;
        auto *pickerLayout = new QVBoxLayout(pickers);
        pickerLayout->setContentsMargins(0, 0, 0, 0);
        auto *drop = new TulvoDropDownSelection({.items = {QStringLiteral("Type A"), QStringLiteral("Type B"),
                                                           QStringLiteral("Type C")},
                                                 .value = QStringLiteral("Type B"),
                                                 .labelText = TrText::plain("Deviation type"),
                                                 .isMandatory = true,
                                                 .width = 260,
                                                 .listHeight = 90});
        pickerLayout->addWidget(drop);
        auto *box = new TulvoSelectionBox({.items = {QStringLiteral("Brivane"), QStringLiteral("Brightwell"),
                                                     QStringLiteral("Corvex")},
                                           .labelText = TrText::plain("Manufacturer"),
                                           .hintText = TrText::plain("Enter the manufacturer"),
                                           .width = 260});
        // Leaves more room under the drop-down than the 90 its list is given, so the open list
        // does not cover the box below.
        pickerLayout->addSpacing(140);
        pickerLayout->addWidget(box);
        pickerLayout->addStretch();
        grid->addWidget(pickers, 1, 2, Qt::AlignTop);

        // The dashboard's grid and its page bar.
        std::vector<FilteredList> rows{sampleLogbookRow("LB-0001", "In-Progress", "de"),
                                       sampleLogbookRow("LB-0002", "Completed", "en"),
                                       sampleLogbookRow("LB-0003", "Completed", "fr", true)};
        // The first column has an empty title and is given no config here. With the seven from the
        // loop that makes eight, in the order of the eight field names handed to the grid.
        ColumnConfigs columns{{TrText::plain(QString())}};
        for (const char *title : {"Logbook no.", "Manufacturer", "Equipment type", "Company", "Executed by",
                                  "Executed on", "Status"})
            columns << GridColumn{TrText::plain(QString::fromLatin1(title)),
                                  std::make_shared<ColumnConfig>(ColumnConfig{.isSortable = true})};
        // Index 1 is "Logbook no.". The loop makes a separate config for each column, so only this
        // one is marked as sorted.
        columns[1].config->isActiveSort = true;
        columns[1].config->isAscending = true;
        // Takes off the stepper's 300, the spacing of 24 and the right margin of 16: 660 is left
        // of 1000 and 1260 of 1600.
        const int gridWidth = width - 300 - 40;
        auto *table = new DalmiDataGrid(columns,
                                        {"language", "logBookNumber", "manufacturer", "equipmentType", "companyName",
                                         "executedBy", "executedDate", "logBookStatus"},
                                        &rows, [](GridRow &, int) {}, [](int, bool) {}, gridWidth,
                                        {.isDashboard = true});
        grid->addWidget(table, 2, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
        std::vector<AccessoriesStep> accessories(5);
        // The first four are defaults and the fifth is not, while numbers 1, 3 and 5 are selected,
        // so three of the four combinations of the two flags occur.
        for (int i = 0; i < 5; ++i) {
            accessories[size_t(i)].accessoryName = QStringLiteral("Accessory %1").arg(i + 1);
            accessories[size_t(i)].isDefault = i < 4;
            accessories[size_t(i)].isSelected = i % 2 == 0;
        }
        auto *accessoryGrid = new DalmiDataGrid({{TrText::plain("Accessory")}}, {"dqAccessoryName"}, &accessories,
                                                [](GridRow &, int) {}, [](int, bool) {}, 0.5 * width,
                                                {.rightViewIconEvent = false, .rightDeleteIconEvent = true});
        grid->addWidget(accessoryGrid, 3, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
        // 130 records at 25 a page make six pages, the last with five records.
        auto *pager = new GridPagination({.pageClickEvent = [](int) {}, .rowsPerPageClickEvent = [](const QString &) {},
                                          .totalRecords = 130, .rowsPerPage = 25, .pageNo = 2,
                                          .selectedRowsPerPage = 25});
        grid->addWidget(pager, 4, 1, 1, 2, Qt::AlignRight | Qt::AlignTop);
        // Row 5 holds nothing but the stepper's lower end, so it takes the spare height and the
        // rows above stay close together.
        grid->setRowStretch(5, 1);

        window.show();
        window.activateWindow();
        // Qt gives a widget the keyboard focus only in the active window; without this wait the
        // setFocus() calls below might open no list.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The drop-down open, and the type-ahead box filtering.
        box->textBox()->lineEdit()->setFocus();
        // Brivane and Brightwell begin with these letters and Corvex does not, so the list has
        // entries both to keep and to drop.
        QTest::keyClicks(box->textBox()->lineEdit(), QStringLiteral("br"));
        QVERIFY(box->isListOpen());
        const QImage withTypeAhead = window.grab().toImage();
        drop->textBox()->lineEdit()->setFocus();
        QVERIFY(drop->isListOpen());
        // Runs the event loop so that pending layout and paint events of the opened list are
        // handled before the grab.
        QTest::qWait(50);
        const QImage shot = window.grab().toImage();
        const QString name = QStringLiteral("tulvo-choice-grid-stepper-%1.png").arg(width);
        QVERIFY(shot.save(shotPath(name)));
        QVERIFY(withTypeAhead.save(shotPath(QStringLiteral("tulvo-type-ahead-%1.png").arg(width))));

        // Sizes that follow the window's size class.
        QCOMPARE(ticked->box()->size(), QSize(wide ? 20 : 18, wide ? 20 : 18));
        QCOMPARE(pager->currentPageButton()->size(), wide ? QSize(35, 35) : QSize(25, 30));
        QCOMPARE(pager->rowsPerPageLabel()->isVisible(), wide);
        // That is 300 on the narrow window and 480 on the wide one.
        QCOMPARE(withError->errorLabel()->width(), int(0.3 * width));
        QCOMPARE(withError->errorLabel()->font().pixelSize(), wide ? 12 : 10);
        QCOMPARE(table->view()->width(), gridWidth);
        QCOMPARE(vertical->stepEntry(1)->height() >= 40, true);

        // Colours as drawn.
        QWidget *dot = horizontal->stepEntry(4); // editing
        // Reads three pixels in from the left edge, at half the step's height.
        QCOMPARE(pixelOf(&window, dot, QPoint(3, dot->height() / 2), shot).name(), QStringLiteral("#3666a8"));
        QWidget *done = horizontal->stepEntry(0);
        QCOMPARE(pixelOf(&window, done, QPoint(3, done->height() / 2), shot).name(), QStringLiteral("#68bf7d"));
        QWidget *error = horizontal->stepEntry(3);
        QCOMPARE(pixelOf(&window, error, QPoint(3, error->height() / 2), shot).name(), QStringLiteral("#f79211"));
        QWidget *active = vertical->stepEntry(3);
        QCOMPARE(pixelOf(&window, active, QPoint(active->width() - 3, 3), shot).name(), QStringLiteral("#fefefe"));
        QWidget *complete = vertical->stepEntry(0);
        QCOMPARE(pixelOf(&window, complete, QPoint(13, complete->height() / 2), shot).name(), QStringLiteral("#68bf7d"));
        QTableView *view = table->view();
        // Both indexes count from 0, so this is the second row and fourth column. visualRect()
        // answers in the coordinates of the viewport, which is why the viewport and not the view
        // goes to pixelOf().
        const QRect cell = view->visualRect(table->model()->index(1, 3));
        QCOMPARE(pixelOf(&window, view->viewport(), cell.topLeft() + QPoint(2, 2), shot).name(),
                 QStringLiteral("#f3f9ff"));
        QCOMPARE(pixelOf(&window, pager->currentPageButton(), QPoint(2, 2), shot).name(), QStringLiteral("#ffffff"));
        QCOMPARE(pixelOf(&window, pager->previousPageButton(), QPoint(2, 2), shot).name(), QStringLiteral("#f3f2f1"));
        QCOMPARE(pixelOf(&window, toggle->switchButton(), QPoint(8, 12), shot).name(),
                 QStringLiteral("#d9eaff"));
        // The open list lies over everything, under its field and as wide as the control.
        QWidget *list = drop->overlay()->frame();
        QCOMPARE(list->width(), drop->width());
        // This also needs the list to be a child within the window: a popup window of its own
        // would not be drawn by the window's grab.
        QCOMPARE(pixelOf(&window, list, QPoint(list->width() / 2, 2), shot).name(), QStringLiteral("#fefefe"));
    }
};

TULVO_TEST_MAIN(tst_ControlsGallery)
#include "tst_ControlsGallery.moc"
