/*
 * Tests the signature pad alone and then inside the reviewer, team member, trainer and trainee
 * dialogs, drawing with mouse events sent straight to the pad. A dialog works on _record, which it
 * shares with the test through a shared_ptr, so a test fills the record, opens the dialog, acts,
 * and reads the result from the same object. The callbacks count into _cancels and _submits; init
 * resets both, the record and the test clock. Dialogs are children of one shared _window, whose
 * size limits theirs, so tests that resize it put it back.
 */
#include "domain/model/common/DateTimeHelper.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/dialogs/TrainerAndTraineeSignaturePad.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoIcon.h"
#include "support/DeviationFixtures.h"
#include "support/DialogShot.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Opaque ARGB, compared exactly at the centre of a dot, where the pen covers the whole pixel.
// Blended pixels at the edge of a stroke go through isPen.
const QRgb pen = 0xFF235DD9;

// A drag through the given points (positions in the pad's coordinates).
void drag(QWidget *pad, const QList<QPointF> &path)
{
    // A mouse event names the button that changed and the buttons held after it. The press has
    // Left in both places, a move changes no button while Left is held, and after the release none
    // is held. The path must not be empty.
    sendMouse(pad, QEvent::MouseButtonPress, path.first(), Qt::LeftButton, Qt::LeftButton);
    for (qsizetype i = 1; i < path.size(); ++i)
        sendMouse(pad, QEvent::MouseMove, path[i], Qt::NoButton, Qt::LeftButton);
    sendMouse(pad, QEvent::MouseButtonRelease, path.last(), Qt::LeftButton, Qt::NoButton);
}

// Press and release in one place with no move between them, which is the case where a stroke has
// no length.
void click(QWidget *pad, QPointF at)
{
    sendMouse(pad, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(pad, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Tolerant of blended edges: nearly opaque, blue above red, and blue above 150. The pen itself has
// red 35 and blue 217 and passes; white fails because its red equals its blue, so the check also
// works on a grab of the screen.
bool isPen(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.alpha() > 200 && c.blue() > c.red() && c.blue() > 150;
}

// Alpha must be exactly 0, so even the faint edge of a stroke counts as painted.
bool isTransparent(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y).alpha() == 0;
}

// An image without pixels would pass as well, so the clear test compares the size before it relies
// on this.
bool allTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

// The text goes in key by key after the clear, so the dialog sees the empty field and every
// partial text on the way. With an empty text this just empties the field, which
// theFirstMissingInputIsScrolledTo uses.
void retype(TulvoFormTextBox *field, const QString &text)
{
    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), text);
}

// The JSON is a snapshot: later changes to the record do not reach it, so a state from before an
// action can be compared with the one after it.
Json jsonOf(const Reviewer &r)
{
    return r.toJson();
}

} // namespace

// The signature pad, the reviewer signature dialog and the trainer and
// trainee dialog.
class tst_SignatureDialogs : public QObject {
    Q_OBJECT

    QWidget *_window = nullptr;
    int _cancels = 0;
    int _submits = 0;
    // Tests change the contents and keep the pointer while a dialog is open, because the dialog
    // holds the same object.
    std::shared_ptr<Reviewer> _record;

    // A pad of the given size, shown (so it is laid out).
    std::unique_ptr<Signaturepad> shownPad(QSize size)
    {
        auto pad = std::make_unique<Signaturepad>();
        pad->resize(size);
        pad->show();
        return pad;
    }

    // Opens the dialog on _record and returns while it is still open, since QDialog::open does not
    // wait for an answer. With showCompany this is the kind the data rows call team member.
    SignatureDialog *openReviewer(bool showCompany = false, bool isReadOnly = false)
    {
        auto *dialog = new SignaturePadDialogBox({.title = QStringLiteral("Reviewer's signature"),
                                                  .onCancel = [this] { ++_cancels; },
                                                  .onSubmit =
                                                      [this](Reviewer &r) {
                                                          ++_submits;
                                                          QCOMPARE(&r, _record.get()); // the same record
                                                      },
                                                  .showCompany = showCompany,
                                                  .reviewer = _record,
                                                  .isReadOnly = isReadOnly},
                                                 _window);
        dialog->open();
        return dialog;
    }

    // One class serves trainer and trainee. isTrainee changes the wording of labels and messages,
    // while the title passed here is the same for both. The company field appears without being
    // asked for, unlike in openReviewer.
    SignatureDialog *openSigner(bool isTrainee, bool isReadOnly = false)
    {
        auto *dialog = new TrainerAndTraineeSignaturePad({.title = QStringLiteral("Trainer details"),
                                                          .onCancel = [this] { ++_cancels; },
                                                          .onSubmit = [this](Reviewer &) { ++_submits; },
                                                          .isTrainee = isTrainee,
                                                          .signer = _record,
                                                          .isReadOnly = isReadOnly},
                                                         _window);
        dialog->open();
        return dialog;
    }

    // Turns the kind named in a data row into a dialog. Whatever is neither of the first two nor
    // "trainee" opens as trainer, so the texts in the rows must match these exactly.
    SignatureDialog *openKind(const QString &kind, bool isReadOnly = false)
    {
        if (kind == QLatin1String("reviewer"))
            return openReviewer(false, isReadOnly);
        if (kind == QLatin1String("team member"))
            return openReviewer(true, isReadOnly);
        return openSigner(kind == QLatin1String("trainee"), isReadOnly);
    }

