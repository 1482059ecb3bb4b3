#pragma once

#include <stdexcept>
#include <string>

// A JSON value of the wrong kind met while decoding a record.
class JsonTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument that names nothing the record has (grid-row lookups).
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
