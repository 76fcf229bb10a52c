// codepage.h - CP949 <-> Unicode at the toolkit boundary. Every text of the engine's API is
// CP949; Qt speaks Unicode. These two calls are the only place where the two meet.
#ifndef RTE_TOOLKIT_CODEPAGE_H
#define RTE_TOOLKIT_CODEPAGE_H

#include <QString>
#include <string>
#include <string_view>

namespace rte {

// Bytes that are not valid CP949 become U+FFFD; a null pointer is an empty text.
QString fromCp949(std::string_view bytes);
inline QString fromCp949(const char *text) {
    return text ? fromCp949(std::string_view(text)) : QString();
}

// Characters CP949 cannot hold become '?'.
std::string toCp949(QStringView text);

}  // namespace rte

#endif
