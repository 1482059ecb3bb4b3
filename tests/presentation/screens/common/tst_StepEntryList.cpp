/*
 * Builds a fresh Fixture for each data row, clicks the add button or a grid action, types into the
 * dialog and compares the outcome with the rows taken beforehand. The row editors work on the
 * fixture's own vectors, so a confirmed dialog has to show in storedRows() without any copying
 * back. Signal spies on the view's model tell a single inserted, changed or removed row from a
 * full reset. The dialog is waited for after each click that opens or closes it, and its fields
 * are fetched again for each dialog.
 */
#include "domain/model/dq/AccessoriesStep.h"
#include "domain/model/dq/DesignQualificationStep2.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/dq/AccessoryRowEditor.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoTheme.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

// The list component of the steps with two of its row editors: rows of one
// text (the interfaces of DQ step 2) and the accessories with their built-in
// rows. Every case runs for both; the rows are read back from the caller's
// list and from what the grid shows.
class tst_StepEntryList : public QObject {
    Q_OBJECT

    enum class Kind { Text, Accessory };

    // A shown window holding one list over rows of the kind.
    struct Fixture {
        // Both vectors stand before window, so they are destroyed after it: the list is a child of
        // window and its editor still points at them. The one that does not belong to the kind
        // stays empty.
        std::vector<Interface> interfaces;
        std::vector<AccessoriesStep> accessories;
        QWidget window;
        // Owned by window through Qt's parent relation; this pointer is not deleted here.
        StepEntryList *list = nullptr;

        // The rows are in place before the list is built. Text starts with two rows; the
        // accessories start with the built-in ones and "Weighing table" behind them. The cases
        // address that added row as 4, so defaultAccessories() has to give exactly four rows, 0 to
        // 3.
        explicit Fixture(Kind kind, bool isReadOnly = false)
        {
            StepEntryList::Params params{.title = "dq.LBLInterface",
                                         .addTooltip = "dq.LBLAddinterface",
                                         .dialogTitle = "dq.LBLAddinterface",
                                         .isReadOnly = isReadOnly};
            if (kind == Kind::Text) {
                interfaces = {Interface::fromText(QStringLiteral("RS-232")),
                              Interface::fromText(QStringLiteral("USB"))};
                params.columns = {GridColumn{"dq.LBLInterface"}};
                params.columnKeys = {QStringLiteral("interface")};
                // The editor gets the vector and a pointer to the member that holds the text. The
                // third identifier is the message shown when the text is left empty;
                // cancelLeavesTheRowUnchanged() expects it at the field.
                params.editor = textRowEditor(interfaces, &Interface::interfaceName,
                                              {"dq.LBLInterface", "dq.LBLEntertheinterface",
                                               "dq.LBLPleaseprovideinputforInterface"});
            } else {
                accessories = AccessoryRowEditor::defaultAccessories();
                AccessoriesStep table;
                // Chosen from the start, so this row offers Edit without a click on its check box,
                // unlike the built-in ones. isDefault is not set, and storedRows() reports the row
                // as "added".
                table.accessoryName = QStringLiteral("Weighing table");
                table.accessoryType = QStringLiteral("Granite");
                table.isSelected = true;
                accessories.push_back(table);
                params.columns = {GridColumn{"dq.LBLAccessories"}, GridColumn{"dq.LBLAccessoriesType"}};
                params.columnKeys = {QStringLiteral("dqAccessoryName"), QStringLiteral("dqAccessoryType")};
                params.editor = std::make_shared<AccessoryRowEditor>(accessories);
            }
            // Clicks are sent to positions inside the viewport, so the rows and their action icons
            // need room to be laid out in view.
            window.resize(1400, 900);
            auto *layout = new QVBoxLayout(&window);
            list = new StepEntryList(std::move(params), &window);
            layout->addWidget(list);
            layout->addStretch(1);
            window.show();
            window.activateWindow();
            // A window that is not exposed is reported as a warning and the case goes on.
            if (!QTest::qWaitForWindowExposed(&window))
                qWarning("the window was not exposed");
        }

