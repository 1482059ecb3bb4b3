#pragma once

#include <QString>
#include <exception>
#include <string>

// A failed exchange with the qualification server. The text form (what(),
// toString()) is prefix, message and code joined without separator, e.g.
// "Error During Communication: No Internet connection1001": the error log and
// the screens judge failures by that text ("1001" communication, "10014" an
// expired session carried in the server's answer).
class APIException : public std::exception {
public:
    APIException(QString message, QString prefix, int code);

    const QString &message() const { return _message; }
    const QString &prefix() const { return _prefix; }
    int code() const { return _code; }

    QString toString() const;
    const char *what() const noexcept override { return _text.c_str(); }

private:
    QString _message;
    QString _prefix;
    int _code;
    std::string _text;
};

// A status outside the accepted and mapped ones, or a lost connection.
class DataException : public APIException {
public:
    explicit DataException(QString message);
};

// Status 400.
class BadRequestException : public APIException {
public:
    explicit BadRequestException(QString message);
};

// Status 401 or 403.
class UnauthorisedException : public APIException {
public:
    explicit UnauthorisedException(QString message);
};
