// SPDX-License-Identifier: MIT
// ZEB_DateTime_Binary.h - the two binary forms of date-time records on a stream.
#ifndef ZEB_DATETIME_BINARY_H
#define ZEB_DATETIME_BINARY_H

#include <cstdio>

#include <ZebLib.h>

namespace zeb::datetime {

// Short: year, month, day, hour, minute, second (7 bytes). Long: the same, then wday, yday and
// isdst (11 bytes).
enum class BinaryForm { Short, Long };

// Write or read `num` records of the array that starts at `first`, field by field. Result: the
// number of whole records transferred, which is `num` when every field of every record went
// through; `num` itself when it is 0 or less (nothing is transferred).
int writeRecords(const ZEB_DateTime_s *first, int num, std::FILE *stream, BinaryForm form);
int readRecords(ZEB_DateTime_s *first, int num, std::FILE *stream, BinaryForm form);

}  // namespace zeb::datetime

#endif
