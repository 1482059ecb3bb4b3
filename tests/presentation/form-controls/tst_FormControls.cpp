/*
 * Tests the form controls one by one, mostly by building a control from a parameter struct,
 * driving it with simulated clicks and keys, and reading back its child widgets or what its
 * callbacks recorded in local variables. Tests with a _data partner run once for each row of that
 * table. Where look or cover matters, the control is shown first and its pixels or the widget
 * under a point are examined. The language is state shared by all tests: it starts as English and
 * cleanup restores it after each run, so a test may switch it.
 */
#include "presentation/form-controls/BusyAnimation.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoDatePicker.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/LottieView.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/form-controls/TulvoSearchBox.h"
#include "presentation/form-controls/TulvoTextBox.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoIcon.h"
#include "support/TestMain.h"

#include <QAction>
#include <QCalendarWidget>
#include <QTableView>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QtTest>

// The edit-mode icons, the text fields, the search box, the link and the button.
class tst_FormControls : public QObject {
    Q_OBJECT

private:
    // A button that counts its presses and a text field on a shown 600x400
    // screen, for a loader to cover; returns the field.
    static QLineEdit *controlsBeneath(QWidget &screen, int &presses)
    {
        // The button covers x 10 to 130 and y 10 to 50, so the point (30, 30) that the loader
        // tests probe lies on it; the field starts below, at y 60. The window is shown but perhaps
        // not yet exposed on return, so callers wait for that themselves.
        screen.resize(600, 400);
        auto *button = new QPushButton(QStringLiteral("beneath"), &screen);
        button->setGeometry(10, 10, 120, 40);
        // The counter is held by reference: it has to live for as long as clicks can arrive.
        QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
        auto *field = new QLineEdit(&screen);
        field->setGeometry(10, 60, 120, 30);
        screen.show();
        return field;
    }

private slots:
    void initTestCase() { Localisation::instance().setLocale(QStringLiteral("en")); }

    void labelIcons_data()
    {
        QTest::addColumn<bool>("isEditMode");
        QTest::addColumn<bool>("hasHistory");
        QTest::addColumn<bool>("hideEditIcon");
        QTest::addColumn<bool>("tapEdit");
        // The letters must stand in the order in which labelIcons() appends them: e, s, h.
        QTest::addColumn<QString>("shown"); // e edit, s save, h history
        QTest::newRow("plain") << false << false << false << false << "";
        QTest::newRow("changed before") << false << true << false << false << "h";
        QTest::newRow("edit mode") << true << false << false << false << "e";
        // Edit mode outranks history: with both set, only the edit icon may show.
        QTest::newRow("edit mode hides history") << true << true << false << false << "e";
        // hideEditIcon takes the edit icon away without bringing history back, since edit mode is
        // still on.
        QTest::newRow("another field edited") << true << true << true << false << "";
        // The tap swaps the edit icon for the save icon, and history stays hidden.
        QTest::newRow("editing") << true << true << false << true << "s";
    }

    void labelIcons()
    {
        QFETCH(bool, isEditMode);
        QFETCH(bool, hasHistory);
        QFETCH(bool, hideEditIcon);
        QFETCH(bool, tapEdit);
        QFETCH(QString, shown);
        TulvoLabelText label({.labelText = "LBLComments",
                              .edit = {.isEditMode = isEditMode, .hasHistory = hasHistory, .hideEditIcon = hideEditIcon}});
        if (tapEdit)
            QTest::mouseClick(label.editIcon(), Qt::LeftButton);
        QString visible;
        // The label is never shown, so isVisible() would be false for each icon. isHidden() tells
        // whether the icon itself was hidden, whatever its parent's state.
        if (!label.editIcon()->isHidden())
            visible += 'e';
        if (!label.saveIcon()->isHidden())
            visible += 's';
        if (!label.historyIcon()->isHidden())
            visible += 'h';
        QCOMPARE(visible, shown);
    }

    void labelTextAndTooltips()
    {
        TulvoLabelText empty({});
        QCOMPARE(empty.textLabel()->text(), QStringLiteral("&nbsp;")); // empty text, then the blank
        TulvoLabelText mandatory({.isMandatory = true, .labelText = "LBLComments"});
        // The star follows the caption in a span of its own, so the caption must come first and
        // run straight into the tag.
        QVERIFY(mandatory.textLabel()->text().startsWith(QStringLiteral("Comments<span")));
        QVERIFY(mandatory.textLabel()->text().contains(QStringLiteral(" * ")));
        QCOMPARE(mandatory.editIcon()->toolTip(), QStringLiteral("Click here to edit the field"));
        QCOMPARE(mandatory.saveIcon()->toolTip(), QStringLiteral("Click here to save the edited changes"));
        QCOMPARE(mandatory.historyIcon()->toolTip(), QStringLiteral("Click here to see transaction details"));
        QCOMPARE(mandatory.editIcon()->codePoint(), TulvoIcon::edit);
        QCOMPARE(mandatory.historyIcon()->color(), QColor::fromRgb(0xFFE95758));
    }

