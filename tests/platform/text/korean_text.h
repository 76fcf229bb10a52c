// SPDX-License-Identifier: MIT
// korean_text.h - Korean texts for engine tests that also look at Qt's widgets: written in UTF-8
// in the test and handed to the engine's API as CP949 bytes. Such tests cannot have their
// literals compiled to CP949, because the standard headers Qt pulls in hold characters that
// CP949 lacks.
#ifndef ZEB_TEST_KOREAN_TEXT_H
#define ZEB_TEST_KOREAN_TEXT_H

#include <QString>
#include <string>

#include "toolkit/codepage.h"

namespace zeb_test {

inline std::string cp949(const char8_t *utf8) {
    return rte::toCp949(QString::fromUtf8(utf8));
}

}  // namespace zeb_test

#endif
