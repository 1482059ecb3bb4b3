#pragma once

class QApplication;

// The program's theme: font family "Poppins" (or the closest installed
// sans-serif), primary colour 0xFFFEFEFE and screen background 0xFFF3F9FF
// (the icon font loads with the first icon).
class TulvoTheme {
public:
    static void apply(QApplication &app);
};
