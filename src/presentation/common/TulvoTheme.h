#pragma once

class QApplication;

// The program's theme: font family "Poppins" (or the closest installed
// sans-serif), primary colour 0xFFFEFEFE, screen background 0xFFF3F9FF, and
// the icon font.
class TulvoTheme {
public:
    static void apply(QApplication &app);
};
