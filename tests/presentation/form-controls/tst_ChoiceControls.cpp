/*
 * Drives the choice controls as a user would, with simulated clicks, key presses and focus
 * changes, and checks what they report, show and list. A test usually builds a control from a
 * parameter struct, places it in a ChoiceHost window so that focus and geometry are real, and then
 * compares callback records with the visible state. The table-driven tests run once per row of
 * their _data slot. The locale is shared by the whole process: the slots assume English at the
 * start, and cleanup restores it after each run.
 */
#include "domain/providers/LayoutProvider.h"
#include "presentation/form-controls/SelectionListOverlay.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoDropDownSelection.h"
#include "presentation/form-controls/TulvoEditToggleSwitch.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/form-controls/TulvoSelectionBox.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoTheme.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A shown, active window of the given width with the control in it (and a
// second field to move the focus to).
struct ChoiceHost {
    // Adding a control to the layout makes it a child of this window, so controls the tests create
    // with new are deleted with the host and must not be deleted by the test.
    QWidget window;
    QLineEdit *other;
    explicit ChoiceHost(QWidget *control, int width = 1600)
    {
        // Window-relative sizes in the tests follow from this width, for instance the 30 % error
        // label; the height leaves room for lists that open below a control.
        window.resize(width, 700);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(control, 0, Qt::AlignLeft | Qt::AlignTop);
        other = new QLineEdit;
        other->setObjectName(QStringLiteral("otherField"));
        layout->addWidget(other);
        layout->addStretch();
        window.show();
        window.activateWindow();
        // Focus is only real in an active window, so the wait has to come before setFocus; without
        // it the later hasFocus and focusWidget checks would depend on timing.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus(); // the control starts without the focus
    }
};

// Reads the entries from top to bottom, so a comparison with an expected list checks the order as
// well as the content. An empty list gives an empty result.
QStringList shownTexts(const SelectionListOverlay *overlay)
{
    QStringList texts;
    for (int row = 0; row < overlay->list()->count(); ++row)
        texts << overlay->list()->item(row)->text();
    return texts;
}

// Sends a press without a release, because the lists pick on the press itself: callers check the
// outcome straight after this returns. If several entries share the text, the first one is
// pressed.
void pressEntry(SelectionListOverlay *overlay, const QString &text)
{
    QListWidget *list = overlay->list();
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    // visualItemRect is given in viewport coordinates, so the event has to go to the viewport and
    // not to the list widget.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

} // namespace

