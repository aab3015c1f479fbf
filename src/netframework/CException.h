/*
 * Defines exceptions that carry one message in two forms: what gives it bare, while getMessage
 * adds the kind of failure. Since getMessage is virtual, code that catches the base by reference
 * still gets the subclass's wording.
 */
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace PzNetworkFramework {

/// Root of the framework's exceptions. Operations answer result codes; only name resolution throws.
class CException : public std::exception {
public:
    explicit CException(std::string message) : message_(std::move(message)) {}

    virtual std::string getMessage() const { return message_ + " : General"; }
    // The pointer leads into message_, so it must not be used after the exception is gone.
    const char* what() const noexcept override { return message_.c_str(); }

protected:
    std::string message_;
};

class COutOfMemoryException : public CException {
public:
    using CException::CException;
    std::string getMessage() const override { return message_ + " : Out Of Memory"; }
};

class CUnknownHostException : public CException {
public:
    using CException::CException;
    std::string getMessage() const override { return message_ + " : Unknown Host"; }
};

class CEventException : public CException {
public:
    CEventException(std::string message, int code) : CException(std::move(message)), code_(code) {}
    // The message "wait" with code 5 reads "wait : (5)".
    std::string getMessage() const override { return message_ + " : (" + std::to_string(code_) + ")"; }

private:
    int code_;
};

}  // namespace PzNetworkFramework