        DalmiDataGrid *grid() const { return list->grid(); }

        // Every row as the grid shows it: its cells' texts.
        QList<QStringList> shownRows() const
        {
            // Texts come from the view's model, the number of columns from the grid's own model.
            // contentColumns() has to match what cells() keeps: one column for Text, two for the
            // accessories.
            QList<QStringList> rows;
            const QAbstractItemModel *model = grid()->view()->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < grid()->model()->contentColumns(); ++c)
                    cells << model->data(model->index(r, c)).toString();
                rows << cells;
            }
            return rows;
        }

        // Every row of the caller's list: its texts and, for accessories, its flags.
        QList<QStringList> storedRows() const
        {
            QList<QStringList> rows;
            // Since one of the vectors is empty, the two loops do not mix kinds. An unset text
            // becomes an empty string, so a type that was not given and one that was emptied read
            // the same here.
            for (const Interface &row : interfaces)
                rows << QStringList{row.interfaceName.value_or(QString())};
            for (const AccessoriesStep &row : accessories)
                rows << QStringList{row.accessoryName.value_or(QString()), row.accessoryType.value_or(QString()),
                                    row.isDefault.value_or(false) ? "default" : "added",
                                    row.isSelected.value_or(false) ? "selected" : "-"};
            return rows;
        }

        // The action's rectangle is in viewport coordinates, which is why the click goes to the
        // viewport and not to the view. A failed QVERIFY2 returns from this helper alone: the test
        // is marked as failed, but the caller carries on with its next line.
        void clickAction(int row, GridAction action)
        {
            const QRect slot = grid()->actionRect(row, action);
            QVERIFY2(slot.isValid(), "the row offers no such action");
            QTest::mouseClick(grid()->view()->viewport(), Qt::LeftButton, {}, slot.center());
        }

        QList<TulvoFormTextBox *> fields() const { return list->dialogFields(); }

        // Replaces a dialog field's text by typing.
        static void retype(TulvoFormTextBox *field, const QString &text)
        {
            // The selection is deleted with a key press of its own because typing an empty text
            // sends no key at all. That way retype(field, "") really empties the field.
            field->lineEdit()->selectAll();
            QTest::keyClick(field->lineEdit(), Qt::Key_Delete);
            QTest::keyClicks(field->lineEdit(), text);
        }
    };

    // Cuts a stored row down to the texts the grid shows: {"Label printer", "Thermal", "added",
    // "selected"} becomes {"Label printer", "Thermal"}, while a Text row keeps its single entry.
    static QStringList cells(const QStringList &stored, Kind kind)
    {
        return kind == Kind::Text ? stored.mid(0, 1) : stored.mid(0, 2);
    }

