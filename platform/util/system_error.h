// SPDX-License-Identifier: MIT
// system_error.h - how the utility library reports a failed system call: one RTE_ERR_ code per
// kind of failure, the same for every call, so that callers can tell "not there" from the rest.
#ifndef RTE_UTIL_SYSTEM_ERROR_H
#define RTE_UTIL_SYSTEM_ERROR_H

#include <cerrno>

#include "rte.h"

namespace rte::util {

// The engine's code for an errno value. Never RTE_ERR_GENERAL (-1): GetFirstFile gives -1 the
// meaning "nothing matches", and a failed system call must not be mistaken for that.
constexpr int resultFromErrno(int error) noexcept {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return RTE_ERR_FILE_NOT_FOUND;
        case ENOMEM:
            return RTE_ERR_OUT_OF_MEMORY;
        case ENAMETOOLONG:
        case EINVAL:
            return RTE_ERR_INVALID_ARGUMENT;
        default:
            return RTE_ERR_IO;
    }
}

// The code for the errno left by the system call that just failed.
inline int lastSystemError() noexcept {
    return resultFromErrno(errno);
}

}  // namespace rte::util

#endif
