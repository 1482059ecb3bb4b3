#include "presentation/form-controls/datatable/DalmiDataGridParts.h"

#include "presentation/form-controls/CommonHelperUi.h"
#include "presentation/form-controls/TulvoAvatar.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TulvoIcon.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dalmigrid {

const Errorlog::Source gridErrors{QStringLiteral("DalmiDataGrid"), QStringLiteral("dalmidatagrid")};

QColor divider() { return withOpacity(0xFF000000, 0.12); }

// The glyph pixmaps the cells draw, each made once.
QPixmap glyphPixmap(int glyph, int size, const QColor &color, qreal dpr)
{
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(glyph).arg(size).arg(color.rgba()).arg(dpr);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, TulvoIcon::pixmap(glyph, size, color, dpr));
    return *it;
}

// The round flag of a language with its soft shadow (black at 30 %, blur 8).
QPixmap flagPixmap(const QString &language, qreal dpr)
{
    static QHash<QString, QPixmap> cache;
    const QString key = language + QString::number(dpr);
    if (auto it = cache.find(key); it != cache.end())
        return *it;
    const int margin = 4;
    const int side = flagSize + 2 * margin;
    QPixmap pm(QSize(side, side) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(side / 2.0, side / 2.0);
    QRadialGradient shadow(centre, flagSize / 2.0 + margin);
    shadow.setColorAt(0, withOpacity(0xFF000000, 0.3));
    shadow.setColorAt(double(flagSize) / (flagSize + 2 * margin), withOpacity(0xFF000000, 0.3));
    shadow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(centre, side / 2.0, side / 2.0);
    TulvoFlagCircleAvatar::paintFlag(&p, QRectF(margin, margin, flagSize, flagSize),
                                     QStringLiteral(":/assets/images/factory/%1logo.svg").arg(language));
    p.end();
    cache.insert(key, pm);
    return pm;
}

bool hasFlag(const QString &language)
{
    static const QStringList languages{"en", "de", "fr", "it", "es"};
    return languages.contains(language);
}

// The signature picture, decoded once per text; an unreadable text draws nothing.
QPixmap signaturePixmap(const QString &base64)
{
    static QCache<QString, QPixmap> cache(200);
    if (QPixmap *pm = cache.object(base64))
        return *pm;
    QPixmap pm;
    try {
        if (const std::optional<QImage> image = CommonHelperUi::convertBytesToImage(base64))
            pm = QPixmap::fromImage(*image);
    } catch (...) {
        gridErrors.captureCurrent(QStringLiteral("convertBytesToImage"));
    }
    cache.insert(base64, new QPixmap(pm));
    return pm;
}

ActionSet actionSet(const DalmiDataGridParams::Options &o)
{
    if (o.isQualificationReport || (o.isDashboard && !o.isDashboardOffline))
        return ActionSet::dashboard;
    return o.isDashboardOffline ? ActionSet::offline : ActionSet::generic;
}

int actionInset(const DalmiDataGridParams::Options &o)
{
    switch (actionSet(o)) {
    case ActionSet::dashboard: return 0;
    case ActionSet::offline: return 12;
    case ActionSet::generic: return 15;
    }
    return 0;
}

// The actionSlots of a row, right-aligned in the action cell.
QList<QRect> slotRects(const QRect &cell, const QList<GridActionSlot> &actionSlots, int inset)
{
    int total = 0;
    for (const GridActionSlot &s : actionSlots)
        total += s.width;
    int x = cell.right() + 1 - inset - total;
    const int y = cell.top() + (cell.height() - slotHeight) / 2;
    QList<QRect> rects;
    for (const GridActionSlot &s : actionSlots) {
        rects << QRect(x, y, s.width, slotHeight);
        x += s.width;
    }
    return rects;
}

QRect checkBoxRectIn(const QRect &cell, int size)
{
    return QRect(cell.left() + cellPadding, cell.top() + (cell.height() - size) / 2, size, size);
}

namespace {

inline constexpr QChar softHyphen(0x00AD);

// The parts of a heading between its breaks: after a space (which goes),
// after a hyphen inside a word ("Logbuch-Nr.") or at a soft hyphen (which
// shows as "-" at a line's end only).
struct HeadingPart {
    QString text;
    bool joined = false;     // the next part follows without a space
    bool softHyphen = false; // ends at a soft hyphen
};

QList<HeadingPart> headingParts(const QString &title)
{
    QList<HeadingPart> parts;
    for (const QString &word : title.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList pieces = word.split(softHyphen, Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const QString &piece = pieces.at(i);
            qsizetype start = 0;
            for (qsizetype at = 1; at + 1 < piece.size(); ++at)
                if (piece.at(at) == QLatin1Char('-') && piece.at(at - 1).isLetterOrNumber()
                    && piece.at(at + 1).isLetter()) {
                    parts.append({piece.mid(start, at + 1 - start), true, false});
                    start = at + 1;
                }
            const bool beforeSoftHyphen = i + 1 < pieces.size();
            parts.append({piece.mid(start), beforeSoftHyphen, beforeSoftHyphen});
        }
    }
    return parts;
}

// Parts first to last (inclusive) as one line; one that ends at a soft
// hyphen shows it.
QString lineOf(const QList<HeadingPart> &parts, qsizetype first, qsizetype last)
{
    QString line;
    for (qsizetype i = first; i <= last && i < parts.size(); ++i) {
        line += parts.at(i).text;
        if (i < last)
            line += parts.at(i).joined ? QString() : QStringLiteral(" ");
        else if (parts.at(i).softHyphen)
            line += QLatin1Char('-');
    }
    return line;
}

// A text's width rounded up: the room that holds it as drawn (whole-pixel
// widths are rounded to the nearest pixel and may fall short of it).
int advance(const QFontMetricsF &fm, const QString &text)
{
    return int(std::ceil(fm.horizontalAdvance(text)));
}

// What is left from a part on: the rest of the heading as written.
QString restOf(const QList<HeadingPart> &parts, qsizetype first)
{
    return lineOf(parts, first, parts.size() - 1);
}

} // namespace

HeadingLines wrapHeading(const QString &title, const QFont &font, int width, int maxLines)
{
    const QFontMetricsF fm(font);
    HeadingLines shown;
    const QList<HeadingPart> parts = headingParts(title);
    width = std::max(0, width);
    maxLines = std::max(1, maxLines);
    QString line;
    qsizetype start = -1; // the first part of the line being filled
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (start < 0) {
            // A word wider than the column: the heading ends here, cut.
            if (advance(fm, lineOf(parts, i, i)) > width) {
                line = restOf(parts, i);
                break;
            }
            start = i;
            line = lineOf(parts, i, i);
            continue;
        }
        const QString candidate = lineOf(parts, start, i);
        if (advance(fm, candidate) <= width) {
            line = candidate;
            continue;
        }
        if (shown.lines.size() + 1 == maxLines) {
            // The last line holds what is left, cut at its end.
            line = restOf(parts, start);
            break;
        }
        shown.lines << line;
        line.clear();
        start = -1;
        --i; // the part starts the next line
    }
    if (!line.isEmpty() || shown.lines.isEmpty())
        shown.lines << line;
    for (QString &l : shown.lines) {
        const QString elided = fm.elidedText(l, Qt::ElideRight, width);
        if (elided != l) {
            shown.cut = true;
            l = elided;
        }
    }
    return shown;
}

