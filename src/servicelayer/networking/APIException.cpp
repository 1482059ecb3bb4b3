#include "APIException.h"

APIException::APIException(QString message, QString prefix, int code)
    : _message(std::move(message)), _prefix(std::move(prefix)), _code(code), _text(toString().toStdString())
{
}

QString APIException::toString() const
{
    return _prefix + _message + QString::number(_code);
}

DataException::DataException(QString message)
    : APIException(std::move(message), QStringLiteral("Error During Communication: "), 1001)
{
}

BadRequestException::BadRequestException(QString message)
    : APIException(std::move(message), QStringLiteral("Invalid Request: "), 1002)
{
}

UnauthorisedException::UnauthorisedException(QString message)
    : APIException(std::move(message), QStringLiteral("Unauthorised: "), 1003)
{
}
