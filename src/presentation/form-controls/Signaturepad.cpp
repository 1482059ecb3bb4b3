#include "presentation/form-controls/Signaturepad.h"

#include "presentation/form-controls/CommonHelperUi.h"

#include "servicelayer/components/Base64Text.h"
#include "servicelayer/components/Errorlog.h"

#include <QBuffer>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

bool isBlankSignatureText(const std::optional<QString> &text, int limit)
{
    if (!text)
        return true;
    const qsizetype comma = text->lastIndexOf(QLatin1Char(','));
    return text->size() - (comma + 1) <= limit;
}

QString signatureText(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("the signature could not be encoded as PNG");
    return Base64Text::convertImageToBytes(png).value_or(QString());
}

std::optional<QImage> convertBytesToImage(const std::optional<QString> &text)
{
    std::optional<QImage> image;
    try {
        image = CommonHelperUi::convertBytesToImage(text);
    } catch (...) {
        // Not Base64: the same as no stored signature.
        return std::nullopt;
    }
    if (!image || image->isNull())
        return std::nullopt;
    return image;
}

Signaturepad::Signaturepad(QWidget *parent, BackgroundPainter backgroundPainter)
    : QWidget(parent), _background(std::move(backgroundPainter))
{
    setObjectName(QStringLiteral("Signaturepad"));
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::CrossCursor);
}

QColor Signaturepad::penColor()
{
    return QColor::fromRgba(0xFF235DD9);
}

bool Signaturepad::hasStroke() const
{
    return std::any_of(_points.begin(), _points.end(), [](const auto &p) { return p.has_value(); });
}

void Signaturepad::clear()
{
    guarded("clear", [this] {
        _points.clear();
        _pressed = false;
        update();
    });
}

QImage Signaturepad::getData() const
{
    // A pad that was never laid out renders at its current size.
    const QSizeF logical = _laidOutSize.isEmpty() ? QSizeF(size()) : _laidOutSize;
    QImage image(QSize(qRound(logical.width()), qRound(logical.height())), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintPad(painter, logical);
    painter.end();
    return image;
}

void Signaturepad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPad(painter, size());
}

// Background first, then each segment between two neighbouring points; an
// empty entry breaks the chain, so strokes are never joined. A tap stores its
// point three times and shows as a round dot of the pen's width.
void Signaturepad::paintPad(QPainter &painter, const QSizeF &size) const
{
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    if (_background)
        _background(painter, size);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen(penColor(), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        if (!_points[i] || !_points[i + 1])
            continue;
        if (*_points[i] == *_points[i + 1]) {
            // A segment without length is its round cap alone: a dot.
            painter.setPen(Qt::NoPen);
            painter.setBrush(penColor());
            painter.drawEllipse(*_points[i], penWidth / 2, penWidth / 2);
        } else {
            painter.setPen(pen);
            painter.drawLine(*_points[i], *_points[i + 1]);
        }
    }
}

void Signaturepad::guarded(const char *handler, const std::function<void()> &change)
{
    try {
        change();
    } catch (...) {
        // The pad keeps the strokes it had.
        Errorlog::capture(QStringLiteral("Signaturepad"), QString::fromLatin1(handler),
                          QStringLiteral("signaturepad"), Errorlog::currentErrorText(), QString(), this);
    }
}

// A press starts a stroke (the point twice); moves while pressed extend it; the
// release of a press that never moved is a tap and adds the point once more.
// The stroke then ends with a separator. Points outside the pad are kept and
// clipped when painted. Pen input reaches the pad as mouse events.
void Signaturepad::mousePressEvent(QMouseEvent *event)
{
    if (_readOnly || event->button() != Qt::LeftButton)
        return;
    guarded("_onTapDown", [&] {
        _pressed = true;
        _moved = false;
        const QPointF p = event->position();
        _points.push_back(p);
        _points.push_back(p);
        update();
    });
}

void Signaturepad::mouseMoveEvent(QMouseEvent *event)
{
    if (!_pressed)
        return;
    guarded("_onDragUpdate", [&] {
        _moved = true;
        _points.push_back(event->position());
        update();
    });
}

void Signaturepad::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_pressed || event->button() != Qt::LeftButton)
        return;
    guarded(_moved ? "_onDragEnd" : "_onTapUp", [&] {
        _pressed = false;
        if (!_moved)
            _points.push_back(event->position());
        _points.push_back(std::nullopt);
        update();
    });
}

void Signaturepad::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    guarded("_afterFirstLayout", [this] { _laidOutSize = size(); });
}
