/*
 * Puts the suite's errors into words and sorts the system's errno codes into those errors. Several
 * codes can share one error, so the way back to the exact code is lost: EROFS, EACCES and EPERM
 * all end as "permission denied".
 */
#include "platform/error.h"

#include <cerrno>

namespace lumra {

const char* Failure::what() const noexcept {
    switch (error_) {
        case Error::Overflow: return "number too large";
        case Error::OutOfMemory: return "out of memory";
        case Error::FileNotFound: return "file not found";
        case Error::DiskFull: return "disk full";
        case Error::InputPastEnd: return "file cut short or damaged";
        case Error::BadFileName: return "bad file name";
        case Error::WriteProtected: return "permission denied";
        case Error::DiskMediaError: return "input/output error";
        default: return "operation failed";
    }
}

Error ErrorFromErrno(int code) {
    switch (code) {
        case ENOENT: return Error::FileNotFound;
        case ENAMETOOLONG: return Error::BadFileName;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Error::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return Error::WriteProtected;
        case EIO: return Error::DiskMediaError;
        case ENOMEM: return Error::OutOfMemory;
        // A code without a case of its own becomes FileAccess, for which what() has only the
        // general "operation failed".
        default: return Error::FileAccess;
    }
}

}  // namespace lumra
