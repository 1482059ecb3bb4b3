#pragma once

// Pictures of dialogs for a look by eye: the dialog drawn in the middle of an
// empty program window of the given size behind the loader's dark veil,
// saved as PNG into TULVO_SHOT_DIR (or the temporary folder).

#include "presentation/startup/Constants.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

inline QString dialogShotFolder()
{
    return qEnvironmentVariableIsSet("TULVO_SHOT_DIR") ? qEnvironmentVariable("TULVO_SHOT_DIR") : QDir::tempPath();
}

// What the last changes (messages shown, sizes) left to lay out is done: the
// queued layout requests are delivered, and those they queue in turn (a
// wrapped label's height follows its width one pass later).
inline void layOutPending()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The picture; saved as "<name>-<window width>.png". The dialog's own image
// is returned too, for checks of its colours.
inline QImage saveDialogShot(QWidget *dialog, const QSize &window, const QString &name)
{
    layOutPending();
    const QImage own = dialog->grab().toImage();
    QImage shot(window, QImage::Format_ARGB32);
    shot.fill(QColor::fromRgb(TulvoColors::screenBackground));
    QPainter p(&shot);
    p.fillRect(shot.rect(), loaderBackground());
    const QSize size = own.deviceIndependentSize().toSize();
    p.drawImage(QPoint((window.width() - size.width()) / 2, std::max(0, (window.height() - size.height()) / 2)), own);
    p.end();
    shot.save(dialogShotFolder() + QStringLiteral("/%1-%2.png").arg(name).arg(window.width()));
    return own;
}
