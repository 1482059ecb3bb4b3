/****************************************************************************
** Meta object code from reading C++ file 'InternetStatus.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/presentation/helpers/InternetStatus.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'InternetStatus.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Gives InternetStatus its run-time type information and the body of its one signal. The string
// and integer tables describe the class, staticMetaObject ties them to the dispatcher, and Qt
// reaches the object through the virtual metaObject, qt_metacast and qt_metacall. Emitting the
// signal goes through QMetaObject::activate, while a call by index comes down qt_metacall into
// qt_static_metacall. Index 0 has to mean the same signal in the table, the dispatcher and the
// emitter.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
struct qt_meta_stringdata_InternetStatus_t {
    uint offsetsAndSizes[8];
    char stringdata0[15];
    char stringdata1[20];
    char stringdata2[1];
    char stringdata3[10];
};
// Offsets count from the start of the struct, so the size of the leading table is added: text
// offset 15 becomes 32 + 15 = 47. The length leaves out the terminating zero, hence 14 for a
// 15-byte array.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_InternetStatus_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_InternetStatus_t qt_meta_stringdata_InternetStatus = {
    {
        QT_MOC_LITERAL(0, 14),  // "InternetStatus"
        QT_MOC_LITERAL(15, 19),  // "availabilityChanged"
        QT_MOC_LITERAL(35, 0),  // ""
        QT_MOC_LITERAL(36, 9)   // "available"
    },
    "InternetStatus",
    "availabilityChanged",
    "",
    "available"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Positions here count uints. The header fills 0 to 13, the signal's six-field record starts at
// 14, and its parameter block therefore starts at 20: return type, argument type, then 3, the
// string index of the argument's name.
Q_CONSTINIT static const uint qt_meta_data_InternetStatus[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    1,   20,    2, 0x06,    1 /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::Bool,    3,

       0        // eod
};

Q_CONSTINIT const QMetaObject InternetStatus::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_InternetStatus.offsetsAndSizes,
    qt_meta_data_InternetStatus,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_InternetStatus_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<InternetStatus, std::true_type>,
        // method 'availabilityChanged'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<bool, std::false_type>
    >,
    nullptr
} };

void InternetStatus::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    // For an invocation, _a[1] points to the bool argument. For a lookup, _a[0] points to the int
    // that receives the index and _a[1] to a member function pointer; without a match that int
    // stays untouched.
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<InternetStatus *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->availabilityChanged((*reinterpret_cast< std::add_pointer_t<bool>>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (InternetStatus::*)(bool );
            if (_t _q_method = &InternetStatus::availabilityChanged; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
    }
}

const QMetaObject *InternetStatus::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *InternetStatus::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_InternetStatus.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int InternetStatus::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // QObject takes its own ids first and returns the rest shifted to start at 0; a negative
    // result means the call is already handled.
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracting this class's one method turns a handled id 0 into -1 and leaves higher ids
        // for a derived class.
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 1)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 1;
    }
    return _id;
}

// SIGNAL 0
void InternetStatus::availabilityChanged(bool _t1)
{
    // Slot 0 is for a return value, null as the signal returns void; slot 1 holds the address of
    // the parameter, which lives only until this call returns.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
