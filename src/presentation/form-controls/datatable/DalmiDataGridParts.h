#pragma once

#include "presentation/form-controls/datatable/DalmiDataGridModel.h"
#include "servicelayer/components/Errorlog.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

// What the data grid's cells, header and view share: their sizes and
// colours, the pictures they draw (each made once) and where a row's action
// icons and check box sit, for painting and taps alike.
namespace dalmigrid {

inline constexpr QRgb rowBackground = 0xFFF3F9FF;
inline constexpr QRgb headingGrey = 0xFF9E9E9E;
inline constexpr QRgb headingDefault = 0xFF222222;
inline constexpr QRgb arrowDark = 0xFF333333;
inline constexpr int gridHeaderHeight = 56;
inline constexpr int gridRowHeight = 48;
inline constexpr int cellPadding = 12;
inline constexpr int slotHeight = 40;
inline constexpr int arrowSize = 16;
inline constexpr int flagSize = 24;
inline constexpr int accessoryCheckBoxRows = 4;  // only the four default accessories can be ticked
inline constexpr int shrinkWrappedRows = 10;     // shorter lists never scroll inside the grid
inline constexpr int leastRowsScrolledWithin = 3;  // a grid that scrolls within shows at least these
inline constexpr int shortText = 100;            // cell texts up to this wide (dates, states) are never cut
inline constexpr int widestHeading = 240;        // a heading wider than this wraps
inline constexpr int widestText = 600;           // a column asks for no more for its texts

extern const Errorlog::Source gridErrors;

QColor divider();

// The glyph of TulvoIcon in a size and colour.
QPixmap glyphPixmap(int glyph, int size, const QColor &color, qreal dpr);
// The round flag of a language with its soft shadow.
QPixmap flagPixmap(const QString &language, qreal dpr);
bool hasFlag(const QString &language);
// The signature picture of a Base64 text; an unreadable text draws nothing.
QPixmap signaturePixmap(const QString &base64);

// The action group a grid shows, by its options.
enum class ActionSet { dashboard, offline, generic };
ActionSet actionSet(const DalmiDataGridParams::Options &options);
// The room right of a row's action icons.
int actionInset(const DalmiDataGridParams::Options &options);
// The slots of a row's action group, right-aligned in the action cell.
QList<QRect> slotRects(const QRect &cell, const QList<GridActionSlot> &actionSlots, int inset);
// The check box of an accessory cell.
QRect checkBoxRectIn(const QRect &cell, int size);

// A heading laid out in lines: broken between words, after a hyphen inside
// a word or at a soft hyphen (drawn as "-" where a line ends there, else not
// at all), each line filled
// with as many words as fit the width. The last of maxLines lines holds what
// is left; a line that does not fit ends in an ellipsis (cut then says so).
struct HeadingLines {
    QStringList lines;
    bool cut = false;
};
HeadingLines wrapHeading(const QString &title, const QFont &font, int width, int maxLines);
// The heading's text without its soft hyphens: its tooltip.
QString plainHeading(const QString &title);
// The widths a heading needs: on one line, in two lines (its best break) and
// its longest word (a part at a soft hyphen with its "-"), in whole pixels
// that hold the text as drawn.
struct HeadingWidths {
    int oneLine = 0;
    int twoLines = 0;
    int longestWord = 0;
};
HeadingWidths headingWidths(const QString &title, const QFont &font);

// The column widths when the columns want more than the available width
// (and their least fits): the columns that want least get what they want,
// the others share what is left alike, none below its least. A text is then
// cut only in the widest columns, and no column keeps room another lacks.
QList<int> shareShortRoom(const QList<int> &wanted, const QList<int> &least, int available);

} // namespace dalmigrid
