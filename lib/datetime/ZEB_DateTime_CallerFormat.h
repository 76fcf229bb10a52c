// SPDX-License-Identifier: MIT
// ZEB_DateTime_CallerFormat.h - a caller's own printf-style format, checked before it is used.
#ifndef ZEB_DATETIME_CALLERFORMAT_H
#define ZEB_DATETIME_CALLERFORMAT_H

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zeb::datetime {

// Room for a caller's format and for its result, terminator included.
inline constexpr std::size_t kCallerFormatSize = 100;
// Integer conversions a format may hold: one for each of the six date-time fields.
inline constexpr std::size_t kCallerFormatValues = 6;

// Renders `format` with `values` taken in order, one per conversion. Accepted: literal bytes,
// "%%", and at most six integer conversions %d %i %o %u %x %X with flags (- + space # 0), a
// decimal width and a decimal precision. Anything else (%s, %n, %*d, %ld, a lone %, ...) or a
// result longer than kCallerFormatSize - 1 bytes refuses the whole format: std::nullopt.
std::optional<std::string> renderCallerFormat(std::string_view format,
                                              std::span<const int, kCallerFormatValues> values);

}  // namespace zeb::datetime

#endif