    // A real drawing as encoded text without a data URL head. The 200 by 60 size differs from the
    // pads in the dialogs, so the stored picture can be told from a new one by its size.
    static QString storedSignature()
    {
        Signaturepad pad;
        pad.resize(200, 60);
        pad.show();
        drag(&pad, {{10, 10}, {100, 40}, {190, 20}});
        return pad.signatureText();
    }

private slots:
    void initTestCase()
    {
        Localisation::instance().setLocale(QStringLiteral("en"));
        _window = new QWidget;
        _window->resize(1400, 900);
        _window->show();
    }
    void cleanupTestCase()
    {
        // Dialogs that still have the window as parent are deleted with it.
        delete _window;
        DateTimeHelper::setClockForTesting({});
    }
    void init()
    {
        // A failed check leaves a test before its own reset of the clock, so the clock is reset
        // here too.
        DateTimeHelper::setClockForTesting({});
        _cancels = 0;
        _submits = 0;
        // A new object and not a cleared one: a dialog left open by an earlier test keeps the old
        // record and cannot write into this one.
        _record = std::make_shared<Reviewer>();
    }

    // ---- the pad ----

    void aClickGivesADot()
    {
        auto pad = shownPad({400, 140});
        // Taken before the click, to compare the length of the two texts at the end.
        const QString empty = pad->signatureText();
        click(pad.get(), {50, 60});
        QVERIFY(pad->hasStroke());
        const QImage image = pad->getData();
        QCOMPARE(image.size(), QSize(400, 140));
        QCOMPARE(image.pixel(50, 60), pen);
        // Round, five pixels across.
        QVERIFY(isPen(image, 51, 60));
        QVERIFY(isPen(image, 50, 61));
        // The dot reaches about 2.5 pixels out from (50, 60). These two points lie 4 away along an
        // axis, and (53, 63) lies about 4.2 away on the diagonal.
        QVERIFY(isTransparent(image, 54, 60));
        QVERIFY(isTransparent(image, 50, 56));
        QVERIFY(isTransparent(image, 53, 63)); // the corner of the square stays empty
        // A drawing encodes to a longer text than an empty pad of the same size.
        QVERIFY(pad->signatureText().size() > empty.size());
    }

    void twoStrokesAreNotJoined()
    {
        auto pad = shownPad({400, 140});
        drag(pad.get(), {{20, 20}, {40, 20}, {60, 20}});
        drag(pad.get(), {{120, 100}, {140, 100}, {160, 100}});
        const QImage image = pad->getData();
        // The middle of each stroke is painted, so the gap checked below is not simply a pad that
        // drew nothing.
        QVERIFY(isPen(image, 40, 20));
        QVERIFY(isPen(image, 140, 100));
        // Along the line from the end of the first to the start of the second.
        for (int i = 1; i < 10; ++i) {
            // Nine points between the strokes, for example (66, 28) for i = 1 and (90, 60) for i =
            // 5. The two ends are left out because they are painted.
            const QPointF p = QPointF(60, 20) + (QPointF(120, 100) - QPointF(60, 20)) * (i / 10.0);
            QVERIFY2(isTransparent(image, int(p.x()), int(p.y())), qPrintable(QStringLiteral("joined at %1").arg(i)));
        }
    }

    void clearGivesATransparentImageOfThePadsSize()
    {
        auto pad = shownPad({310, 90});
        drag(pad.get(), {{10, 10}, {300, 80}});
        // Shows that the pad was painted at all; without this the check after the clear would
        // prove nothing.
        QVERIFY(!allTransparent(pad->getData()));
        pad->clear();
        QVERIFY(!pad->hasStroke());
        // A cleared pad still gives an image of its full size and not a null image.
        const QImage image = pad->getData();
        QCOMPARE(image.size(), QSize(310, 90));
        QVERIFY(allTransparent(image));
    }

    void aDragLeavingThePadIsClipped()
    {
        QWidget holder;
        holder.resize(600, 200);
        auto *pad = new Signaturepad(&holder);
        // The holder leaves 250 pixels free to the right of the pad, where paint outside the pad
        // would show.
        pad->setGeometry(50, 50, 300, 100);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        // The pad is 300 wide, so the last two points lie outside it. They are still sent to the
        // pad, as Qt does for the widget on which the button was pressed.
        drag(pad, {{250, 50}, {330, 50}, {420, 50}});
        const QImage image = pad->getData();
        QCOMPARE(image.size(), QSize(300, 100));
        // Column 299 is the last one: the stroke runs up to the edge and does not stop at the last
        // point inside.
        QVERIFY(isPen(image, 299, 50));
        // On screen nothing is painted beside the pad.
        const QImage shown = holder.grab().toImage();
        // The pad's offset of 50 is added to reach the holder's coordinates: (370, 100) is 20
        // pixels past the pad's right edge at 350, while (340, 100) is still inside and shows that
        // the stroke is on screen.
        QVERIFY(!isPen(shown, 50 + 320, 50 + 50));
        QVERIFY(isPen(shown, 50 + 290, 50 + 50));
    }