QString plainHeading(const QString &title)
{
    return QString(title).remove(softHyphen);
}

HeadingWidths headingWidths(const QString &title, const QFont &font)
{
    const QFontMetricsF fm(font);
    const QList<HeadingPart> parts = headingParts(title);
    HeadingWidths widths;
    if (parts.isEmpty())
        return widths;
    const qsizetype last = parts.size() - 1;
    widths.oneLine = advance(fm, lineOf(parts, 0, last));
    widths.twoLines = widths.oneLine;
    for (qsizetype i = 0; i <= last; ++i) {
        widths.longestWord = std::max(widths.longestWord, advance(fm, lineOf(parts, i, i)));
        if (i < last)
            widths.twoLines = std::min(widths.twoLines, std::max(advance(fm, lineOf(parts, 0, i)),
                                                                 advance(fm, lineOf(parts, i + 1, last))));
    }
    return widths;
}

QList<int> shareShortRoom(const QList<int> &wanted, const QList<int> &least, int available)
{
    const auto widthsAt = [&](int level) {
        QList<int> widths;
        for (qsizetype i = 0; i < wanted.size(); ++i)
            widths << std::max(least.value(i), std::min(wanted.at(i), level));
        return widths;
    };
    const auto sum = [](const QList<int> &widths) { return std::accumulate(widths.begin(), widths.end(), 0); };
    // The widest level every column may take up to that still fits.
    int low = 0;
    int high = wanted.isEmpty() ? 0 : *std::max_element(wanted.begin(), wanted.end());
    while (low < high) {
        const int level = (low + high + 1) / 2;
        if (sum(widthsAt(level)) <= available)
            low = level;
        else
            high = level - 1;
    }
    QList<int> widths = widthsAt(low);
    // What is left is less than a pixel for each column at the level.
    int left = available - sum(widths);
    for (qsizetype i = 0; i < widths.size() && left > 0; ++i)
        if (widths.at(i) < wanted.at(i)) {
            ++widths[i];
            --left;
        }
    if (left > 0 && !widths.isEmpty())
        widths.last() += left;
    return widths;
}

} // namespace dalmigrid
