#pragma once

class QWidget;

// Size classes by the width of the program's window: desktop from 1200,
// tablet 800 to below 1200, mobile 500 to below 800.
class Responsive {
public:
    // Width of the outermost window the widget belongs to (a dialog counts
    // with the window it was opened from).
    static double windowWidth(const QWidget *context);

    static bool isDesktop(const QWidget *context) { return isDesktopWidth(windowWidth(context)); }
    static bool isTablet(const QWidget *context) { return isTabletWidth(windowWidth(context)); }
    static bool isMobile(const QWidget *context) { return isMobileWidth(windowWidth(context)); }

    static bool isDesktopWidth(double width) { return width >= 1200; }
    static bool isTabletWidth(double width) { return width >= 800 && width < 1200; }
    static bool isMobileWidth(double width) { return width >= 500 && width < 800; }
};

// The desktop value on a desktop-wide window, else the first value.
template <class T>
T responsiveWidgetSizer(const QWidget *context, T value, T desktopValue)
{
    return Responsive::isDesktop(context) ? desktopValue : value;
}
