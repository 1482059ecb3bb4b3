/****************************************************************************
** Meta object code from reading C++ file 'ProgressProvider.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/domain/providers/ProgressProvider.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'ProgressProvider.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Connects ProgressProvider's signals to Qt's run-time type system. Constant tables describe the
// five signals and their parameters, and staticMetaObject ties these tables to qt_static_metacall.
// Emitting a signal runs its body near the end, which hands QMetaObject::activate a local index
// and an array of argument pointers. Calls by number come in through qt_metacall, which lets
// QObject take its share of the ids first. The indexes 0 to 4 have to agree across the tables, the
// dispatch switch, the pointer lookup and the signal bodies.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
struct qt_meta_stringdata_ProgressProvider_t {
    // Two entries for each of the 11 strings, offset then length, hence 22.
    uint offsetsAndSizes[22];
    // Array sizes count the terminating zero: 16 characters need 17 bytes here.
    char stringdata0[17];
    char stringdata1[8];
    char stringdata2[1];
    char stringdata3[22];
    char stringdata4[21];
    char stringdata5[7];
    char stringdata6[31];
    char stringdata7[13];
    char stringdata8[14];
    char stringdata9[16];
    char stringdata10[11];
};
// Offsets count from the start of the struct, so the size of the offset table is added. With a
// 4-byte uint the table takes 88 bytes, and "changed" at 17 gets offset 105, length 7.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_ProgressProvider_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_ProgressProvider_t qt_meta_stringdata_ProgressProvider = {
    {
        QT_MOC_LITERAL(0, 16),  // "ProgressProvider"
        QT_MOC_LITERAL(17, 7),  // "changed"
        QT_MOC_LITERAL(25, 0),  // ""
        QT_MOC_LITERAL(26, 21),  // "logBookDetailsChanged"
        QT_MOC_LITERAL(48, 20),  // "reloadStepperChanged"
        QT_MOC_LITERAL(69, 6),  // "reload"
        QT_MOC_LITERAL(76, 30),  // "fromQualificationReportChanged"
        QT_MOC_LITERAL(107, 12),  // "isFromReport"
        QT_MOC_LITERAL(120, 13),  // "qualification"
        QT_MOC_LITERAL(134, 15),  // "mqrqModeChanged"
        QT_MOC_LITERAL(150, 10)   // "isMQRQMode"
    },
    "ProgressProvider",
    "changed",
    "",
    "logBookDetailsChanged",
    "reloadStepperChanged",
    "reload",
    "fromQualificationReportChanged",
    "isFromReport",
    "qualification",
    "mqrqModeChanged",
    "isMQRQMode"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Indexes into this array and into the string table. The methods start at index 14 and take six
// numbers each, so five of them end at 44, where the parameter of the first one begins. Row "4, 1,
// 46" reads as name string 4, one argument, types from index 46: Void, Bool, then name string 5,
// "reload".
Q_CONSTINIT static const uint qt_meta_data_ProgressProvider[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       5,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   44,    2, 0x06,    1 /* Public */,
       3,    0,   45,    2, 0x06,    2 /* Public */,
       4,    1,   46,    2, 0x06,    3 /* Public */,
       6,    2,   49,    2, 0x06,    5 /* Public */,
       9,    1,   54,    2, 0x06,    8 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,    5,
    QMetaType::Void, QMetaType::Bool, QMetaType::QString,    7,    8,
    QMetaType::Void, QMetaType::Bool,   10,

       0        // eod
};

// The type list must keep the order of the signals, since the last column of each method row
// points into it. Slot 0 is the class itself, 1 and 2 are the void results of the first two
// signals, 3 and 4 belong to reloadStepperChanged, 5 to 7 to fromQualificationReportChanged, 8 and
// 9 to mqrqModeChanged.
Q_CONSTINIT const QMetaObject ProgressProvider::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_ProgressProvider.offsetsAndSizes,
    qt_meta_data_ProgressProvider,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_ProgressProvider_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<ProgressProvider, std::true_type>,
        // method 'changed'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'logBookDetailsChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'reloadStepperChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>,
        // method 'fromQualificationReportChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>,
        QtPrivate::TypeAndForceComplete<const QString &, std::false_type>,
        // method 'mqrqModeChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>
    >,
    nullptr
} };

// Serves two requests: emitting the signal with a local id, and finding the local id of a signal
// from its member pointer. Other kinds of call fall through without effect.
void ProgressProvider::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        // The cast is unchecked, so _o has to be a ProgressProvider.
        auto *_t = static_cast<ProgressProvider *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->changed(); break;
        case 1: _t->logBookDetailsChanged(); break;
        // Slot 0 of _a is kept for a return value, so arguments start at _a[1].
        case 2: _t->reloadStepperChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        case 3: _t->fromQualificationReportChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1])),(*reinterpret_cast< std::add_pointer_t<QString>>(_a[2]))); break;
        case 4: _t->mqrqModeChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Here _a[0] points to the int that receives the index and _a[1] to the member pointer
        // sought. Without a match the int keeps the value the caller gave it.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (ProgressProvider::*)();
            if (_t _q_method = &ProgressProvider::changed; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (ProgressProvider::*)();
            if (_t _q_method = &ProgressProvider::logBookDetailsChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (ProgressProvider::*)(bool );
            if (_t _q_method = &ProgressProvider::reloadStepperChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (ProgressProvider::*)(bool , const QString & );
            if (_t _q_method = &ProgressProvider::fromQualificationReportChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (ProgressProvider::*)(bool );
            // Same pointer type as reloadStepperChanged, so the comparison of the pointer values
            // is what tells index 4 from index 2.
            if (_t _q_method = &ProgressProvider::mqrqModeChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 4;
                return;
            }
        }
    }
}

const QMetaObject *ProgressProvider::metaObject() const
{
    // A dynamic meta-object attached to this instance takes precedence over the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ProgressProvider::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // Compares the text of the name, not its address; a different name is passed up to QObject.
    if (!strcmp(_clname, qt_meta_stringdata_ProgressProvider.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int ProgressProvider::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // QObject handles its own ids and takes their number off, so what remains counts from this
    // class's first signal. A negative result means the call is already dealt with.
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 5)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracted whether or not the id was handled here: 3 becomes -2, which tells a subclass
        // to stop, while 6 becomes 1, the subclass's second method.
        _id -= 5;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Answers with a default QMetaType, which stands for no type to register.
        if (_id < 5)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 5;
    }
    return _id;
}

// SIGNAL 0
void ProgressProvider::changed()
{
    // The index is local to this class. No argument array is needed, as the signal has neither
    // parameters nor a result.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void ProgressProvider::logBookDetailsChanged()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}

// SIGNAL 2
void ProgressProvider::reloadStepperChanged(bool _t1)
{
    // The first entry is null because the signal returns void. The second points at the parameter
    // itself, so the array is valid only while this call runs.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void ProgressProvider::fromQualificationReportChanged(bool _t1, const QString & _t2)
{
    // The order must match case 3 of the dispatch, which reads a bool from _a[1] and a QString
    // from _a[2]. _t2 is a reference, so its entry points at the caller's string.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void ProgressProvider::mqrqModeChanged(bool _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
