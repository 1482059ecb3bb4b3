/****************************************************************************
** Meta object code from reading C++ file 'LayoutProvider.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/domain/providers/LayoutProvider.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'LayoutProvider.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Describes LayoutProvider to Qt's meta-object system and implements its nine signals, one without
// an argument, one with an int and seven with a bool. Emitting a signal packs the argument's
// address into an array and hands it to QMetaObject::activate with the signal's local index, 0 to
// 8. Calls by index arrive at qt_metacall, which lets QObject take its share and passes the
// remainder to qt_static_metacall. The same numbering runs through the integer table, the switch,
// the pointer lookup and the emitters, so reordering signals in one place alone would deliver the
// wrong one.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
// Two uints, offset and length, for each of the 18 strings, followed directly by the characters.
// The offsets are worked out by hand-off to the macro below, so the arrays must stay in this order
// and at these sizes.
struct qt_meta_stringdata_LayoutProvider_t {
    uint offsetsAndSizes[36];
    char stringdata0[15];
    char stringdata1[8];
    char stringdata2[1];
    char stringdata3[23];
    char stringdata4[13];
    char stringdata5[21];
    char stringdata6[16];
    char stringdata7[21];
    char stringdata8[14];
    char stringdata9[20];
    char stringdata10[5];
    char stringdata11[21];
    char stringdata12[16];
    char stringdata13[28];
    char stringdata14[12];
    char stringdata15[18];
    char stringdata16[5];
    char stringdata17[29];
};
// With 36 uints in front, the text begins at byte 144; "changed", at text offset 15, is thus
// recorded as 159 with length 7.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_LayoutProvider_t::offsetsAndSizes) + ofs), len 
// Other tables refer to a string by its position in this list, not by its byte offset. Position 2
// is the empty string, used as the tag of every signal, and position 16, "show", serves as the
// argument name of two signals.
Q_CONSTINIT static const qt_meta_stringdata_LayoutProvider_t qt_meta_stringdata_LayoutProvider = {
    {
        QT_MOC_LITERAL(0, 14),  // "LayoutProvider"
        QT_MOC_LITERAL(15, 7),  // "changed"
        QT_MOC_LITERAL(23, 0),  // ""
        QT_MOC_LITERAL(24, 22),  // "layoutDimensionChanged"
        QT_MOC_LITERAL(47, 12),  // "isFullScreen"
        QT_MOC_LITERAL(60, 20),  // "menuDimensionChanged"
        QT_MOC_LITERAL(81, 15),  // "isMenuCollapsed"
        QT_MOC_LITERAL(97, 20),  // "indicatorModeChanged"
        QT_MOC_LITERAL(118, 13),  // "isOfflineMode"
        QT_MOC_LITERAL(132, 19),  // "selectedMenuChanged"
        QT_MOC_LITERAL(152, 4),  // "menu"
        QT_MOC_LITERAL(157, 20),  // "sampleLogbookChanged"
        QT_MOC_LITERAL(178, 15),  // "isSampleLogbook"
        QT_MOC_LITERAL(194, 27),  // "internetAvailabilityChanged"
        QT_MOC_LITERAL(222, 11),  // "isAvailable"
        QT_MOC_LITERAL(234, 17),  // "showLoaderChanged"
        QT_MOC_LITERAL(252, 4),  // "show"
        QT_MOC_LITERAL(257, 28)   // "qualificationProgressChanged"
    },
    "LayoutProvider",
    "changed",
    "",
    "layoutDimensionChanged",
    "isFullScreen",
    "menuDimensionChanged",
    "isMenuCollapsed",
    "indicatorModeChanged",
    "isOfflineMode",
    "selectedMenuChanged",
    "menu",
    "sampleLogbookChanged",
    "isSampleLogbook",
    "internetAvailabilityChanged",
    "isAvailable",
    "showLoaderChanged",
    "show",
    "qualificationProgressChanged"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// The nine records of six uints start at 14 and end before 14 + 9 * 6 = 68, where the parameter
// blocks begin. The block of changed is one uint, its return type; each other block is three, so
// the third column runs 68, 69, 72 and on to 90. The last column indexes the metatype array of
// staticMetaObject, where entry 0 is the class itself: changed uses entry 1, and each later signal
// uses two, starting at 2, 4 and so on to 16.
Q_CONSTINIT static const uint qt_meta_data_LayoutProvider[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       9,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       9,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   68,    2, 0x06,    1 /* Public */,
       3,    1,   69,    2, 0x06,    2 /* Public */,
       5,    1,   72,    2, 0x06,    4 /* Public */,
       7,    1,   75,    2, 0x06,    6 /* Public */,
       9,    1,   78,    2, 0x06,    8 /* Public */,
      11,    1,   81,    2, 0x06,   10 /* Public */,
      13,    1,   84,    2, 0x06,   12 /* Public */,
      15,    1,   87,    2, 0x06,   14 /* Public */,
      17,    1,   90,    2, 0x06,   16 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,    4,
    QMetaType::Void, QMetaType::Bool,    6,
    QMetaType::Void, QMetaType::Bool,    8,
    QMetaType::Void, QMetaType::Int,   10,
    QMetaType::Void, QMetaType::Bool,   12,
    QMetaType::Void, QMetaType::Bool,   14,
    QMetaType::Void, QMetaType::Bool,   16,
    QMetaType::Void, QMetaType::Bool,   16,

       0        // eod
};

