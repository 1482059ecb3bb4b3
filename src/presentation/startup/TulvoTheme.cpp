#include "presentation/startup/TulvoTheme.h"

#include "presentation/startup/Constants.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

void TulvoTheme::apply(QApplication &app)
{
    // The icon font is loaded when a screen first asks for an icon: the first
    // window, the splash, shows none.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    app.setFont(tulvoFont(14));
    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(TulvoColors::screenBackground));
    palette.setColor(QPalette::Base, QColor::fromRgb(TulvoColors::white));
    palette.setColor(QPalette::Button, QColor::fromRgb(TulvoColors::white));
    palette.setColor(QPalette::Highlight, QColor::fromRgb(TulvoColors::blue));
    palette.setColor(QPalette::WindowText, QColor::fromRgb(TulvoColors::darkGrey));
    palette.setColor(QPalette::Text, Qt::black);
    app.setPalette(palette);
}
