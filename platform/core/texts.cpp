// SPDX-License-Identifier: MIT
// texts.cpp - RTE_CopyText and RTE_TextFromUtf8: the engine's own ways of fitting a text into a
// caller's buffer and of taking in a UTF-8 text, offered to programs so that they need not
// know where a CP949 character ends.
#include <string>

#include "common/cp949.h"
#include "core/cp949_utf8.h"
#include "rte.h"

extern "C" RTE_API int RTE_CopyText(char *buffer, int bufferSize, const char *text) {
    if (buffer == nullptr || text == nullptr || bufferSize < 1) return RTE_ERR_INVALID_ARGUMENT;
    return static_cast<int>(
        zeb::cp949::copyBounded(buffer, static_cast<std::size_t>(bufferSize), text));
}

extern "C" RTE_API int RTE_TextFromUtf8(const char *utf8, char *buffer, int bufferSize) {
    if (buffer == nullptr || utf8 == nullptr || bufferSize < 1) return RTE_ERR_INVALID_ARGUMENT;
    const std::string cp949 = rte::utf8ToCp949(utf8);
    return static_cast<int>(
        zeb::cp949::copyBounded(buffer, static_cast<std::size_t>(bufferSize), cp949));
}
