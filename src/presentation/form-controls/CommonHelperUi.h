#pragma once

// The common helpers that need widgets or images; the others need no widgets and
// live in servicelayer/components (Base64Text, DesktopOpener, DateFieldCheck, ...).

#include <QImage>
#include <QString>
#include <optional>

class QWidget;

class CommonHelperUi {
public:
    // How long the scroll to a failing field runs.
    static constexpr int scrollDurationMs = 300;

    // The image a stored text holds: the Base64 after its last "," (a data
    // address or bare Base64). Nothing for nothing; a text that is not Base64
    // throws FormatException. Bytes that are no image give a null image.
    static std::optional<QImage> convertBytesToImage(const std::optional<QString> &text);

    // Scrolls every scroll area around the failing field so that the field's
    // top lies at the top of the visible area (an animation of
    // scrollDurationMs, not waited for), then, unless isPopup, shows the
    // error snack bar in the screen's window: errorText, or the required-fields
    // text when it is empty. A missing field only shows the message.
    static void errorPointer(QWidget *field, QWidget *screen, const QString &errorText = {}, bool isPopup = false);
};
