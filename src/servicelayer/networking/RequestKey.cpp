#include "RequestKey.h"

#include <QUuid>

namespace {

QString &requestKeyInScope()
{
    static QString key;
    return key;
}

} // namespace

QString RequestKey::generate()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString RequestKey::current()
{
    return requestKeyInScope();
}

RequestKey::Scope::Scope(const QString &key) : m_previous(requestKeyInScope())
{
    requestKeyInScope() = key;
}

RequestKey::Scope::~Scope()
{
    requestKeyInScope() = m_previous;
}
