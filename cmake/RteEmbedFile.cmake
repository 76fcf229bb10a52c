# SPDX-License-Identifier: MIT
# Script mode: writes OUTPUT, a C++ source that holds INPUT as bytes and registers it as NAME.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}"
"// Generated from ${NAME}; do not edit.
#include <rte.h>
namespace {
const unsigned char data_${IDENT}[] = {
${bytes} 0x00};
const int registered_${IDENT} = RTE_RegisterEmbeddedFile(\"${NAME}\", data_${IDENT}, ${size});
}  // namespace
")
