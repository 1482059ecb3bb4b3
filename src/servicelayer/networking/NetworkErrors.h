#pragma once

#include <stdexcept>

// Failures of an exchange that are not the server's answer.

// The whole exchange took longer than "apiTimeoutSeconds".
class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("TimeoutException: the server did not answer within the time-out") {}
};

// The answer's body is not the JSON it must be.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The secure connection to the server could not be set up: its certificate
// is not trusted (or does not name the server), or the TLS handshake failed.
// The request was refused before anything of it was sent.
class SecureConnectionException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A network failure that is not a lost connection.
class NetworkException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A path parameter that would change the endpoint ("." or "..").
class InvalidPathSegment : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