private slots:
    void initTestCase()
    {
        // Runs before the data functions, so the qtTrId() calls in their rows already give the
        // English texts that the grid and the error messages are compared with.
        TulvoTheme::apply(*qApp);
        Localisation::instance().setLocale(QStringLiteral("en"));
    }

    // Add: the typed texts join the end of the list (a new accessory counts
    // as chosen and is no built-in one); Enter in a field is Done. The grid
    // stays the same grid and is told of one new row.
    void add_data()
    {
        // The kind travels as int and is cast back in the test, so the private enum needs no
        // registration as a metatype. "typed" holds one text per dialog field, in the fields'
        // order.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("text") << int(Kind::Text) << QStringList{"Ethernet"} << QStringList{"Ethernet"};
        QTest::newRow("accessory, name only")
            << int(Kind::Accessory) << QStringList{"Anti-vibration table", ""}
            << QStringList{"Anti-vibration table", "", "added", "selected"};
        QTest::newRow("accessory, name and type")
            << int(Kind::Accessory) << QStringList{"Label printer", "Thermal"}
            << QStringList{"Label printer", "Thermal", "added", "selected"};
    }

    void add()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, stored);
        Fixture f{Kind(kind)};
        // The rows and the grid pointer are taken before the click, and the spies are attached
        // after the list was filled, so the signals of the first fill are not counted.
        const QList<QStringList> before = f.storedRows();
        DalmiDataGrid *grid = f.grid();
        QSignalSpy inserted(grid->view()->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(grid->view()->model(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(f.list, &StepEntryList::rowsChanged);

        QTest::mouseClick(f.list->addButton()->iconButton(), Qt::LeftButton);
        QTRY_VERIFY(f.list->dialog());
        QCOMPARE(f.list->dialogMode(), StepEntryList::Mode::Add);
        // The number of typed texts doubles as the check of the number of fields: one for Text,
        // two for an accessory.
        QCOMPARE(f.fields().size(), typed.size());
        for (int i = 0; i < typed.size(); ++i) {
            QCOMPARE(f.fields()[i]->text(), QString());
            QTest::keyClicks(f.fields()[i]->lineEdit(), typed[i]);
        }
        // Enter is pressed in the first field even when the second was the last one typed into, so
        // confirming does not depend on being in the last field.
        QTest::keyClick(f.fields()[0]->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!f.list->dialog());

        QCOMPARE(f.storedRows(), before + QList<QStringList>{stored});
        QCOMPARE(f.shownRows().last(), cells(stored, Kind(kind)));
        QCOMPARE(f.grid(), grid);
        QCOMPARE(inserted.size(), 1);
        // The arguments of rowsInserted are parent, first and last. With two interfaces before,
        // first has to be 2; with five accessories it has to be 5, the place behind the last old
        // row.
        QCOMPARE(inserted[0][1].toInt(), int(before.size()));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 1);
    }

    // Edit: the row changes in place, the others stay; the grid redraws that row.
    // A built-in accessory keeps its name (read-only) and becomes chosen.
    void edit_data()
    {
        // "field" is the index of the dialog field to retype: 0 is the name or the single text, 1
        // the accessory's type. "stored" is the whole row expected afterwards, flags included.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("text") << int(Kind::Text) << 1 << 0 << "USB-C" << QStringList{"USB-C"};
        QTest::newRow("built-in accessory: its type")
            << int(Kind::Accessory) << 1 << 1 << "Tablet"
            << QStringList{qtTrId("dq.LBLSeconddisplay"), "Tablet", "default", "selected"};
        QTest::newRow("added accessory: its name")
            << int(Kind::Accessory) << 4 << 0 << "Marble table"
            << QStringList{"Marble table", "Granite", "added", "selected"};
    }

    void edit()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, stored);
        Fixture f{Kind(kind)};
        // Taken before the check box is ticked. The replaced entry carries the final flags, so
        // "selected" is expected for the built-in row although it may not have been chosen at the
        // start.
        QList<QStringList> expected = f.storedRows();
        expected[row] = stored;
        DalmiDataGrid *grid = f.grid();
        QSignalSpy dataChanged(grid->view()->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(grid->view()->model(), &QAbstractItemModel::modelReset);

        if (Kind(kind) == Kind::Accessory && row < AccessoryRowEditor::defaultRows) {
            // A built-in accessory offers Edit once chosen with its check box.
            QVERIFY(!f.grid()->actionRect(row, GridAction::edit).isValid());
            // Without this tick the row has no Edit rectangle, and clickAction() below would fail.
            QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, grid->checkBoxRect(row).center());
            QVERIFY(f.accessories[size_t(row)].isSelected.value_or(false));
        }
        f.clickAction(row, GridAction::edit);
        QTRY_VERIFY(f.list->dialog());
        QCOMPARE(f.list->dialogMode(), StepEntryList::Mode::Edit);
        // The dialog has to open with the row's present text, which shows that it was opened for
        // the clicked row and not for another one.
        QCOMPARE(f.fields()[0]->text(), f.storedRows()[row][0]);
        // Field 0 is the name: locked for rows 0 to 3, open for row 4.
        if (Kind(kind) == Kind::Accessory)
            QCOMPARE(f.fields()[0]->isFieldReadOnly(), row < AccessoryRowEditor::defaultRows);
        Fixture::retype(f.fields()[field], typed);
        QTest::mouseClick(f.list->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.list->dialog());

        QCOMPARE(f.storedRows(), expected);
        QCOMPARE(f.shownRows()[row], cells(stored, Kind(kind)));
        QCOMPARE(f.shownRows().size(), expected.size());
        QCOMPARE(f.grid(), grid);
        // At least one dataChanged is asked for, not an exact number; the missing reset below is
        // what shows that the grid was not filled anew.
        QVERIFY(!dataChanged.isEmpty());
        QCOMPARE(reset.size(), 0);
    }

    // Cancel leaves the list as it was: after an edit typed into the fields,
    // after a Done its check refused, and after an Add.
    void cancelLeavesTheRowUnchanged_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");  // -1: Add
        QTest::addColumn<int>("refusedField");  // -1: no refused Done; else the field emptied for it
        QTest::addColumn<QString>("message");   // of the refused Done
        QTest::newRow("text, edited") << int(Kind::Text) << 0 << -1 << QString();
        QTest::newRow("text, emptied and refused")
            << int(Kind::Text) << 0 << 0 << qtTrId("dq.LBLPleaseprovideinputforInterface");
        QTest::newRow("text, added") << int(Kind::Text) << -1 << -1 << QString();
        QTest::newRow("accessory, edited") << int(Kind::Accessory) << 4 << -1 << QString();
        QTest::newRow("added accessory, name emptied and refused")
            << int(Kind::Accessory) << 4 << 0 << qtTrId("dq.LBLPleaseprovideinputforAccessories");
        QTest::newRow("built-in accessory, no type and refused")
            << int(Kind::Accessory) << 2 << 1 << qtTrId("dq.LBLPleaseprovideinputforaccessorytype");
        QTest::newRow("accessory, added") << int(Kind::Accessory) << -1 << -1 << QString();
    }

    void cancelLeavesTheRowUnchanged()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(int, refusedField);
        QFETCH(QString, message);
        Fixture f{Kind(kind)};
        // The tick changes the stored row itself, so it has to come before the snapshots and the
        // rowsChanged spy. Otherwise the comparison after Cancel would count it as a change made
        // by the dialog.
        if (Kind(kind) == Kind::Accessory && row >= 0 && row < AccessoryRowEditor::defaultRows)
            QTest::mouseClick(f.grid()->view()->viewport(), Qt::LeftButton, {}, f.grid()->checkBoxRect(row).center());
        const QList<QStringList> before = f.storedRows();
        const QList<QStringList> shownBefore = f.shownRows();
        QSignalSpy changed(f.list, &StepEntryList::rowsChanged);

        if (row < 0)
            QTest::mouseClick(f.list->addButton()->iconButton(), Qt::LeftButton);
        else
            f.clickAction(row, GridAction::edit);
        QTRY_VERIFY(f.list->dialog());
        // The dialog must still be open right after Enter, so this is checked without waiting. The
        // message has to stand at the emptied field.
        if (refusedField >= 0) {
            Fixture::retype(f.fields()[refusedField], QString());
            QTest::keyClick(f.fields()[refusedField]->lineEdit(), Qt::Key_Return);
            QVERIFY(f.list->dialog());
            QCOMPARE(f.fields()[refusedField]->errorText(), message);
        }
        // Goes over the built-in accessory's locked name too; its line edit takes no keys, and the
        // other field still changes.
        for (TulvoFormTextBox *field : f.fields())
            Fixture::retype(field, QStringLiteral("Changed in vain"));
        QTest::mouseClick(f.list->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.list->dialog());

        QCOMPARE(f.storedRows(), before);
        QCOMPARE(f.shownRows(), shownBefore);
        QCOMPARE(changed.size(), 0);

        // The next Add starts empty and appends; the row stays as it was.
        QTest::mouseClick(f.list->addButton()->iconButton(), Qt::LeftButton);
        // Looks for leftovers of the cancelled dialog: texts carried over would show in the
        // fields, and a row index carried over would overwrite an old row instead of adding one.
        QTRY_VERIFY(f.list->dialog());
        for (TulvoFormTextBox *field : f.fields())
            QCOMPARE(field->text(), QString());
        QTest::keyClicks(f.fields()[0]->lineEdit(), QStringLiteral("New"));
        QTest::mouseClick(f.list->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.list->dialog());
        // The old rows are compared as a block at the front and the size separately, so an added
        // row anywhere but at the end is noticed.
        QCOMPARE(f.storedRows().mid(0, before.size()), before);
        QCOMPARE(f.storedRows().size(), before.size() + 1);
    }

    // Delete removes the row at once; the built-in accessories cannot be
    // deleted. The grid is told of the one removed row.
    void deleteRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("removed");
        QTest::newRow("text, first row") << int(Kind::Text) << 0 << true;
        QTest::newRow("text, last row") << int(Kind::Text) << 1 << true;
        QTest::newRow("added accessory") << int(Kind::Accessory) << 4 << true;
        QTest::newRow("built-in accessory") << int(Kind::Accessory) << 0 << false;
    }

    void deleteRow()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(bool, removed);
        Fixture f{Kind(kind)};
        // Stored and shown rows stand in the same order, so the same index is taken out of both
        // expectations. Where nothing may be removed they stay as they were.
        QList<QStringList> expected = f.storedRows();
        QList<QStringList> shownExpected = f.shownRows();
        DalmiDataGrid *grid = f.grid();
        QSignalSpy removedRows(grid->view()->model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(grid->view()->model(), &QAbstractItemModel::modelReset);

        if (removed) {
            f.clickAction(row, GridAction::deleteRow);
            expected.removeAt(row);
            shownExpected.removeAt(row);
        } else {
            // No delete icon, and the list refuses it when asked all the same.
            QVERIFY(!grid->actionRect(row, GridAction::deleteRow).isValid());
            // Calls the list directly, past the missing icon, to check that the rule is kept by
            // the list itself and not just by what the grid offers.
            f.list->deleteRow(row);
        }

        QCOMPARE(f.storedRows(), expected);
        QCOMPARE(f.shownRows(), shownExpected);
        QCOMPARE(f.grid(), grid);
        QCOMPARE(removedRows.size(), removed ? 1 : 0);
        QCOMPARE(reset.size(), 0);
    }

    // A read-only list: a grey add button that does nothing, View only, a
    // dialog with Cancel alone whose fields take no input, and Enter stores nothing.
    void readOnlyOnlyViews_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::newRow("text") << int(Kind::Text) << 0;
        QTest::newRow("accessory") << int(Kind::Accessory) << 4;
    }

    void readOnlyOnlyViews()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        Fixture f{Kind(kind), true};
        const QList<QStringList> before = f.storedRows();
        // No dialog may come up, and this is checked at once. The same click opens one in add(),
        // where the list is editable.
        QTest::mouseClick(f.list->addButton()->iconButton(), Qt::LeftButton);
        QVERIFY(!f.list->dialog());
        QVERIFY(!f.grid()->actionRect(row, GridAction::edit).isValid());
        QVERIFY(!f.grid()->actionRect(row, GridAction::deleteRow).isValid());

        f.clickAction(row, GridAction::view);
        QTRY_VERIFY(f.list->dialog());
        QCOMPARE(f.list->dialogMode(), StepEntryList::Mode::View);
        // Either form is accepted: a box without a Done button or one whose button is hidden.
        QVERIFY(!f.list->dialog()->box()->doneButton() || f.list->dialog()->box()->doneButton()->isHidden());
        for (TulvoFormTextBox *field : f.fields())
            QVERIFY(field->isFieldReadOnly());
        // Enter confirms in an editable dialog; here the dialog has to stay open and the rows
        // unchanged.
        QTest::keyClick(f.fields()[0]->lineEdit(), Qt::Key_Return);
        QVERIFY(f.list->dialog());
        QTest::mouseClick(f.list->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.list->dialog());
        QCOMPARE(f.storedRows(), before);
    }
};

// The moc file is included below because the Q_OBJECT class is defined in a .cpp, so its generated
// code must be compiled after the class definition.
TULVO_TEST_MAIN(tst_StepEntryList)
#include "tst_StepEntryList.moc"
