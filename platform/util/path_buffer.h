// SPDX-License-Identifier: MIT
// path_buffer.h - storing a path into a caller's RTE_MAX_PATHNAME_LEN buffer: whole or not at
// all, since a path cut short names another file.
#ifndef RTE_UTIL_PATH_BUFFER_H
#define RTE_UTIL_PATH_BUFFER_H

#include <string_view>

#include "rte.h"

namespace rte::util {

// Copies `text` with its terminator into out[RTE_MAX_PATHNAME_LEN], or leaves out empty and
// reports RTE_ERR_BUFFER_TOO_SMALL.
inline int storePath(std::string_view text, char *out) {
    if (text.size() >= RTE_MAX_PATHNAME_LEN) {
        out[0] = '\0';
        return RTE_ERR_BUFFER_TOO_SMALL;
    }
    text.copy(out, text.size());
    out[text.size()] = '\0';
    return RTE_SUCCESS;
}

}  // namespace rte::util

#endif