// The check box, the radio groups with their option sets, the edit-mode
// switch, and the drop-down and type-ahead boxes with their lists.
class tst_ChoiceControls : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test. The locale is fixed here because most expected texts below
    // are written out in English.
    void initTestCase()
    {
        TulvoTheme::apply(*qApp);
        Localisation::instance().setLocale(QStringLiteral("en"));
    }

    // A test that switched the language leaves it as the others expect it.
    void cleanup() { Localisation::instance().setLocale(QStringLiteral("en")); }

    // ---- check box ----

    void checkBoxReportsTheValueBeforeTheTap()
    {
        // Collects what the callback passes, which is the state before the click: the box starts
        // as true, so two clicks report true and then false, while isChecked already holds the
        // opposite.
        QList<bool> reported;
        TulvoCheckBox box({.value = true, .onChanged = [&](bool before) { reported << before; },
                           .labelText = "LBLYes", .height = 20, .width = 500});
        // 59658 is the code point shown while the value is true, 59657 the one shown while it is
        // false; the glyph is checked again after each click.
        QCOMPARE(box.box()->codePoint(), 59658);
        QCOMPARE(box.box()->color(), QColor(Qt::black));
        QCOMPARE(box.width(), 500);
        QTest::mouseClick(box.box(), Qt::LeftButton);
        QCOMPARE(reported, QList<bool>{true});
        QCOMPARE(box.isChecked(), false);
        QCOMPARE(box.box()->codePoint(), 59657);
        QTest::mouseClick(box.box(), Qt::LeftButton);
        QCOMPARE(reported, (QList<bool>{true, false}));
        QCOMPARE(box.box()->codePoint(), 59658);
        // The key LBLYes is translated first and a non-breaking space is then appended as markup,
        // so the label text is not the bare translation.
        QCOMPARE(box.label()->textLabel()->text(), QStringLiteral("Yes&nbsp;"));
    }

    // A read-only box stays locked even while its field is edited; a new
    // edit mode ends the editing.
    void readOnlyCheckBoxInEditMode()
    {
        // Two records are kept apart: reported for value changes and editing for the start of the
        // editing, since a click on the edit icon must not count as a change of value.
        QList<bool> reported, editing;
        TulvoCheckBox box({.value = false,
                           .onChanged = [&](bool before) { reported << before; },
                           .labelText = "LBLYes",
                           .isReadOnly = true,
                           .edit = {.isEditMode = true, .onEditingChanged = [&](bool e) { editing << e; }}});
        QVERIFY(!box.label()->editIcon()->isHidden());
        QTest::mouseClick(box.label()->editIcon(), Qt::LeftButton);
        QCOMPARE(editing, QList<bool>{true});
        QVERIFY(box.isEditing());
        // Unlike the radio group and the drop-down, this control stays locked while it is edited;
        // a click changes nothing and reports nothing until isReadOnly itself is lifted.
        QTest::mouseClick(box.box(), Qt::LeftButton);
        QVERIFY(reported.isEmpty());
        QCOMPARE(box.isChecked(), false);
        box.setReadOnly(false);
        QTest::mouseClick(box.box(), Qt::LeftButton);
        QCOMPARE(reported, QList<bool>{false});
        // Passing new edit parameters ends a running edit and hides the icon, with no click
        // needed.
        box.setEditModeParams({.isEditMode = false});
        QVERIFY(!box.isEditing());
        QVERIFY(box.label()->editIcon()->isHidden());
    }

    // ---- edit-mode switch ----

    void editModeSwitchHidesForSampleLogbook()
    {
        // The switch is not handed this provider, yet it follows the flag set on it. Being
        // declared before the host, the provider outlives the switch that the host's window owns.
        LayoutProvider layout;
        // True hides the switch and false shows it, so read the flag by this effect and not by its
        // name.
        layout.setIsLogbookEditmodeAllowed(true);
        QList<bool> changes;
        auto *toggle = new TulvoEditToggleSwitch({.value = false, .onChanged = [&](bool on) { changes << on; }});
        ChoiceHost host(toggle);
        QVERIFY(toggle->isSwitchHidden());
        QVERIFY(!toggle->switchButton()->isVisible());
        // The switch is already on screen here; the change has to take effect at once, since no
        // events are processed before the next check.
        layout.setIsLogbookEditmodeAllowed(false);
        QVERIFY(!toggle->isSwitchHidden());
        QVERIFY(toggle->switchButton()->isVisible());
        QCOMPARE(toggle->label()->text(), QStringLiteral("Edit mode"));
        QCOMPARE(toggle->switchButton()->toolTip(), tulvoText("LBLSwitchtoeditmode"));
        // Off, the thumb is a dark grey at 80 % opacity; after the click below it turns to an
        // opaque blue and the track to a light blue.
        QCOMPARE(toggle->switchButton()->thumbColor(), withOpacity(TulvoColors::darkGrey, 0.8));
        QTest::mouseClick(toggle->switchButton(), Qt::LeftButton);
        // This callback gets the new state, whereas the check box reports the old one: a click on
        // a switch that is off reports true.
        QCOMPARE(changes, QList<bool>{true});
        QVERIFY(toggle->value());
        QCOMPARE(toggle->switchButton()->toolTip(), tulvoText("LBLSwitchtoviewmode"));
        QCOMPARE(toggle->switchButton()->thumbColor(), QColor::fromRgb(0xFF3666A8));
        QCOMPARE(toggle->switchButton()->trackColor(), QColor::fromRgb(0xFFD9EAFF));
        // The position follows the parent's value.
        toggle->setValue(false);
        QVERIFY(!toggle->switchButton()->isChecked());
    }

    // ---- radio groups ----

    void optionSets_data()
    {
        // Each row names an option set, the language the group is built in, and the texts expected
        // in display order.
        QTest::addColumn<int>("optionSet");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("0 yes/no/NA") << 0 << "en" << QStringList{"Yes", "No", "N/A"};
        QTest::newRow("1 stability") << 1 << "en" << QStringList{"Very stable", "Stable", "Unstable", "Very unstable"};
        QTest::newRow("2 reservations") << 2 << "en" << QStringList{"Yes", "No", "With reservations"};
        // The entries of set 5 are plain numbers, so the English and the German row expect the
        // same texts.
        QTest::newRow("5 in English") << 5 << "en" << QStringList{"50", "60"};
        QTest::newRow("5 in German") << 5 << "de" << QStringList{"50", "60"};
        QTest::newRow("6 assessor") << 6 << "en" << QStringList{"Qualification officer", "Customer"};
        QTest::newRow("7 yes/no in German") << 7 << "de" << QStringList{"Ja", "Nein"};
        // Valid sets run from 0 to 9. The values just beyond either end, 10 and -1, give a group
        // without options.
        QTest::newRow("outside the sets") << 10 << "en" << QStringList{};
        QTest::newRow("negative") << -1 << "en" << QStringList{};
    }

    void optionSets()
    {
        QFETCH(int, optionSet);
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        // The group is built in the row's language and English is restored before any comparison,
        // so "Ja" and "Nein" in row 7 must come from the moment of creation. No events are
        // processed in between; fixedOptionsFollowALanguageChange covers a shown group that takes
        // up a new language.
        Localisation::instance().setLocale(locale);
        TulvoRadioButton group({.optionSet = optionSet});
        Localisation::instance().setLocale(QStringLiteral("en"));
        QCOMPARE(group.field()->label(), texts);
        QCOMPARE(group.field()->options().size(), texts.size());
        // Taken at creation: a later language change does not reach the group.
        QCOMPARE(group.field()->label(), texts);
    }

    // Every set has its keys; a key that no table holds shows as itself.
    void optionSetKeys()
    {
        // The position in this list is the set number: set 1 has 4 options, set 7 has 2. A new set
        // needs an entry here and a higher loop bound.
        const QList<int> sizes{3, 4, 3, 4, 4, 2, 2, 2, 3, 3};
        for (int set = 0; set < 10; ++set)
            QCOMPARE(RadioFieldWithLabel::optionKeys(set).size(), sizes.at(set));
        // The order of the keys matters, because an option is reported and selected by its index;
        // hence the checks of a first and a last key, not just of the counts.
        QCOMPARE(RadioFieldWithLabel::optionKeys(4).first(), QStringLiteral("mq.LBLMonthly"));
        QCOMPARE(RadioFieldWithLabel::optionKeys(9).last(), QStringLiteral("iq.LBLCrucialdeviation"));
        const QString key = RadioFieldWithLabel::optionKeys(8).first();
        QCOMPARE(RadioFieldWithLabel::optionTexts(8).first(), tulvoText(key));
        QCOMPARE(tulvoText(QStringLiteral("no.such.LBLKey")), QStringLiteral("no.such.LBLKey"));
    }

    void radioSelectionFollowsValue()
    {
        // Each report is the index of the option together with its text in the current language,
        // so a tap on the first option of set 0 gives 0 and "Yes".
        QList<QPair<int, QString>> reported;
        auto *group = new TulvoRadioButton(
            {.optionSet = 0, .value = QStringLiteral("N/A"),
             .onChanged = [&](int i, const QString &t) { reported << qMakePair(i, t); },
             .labelText = "LBLYes", .isMandatory = true});
        ChoiceHost host(group);
        const auto options = group->field()->options();
        QCOMPARE(options.size(), 3);
        // The value "N/A" is the third text of set 0, so option 2 starts selected and the other
        // two do not.
        QVERIFY(!options.at(0)->isSelected());
        QVERIFY(options.at(2)->isSelected());
        QCOMPARE(options.at(2)->params().color, QColor::fromRgb(0xFF2A58AD));
        QCOMPARE(options.at(0)->params().color, QColor::fromRgb(0xFF9E9E9E));
        QTest::mouseClick(options.at(0), Qt::LeftButton, {}, QPoint(5, options.at(0)->height() / 2));
        QCOMPARE(reported, (QList<QPair<int, QString>>{{0, QStringLiteral("Yes")}}));
        // The shown choice moves when the caller passes the new value.
        QVERIFY(options.at(2)->isSelected());
        // The group keeps two states: localSelection takes the tapped text at once, while
        // isSelected follows the value the caller passed in. Until setValue is called they differ,
        // here "Yes" against "N/A".
        QCOMPARE(group->field()->localSelection(), QStringLiteral("Yes"));
        group->setValue(QStringLiteral("Yes"));
        QVERIFY(options.at(0)->isSelected());
        QVERIFY(!options.at(2)->isSelected());
        // Options side by side, 20 apart; with isVertical one under the other.
        QCOMPARE(options.at(0)->y(), options.at(1)->y());
        // QRect::right() is x + width - 1, so one more is subtracted to get the real gap: an
        // option at 0 with a width of 100 has right() 99, and a neighbour at 120 gives 120 - 99 -
        // 1 = 20.
        QCOMPARE(options.at(1)->x() - options.at(0)->geometry().right() - 1, 20);
        auto *vertical = new TulvoRadioButton({.optionSet = 3, .isVertical = true});
        ChoiceHost verticalHost(vertical);
        const auto stacked = vertical->field()->options();
        QCOMPARE(stacked.at(0)->x(), stacked.at(1)->x());
        // bottom() has the same offset of one as right(), so the vertical gap is worked out in the
        // same way.
        QCOMPARE(stacked.at(1)->y() - stacked.at(0)->geometry().bottom() - 1, 20);
    }

    // A value saved in another language selects its option; a text that
    // names no option selects none.
    void radioValueOfAnotherLanguage_data()
    {
        // The column selected holds the index of the option expected to be chosen, or -1 for none.
        // The rows run in a German interface, so the saved texts from other languages have to be
        // matched across languages.
        QTest::addColumn<int>("optionSet");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("selected");
        QTest::newRow("English Yes") << 0 << "Yes" << 0;
        QTest::newRow("Spanish N/A") << 0 << "N/D" << 2;
        QTest::newRow("French with reservations") << 2 << "Avec réserves" << 2;
        QTest::newRow("Italian custom interval") << 4 << "Personalizzato" << 2;
        QTest::newRow("English stable") << 1 << "Stable" << 1;
        QTest::newRow("literal frequency") << 5 << "60" << 1;
        // This text is German like the interface, which shows that the language alone does not
        // help: it must be one of the set's own texts.
        QTest::newRow("no option") << 0 << "Vielleicht" << -1;
        QTest::newRow("nothing") << 0 << "" << -1;
    }

    void radioValueOfAnotherLanguage()
    {
        QFETCH(int, optionSet);
        QFETCH(QString, value);
        QFETCH(int, selected);
        // The language is set before the group is built, so its options are German while the value
        // is not; cleanup brings English back.
        Localisation::instance().setLocale(QStringLiteral("de"));
        auto *group = new TulvoRadioButton({.optionSet = optionSet, .value = value});
        ChoiceHost host(group);
        const auto options = group->field()->options();
        // Each option is checked, not just the expected one. For "N/D" only i = 2 may be selected;
        // with -1 the comparison is false for each index, so none may be.
        for (int i = 0; i < options.size(); ++i)
            QCOMPARE(options.at(i)->isSelected(), i == selected);
        // The value is left as it is: what the caller stores.
        QCOMPARE(group->value(), value);
    }

    void readOnlyRadioOpensWhileEdited()
    {
        QList<int> reported;
        // Set 7 is the yes/no pair, which makes index 1 the "No" option that is clicked and
        // reported below.
        auto *group = new TulvoRadioButton({.optionSet = 7,
                                            .onChanged = [&](int i, const QString &) { reported << i; },
                                            .isReadOnly = true,
                                            .edit = {.isEditMode = true}});
        ChoiceHost host(group);
        // This pointer is used before, during and after the editing, so the test relies on the
        // option widgets surviving a change of edit mode.
        LabeledRadio *no = group->field()->options().at(1);
        QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(5, no->height() / 2));
        // Being in edit mode is not enough to unlock the options; the edit icon of this field has
        // to be clicked first.
        QVERIFY(reported.isEmpty());
        QTest::mouseClick(group->label()->editIcon(), Qt::LeftButton);
        QVERIFY(group->isEditing());
        QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(5, no->height() / 2));
        QCOMPARE(reported, QList<int>{1});
        // Leaving edit mode locks the group again although nothing touched isReadOnly, so the last
        // click adds no second report.
        group->setEditModeParams({.isEditMode = false});
        QVERIFY(!group->isEditing());
        QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(5, no->height() / 2));
        QCOMPARE(reported, QList<int>{1});
    }

    void radioErrorLineAndWideLabels()
    {
        auto *group = new TulvoRadioButton({.optionSet = 2, .errorText = "LBLYes", .isWideLabel = true});
        // The width is set to 1000 to stay below the wide layout with its larger error font, and
        // to give round results: 30 % is 300 for the error label and 57 % is 570 for an option's
        // text.
        ChoiceHost host(group, 1000);
        QVERIFY(!group->errorLabel()->isVisible());
        // An error text alone shows nothing; the line appears once showing is switched on, and its
        // text is the translation of the key passed in.
        group->setShowError(true);
        QVERIFY(group->errorLabel()->isVisible());
        QCOMPARE(group->errorLabel()->text(), QStringLiteral("Yes"));
        QCOMPARE(group->errorLabel()->palette().color(QPalette::WindowText), QColor::fromRgb(0xFFE57373));
        QCOMPARE(group->errorLabel()->font().pixelSize(), 10); // 12 on wide layouts
        QCOMPARE(group->errorLabel()->width(), 300);            // 30 % of the window
        // Each option's text is 57 % of the window wide.
        LabeledRadio *first = group->field()->options().first();
        QCOMPARE(first->textRect().width(), 570);
    }

    // ---- drop-down ----

    void dropDownListsTheOtherEntries_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("listed");
        // The list leaves out the entry already chosen, so with "50" chosen three of the four
        // remain; with an empty value nothing is left out.
        QTest::newRow("one chosen") << "50" << QStringList{"25", "75", "100"};
        QTest::newRow("nothing chosen") << "" << QStringList{"25", "50", "75", "100"};
    }

    void dropDownListsTheOtherEntries()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, listed);
        // The items are integers while the value is text, so the chosen entry is recognised by its
        // text: "50" matches 50.
        auto *drop = new TulvoDropDownSelection({.items = {25, 50, 75, 100}, .value = value, .width = 200,
                                                 .listHeight = 160});
        ChoiceHost host(drop);
        QVERIFY(!drop->isListOpen());
        QTest::mouseClick(drop->textBox()->lineEdit(), Qt::LeftButton);
        QVERIFY(drop->isListOpen());
        QCOMPARE(shownTexts(drop->overlay()), listed);
        // Under the control, as wide as it, listHeight high; the focus stays in the field.
        const QRect frame = drop->overlay()->frame()->geometry();
        // The frame's geometry is in window coordinates, which is why the control's top is mapped
        // to the window before the two are compared.
        QCOMPARE(frame.width(), drop->width());
        QCOMPARE(frame.height(), 160);
        // The list overlaps the lowest 25 pixels of the control. A control 80 high with its top at
        // 9 would put the list's top at 9 + 80 - 25 = 64.
        QCOMPARE(frame.top(), drop->mapTo(&host.window, QPoint()).y() + drop->height() - 25);
        // The field has to keep the focus while the list is open: it receives the arrow and Enter
        // keys, and losing the focus is what closes the list.
        QCOMPARE(QApplication::focusWidget(), drop->textBox()->lineEdit());
        // Focus out closes it.
        host.other->setFocus();
        QVERIFY(!drop->isListOpen());
    }

    // Fixed entries offered in the current language; a value saved in
    // another language shows as its entry and is left out of the list.
    void dropDownOfFixedOptions()
    {
        Localisation::instance().setLocale(QStringLiteral("de"));
        QList<QVariant> chosen;
        // The entries are given as translation keys here, not as finished texts as with items, and
        // the saved value is the French text of the second one, which no German entry spells out.
        auto *drop = new TulvoDropDownSelection({.options = {"iq.LBLCritical", "iq.LBLMajor", "iq.LBLMinor"},
                                                 .value = ChoiceOption("iq.LBLMajor").textIn("fr"),
                                                 .onSelected = [&](const QVariant &entry) { chosen << entry; },
                                                 .width = 200});
        ChoiceHost host(drop);
        // The field takes its text only after pending events are handled, so this and the later
        // text checks retry instead of comparing at once.
        QTRY_COMPARE(drop->textBox()->text(), tulvoText("iq.LBLMajor"));
        QTest::mouseClick(drop->textBox()->lineEdit(), Qt::LeftButton);
        QVERIFY(drop->isListOpen());
        QCOMPARE(shownTexts(drop->overlay()), (QStringList{tulvoText("iq.LBLCritical"), tulvoText("iq.LBLMinor")}));
        // Moving the focus away closes the list, so the new values below arrive while the control
        // is at rest.
        host.other->setFocus();
        drop->setValue(ChoiceOption("iq.LBLMinor").textIn("en"));
        QTRY_COMPARE(drop->textBox()->text(), tulvoText("iq.LBLMinor"));
        // A text that names no entry shows as it stands.
        drop->setValue(QStringLiteral("Own type"));
        QTRY_COMPARE(drop->textBox()->text(), QStringLiteral("Own type"));
        // Opening the list, closing it and setting values from outside are not picks, so
        // onSelected must not have been called by any of these steps.
        QVERIFY(chosen.isEmpty());
    }

    void dropDownPickWithMouseAndKeyboard()
    {
        QList<QVariant> chosen;
        auto *drop = new TulvoDropDownSelection(
            {.items = {25, 50, 75, 100}, .value = QStringLiteral("25"),
             .onSelected = [&](const QVariant &entry) { chosen << entry; }, .width = 200});
        ChoiceHost host(drop);
        QLineEdit *field = drop->textBox()->lineEdit();
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->isReadOnly()); // nothing can be typed
        pressEntry(drop->overlay(), QStringLiteral("75"));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().typeId(), QMetaType::Int); // the entry, not its text
        QCOMPARE(chosen.first().toInt(), 75);
        QVERIFY(!drop->isListOpen());
        // The pick also gives up the focus. The next step needs that: setFocus on a field that
        // still had it would send no focus event and open nothing.
        QVERIFY(!field->hasFocus());
        QCOMPARE(field->text(), QStringLiteral("75"));
        QCOMPARE(drop->selectedText(), QStringLiteral("75"));
        // Keyboard: focus opens, Down moves, Enter picks; the field keeps the focus meanwhile.
        field->setFocus(Qt::TabFocusReason);
        QVERIFY(drop->isListOpen());
        // 75 is left out although the caller has not passed it back as a value, so the control
        // remembers its own pick; 25 is offered again.
        QCOMPARE(shownTexts(drop->overlay()), (QStringList{"25", "50", "100"}));
        // The list opens without a current entry: the first Down goes to "25" and the second to
        // "50", which Enter then picks.
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Down);
        QVERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.last().toInt(), 50);
        QVERIFY(!drop->isListOpen());
        // The parent's new value shows once the current event is handled.
        drop->setValue(QStringLiteral("100"));
        QCOMPARE(drop->selectedText(), QStringLiteral("100"));
        QTRY_COMPARE(field->text(), QStringLiteral("100"));
    }

    void dropDownOutsideTapCloses()
    {
        QList<QVariant> chosen;
        auto *drop = new TulvoDropDownSelection(
            {.items = {QStringLiteral("A"), QStringLiteral("B")},
             .onSelected = [&](const QVariant &entry) { chosen << entry; }});
        ChoiceHost host(drop);
        QTest::mouseClick(drop->textBox()->lineEdit(), Qt::LeftButton);
        QVERIFY(drop->isListOpen());
        // While the list is open a layer covers the whole window and catches presses made anywhere
        // beside the list.
        QWidget *barrier = drop->overlay()->barrier();
        QVERIFY(barrier && barrier->isVisible());
        QCOMPARE(barrier->geometry(), host.window.rect());
        // The press lands on the layer, not on the field below it.
        QTest::mousePress(barrier, Qt::LeftButton, {}, host.other->mapTo(&host.window, QPoint(5, 5)));
        QVERIFY(!drop->isListOpen());
        QVERIFY(!drop->textBox()->lineEdit()->hasFocus());
        // The tap only closes the list and is not passed on to the field at that spot. The
        // type-ahead box behaves differently, as aPressBesideTheEntriesReachesTheFieldBeneath
        // shows.
        QVERIFY(!host.other->hasFocus());
        QVERIFY(chosen.isEmpty());
        // The layer has to go with the list; if it stayed, it would keep catching the presses
        // meant for the window.
        QVERIFY(!barrier->isVisible());
    }

    void readOnlyDropDownOpensOnlyWhileEdited()
    {
        auto *drop = new TulvoDropDownSelection({.items = {QStringLiteral("A"), QStringLiteral("B")},
                                                 .isReadOnly = true,
                                                 .edit = {.isEditMode = true}});
        ChoiceHost host(drop);
        QLineEdit *field = drop->textBox()->lineEdit();
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(!drop->isListOpen());
        // A locked field must not keep the focus after a click either, since focus is one of the
        // ways the list opens.
        QVERIFY(!field->hasFocus());
        // Clicking the edit icon unlocks the field while isReadOnly stays set; the same click on
        // the field then opens the list.
        QTest::mouseClick(drop->textBox()->label()->editIcon(), Qt::LeftButton);
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(drop->isListOpen());
    }

    // ---- type-ahead ----

    void selectionBoxFilters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("noRecords");
        // The typed text may stand anywhere in an entry and case is ignored: "ab" finds both "Abc"
        // and "xAB". Matches keep the order of the items.
        QTest::newRow("ab, any case, in order") << "ab" << QStringList{"Abc", "xAB"} << false;
        QTest::newRow("one match") << "cd" << QStringList{"cd"} << false;
        QTest::newRow("no match") << "zz" << QStringList{} << true;
    }

    void selectionBoxFilters()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QFETCH(bool, noRecords);
        auto *box = new TulvoSelectionBox({.items = {QStringLiteral("Abc"), QStringLiteral("xAB"), QStringLiteral("cd")},
                                           .labelText = "LBLYes", .width = 300});
        ChoiceHost host(box);
        QLineEdit *field = box->textBox()->lineEdit();
        field->setFocus(Qt::MouseFocusReason);
        QVERIFY(box->isListOpen());
        // Focus alone opens the list, and with nothing typed all the entries are offered.
        QCOMPARE(shownTexts(box->overlay()), (QStringList{"Abc", "xAB", "cd"}));
        QTest::keyClicks(field, typed);
        QVERIFY(box->isListOpen());
        QVERIFY(field->hasFocus());
        // The list only suggests: filtering must neither complete nor alter what was typed.
        QCOMPARE(field->text(), typed);
        QCOMPARE(shownTexts(box->overlay()), listed);
        // The hint for no records stands in for the list when nothing matches and must be hidden
        // as soon as one entry does.
        QCOMPARE(box->overlay()->noRecords()->isVisible(), noRecords);
        if (noRecords)
            QCOMPARE(box->overlay()->noRecords()->findChild<QLabel *>("noRecordsText")->text(),
                     QStringLiteral("No records found"));
        // 80 below the control's top, 10 narrower, 200 high.
        const QRect frame = box->overlay()->frame()->geometry();
        // Measured from the top of the control, not from its bottom as with the drop-down: a box
        // with its top at 9 has its list at 89, and a box 300 wide has a list 290 wide.
        QCOMPARE(frame.top(), box->mapTo(&host.window, QPoint()).y() + 80);
        QCOMPARE(frame.width(), box->width() - 10);
        QCOMPARE(frame.height(), 200);
    }

    void selectionBoxPickingAndClearing()
    {
        // An empty optional means that the choice was cleared, which keeps this apart from picking
        // an entry whose text is empty.
        QList<std::optional<QVariant>> selected;
        QStringList saved;
        auto *box = new TulvoSelectionBox(
            {.items = {QStringLiteral("Abc"), QStringLiteral("xAB"), QStringLiteral("cd")},
             .onSelected = [&](const std::optional<QVariant> &e) { selected << e; },
             .onSaved = [&](const QString &t) { saved << t; }});
        ChoiceHost host(box);
        QLineEdit *field = box->textBox()->lineEdit();
        QTest::mouseClick(field, Qt::LeftButton);
        // "b" is in "Abc" and "xAB" but not in "cd". This filter still matters after the pick
        // below.
        QTest::keyClicks(field, QStringLiteral("b"));
        pressEntry(box->overlay(), QStringLiteral("Abc"));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->toString(), QStringLiteral("Abc"));
        QVERIFY(!box->isListOpen());
        QCOMPARE(field->text(), QStringLiteral("Abc"));
        QCOMPARE(box->selectedText(), QStringLiteral("Abc"));
        // Focused again: the chosen entry is left out.
        field->setFocus(Qt::MouseFocusReason);
        // The list is still filtered by the typed "b" and not by the picked text: "Abc" and "xAB"
        // match, "Abc" is left out as the chosen one, and "cd" does not match.
        QCOMPARE(shownTexts(box->overlay()), QStringList{"xAB"});
        // Typing again empties the choice: Abc is listed again when it matches.
        QTest::keyClick(field, Qt::Key_Backspace);
        // Backspace turns "Abc" into "Ab", which now acts as the filter; as nothing is chosen any
        // more, both matching entries are listed.
        QVERIFY(box->selectedText().isEmpty());
        QCOMPARE(shownTexts(box->overlay()), (QStringList{"Abc", "xAB"}));
        // Clearing the text reports nothing chosen and lists everything.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // Only the last report is checked, as an empty optional, because the test does not fix how
        // many reports the edits before it caused.
        QVERIFY(!selected.last().has_value());
        QCOMPARE(shownTexts(box->overlay()), (QStringList{"Abc", "xAB", "cd"}));
        // Keyboard: Down, Enter picks; Enter without a current entry saves.
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Down);
        // Two Downs in the full list reach "xAB". A pick with Enter goes to onSelected alone,
        // which is why saved must still be empty afterwards.
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(selected.last()->toString(), QStringLiteral("xAB"));
        QVERIFY(saved.isEmpty());
        // The focus is given back before typing goes on. The "q" is added behind the picked text,
        // and since no entry contains "xABq" there is none to pick, so Return hands the text to
        // onSaved.
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("q"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(saved, QStringList{"xABq"});
    }

    void selectionBoxOnlyEntryChosenShowsNoRecords()
    {
        auto *box = new TulvoSelectionBox({.items = {QStringLiteral("Abc"), QStringLiteral("cd")}});
        ChoiceHost host(box);
        QLineEdit *field = box->textBox()->lineEdit();
        field->setFocus();
        // "ab" matches "Abc" alone, so once that entry is chosen the filter has nothing left to
        // offer.
        QTest::keyClicks(field, QStringLiteral("ab"));
        pressEntry(box->overlay(), QStringLiteral("Abc"));
        field->setFocus();
        // The list opens even with nothing to show, so that the hint can appear in it; "cd" stays
        // out because it does not match the "ab" typed before.
        QVERIFY(box->isListOpen());
        QVERIFY(shownTexts(box->overlay()).isEmpty());
        QVERIFY(box->overlay()->noRecords()->isVisible());
        host.other->setFocus();
        QVERIFY(!box->isListOpen());
    }

    // A language change while the controls are shown: the options of a radio
    // group and the fixed entries of a drop-down read in the new language, the
    // chosen option stays chosen.
    void fixedOptionsFollowALanguageChange_data()
    {
        QTest::addColumn<QString>("locale");
        // English is the language the controls are built in, so the rows cover only the languages
        // that bring a change.
        for (const char *locale : {"de", "es", "fr", "it"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }
    void fixedOptionsFollowALanguageChange()
    {
        QFETCH(QString, locale);
        // ChoiceHost takes a single control, so both are put in one column widget, which owns them
        // and is in turn owned by the window.
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        auto *group = new TulvoRadioButton({.optionSet = 0, .value = QStringLiteral("No"), .labelText = "LBLYes"});
        auto *drop = new TulvoDropDownSelection(
            {.options = {"iq.LBLCritical", "iq.LBLMajor", "iq.LBLMinor"}, .value = QStringLiteral("Major"), .width = 200});
        layout->addWidget(group);
        layout->addWidget(drop);
        ChoiceHost host(column);
        QCOMPARE(group->field()->options().at(1)->params().optionText, QStringLiteral("No"));

        // The switch comes after the window is shown, so existing controls have to update
        // themselves; nothing is rebuilt by the test.
        Localisation::instance().setLocale(locale);
        const QStringList expected{tulvoText("LBLYes"), tulvoText("LBLNo"), tulvoText("LBLNA")};
        // Makes sure that the language really changed; if the texts were still English, the
        // comparisons below would pass without proving anything.
        QVERIFY(expected.at(0) != QStringLiteral("Yes"));
        // Fetches the options anew on each call, so the retrying comparison below sees the current
        // ones even if the group replaces its widgets during the update.
        const auto shown = [group] {
            QStringList texts;
            for (const LabeledRadio *option : group->field()->options())
                texts << option->params().optionText;
            return texts;
        };
        // The update may need events to be processed. Once the texts have arrived, the checks
        // after this one compare without waiting.
        QTRY_COMPARE(shown(), expected);
        QCOMPARE(group->field()->label(), expected);
        // The group was given the English "No", which is none of the new texts, yet the same
        // option has to stay selected.
        QVERIFY(group->field()->options().at(1)->isSelected());
        QCOMPARE(group->field()->options().at(1)->toolTip(), expected.at(1));

        QCOMPARE(drop->textBox()->text(), tulvoText("iq.LBLMajor"));
        QTest::mouseClick(drop->textBox()->lineEdit(), Qt::LeftButton);
        QVERIFY(drop->isListOpen());
        QCOMPARE(shownTexts(drop->overlay()), (QStringList{tulvoText("iq.LBLCritical"), tulvoText("iq.LBLMinor")}));
        // Picked in the new language, the entry's new text is what it reports.
        QList<QVariant> chosen;
        // The signal is used here in place of the onSelected parameter and is connected late, so
        // the record holds just the pick that follows.
        connect(drop, &TulvoDropDownSelection::selected, this, [&chosen](const QVariant &entry) { chosen << entry; });
        pressEntry(drop->overlay(), tulvoText("iq.LBLMinor"));
        QCOMPARE(chosen, QList<QVariant>{tulvoText("iq.LBLMinor")});
    }

    // Escape closes an open list and is taken by it (a dialog around it does
    // not see it); the type-ahead box keeps the focus and its text, the
    // drop-down lets the focus go as a tap beside it does.
    void escapeClosesTheList()
    {
        auto *box = new TulvoSelectionBox({.items = {QStringLiteral("Abc"), QStringLiteral("Abd")}});
        ChoiceHost host(box);
        QLineEdit *field = box->textBox()->lineEdit();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("ab"));
        QVERIFY(box->isListOpen());
        // The event is built and sent by hand because keyClick gives no access to it afterwards.
        // An accepted key event does not travel on to the parent widgets, so a surrounding dialog
        // would not close on it.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(QCoreApplication::sendEvent(field, &escape));
        QVERIFY(escape.isAccepted());
        QVERIFY(!box->isListOpen());
        QVERIFY(field->hasFocus());
        QCOMPARE(field->text(), QStringLiteral("ab"));
        // Typing goes on in the box and filters again.
        QTest::keyClicks(field, QStringLiteral("c"));
        QVERIFY(box->isListOpen());
        // The text goes on from "ab" to "abc", which drops "Abd" from the matches.
        QCOMPARE(shownTexts(box->overlay()), QStringList{"Abc"});

        auto *drop = new TulvoDropDownSelection({.items = {QStringLiteral("A"), QStringLiteral("B")}});
        ChoiceHost dropHost(drop);
        QTest::mouseClick(drop->textBox()->lineEdit(), Qt::LeftButton);
        QVERIFY(drop->isListOpen());
        QTest::keyClick(drop->textBox()->lineEdit(), Qt::Key_Escape);
        QVERIFY(!drop->isListOpen());
        QVERIFY(!drop->textBox()->lineEdit()->hasFocus());
        // Escape must remove the layer together with the list, just as a tap beside the list does.
        QVERIFY(!drop->overlay()->barrier()->isVisible());
    }

    // The type-ahead list lies over the field below its box: a press on it
    // beside its entries ("No records found", its empty part) closes it and
    // reaches that field, which takes the focus and the typing; a press on an
    // entry still picks it.
    void aPressBesideTheEntriesReachesTheFieldBeneath_data()
    {
        QTest::addColumn<QString>("typed");
        // The two rows cover both kinds of free space: with "zz" the list holds the hint alone,
        // with "abc" it holds one entry and is empty below it.
        QTest::newRow("no records") << "zz";
        QTest::newRow("below the only entry") << "abc";
    }
    void aPressBesideTheEntriesReachesTheFieldBeneath()
    {
        QFETCH(QString, typed);
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        layout->setSpacing(10);
        // The sizes are chosen for the overlap: the list starts 80 below the top of the box, is
        // 200 high and 390 wide, so the 380 wide field placed a little below the box ends up under
        // it.
        auto *box = new TulvoSelectionBox({.items = {QStringLiteral("Abc"), QStringLiteral("Xyz")}, .width = 400});
        auto *below = new QLineEdit;
        below->setObjectName(QStringLiteral("below"));
        below->setFixedWidth(380);
        layout->addWidget(box);
        layout->addSpacing(60);
        layout->addWidget(below);
        ChoiceHost host(column);
        QLineEdit *field = box->textBox()->lineEdit();
        field->setFocus();
        QTest::keyClicks(field, typed);
        QVERIFY(box->isListOpen());
        QWidget *window = &host.window;
        const QPoint at = below->mapTo(window, below->rect().center());
        const QRect list = box->overlay()->frame()->geometry();
        // Checks the precondition of the test: if margins or sizes change so that the list no
        // longer covers the middle of the field, this fails with a clear message.
        QVERIFY2(list.contains(at), "the list covers the field below");
        // The press goes where the window system sends it: to the topmost widget there.
        QWidget *hit = window->childAt(at);
        // Something of the list has to be on top at this point; if the field itself were hit,
        // passing the press on would not be tested.
        QVERIFY(hit && hit != below);
        // The point is known in window coordinates and has to be converted to those of the widget
        // that receives the click.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
        QVERIFY(!box->isListOpen());
        QVERIFY(below->hasFocus());
        // The typed text stays as it was, so with "abc" the press below the only entry has not
        // picked "Abc".
        QCOMPARE(box->text(), typed);
        // The keys go to whichever widget has the focus, not straight to the field, which proves
        // that the press moved the focus there; the box must receive none of them.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Balance analytique"));
        QCOMPARE(below->text(), QStringLiteral("Balance analytique"));
        QCOMPARE(field->text(), typed);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included after the class.
TULVO_TEST_MAIN(tst_ChoiceControls)
#include "tst_ChoiceControls.moc"
