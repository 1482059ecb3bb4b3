/*
 * Turns a locale into a resource path, "de" into :/i18n/tulvo_de.qm, and loads it.
 */
#include "presentation/startup/CodegenLoader.h"

bool CodegenLoader::load(QTranslator &translator, const QString &locale)
{
    return translator.load(QStringLiteral(":/i18n/tulvo_%1.qm").arg(locale));
}
