// SPDX-License-Identifier: MIT
// codepage.cpp - CP949 <-> Unicode for Qt, over the core's iconv conversion.
#include "toolkit/codepage.h"

#include "core/cp949_utf8.h"

namespace rte {

QString fromCp949(std::string_view bytes) {
    const std::string utf8 = cp949ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toCp949(QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    return utf8ToCp949(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool cp949Holds(char32_t c) {
    if (c == 0 || c > 0xFFFF || QChar::isSurrogate(c)) return false;
    return cp949Encodes(c);
}

bool cp949HoldsAll(QStringView text) {
    // Every surrogate fails, paired or not: CP949 has nothing beyond the BMP.
    for (const QChar ch : text)
        if (!cp949Holds(ch.unicode())) return false;
    return true;
}

std::optional<std::string> toCp949Exact(QStringView text) {
    // Checked first: QString::toUtf8 writes a lone surrogate as '?', which would then convert.
    if (!cp949HoldsAll(text)) return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    return utf8ToCp949Exact(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace rte
