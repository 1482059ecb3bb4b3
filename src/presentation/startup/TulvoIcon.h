#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPixmap>

// The product's icon font, addressed by the code points the screens use
// (edit 59858, view 59786, delete 59663, tick 59655, warning 59777, sync
// 59670 ...). The glyphs come from a freely licensed icon font; the table
// maps each code point to the glyph with the same meaning.
namespace TulvoIcon {

inline constexpr int offline = 59648;
inline constexpr int online = 59649;
inline constexpr int add = 59650;
inline constexpr int email = 59653;
inline constexpr int tick = 59655;
inline constexpr int attach = 59656;
inline constexpr int checkBoxBlank = 59657;
inline constexpr int checkBoxTicked = 59658;
inline constexpr int remove = 59659; // close / clear
inline constexpr int dashboard = 59660;
inline constexpr int date = 59662;
inline constexpr int deleteIcon = 59663;
inline constexpr int stepDQ = 59664;
inline constexpr int pdf = 59666;
inline constexpr int dropDown = 59667;
inline constexpr int stepRC = 59668;
inline constexpr int sync = 59670;
inline constexpr int pending = 59672;
inline constexpr int error = 59674;
inline constexpr int sampleLogbook = 59675;
inline constexpr int sample = 59676;
inline constexpr int internetOn = 59677;
inline constexpr int internetOff = 59678;
inline constexpr int equipment = 59695;
inline constexpr int stepQR = 59701;
inline constexpr int info = 59727;
inline constexpr int stepIQ = 59729;
inline constexpr int logbook = 59765;
inline constexpr int logout = 59771;
inline constexpr int stepMQ = 59772;
inline constexpr int company = 59773;
inline constexpr int warning = 59777;
inline constexpr int maintenanceDue = 59779;
inline constexpr int stepOQ = 59780;
inline constexpr int arrowLeft = 59781;
inline constexpr int arrowRight = 59782;
inline constexpr int viewOff = 59785;
inline constexpr int view = 59786;
inline constexpr int stepPQ = 59787;
inline constexpr int stepRQ = 59788;
inline constexpr int search = 59790;
inline constexpr int settings = 59791;
inline constexpr int done = 59857;
inline constexpr int edit = 59858;

// Glyphs of the toolkit's own icon set that the controls use beside the
// product's icons (the label's save and history icons, the sort arrows of
// the data grid, the "No records found" entry of the selection lists).
inline constexpr int saveDisk = 0x1E161;
inline constexpr int history = 0x1E889;
inline constexpr int arrowUpward = 0x1E5D8;
inline constexpr int arrowDownward = 0x1E5DB;
inline constexpr int noRecords = 0x1E510;

// Loads the icon font, once per process and from any thread; font() does
// it when first asked.
bool loadFont();

// Code point of the product's icon -> glyph of the icon font.
const QHash<int, char32_t> &glyphTable();

QFont font(int pixelSize);
QString glyph(int codePoint);
QPixmap pixmap(int codePoint, int pixelSize, const QColor &color, qreal devicePixelRatio = 1.0);
QIcon icon(int codePoint, int pixelSize, const QColor &color);

} // namespace TulvoIcon
