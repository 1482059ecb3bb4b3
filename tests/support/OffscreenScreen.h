#pragma once

// The screen an offscreen test runs on: one screen of a size in device
// pixels, shown at a scale factor (QT_SCALE_FACTOR 1.5 turns a 1920x1080
// screen into 1280x720 of the program's pixels). Call it from the test
// class's initMain(), before the application object exists.
//
//     static void initMain() { offscreen::useScreen({1366, 768}, 1.0); }

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <unistd.h>

namespace offscreen {

// "1366x768" or "1920x1080@1.5": the screen a variant names; an empty text
// leaves the platform's own screen.
struct ScreenSetup {
    QSize pixels;
    double scale = 1.0;
    bool isSet() const { return pixels.isValid(); }
};

inline ScreenSetup parseScreen(const QString &text)
{
    ScreenSetup setup;
    const QString size = text.section(QLatin1Char('@'), 0, 0);
    const QString scale = text.section(QLatin1Char('@'), 1);
    const int width = size.section(QLatin1Char('x'), 0, 0).toInt();
    const int height = size.section(QLatin1Char('x'), 1).toInt();
    if (width > 0 && height > 0)
        setup.pixels = QSize(width, height);
    if (!scale.isEmpty() && scale.toDouble() > 0)
        setup.scale = scale.toDouble();
    return setup;
}

inline void useScreen(const ScreenSetup &setup)
{
    if (!setup.isSet())
        return;
    // The configuration file is read when the application starts; it stays
    // for the process and is named after it.
    const QString path = QDir::temp().filePath(QStringLiteral("tulvo-offscreen-%1.json").arg(::getpid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(QStringLiteral(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false,)"
                              R"( "screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(setup.pixels.width())
                   .arg(setup.pixels.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toUtf8());
    if (setup.scale != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(setup.scale));
}

} // namespace offscreen
