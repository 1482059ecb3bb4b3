#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class PublicAddress {
public:
    // The machine's public IP address from the lookup service configured as
    // "ipaddressurl" (plain-text answer). An answer that is not an IP address
    // counts as a failed lookup; one longer than 1 KiB is stopped while it
    // arrives (NetworkException). Throws on failure.
    static QCoro::Task<QString> getIPAddress();
};
