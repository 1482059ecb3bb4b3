/*
 * Converts between Base64 text and bytes, keeping an absent value absent in both directions.
 */
#include "Base64Text.h"

#include "servicelayer/networking/NetworkErrors.h"

std::optional<QByteArray> Base64Text::convertStringToBytes(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // Without a comma lastIndexOf() gives -1, so the cut starts at 0 and keeps the whole text.
    const QString base64 = text->mid(text->lastIndexOf(QLatin1Char(',')) + 1);
    auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The decoder accepts text without padding, so the length is checked as well: "QQ==" passes
    // and "QQ" is refused.
    if (!decoded || base64.size() % 4 != 0)
        throw FormatException("FormatException: invalid Base64 text");
    return *decoded;
}

std::optional<QString> Base64Text::convertImageToBytes(const std::optional<QByteArray> &imageBytes)
{
    if (!imageBytes)
        return std::nullopt;
    return QString::fromLatin1(imageBytes->toBase64());
}
