#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class Base64Text {
public:
    // Base64 (standard, padded) of the part after the last "," (data addresses
    // decode like bare Base64). nullopt stays nullopt; malformed text throws
    // FormatException. (The image form, and scrolling to a failing field, need
    // widgets: CommonHelperUi in the user interface.)
    static std::optional<QByteArray> convertStringToBytes(const std::optional<QString> &text);
    static std::optional<QString> convertImageToBytes(const std::optional<QByteArray> &imageBytes);
};
