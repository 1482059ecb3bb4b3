#include "presentation/startup/TulvoIcon.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>

namespace TulvoIcon {

namespace {

QString addedFontFamily()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/MaterialIcons-Regular.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        qWarning("The icon font could not be loaded");
    return families.value(0);
}

// Added once per process, by the first thread to ask; one asking meanwhile
// waits for it (the font database may be used from any thread).
const QString &fontFamily()
{
    static const QString family = addedFontFamily();
    return family;
}

} // namespace

bool loadFont()
{
    return !fontFamily().isEmpty();
}

const QHash<int, char32_t> &glyphTable()
{
    // Icon-font code points chosen by meaning.
    static const QHash<int, char32_t> table{
        {offline, 0xE2C1},        // cloud_off
        {online, 0xE2BF},         // cloud_done
        {add, 0xE147},            // add_circle
        {email, 0xE0BE},          // email
        {tick, 0xE5CA},           // check
        {attach, 0xE226},         // attach_file
        {checkBoxBlank, 0xE835},  // check_box_outline_blank
        {checkBoxTicked, 0xE834}, // check_box
        {remove, 0xE5CD},         // close
        {dashboard, 0xE871},      // dashboard
        {date, 0xE916},           // date_range
        {deleteIcon, 0xE872},     // delete
        {stepDQ, 0xE90F},         // lightbulb_outline
        {pdf, 0xE415},            // picture_as_pdf
        {dropDown, 0xE313},       // keyboard_arrow_down
        {stepRC, 0xE065},         // playlist_add_check
        {sync, 0xE627},           // sync
        {pending, 0xE8B5},        // schedule
        {error, 0xE001},          // error_outline
        {sampleLogbook, 0xE02F},  // library_books
        {sample, 0xE431},         // collections_bookmark
        {internetOn, 0xE63E},     // wifi
        {internetOff, 0xE1DA},    // signal_wifi_off
        {equipment, 0xE337},      // devices_other
        {stepQR, 0xE85C},         // assessment
        {info, 0xE88F},           // info_outline
        {stepIQ, 0xE869},         // build
        {logbook, 0xE865},        // book
        {logout, 0xE879},         // exit_to_app
        {stepMQ, 0xE8BA},         // settings_backup_restore
        {company, 0xE0AF},        // business
        {warning, 0xE002},        // warning
        {maintenanceDue, 0xE7F7}, // notifications_active
        {stepOQ, 0xE429},         // tune
        {arrowLeft, 0xE5CB},      // chevron_left
        {arrowRight, 0xE5CC},     // chevron_right
        {viewOff, 0xE8F5},        // visibility_off
        {view, 0xE8F4},           // visibility
        {stepPQ, 0xE8E5},         // trending_up
        {stepRQ, 0xE3F3},         // healing
        {search, 0xE8B6},         // search
        {settings, 0xE8B8},       // settings
        {done, 0xE86C},           // check_circle
        {edit, 0xE3C9},           // edit
        {saveDisk, 0xE161},       // save
        {history, 0xE889},        // history
        {arrowUpward, 0xE5D8},    // arrow_upward
        {arrowDownward, 0xE5DB},  // arrow_downward
        {noRecords, 0xE510},      // person_off
    };
    return table;
}

QFont font(int pixelSize)
{
    loadFont();
    QFont f(fontFamily());
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QString glyph(int codePoint)
{
    const char32_t g = glyphTable().value(codePoint, char32_t(codePoint));
    return QString::fromUcs4(&g, 1);
}

namespace {

QPixmap drawnPixmap(int codePoint, int pixelSize, const QColor &color, qreal devicePixelRatio)
{
    QPixmap pm(QSize(pixelSize, pixelSize) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font(pixelSize));
    p.setPen(color);
    p.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, glyph(codePoint));
    return pm;
}

// The icons a screen shows are drawn once per glyph, size, colour and pixel
// ratio and then shared: the screens are built again each time they open, and
// a new pixmap per build would also leave a scaled copy in Qt's pixmap cache
// under a key nothing asks for again. The variety is fixed by the code, so
// the caches stay small.
struct IconKey {
    int codePoint;
    int pixelSize;
    QRgb color;
    qreal devicePixelRatio;
    bool operator==(const IconKey &) const = default;
};

size_t qHash(const IconKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.codePoint, key.pixelSize, key.color, key.devicePixelRatio);
}

} // namespace

QPixmap pixmap(int codePoint, int pixelSize, const QColor &color, qreal devicePixelRatio)
{
    static QHash<IconKey, QPixmap> cache;
    const IconKey key{codePoint, pixelSize, color.rgba(), devicePixelRatio};
    auto it = cache.constFind(key);
    if (it == cache.cend())
        it = cache.insert(key, drawnPixmap(codePoint, pixelSize, color, devicePixelRatio));
    return *it;
}

QIcon icon(int codePoint, int pixelSize, const QColor &color)
{
    static QHash<IconKey, QIcon> cache;
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const IconKey key{codePoint, pixelSize, color.rgba(), dpr};
    auto it = cache.constFind(key);
    if (it == cache.cend())
        it = cache.insert(key, QIcon(pixmap(codePoint, pixelSize, color, dpr)));
    return *it;
}

} // namespace TulvoIcon