    void aStoredTextReadsWithAndWithoutPrefix()
    {
        const QString text = storedSignature();
        QVERIFY(!text.contains(QLatin1Char('\n')));
        QVERIFY(!text.startsWith(QLatin1String("data:")));
        const std::optional<QImage> bare = convertBytesToImage(text);
        // With or without the data URL head the text has to decode to the same pixels.
        const std::optional<QImage> prefixed = convertBytesToImage(QStringLiteral("data:image/png;base64,") + text);
        QVERIFY(bare && prefixed);
        QCOMPARE(bare->size(), QSize(200, 60));
        QCOMPARE(*prefixed, *bare);
        // An absent text and a text that holds no image both give an empty optional, so callers
        // have one case to check.
        QVERIFY(!convertBytesToImage(std::nullopt));
        QVERIFY(!convertBytesToImage(QStringLiteral("not an image")));
    }

    // Whatever the encoder makes of an empty pad of each dialog's size stays
    // within the limit by which stored texts are judged.
    void anEmptyPadEncodesWithinItsLimit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("limit");
        // The first two sizes are those of the pads in the dialogs:
        // theDialogsPadsEncodeEmptyWithinTheirLimits finds the heights 148 and 138. If a pad's
        // size changes, its row here has to follow.
        QTest::newRow("reviewer") << QSize(498, 148) << SignatureLimits::reviewer;
        QTest::newRow("trainer") << QSize(498, 138) << SignatureLimits::trainer;
        QTest::newRow("deviation") << QSize(608, 168) << SignatureLimits::deviation;
    }
    void anEmptyPadEncodesWithinItsLimit()
    {
        QFETCH(QSize, size);
        QFETCH(int, limit);
        auto pad = shownPad(size);
        QVERIFY(isBlankSignatureText(pad->signatureText(), limit));
        // One dot is the smallest drawing there is, and it already has to take the text over the
        // limit. The limit therefore lies between the empty pad and the dot.
        click(pad.get(), {20, 20});
        QVERIFY(!isBlankSignatureText(pad->signatureText(), limit));
    }

    void theDialogsPadsEncodeEmptyWithinTheirLimits()
    {
        SignatureDialog *reviewer = openReviewer();
        SignatureDialog *trainer = openSigner(false);
        // The pads get their final heights from the layout, so both dialogs must be on screen
        // before they are measured.
        QVERIFY(QTest::qWaitForWindowExposed(reviewer));
        QVERIFY(QTest::qWaitForWindowExposed(trainer));
        QCOMPARE(reviewer->pad()->height(), 148);
        QCOMPARE(trainer->pad()->height(), 138);
        // Here the pads are sized by the dialogs themselves, not by hand as in the test before, so
        // a layout change that moves a blank pad over its limit shows up.
        QVERIFY(isBlankSignatureText(reviewer->pad()->signatureText(), SignatureLimits::reviewer));
        QVERIFY(isBlankSignatureText(trainer->pad()->signatureText(), SignatureLimits::trainer));
        reviewer->reject();
        trainer->reject();
    }

    // ---- the dialogs ----

    void submitWithoutInputsReportsEverything_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("messages"); // first, last, company (when shown), designation
        QTest::addColumn<QString>("signatureMessage");
        QTest::newRow("reviewer") << "reviewer"
                                  << QStringList{"Please enter the reviewer's first name",
                                                 "Please enter the reviewer's last name",
                                                 "Please enter the designation"}
                                  << "Please enter the signature";
        // The message for the company field calls it Department. It stands third, which is also
        // where the test inserts that field's error text.
        QTest::newRow("team member") << "team member"
                                     << QStringList{"Please enter the reviewer's first name",
                                                    "Please enter the reviewer's last name",
                                                    "Please provide input for Department",
                                                    "Please enter the designation"}
                                     << "Please enter the signature";
        // The trainer and trainee rows have their own wording, including a general message for the
        // missing signature, so the texts cannot be shared with the reviewer rows.
        QTest::newRow("trainer") << "trainer"
                                 << QStringList{"Please provide input for Trainer first name",
                                                "Please provide input for Trainer second name",
                                                "Please provide input for Department",
                                                "Please provide input for Designation"}
                                 << "This is required field";
        QTest::newRow("trainee") << "trainee"
                                 << QStringList{"Please provide input for Trainee first name",
                                                "Please provide input for Trainee second name",
                                                "Please provide input for Department",
                                                "Please provide input for Designation"}
                                 << "This is required field";
    }
    void submitWithoutInputsReportsEverything()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, messages);
        QFETCH(QString, signatureMessage);
        _record->reviewerIsAgreementSigned = true; // the tick still starts unticked
        // The snapshot includes the agreement flag just set to true, so the comparison at the end
        // also shows that neither opening nor a refused Submit changes it.
        const Json before = jsonOf(*_record);
        SignatureDialog *dialog = openKind(kind);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(!dialog->isTicked());
        // A single press has to report every missing input at once, not stop at the first.
        press(dialog->submitButton());

        QStringList shown{dialog->firstNameField()->errorText(), dialog->lastNameField()->errorText()};
        // The reviewer kind has no company field and the accessor gives null, so its list has
        // three texts where the other kinds have four.
        if (dialog->companyField())
            shown << dialog->companyField()->errorText();
        shown << dialog->designationField()->errorText();
        QCOMPARE(shown, messages);
        QVERIFY(dialog->hasSignatureError());
        QVERIFY(dialog->signatureErrorLabel()->isVisible());
        QCOMPARE(dialog->signatureErrorLabel()->text(), signatureMessage);
        QVERIFY(dialog->hasAgreementError());
        // The missing agreement is marked by colour alone: the icon turns red but stays the blank
        // box.
        QCOMPARE(dialog->tickIcon()->color(), QColor::fromRgb(TulvoColors::errorRed));
        QCOMPARE(dialog->tickIcon()->codePoint(), TulvoIcon::checkBoxBlank);
        QVERIFY(dialog->isVisible());
        QCOMPARE(_submits, 0);
        // A refused Submit leaves the record as it was.
        QCOMPARE(jsonOf(*_record), before);
        dialog->reject();
    }

    // The signature or the tick alone missing still blocks the Submit.
    void eachMissingPieceBlocks_data()
    {
        QTest::addColumn<bool>("sign");
        QTest::addColumn<bool>("tick");
        QTest::newRow("no signature") << false << true;
        QTest::newRow("no tick") << true << false;
    }
    void eachMissingPieceBlocks()
    {
        QFETCH(bool, sign);
        QFETCH(bool, tick);
        SignatureDialog *dialog = openReviewer();
        // All text fields are filled, so the signature or the tick is the one thing missing.
        retype(dialog->firstNameField(), QStringLiteral("Ada"));
        retype(dialog->lastNameField(), QStringLiteral("Kern"));
        retype(dialog->designationField(), QStringLiteral("QA lead"));
        if (sign)
            drag(dialog->pad(), {{30, 30}, {200, 90}});
        if (tick)
            QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        press(dialog->submitButton());
        QCOMPARE(_submits, 0);
        // Each mark is the opposite of what the row supplied, so the piece that is there must not
        // be marked along with the missing one.
        QCOMPARE(dialog->hasSignatureError(), !sign);
        QCOMPARE(dialog->hasAgreementError(), !tick);
        // The typed name stays in the dialog; the record gets it with a Submit that passes.
        QVERIFY(!_record->reviewerFirstName);
        dialog->reject();
    }

    void aCompleteReviewerSubmitWritesTheRecord()
    {
        _record->reviewerFirstName = QStringLiteral("Ada");
        // This dialog does not show the company, so the value has to come through the Submit
        // untouched, like the language and the default flag below.
        _record->reviewerCompanyName = QStringLiteral("Brivane");
        _record->language = QStringLiteral("de");
        _record->isDefault = true;
        QPointer<SignatureDialog> dialog = openReviewer();
        QCOMPARE(dialog->firstNameField()->text(), QStringLiteral("Ada"));
        QVERIFY(!dialog->companyField());
        retype(dialog->lastNameField(), QStringLiteral("Kern"));
        retype(dialog->designationField(), QStringLiteral("QA lead"));
        drag(dialog->pad(), {{30, 30}, {120, 100}, {300, 40}});
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        // Read before the Submit, as the dialog is released afterwards and its pad with it.
        const QString drawn = dialog->pad()->signatureText();
        press(dialog->submitButton());

        QCOMPARE(_submits, 1);
        QCOMPARE(_cancels, 0);
        Json expected = Reviewer().toJson(); // every key, in the record's order
        expected["reviewerFirstName"] = "Ada";
        expected["reviewerLastName"] = "Kern";
        // Put together on Submit from the first and last name, with a blank between them.
        expected["reviewerFullName"] = "Ada Kern";
        expected["reviewerCompanyName"] = "Brivane"; // not shown, kept
        expected["reviewerDesignation"] = "QA lead";
        expected["reviewerIsAgreementSigned"] = true;
        expected["reviewerSignature"] = drawn.toStdString();
        expected["language"] = "de";
        expected["isDefault"] = true;
        // The whole record is compared, so a key written by mistake shows too. The expected record
        // has no review date, which this dialog leaves alone, unlike the trainer and trainee
        // dialog.
        QCOMPARE(jsonOf(*_record), expected);
        // The stored text decodes to a picture of the full pad and not one cut down to the stroke.
        QCOMPARE(convertBytesToImage(_record->signature)->size(), QSize(498, 148));
        QTRY_VERIFY(!dialog); // released
    }

    void aCompleteTrainerSubmitStampsTheDate()
    {
        // In the afternoon the hour is lowered to 11.
        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2024, 3, 5), QTime(15, 42, 10)); });
        SignatureDialog *dialog = openSigner(true);
        QVERIFY(dialog->firstNameField()->label()->textLabel()->text().startsWith(QStringLiteral("Trainee's first name")));
        retype(dialog->firstNameField(), QStringLiteral("Lio"));
        retype(dialog->lastNameField(), QStringLiteral("Brandt"));
        retype(dialog->companyField(), QStringLiteral("Lab 2"));
        retype(dialog->designationField(), QStringLiteral("Technician"));
        // A single dot is enough to pass as a signature.
        click(dialog->pad(), {40, 40});
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        const QString drawn = dialog->pad()->signatureText();
        press(dialog->submitButton());
        DateTimeHelper::setClockForTesting({});

        QCOMPARE(_submits, 1);
        Json expected = Reviewer().toJson();
        expected["reviewerFirstName"] = "Lio";
        expected["reviewerLastName"] = "Brandt";
        expected["reviewerFullName"] = "Lio Brandt";
        expected["reviewerCompanyName"] = "Lab 2";
        expected["reviewerDesignation"] = "Technician";
        expected["reviewerIsAgreementSigned"] = true;
        expected["reviewerSignature"] = drawn.toStdString();
        // The clock says 15:42:10 and the record gets 11:42:10: the hour is lowered, minutes and
        // seconds stay. Both date keys receive the same text.
        expected["reviewedDate"] = "2024-03-05T11:42:10";
        expected["showReviewedDate"] = "2024-03-05T11:42:10";
        QCOMPARE(jsonOf(*_record), expected); // no full name
    }

    void aStoredSignatureStaysUntilCleared_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("reviewer") << "reviewer";
        QTest::newRow("trainer") << "trainer";
    }
    void aStoredSignatureStaysUntilCleared()
    {
        QFETCH(QString, kind);
        const QString stored = QStringLiteral("data:image/png;base64,") + storedSignature();
        *_record = Reviewer::fromJson({{"reviewerFirstName", "Ada"}, {"reviewerLastName", "Kern"},
                                       {"reviewerCompanyName", "Lab"}, {"reviewerDesignation", "QA"},
                                       {"reviewerSignature", stored.toStdString()}});
        SignatureDialog *dialog = openKind(kind);
        // With a stored drawing the dialog has an image label in place of the pad, and the
        // accessor for the pad gives null until Clear is pressed.
        QVERIFY(!dialog->pad());
        QVERIFY(dialog->storedSignatureImage());
        QCOMPARE(dialog->storedSignatureImage()->pixmap().size(), QSize(200, 60));
        // Ticked before the Clear, to show that Clear takes back the agreement along with the
        // signature.
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        press(dialog->clearButton());
        QVERIFY(dialog->pad()); // the pad replaces the image
        QVERIFY(!dialog->storedSignatureImage());
        QVERIFY(!dialog->isTicked());
        // Ticked again, so that the Submit can fail for the signature alone.
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        press(dialog->submitButton());
        QVERIFY(dialog->hasSignatureError());
        QCOMPARE(_submits, 0);
        dialog->reject();

        // Without Clear the stored text stays exactly as it was.
        SignatureDialog *again = openKind(kind);
        // The second dialog works on the same record. Clear and the rejection have left the stored
        // text in it, and the names are filled in, so the tick is all that is needed.
        QTest::mouseClick(again->tickIcon(), Qt::LeftButton);
        press(again->submitButton());
        QCOMPARE(_submits, 1);
        // Compared with its data URL head: the text is kept as it is and not encoded again from
        // the picture.
        QCOMPARE(_record->signature, stored);
    }

    // A signature is its signer's: when the first or last name names another
    // person, the stored or freshly drawn signature, the tick and the signing
    // dates of the one named before go, and only a new drawing passes. The
    // company and the designation name nobody: filled in or corrected after
    // signing, they keep the signature and the tick.
    void anotherSignerSignsAnew_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("stored");  // else drawn in the dialog
        for (const char *kind : {"reviewer", "team member", "trainer", "trainee"})
            for (const char *field : {"first name", "last name", "designation", "company"})
                for (const bool stored : {true, false}) {
                    // Four kinds, four fields and two origins make 32 combinations; without the
                    // two for the company in the reviewer dialog 30 rows remain.
                    if (QLatin1String(field) == QLatin1String("company") && QLatin1String(kind) == QLatin1String("reviewer"))
                        continue;  // not shown
                    QTest::addRow("%s, %s, %s", kind, field, stored ? "stored" : "drawn") << kind << field << stored;
                }
    }
    void anotherSignerSignsAnew()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(bool, stored);
        // A morning hour, because the trainer dialog lowers an afternoon hour to 11, as
        // aCompleteTrainerSubmitStampsTheDate shows. 09:15 is expected back unchanged.
        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2024, 6, 7), QTime(9, 15, 0)); });
        const QString alices = storedSignature();
        *_record = Reviewer::fromJson({{"reviewerFirstName", "Alice"}, {"reviewerLastName", "Able"},
                                       {"reviewerCompanyName", "Lab"}, {"reviewerDesignation", "QA"},
                                       {"reviewedDate", "2024-01-02T08:00:00"}});
        _record->showReviewedDate = QStringLiteral("2024-01-02T08:00:00");
        // Set before the dialog opens, since it decides on opening whether to show the stored
        // image or the pad.
        if (stored)
            _record->signature = alices;
        SignatureDialog *dialog = openKind(kind);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        if (!stored)
            drag(dialog->pad(), {{30, 30}, {200, 90}});
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        // Kept before the field is edited, because a change of name empties the pad.
        const QString drawnByAlice = stored ? QString() : dialog->pad()->signatureText();

        TulvoFormTextBox *edited = field == QLatin1String("first name")  ? dialog->firstNameField()
                                   : field == QLatin1String("last name") ? dialog->lastNameField()
                                   : field == QLatin1String("designation") ? dialog->designationField()
                                                                           : dialog->companyField();
        // The company field is null in the reviewer dialog; the data leaves that pair out, so this
        // holds for every row.
        QVERIFY(edited);
        retype(edited, QStringLiteral("Other"));
        const bool anotherSigner = field == QLatin1String("first name") || field == QLatin1String("last name");
        if (!anotherSigner) {
            // Alice's signature and tick stay; the Submit goes through as she signed.
            QCOMPARE(dialog->isTicked(), true);
            // The image label is there exactly in the stored rows; in the drawn ones the pad must
            // still hold its stroke.
            QCOMPARE(bool(dialog->storedSignatureImage()), stored);
            if (!stored)
                QVERIFY(dialog->pad()->hasStroke());
            press(dialog->submitButton());
            QCOMPARE(_submits, 1);
            // Depending on the row, either the stored text or the drawing made in this dialog has
            // to arrive unchanged.
            QCOMPARE(_record->signature, stored ? std::optional<QString>(alices) : std::optional<QString>(drawnByAlice));
            QCOMPARE(_record->reviewerIsAgreementSigned, std::optional<bool>(true));
            QCOMPARE(field == QLatin1String("company") ? _record->reviewerCompanyName : _record->reviewerDesignation,
                     std::optional<QString>("Other"));
            QCOMPARE(_record->reviewerFirstName, std::optional<QString>("Alice"));
            // Only the trainer dialog dates its signer at every Submit; the
            // others keep Alice's dates.
            if (kind == QLatin1String("reviewer") || kind == QLatin1String("team member"))
                QCOMPARE(_record->reviewedDate, std::optional<QString>("2024-01-02T08:00:00"));
            DateTimeHelper::setClockForTesting({});
            return;
        }
        // In the stored rows the pad has replaced the image, in the drawn rows it has been
        // emptied. From here both kinds of row go the same way.
        QVERIFY(dialog->pad());
        QVERIFY(!dialog->pad()->hasStroke());
        QVERIFY(!dialog->storedSignatureImage());
        QVERIFY(!dialog->isTicked());
        // The agreement is written to the record straight away and not on Submit, so the
        // withdrawal has to show there while the dialog is still open.
        QCOMPARE(_record->reviewerIsAgreementSigned, std::optional<bool>(false));

        // The new signer must draw: the agreement alone does not pass.
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        press(dialog->submitButton());
        QVERIFY(dialog->hasSignatureError());
        QCOMPARE(_submits, 0);
        QVERIFY(dialog->isVisible());

        // Other points than in the first drawing, so that the new text differs from the one
        // before.
        drag(dialog->pad(), {{40, 100}, {260, 40}});
        const QString drawnByOther = dialog->pad()->signatureText();
        press(dialog->submitButton());
        DateTimeHelper::setClockForTesting({});
        QCOMPARE(_submits, 1);
        QCOMPARE(_record->signature, std::optional<QString>(drawnByOther));
        // Guards the stored rows against the old text coming back once the new signer submits.
        QVERIFY(_record->signature != std::optional<QString>(alices));
        QCOMPARE(_record->reviewerIsAgreementSigned, std::optional<bool>(true));
        // The trainer dialog dates its signer now; the others leave the date
        // to the caller, with no trace of Alice's.
        const bool datedHere = kind == QLatin1String("trainer") || kind == QLatin1String("trainee");
        const std::optional<QString> date =
            datedHere ? std::optional<QString>("2024-06-07T09:15:00") : std::optional<QString>();
        // The record started with a date from January. For the reviewer kinds an empty value is
        // expected, so the old date has to be removed and not just left alone.
        QCOMPARE(_record->reviewedDate, date);
        QCOMPARE(_record->showReviewedDate, date);
    }

    // A stored text that holds no drawing opens the pad, so that the record
    // cannot pass as signed.
    void anEmptyStoredSignatureOpensThePad_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        Signaturepad empty;
        // One blank in the trainer pad's size serves both kinds. The reviewer dialog, whose own
        // pad is 148 high, has to recognise it as empty too.
        empty.resize(498, 138);
        empty.show();
        const QString blank = empty.signatureText();
        for (const char *kind : {"reviewer", "trainer"}) {
            QTest::addRow("%s, empty text", kind) << kind << QString();
            QTest::addRow("%s, empty pad", kind) << kind << blank;
            // The prefix makes the text longer without adding a drawing, so it must not count
            // towards the limit.
            QTest::addRow("%s, empty pad with prefix", kind) << kind << QStringLiteral("data:image/png;base64,") + blank;
        }
    }
    void anEmptyStoredSignatureOpensThePad()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        // All text fields are filled and the tick follows below, which leaves the signature as the
        // one possible reason for the refusal.
        _record->reviewerFirstName = QStringLiteral("Ada");
        _record->reviewerLastName = QStringLiteral("Kern");
        _record->reviewerCompanyName = QStringLiteral("Lab");
        _record->reviewerDesignation = QStringLiteral("QA");
        _record->signature = stored;
        SignatureDialog *dialog = openKind(kind);
        // The text is present in the record but holds no drawing, so the dialog treats it as no
        // signature at all.
        QVERIFY(dialog->pad());
        QVERIFY(!dialog->storedSignatureImage());
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        press(dialog->submitButton());
        QVERIFY(dialog->hasSignatureError());
        QCOMPARE(_submits, 0);
        dialog->reject();
    }

    // The trainer dialog's Clear takes back the marks of the last Submit; the
    // reviewer dialog's keeps them until the next Submit.
    void clearAndTheMarks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("marksStay");
        QTest::newRow("reviewer") << "reviewer" << true;
        QTest::newRow("trainer") << "trainer" << false;
    }
    void clearAndTheMarks()
    {
        QFETCH(QString, kind);
        QFETCH(bool, marksStay);
        SignatureDialog *dialog = openKind(kind);
        // Nothing is filled in, so this one press sets both the signature mark and the agreement
        // mark.
        press(dialog->submitButton());
        QVERIFY(dialog->hasSignatureError() && dialog->hasAgreementError());
        press(dialog->clearButton());
        QCOMPARE(dialog->hasSignatureError(), marksStay);
        QCOMPARE(dialog->hasAgreementError(), marksStay);
        // isVisibleTo asks whether the label would show together with the dialog, so the check
        // does not depend on the dialog being on screen yet.
        QCOMPARE(dialog->signatureErrorLabel()->isVisibleTo(dialog), marksStay);
        dialog->reject();
    }

    void readOnlyChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("reviewer") << "team member";
        QTest::newRow("trainer") << "trainer";
    }
    void readOnlyChangesNothing()
    {
        QFETCH(QString, kind);
        _record->reviewerFirstName = QStringLiteral("Ada");
        // The record says not signed, yet the read-only view is expected to show a ticked box. The
        // icon therefore does not stand for the record's flag here.
        _record->reviewerIsAgreementSigned = false;
        _record->signature = storedSignature();
        const Json before = jsonOf(*_record);
        QPointer<SignatureDialog> dialog = openKind(kind, true);
        // In read-only mode Clear and Submit do not exist, and the accessors give null.
        QVERIFY(!dialog->clearButton());
        QVERIFY(!dialog->submitButton());
        QVERIFY(dialog->firstNameField()->isFieldReadOnly());
        QVERIFY(dialog->designationField()->isFieldReadOnly());
        QCOMPARE(dialog->tickIcon()->codePoint(), TulvoIcon::checkBoxTicked);
        // Three clicks, an odd number: a box that still toggled would end up changed, while after
        // two clicks it would look untouched.
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QCOMPARE(dialog->tickIcon()->codePoint(), TulvoIcon::checkBoxTicked);
        QVERIFY(!dialog->isTicked());
        // Called directly because there is no button; submit itself has to refuse in read-only
        // mode.
        dialog->submit();
        QCOMPARE(_submits, 0);
        press(dialog->cancelButton());
        QCOMPARE(_cancels, 1);
        // Neither the clicks, the direct submit nor the cancel has written to the record.
        QCOMPARE(jsonOf(*_record), before);
        QTRY_VERIFY(!dialog);
    }

    void tickUntickCancelLeavesTheFlagUnset()
    {
        // The record starts with the agreement given, but the dialog opens unticked, so the first
        // click ticks and the second one unticks.
        _record->reviewerIsAgreementSigned = true;
        SignatureDialog *dialog = openReviewer();
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QCOMPARE(_record->reviewerIsAgreementSigned, std::optional<bool>(true));
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        retype(dialog->firstNameField(), QStringLiteral("typed"));
        press(dialog->cancelButton());
        // Unticking wrote false into the record at once, and Cancel does not bring back the value
        // from before.
        QCOMPARE(_record->reviewerIsAgreementSigned, std::optional<bool>(false));
        QVERIFY(!_record->reviewerFirstName); // typed names are not written
    }

    // Closing any way but Submit counts as cancel, once, and releases the dialog.
    void everyOtherCloseIsACancel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        // Two kinds and three ways to close give six rows. Qt Test copies the row name, so the
        // temporary text is enough.
        for (const char *kind : {"reviewer", "trainer"})
            for (const char *how : {"button", "escape", "close"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(kind, how))) << kind << how;
    }
    void everyOtherCloseIsACancel()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        QPointer<SignatureDialog> dialog = openKind(kind);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        if (how == QLatin1String("button"))
            press(dialog->cancelButton());
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        QCOMPARE(_cancels, 1);
        QCOMPARE(_submits, 0);
        QTRY_VERIFY(!dialog);
        // Counted again after the release, since the destruction of the dialog must not report a
        // second cancel.
        QCOMPARE(_cancels, 1);
    }

    void theFirstMissingInputIsScrolledTo()
    {
        _window->resize(1000, 560); // a low window: the form scrolls
        _record->reviewerFirstName = QStringLiteral("Ada");
        _record->reviewerLastName = QStringLiteral("Kern");
        _record->reviewerCompanyName = QStringLiteral("Lab");
        _record->reviewerDesignation = QStringLiteral("QA");
        SignatureDialog *dialog = openSigner(false);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Makes sure that the form really is squeezed; with room for all fields there would be
        // nothing to scroll.
        QVERIFY(dialog->formArea()->height() < 650);
        QScrollBar *bar = dialog->formArea()->verticalScrollBar();
        // Scrolled to the end first, so that the first name lies above the visible part and the
        // Submit has to bring it back.
        bar->setValue(bar->maximum());
        retype(dialog->firstNameField(), QString());
        press(dialog->submitButton()); // the first name is missing, above the visible part
        // The field's corner is mapped into the viewport, where a field scrolled off the top has a
        // negative y. Intersecting is enough, so a field that is partly visible counts as in
        // sight.
        const auto inSight = [dialog](QWidget *part) {
            QScrollArea *area = dialog->formArea();
            const QRect shown(part->mapTo(area->viewport(), QPoint()), part->size());
            return area->viewport()->rect().intersects(shown);
        };
        QTRY_VERIFY(inSight(dialog->firstNameField()));
        // The agreement lies under the form, in sight without scrolling.
        QVERIFY(dialog->hasAgreementError());
        // Stricter than inSight: the whole icon has to lie inside the dialog.
        const QRect tick(dialog->tickIcon()->mapTo(dialog, QPoint()), dialog->tickIcon()->size());
        QVERIFY(dialog->rect().contains(tick));
        QVERIFY(!dialog->formArea()->isAncestorOf(dialog->tickIcon()));
        dialog->reject();
        _window->resize(1400, 900);
    }

    // Pictures of the dialogs in a narrow and a wide window, with the sizes
    // and colours that must come out right.
    void pictures_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1000") << QSize(1000, 700);
        QTest::newRow("1400") << QSize(1400, 900);
    }
    void pictures()
    {
        QFETCH(QSize, window);
        // Resized before the dialogs open, as their height has to fit the window.
        _window->resize(window);

        SignatureDialog *marked = openReviewer(true);
        QVERIFY(QTest::qWaitForWindowExposed(marked));
        // Submitting the empty form puts every mark on the picture.
        press(marked->submitButton());
        // The form is 500 wide in both windows; only the height depends on the window.
        QCOMPARE(marked->formArea()->width(), 500);
        // The whole dialog lies inside the window: only the fields scroll,
        // and only where the window is too low for them; the box and Clear
        // stay in sight below them.
        QVERIFY2(marked->height() <= window.height(), qPrintable(QString::number(marked->height())));
        QVERIFY(!marked->formArea()->isAncestorOf(marked->signatureBox()));
        QVERIFY(!marked->formArea()->isAncestorOf(marked->clearButton()));
        // The box is two pixels higher than the pad of 148, which leaves one pixel above and below
        // it for the border.
        QCOMPARE(marked->signatureBox()->height(), 150);
        QImage own = saveDialogShot(marked, window, QStringLiteral("signature-reviewer-marked"));
        // The left border at half of the height of 150, mapped into the dialog's coordinates
        // because the picture is of the dialog.
        const QPoint boxEdge = marked->signatureBox()->mapTo(marked, QPoint(0, 75));
        QCOMPARE(own.pixelColor(boxEdge).rgb(), TulvoColors::errorRed);
        marked->reject();

        SignatureDialog *signing = openReviewer();
        QVERIFY(QTest::qWaitForWindowExposed(signing));
        retype(signing->firstNameField(), QStringLiteral("Ada"));
        retype(signing->lastNameField(), QStringLiteral("Kern"));
        retype(signing->designationField(), QStringLiteral("Head of quality assurance"));
        drag(signing->pad(), {{40, 100}, {70, 40}, {100, 110}, {130, 50}, {160, 90}, {260, 70}});
        // A dot to the right of the stroke, which ends at x = 260. Its centre is fully covered by
        // the pen, so the colour can be compared exactly below.
        click(signing->pad(), {300, 60});
        QTest::mouseClick(signing->tickIcon(), Qt::LeftButton);
        own = saveDialogShot(signing, window, QStringLiteral("signature-reviewer-signed"));
        const QPoint onStroke = signing->pad()->mapTo(signing, QPoint(300, 60));
        QCOMPARE(own.pixelColor(onStroke).rgb(), Signaturepad::penColor().rgb());
        signing->reject();

        *_record = Reviewer::fromJson({{"reviewerFirstName", "Lio"}, {"reviewerLastName", "Brandt"},
                                       {"reviewerCompanyName", "Lab 2"}, {"reviewerDesignation", "Technician"},
                                       {"reviewerSignature", storedSignature().toStdString()}});
        // Read-only with a stored signature, so this picture shows the image in place of the pad.
        SignatureDialog *viewed = openSigner(false, true);
        QVERIFY(QTest::qWaitForWindowExposed(viewed));
        // Again two more than the pad, which is 138 high in this dialog.
        QCOMPARE(viewed->signatureBox()->height(), 140);
        saveDialogShot(viewed, window, QStringLiteral("signature-trainer-readonly"));
        viewed->reject();

        *_record = Reviewer();
        // Opened on an emptied record, so that the Submit marks the text fields as well as the
        // signature and the agreement.
        SignatureDialog *trainee = openSigner(true);
        QVERIFY(QTest::qWaitForWindowExposed(trainee));
        press(trainee->submitButton());
        saveDialogShot(trainee, window, QStringLiteral("signature-trainee-marked"));
        trainee->reject();
        // Back to the size from initTestCase for whatever runs next.
        _window->resize(1400, 900);
    }
};

TULVO_TEST_MAIN(tst_SignatureDialogs)
#include "tst_SignatureDialogs.moc"
