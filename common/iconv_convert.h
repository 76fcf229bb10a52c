// SPDX-License-Identifier: MIT
// iconv_convert.h - the one loop over iconv that every conversion of the project runs: the
// engine's CP949 <-> UTF-8 (which substitutes what it cannot convert) and zebini's exact
// conversions between the terminal and CP949 (which stop and say where).
#ifndef ZEB_COMMON_ICONV_CONVERT_H
#define ZEB_COMMON_ICONV_CONVERT_H

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zeb::text {

// Converts `in` with `converter` from a fresh shift state and appends the result to `out`. Stops
// at the first sequence it cannot convert (EILSEQ: not valid input, or a character the target
// lacks; EINVAL: a sequence cut off at the end) and returns its byte offset in `in`, with what
// came before it converted; nullopt when all of `in` was converted.
inline std::optional<std::size_t> convertUntilFailure(iconv_t converter, std::string_view in,
                                                      std::string &out) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char *src = const_cast<char *>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[4096];
    while (srcLeft > 0) {
        char *dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG)
            return static_cast<std::size_t>(src - in.data());
    }
    char *dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &dst, &dstLeft);  // the closing shift sequence, if any
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return std::nullopt;
}

}  // namespace zeb::text

#endif
