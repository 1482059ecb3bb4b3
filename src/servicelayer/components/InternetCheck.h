#pragma once

#include <QCoro/QCoroTask>

class InternetCheck {
public:
    // One check: can the configured server ("baseurl") be reached now? Its
    // outcome becomes the program's internet state (InternetReachability),
    // which the internet indicator shows.
    static QCoro::Task<bool> internetChecker();
};
