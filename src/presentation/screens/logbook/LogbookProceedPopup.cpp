/*
 * Builds a modal popup with a success picture, a sentence around the new logbook's number and two
 * buttons, then runs the caller's coroutine for the button pressed. Both buttons lead to the same
 * method and differ only in the flag they pass. A success closes the popup and then emits the
 * signal; a failure reveals an error label that was built hidden, and the popup waits for another
 * press.
 */
#include "presentation/screens/logbook/LogbookProceedPopup.h"

#include "presentation/dialogs/PopupWindow.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/SvgPicture.h"
#include "presentation/startup/TulvoLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

LogbookProceedPopup::LogbookProceedPopup(const QString &logBookNumber, Road road, QWidget *parent)
    : TulvoDialog(parent), _road(std::move(road))
{
    setObjectName(QStringLiteral("LogbookProceedPopup"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(40, 28, 40, 28);
    column->setSpacing(10);

    auto *picture = new TulvoLabel(this);
    picture->setObjectName(QStringLiteral("popupPicture"));
    picture->setPixmap(svgPicture(QStringLiteral(":/assets/images/factory/logbook.svg"), QSize(70, 70),
                                  devicePixelRatioF()));
    column->addWidget(picture, 0, Qt::AlignHCenter);

    auto *heading = new TulvoLabel(qtTrId("LBLSuccess"), this);
    heading->setObjectName(QStringLiteral("popupHeading"));
    applyTextStyle(heading, {tulvoFont(18, QFont::DemiBold), QColor::fromRgb(TulvoColors::green)});
    column->addWidget(heading, 0, Qt::AlignHCenter);

    auto *created = new TulvoLabel(this);
    created->setObjectName(QStringLiteral("popupText"));
    // The server's number, bold inside the program's own sentence.
    created->showOwnRichText();
    // The label renders markup here, so each of the three parts is escaped by itself and only the
    // bold tags stay live. A number such as A<1 therefore appears as typed.
    created->setText(ownRichText::escaped(qtTrId("LBLCreatelogbooksucces1")) + QStringLiteral("<b>")
                     + ownRichText::escaped(logBookNumber) + QStringLiteral("</b>")
                     + ownRichText::escaped(qtTrId("LBLCreatelogbooksucces2")));
    created->setAlignment(Qt::AlignCenter);
    applyTextStyle(created, subtitleStyle(parent));
    column->addWidget(created);
    auto *ready = new TulvoLabel(qtTrId("LBLCreatelogbooksucces3"), this);
    ready->setObjectName(QStringLiteral("popupText2"));
    ready->setAlignment(Qt::AlignCenter);
    applyTextStyle(ready, subtitleStyle(parent));
    column->addWidget(ready);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    _online = new TulvoButton(TulvoButton::primary("LBLProceedonline", [this] { proceed(false); }, 180), this);
    _online->setObjectName(QStringLiteral("proceedOnline"));
    _offline = new TulvoButton(TulvoButton::secondary("LBLProceedoffline", [this] { proceed(true); }, 180), this);
    _offline->setObjectName(QStringLiteral("proceedOffline"));
    buttons->addStretch(1);
    buttons->addWidget(_online);
    buttons->addWidget(_offline);
    buttons->addStretch(1);
    column->addSpacing(10);
    column->addLayout(buttons);

    _error = new TulvoLabel(qtTrId("LBLErrorduringcommunication"), this);
    _error->setObjectName(QStringLiteral("communicationError"));
    _error->setAlignment(Qt::AlignCenter);
    applyTextStyle(_error, errorLabelTextStyle(parent));
    _error->setVisible(false);
    column->addWidget(_error);
    makePopupWindow(this);
}

bool LogbookProceedPopup::showsError() const
{
    // isHidden looks at the label's own flag, so the answer is right even while the popup itself
    // is not on screen, where isVisible would be false.
    return !_error->isHidden();
}

QCoro::Task<> LogbookProceedPopup::proceed(bool isOffline)
{
    // One road at a time; a press while one runs is ignored.
    if (_running || !_road)
        co_return;
    // The popup can be destroyed while the road is awaited. The guarded pointer turns null then,
    // and the check after the wait returns before any member is touched.
    QPointer<LogbookProceedPopup> self(this);
    _running = true;
    // The road must report failure by returning false: an exception would skip the reset below,
    // and every later press would be ignored.
    const bool succeeded = co_await _road(isOffline);
    if (!self)
        co_return;
    _running = false;
    if (!succeeded) {
        _error->setVisible(true);
        // The label now takes up room in the column, so the popup grows to fit it.
        adjustSize();
        co_return;
    }
    _error->setVisible(false);
    // Closing goes through accept because reject is overridden to do nothing.
    accept();
    emit proceeded(isOffline);
}
