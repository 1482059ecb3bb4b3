/*
 * Draws two panels and judges them by what they show. controls() fills a grid with the basic
 * controls and saves its picture, then collects the texts of the visible widgets, holds each
 * against the pattern of a translation key, and samples two button colours and the loader's
 * animation. flagShadow() works on a small white panel of its own: it sets the flag beside a
 * reference widget that paints the same picture under Qt's shadow effect and compares the two
 * areas pixel by pixel. Both run after initTestCase() has set the theme, the language and the
 * storage name.
 */
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/LottieView.h"
#include "presentation/form-controls/TulvoAvatar.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/form-controls/TulvoNumericSlider.h"
#include "presentation/form-controls/TulvoSearchBox.h"
#include "presentation/form-controls/TulvoTableShimmer.h"
#include "presentation/form-controls/TulvoTextBox.h"
#include "presentation/localisation/LocaleKeyWidget.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoTheme.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/TestMain.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <QPushButton>
#include <QtTest>

// Draws the basic controls together and saves the picture (TULVO_SHOT_DIR or
// the temporary folder) so their look can be checked by eye; checks that every
// text shown is translated and a few colours that must come out right.
class tst_ControlsLook : public QObject {
    Q_OBJECT

    // Every text the visible widgets show: labels, placeholders, field texts, buttons.
    static QStringList visibleTexts(QWidget &root)
    {
        QStringList texts;
        for (QWidget *widget : root.findChildren<QWidget *>()) {
            // Asks whether the widget would show if root were shown, so a widget inside a hidden
            // parent is left out too.
            if (!widget->isVisibleTo(&root))
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                // Markup is turned into plain text first, as tags would hide a key from the
                // pattern in controls(): "<b>LBLModel</b>" does not match it, "LBLModel" does.
                QTextDocument document;
                document.setHtml(label->text());
                texts << (Qt::mightBeRichText(label->text()) ? document.toPlainText() : label->text());
            } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
                texts << edit->text() << edit->placeholderText();
            } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                texts << button->text();
            }
        }
        // Fields without text or placeholder and buttons with only an icon add empty strings,
        // which say nothing about translation.
        texts.removeAll(QString());
        return texts;
    }