    void labelMeasuresFollowChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("text") << "text";
        QTest::newRow("font") << "font";
        QTest::newRow("margins") << "margins";
        QTest::newRow("no wrap") << "no wrap";
    }

    // The label keeps its measures between the layouts' many asks; once what
    // they depend on has changed they are those of a label made that way.
    void labelMeasuresFollowChanges()
    {
        QFETCH(QString, change);
        TulvoLabelText label({.isMandatory = true, .labelText = TrText::plain(QStringLiteral("Performed by"))});
        QLabel *text = label.textLabel();
        const int width = 90;
        // Polishing can still change the font. Done first, it cannot pass for the change under
        // test.
        text->ensurePolished();
        const int before = text->heightForWidth(width);
        const QSize minimumBefore = text->minimumSizeHint();
        const QSize hintBefore = text->sizeHint();
        // The same width asked twice must give the same height, whether it is worked out again or
        // taken from what the label kept.
        QCOMPARE(text->heightForWidth(width), before);
        if (change == "text") {
            label.setLabelText(TrText::plain(
                QStringLiteral("Metrological test was performed successfully, as the test protocol asks, by the service")));
        } else if (change == "font") {
            QFont font = text->font();
            // Doubling works only on a font sized in pixels: pixelSize() is -1 for a font sized in
            // points.
            font.setPixelSize(2 * font.pixelSize());
            text->setFont(font);
        } else if (change == "margins") {
            text->setContentsMargins(0, 10, 0, 10);
        } else {
            text->setWordWrap(false);
        }
        // A plain QLabel given the same format, wrapping, font, margins and text after the change,
        // so it has no earlier measure to fall back on. A stale height or minimum size in the
        // tested label shows up as a difference from it.
        QLabel reference;
        reference.setTextFormat(Qt::RichText);
        reference.setWordWrap(text->wordWrap());
        reference.setFont(text->font());
        reference.setContentsMargins(text->contentsMargins());
        reference.setText(text->text());
        QCOMPARE(text->heightForWidth(width), reference.heightForWidth(width));
        QCOMPARE(text->minimumSizeHint(), reference.minimumSizeHint());
        // Guards the test itself: if the change moved none of the three measures, a stale value
        // would equal the right one and the comparisons above would prove nothing.
        QVERIFY(text->heightForWidth(width) != before || text->minimumSizeHint() != minimumBefore
                || text->sizeHint() != hintBefore);
    }

    // Edit, then save: the field stays open and the caller heard true twice.
    void editThenSaveKeepsFieldOpen()
    {
        QList<bool> editing;
        int saves = 0;
        int histories = 0;
        // The callbacks write to the locals above, which are declared first and so outlive the
        // box.
        TulvoFormTextBox box({.initialValue = QStringLiteral("12"),
                              .maxLines = 1,
                              .isReadOnly = true,
                              .edit = {.isEditMode = true,
                                       .hasHistory = true,
                                       .onSave = [&] { ++saves; },
                                       .onHistory = [&] { ++histories; },
                                       .onEditingChanged = [&](bool e) { editing << e; }}});
        QVERIFY(box.lineEdit()->isReadOnly());
        QCOMPARE(box.lineEdit()->focusPolicy(), Qt::NoFocus); // read-only look takes no focus
        // The click lands on the label's icon, yet the box must react: the label passes the start
        // of editing on, and the box opens its field and reports true.
        QTest::mouseClick(box.label()->editIcon(), Qt::LeftButton);
        QVERIFY(box.isEditing());
        QVERIFY(!box.lineEdit()->isReadOnly());
        QTest::mouseClick(box.label()->saveIcon(), Qt::LeftButton);
        // The first true comes from the edit click, the second from the save click. Saving reports
        // editing as still on, not as ended.
        QCOMPARE(editing, (QList<bool>{true, true}));
        QCOMPARE(saves, 1);
        QVERIFY(box.isEditing());
        QVERIFY(!box.label()->saveIcon()->isHidden());
        QVERIFY(!box.lineEdit()->isReadOnly());

        // A new edit-mode value ends editing in label and field alike.
        box.setEditModeParams({.isEditMode = false, .hasHistory = true, .onHistory = [&] { ++histories; }});
        QVERIFY(!box.isEditing());
        QVERIFY(!box.label()->isEditing());
        QVERIFY(box.lineEdit()->isReadOnly());
        QVERIFY(!box.label()->historyIcon()->isHidden());
        QTest::mouseClick(box.label()->historyIcon(), Qt::LeftButton);
        QCOMPARE(histories, 1);
    }

    void readOnlyRules_data()
    {
        QTest::addColumn<bool>("isReadOnly");
        QTest::addColumn<bool>("isAlwaysReadOnly");
        QTest::addColumn<bool>("keepReadOnlyWhileEditing");
        QTest::addColumn<bool>("readOnlyWhileEditing");
        // The expected results follow one rule: when keepReadOnlyWhileEditing is set, the field
        // takes isReadOnly; otherwise it takes isAlwaysReadOnly. This row has neither of the
        // stricter flags, so a tap opens a field that was read-only.
        QTest::newRow("read-only field opens") << true << false << false << false;
        QTest::newRow("always read-only") << true << true << false << true;
        QTest::newRow("kept read-only") << true << false << true << true;
        // keepReadOnlyWhileEditing outranks isAlwaysReadOnly here: isReadOnly is false, so the
        // field opens although it is marked as always read-only.
        QTest::newRow("kept follows isReadOnly") << false << true << true << false;
    }

    void readOnlyRules()
    {
        QFETCH(bool, isReadOnly);
        QFETCH(bool, isAlwaysReadOnly);
        QFETCH(bool, keepReadOnlyWhileEditing);
        QFETCH(bool, readOnlyWhileEditing);
        TulvoFormTextBox box({.maxLines = 1,
                              .isReadOnly = isReadOnly,
                              .isAlwaysReadOnly = isAlwaysReadOnly,
                              .keepReadOnlyWhileEditing = keepReadOnlyWhileEditing,
                              .edit = {.isEditMode = true}});
        // The rules are about the state while editing, so the edit icon has to be tapped before
        // the field is read.
        QTest::mouseClick(box.label()->editIcon(), Qt::LeftButton);
        QCOMPARE(box.lineEdit()->isReadOnly(), readOnlyWhileEditing);
    }

    void suffixIcons()
    {
        int pressed = 0;
        // The date icon appears only while editing; the caller's icon never.
        TulvoFormTextBox date({.maxLines = 1,
                               .suffixIcon = TulvoIcon::attach,
                               .onSuffixIconPressed = [&] { ++pressed; },
                               .isSuffixIconEnabled = true,
                               .showSuffixIconWhileEditing = true,
                               .edit = {.isEditMode = true}});
        // Before the tap there is no action at all, not just a hidden one, so a caller has to
        // check the pointer. The tap creates it with the date icon, although attach was passed.
        QVERIFY(!date.suffixAction());
        QTest::mouseClick(date.label()->editIcon(), Qt::LeftButton);
        QVERIFY(date.suffixAction());
        QCOMPARE(date.suffixAction()->property("codePoint").toInt(), TulvoIcon::date);
        date.suffixAction()->trigger();
        QCOMPARE(pressed, 1);

        // A disabled icon does nothing.
        TulvoFormTextBox upload({.maxLines = 1, .suffixIcon = TulvoIcon::attach, .onSuffixIconPressed = [&] { ++pressed; }});
        QCOMPARE(upload.suffixAction()->property("codePoint").toInt(), TulvoIcon::attach);
        // isSuffixIconEnabled is left out here, so triggering the action must not reach the
        // callback and the count stays at 1.
        upload.suffixAction()->trigger();
        QCOMPARE(pressed, 1);

        // Busy: the turning sync icon stands still until an update says busy.
        TulvoFormTextBox busy({.maxLines = 1, .suffixIcon = TulvoIcon::attach, .isBusy = true});
        busy.show();
        QCOMPARE(busy.suffixAction()->property("codePoint").toInt(), TulvoIcon::sync);
        QVERIFY(!busy.busyAnimation()->hasStarted());
        // The box was already built with isBusy set, yet this call must start the animation. A
        // setBusy() that returned early on an unchanged value would leave the icon standing still.
        busy.setBusy(true);
        QVERIFY(busy.busyAnimation()->isRunning());
    }

    void validationAndCallbacks()
    {
        QStringList changes, saved, submitted;
        // A validator gives back a message for bad text and no value for good text. Trimming makes
        // a text of blanks count as empty.
        TulvoFormTextBox box({.validator = [](const QString &t) -> std::optional<TrText> {
                                  if (t.trimmed().isEmpty())
                                      return TrText::plain(QStringLiteral("required"));
                                  return std::nullopt;
                              },
                              .onChanged = [&](const QString &t) { changes << t; },
                              .onFieldSubmitted = [&](const QString &t) { submitted << t; },
                              .onSaved = [&](const QString &t) { saved << t; },
                              .inputFormatters = InputFormat::digitsOnly(3),
                              .maxLines = 1});
        QWidget form;
        // The form functions work on the fields beneath the widget they are given, so the box has
        // to be a child of the form before validate() or save().
        box.setParent(&form);
        // validate() returns the failing field, which lets a caller scroll to it, and a null
        // pointer once nothing fails.
        QCOMPARE(TulvoForm::validate(&form), &box);
        QCOMPARE(box.errorText(), QStringLiteral("required"));
        // The keys arrive one at a time: 1 is taken, a is refused as no digit, 2 and 3 are taken,
        // and 4 and 5 are refused because three digits are already there.
        QTest::keyClicks(box.lineEdit(), QStringLiteral("1a2345"));
        QCOMPARE(box.text(), QStringLiteral("123")); // digits only, at most three
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
        QCOMPARE(submitted, QStringList{QStringLiteral("123")});
        // Only the last change is compared, so the test does not fix how often the callback runs
        // for refused keys.
        QCOMPARE(changes.last(), QStringLiteral("123"));
        // Passing must also clear the old message, which the next line checks.
        QCOMPARE(TulvoForm::validate(&form), nullptr);
        QVERIFY(box.errorText().isEmpty());
        // Only save() hands the text to onSaved; neither typing nor Return has done so before this
        // point.
        TulvoForm::save(&form);
        QCOMPARE(saved, QStringList{QStringLiteral("123")});
        // The form is declared after the box and so is destroyed first. It would delete the box as
        // its child, though the box lives on the stack, so the tie is cut here.
        box.setParent(nullptr);
    }

    // A field's message is kept as its key: a language switch retranslates a
    // message already shown.
    void fieldErrorFollowsTheLanguage_data()
    {
        QTest::addColumn<bool>("formTextBox");
        QTest::newRow("form text box") << true;
        QTest::newRow("text box") << false;
    }

    void fieldErrorFollowsTheLanguage()
    {
        QFETCH(bool, formTextBox);
        const FieldValidator required = [](const QString &t) -> std::optional<TrText> {
            // The text returned is a translation key. Returning the finished sentence instead
            // would tie the message to the language of the moment.
            if (t.isEmpty())
                return "ERREntercomments";
            return std::nullopt;
        };
        QWidget form;
        // Hides which of the two box types was built, so the checks below are written once.
        std::function<QString()> errorText;
        if (formTextBox) {
            auto *box = new TulvoFormTextBox({.validator = required, .maxLines = 1}, &form);
            errorText = [box] { return box->errorText(); };
        } else {
            auto *box = new TulvoTextBox({.validator = required}, &form);
            errorText = [box] { return box->errorText(); };
        }
        // The only validation in this test. The later texts must therefore come from translating
        // the kept key again, not from running the validator a second time.
        QVERIFY(TulvoForm::validate(&form));
        QCOMPARE(errorText(), QStringLiteral("Please provide input for the comments"));
        Localisation::instance().setLocale(QStringLiteral("de"));
        // Checked by polling, which lets posted events run, so the box may take up the new
        // language a little after setLocale() returns.
        QTRY_COMPARE(errorText(), QStringLiteral("Bitte Kommentar eingeben"));
        Localisation::instance().setLocale(QStringLiteral("en"));
        QTRY_COMPARE(errorText(), QStringLiteral("Please provide input for the comments"));
    }

    // Qt Test calls this after each test function and data row, also after a failed one, so a
    // check that fails while German is set does not spoil the tests after it.
    void cleanup() { Localisation::instance().setLocale(QStringLiteral("en")); }

    void textBoxWidthAndPassword()
    {
        TulvoTextBox narrow({.onChanged = [](const QString &) {}, .maxWidth = 300, .minWidth = 60, .width = 57});
        // A fixed width wins over the limits: 57 is kept although minWidth is 60.
        QCOMPARE(narrow.width(), 57);
        TulvoTextBox login({.onChanged = [](const QString &) {}, .maxWidth = 475, .minWidth = 100});
        // Without a fixed width the box comes out 10 below maxWidth: 475 - 10 = 465, well above
        // the minimum of 100.
        QCOMPARE(login.width(), 465);
        int toggles = 0;
        TulvoTextBox password({.labelText = "LBLPassword",
                               .onChanged = [](const QString &) {},
                               .suffixIcon = TulvoIcon::view,
                               .onSuffixIconPressed = [&] { ++toggles; },
                               .obscureText = true});
        // obscureText alone decides the first echo mode. The eye button's press goes to the
        // caller's callback, which is counted here.
        QCOMPARE(password.lineEdit()->echoMode(), QLineEdit::Password);
        QTest::mouseClick(password.suffixButton(), Qt::LeftButton);
        QCOMPARE(toggles, 1);
    }

    // A multi-line box fits its lines whether its text was loaded or typed:
    // a loaded one-line value does not stand in a box of default height.
    void multiLineBoxFitsItsText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("maxLines");
        QTest::newRow("one line, two allowed") << "DN-2024-4000" << 2;
        QTest::newRow("three lines, two allowed") << "a\nb\nc" << 2;
        QTest::newRow("empty, five allowed") << "" << 5;
    }

    void multiLineBoxFitsItsText()
    {
        QFETCH(QString, value);
        QFETCH(int, maxLines);
        TulvoFormTextBox loaded({.initialValue = value, .maxLines = maxLines});
        TulvoFormTextBox typed({.maxLines = maxLines});
        QVERIFY(loaded.textEdit() && typed.textEdit());
        // Sets the text after construction, so the height must come from the box reacting to a
        // change. In the loaded box it must already be right when the constructor ends.
        typed.textEdit()->setPlainText(value);
        QCOMPARE(loaded.textEdit()->height(), typed.textEdit()->height());
        QCOMPARE(loaded.textEdit()->maximumHeight(), typed.textEdit()->maximumHeight());
        const int lineSpacing = loaded.textEdit()->fontMetrics().lineSpacing();
        // The 20 pixels leave room for what surrounds the lines. With a line spacing of 18, for
        // example, a box of two lines may be at most 2 * 18 + 20 = 56 high.
        QVERIFY(loaded.textEdit()->maximumHeight() <= maxLines * lineSpacing + 20);
    }

    // A box of several lines is at least its least height (the remarks'
    // 100, else 75), loaded or typed, editable or read-only; one whose line
    // limit cannot fill that height stays as high as its lines.
    void multiLineBoxKeepsItsLeastHeight_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("maxLines");  // 0: no limit (read-only)
        QTest::addColumn<int>("minHeight");
        QTest::newRow("remarks, empty") << "" << 12 << 100;
        QTest::newRow("remarks, one line") << "fine" << 12 << 100;
        QTest::newRow("remarks, read-only") << "fine" << 0 << 100;
        QTest::newRow("default, six lines") << "" << 6 << 75;
        QTest::newRow("two lines cannot fill it") << "" << 2 << 100;
    }

    void multiLineBoxKeepsItsLeastHeight()
    {
        QFETCH(QString, value);
        QFETCH(int, maxLines);
        QFETCH(int, minHeight);
        // A table column cannot leave its value out, so 0 stands for no limit. The same missing
        // limit also makes both boxes read-only below.
        const std::optional<int> limit = maxLines ? std::optional<int>(maxLines) : std::nullopt;
        TulvoFormTextBox loaded({.initialValue = value, .maxLines = limit, .isReadOnly = !limit, .minHeight = minHeight});
        TulvoFormTextBox typed({.maxLines = limit, .isReadOnly = !limit, .minHeight = minHeight});
        // Works on the read-only box too, since read-only bars the user's edits and not calls from
        // code.
        typed.textEdit()->setPlainText(value);
        const int lineSpacing = loaded.textEdit()->fontMetrics().lineSpacing();
        // With a line spacing of 18, twelve lines could take 12 * 18 + 20 = 236, so the least
        // height of 100 holds. Two lines can take only 2 * 18 + 20 = 56, which is less than 100,
        // so the box stays at 56. Without a limit the least height holds as given.
        const int least = limit ? std::min(minHeight, *limit * lineSpacing + 20) : minHeight;
        QCOMPARE(loaded.textEdit()->height(), least);
        QCOMPARE(typed.textEdit()->height(), least);
        // Many lines still grow the box past it.
        typed.textEdit()->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
        // The limit caps the growth. At a line spacing of 18, eight lines need 164; a limit of six
        // allows 128, and a limit of two allows 56, which is also that box's least height, so it
        // does not grow at all.
        const int eight = (limit ? std::min(8, *limit) : 8) * lineSpacing + 20;
        QCOMPARE(typed.textEdit()->height(), std::max(eight, least));
    }

    void searchBox()
    {
        QStringList searches;
        QWidget window;
        window.resize(1300, 700); // desktop: the box is not in a dialog
        auto *box = new TulvoSearchBox({.onSearch = [&](const QString &t) { searches << t; }}, &window);
        QCOMPARE(box->searchButton()->styleSheet().contains(QStringLiteral("#999999")), true);
        QTest::mouseClick(box->searchButton(), Qt::LeftButton);
        // One entry holding an empty text, which is not the same as an empty list: the press did
        // search.
        QCOMPARE(searches, QStringList{QString()}); // grey but still searching
        // The suffix button clears the text, so it stays hidden while there is nothing to clear.
        QVERIFY(box->textBox()->suffixButton()->isHidden());

        QTest::keyClicks(box->textBox()->lineEdit(), QStringLiteral("abc"));
        // Typing changes the search text at once but starts no search; the count further down
        // would show an extra one.
        QCOMPARE(box->searchText(), QStringLiteral("abc"));
        QVERIFY(box->searchButton()->styleSheet().contains(QStringLiteral("#2A58AD")));
        QVERIFY(!box->textBox()->suffixButton()->isHidden());
        QTest::mouseClick(box->searchButton(), Qt::LeftButton);
        QCOMPARE(searches.last(), QStringLiteral("abc"));
        QCOMPARE(searches.size(), 2); // once per tap

        // Clearing is a search in its own right: it reports the empty text to the caller, so a
        // filtered list is restored without a second press.
        QTest::mouseClick(box->textBox()->suffixButton(), Qt::LeftButton); // clear
        QCOMPARE(searches.last(), QString());
        QCOMPARE(box->searchText(), QString());
        // The box empties with the search it clears.
        QCOMPARE(box->textBox()->text(), QString());
        QVERIFY(box->textBox()->suffixButton()->isHidden());
        QVERIFY(box->searchButton()->styleSheet().contains(QStringLiteral("#999999")));
    }

    // On a narrow window the box sits in a dialog that a search closes.
    void searchInDialogCloses()
    {
        QWidget window;
        window.resize(900, 600);
        QDialog dialog(&window);
        // No onSearch is given, so closing the dialog cannot depend on a caller's callback.
        auto *box = new TulvoSearchBox({}, &dialog);
        // The dialog has to be open first; otherwise the check that it is no longer visible would
        // hold without any search.
        dialog.show();
        QTest::mouseClick(box->searchButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void linkNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("tappable");
        QTest::newRow("pdf") << "Report.pdf" << "Report" << true;
        // Both endings go, not just the last one, while another ending such as .docx stays in the
        // name shown.
        QTest::newRow("double pdf") << "a.pdf.pdf" << "a" << true;
        QTest::newRow("other") << "contract.docx" << "contract.docx" << true;
        QTest::newRow("empty") << "" << "N/A" << false;
        // A name that already reads N/A is treated like an empty one: shown as it is, with no
        // document behind it.
        QTest::newRow("N/A text") << "N/A" << "N/A" << false;
    }

    void linkNames()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, shown);
        QFETCH(bool, tappable);
        // Each row has the same attachment ID, so whether there is a document to open depends on
        // the file name alone.
        TulvoLinkLabel link({.fileName = fileName, .attachmentID = QStringLiteral("5")});
        QCOMPARE(link.textLabel()->text(), shown);
        QCOMPARE(link.hasDocument(), tappable);
    }

    // A download that returns no saved path counts as failed.
    void linkDownload()
    {
        QStringList opened;
        QList<bool> finished;
        // The opener and downloader are set on the class, not on one label, so both labels below
        // use this pair. They stand in for opening a real file and for the network.
        TulvoLinkLabel::setOpener([&](const QString &path) { opened << path; });
        // The arguments are taken by value because a coroutine may outlive the call that started
        // it, and references to the caller's strings could then dangle. It captures nothing, for
        // the same reason: captures live in the lambda object, not in the coroutine.
        TulvoLinkLabel::setDownloader([](QString id, QString) -> QCoro::Task<std::optional<QString>> {
            if (id == QLatin1String("7"))
                co_return QStringLiteral("/tmp/Report.pdf");
            co_return std::nullopt;
        });
        TulvoLinkLabel good({.fileName = QStringLiteral("Report.pdf"), .attachmentID = QStringLiteral("7"),
                             .isInDialog = true, .onDownloadFinished = [&](bool failed) { finished << failed; }});
        // Called directly instead of by a click, so that there is a task to wait for. waitFor()
        // runs the event loop until the task is done, and the checks can follow at once.
        QCoro::waitFor(good._getAttachment(QStringLiteral("7"), QStringLiteral("Report.pdf")));
        QCOMPARE(opened, QStringList{QStringLiteral("/tmp/Report.pdf")});
        // The callback's argument means failed, so false is the good result.
        QCOMPARE(finished, QList<bool>{false});

        TulvoLinkLabel bad({.fileName = QStringLiteral("Report.pdf"), .attachmentID = QStringLiteral("8"),
                            .isInDialog = true, .onDownloadFinished = [&](bool failed) { finished << failed; }});
        QCoro::waitFor(bad._getAttachment(QStringLiteral("8"), QStringLiteral("Report.pdf")));
        // The list is shared by both labels: false from the first download, then true from this
        // one.
        QCOMPARE(finished, (QList<bool>{false, true}));
        // The failure path must end the busy state as well, or the label would stay in its
        // downloading state.
        QVERIFY(!bad.isDownloading());
        // Still the one path from the good label: the opener must not be called when there is no
        // path.
        QCOMPARE(opened.size(), 1);
    }

    void button()
    {
        int presses = 0;
        TulvoButton both({.text = "LBLSubmit", .icon = TulvoIcon::add, .onPressed = [&] { ++presses; }});
        QTest::mouseClick(both.iconButton(), Qt::LeftButton);
        QTest::mouseClick(both.textButton(), Qt::LeftButton);
        // Icon and caption are two separate buttons sharing one callback, so a click on each gives
        // two presses and not four.
        QCOMPARE(presses, 2);
        QCOMPARE(both.textButton()->text(), QStringLiteral("Submit"));
        // With no onPressed there is nothing to do, which is what disables the button.
        TulvoButton disabled({.text = "LBLSubmit"});
        QVERIFY(!disabled.textButton()->isEnabled());
        TulvoButton iconOnly({.icon = TulvoIcon::add, .onPressed = [] {}});
        // Without a caption no text button is made, so code that uses textButton() has to allow
        // for a null pointer.
        QVERIFY(!iconOnly.textButton());
    }

    // The caption button draws its own box: its ground and outline in the
    // look's colours, the disabled ground while disabled, and nothing but the
    // page's white once vanished; it is as wide as its caption needs.
    void buttonDrawsItsLook_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("outline");
        const QColor blue = QColor::fromRgb(TulvoColors::blue);
        const QColor white = QColor::fromRgb(TulvoColors::white);
        // The outline of the translucent disabled look shows over part of the
        // ground at the edge; only its ground is checked.
        QTest::newRow("enabled") << "enabled" << white << blue;
        // The invalid colour marks the outline as not checked; the test asks isValid() before it
        // compares the edge.
        QTest::newRow("disabled") << "disabled" << buttonInActiveColor() << QColor();
        QTest::newRow("vanished") << "vanished" << white << white;
    }

    void buttonDrawsItsLook()
    {
        QFETCH(QString, state);
        QFETCH(QColor, ground);
        QFETCH(QColor, outline);
        TulvoButton button(TulvoButton::secondary("LBLSubmit", [] {}, 160, 40));
        if (state == QLatin1String("vanished"))
            button.setVanished(true);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        if (state == QLatin1String("disabled"))
            button.textButton()->setEnabled(false);
        CaptionButton *caption = button.textButton();
        QVERIFY(caption);
        // grab() paints the widget into an image, so the test sees the colours really drawn and
        // not the ones set.
        const QImage drawn = caption->grab().toImage();
        // A translucent colour shows over the window's colour the grab starts from.
        const auto over = [](const QColor &colour, const QColor &below) {
            // Usual blending: each channel is the colour times its alpha plus the ground below
            // times the rest. Black at alpha 0.5 over white gives 0.5 in each channel, a middle
            // grey. An opaque colour comes out unchanged.
            const double a = colour.alphaF();
            return QColor::fromRgbF(colour.redF() * a + below.redF() * (1 - a),
                                    colour.greenF() * a + below.greenF() * (1 - a),
                                    colour.blueF() * a + below.blueF() * (1 - a));
        };
        const auto near = [](const QColor &a, const QColor &b) {
            // Blending and the change to whole channel values can each round, so a difference of
            // up to 2 in a channel still counts as the same colour.
            return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
                && std::abs(a.blue() - b.blue()) <= 2;
        };
        const QColor shownGround = over(ground, caption->palette().color(QPalette::Window));
        // Beside the caption, and on the outline halfway down the left edge.
        const QColor inside = drawn.pixelColor(6, drawn.height() / 2);
        const QColor edge = drawn.pixelColor(0, drawn.height() / 2);
        QVERIFY2(near(inside, shownGround), qPrintable(inside.name() + " is not " + shownGround.name()));
        if (outline.isValid())
            QVERIFY2(near(edge, outline), qPrintable(edge.name() + " is not " + outline.name()));
        // The caption needs its text width plus an outline on both sides. First the size asked for
        // is held against that, then the width the layout really gave, since a layout can squeeze
        // a widget below its hint.
        const int captionWidth = caption->fontMetrics().horizontalAdvance(caption->text());
        QVERIFY(caption->sizeHint().width() >= captionWidth + 2 * CaptionButton::outlineWidth);
        QVERIFY(caption->width() >= caption->sizeHint().width());
    }

    // Days after the last allowed day are drawn in the disabled grey, not as
    // the days that can be chosen, and a click on one chooses nothing.
    void datePickerGreysTheDaysPastTheLast()
    {
        const QDate first(2026, 3, 1);
        // The range ends on the 10th so that the same month page holds both allowed and barred
        // days; the initial date lies inside it and differs from each day clicked below.
        const QDate last(2026, 3, 10);
        const QDate initial(2026, 3, 5);
        TulvoDatePicker picker(initial, first, last);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // QCalendarWidget draws its days in an inner table view, which it does not offer through
        // its interface, so the view is looked up among its children.
        auto *days = picker.calendar()->findChild<QTableView *>();
        QVERIFY(days);
        // The cell of a day of the month shown (the month's own days come
        // before the next month's, which start again at 1).
        const auto cellOf = [days](int day) {
            // Goes row by row and takes the first match. Cells ahead of March can hold only the
            // last days of February, all above 20, so the days asked for here, 9, 14 and 20, are
            // not met too early.
            QAbstractItemModel *model = days->model();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    if (model->data(index, Qt::DisplayRole).toString() == QString::number(day))
                        return index;
                }
            return QModelIndex();
        };
        // The darkest pixel of a cell: the colour of its digits.
        const auto ink = [days, &picker](const QModelIndex &index) {
            // The rectangle is in the viewport's coordinates but the image is taken from the whole
            // picker, so its corner has to be mapped first.
            const QRect rect = days->visualRect(index);
            const QImage cell =
                picker.grab(QRect(days->viewport()->mapTo(&picker, rect.topLeft()), rect.size())).toImage();
            // Starts from the lightest colour, so any darker pixel replaces it. Digits have soft
            // edges, and the darkest pixel comes closest to their true colour.
            QColor darkest = Qt::white;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x)
                    if (cell.pixelColor(x, y).lightness() < darkest.lightness())
                        darkest = cell.pixelColor(x, y);
            return darkest;
        };
        // Lightness above 120 rules out black, and a low saturation rules out red: pure red has a
        // lightness of about 127 and would pass the first test alone, but its saturation is 255.
        const auto isGrey = [](const QColor &c) { return c.lightness() > 120 && c.hslSaturation() < 40; };
        // Weekdays: the weekend days are drawn red.
        const QModelIndex allowed = cellOf(9);
        const QModelIndex after = cellOf(20);
        QVERIFY(allowed.isValid() && after.isValid());
        QVERIFY2(ink(allowed).lightness() < 60, "an allowed day is drawn black");
        QVERIFY2(isGrey(ink(after)), "a day past the last is drawn grey");
        QVERIFY2(isGrey(ink(cellOf(14))), "a weekend day past the last is grey, not red");
        // A single click selects in a calendar and a double click activates, which could also
        // accept the day and close the picker. Both are tried, so both the date and the open
        // window are checked.
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(after).center());
        QTest::mouseDClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(after).center());
        QCOMPARE(picker.selectedDate(), initial);
        QVERIFY(picker.isVisible());
        // An allowed day is taken.
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(allowed).center());
        QCOMPARE(picker.selectedDate(), QDate(2026, 3, 9));
    }

    void loaderBlocksTheScreenBeneath()
    {
        QWidget screen;
        int presses = 0;
        QLineEdit *field = controlsBeneath(screen, presses);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *loader = new TulvoLoader(&screen);
        loader->show();
        QCOMPARE(loader->geometry(), screen.rect());
        // QTest sends the click straight to the widget it is given, so naming the button would go
        // round the loader. childAt() finds the topmost widget at the point, as a real click
        // would.
        QTest::mouseClick(screen.childAt(30, 30), Qt::LeftButton);
        QCOMPARE(presses, 0);
        QCOMPARE(screen.childAt(30, 30), loader);
        // Nor does the keyboard reach it.
        QTest::keyClicks(field, QStringLiteral("typed"));
        QVERIFY(field->text().isEmpty());
        // Deleting must lift both the cover and the hold on the keyboard. The click and the typing
        // that follow check each of them.
        delete loader;
        QTest::mouseClick(screen.childAt(30, 30), Qt::LeftButton);
        QCOMPARE(presses, 1);
        QTest::keyClicks(field, QStringLiteral("typed"));
        QCOMPARE(field->text(), QStringLiteral("typed"));
    }

    // The window keeps its loader for the next showing: hidden, it holds
    // nothing back; shown again, it covers the window as it stands then.
    void loaderHiddenAndShownAgain()
    {
        // Counts the keys that reach the window itself, since a loader has to hold back those as
        // well as the ones meant for its fields. It carries no Q_OBJECT, which moc does not
        // support in a local class.
        class KeyCounter : public QWidget {
        public:
            int keys = 0;

        protected:
            void keyPressEvent(QKeyEvent *event) override
            {
                ++keys;
                event->accept();
            }
        };
        KeyCounter screen;
        screen.setFocusPolicy(Qt::StrongFocus);
        int presses = 0;
        QLineEdit *field = controlsBeneath(screen, presses);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *loader = new TulvoLoader(&screen);
        loader->show();
        QCOMPARE(screen.childAt(30, 30), loader);
        // Waits until the animation has left its first frame; without this the later check for
        // frame 0 would hold even if showing again did not rewind it.
        QTRY_VERIFY(loader->animation()->currentFrame() > 0);
        // Hidden, not deleted: the loader still exists during the next checks, so its hold on
        // mouse and keyboard must depend on being shown and not on being alive.
        loader->hide();

        QTest::mouseClick(screen.childAt(30, 30), Qt::LeftButton);
        QCOMPARE(presses, 1);
        QTest::keyClicks(field, QStringLiteral("typed"));
        QCOMPARE(field->text(), QStringLiteral("typed"));
        QTest::keyClick(&screen, Qt::Key_A);
        // The line edit keeps the letters typed into it, so only the key sent to the window itself
        // is counted.
        QCOMPARE(screen.keys, 1);

        // Resized while the loader is hidden. When shown again it must take the window's present
        // size, not the 600x400 it covered before.
        screen.resize(700, 450);
        QTRY_COMPARE(screen.size(), QSize(700, 450));
        loader->show();
        QCOMPARE(loader->geometry(), screen.rect());
        QCOMPARE(loader->animation()->currentFrame(), size_t(0));
        // This point lies outside the old 600x400 area and inside the new 700x450 one, so only a
        // cover of the new size reaches it.
        QCOMPARE(screen.childAt(650, 420), loader);
        QTest::mouseClick(screen.childAt(30, 30), Qt::LeftButton);
        // From here on the counts and the text must stay as they were before the second showing:
        // one press, the word typed, one key.
        QCOMPARE(presses, 1);
        QTest::keyClicks(field, QStringLiteral("more"));
        QCOMPARE(field->text(), QStringLiteral("typed"));
        QTest::keyClick(&screen, Qt::Key_B);
        QCOMPARE(screen.keys, 1);
    }

    // Every icon of the product maps to a glyph the icon font really has.
    void iconFontHasEveryGlyph()
    {
        QVERIFY(TulvoIcon::loadFont());
        // The raw font answers for the icon font alone. Ordinary text drawing may borrow a missing
        // glyph from another font, which would hide the gap.
        const QRawFont raw = QRawFont::fromFont(TulvoIcon::font(24));
        QVERIFY(raw.isValid());
        const auto &table = TulvoIcon::glyphTable();
        // Walks the whole table, so an icon added there is covered without a change here. On
        // failure the message gives the icon's key, not its glyph.
        for (auto it = table.begin(); it != table.end(); ++it)
            QVERIFY2(raw.supportsCharacter(it.value()), qPrintable(QString::number(it.key())));
    }
};

// The moc include after this line is needed because the class with Q_OBJECT is defined in a source
// file and not in a header.
TULVO_TEST_MAIN(tst_FormControls)
#include "tst_FormControls.moc"
