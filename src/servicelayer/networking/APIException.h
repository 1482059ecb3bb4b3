#pragma once

#include <QString>
#include <exception>
#include <optional>
#include <string>

// A failed exchange with the qualification server. The text form (what(),
// toString()) is prefix, message and code joined without separator, e.g.
// "Error During Communication: No Internet connection1001", for the error
// log. What a failure means is judged by its kind, code() and answerCode()
// (ServerFailure), never by its text.
class APIException : public std::exception {
public:
    APIException(QString message, QString prefix, int code);

    const QString &message() const { return _message; }
    const QString &prefix() const { return _prefix; }
    int code() const { return _code; }

    // A refusal's message is the server's answer: its "responseCode" and its
    // "error" → "message", when the answer is the server's JSON envelope.
    std::optional<qint64> answerCode() const;
    std::optional<QString> answerMessage() const;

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
    static constexpr int communicationCode = 1001;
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
    explicit UnauthorisedException(QString message, int status = 401);
    int status() const { return _status; }

private:
    int _status;
};
