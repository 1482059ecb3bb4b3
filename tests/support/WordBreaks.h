#pragma once

// Checks a title as drawn in lines: each line ends before a space, at a soft
// hyphen (drawn as "-") or at the title's end, and no line is cut with "…".

#include <QStringList>
#include <QtTest>

inline void verifyBrokenOnlyBetweenWords(const QString &title, const QStringList &lines)
{
    const QString clean = QString(title).remove(QChar(0x00AD));
    // Where a line may end: before a space, at a soft hyphen, at the end.
    QList<int> breaks;
    int at = 0;
    for (const QChar c : title) {
        if (c == QChar(0x00AD)) {
            breaks << at;
            continue;
        }
        if (c == QLatin1Char(' '))
            breaks << at;
        ++at;
    }
    breaks << int(clean.size());
    const QString message = QStringLiteral("\"%1\" drawn as \"%2\"").arg(clean, lines.join(QLatin1Char('|')));
    int pos = 0;
    for (QString line : lines) {
        QVERIFY2(!line.endsWith(QChar(0x2026)), qPrintable(message));
        // A hyphen that is no part of the title marks a soft-hyphen break.
        if (line.endsWith(QLatin1Char('-')) && clean.mid(pos, line.size()) != line)
            line.chop(1);
        QVERIFY2(clean.mid(pos).startsWith(line), qPrintable(message));
        pos += int(line.size());
        QVERIFY2(breaks.contains(pos), qPrintable(message));
        while (pos < clean.size() && clean.at(pos) == QLatin1Char(' '))
            ++pos;
    }
    QVERIFY2(pos == clean.size(), qPrintable(message));
}