// The link to QObject's meta-object lets lookups continue into the base class. The metatype list
// must follow the order of the signal records, with return type before argument, because the
// records point into it by position. The entries marked false_type may be types that are
// incomplete here, while the class itself must be complete.
Q_CONSTINIT const QMetaObject LayoutProvider::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_LayoutProvider.offsetsAndSizes,
    qt_meta_data_LayoutProvider,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_LayoutProvider_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<LayoutProvider, std::true_type>,
        // method 'changed'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'layoutDimensionChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>,
        // method 'menuDimensionChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>,
        // method 'indicatorModeChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>,
        // method 'selectedMenuChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<int, std::false_type>,
        // method 'sampleLogbookChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>,
        // method 'internetAvailabilityChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>,
        // method 'showLoaderChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>,
        // method 'qualificationProgressChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>
    >,
    nullptr
} };

// Serves two requests that use _a differently: running a signal by local index, and finding the
// index that belongs to a member function pointer. It expects an index already reduced to this
// class's range.
void LayoutProvider::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<LayoutProvider *>(_o);
        (void)_t;
        // Each case reads _a[1] as the exact parameter type, so the caller must supply an int for
        // index 4 and a bool for the other signals with an argument. An index outside 0 to 8 does
        // nothing.
        switch (_id) {
        case 0: _t->changed(); break;
        case 1: _t->layoutDimensionChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        case 2: _t->menuDimensionChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        case 3: _t->indicatorModeChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        case 4: _t->selectedMenuChanged((*reinterpret_cast< std::add_pointer_t<int>>(_a[1]))); break;
        case 5: _t->sampleLogbookChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        case 6: _t->internetAvailabilityChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        case 7: _t->showLoaderChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        case 8: _t->qualificationProgressChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Here _a[0] is an output. It is written only on a match, so the caller has to set it
        // beforehand to tell a miss from index 0.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (LayoutProvider::*)();
            if (_t _q_method = &LayoutProvider::changed; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (LayoutProvider::*)(bool );
            // Signals with the same signature share one pointer type, so the pointer's value alone
            // tells them apart. A pointer to menuDimensionChanged fails this test, matches the
            // next one and yields 2.
            if (_t _q_method = &LayoutProvider::layoutDimensionChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (LayoutProvider::*)(bool );
            if (_t _q_method = &LayoutProvider::menuDimensionChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (LayoutProvider::*)(bool );
            if (_t _q_method = &LayoutProvider::indicatorModeChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (LayoutProvider::*)(int );
            // The alias changes to the int signature for this block, as a pointer to member must
            // be compared under the type of the signal it names.
            if (_t _q_method = &LayoutProvider::selectedMenuChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (LayoutProvider::*)(bool );
            if (_t _q_method = &LayoutProvider::sampleLogbookChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 5;
                return;
            }
        }
        {
            using _t = void (LayoutProvider::*)(bool );
            if (_t _q_method = &LayoutProvider::internetAvailabilityChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 6;
                return;
            }
        }
        {
            using _t = void (LayoutProvider::*)(bool );
            if (_t _q_method = &LayoutProvider::showLoaderChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 7;
                return;
            }
        }
        {
            using _t = void (LayoutProvider::*)(bool );
            if (_t _q_method = &LayoutProvider::qualificationProgressChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 8;
                return;
            }
        }
    }
}

const QMetaObject *LayoutProvider::metaObject() const
{
    // A dynamic meta-object installed on this instance takes precedence over the static one, so
    // callers see what was added at run time.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *LayoutProvider::qt_metacast(const char *_clname)
{
    // A null name gives null; otherwise the class's own name is compared first and the base
    // classes are tried after it. The result is null when no class in the chain matches.
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_LayoutProvider.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int LayoutProvider::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The id arrives counted from the top of the inheritance chain, so QObject must go first: it
    // removes its own methods and leaves an id local to this class.
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 9)
            qt_static_metacall(this, _c, _id, _a);
        // Done whether or not the signal was run here. Local id 8 runs the last signal and becomes
        // -1, meaning handled; 9 becomes 0, the first method of a derived class.
        _id -= 9;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // An empty QMetaType reports that no argument type needs registering through this path.
        if (_id < 9)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 9;
    }
    return _id;
}

// SIGNAL 0
void LayoutProvider::changed()
{
    // Without arguments and with a void return there is nothing to pass, so the array is null.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void LayoutProvider::layoutDimensionChanged(bool _t1)
{
    // The array holds addresses, not values: directly connected slots read the parameter in place
    // during activate, and queued connections copy it before activate returns. The const_cast is
    // needed only because the array's element type is void*.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void LayoutProvider::menuDimensionChanged(bool _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void LayoutProvider::indicatorModeChanged(bool _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void LayoutProvider::selectedMenuChanged(int _t1)
{
    // The one int argument; its address is read back as an int, matching the QMetaType::Int in
    // this signal's parameter block.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}

// SIGNAL 5
void LayoutProvider::sampleLogbookChanged(bool _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 5, _a);
}

// SIGNAL 6
void LayoutProvider::internetAvailabilityChanged(bool _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 6, _a);
}

// SIGNAL 7
void LayoutProvider::showLoaderChanged(bool _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 7, _a);
}

// SIGNAL 8
void LayoutProvider::qualificationProgressChanged(bool _t1)
{
    // Index 8 is the highest local index, which is why qt_metacall tests against 9.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 8, _a);
}
// Restores the warning state saved by the push at the top, so the deprecation setting does not
// reach code after this point.
QT_WARNING_POP
QT_END_MOC_NAMESPACE
