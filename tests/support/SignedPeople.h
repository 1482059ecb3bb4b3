#pragma once

// People who signed, as the signature dialogs hand them over: a reviewer of
// a final report or an acceptance, a member of a signature list.

#include "domain/model/common/Reviewer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

// A drawn signature as the signature pad hands it over: the initials and a
// stroke, as PNG in Base64.
inline QString drawnSignature(const QString &initials = QString())
{
    QImage image(200, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0xFF235DD9), 3));
    painter.drawText(image.rect(), Qt::AlignCenter, initials);
    painter.drawLine(20, 50, 180, 45);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// A reviewer who signed and agreed in the dialog, signing with the initials.
inline Reviewer signedReviewer(const QString &first, const QString &last, const QString &designation)
{
    Reviewer r;
    r.reviewerFirstName = first;
    r.reviewerLastName = last;
    r.reviewerDesignation = designation;
    r.reviewerIsAgreementSigned = true;
    r.signature = drawnSignature(first.left(1) + last.left(1));
    r.isSelected = false;
    r.isDefault = false;
    return r;
}

// A technician of the given company who signed a signature list.
inline Reviewer signedMember(const QString &first, const QString &last, const QString &company)
{
    Reviewer r = signedReviewer(first, last, QStringLiteral("Technician"));
    r.reviewerCompanyName = company;
    return r;
}