private slots:
    void initTestCase()
    {
        TulvoTheme::apply(*qApp);
        Localisation::instance().setLocale(QStringLiteral("en"));
        // Gives the local storage a name of the test's own before any control is built.
        TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-test-look"));
    }

    void controls()
    {
        QWidget panel;
        panel.setAutoFillBackground(true);
        panel.resize(1300, 860);
        auto *grid = new QGridLayout(&panel);
        grid->setContentsMargins(24, 24, 24, 24);
        grid->setHorizontalSpacing(40);
        grid->setVerticalSpacing(16);
        grid->addWidget(new TrLabel("LBLLogbook", headerlabel1), 0, 0);
        grid->addWidget(new TulvoFormTextBox({.isMandatory = true, .labelText = "LogBook.LBLCompanyname",
                                              .hintText = "LogBook.LBLEnterCompanyname", .maxLines = 1}),
                        1, 0);
        grid->addWidget(new TulvoFormTextBox({.labelText = "LogBook.LBLModel",
                                              .initialValue = QStringLiteral("XB 220"),
                                              .maxLines = 1,
                                              .isReadOnly = true,
                                              .edit = {.isEditMode = true}}),
                        2, 0);
        // The validator ignores its input and returns an error each time, so the call to
        // validate() below is enough to bring up the error without any typing.
        auto *withError = new TulvoFormTextBox(
            {.labelText = "LogBook.LBLInstallationdate",
             .hintText = "LBLDatepattern",
             .validator = [](const QString &) { return std::optional<TrText>("LogBook.ERREnterinstallationdate"); },
             .maxLines = 1,
             .suffixIcon = TulvoIcon::date,
             .isSuffixIconEnabled = true,
             .isHighlighted = true});
        withError->validate();
        grid->addWidget(withError, 3, 0);
        grid->addWidget(new TulvoFormTextBox({.labelText = "LBLComments",
                                              .initialValue = QStringLiteral("Checked on site"),
                                              .maxLines = 1,
                                              .isReadOnly = true,
                                              .edit = {.hasHistory = true}}),
                        4, 0);
        grid->addWidget(new TulvoTextBox({.labelText = "Login.LBLUsername", .isFloatingLabel = true,
                                          .initialValue = QStringLiteral("qa@lab.example"),
                                          .onChanged = [](const QString &) {}, .highlightFocus = true}),
                        5, 0);
        grid->addWidget(new TulvoNumericSlider({.initialRange = {15, 30}}), 6, 0);

        auto *buttons = new QWidget;
        auto *row = new QHBoxLayout(buttons);
        // The colour checks find the buttons by position with findChildren(), which follows the
        // order of adding: the primary one must stay first and the secondary one second.
        row->addWidget(new TulvoButton(TulvoButton::primary("LBLSaveandnext", [] {}, 160, 40)));
        row->addWidget(new TulvoButton(TulvoButton::secondary("LBLSaveforlater", [] {}, 160, 40)));
        row->addWidget(new TulvoButton({.text = "LBLSubmit", .width = 120, .height = 40}));
        row->addWidget(new TulvoButton({.icon = TulvoIcon::add, .onPressed = [] {}}));
        row->addWidget(new TulvoAvatar({.text = QStringLiteral("QA")}));
        buttons->setObjectName(QStringLiteral("buttons"));
        grid->addWidget(buttons, 0, 1, 1, 1);
        grid->addWidget(new TulvoSearchBox({.initialText = QStringLiteral("scale")}), 1, 1);
        grid->addWidget(new TulvoLinkLabel({.fileName = QStringLiteral("Service contract.pdf"),
                                            .attachmentID = QStringLiteral("4")}),
                        2, 1);
        grid->addWidget(new LocaleKeyWidget, 3, 1);
        grid->addWidget(new TulvoErrorContainer, 4, 1, 2, 1);
        // The host takes the grid cell and its minimum height gives the loader room; the loader
        // gets the host through its constructor and is not added to a layout here.
        auto *loaderHost = new QWidget;
        loaderHost->setMinimumHeight(200);
        auto *loader = new TulvoLoader(loaderHost);
        Q_UNUSED(loader);
        grid->addWidget(loaderHost, 6, 1);
        auto *shimmer = new TulvoTableShimmer;
        shimmer->setMinimumHeight(180);
        grid->addWidget(shimmer, 7, 0, 1, 2);

        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Lets timers and queued events run for a while after the window has appeared, so the
        // animated controls have had time to start before the one grab.
        QTest::qWait(200);
        const QImage shot = panel.grab().toImage();
        const QString dir = qEnvironmentVariableIsSet("TULVO_SHOT_DIR") ? qEnvironmentVariable("TULVO_SHOT_DIR")
                                                                         : QDir::tempPath();
        // The folder must exist, since QImage::save() does not create it.
        QVERIFY(shot.save(dir + QStringLiteral("/tulvo-controls.png")));

        // What the picture shows is text in the interface language, never a key.
        const QStringList shown = visibleTexts(panel);
        const QString all = shown.join(QLatin1Char('\n'));
        // qtTrId() returns the key itself when it finds no translation, so this check alone would
        // also pass with a raw key on screen. The loop over the pattern below closes that gap.
        QVERIFY(all.contains(qtTrId("LogBook.LBLCompanyname")));
        QVERIFY(all.contains(qtTrId("LBLSaveforlater")));
        // Matches a text that is a key from end to end, with or without a prefix: "LBLSubmit" and
        // "LogBook.LBLModel" match, "Checked on site" does not. A key inside a longer text is not
        // found.
        static const QRegularExpression key(QStringLiteral("^(?:[A-Za-z]+\\.)?(?:LBL|ERR)[A-Za-z0-9_]+$"));
        for (const QString &text : shown)
            QVERIFY2(!key.match(text.trimmed()).hasMatch(), qPrintable("a raw key is shown: " + text));

        // The primary button is filled blue, the secondary white.
        auto *primary = buttons->findChildren<TulvoButton *>().at(0)->textButton();
        // The button is grabbed by itself, so the pixel position counts from its own corner and
        // needs no mapping to the panel.
        const QImage primaryShot = primary->grab().toImage();
        QCOMPARE(QColor(primaryShot.pixel(8, primaryShot.height() / 2)).name(), QStringLiteral("#2a58ad"));
        auto *secondary = buttons->findChildren<TulvoButton *>().at(1)->textButton();
        const QImage secondaryShot = secondary->grab().toImage();
        QCOMPARE(QColor(secondaryShot.pixel(8, secondaryShot.height() / 2)).name(), QStringLiteral("#fefefe"));
        // The loader animation is ours and plays.
        QVERIFY(loader->animation()->isLoaded());
        // Asks for at least eleven frames, which a still picture does not have.
        QVERIFY(loader->animation()->frameCount() > 10);
    }

    // The round flag's shadow is composed once and then drawn as it stands:
    // it looks as Qt's drop shadow draws it on every paint, for each flag and
    // after the flag has changed.
    void flagShadow()
    {
        // The flag painted by itself with Qt's drop shadow on it.
        class ShadowedFlag : public QWidget {
        public:
            // Assigning it does not repaint the widget; whoever changes it has to call update() as
            // well.
            QString path;
            ShadowedFlag(const QString &asset, QWidget *parent) : QWidget(parent), path(asset)
            {
                setFixedSize(24, 24);
                auto *shadow = new QGraphicsDropShadowEffect(this);
                shadow->setBlurRadius(8);
                // Without an offset the shadow spreads evenly to all sides.
                shadow->setOffset(0, 0);
                shadow->setColor(withOpacity(0xFF000000, 0.3));
                setGraphicsEffect(shadow);
            }

        protected:
            void paintEvent(QPaintEvent *) override
            {
                QPainter painter(this);
                // Paints through the flag's own static function, so the two widgets differ only in
                // how the shadow is made.
                TulvoFlagCircleAvatar::paintFlag(&painter, QRectF(rect()), path);
            }
        };
        const QString english = QStringLiteral(":/assets/images/factory/enlogo.svg");
        const QString german = QStringLiteral(":/assets/images/factory/delogo.svg");
        // If a picture were missing, both sides could come out equally empty and the comparison
        // would prove nothing.
        QVERIFY(QFile::exists(english));
        QVERIFY(QFile::exists(german));

        QWidget panel;
        panel.setAutoFillBackground(true);
        QPalette palette = panel.palette();
        // The shadow check in compare() takes anything darker than full white as shadow, so the
        // ground has to be pure white.
        palette.setColor(QPalette::Window, Qt::white);
        panel.setPalette(palette);
        panel.resize(120, 50);
        auto *flag = new TulvoFlagCircleAvatar({.assetPath = english}, &panel);
        // A 24 pixel flag at 13 ends at 37 and leaves 13 pixels free on each side of a 50 pixel
        // square, more than the blur radius of 8. The reference sits 60 further right at the same
        // height, the distance compare() adds to x.
        flag->move(13, 13);
        auto *reference = new ShadowedFlag(english, &panel);
        reference->move(73, 13);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        // Grabs the panel afresh on each call and returns the largest difference in any colour
        // channel between the two squares. Channels of 250, 250, 250 against 247, 250, 251 give 3,
        // which is over the limit of 2 used below.
        const auto compare = [&panel]() -> int {
            const QImage shot = panel.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            int worst = 0;
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 50; ++x) {
                    const QRgb ours = shot.pixel(x, y);
                    const QRgb theirs = shot.pixel(x + 60, y);
                    worst = std::max({worst, std::abs(qRed(ours) - qRed(theirs)), std::abs(qGreen(ours) - qGreen(theirs)),
                                      std::abs(qBlue(ours) - qBlue(theirs))});
                }
            // The shadow is there: just outside the circle the white is dimmed.
            if (QColor(shot.pixel(11, 25)).lightness() >= 255)
                return 1000;
            return worst;
        };
        for (int paint = 0; paint < 2; ++paint)  // composed, then drawn from what was composed
            QVERIFY2(compare() <= 2, qPrintable(QStringLiteral("difference %1").arg(compare())));
        // A flag that went on drawing what it composed for the English picture would now differ
        // from the German reference and fail.
        flag->setAssetPath(german);
        reference->path = german;
        reference->update();
        QVERIFY2(compare() <= 2, qPrintable(QStringLiteral("difference %1").arg(compare())));
    }
};

// The class with Q_OBJECT is declared in this source and not in a header, so the moc output has to
// be included after it.
TULVO_TEST_MAIN(tst_ControlsLook)
#include "tst_ControlsLook.moc"
