#pragma once

#include <QObject>

// Change notifier the guard listens to: when it notifies, the guard decides
// again on the current navigation. Nothing in the system changes the flag today.
class AuthService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool authenticated() const { return _authenticated; }
    void setAuthenticated(bool value)
    {
        _authenticated = value;
        emit changed();
    }

signals:
    void changed();

private:
    bool _authenticated = false;
};
