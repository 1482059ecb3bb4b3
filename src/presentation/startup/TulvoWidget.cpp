/*
 * Gives the program one custom event type and sends it synchronously to a widget and all its
 * descendants.
 */
#include "presentation/startup/TulvoWidget.h"

#include <QCoreApplication>

QEvent::Type sizeClassChangeEvent()
{
    // Registered on the first call; later calls return the same number.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void broadcastSizeClassChange(QWidget *root)
{
    QEvent event(sizeClassChangeEvent());
    QCoreApplication::sendEvent(root, &event);
    const auto children = root->findChildren<QWidget *>();
    for (QWidget *child : children)
        QCoreApplication::sendEvent(child, &event);
}
