#include "presentation/form-controls/TulvoLoader.h"

#include "presentation/common/Constants.h"
#include "presentation/common/LottieView.h"
#include "presentation/common/Responsive.h"
#include "presentation/common/TrLabel.h"
#include "presentation/common/TulvoIcon.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

TulvoLoader::TulvoLoader(QWidget *parent) : TulvoWidget(parent)
{
    setObjectName(QStringLiteral("TulvoLoader"));
    setFocusPolicy(Qt::StrongFocus);
    auto *outer = new QVBoxLayout(this);
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("loaderBox"));
    box->setFixedSize(150, 150);
    box->setStyleSheet(QStringLiteral("#loaderBox { background: #FEFEFE; border-radius: 5px; }"));
    auto *column = new QVBoxLayout(box);
    column->setAlignment(Qt::AlignCenter);
    _animation = new LottieView(QStringLiteral(":/assets/animations/loader.json"), box);
    _animation->setFixedSize(70, 70);
    column->addWidget(_animation, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    _text = new TrLabel("LBLLoading", nullptr, box);
    _text->setFont(tulvoFont(16));
    _text->setColor(QColor::fromRgb(TulvoColors::blue));
    applyTextStyle(_text, {tulvoFont(16), QColor::fromRgb(TulvoColors::blue)});
    column->addWidget(_text, 0, Qt::AlignHCenter);
    outer->addWidget(box, 0, Qt::AlignCenter);
    if (parent)
        parent->installEventFilter(this);
    coverParent();
}

void TulvoLoader::coverParent()
{
    if (parentWidget()) {
        setGeometry(parentWidget()->rect());
        raise();
    }
}

bool TulvoLoader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        coverParent();
    return TulvoWidget::eventFilter(watched, event);
}

void TulvoLoader::showEvent(QShowEvent *event)
{
    TulvoWidget::showEvent(event);
    coverParent();
    // The keyboard cannot reach the controls beneath while the loader is shown.
    setFocus(Qt::OtherFocusReason);
    grabKeyboard();
}

void TulvoLoader::hideEvent(QHideEvent *event)
{
    releaseKeyboard();
    TulvoWidget::hideEvent(event);
}

void TulvoLoader::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), loaderBackground());
}

void TulvoLoader::mousePressEvent(QMouseEvent *event) { event->accept(); }
void TulvoLoader::keyPressEvent(QKeyEvent *event) { event->accept(); }

TulvoErrorContainer::TulvoErrorContainer(QWidget *parent) : TulvoWidget(parent)
{
    setObjectName(QStringLiteral("TulvoErrorContainer"));
    setFixedHeight(200);
    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    _icon = new QLabel(this);
    _icon->setObjectName(QStringLiteral("errorIcon"));
    column->addWidget(_icon, 0, Qt::AlignHCenter);
    column->addSpacing(15);
    _text = new TrLabel("LBLSomethingWentWrongPleaseContactTheAdministrator", nullptr, this);
    _text->setObjectName(QStringLiteral("errorText"));
    _text->setAlignment(Qt::AlignCenter);
    _text->setWordWrap(true);
    column->addWidget(_text);
    restyle();
}

void TulvoErrorContainer::restyle()
{
    const int size = responsiveWidgetSizer(this, 42, 52);
    _icon->setPixmap(TulvoIcon::pixmap(TulvoIcon::warning, size, QColor::fromRgb(TulvoColors::red)));
    applyTextStyle(_text, {tulvoFont(responsiveWidgetSizer(this, 12, 14)), Qt::black});
}
