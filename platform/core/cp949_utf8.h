// cp949_utf8.h - CP949 <-> UTF-8 through glibc iconv, with no window-system dependency: the
// core prints headless pop-ups with it, and the toolkit layer builds its Unicode texts on it.
#ifndef RTE_CORE_CP949_UTF8_H
#define RTE_CORE_CP949_UTF8_H

#include <string>
#include <string_view>

namespace rte {

// Bytes that are not valid CP949 become U+FFFD.
std::string cp949ToUtf8(std::string_view cp949);

// Characters CP949 cannot hold (and bytes that are not UTF-8) become '?'.
std::string utf8ToCp949(std::string_view utf8);

}  // namespace rte

#endif
