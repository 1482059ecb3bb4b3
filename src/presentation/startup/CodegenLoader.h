#pragma once

#include <QString>
#include <QTranslator>

// The translation source of the localisation layer: the tables built into the
// program (one compiled table per language under ":/i18n/").
class CodegenLoader {
public:
    // Loads the table of the locale ("de", "en", "es", "fr", "it") into the
    // translator. A locale without a table leaves the translator empty, so
    // every text shows its key.
    static bool load(QTranslator &translator, const QString &locale);
};
