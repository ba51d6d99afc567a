// The suite's numbered errors, and the exception that carries one to a program's error box.
#pragma once

#include <exception>
#include <new>
#include <optional>

namespace lumra {

enum class Error {
    IllegalFunctionCall = 5,  // the command interpreter cannot be started
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    DeviceFault = 25,
    OutOfPaper = 27,
    FileNotFound = 53,
    FileAlreadyOpen = 55,
    DiskFull = 61,
    InputPastEnd = 62,  // also any other damage in a file
    BadFileName = 64,
    OlderSceneFile = 65,
    WriteProtected = 70,
    DiskNotReady = 71,
    DiskMediaError = 72,
    FileAccess = 75,
};

class Failure : public std::exception {
public:
    explicit Failure(Error error) : error_(error) {}
    Error error() const { return error_; }
    const char* what() const noexcept override;

private:
    Error error_;
};

// Runs the work, and gives the error that stopped it, if any. Lack of memory is an error like the others.
std::optional<Error> ErrorOf(const auto& work) {
    try {
        work();
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.error();
    } catch (const std::bad_alloc&) {
        return Error::OutOfMemory;
    }
}

constexpr bool IsDiskFault(Error error) {
    return error == Error::DiskFull || error == Error::WriteProtected || error == Error::DiskNotReady ||
           error == Error::DiskMediaError;
}

Error ErrorFromErrno(int code);

}  // namespace lumra
