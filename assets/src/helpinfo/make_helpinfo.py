#!/usr/bin/env python3
"""Writes the help documents under assets/helpinfo/: one short PDF per topic and
language, plus the generic risk-analysis documents shown by IQ step 7.

Plain one-page PDFs with the standard Helvetica font (WinAnsi encoding), so the
files stay small and the script needs nothing but Python. Run it after editing
the texts and commit the PDFs:  python3 assets/src/helpinfo/make_helpinfo.py
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "helpinfo")

TEXTS = {
    "logbook": {
        "en": ("Logbook - help", [
            "A logbook records the qualification of one weighing instrument.",
            "Create it with the instrument's manufacturer, type, model and ranges.",
            "Choose the logbook language: every qualification is written in it.",
            "Attach the service contract as a PDF file if one exists.",
            "Work online, or take the new logbook offline and upload it later.",
            "The view shows the logbook read-only with its current qualification."]),
        "de": ("Logbuch - Hilfe", [
            "Ein Logbuch dokumentiert die Qualifizierung eines Wägeinstruments.",
            "Legen Sie es mit Hersteller, Typ, Modell und Wägebereichen an.",
            "Wählen Sie die Sprache des Logbuchs: alle Qualifizierungen folgen ihr.",
            "Hängen Sie den Servicevertrag als PDF-Datei an, falls vorhanden.",
            "Arbeiten Sie online oder offline; offline Erfasstes wird später hochgeladen.",
            "Die Ansicht zeigt das Logbuch schreibgeschützt mit der aktuellen Qualifizierung."]),
        "fr": ("Journal - aide", [
            "Un journal enregistre la qualification d'un instrument de pesage.",
            "Créez-le avec le fabricant, le type, le modèle et les étendues de pesée.",
            "Choisissez la langue du journal : toutes les qualifications la suivent.",
            "Joignez le contrat de service au format PDF s'il existe.",
            "Travaillez en ligne, ou hors ligne puis envoyez le journal plus tard.",
            "La vue affiche le journal en lecture seule avec sa qualification en cours."]),
        "it": ("Registro - guida", [
            "Un registro documenta la qualifica di uno strumento di pesatura.",
            "Crealo indicando produttore, tipo, modello e campi di pesata.",
            "Scegli la lingua del registro: tutte le qualifiche la seguono.",
            "Allega il contratto di assistenza in formato PDF, se presente.",
            "Lavora online, oppure offline e carica il registro in seguito.",
            "La vista mostra il registro in sola lettura con la qualifica in corso."]),
        "es": ("Libro de registro - ayuda", [
            "Un libro de registro documenta la cualificación de un instrumento de pesaje.",
            "Créelo con el fabricante, el tipo, el modelo y los rangos de pesaje.",
            "Elija el idioma del libro: todas las cualificaciones lo siguen.",
            "Adjunte el contrato de servicio en PDF si existe.",
            "Trabaje en línea, o sin conexión y suba el libro más tarde.",
            "La vista muestra el libro en modo de lectura con su cualificación actual."]),
    },
    "iq": {
        "en": ("Installation qualification - help", [
            "The installation qualification (IQ) shows that the instrument was",
            "delivered complete and installed correctly, in eleven steps:",
            "visual check, place of installation, hardware, settings, cleaning,",
            "work instructions, risk analysis, deviations, assessment, final report",
            "and signatures. Each step is saved before the next one opens.",
            "Completed steps can be edited field by field, with a comment."]),
        "de": ("Installationsqualifizierung - Hilfe", [
            "Die Installationsqualifizierung (IQ) belegt in elf Schritten, dass das",
            "Instrument vollständig geliefert und richtig installiert wurde:",
            "Sichtprüfung, Aufstellort, Hardware, Einstellungen, Reinigung,",
            "Arbeitsanweisungen, Risikoanalyse, Abweichungen, Bewertung, Bericht",
            "und Unterschriften. Jeder Schritt wird vor dem nächsten gespeichert.",
            "Abgeschlossene Schritte lassen sich feldweise mit Kommentar ändern."]),
        "fr": ("Qualification d'installation - aide", [
            "La qualification d'installation (QI) montre en onze étapes que",
            "l'instrument a été livré complet et installé correctement :",
            "contrôle visuel, lieu d'installation, matériel, réglages, nettoyage,",
            "instructions de travail, analyse de risques, écarts, évaluation,",
            "rapport final et signatures. Chaque étape est enregistrée avant la suivante.",
            "Les étapes terminées se modifient champ par champ, avec un commentaire."]),
        "it": ("Qualifica di installazione - guida", [
            "La qualifica di installazione (IQ) dimostra in undici passi che lo",
            "strumento è stato consegnato completo e installato correttamente:",
            "controllo visivo, luogo di installazione, hardware, impostazioni, pulizia,",
            "istruzioni di lavoro, analisi dei rischi, deviazioni, valutazione,",
            "rapporto finale e firme. Ogni passo viene salvato prima del successivo.",
            "I passi completati si modificano campo per campo, con un commento."]),
        "es": ("Cualificación de instalación - ayuda", [
            "La cualificación de instalación (IQ) demuestra en once pasos que el",
            "instrumento se entregó completo y se instaló correctamente:",
            "inspección visual, lugar de instalación, hardware, ajustes, limpieza,",
            "instrucciones de trabajo, análisis de riesgos, desviaciones, evaluación,",
            "informe final y firmas. Cada paso se guarda antes de abrir el siguiente.",
            "Los pasos completados se editan campo a campo, con un comentario."]),
    },
    "iqstep7": {
        "en": ("IQ step 7: generic risk analysis - help", [
            "This step presents the generic risk analysis of the instrument type.",
            "Open the document, read it completely and confirm that you have read it.",
            "The confirmation is stored with the installation qualification.",
            "Risks that apply to this installation are recorded as deviations",
            "in the next step."]),
        "de": ("IQ Schritt 7: generische Risikoanalyse - Hilfe", [
            "Dieser Schritt zeigt die generische Risikoanalyse des Instrumenttyps.",
            "Öffnen Sie das Dokument, lesen Sie es vollständig und bestätigen Sie es.",
            "Die Bestätigung wird mit der Installationsqualifizierung gespeichert.",
            "Risiken, die für diese Installation gelten, werden im nächsten Schritt",
            "als Abweichungen erfasst."]),
        "fr": ("QI étape 7 : analyse de risques générique - aide", [
            "Cette étape présente l'analyse de risques générique du type d'instrument.",
            "Ouvrez le document, lisez-le entièrement et confirmez votre lecture.",
            "La confirmation est enregistrée avec la qualification d'installation.",
            "Les risques propres à cette installation sont saisis comme écarts",
            "à l'étape suivante."]),
        "it": ("IQ passo 7: analisi dei rischi generica - guida", [
            "Questo passo presenta l'analisi dei rischi generica del tipo di strumento.",
            "Apri il documento, leggilo per intero e conferma la lettura.",
            "La conferma viene salvata con la qualifica di installazione.",
            "I rischi che riguardano questa installazione si registrano come",
            "deviazioni nel passo successivo."]),
        "es": ("IQ paso 7: análisis de riesgos genérico - ayuda", [
            "Este paso presenta el análisis de riesgos genérico del tipo de instrumento.",
            "Abra el documento, léalo por completo y confirme su lectura.",
            "La confirmación se guarda con la cualificación de instalación.",
            "Los riesgos que afectan a esta instalación se registran como",
            "desviaciones en el paso siguiente."]),
    },
    "oq": {
        "en": ("Operational qualification - help", [
            "The operational qualification (OQ) shows in ten steps that the",
            "installed instrument works as specified: among them the adjustment,",
            "the metrological test with its test weights, the error messages,",
            "the briefing of users, the deviations and their assessment.",
            "Enter the measured values as read; the results are evaluated for you."]),
        "de": ("Funktionsqualifizierung - Hilfe", [
            "Die Funktionsqualifizierung (OQ) belegt in zehn Schritten, dass das",
            "installierte Instrument wie spezifiziert arbeitet: darunter Justierung,",
            "messtechnische Prüfung mit Prüfgewichten, Fehlermeldungen,",
            "Einweisung der Benutzer, Abweichungen und deren Bewertung.",
            "Tragen Sie die Messwerte wie abgelesen ein; sie werden ausgewertet."]),
        "fr": ("Qualification opérationnelle - aide", [
            "La qualification opérationnelle (QO) montre en dix étapes que",
            "l'instrument installé fonctionne comme spécifié : dont l'ajustage,",
            "l'essai métrologique avec ses poids d'essai, les messages d'erreur,",
            "la formation des utilisateurs, les écarts et leur évaluation.",
            "Saisissez les valeurs mesurées telles que lues ; elles sont évaluées."]),
        "it": ("Qualifica operativa - guida", [
            "La qualifica operativa (OQ) dimostra in dieci passi che lo strumento",
            "installato funziona come specificato: tra questi la regolazione,",
            "la prova metrologica con i pesi di prova, i messaggi di errore,",
            "l'istruzione degli utenti, le deviazioni e la loro valutazione.",
            "Inserisci i valori misurati come letti; vengono valutati per te."]),
        "es": ("Cualificación operacional - ayuda", [
            "La cualificación operacional (OQ) demuestra en diez pasos que el",
            "instrumento instalado funciona según lo especificado: entre ellos el ajuste,",
            "la prueba metrológica con sus pesas de prueba, los mensajes de error,",
            "la formación de los usuarios, las desviaciones y su evaluación.",
            "Introduzca los valores medidos tal como se leen; se evalúan por usted."]),
    },
    "riskanalysis": {
        "en": ("Generic risk analysis", [
            "Risk: unstable readings. Cause: draught, vibration or a sloping table.",
            "Measure: a stable, level place away from doors and air vents.",
            "Risk: wrong results. Cause: missing adjustment after installation.",
            "Measure: adjust with the built-in or an external test weight.",
            "Risk: contamination. Cause: residues on the weighing pan.",
            "Measure: clean as the work instruction describes."]),
        "de": ("Generische Risikoanalyse", [
            "Risiko: unruhige Anzeige. Ursache: Luftzug, Vibration, schiefer Tisch.",
            "Maßnahme: stabiler, ebener Platz fern von Türen und Lüftungen.",
            "Risiko: falsche Ergebnisse. Ursache: fehlende Justierung nach Aufstellung.",
            "Maßnahme: mit internem oder externem Prüfgewicht justieren.",
            "Risiko: Kontamination. Ursache: Rückstände auf der Waagschale.",
            "Maßnahme: nach Arbeitsanweisung reinigen."]),
        "fr": ("Analyse de risques générique", [
            "Risque : affichage instable. Cause : courant d'air, vibrations, table inclinée.",
            "Mesure : un emplacement stable et de niveau, loin des portes et aérations.",
            "Risque : résultats faux. Cause : ajustage manquant après l'installation.",
            "Mesure : ajuster avec le poids interne ou un poids d'essai externe.",
            "Risque : contamination. Cause : résidus sur le plateau de pesée.",
            "Mesure : nettoyer selon l'instruction de travail."]),
        "it": ("Analisi dei rischi generica", [
            "Rischio: lettura instabile. Causa: correnti d'aria, vibrazioni, tavolo inclinato.",
            "Misura: posizione stabile e in piano, lontana da porte e bocchette.",
            "Rischio: risultati errati. Causa: regolazione mancante dopo l'installazione.",
            "Misura: regolare con il peso interno o con un peso di prova esterno.",
            "Rischio: contaminazione. Causa: residui sul piatto di pesata.",
            "Misura: pulire secondo le istruzioni di lavoro."]),
        "es": ("Análisis de riesgos genérico", [
            "Riesgo: lectura inestable. Causa: corrientes de aire, vibraciones, mesa inclinada.",
            "Medida: un lugar estable y nivelado, lejos de puertas y rejillas.",
            "Riesgo: resultados erróneos. Causa: falta de ajuste tras la instalación.",
            "Medida: ajustar con la pesa interna o con una pesa de prueba externa.",
            "Riesgo: contaminación. Causa: residuos en el platillo de pesaje.",
            "Medida: limpiar según la instrucción de trabajo."]),
    },
}

FILES = {
    "logbook": "logbook/logbook_{}.pdf",
    "iq": "iq/iq_{}.pdf",
    "iqstep7": "iq/iqstep7_{}.pdf",
    "oq": "oq/oq_{}.pdf",
    "riskanalysis": "genericriskanalysis/iqstep7_riskanalysis_{}.pdf",
}


def pdf_text(text):
    data = text.encode("cp1252")
    return b"(" + data.replace(b"\\", b"\\\\").replace(b"(", b"\\(").replace(b")", b"\\)") + b")"


def make_pdf(title, lines):
    stream = b"BT /F2 16 Tf 56 780 Td " + pdf_text(title) + b" Tj ET\n"
    y = 740
    for line in lines:
        stream += b"BT /F1 11 Tf 56 %d Td " % y + pdf_text(line) + b" Tj ET\n"
        y -= 18
    font = b"<< /Type /Font /Subtype /Type1 /BaseFont /%s /Encoding /WinAnsiEncoding >>"
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
        b"/Resources << /Font << /F1 4 0 R /F2 5 0 R >> >> /Contents 6 0 R >>",
        font % b"Helvetica",
        font % b"Helvetica-Bold",
        b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"endstream",
    ]
    out = b"%PDF-1.4\n"
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return out


def main():
    for topic, languages in TEXTS.items():
        for language, (title, lines) in languages.items():
            path = os.path.normpath(os.path.join(ROOT, FILES[topic].format(language)))
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(make_pdf(title, lines))
            print(path)


if __name__ == "__main__":
    main()
