#include "InternetCheck.h"

#include "InternetStatus.h"

QCoro::Task<bool> InternetCheck::internetChecker()
{
    // Through the shared state, so the internet indicator shows what the check found.
    co_return co_await InternetReachability::instance().check();
}
