/*
 * Sorts a caught exception by rethrowing it and letting the catch clauses pick out its type. Each
 * function tests for a null pointer first, because rethrowing one is undefined behaviour.
 */
#include "ServerFailure.h"

#include "APIException.h"
#include "NetworkErrors.h"

ServerFailure::Kind ServerFailure::kindOf(const std::exception_ptr &failure)
{
    if (!failure)
        return Kind::Other;
    try {
        std::rethrow_exception(failure);
    } catch (const UnauthorisedException &refused) {
        if (refused.answerCode() == sessionExpiredCode || refused.status() == 401)
            return Kind::SessionEnded;
        // For instance a 403 with another answer code: the refusal leaves the session standing.
        return Kind::Other;
    } catch (const APIException &api) {
        if (api.answerCode() == sessionExpiredCode)
            return Kind::SessionEnded;
        return api.code() == DataException::communicationCode ? Kind::Communication : Kind::Other;
    } catch (...) {
        return Kind::Other;
    }
}

bool ServerFailure::isCurableRefusal(const std::exception_ptr &failure)
{
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const UnauthorisedException &refused) {
        // A 401 carrying 10014 gives false here, while kindOf reports SessionEnded for a 401 with
        // or without that code.
        return refused.status() == 401 && refused.answerCode() != sessionExpiredCode;
    } catch (...) {
        return false;
    }
}

bool ServerFailure::isCommunication(const std::exception_ptr &failure)
{
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const TimeoutException &) {
        return true;
    } catch (const NetworkException &) {
        return true;
    } catch (...) {
        // Time-outs and network failures had to be caught above, since kindOf would call them
        // Other; it rethrows the same pointer again, which is allowed.
        return kindOf(failure) == Kind::Communication;
    }
}

std::optional<QString> ServerFailure::serverMessage(const std::exception_ptr &failure)
{
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const APIException &api) {
        return api.answerMessage();
    } catch (...) {
        return std::nullopt;
    }
}
