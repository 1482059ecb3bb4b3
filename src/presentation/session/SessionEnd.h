#pragma once

#include <QCoro/QCoroTask>

class QWidget;
class StackRouter;

// Ends the session on this machine: stops the token refresh, overwrites the
// session values in the secure store, resets the frame's menu and offline
// indicator, empties the local user table and shows the login route. Kept:
// "appFUName", "appVisa", "appLoginUserEmailId" (it prefills the next login)
// and "language". Failures reach the caller.
QCoro::Task<> clearSession(QWidget *context);

// Logs out at the server, then ends the session here. Whatever the server
// answers (or when it cannot be reached) the user ends on the login screen.
QCoro::Task<> onLogout(QWidget *context);

// The router a session end navigates with: the nearest one of the context,
// else the root router of the program's window.
StackRouter *sessionRouter(QWidget *context);
