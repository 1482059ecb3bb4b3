#pragma once

// The surface on which a person signs by hand, with the mouse or a pen, and
// the stored form of such a signature.
//
// Stored form: the standard Base64 text (padded, no line breaks, no prefix)
// of a PNG image of the pad at its laid-out size in logical pixels (device
// pixel ratio 1), transparent background, strokes in opaque blue 0xFF235DD9,
// 5 pixels wide with round caps. Readers decode only the part after the last
// "," so a "data:image/png;base64," prefix does no harm.
//
// Whether the person signed is decided by hasStroke(): the pad holds at least
// one point drawn since it was shown or cleared. The length of the encoded
// text depends on the encoder, the pad's size and the screen, so it must not
// decide that for a pad; the limits below serve only where nothing but a
// stored text is at hand.

#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace SignatureLimits {
// A stored signature text of at most this many characters holds no drawing
// (an empty pad of the dialog's size encodes within it).
inline constexpr int reviewer = 528;   // reviewer signature dialog
inline constexpr int trainer = 500;    // trainer and trainee dialog
inline constexpr int deviation = 740;  // deviation dialogs
} // namespace SignatureLimits

// True when a stored text holds no drawing by the given limit (absent and
// empty texts included); only the Base64 after the last "," counts.
bool isBlankSignatureText(const std::optional<QString> &text, int limit);

// The stored form of an image: PNG, then Base64.
QString signatureText(const QImage &image);
// A stored text as an image: nothing for an absent text or one that is not
// Base64 of a decodable image; the part after the last "," is decoded.
std::optional<QImage> convertBytesToImage(const std::optional<QString> &text);

class Signaturepad : public QWidget {
    Q_OBJECT
public:
    // Paints beneath the strokes, on screen and in the image; the signature
    // dialogs pass none, so the background stays transparent.
    using BackgroundPainter = std::function<void(QPainter &, const QSizeF &)>;

    explicit Signaturepad(QWidget *parent = nullptr, BackgroundPainter backgroundPainter = {});

    // The pad as an image of its last laid-out size (rounded), transparent,
    // background and strokes painted as on screen, clipped to the pad.
    QImage getData() const;
    // getData() in the stored form.
    QString signatureText() const { return ::signatureText(getData()); }

    // Forgets every stroke; the pad shows nothing.
    void clear();

    // At least one point was drawn since the pad was shown or cleared.
    bool hasStroke() const;

    // A pad that does not take input (a read-only dialog).
    void setReadOnly(bool readOnly) { _readOnly = readOnly; }

    // The recorded points; an empty entry ends a stroke.
    const std::vector<std::optional<QPointF>> &points() const { return _points; }

    static QColor penColor();
    static constexpr double penWidth = 5.0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintPad(QPainter &painter, const QSizeF &size) const;
    void guarded(const char *handler, const std::function<void()> &change);

    BackgroundPainter _background;
    std::vector<std::optional<QPointF>> _points;
    QSizeF _laidOutSize;
    bool _pressed = false;
    bool _moved = false;
    bool _readOnly = false;
};
