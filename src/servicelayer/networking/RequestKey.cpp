/*
 * Makes request keys from random UUIDs or wraps text kept earlier.
 */
#include "RequestKey.h"

#include <QUuid>

RequestKey RequestKey::generate()
{
    return RequestKey(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

RequestKey RequestKey::kept(QString text)
{
    return RequestKey(std::move(text));
}
